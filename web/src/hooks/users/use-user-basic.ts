import { useQuery } from '@apollo/client';
import { GET_USER_BASIC } from '../../js/queries';

/** What the service shows of an account before its owner has signed in. */
export interface UserBasic {
  id: string;
  email: string;
}

export interface UserBasicState {
  /** The account once read; null when the service knows none by that id. */
  user: UserBasic | null | undefined;
  loading: boolean;
}

/** An account's address by id, for completing an invited sign-up; nothing is read without an id. */
export function useUserBasic(id: string | undefined): UserBasicState {
  const { data, loading } = useQuery<{ getUserBasic: UserBasic | null }>(GET_USER_BASIC, {
    variables: { id },
    skip: !id,
  });
  return { user: data?.getUserBasic, loading };
}
