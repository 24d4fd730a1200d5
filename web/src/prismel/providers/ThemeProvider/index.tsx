import { useCallback, useEffect, useMemo, useState } from 'react';
import type { ReactNode } from 'react';
import { Toast as ToastPrimitive } from 'radix-ui';
import { defaultTheme } from '../../themes/default';
import type { Theme } from '../../themes/default';
import { SHOW_TOAST_EVENT } from '../../utils/toast';
import type { ToastParams } from '../../utils/toast';
import { AppDialog } from './app-dialog';
import { DialogContext, ThemeContext } from './context';
import type { DialogContextValue } from './context';
import type { DialogParams, DialogValues } from './dialog-types';
import { ToastItem, ToastViewport, useToastStack } from './toast-stack';

export { useDialog, useTheme } from './context';
export type { DialogContextValue } from './context';
export type { DialogParams, DialogValues } from './dialog-types';
export { useClipboard } from './use-clipboard';

const EMPTY_VALUES: DialogValues = { primaryValue: '', secondaryValue: '' };

export interface ThemeProviderProps {
  children?: ReactNode;
  externalTheme?: Partial<Theme>;
}

/** Mounted once at the root: the theme, the application dialog and the toast stack. */
export function ThemeProvider({ children, externalTheme }: ThemeProviderProps) {
  const theme = useMemo<Theme>(() => ({ ...defaultTheme, ...externalTheme }), [externalTheme]);
  const { toasts, showToast, removeToast } = useToastStack();

  const [dialogOpen, setDialogOpen] = useState(false);
  const [dialogParams, setDialogParams] = useState<DialogParams | null>(null);
  const [values, setValues] = useState<DialogValues>(EMPTY_VALUES);

  // One dialog, no queue: a second request replaces what the first one showed.
  const openDialog = useCallback((params: DialogParams) => {
    setDialogParams(params);
    setValues({ primaryValue: params.initialValue ?? '', secondaryValue: '' });
    setDialogOpen(true);
  }, []);

  const closeDialog = useCallback(() => {
    setDialogOpen(false);
    setValues(EMPTY_VALUES);
  }, []);

  useEffect(() => {
    const onShowToast = (event: Event) => showToast((event as CustomEvent<ToastParams>).detail);
    window.addEventListener(SHOW_TOAST_EVENT, onShowToast);
    return () => window.removeEventListener(SHOW_TOAST_EVENT, onShowToast);
  }, [showToast]);

  const dialog = useMemo<DialogContextValue>(
    () => ({ openDialog, showToast }),
    [openDialog, showToast],
  );

  return (
    <ThemeContext.Provider value={theme}>
      <ToastPrimitive.Provider swipeDirection="left" duration={5000}>
        <DialogContext.Provider value={dialog}>
          {children}
          <AppDialog
            open={dialogOpen}
            params={dialogParams}
            values={values}
            onValuesChange={setValues}
            onClose={closeDialog}
          />
          {toasts.map((toast) => (
            <ToastItem key={toast.id} toast={toast} onRemove={removeToast} />
          ))}
          <ToastViewport />
        </DialogContext.Provider>
      </ToastPrimitive.Provider>
    </ThemeContext.Provider>
  );
}
