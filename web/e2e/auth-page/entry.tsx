import { StrictMode, type ReactNode } from 'react';
import { createRoot } from 'react-dom/client';
import { ApolloClient, ApolloProvider, HttpLink, InMemoryCache } from '@apollo/client';
import { BrowserRouter, Navigate, Route, Routes, useLocation } from 'react-router';
import {
  ForgotPassword,
  Redirect,
  Signin,
  SignupFinish,
  SignupInvite,
  SignupUser,
  UpdatePassword,
  VerifyEmail,
} from '../../src/components/auth';
import { Button } from '../../src/prismel/components/Button';
import { useCurrentUser } from '../../src/hooks/users/use-current-user';
import { useInitializeUser } from '../../src/hooks/users/use-initialize-user';
import { useSignOut } from '../../src/hooks/users/use-sign-out';
import { getCookie } from '../../src/utils/helpers/get-cookie';
import './auth-page.css';

document.documentElement.setAttribute(
  'data-theme',
  localStorage.getItem('darkmode') === 'true' ? 'dark' : 'light',
);

const client = new ApolloClient({
  link: new HttpLink({ uri: '/', credentials: 'same-origin' }),
  cache: new InMemoryCache(),
});

function SignedOut({ children }: { children: ReactNode }) {
  const { search } = useLocation();
  return getCookie('user') ? <Navigate to={`/${search}`} replace /> : children;
}

function Home() {
  return getCookie('user') ? <Dashboard /> : <Navigate to="/signin" replace />;
}

// The dashboard's stand-in: who is signed in, and the way out.
function Dashboard() {
  useInitializeUser();
  const { user } = useCurrentUser();
  const signOut = useSignOut();
  return (
    <main data-testid="dashboard" className="p-8">
      <p data-testid="signed-in-as">{user?.email ?? ''}</p>
      <Button onClick={() => void signOut().catch(() => undefined)}>Sign out</Button>
    </main>
  );
}

function Space() {
  return <main data-testid="space" />;
}

const signedOut = (page: ReactNode) => <SignedOut>{page}</SignedOut>;

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <ApolloProvider client={client}>
      <BrowserRouter>
        <Routes>
          <Route path="/" element={<Home />} />
          <Route path="/signin" element={signedOut(<Signin />)} />
          <Route path="/signup/forgot" element={signedOut(<ForgotPassword />)} />
          <Route path="/signup/recover" element={signedOut(<UpdatePassword />)} />
          <Route path="/signup/finish" element={signedOut(<SignupFinish />)} />
          <Route path="/signup/verify" element={signedOut(<VerifyEmail />)} />
          <Route path="/signup/invite/:project/:invited?" element={<SignupInvite />} />
          <Route path="/signup/user/p/:project/:invited?" element={<SignupUser />} />
          <Route path="/signup/user/u/:user" element={<SignupUser />} />
          <Route path="/signup/user/i/:invited" element={<SignupUser />} />
          <Route path="/signup/user" element={<SignupUser />} />
          <Route path="/redirect" element={<Redirect />} />
          <Route path="/:project" element={<Space />} />
        </Routes>
      </BrowserRouter>
    </ApolloProvider>
  </StrictMode>,
);
