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
export * from './components/BorderBeam';

// Primitive components
export { Input } from './components/Input';
export type { InputProps, InputFontSize, InputVariant } from './components/Input';
export { Avatar } from './components/Avatar';
export type {
  AvatarProps,
  AvatarSize,
  AvatarVariant,
  AvatarImageProps,
  AvatarFallbackProps,
} from './components/Avatar';
export { Badge } from './components/Badge';
export type { BadgeProps, BadgeSize, BadgeVariant } from './components/Badge';
export { Checkbox, checkboxSizeClasses } from './components/Checkbox';
export type { CheckboxProps, CheckboxSize } from './components/Checkbox';
export { Switch, switchSizeClasses } from './components/Switch';
export type { SwitchProps, SwitchSize } from './components/Switch';
export { Separator } from './components/Separator';
export type { SeparatorProps } from './components/Separator';
export { Skeleton } from './components/Skeleton';
export type { SkeletonProps, SkeletonVersion } from './components/Skeleton';
export { Progress } from './components/Progress';
export type {
  ProgressProps,
  ProgressBarProps,
  ProgressBallsProps,
  ProgressRingProps,
} from './components/Progress';
export { Collapsible } from './components/Collapsible';
export type {
  CollapsibleProps,
  CollapsibleTriggerProps,
  CollapsibleContentProps,
} from './components/Collapsible';
export { Accordion } from './components/Accordion';
export type {
  AccordionProps,
  AccordionItemProps,
  AccordionTriggerProps,
  AccordionContentProps,
} from './components/Accordion';
export { Tabs } from './components/Tabs';
export type {
  TabsProps,
  TabsListProps,
  TabsTriggerProps,
  TabsContentProps,
} from './components/Tabs';
