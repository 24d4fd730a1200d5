import { act, renderHook } from '@testing-library/react';
import { afterEach, beforeEach, expect, it } from 'vitest';
import { SHOW_TOAST_EVENT, type ToastParams } from '../../prismel/utils/toast';
import '../../utils/startup/i18n';
import { useEventUpdate } from './use-event-update';

const toasts: ToastParams[] = [];
const onToast = (event: Event) => toasts.push((event as CustomEvent<ToastParams>).detail);
beforeEach(() => {
  toasts.length = 0;
  window.addEventListener(SHOW_TOAST_EVENT, onToast);
});
afterEach(() => window.removeEventListener(SHOW_TOAST_EVENT, onToast));

it('answers that the change was not made, and says so, while events are not kept', async () => {
  const { result } = renderHook(() => useEventUpdate());
  let answer: unknown;
  await act(async () => {
    answer = await result.current.ediEvent({ id: 'e1', accepted: ['me'] });
  });
  expect(answer).toEqual({ ok: false });
  expect(toasts).toEqual([
    expect.objectContaining({ variant: 'error', title: 'Not available yet' }),
  ]);
  expect(result.current.updateEvent).toBe(result.current.ediEvent);
});
