import { ApolloClient, InMemoryCache } from '@apollo/client';
import { act, renderHook, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { GET_AI_CONVERSATIONS } from '../../js/queries/ai';
import { providersWrapper } from '../../test/render';
import { scriptedLink } from '../../test/scripted-link';
import { isEmptyConversation, useOpenAskAi } from './use-open-ask-ai';

const row = (id: string, createdAt: string, lastMessage: string | null) => ({
  __typename: 'AiConversation',
  id,
  name: id,
  type: 'basic',
  createdAt,
  lastMessage,
});

describe('isEmptyConversation', () => {
  it.each([
    [null, true],
    ['2026-01-01T00:00:00.000Z', true],
    ['2026-01-02T00:00:00.000Z', false],
  ])('last message %s → %s', (lastMessage, expected) => {
    expect(
      isEmptyConversation({ id: 'a', createdAt: '2026-01-01T00:00:00.000Z', lastMessage }),
    ).toBe(expected);
  });
});

describe('useOpenAskAi', () => {
  beforeEach(() => vi.useFakeTimers({ shouldAdvanceTime: true }));
  afterEach(() => vi.useRealTimers());

  function setup(rows: ReturnType<typeof row>[]) {
    const scripted = scriptedLink(
      { SetAiConversation: () => row('new1', '2026-01-03T00:00:00.000Z', null) },
      { delays: { SetAiConversation: 200 } },
    );
    const client = new ApolloClient({ cache: new InMemoryCache(), link: scripted.link });
    client.writeQuery({ query: GET_AI_CONVERSATIONS, data: { getAiConversations: rows } });
    const { result } = renderHook(() => useOpenAskAi(), {
      wrapper: providersWrapper({ client, path: '/overview/tasks' }),
    });
    return { result, sent: scripted.sent, client };
  }

  it('creates one conversation for a double click and opens it', async () => {
    const { result, sent, client } = setup([
      row('old', '2026-01-01T00:00:00.000Z', '2026-01-02T00:00:00.000Z'),
    ]);
    await act(async () => {
      const first = result.current();
      const second = result.current();
      await vi.advanceTimersByTimeAsync(300);
      await Promise.all([first, second]);
    });
    expect(sent.filter((s) => s.operation === 'SetAiConversation')).toEqual([
      expect.objectContaining({ variables: { type: 'basic' } }),
    ]);
    expect(screen.getByTestId('location').textContent).toBe('/chats/new1?type=ai');
    const cached = client.readQuery<{ getAiConversations: { id: string }[] }>({
      query: GET_AI_CONVERSATIONS,
    });
    expect(cached?.getAiConversations.map((c) => c.id)).toEqual(['new1', 'old']);
    // The new one is now reused.
    await act(async () => {
      await result.current();
    });
    expect(sent.filter((s) => s.operation === 'SetAiConversation')).toHaveLength(1);
  });

  it('opens an empty conversation the rows already hold', async () => {
    const { result, sent } = setup([
      row('used', '2026-01-01T00:00:00.000Z', '2026-01-02T00:00:00.000Z'),
      row('blank', '2026-01-01T00:00:00.000Z', '2026-01-01T00:00:00.000Z'),
    ]);
    await act(async () => {
      await result.current();
    });
    expect(sent).toEqual([]);
    expect(screen.getByTestId('location').textContent).toBe('/chats/blank?type=ai');
  });
});
