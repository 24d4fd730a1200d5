import { BRAIN_USER_ID } from '../../../../../hooks/users/use-users';
import type { User } from '../../../../../js/types';

/** The team's people as the page lists them: the assistant is no member one could remove. */
export function memberRows(people: readonly Partial<User>[] | undefined): User[] {
  return (people ?? []).filter(
    (person): person is User => !!person.id && person.id !== BRAIN_USER_ID,
  );
}

/** "First Last", or the address while there is no first name. */
export function memberRowName(person: Pick<User, 'firstname' | 'lastname' | 'email'>): string {
  const first = person.firstname?.trim();
  if (!first) return person.email ?? '';
  return [first, person.lastname?.trim()].filter(Boolean).join(' ');
}

/** The avatar's letter: of the first name, else of the address, else "U". */
export function memberInitial(person: Pick<User, 'firstname' | 'email'>): string {
  const source = person.firstname?.trim() || person.email?.trim() || 'U';
  return source[0]!.toUpperCase();
}
