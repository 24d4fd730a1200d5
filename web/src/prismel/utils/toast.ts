import type { ReactNode } from 'react';

export type ToastVariant = 'info' | 'success' | 'error' | 'warning';

export interface ToastParams {
  variant?: ToastVariant;
  title: ReactNode;
  description?: ReactNode;
  action?: { text: string; onClick: () => void };
  /** Milliseconds; missing or 0 means 5000, Infinity keeps the toast until it is closed. */
  duration?: number;
  onClose?: () => void;
  icon?: ReactNode;
}

export const SHOW_TOAST_EVENT = 'showToast';

/** Raises a toast from code outside the component tree; the mounted provider shows it. */
export function dispatchToast(params: ToastParams): void {
  window.dispatchEvent(new CustomEvent<ToastParams>(SHOW_TOAST_EVENT, { detail: params }));
}
