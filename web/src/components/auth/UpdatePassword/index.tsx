import { useState } from 'react';
import { useNavigate, useSearchParams } from 'react-router';
import { Button } from '../../../prismel/components/Button';
import { FullInput } from '../../basics/FullInput';
import { useAuthentification } from '../../../hooks/use-authentification';
import { AuthForm, AuthPage, AuthHeading, AuthText, Illustration } from '../components/AuthShell';
import { useEnterKey } from '../use-enter-key';

export function UpdatePassword() {
  const navigate = useNavigate();
  const [query] = useSearchParams();
  // Read once: the address bar loses the token after a successful update.
  const [{ email, token }] = useState(() => ({
    email: query.get('email') ?? '',
    token: query.get('token') ?? '',
  }));
  const { loading, error, setError, handleUpdatePassword } = useAuthentification();
  const [password, setPassword] = useState('');
  const [confirm, setConfirm] = useState('');
  const [updated, setUpdated] = useState(false);

  const submit = async () => {
    if (loading) return;
    if (password !== confirm) {
      setError({ confirm: 'Passwords do not match' });
      return;
    }
    const result = await handleUpdatePassword(email, token, password);
    if (result.success) setUpdated(true);
  };
  useEnterKey(() => void submit(), !updated);

  return (
    <AuthPage panelImage="/images/complex/PasswordRecovery.svg">
      <Illustration src="/images/complex/PasswordRecovery.svg" className="max-h-40 lg:hidden" />
      {updated ? (
        <>
          <AuthHeading>Password Updated!</AuthHeading>
          <AuthText>
            Your password has been successfully updated. You can now sign in with your new password.
          </AuthText>
          <Button version="squared" width="full" onClick={() => void navigate('/')}>
            Back to Sign In
          </Button>
        </>
      ) : (
        <>
          <AuthHeading>Set New Password</AuthHeading>
          <AuthText>Please enter your new password twice to confirm.</AuthText>
          <AuthForm>
            <FullInput
              type="password"
              name="password"
              autoComplete="new-password"
              placeholder="Create a new password"
              aria-label="New password"
              value={password}
              error={error.password}
              onChange={(event) => {
                setPassword(event.target.value);
                setError({ password: false });
              }}
              onBlur={() => {
                if (!password) setError({ password: 'Password cannot be empty' });
              }}
            />
            <FullInput
              type="password"
              name="confirm"
              autoComplete="new-password"
              placeholder="Confirm the new password"
              aria-label="Confirm the new password"
              value={confirm}
              error={error.confirm}
              onChange={(event) => {
                setConfirm(event.target.value);
                setError({ confirm: false });
              }}
              onBlur={() => {
                if (!confirm) setError({ confirm: 'Confirmation cannot be empty' });
                else if (confirm !== password) setError({ confirm: 'Passwords do not match' });
              }}
            />
            <Button
              version="squared"
              width="full"
              isLoading={loading}
              disabled={loading || !password || !confirm}
              onClick={() => void submit()}
            >
              Update Password
            </Button>
          </AuthForm>
          <Button variant="ghost" version="squared" width="full" onClick={() => void navigate('/')}>
            Back to Sign In
          </Button>
        </>
      )}
    </AuthPage>
  );
}

export default UpdatePassword;
