import { useQuery } from '@apollo/client';
import { GET_USER } from '../../js/queries';
import type { User } from '../../js/types';
import { getCookie } from '../../utils/helpers/get-cookie';

/** The signed-in user; nothing is asked while no session cookie exists. */
export function useCurrentUser(fetchPolicy: 'cache-first' | 'cache-only' = 'cache-first') {
  const { data, loading, refetch } = useQuery<{ getUser: User }>(GET_USER, {
    fetchPolicy,
    skip: !getCookie('user'),
  });
  return { user: data?.getUser, loadingUser: loading, refetch };
}
