import { act, renderHook, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useDashboardStore } from '../components/stores/use-dashboard-store';
import type { NotificationType } from '../js/types';
import { SHOW_TOAST_EVENT, type ToastParams } from '../prismel/utils/toast';
import { providersWrapper } from '../test/render';
import '../utils/startup/i18n';
import { useNotificationClick } from './use-notification-click';

const toasts: ToastParams[] = [];
const onToast = (event: Event) => toasts.push((event as CustomEvent<ToastParams>).detail);

beforeEach(() => {
  toasts.length = 0;
  window.addEventListener(SHOW_TOAST_EVENT, onToast);
  useDashboardStore.setState({ modal: undefined, chatId: undefined, gallery: undefined });
});
afterEach(() => window.removeEventListener(SHOW_TOAST_EVENT, onToast));

function clickWith(path = '/s1/tasks') {
  const mark = vi.fn(() => Promise.resolve());
  const { result } = renderHook(() => useNotificationClick(mark), {
    wrapper: providersWrapper({ path }),
  });
  return { click: (n: NotificationType) => act(() => result.current(n)), mark };
}

describe('a click on a notification whose target is gone', () => {
  it.each<[string, Partial<NotificationType>, string, string]>([
    ['a mention', { type: 'mentions' }, 'This user', 'is no longer available'],
    ['a file', { type: 'file' }, 'This file', 'was removed'],
    ['a task', { type: 'task', task: null }, 'This Task', 'was removed'],
    ['a document', { type: 'doc', project: { id: 's1' } }, 'This document', 'was removed'],
    ['a space', { type: 'space' }, 'This Project', 'was removed'],
    ['an event', { type: 'event' }, 'This Meetingroom', 'was removed'],
  ])('of %s says so and still marks it opened', (_name, fields, title, description) => {
    const { click, mark } = clickWith();
    click({ id: 'n7', ...fields });
    expect(toasts).toEqual([expect.objectContaining({ variant: 'info', title, description })]);
    expect(mark).toHaveBeenCalledExactlyOnceWith('n7');
    expect(useDashboardStore.getState().modal).toBeUndefined();
  });
});

describe('a click on a notification with its target', () => {
  it('opens the task dialog and marks it', () => {
    const { click, mark } = clickWith();
    click({ id: 'n1', type: 'task', task: { id: 't1', name: 'x' } });
    expect(useDashboardStore.getState().modal).toEqual({ type: 'task', file: { id: 't1' } });
    expect(mark).toHaveBeenCalledExactlyOnceWith('n1');
    expect(toasts).toEqual([]);
  });

  it('opens a chat in the slide panel away from the chats screen', () => {
    const { click } = clickWith('/s1/tasks');
    click({ id: 'n1', type: 'mentions', privat: { id: 'p1' } });
    expect(useDashboardStore.getState().chatId).toBe('p1');
  });

  it('goes to the chat on a chats screen', () => {
    const { click } = clickWith('/chats/other');
    click({ id: 'n1', type: 'mentions', privat: { id: 'p1' } });
    expect(screen.getByTestId('location').textContent).toBe('/chats/p1');
    expect(useDashboardStore.getState().chatId).toBeUndefined();
  });

  it('goes to a space and opens a file in the gallery', () => {
    const { click, mark } = clickWith();
    click({ id: 'n1', type: 'space', project: { id: 's9' } });
    expect(screen.getByTestId('location').textContent).toBe('/s9');
    click({ id: 'n2', type: 'file', file: { id: 'f1', name: 'a.pdf' } });
    expect(useDashboardStore.getState().gallery).toEqual({ fileId: 'f1', category: undefined });
    expect(mark.mock.calls).toEqual([['n1'], ['n2']]);
  });

  it('marks a notification of an unknown kind without going anywhere', () => {
    const { click, mark } = clickWith();
    click({ id: 'n3', type: 'promotion' });
    expect(screen.getByTestId('location').textContent).toBe('/s1/tasks');
    expect(toasts).toEqual([]);
    expect(mark).toHaveBeenCalledExactlyOnceWith('n3');
  });
});
