export * from './icons-hv-a-l';
export * from './icons-hv-m-z';
export * from './icons-bi-glass';
export * from './icons-bi-mono';
export * from './icons-bi-fixed';
export * from './icons-mu-brand';
export * from './icons-mu-files';
export { Icon, ICON_SIZES, iconColorClasses, iconSizeClasses } from './Icon';
export type { IconColor, IconSize, IconWrapperProps } from './Icon';
export {
  MonoIconGradientDefs,
  monoAccentActiveFromProps,
  monoGradientFromProps,
  resolveMainColor,
  resolveSecondaryFill,
} from './mono-utils';
export type { MonoIconGradientDefsProps, MonoSvgProps, SecondaryFill } from './mono-utils';
export type { IconComponent, IconProps } from './types';
