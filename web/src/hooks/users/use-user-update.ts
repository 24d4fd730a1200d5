import { type MutationTuple, useMutation } from '@apollo/client';
import { useCallback } from 'react';
import { EDI_USER, GET_USER } from '../../js/queries';
import type { ID, OnboardingChecklist, User } from '../../js/types';
import { EventNames } from '../../utils/analytics/event-names';
import { type TrackProps, useTracker } from '../../utils/analytics/use-tracker';
import { updateUserCache } from '../../utils/cache-utils';
import { optimisticResponses } from '../../utils/optimistic';
import { useCurrentUser } from './use-current-user';

/** What an edit of my own record may send; `id` is always my id. */
export interface UserUpdates {
  id: ID;
  firstname?: string;
  lastname?: string;
  description?: string;
  email?: string;
  password?: string;
  /** The password in use, which the service asks for before an e-mail or password change. */
  currentPassword?: string;
  profileImg?: string;
  role?: string;
  project?: ID;
  theme?: string;
  rate?: number;
  currency?: string;
  resume?: Record<string, unknown>;
  onboardingChecklist?: Partial<Omit<OnboardingChecklist, '__typename'>>;
}

export interface UserUpdateResult {
  /** My record as the service stored it; null when it refused the edit. */
  user: User | null;
  /** The service's first error text, when it answered with errors. */
  error?: string;
}

type EdiUserData = { ediUser: User | null };

export interface UserUpdateState {
  /**
   * Sends the edit as given and shows it at once wherever my record is read; a refusal
   * takes it back. Only a request that got no answer rejects.
   */
  updateUser: (updates: UserUpdates) => Promise<UserUpdateResult>;
  ediUser: MutationTuple<EdiUserData, UserUpdates>[0];
  loading: boolean;
}

// Secrets and the address never go to product analytics; the names of the changed fields do.
const UNTRACKED = new Set(['password', 'currentPassword', 'email']);

/** The analytics properties of a profile edit. */
export function profileUpdateProps(updates: object): TrackProps {
  const props: TrackProps = {};
  const fields: string[] = [];
  for (const [key, value] of Object.entries(updates)) {
    if (value === undefined || key === 'id') continue;
    fields.push(key);
    if (UNTRACKED.has(key)) continue;
    if (value === null || ['string', 'number', 'boolean'].includes(typeof value))
      props[key] = value as string | number | boolean | null;
  }
  props.fields = fields.sort().join(',');
  return props;
}

/** My current record with the edit laid over it, checklist flags merged as the service does. */
export function optimisticUser(current: User, updates: UserUpdates): EdiUserData {
  const checklist = updates.onboardingChecklist
    ? { ...current.onboardingChecklist, ...updates.onboardingChecklist }
    : current.onboardingChecklist;
  // The builder takes only the record's fields, so no password reaches the cache.
  return optimisticResponses.ediUser({
    ...current,
    ...updates,
    onboardingChecklist: checklist,
  }) as unknown as EdiUserData;
}

/** The one hook that edits the signed-in user's own record. */
export function useUserUpdate(): UserUpdateState {
  const { user: current } = useCurrentUser('cache-only');
  const tracker = useTracker();
  const [ediUser, { loading }] = useMutation<EdiUserData, UserUpdates>(EDI_USER, {
    errorPolicy: 'all',
    update: (cache, { data }) => {
      const user = data?.ediUser;
      if (!user?.id) return;
      // Written as the signed-in user's own record, so every reader of it follows at once.
      cache.writeQuery({ query: GET_USER, data: { getUser: user } });
      updateUserCache(cache, user);
    },
  });
  const updateUser = useCallback(
    async (updates: UserUpdates): Promise<UserUpdateResult> => {
      const { data, errors } = await ediUser({
        variables: updates,
        // Without my record in the cache there is nothing to lay the edit over.
        ...(current ? { optimisticResponse: optimisticUser(current, updates) } : {}),
      });
      const error = errors?.[0]?.message;
      const user = data?.ediUser ?? null;
      if (error === undefined && user)
        tracker.track(EventNames.USER_PROFILE_UPDATED, profileUpdateProps(updates));
      return { user, ...(error === undefined ? {} : { error }) };
    },
    [ediUser, current, tracker],
  );
  return { updateUser, ediUser, loading };
}
