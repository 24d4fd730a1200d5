import { useMutation } from '@apollo/client';
import { REMOVE_ACCOUNT } from '../../js/queries';
import { pageNavigation } from '../../utils/helpers/page-navigation';

export function useUserDelete() {
  const [removeAccount, { loading, error }] = useMutation<{ removeAccount: boolean }>(
    REMOVE_ACCOUNT,
    {
      // Without a session the start page lands on the sign-in page.
      onCompleted: () => pageNavigation.load('/'),
    },
  );
  return { removeAccount, loading, error };
}
