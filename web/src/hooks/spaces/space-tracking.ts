import type { TrackProps } from '../../utils/analytics/use-tracker';

/** What a space write sends, as the analytics client takes it: lists by their size, no image. */
export function spaceTrackProps(variables: Readonly<Record<string, unknown>>): TrackProps {
  const props: TrackProps = {};
  for (const [key, value] of Object.entries(variables)) {
    if (key === 'logo') props.hasLogo = typeof value === 'string' && value !== '';
    else if (Array.isArray(value)) props[key] = value.length;
    else if (value === null || ['string', 'number', 'boolean'].includes(typeof value))
      props[key] = value as string | number | boolean | null;
  }
  return props;
}
