import { useEffect, useState } from 'react';
import { useNavigate } from 'react-router';
import { Button } from '../../../prismel/components/Button';
import { FullInput } from '../../basics/FullInput';
import { useAuthentification } from '../../../hooks/use-authentification';
import { useParams } from '../../../hooks/use-params';
import { useUserBasic } from '../../../hooks/users/use-user-basic';
import { trackReditus } from '../../../hooks/analytics/use-analytics';
import { capitaliseWords } from '../../../utils/auth/auth-helpers';
import {
  AuthForm,
  AuthDivider,
  AuthPage,
  AuthHeading,
  AuthText,
  Illustration,
  TermsAndPrivacy,
} from '../components/AuthShell';
import { SocialAuthButtons } from '../components/SocialAuthButtons';
import { useEnterKey } from '../use-enter-key';

export function SignupUser() {
  const navigate = useNavigate();
  const { user: pendingUserId } = useParams();
  const {
    loading,
    checkingEmail,
    error,
    setError,
    signUp,
    verifyEmail,
    handleGoogleSignIn,
    handleAppleSignIn,
  } = useAuthentification();
  const [email, setEmail] = useState('');
  const [fullname, setFullname] = useState('');
  const [password, setPassword] = useState('');
  const completing = !!pendingUserId;

  const { user: pending } = useUserBasic(pendingUserId);
  // The address of an account being completed is the invited one and cannot be changed.
  const shownEmail = completing ? (pending?.email ?? '') : email;

  useEffect(() => trackReditus('pageview'), []);

  const submit = () => {
    if (!loading && !checkingEmail) void signUp({ email: shownEmail, password, fullname });
  };
  useEnterKey(submit);

  const hasError = !!(error.email || error.password || error.fullname);
  const disabled = loading || checkingEmail || hasError || !shownEmail || !fullname || !password;

  return (
    <AuthPage panelImage="/images/basichv/Petals.png">
      <Illustration src="/images/basichv/Petals.png" className="max-h-24 lg:hidden" />
      <AuthHeading>Create a new account</AuthHeading>
      <AuthForm>
        <FullInput
          type="email"
          name="email"
          autoComplete="email"
          placeholder="Enter your email"
          aria-label="Email"
          value={shownEmail}
          readOnly={completing}
          disabled={completing || checkingEmail}
          isLoading={checkingEmail}
          error={error.email}
          onChange={(event) => {
            setEmail(event.target.value);
            setError({ email: false });
          }}
          onBlur={() => {
            if (!completing && email) void verifyEmail(email);
          }}
        />
        <FullInput
          name="name"
          autoComplete="name"
          placeholder="Enter your full name"
          aria-label="Full name"
          value={fullname}
          error={error.fullname}
          onChange={(event) => {
            setFullname(capitaliseWords(event.target.value));
            setError({ fullname: false });
          }}
          onBlur={() => {
            if (!fullname) setError({ fullname: 'Full name cannot be empty' });
          }}
        />
        <FullInput
          type="password"
          name="password"
          autoComplete="new-password"
          placeholder="Enter your password"
          aria-label="Password"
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
        <Button
          version="squared"
          width="full"
          isLoading={loading || checkingEmail}
          disabled={disabled}
          onClick={submit}
        >
          Register New Account
        </Button>
      </AuthForm>
      <AuthDivider text="Or sign up with" />
      <SocialAuthButtons
        onGoogle={handleGoogleSignIn}
        onApple={handleAppleSignIn}
        disabled={loading}
      />
      <TermsAndPrivacy lead="By filling out the form you agree to our" />
      <AuthText>
        Already have an account?{' '}
        <Button
          variant="link"
          fit="tight"
          className="px-0"
          onClick={() => void navigate('/signin')}
        >
          Sign In
        </Button>
      </AuthText>
    </AuthPage>
  );
}

export default SignupUser;
