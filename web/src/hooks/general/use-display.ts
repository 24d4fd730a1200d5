import { useCallback, useMemo, useState } from 'react';
import type { ListKind } from '../../utils/helpers/board-vocabulary';
import { displaySettingsKey } from '../../utils/helpers/board-vocabulary';
import type { FilterType } from '../../utils/helpers/display-settings';
import {
  applyDisplayChange,
  defaultDisplaySettings,
  effectiveDisplaySettings,
  mergeStoredSettings,
  storedSettingsText,
} from '../../utils/helpers/display-settings';
import { safeGetItem, safeSetItem } from '../../utils/helpers/safe-storage';
import { useParams } from '../use-params';

export interface DisplaySettings {
  /** The settings the screen applies: the stored record over the defaults, then forced values. */
  filters: FilterType;
  /** The defaults of this space and list kind, for the display menu's reset. */
  defaultFilters: FilterType;
  /** Makes the settings current and stores them (without the search) for this space and kind. */
  handleFilter: (newFilters: Partial<FilterType>) => void;
}

interface Loaded {
  key: string;
  settings: FilterType;
}

function load(key: string, defaults: FilterType): Loaded {
  return { key, settings: mergeStoredSettings(safeGetItem(key), defaults) };
}

/** The persisted display settings of a list screen, one record per space and list kind. */
export function useDisplay({ type }: { type: ListKind }): DisplaySettings {
  const { project: spaceId, category } = useParams();
  const key = displaySettingsKey(spaceId, type);
  const defaultFilters = useMemo(() => defaultDisplaySettings(type, spaceId), [type, spaceId]);
  const [loaded, setLoaded] = useState<Loaded>(() => load(key, defaultFilters));

  // Another space (or list kind) has its own record, and its search starts empty: read it while
  // rendering so that no frame shows the previous space's settings.
  let current = loaded;
  if (loaded.key !== key) {
    current = load(key, defaultFilters);
    setLoaded(current);
  }

  const handleFilter = useCallback(
    (newFilters: Partial<FilterType>) => {
      setLoaded((previous) => {
        const base = previous.key === key ? previous.settings : load(key, defaultFilters).settings;
        const settings = applyDisplayChange(base, newFilters, { spaceId, category });
        // A search alone is not a setting: it leaves the stored record (or its absence) alone.
        if (storedSettingsText(settings) !== storedSettingsText(base)) {
          safeSetItem(key, storedSettingsText(settings));
        }
        return { key, settings };
      });
    },
    [key, defaultFilters, spaceId, category],
  );

  const filters = useMemo(
    () => effectiveDisplaySettings(current.settings, type, { spaceId, category }),
    [current.settings, type, spaceId, category],
  );
  return { filters, defaultFilters, handleFilter };
}
