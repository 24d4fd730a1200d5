import { useCallback, useRef, useState } from 'react';
import { Toast as ToastPrimitive } from 'radix-ui';
import { Button } from '../../components/Button';
import { ButtonIcon } from '../../components/ButtonIcon';
import { Icon, hvClose } from '../../components/Icons';
import { cn } from '../../utils/cn';
import type { ToastParams, ToastVariant } from '../../utils/toast';

export const DEFAULT_TOAST_DURATION = 5000;

export interface StackedToast extends ToastParams {
  id: string;
  duration: number;
}

const dotClasses: Record<ToastVariant, string> = {
  info: 'bg-blue',
  success: 'bg-green',
  error: 'bg-red',
  warning: 'bg-yellow',
};

/** The provider's toast list: ids from a counter of its own, each toast removed once. */
export function useToastStack() {
  const [toasts, setToasts] = useState<StackedToast[]>([]);
  const counter = useRef(0);
  const removed = useRef(new Set<string>());

  const showToast = useCallback((params: ToastParams) => {
    const id = String(counter.current++);
    const duration = params.duration ? params.duration : DEFAULT_TOAST_DURATION;
    setToasts((list) => [...list, { ...params, id, duration }]);
  }, []);

  // Every way out (timer, close button, swipe, Escape, action) ends here; a toast
  // that has already left is not closed a second time.
  const removeToast = useCallback((toast: StackedToast) => {
    if (removed.current.has(toast.id)) return;
    removed.current.add(toast.id);
    setToasts((list) => list.filter((item) => item.id !== toast.id));
    toast.onClose?.();
  }, []);

  return { toasts, showToast, removeToast };
}

export function ToastItem({
  toast,
  onRemove,
}: {
  toast: StackedToast;
  onRemove: (toast: StackedToast) => void;
}) {
  const variant = toast.variant ?? 'info';
  return (
    <ToastPrimitive.Root
      duration={toast.duration}
      data-variant={variant}
      data-testid="toast"
      onOpenChange={(open) => {
        if (!open) onRemove(toast);
      }}
      className={cn(
        'relative flex items-start gap-3 p-3 pr-9 rounded-lg border border-primaryBorder bg-primary shadow-lg',
        'data-[swipe=move]:translate-x-[var(--radix-toast-swipe-move-x)] data-[swipe=cancel]:translate-x-0 data-[swipe=cancel]:transition-transform',
      )}
    >
      <span aria-hidden className={cn('mt-1 size-2 shrink-0 rounded-full', dotClasses[variant])} />
      <div className="flex min-w-0 flex-1 flex-col gap-0.5">
        <ToastPrimitive.Title className="text-sm font-medium text-primaryText">
          {toast.title}
        </ToastPrimitive.Title>
        {toast.description !== undefined && (
          <ToastPrimitive.Description className="text-xs text-secondaryText line-clamp-2 break-words">
            {toast.description}
          </ToastPrimitive.Description>
        )}
      </div>
      {toast.action && (
        <ToastPrimitive.Action altText={toast.action.text} asChild>
          <Button
            variant="ghost"
            size="small"
            className="shrink-0 mr-7 -my-1"
            onClick={toast.action.onClick}
          >
            {toast.action.text}
          </Button>
        </ToastPrimitive.Action>
      )}
      <ToastPrimitive.Close asChild>
        <ButtonIcon
          aria-label="Close"
          variant="ghost"
          size="xsmall"
          shadow={false}
          className="absolute top-2 right-2"
          icon={<Icon icon={hvClose} size="2xsmall" color="tertiaryText" />}
        />
      </ToastPrimitive.Close>
    </ToastPrimitive.Root>
  );
}

export function ToastViewport() {
  return (
    <ToastPrimitive.Viewport
      label="Notifications ({hotkey})"
      className="fixed bottom-4 left-4 z-[100] flex w-[380px] max-w-[calc(100vw-32px)] flex-col-reverse gap-2 outline-none m-0 p-0 list-none"
    />
  );
}
