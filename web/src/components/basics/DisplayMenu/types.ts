import type { DisplayMenuKind } from '../../../utils/helpers/display-menu';
import type { FilterType } from '../../../utils/helpers/display-settings';

/** What every row of the display menu receives; each change hands back a complete record. */
export interface DisplayRowProps {
  type: DisplayMenuKind;
  filters: FilterType;
  handleFilter: (filters: FilterType) => void;
}
