import { createContext, useContext } from 'react';
import type { ToastParams } from '../../utils/toast';
import { defaultTheme } from '../../themes/default';
import type { Theme } from '../../themes/default';
import type { DialogParams } from './dialog-types';

export interface DialogContextValue {
  openDialog: (params: DialogParams) => void;
  showToast: (params: ToastParams) => void;
}

export const DialogContext = createContext<DialogContextValue | null>(null);

export const ThemeContext = createContext<Theme>(defaultTheme);

/** The application dialog and the toast stack of the nearest ThemeProvider. */
export function useDialog(): DialogContextValue {
  const value = useContext(DialogContext);
  if (!value) throw new Error('useDialog must be used within a ThemeProvider');
  return value;
}

/** The theme object the nearest ThemeProvider publishes. */
export function useTheme(): Theme {
  return useContext(ThemeContext);
}
