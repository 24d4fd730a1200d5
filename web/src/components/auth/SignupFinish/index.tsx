import { useState } from 'react';
import { useSearchParams } from 'react-router';
import { Button } from '../../../prismel/components/Button';
import { FullInput } from '../../basics/FullInput';
import { useAuthentification } from '../../../hooks/use-authentification';
import { pageNavigation } from '../../../utils/helpers/page-navigation';
import { CODE_LENGTH, sanitiseCode } from '../../../utils/auth/auth-helpers';
import {
  AuthDivider,
  AuthPage,
  AuthHeading,
  AuthText,
  Illustration,
} from '../components/AuthShell';

export function SignupFinish() {
  const [query] = useSearchParams();
  const email = query.get('email') ?? '';
  const { loading, handleVerifyAccountCode, handleResendEmail } = useAuthentification();
  const [code, setCode] = useState('');
  const [codeError, setCodeError] = useState<string | false>(false);
  const [sent, setSent] = useState(false);

  const verify = async () => {
    if (loading || code.length !== CODE_LENGTH) return;
    setCodeError(false);
    const result = await handleVerifyAccountCode(email, code);
    if (!result.success) setCodeError(result.error ?? 'Invalid or expired code');
  };

  return (
    <AuthPage panelImage="/images/basichv/Petals.png">
      <Illustration src="/images/complex/CheckEmail.svg" className="max-h-40" />
      <AuthHeading>Check your email</AuthHeading>
      <AuthText>
        {email
          ? `Your account and first space have been created. Open the verification link we emailed to ${email}, or enter the 6-digit code below.`
          : 'Your account and first space have been created. Open the verification link we emailed, or enter the 6-digit code below.'}
      </AuthText>
      {email && (
        <>
          <FullInput
            name="code"
            inputMode="numeric"
            autoComplete="one-time-code"
            placeholder="Enter your 6-digit code"
            aria-label="Verification code"
            className="pl-2 text-center tracking-[0.5em]"
            value={code}
            error={codeError}
            onChange={(event) => {
              setCode(sanitiseCode(event.target.value));
              setCodeError(false);
            }}
            onKeyDown={(event) => {
              if (event.key === 'Enter') void verify();
            }}
          />
          <Button
            version="squared"
            width="full"
            isLoading={loading}
            disabled={loading || code.length !== CODE_LENGTH}
            onClick={() => void verify()}
          >
            Verify code
          </Button>
          <AuthDivider text="Didn't get it?" />
          {sent ? (
            <AuthText>Sent — check your email</AuthText>
          ) : (
            <Button
              variant="link"
              disabled={loading}
              onClick={() => {
                void handleResendEmail(email).then((ok) => setSent(ok));
              }}
            >
              Resend code
            </Button>
          )}
        </>
      )}
      <Button
        variant="secondary"
        version="squared"
        width="full"
        onClick={() => pageNavigation.load('/')}
      >
        Go to Halvenrod
      </Button>
    </AuthPage>
  );
}

export default SignupFinish;
