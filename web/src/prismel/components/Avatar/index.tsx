import { Avatar as AvatarPrimitive } from 'radix-ui';
import type { ComponentPropsWithRef } from 'react';
import { cn } from '../../utils/cn';

export type AvatarVariant = 'default' | 'primary' | 'secondary';
export type AvatarSize = 'medium' | '3xsmall' | '2xsmall' | 'xsmall' | 'small' | 'large' | 'xlarge';

export type AvatarProps = ComponentPropsWithRef<typeof AvatarPrimitive.Root> & {
  variant?: AvatarVariant;
  size?: AvatarSize;
};

export const avatarVariantClasses: Record<AvatarVariant, string> = {
  default: 'border border-[#d1d5db]',
  primary: 'border-0',
  secondary: 'border-2 border-primary',
};

export const avatarSizeClasses: Record<AvatarSize, string> = {
  medium: 'size-10 rounded-xsmall',
  '3xsmall': 'size-4 rounded-[4px]',
  '2xsmall': 'size-5 rounded-[4px]',
  xsmall: 'size-6 rounded-[5px]',
  small: 'size-8 rounded-[5px]',
  large: 'size-12 rounded-small',
  xlarge: 'size-20 rounded-small',
};

function AvatarRoot({ variant = 'default', size = 'medium', className, ...props }: AvatarProps) {
  return (
    <AvatarPrimitive.Root
      {...props}
      className={cn(
        'relative inline-flex shrink-0 overflow-hidden',
        avatarVariantClasses[variant],
        avatarSizeClasses[size],
        className,
      )}
    />
  );
}

export type AvatarImageProps = ComponentPropsWithRef<typeof AvatarPrimitive.Image>;

function AvatarImage({ className, ...props }: AvatarImageProps) {
  return <AvatarPrimitive.Image {...props} className={cn('size-full object-cover', className)} />;
}

export type AvatarFallbackProps = ComponentPropsWithRef<typeof AvatarPrimitive.Fallback>;

// Shown while the image loads and kept when it fails.
function AvatarFallback({ className, ...props }: AvatarFallbackProps) {
  return (
    <AvatarPrimitive.Fallback
      {...props}
      className={cn(
        'flex size-full items-center justify-center bg-transparent font-extrabold text-primaryText',
        className,
      )}
    />
  );
}

export const Avatar = Object.assign(AvatarRoot, { Image: AvatarImage, Fallback: AvatarFallback });
