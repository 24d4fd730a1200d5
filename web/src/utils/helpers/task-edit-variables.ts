import type { EdiTaskVariables, ID, Length, LengthInput, Task } from '../../js/types';

type Ref = { id?: ID | null } | null | undefined;

const refId = (ref: Ref): ID | null => ref?.id ?? null;
const refIds = (refs: readonly Ref[] | undefined): ID[] =>
  (refs ?? []).map(refId).filter((id): id is ID => !!id);

/**
 * An estimate as the service takes it: its four units only. An estimate read back from the
 * cache carries its type name, which the service's input type refuses.
 */
export function lengthInput(length: Length | null | undefined): LengthInput | null {
  if (!length) return null;
  const { weeks, days, hours, minutes } = length;
  return Object.fromEntries(
    Object.entries({ weeks, days, hours, minutes }).filter(([, value]) => value !== undefined),
  );
}

/**
 * The `EdiTask` variables of a change the task pickers report with entity values (a state,
 * people, tags, a list): each reference by id, as the wire takes it. Fields that are not
 * changed stay out, so the service keeps them.
 */
export function editVariables(id: ID, partial: Partial<Task>): EdiTaskVariables {
  const variables: EdiTaskVariables = { id };
  if ('stateProject' in partial) variables.stateProject = refId(partial.stateProject);
  if ('users' in partial) variables.users = refIds(partial.users);
  if ('tags' in partial) variables.tags = refIds(partial.tags);
  if ('sprint' in partial) variables.sprint = refId(partial.sprint);
  if ('parentTask' in partial) variables.parentTask = refId(partial.parentTask);
  if ('files' in partial) variables.files = refIds(partial.files);
  if ('priority' in partial) variables.priority = partial.priority ?? null;
  if ('deadline' in partial) variables.deadline = partial.deadline ?? null;
  if ('recurrentFrequency' in partial)
    variables.recurrentFrequency = partial.recurrentFrequency ?? null;
  if ('recurrentAmount' in partial) variables.recurrentAmount = partial.recurrentAmount ?? null;
  if ('length' in partial) variables.length = lengthInput(partial.length);
  if (partial.name !== undefined) variables.name = partial.name;
  if (partial.color !== undefined) variables.color = partial.color;
  if ('logo' in partial) variables.logo = partial.logo ?? null;
  if ('cover' in partial) variables.cover = partial.cover ?? null;
  return variables;
}
