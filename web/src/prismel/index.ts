// The kit's public surface.
export { ThemeProvider, useDialog, useTheme, useClipboard } from './providers/ThemeProvider';
export type { ThemeProviderProps, DialogParams, DialogValues } from './providers/ThemeProvider';
export { PortalContainerContext } from './providers/PortalContainer';
export { dispatchToast, SHOW_TOAST_EVENT } from './utils/toast';
export type { ToastParams, ToastVariant } from './utils/toast';
export { cn } from './utils/cn';
export { defaultTheme } from './themes/default';
export type { Theme } from './themes/default';
export { Button } from './components/Button';
export type { ButtonProps } from './components/Button';
export { ButtonIcon } from './components/ButtonIcon';
export type { ButtonIconProps } from './components/ButtonIcon';
export { Dialog } from './components/Dialog';
export { DropdownMenu } from './components/DropdownMenu';
export { ContextMenu } from './components/ContextMenu';
export { Popover } from './components/Popover';
export { Tooltip } from './components/Tooltip';
export * from './components/Icons';
