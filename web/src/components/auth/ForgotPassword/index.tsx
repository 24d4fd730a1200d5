import { useState } from 'react';
import { useNavigate } from 'react-router';
import { Button } from '../../../prismel/components/Button';
import { FullInput } from '../../basics/FullInput';
import { useAuthentification } from '../../../hooks/use-authentification';
import { validateEmail } from '../../../utils/helpers/validate-email';
import { AuthForm, AuthPage, AuthHeading, AuthText, Illustration } from '../components/AuthShell';
import { useEnterKey } from '../use-enter-key';

export function ForgotPassword() {
  const navigate = useNavigate();
  const { loading, error, setError, handleRecoveryEmail } = useAuthentification();
  const [email, setEmail] = useState('');
  const [sent, setSent] = useState(false);

  const submit = async () => {
    if (loading || !email || error.email) return;
    if (!validateEmail(email)) {
      setError({ email: 'Email invalid' });
      return;
    }
    if (await handleRecoveryEmail(email)) setSent(true);
  };
  useEnterKey(() => void submit(), !sent);

  return (
    <AuthPage panelImage="/images/complex/PasswordRecovery.svg">
      {sent ? (
        <>
          <Illustration src="/images/complex/CheckEmail.svg" className="max-h-40" />
          <AuthHeading>Check Your Email</AuthHeading>
          <AuthText>
            We&apos;ve sent a password reset link to {email}. Please check your inbox and spam
            folder.
          </AuthText>
          <Button version="squared" width="full" onClick={() => void navigate('/')}>
            Back to Sign In
          </Button>
          <AuthText>
            Didn&apos;t receive email?{' '}
            <Button variant="link" fit="tight" className="px-0" onClick={() => setSent(false)}>
              Resend
            </Button>
          </AuthText>
        </>
      ) : (
        <>
          <Illustration src="/images/complex/PasswordRecovery.svg" className="max-h-40 lg:hidden" />
          <AuthHeading>Reset Password</AuthHeading>
          <AuthText>Enter the email address associated with your account.</AuthText>
          <AuthForm>
            <FullInput
              type="email"
              name="email"
              autoComplete="email"
              placeholder="Enter your email"
              aria-label="Email"
              value={email}
              error={error.email}
              onChange={(event) => {
                setEmail(event.target.value);
                setError({ email: false });
              }}
              onBlur={() => {
                if (email && !validateEmail(email)) setError({ email: 'Email invalid' });
              }}
            />
            <Button
              version="squared"
              width="full"
              isLoading={loading}
              disabled={loading || !email || !!error.email}
              onClick={() => void submit()}
            >
              Send Reset Link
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

export default ForgotPassword;
