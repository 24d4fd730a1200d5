import { useState } from 'react';
import { Link } from 'react-router';
import { Button } from '../../../prismel/components/Button';
import { FullInput } from '../../basics/FullInput';
import { useAuthentification } from '../../../hooks/use-authentification';
import {
  AuthForm,
  AuthDivider,
  AuthPage,
  AuthHeading,
  AuthText,
  Illustration,
} from '../components/AuthShell';
import { SocialAuthButtons } from '../components/SocialAuthButtons';

export function Signin() {
  const { loading, error, setError, signIn, handleGoogleSignIn, handleAppleSignIn } =
    useAuthentification();
  const [email, setEmail] = useState('');
  const [password, setPassword] = useState('');
  const submit = () => {
    if (!loading) void signIn({ email, password });
  };
  const onEnter = (event: React.KeyboardEvent) => {
    if (event.key === 'Enter') submit();
  };
  const disabled = loading || !email || !password || !!error.email || !!error.password;
  return (
    <AuthPage panelImage="/images/basichv/Petals.png">
      <Illustration src="/images/basichv/Petals.png" className="max-h-24 lg:hidden" />
      <AuthHeading>Sign in to your account</AuthHeading>
      <AuthForm>
        <FullInput
          type="email"
          name="email"
          autoComplete="email"
          placeholder="Enter your email"
          aria-label="Email"
          value={email}
          disabled={loading}
          error={error.email}
          onChange={(event) => {
            setEmail(event.target.value);
            setError({ email: false });
          }}
          onBlur={() => {
            if (!email) setError({ email: 'Email cannot be empty' });
          }}
          onKeyDown={onEnter}
        />
        <FullInput
          type="password"
          name="password"
          autoComplete="current-password"
          placeholder="Enter your password"
          aria-label="Password"
          value={password}
          disabled={loading}
          error={error.email ? false : error.password}
          onChange={(event) => {
            setPassword(event.target.value);
            setError({ password: false });
          }}
          onBlur={() => {
            if (!password) setError({ password: 'Password cannot be empty' });
          }}
          onKeyDown={onEnter}
        />
        <Button
          version="squared"
          width="full"
          isLoading={loading}
          disabled={disabled}
          onClick={submit}
        >
          Sign In
        </Button>
      </AuthForm>
      <AuthDivider text="Or sign in with" />
      <SocialAuthButtons
        onGoogle={handleGoogleSignIn}
        onApple={handleAppleSignIn}
        disabled={loading}
      />
      <Link to="/signup/forgot" className="mt-2 text-sm font-medium text-blue hover:underline">
        Forgot password?
      </Link>
      <AuthText>
        Don&apos;t have an account?{' '}
        <Link to="/signup/user" className="font-bold text-blue hover:underline">
          Sign Up
        </Link>
      </AuthText>
    </AuthPage>
  );
}

export default Signin;
