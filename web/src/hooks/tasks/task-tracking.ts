import type { TrackProps } from '../../utils/analytics/use-tracker';

// References travel as ids; the analytics client sees nothing a user wrote.
const ID_FIELDS = new Set([
  'id',
  'task',
  'project',
  'newproject',
  'stateProject',
  'sprint',
  'parentTask',
]);
const FLAG_FIELDS: Readonly<Record<string, string>> = {
  logo: 'hasLogo',
  cover: 'hasCover',
  deadline: 'hasDeadline',
};

/**
 * What a task write sends, as the analytics client takes it: ids, numbers, flags and list
 * sizes. Names, colours, descriptions and the collaborative document stay out.
 */
export function taskTrackProps(variables: Readonly<Record<string, unknown>>): TrackProps {
  const props: TrackProps = {};
  for (const [key, value] of Object.entries(variables)) {
    if (value === undefined) continue;
    const flag = FLAG_FIELDS[key];
    if (flag) props[flag] = value !== null && value !== '';
    else if (ID_FIELDS.has(key)) {
      if (value === null || typeof value === 'string') props[key] = value;
    } else if (Array.isArray(value)) props[key] = value.length;
    else if (typeof value === 'number' || typeof value === 'boolean') props[key] = value;
  }
  return props;
}
