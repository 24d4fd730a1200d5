import { createElement, useCallback, useRef, useState } from 'react';
import { useApolloClient } from '@apollo/client';
import type { GraphQLFormattedError } from 'graphql';
import { useLocation, useNavigate } from 'react-router';
import {
  CHECK_EMAIL,
  EDI_USER_BASIC,
  FORGOT_PASSWORD,
  LOGIN,
  RESEND_EMAIL,
  SET_USER_BASIC,
  UPDATE_PASSWORD,
  VERIFY_ACCOUNT,
  VERIFY_ACCOUNT_CODE,
} from '../js/queries';
import { dispatchToast } from '../prismel/utils/toast';
import { Icon, hvMuLogo } from '../prismel/components/Icons';
import {
  type AuthResult,
  type FieldErrors,
  NO_ERRORS,
  buildOAuthState,
  cleanEmail,
  encodeOAuthState,
  isAvailable,
  mapLoginError,
  redirectAfterAuth,
  splitFullName,
} from '../utils/auth/auth-helpers';
import { useParams } from './use-params';
import { EventNames } from '../utils/analytics/event-names';
import { useTracker } from '../utils/analytics/use-tracker';
import { trackReditus, useAnalytics } from '../hooks/analytics/use-analytics';
import { detectPlatform } from '../utils/helpers/detect-platform';
import { isLocalhost } from '../utils/helpers/is-localhost';
import { pageNavigation } from '../utils/helpers/page-navigation';
import { validateEmail } from '../utils/helpers/validate-email';
import { authSettings, buildConfig } from '../utils/startup/config';

interface AuthAnswer {
  token: string;
  user?: { id?: string; email?: string; team?: { url?: string | null } | null } | null;
}

const UNEXPECTED = 'An unexpected error occurred';

function firstMessage(errors: readonly GraphQLFormattedError[] | undefined): string | undefined {
  return errors?.length ? errors[0]!.message : undefined;
}

function infoToast(title: string, description: string): void {
  dispatchToast({
    variant: 'info',
    title,
    description,
    icon: createElement(Icon, { icon: hvMuLogo, size: 'large' }),
  });
}

