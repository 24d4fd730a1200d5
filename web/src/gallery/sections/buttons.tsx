import type { ReactNode } from 'react';
import { Button } from '../../prismel/components/Button';
import { ButtonIcon } from '../../prismel/components/ButtonIcon';
import { Icon, hvChrevronRight, hvClose } from '../../prismel/components/Icons';
import type { ButtonIconProps } from '../../prismel/components/ButtonIcon';
import type { ButtonProps } from '../../prismel/components/Button';

export const title = 'Buttons';

const variants: NonNullable<ButtonProps['variant']>[] = [
  'primary',
  'secondary',
  'cancel',
  'ghost',
  'hover',
  'link',
];
const sizes: NonNullable<ButtonProps['size']>[] = ['xsmall', 'small', 'medium', 'large'];
const iconVariants: NonNullable<ButtonIconProps['variant']>[] = [
  'primary',
  'secondary',
  'ghost',
  'dark',
  'hover',
];
const iconSizes: NonNullable<ButtonIconProps['size']>[] = [
  '2xsmall',
  'xsmall',
  'small',
  'medium',
  'large',
];

function Row({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="flex items-center gap-3">
      <span className="w-28 shrink-0 text-xs text-tertiaryText">{label}</span>
      <div className="flex flex-wrap items-center gap-3">{children}</div>
    </div>
  );
}

export default function Buttons() {
  return (
    <div className="flex flex-col gap-4">
      {variants.map((variant) => (
        <Row key={variant} label={variant}>
          <Button variant={variant}>Save changes</Button>
          <Button variant={variant} isActive>
            Active
          </Button>
          <Button variant={variant} disabled>
            Disabled
          </Button>
          <Button variant={variant} isLoading>
            Loading
          </Button>
          <Button variant={variant} version="rounded" fit="loose">
            Rounded loose
          </Button>
        </Row>
      ))}
      <Row label="sizes">
        {sizes.map((size) => (
          <Button key={size} size={size} variant="secondary">
            {size}
          </Button>
        ))}
      </Row>
      <Row label="adornments">
        <Button variant="secondary" startAdornment={<Icon icon={hvClose} />}>
          Start
        </Button>
        <Button
          variant="secondary"
          className="w-56"
          width="auto"
          endAdornment={<Icon icon={hvChrevronRight} />}
        >
          End pushed to the far end
        </Button>
        <Button variant="ghost" display startAdornment={<Icon icon={hvClose} size="large" />}>
          Display
        </Button>
        <Button variant="primary" width="full" className="max-w-xs">
          Full width
        </Button>
      </Row>
      {iconVariants.map((variant) => (
        <Row key={variant} label={`icon ${variant}`}>
          {iconSizes.map((size) => (
            <ButtonIcon
              key={size}
              aria-label={`${variant} ${size}`}
              variant={variant}
              size={size}
              icon={<Icon icon={hvClose} size={size === '2xsmall' ? '2xsmall' : 'medium'} />}
            />
          ))}
          <ButtonIcon
            aria-label="active"
            variant={variant}
            isActive
            icon={<Icon icon={hvClose} />}
          />
          <ButtonIcon
            aria-label="loading"
            variant={variant}
            isLoading
            icon={<Icon icon={hvClose} />}
          />
          <ButtonIcon
            aria-label="disabled"
            variant={variant}
            disabled
            icon={<Icon icon={hvClose} />}
          />
        </Row>
      ))}
      <Row label="badge">
        <ButtonIcon
          aria-label="no badge"
          variant="secondary"
          badge={0}
          icon={<Icon icon={hvClose} />}
        />
        <ButtonIcon
          aria-label="three"
          variant="secondary"
          badge={3}
          icon={<Icon icon={hvClose} />}
        />
        <ButtonIcon
          aria-label="no shadow"
          variant="secondary"
          shadow={false}
          icon={<Icon icon={hvClose} />}
        />
      </Row>
    </div>
  );
}
