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
