import { describe, expect, it } from 'vitest';
import { teamSettingsChanged } from './team-settings-changed';

const team = { name: 'Demo', url: 'demo', logo: 'data:logo' };

describe('teamSettingsChanged', () => {
  it.each<
    [
      string,
      Parameters<typeof teamSettingsChanged>[0],
      Parameters<typeof teamSettingsChanged>[1],
      boolean,
    ]
  >([
    ['nothing edited', team, { name: 'Demo', url: 'demo', logo: 'data:logo' }, false],
    ['a new name', team, { name: 'Demo 2', url: 'demo', logo: 'data:logo' }, true],
    ['a new address', team, { name: 'Demo', url: 'demo-2', logo: 'data:logo' }, true],
    ['a new logo', team, { name: 'Demo', url: 'demo', logo: 'data:other' }, true],
    [
      'an empty name equals a missing one',
      { url: 'demo' },
      { name: '', url: 'demo', logo: '' },
      false,
    ],
    [
      'null values equal empty ones',
      { name: null, url: null, logo: null },
      { name: '', url: '', logo: '' },
      false,
    ],
    ['a name given to a team without one', { name: null }, { name: 'x', url: '', logo: '' }, true],
  ])('%s', (_case, current, draft, changed) => {
    expect(teamSettingsChanged(current, draft)).toBe(changed);
  });
});
