import type { ComponentType, SVGProps } from 'react';

/** What every icon of the kit accepts: the svg root's own attributes plus the family options. */
export interface IconProps extends SVGProps<SVGSVGElement> {
  /** Glass icons: switch the rear gradient from its neutral colours to the kind's colour. */
  alternateColor?: boolean;
  /** Glass icons: one colour for both stops of the rear gradient. */
  specificColor?: string;
  /** `hvSend`: a solid plane (default) or an outline. */
  filled?: boolean;
}

export type IconComponent = ComponentType<IconProps>;
