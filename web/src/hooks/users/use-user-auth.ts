import { useCallback } from 'react';
import { useLazyQuery, useMutation } from '@apollo/client';
import { CHECK_EMAIL, LOGOUT } from '../../js/queries';

export function useUserAuth() {
  const [logout, { loading: loggingOut }] = useMutation<{ logout: boolean }>(LOGOUT);
  const [checkEmailLazy, { loading: checking }] = useLazyQuery<{ checkEmail: string | null }>(
    CHECK_EMAIL,
    {
      fetchPolicy: 'network-only',
    },
  );
  const verifyEmail = useCallback(
    (email: string) => checkEmailLazy({ variables: { email } }),
    [checkEmailLazy],
  );
  return { logout, verifyEmail, checkEmailLazy, loading: loggingOut || checking };
}
