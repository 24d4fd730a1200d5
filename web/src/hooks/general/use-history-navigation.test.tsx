import { act, renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { BrowserRouter, NavigationType, useNavigate } from 'react-router';
import { describe, expect, it } from 'vitest';
import { nextHistoryMark, useHistoryNavigation } from './use-history-navigation';

describe('nextHistoryMark', () => {
  it.each([
    [0, 1, NavigationType.Push, 1],
    [5, 2, NavigationType.Push, 2],
    [5, 2, NavigationType.Pop, 5],
    [2, 4, NavigationType.Pop, 4],
    [3, 3, NavigationType.Replace, 3],
  ])('mark %i, index %i after %s gives %i', (mark, index, type, expected) => {
    expect(nextHistoryMark(mark, index, type)).toBe(expected);
  });
});

describe('useHistoryNavigation', () => {
  it('goes back and forward, and a new entry drops the way forward', async () => {
    const wrapper = ({ children }: { children: ReactNode }) => (
      <BrowserRouter>{children}</BrowserRouter>
    );
    const { result } = renderHook(
      () => ({ history: useHistoryNavigation(), navigate: useNavigate() }),
      { wrapper },
    );
    const state = () => [result.current.history.canGoBack, result.current.history.canGoForward];
    // The browser answers back and forward asynchronously.
    const arriveAt = (path: string) =>
      waitFor(() => expect(window.location.pathname + String(state())).toBe(path));

    expect(state()).toEqual([false, false]);
    act(() => void result.current.navigate('/a'));
    act(() => void result.current.navigate('/b'));
    expect(state()).toEqual([true, false]);

    act(() => result.current.history.goBack());
    await arriveAt('/atrue,true');

    act(() => result.current.history.goForward());
    await arriveAt('/btrue,false');

    act(() => result.current.history.goBack());
    await arriveAt('/atrue,true');
    act(() => void result.current.navigate('/c'));
    expect(state()).toEqual([true, false]);
  });
});
