import { useEffect, useRef, useState } from 'react';
import { useLocation, useNavigate } from 'react-router';
import { Button } from '../../../prismel/components/Button';
import { dispatchToast } from '../../../prismel/utils/toast';
import { FullInput } from '../../basics/FullInput';
import { useAuthentification } from '../../../hooks/use-authentification';
import { useParams } from '../../../hooks/use-params';
import { useJoinProject } from '../../../hooks/spaces/use-join-project';
import { useProjectBasic } from '../../../hooks/spaces/use-project-basic';
import { getCookie } from '../../../utils/helpers/get-cookie';
import { trackReditus } from '../../../hooks/analytics/use-analytics';
import {
  AuthForm,
  AuthDivider,
  AuthFormContainer,
  AuthHeading,
  AuthLayout,
  AuthLeftPanel,
  AuthRightPanel,
  Illustration,
  TermsAndPrivacy,
} from '../components/AuthShell';
import { SocialAuthButtons } from '../components/SocialAuthButtons';
import { useEnterKey } from '../use-enter-key';

export function SignupInvite() {
  const navigate = useNavigate();
  const { pathname } = useLocation();
  const { project, invited } = useParams();
  const { loading, error, setError, signIn, handleGoogleSignIn, handleAppleSignIn } =
    useAuthentification();
  const [email, setEmail] = useState('');
  const [password, setPassword] = useState('');

  const {
    project: invitingSpace,
    loading: loadingProject,
    error: projectError,
  } = useProjectBasic(project);
  useEffect(() => {
    if (projectError) void navigate('/signup/user');
  }, [projectError, navigate]);
  const name = invitingSpace?.name ?? 'Halvenrod';

  useEffect(() => trackReditus('pageview'), []);

  // A visitor who already has a session joins the space once for this visit.
  const { joinProject } = useJoinProject();
  const joinSent = useRef(false);
  useEffect(() => {
    if (
      joinSent.current ||
      !project ||
      !getCookie('user') ||
      !pathname.startsWith('/signup/invite')
    )
      return;
    joinSent.current = true;
    joinProject(project)
      .then(({ spaceId }) => {
        if (!spaceId) return;
        void navigate(`/${project}`);
        dispatchToast({
          variant: 'success',
          title: 'Project joined',
          description: 'You have been joined to the project',
        });
      })
      .catch(() => undefined);
  }, [project, pathname, joinProject, navigate]);

  const submit = () => {
    if (!loading) void signIn({ email, password });
  };
  useEnterKey(submit);

  const register = () => {
    if (!project) {
      void navigate('/signup/user');
      return;
    }
    void navigate(
      invited && invited !== 'undefined'
        ? `/signup/user/p/${project}/${invited}`
        : `/signup/user/p/${project}`,
    );
  };
  const disabled = loading || !email || !password || !!error.email || !!error.password;

  return (
    <AuthLayout>
      <AuthLeftPanel>
        <Illustration src="/images/collages/Team.png" />
        <p className="text-sm text-white/80">You&apos;ve been invited to</p>
        <AuthHeading>{name}</AuthHeading>
        <p className="text-sm text-white/80">
          You&apos;ve been invited to join &quot;{name}&quot;. Just log in or register to join!
        </p>
      </AuthLeftPanel>
      <AuthRightPanel>
        <AuthFormContainer>
          <AuthHeading>Sign in to join {name}</AuthHeading>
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
            />
            <Button
              version="squared"
              width="full"
              isLoading={loading}
              disabled={disabled}
              onClick={submit}
            >
              Enter Halvenrod
            </Button>
          </AuthForm>
          <AuthDivider />
          <Button
            variant="secondary"
            version="squared"
            width="full"
            disabled={loading || loadingProject}
            onClick={register}
          >
            Register New Account
          </Button>
          <SocialAuthButtons
            onGoogle={handleGoogleSignIn}
            onApple={handleAppleSignIn}
            disabled={loading}
          />
          <TermsAndPrivacy lead="By continuing, you agree to our" />
        </AuthFormContainer>
      </AuthRightPanel>
    </AuthLayout>
  );
}

export default SignupInvite;
