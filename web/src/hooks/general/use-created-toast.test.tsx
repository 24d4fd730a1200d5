import { ApolloClient, ApolloProvider, InMemoryCache } from '@apollo/client';
import { act, renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { MemoryRouter, Route, Routes } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { ToastParams } from '../../prismel/utils/toast';
import { SHOW_TOAST_EVENT } from '../../prismel/utils/toast';
import { projectRow } from '../../test/fixtures';
import { scriptedLink } from '../../test/scripted-link';
import '../../utils/startup/i18n';
import { createdDescription, useCreatedToast } from './use-created-toast';

const HERE = 'aaaaaaaaaaaaaaaaaaaaaaaa';
const THERE = 'bbbbbbbbbbbbbbbbbbbbbbbb';

let toasts: ToastParams[] = [];
const collect = (event: Event) => toasts.push((event as CustomEvent<ToastParams>).detail);
beforeEach(() => {
  toasts = [];
  window.addEventListener(SHOW_TOAST_EVENT, collect);
  document.cookie = `user=${encodeURIComponent(JSON.stringify({ id: 'u1' }))}`;
});
afterEach(() => {
  window.removeEventListener(SHOW_TOAST_EVENT, collect);
  document.cookie = 'user=; expires=Thu, 01 Jan 1970 00:00:00 GMT';
});

function mount() {
  const { link } = scriptedLink({
    GetProjects: () => [
      projectRow(HERE, { name: 'Launch' }),
      projectRow(THERE, { name: 'Marketing' }),
    ],
  });
  const client = new ApolloClient({ cache: new InMemoryCache(), link });
  const wrapper = ({ children }: { children: ReactNode }) => (
    <ApolloProvider client={client}>
      <MemoryRouter initialEntries={[`/${HERE}/tasks`]}>
        <Routes>
          <Route path="/:project/:category?" element={children} />
        </Routes>
      </MemoryRouter>
    </ApolloProvider>
  );
  return { client, ...renderHook(() => useCreatedToast(), { wrapper }) };
}

describe('createdDescription', () => {
  it.each([
    ['  Launch plan ', undefined, 'Launch plan'],
    ['Launch plan', 'Marketing', 'Launch plan · Marketing'],
    [undefined, 'Marketing', 'Marketing'],
    ['   ', null, ''],
  ])('%j in %j reads %j', (name, space, text) => {
    expect(createdDescription(name, space)).toBe(text);
  });
});

describe('useCreatedToast', () => {
  it('names the kind, the item, and the space only when it is another one', async () => {
    const { result, client } = mount();
    await waitFor(() => expect(client.cache.extract()).toHaveProperty(`Project:${THERE}`));
    const open = vi.fn();
    act(() => result.current({ kind: 'task', name: ' Write plan ', projectId: HERE, open }));
    act(() => result.current({ kind: 'doc', name: 'Notes', projectId: THERE, open }));
    act(() => result.current({ kind: 'meeting', open }));
    expect(
      toasts.map(({ variant, title, description }) => ({ variant, title, description })),
    ).toEqual([
      { variant: 'success', title: 'Task Created', description: 'Write plan' },
      { variant: 'success', title: 'New Doc Created', description: 'Notes · Marketing' },
      { variant: 'success', title: 'Meeting Scheduled', description: undefined },
    ]);
    expect(toasts[2]).not.toHaveProperty('description');
    expect(toasts[0]!.action?.text).toBe('Open');
    toasts[1]!.action?.onClick();
    expect(open).toHaveBeenCalledTimes(1);
  });

  it.each([
    ['file', 'New File Uploaded'],
    ['event', 'Event Created'],
  ] as const)('titles a %s toast %j', (kind, title) => {
    const { result } = mount();
    act(() => result.current({ kind, name: 'x', open: () => undefined }));
    expect(toasts[0]?.title).toBe(title);
  });
});
