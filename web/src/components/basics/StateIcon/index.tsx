import { stateIcon } from '../../../utils/helpers/draw-state-icon';

export { stateIcon };
export { IconsList } from './IconsList';
export type { IconsListProps } from './IconsList';
export { StateIconMenu } from './StateIconMenu';
export type { StateIconMenuProps } from './StateIconMenu';

export interface StateIconProps {
  /** The state's icon number; missing draws the empty grey ring. */
  icon?: number | null;
  size?: number;
}

/** A state's icon wherever a state is shown. */
export function StateIcon({ icon, size = 16 }: StateIconProps) {
  return stateIcon(icon, size);
}

export default StateIcon;
