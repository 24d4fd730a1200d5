import { useEffect, useRef, useState } from 'react';
import { useNavigate, useSearchParams } from 'react-router';
import { Button } from '../../../prismel/components/Button';
import { useAuthentification } from '../../../hooks/use-authentification';
import { AuthPage, AuthHeading, AuthText, Illustration } from '../components/AuthShell';

type Failure = 'used' | 'unknown' | 'other';

export function linkFailure(error: string | undefined): Failure {
  if (error?.includes('Link used')) return 'used';
  if (error?.includes('No such user')) return 'unknown';
  return 'other';
}

export function VerifyEmail() {
  const navigate = useNavigate();
  const [query] = useSearchParams();
  const email = query.get('email') ?? '';
  const token = query.get('token') ?? '';
  const { loading, handleVerifyAccount, handleResendEmail } = useAuthentification();
  const [failure, setFailure] = useState<Failure | undefined>();
  const [resent, setResent] = useState(false);
  const sent = useRef(false);

  useEffect(() => {
    if (!email || !token || sent.current) return;
    sent.current = true;
    void handleVerifyAccount(email, token).then((result) => {
      // The redirect after authentication has already moved the page on success.
      if (!result.success) setFailure(linkFailure(result.error));
    });
  }, [email, token, handleVerifyAccount]);

  let body;
  if (!email || !token) {
    body = (
      <>
        <AuthHeading>Invalid verification link</AuthHeading>
        <Button version="squared" width="full" onClick={() => void navigate('/')}>
          Go to Login
        </Button>
      </>
    );
  } else if (!failure) {
    body = <AuthHeading>Verifying your account...</AuthHeading>;
  } else {
    body = (
      <>
        <AuthHeading>Verification</AuthHeading>
        {failure === 'used' && (
          <>
            <AuthText>Your account was already verified! Go to Login.</AuthText>
            <Button version="squared" width="full" onClick={() => void navigate('/')}>
              Go to Login
            </Button>
          </>
        )}
        {failure === 'unknown' && (
          <>
            <AuthText>Your user was not found in Halvenrod. Register again.</AuthText>
            <Button version="squared" width="full" onClick={() => void navigate('/signup/user')}>
              Register Again
            </Button>
          </>
        )}
        {failure === 'other' && (
          <>
            <AuthText>
              Something went wrong. Please resend the verification email and check your inbox.
            </AuthText>
            {resent ? (
              <AuthText>Check your email</AuthText>
            ) : (
              <Button
                version="squared"
                width="full"
                isLoading={loading}
                onClick={() => void handleResendEmail(email).then((ok) => setResent(ok))}
              >
                Resend Verification Email
              </Button>
            )}
          </>
        )}
      </>
    );
  }

  return (
    <AuthPage panelImage="/images/basichv/Petals.png">
      <Illustration src="/images/complex/PasswordRecovery.svg" className="max-h-40" />
      {body}
    </AuthPage>
  );
}

export default VerifyEmail;
