import { gql } from '@apollo/client';
import type { ObservableSubscription } from '@apollo/client';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { buildConfig } from '../config';
import { createApiClient } from './client';

const TASKS = gql`
  query GetTasksNew($project: ID, $skip: Int) {
    getTasksNew(project: $project, skip: $skip) {
      id
      name
    }
  }
`;
const SUB_TASK = gql`
  subscription SubTask {
    subTask {
      id
    }
  }
`;

type Frame = { type: string; id?: string };

/** A socket that acknowledges every connection and can be lost on demand. */
class AckingSocket {
  static OPEN = 1;
  static all: AckingSocket[] = [];
  readyState = 0;
  protocol = 'graphql-transport-ws';
  onopen: (() => void) | null = null;
  onclose: ((event: { code: number; reason: string }) => void) | null = null;
  onerror: (() => void) | null = null;
  onmessage: ((event: { data: string }) => void) | null = null;
  sent: Frame[] = [];
  constructor(readonly url: string) {
    AckingSocket.all.push(this);
    setTimeout(() => {
      this.readyState = 1;
      this.onopen?.();
    }, 0);
  }
  send(data: string) {
    const frame = JSON.parse(data) as Frame;
    this.sent.push(frame);
    if (frame.type === 'connection_init') {
      setTimeout(() => this.onmessage?.({ data: JSON.stringify({ type: 'connection_ack' }) }), 0);
    }
  }
  close() {}
  lose() {
    this.readyState = 3;
    this.onclose?.({ code: 1006, reason: '' });
  }
}

let posts: Array<{ operationName?: string; variables?: unknown; init: RequestInit }> = [];

function answer(body: { operationName?: string; variables?: { skip?: number } }): unknown {
  if (body.operationName === 'GetTasksNew') {
    const skip = body.variables?.skip ?? 0;
    return {
      data: {
        getTasksNew: [
          { __typename: 'Task', id: `t${skip + 1}`, name: `Task ${skip + 1}` },
          { __typename: 'Task', id: `t${skip + 2}`, name: `Task ${skip + 2}` },
        ],
      },
    };
  }
  return { data: null, errors: [{ message: `unexpected ${body.operationName}` }] };
}

beforeEach(() => {
  posts = [];
  AckingSocket.all = [];
  vi.stubGlobal('WebSocket', AckingSocket);
  vi.stubGlobal(
    'fetch',
    vi.fn((_url: string, init: RequestInit) => {
      const body = JSON.parse(init.body as string) as { operationName?: string; variables?: never };
      posts.push({ ...body, init });
      return Promise.resolve(
        new Response(JSON.stringify(answer(body)), {
          headers: { 'Content-Type': 'application/json' },
        }),
      );
    }),
  );
  document.cookie = 'ws-access-token=t0k';
  document.cookie = 'user=%7B%22id%22%3A%22u1%22%7D';
});

afterEach(() => {
  vi.unstubAllGlobals();
  document.cookie = 'ws-access-token=; Max-Age=0';
  document.cookie = 'user=; Max-Age=0';
});

function taskPosts(): number {
  return posts.filter((p) => p.operationName === 'GetTasksNew').length;
}

describe('createApiClient', () => {
  it('posts queries with the cookies to the API origin into the cache with list policies', async () => {
    const { client } = await createApiClient();
    await client.query({ query: TASKS, variables: { project: 'p1', skip: 0 } });
    await client.query({
      query: TASKS,
      variables: { project: 'p1', skip: 2 },
      fetchPolicy: 'network-only',
    });
    expect(posts[0]?.init.credentials).toBe('include');
    expect(vi.mocked(fetch).mock.calls[0]?.[0]).toBe(buildConfig.apiOrigin);
    // Both pages land in the one stored list of the project: `skip` is not a key argument.
    const list = client.readQuery<{ getTasksNew: { id: string }[] }>({
      query: TASKS,
      variables: { project: 'p1' },
    });
    expect(list?.getTasksNew.map((t) => t.id)).toEqual(['t1', 't2', 't3', 't4']);
    client.stop();
  });

  it('refetches watched queries after a reconnection, not after the first connection', async () => {
    const { client, wsLink } = await createApiClient();
    const watched = client
      .watchQuery({ query: TASKS, variables: { project: 'p1' } })
      .subscribe({ next: () => {} });
    await vi.waitFor(() => expect(taskPosts()).toBe(1));
    // The socket is lazy: only the first subscription opens it.
    expect(AckingSocket.all).toHaveLength(0);
    const live: ObservableSubscription = client
      .subscribe({ query: SUB_TASK })
      .subscribe({ next: () => {}, error: () => {} });
    await vi.waitFor(() =>
      expect(AckingSocket.all[0]?.sent.map((f) => f.type)).toContain('subscribe'),
    );
    const first = AckingSocket.all[0]!;
    expect(first.url).toBe(buildConfig.subscriptionUrl);
    expect(first.sent[0]).toEqual({
      type: 'connection_init',
      payload: { authorization: 'Bearer t0k', user: '%7B%22id%22%3A%22u1%22%7D' },
    });
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(taskPosts()).toBe(1);

    first.lose();
    // A click cuts the back-off wait short, so the test need not wait a second.
    window.dispatchEvent(new Event('click'));
    await vi.waitFor(() =>
      expect(AckingSocket.all[1]?.sent.map((f) => f.type)).toContain('subscribe'),
    );
    await vi.waitFor(() => expect(taskPosts()).toBe(2));
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(taskPosts()).toBe(2);

    live.unsubscribe();
    watched.unsubscribe();
    await wsLink.client.dispose();
    client.stop();
  });

  it.each([
    ['focus', () => window.dispatchEvent(new Event('focus'))],
    ['online', () => window.dispatchEvent(new Event('online'))],
    ['keydown', () => window.dispatchEvent(new KeyboardEvent('keydown', { key: 'a' }))],
    ['a visible page', () => document.dispatchEvent(new Event('visibilitychange'))],
  ])('%s during the back-off wait reconnects at once', async (_name, wake) => {
    expect(document.visibilityState).toBe('visible');
    const { client, wsLink } = await createApiClient();
    const live = client
      .subscribe({ query: SUB_TASK })
      .subscribe({ next: () => {}, error: () => {} });
    await vi.waitFor(() => expect(AckingSocket.all).toHaveLength(1));
    await new Promise((resolve) => setTimeout(resolve, 20));
    AckingSocket.all[0]!.lose();
    // The first wait is at least a second; nothing may reconnect before the wake-up.
    await new Promise((resolve) => setTimeout(resolve, 100));
    expect(AckingSocket.all).toHaveLength(1);
    wake();
    await vi.waitFor(() => expect(AckingSocket.all).toHaveLength(2), { timeout: 300 });
    live.unsubscribe();
    await wsLink.client.dispose();
    client.stop();
  });
});