/** Every sign-in, sign-up, verification and reset flow of the signed-out pages. */
export function useAuthentification() {
  const client = useApolloClient();
  const navigate = useNavigate();
  const route = useLocation();
  const params = useParams();
  const { track } = useTracker();
  const { sendAuthEvent } = useAnalytics();
  const [loading, setLoading] = useState(false);
  const [checkingEmail, setCheckingEmail] = useState(false);
  const [error, setErrors] = useState<FieldErrors>(NO_ERRORS);
  const signingUp = useRef(false);

  const setError = useCallback(
    (patch: Partial<FieldErrors>) => setErrors((prev) => ({ ...prev, ...patch })),
    [],
  );

  const finishAuth = useCallback(
    (answer: AuthAnswer, email: string): AuthResult => {
      const target = redirectAfterAuth({
        platform: detectPlatform(),
        local: isLocalhost(),
        location: {
          protocol: window.location.protocol,
          host: window.location.host,
          search: route.search,
        },
        token: answer.token,
        email,
        teamUrl: answer.user?.team?.url,
        settings: authSettings,
      });
      if (target.kind === 'navigate') void navigate(target.to);
      else pageNavigation.load(target.url);
      return { success: true, token: answer.token };
    },
    [navigate, route.search],
  );

  const verifyEmail = useCallback(
    async (email: string): Promise<string | false> => {
      const cleaned = cleanEmail(email);
      setError({ email: false });
      let message: string | false = false;
      if (!cleaned) message = 'Email cannot be empty';
      else if (!validateEmail(cleaned)) message = 'Email invalid';
      else {
        setCheckingEmail(true);
        try {
          const { data } = await client.query<{ checkEmail: string | null }>({
            query: CHECK_EMAIL,
            variables: { email: cleaned },
            fetchPolicy: 'network-only',
          });
          const answer = data?.checkEmail;
          if (answer !== undefined && answer !== null && !isAvailable(answer))
            message = 'Email already in use';
        } catch {
          message = 'Error checking email';
        } finally {
          setCheckingEmail(false);
        }
      }
      if (message) setError({ email: message });
      return message;
    },
    [client, setError],
  );

  const signIn = useCallback(
    async ({ email, password }: { email: string; password: string }): Promise<void> => {
      track(EventNames.AUTH_LOGIN_ATTEMPTED, { email });
      const emailError = !email
        ? 'Email cannot be empty'
        : !validateEmail(email)
          ? 'Email invalid'
          : false;
      const passwordError = !password ? 'Password cannot be empty' : false;
      if (emailError || passwordError) {
        setErrors({ email: emailError, password: passwordError, fullname: false, confirm: false });
        return;
      }
      setErrors(NO_ERRORS);
      setLoading(true);
      try {
        const { data, errors } = await client.mutate<{ login: AuthAnswer | null }>({
          mutation: LOGIN,
          variables: { email, password, project: params.project },
          errorPolicy: 'all',
        });
        const message = firstMessage(errors);
        if (message !== undefined) {
          const mapped = mapLoginError(message);
          setError({ [mapped.field]: mapped.text });
          return;
        }
        if (data?.login) finishAuth(data.login, email);
      } catch {
        setError({ password: UNEXPECTED });
      } finally {
        setLoading(false);
      }
    },
    [client, finishAuth, params.project, setError, track],
  );

  const signUp = useCallback(
    async ({
      email,
      password,
      fullname,
    }: {
      email: string;
      password: string;
      fullname: string;
    }): Promise<void> => {
      track(EventNames.AUTH_SIGNUP_STARTED, { email });
      const completing = !!params.user;
      // The availability check and the request use one and the same address.
      const address = cleanEmail(email);
      const emailError = completing
        ? address
          ? false
          : 'Email cannot be empty'
        : await verifyEmail(email);
      if (emailError || !password || !fullname.trim()) {
        setError({
          email: emailError,
          password: password ? false : 'Password cannot be empty',
          fullname: fullname.trim() ? false : 'Full name cannot be empty',
        });
        return;
      }
      if (signingUp.current) {
        infoToast('Processing', ' your application.');
        return;
      }
      signingUp.current = true;
      setLoading(true);
      const { firstname, lastname } = splitFullName(fullname);
      const completed = (userId: string | undefined, userEmail: string) => {
        track(EventNames.AUTH_SIGNUP_COMPLETED, { userId });
        void sendAuthEvent({ eventAction: 'userCreated', user: { id: userId, email: userEmail } });
        trackReditus('conversion', { email: userEmail });
      };
      try {
        if (completing) {
          const { data, errors } = await client.mutate<{ ediUserBasic: AuthAnswer | null }>({
            mutation: EDI_USER_BASIC,
            variables: { id: params.user, firstname, lastname, email: address, password },
            errorPolicy: 'all',
            fetchPolicy: 'no-cache',
          });
          if (errors?.length || !data?.ediUserBasic) return;
          completed(data.ediUserBasic.user?.id, address);
          const { protocol, origin, search } = window.location;
          pageNavigation.load(
            isLocalhost()
              ? `${origin}/${search}`
              : `${protocol}//${authSettings.appHost}/${search}`,
          );
          return;
        }
        const invited =
          params.invited && params.invited !== 'undefined' ? params.invited : undefined;
        const { data, errors } = await client.mutate<{ setUserBasic: AuthAnswer | null }>({
          mutation: SET_USER_BASIC,
          variables: {
            firstname,
            lastname,
            email: address,
            password,
            project: params.project,
            invited,
          },
          errorPolicy: 'all',
          fetchPolicy: 'no-cache',
        });
        if (errors?.length || !data?.setUserBasic) return;
        const userEmail = data.setUserBasic.user?.email ?? address;
        completed(data.setUserBasic.user?.id, userEmail);
        const query = new URLSearchParams(route.search);
        query.set('email', userEmail);
        void navigate(`/signup/finish?${query.toString()}`);
      } catch {
        setError({ password: UNEXPECTED });
      } finally {
        signingUp.current = false;
        setLoading(false);
      }
    },
    [
      client,
      navigate,
      params.invited,
      params.project,
      params.user,
      route.search,
      sendAuthEvent,
      setError,
      track,
      verifyEmail,
    ],
  );

  const verifyWith = useCallback(
    async (kind: 'code' | 'link', email: string, secret: string): Promise<AuthResult> => {
      setLoading(true);
      try {
        const field = kind === 'code' ? 'verifyAccountCode' : 'verifyAccount';
        const { data, errors } = await client.query<Record<string, AuthAnswer | null>>({
          query: kind === 'code' ? VERIFY_ACCOUNT_CODE : VERIFY_ACCOUNT,
          variables: kind === 'code' ? { email, code: secret } : { email, token: secret },
          errorPolicy: 'all',
          fetchPolicy: 'no-cache',
        });
        const message = firstMessage(errors);
        if (message !== undefined) return { success: false, error: message };
        const answer = data?.[field];
        if (!answer)
          return {
            success: false,
            error: kind === 'code' ? 'Invalid or expired code' : 'Verification failed',
          };
        if (kind === 'code') track(EventNames.AUTH_SIGNUP_COMPLETED, { userId: answer.user?.id });
        return finishAuth(answer, email);
      } catch {
        return { success: false, error: UNEXPECTED };
      } finally {
        setLoading(false);
      }
    },
    [client, finishAuth, track],
  );

  const handleVerifyAccountCode = useCallback(
    (email: string, code: string) => verifyWith('code', email, code),
    [verifyWith],
  );
  const handleVerifyAccount = useCallback(
    (email: string, token: string) => verifyWith('link', email, token),
    [verifyWith],
  );

  const handleResendEmail = useCallback(
    async (email: string): Promise<boolean> => {
      setLoading(true);
      try {
        const { data, errors } = await client.mutate<{ resendEmail: boolean | null }>({
          mutation: RESEND_EMAIL,
          variables: { email },
          errorPolicy: 'all',
          fetchPolicy: 'no-cache',
        });
        if (errors?.length) return false;
        return data?.resendEmail ?? false;
      } catch {
        return false;
      } finally {
        setLoading(false);
      }
    },
    [client],
  );

  const handleRecoveryEmail = useCallback(
    async (email: string): Promise<boolean> => {
      track(EventNames.AUTH_PASSWORD_RESET_REQUESTED, { email });
      setLoading(true);
      try {
        const { errors } = await client.mutate({
          mutation: FORGOT_PASSWORD,
          variables: { email },
          errorPolicy: 'all',
          fetchPolicy: 'no-cache',
        });
        if (!errors?.length) return true;
      } catch {
        // Reported under the field below.
      } finally {
        setLoading(false);
      }
      setError({ email: 'Error sending recovery email' });
      return false;
    },
    [client, setError, track],
  );

  const handleUpdatePassword = useCallback(
    async (email: string, token: string, password: string): Promise<AuthResult> => {
      if (!email || !token || !password) {
        infoToast('Wrong Url. ', 'Check token and email.');
        return { success: false };
      }
      setLoading(true);
      try {
        const { data, errors } = await client.mutate<{ updatePassword: AuthAnswer | null }>({
          mutation: UPDATE_PASSWORD,
          variables: { email, password, token },
          errorPolicy: 'all',
          fetchPolicy: 'no-cache',
        });
        if (errors?.length) {
          setError({
            confirm:
              firstMessage(errors) ||
              'Failed to update password. Please check your details or try again later.',
          });
          return { success: false };
        }
        if (!data?.updatePassword) {
          setError({ confirm: 'Failed to update password' });
          return { success: false };
        }
        track(EventNames.AUTH_PASSWORD_UPDATED, { email });
        // The used token stays out of the address bar and of the history; reloading the
        // page would also throw away the confirmation it is about to show.
        const query = new URLSearchParams(route.search);
        query.delete('token');
        const search = query.toString();
        void navigate(
          { pathname: route.pathname, search: search ? `?${search}` : '' },
          { replace: true },
        );
        return { success: true, token: data.updatePassword.token };
      } catch {
        setError({ confirm: UNEXPECTED });
        return { success: false };
      } finally {
        setLoading(false);
      }
    },
    [client, navigate, route.pathname, route.search, setError, track],
  );

  const socialSignIn = useCallback(
    (method: 'google' | 'apple') => {
      const state = buildOAuthState({
        params: { project: params.project, invited: params.invited, user: params.user },
        search: route.search,
        origin: window.location.origin,
        platform: detectPlatform(),
      });
      const encoded = encodeOAuthState(state);
      track(EventNames.AUTH_LOGIN_ATTEMPTED, { method });
      pageNavigation.load(`${buildConfig.apiOrigin}api/oauth/${method}/start?state=${encoded}`);
    },
    [params.invited, params.project, params.user, route.search, track],
  );
  const handleGoogleSignIn = useCallback(() => socialSignIn('google'), [socialSignIn]);
  const handleAppleSignIn = useCallback(() => socialSignIn('apple'), [socialSignIn]);

  return {
    loading,
    error,
    setError,
    signIn,
    signUp,
    verifyEmail,
    checkingEmail,
    handleRecoveryEmail,
    handleUpdatePassword,
    handleVerifyAccount,
    handleVerifyAccountCode,
    handleResendEmail,
    handleGoogleSignIn,
    handleAppleSignIn,
  };
}
