import type { Setting } from '../../js/types';

// Settings a user has never touched count as on, except these.
const OFF_BY_DEFAULT = ['darkmode', 'consults', 'halvenroders', 'task-updates'];

export function getStateSetting(settings: Setting[] | null | undefined, name: string): Setting {
  const found = settings?.find((s) => s.name === name);
  return found ?? { name, active: !OFF_BY_DEFAULT.includes(name) };
}
