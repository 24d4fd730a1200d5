import { cleanup, fireEvent, screen, waitFor } from '@testing-library/react';
import {
  afterAll,
  afterEach,
  beforeAll,
  beforeEach,
  describe,
  expect,
  it,
  vi,
  type MockInstance,
} from 'vitest';
import { pageNavigation } from '../../utils/helpers/page-navigation';
import { buildConfig } from '../../utils/startup/config';
import { SHOW_TOAST_EVENT, type ToastParams } from '../../prismel/utils/toast';
import {
  ADA,
  BEN,
  DEMO_PASSWORD as PASSWORD,
  type LoopbackDevserver,
  clearSessionCookies,
  control,
  devserverClient,
  startDevserver,
} from '../../test/devserver';
import { renderWithProviders } from '../../test/render';
import {
  ForgotPassword,
  Signin,
  SignupFinish,
  SignupInvite,
  SignupUser,
  UpdatePassword,
  VerifyEmail,
} from '.';

// The signed-out pages against a real devserver on loopback. jsdom's origin is a local
// one, so every full load after a sign-in stays on http://localhost:3000.
const PAGE = 'http://localhost:3000';

interface Mail {
  to: string;
  link?: string;
  code?: string;
}
type Received = { kind: string; operation: string | null }[];

let server: LoopbackDevserver;
let load: MockInstance<typeof pageNavigation.load>;

beforeAll(async () => {
  server = await startDevserver();
});
afterAll(() => server.stop());
beforeEach(() => {
  clearSessionCookies();
  load = vi.spyOn(pageNavigation, 'load').mockImplementation(() => undefined);
});
afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

const lastMail = (email: string) =>
  control<Mail>(server, `/__test/last-mail?email=${encodeURIComponent(email)}`);
const received = async (operation: string) =>
  (await control<Received>(server, '/__test/received')).filter((r) => r.operation === operation)
    .length;
const location = () => screen.getByTestId('location').textContent;

function type(label: string, value: string) {
  const field = screen.getByLabelText<HTMLInputElement>(label);
  fireEvent.change(field, { target: { value } });
  return field;
}

async function signUpAccount(email: string): Promise<Mail> {
  const res = await fetch(server.origin, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: JSON.stringify({
      query: `mutation SetUserBasic($email: String, $password: String) { setUserBasic(email: $email, password: $password, firstname: "T", lastname: "U") { user { id } } }`,
      variables: { email, password: 'long enough' },
    }),
  });
  expect(res.status).toBe(200);
  return lastMail(email);
}

describe('Signin', () => {
  it.each([
    ['a wrong password', ADA, 'not it', 'Invalid password'],
    ['an unknown address', 'nobody@demo.halvenrod.test', PASSWORD, 'Invalid email'],
  ])('shows %s under its field and keeps the values', async (_name, email, password, message) => {
    renderWithProviders(<Signin />, {
      client: devserverClient(server),
      path: '/signin',
      routes: ['/signin'],
    });
    type('Email', email);
    type('Password', password);
    fireEvent.click(screen.getByRole('button', { name: 'Sign In' }));
    expect(await screen.findByText(message)).toBeTruthy();
    expect(screen.getByLabelText<HTMLInputElement>('Email').value).toBe(email);
    expect(load).not.toHaveBeenCalled();
  });

  it('signs in with the right password, gets the session cookie and loads the page with its query', async () => {
    renderWithProviders(<Signin />, {
      client: devserverClient(server),
      path: '/signin?ref=mail',
      routes: ['/signin'],
    });
    type('Email', ADA);
    fireEvent.keyDown(type('Password', PASSWORD), { key: 'Enter' });
    await waitFor(() => expect(load).toHaveBeenCalledWith(`${PAGE}?ref=mail`));
    expect(document.cookie).toMatch(/(^|; )user=/);
  });

  it('marks empty fields when they are left and keeps the button disabled', () => {
    renderWithProviders(<Signin />, {
      client: devserverClient(server),
      path: '/signin',
      routes: ['/signin'],
    });
    fireEvent.blur(screen.getByLabelText('Email'));
    fireEvent.blur(screen.getByLabelText('Password'));
    expect(screen.getByText('Email cannot be empty')).toBeTruthy();
    // The password's error waits while the address shows one.
    expect(screen.queryByText('Password cannot be empty')).toBeNull();
    expect(screen.getByRole<HTMLButtonElement>('button', { name: 'Sign In' }).disabled).toBe(true);
  });
});

describe('social sign-in', () => {
  it.each([
    ['Google', 'google'],
    ['Apple', 'apple'],
  ])('"%s" on an invitation leaves for the service with a UTF-8 state', (button, provider) => {
    renderWithProviders(<SignupInvite />, {
      client: devserverClient(server),
      path: '/signup/invite/p1/undefined?name=Zo%C3%AB%20%E6%9D%8E',
      routes: ['/signup/invite/:project/:invited?'],
    });
    fireEvent.click(screen.getByRole('button', { name: button }));
    expect(load).toHaveBeenCalledOnce();
    const target = new URL(String(load.mock.calls[0]![0]));
    expect(`${target.origin}${target.pathname}`).toBe(
      `${buildConfig.apiOrigin}api/oauth/${provider}/start`,
    );
    const bytes = Uint8Array.from(atob(target.searchParams.get('state')!), (c) => c.charCodeAt(0));
    expect(JSON.parse(new TextDecoder().decode(bytes))).toEqual({
      project: 'p1',
      authType: 'signin',
      redirectUri: `${PAGE}/redirect`,
      platform: 'desktop',
      queryParams: { name: 'Zoë 李' },
    });
  });
});

describe('SignupUser', () => {
  it('checks and sends the same address, without the blank typed inside it', async () => {
    renderWithProviders(<SignupUser />, {
      client: devserverClient(server),
      path: '/signup/user?ref=ad',
      routes: ['/signup/user'],
    });
    fireEvent.blur(type('Email', ' fresh user@demo.halvenrod.test'));
    type('Full name', 'fRESH uSER');
    type('Password', 'long enough');
    expect(screen.getByLabelText<HTMLInputElement>('Full name').value).toBe('Fresh User');
    // The button shows a spinner (and another name) while the address is checked.
    const button = await waitFor(() => {
      const found = screen.getByRole<HTMLButtonElement>('button', { name: 'Register New Account' });
      expect(found.disabled).toBe(false);
      return found;
    });
    fireEvent.click(button);
    await waitFor(() =>
      expect(location()).toBe('/signup/finish?ref=ad&email=freshuser%40demo.halvenrod.test'),
    );
    const users = await control<{ email: string }[]>(server, '/__test/users');
    expect(users.map((u) => u.email)).toContain('freshuser@demo.halvenrod.test');
  });

  it('says an address with an account is in use and keeps the button disabled', async () => {
    renderWithProviders(<SignupUser />, {
      client: devserverClient(server),
      path: '/signup/user',
      routes: ['/signup/user'],
    });
    fireEvent.blur(type('Email', BEN));
    expect(await screen.findByText('Email already in use')).toBeTruthy();
    type('Full name', 'Ben');
    type('Password', 'long enough');
    expect(
      screen.getByRole<HTMLButtonElement>('button', { name: 'Register New Account' }).disabled,
    ).toBe(true);
  });
});

describe('SignupFinish', () => {
  it('keeps six digits of a pasted code and enables the button only with six', () => {
    renderWithProviders(<SignupFinish />, {
      client: devserverClient(server),
      path: '/signup/finish?email=a%40b.co',
      routes: ['/signup/finish'],
    });
    const button = screen.getByRole<HTMLButtonElement>('button', { name: 'Verify code' });
    expect(type('Verification code', '12a3-45678').value).toBe('123456');
    expect(button.disabled).toBe(false);
    type('Verification code', '12345');
    expect(button.disabled).toBe(true);
    expect(screen.getByText(/emailed to a@b\.co, or enter/)).toBeTruthy();
  });

  it('without an address shows the text alone and only "Go to Halvenrod"', () => {
    renderWithProviders(<SignupFinish />, {
      client: devserverClient(server),
      path: '/signup/finish',
      routes: ['/signup/finish'],
    });
    expect(
      screen.getByText(
        'Your account and first space have been created. Open the verification link we emailed, or enter the 6-digit code below.',
      ),
    ).toBeTruthy();
    expect(screen.queryByLabelText('Verification code')).toBeNull();
    expect(screen.queryByText('Resend code')).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Go to Halvenrod' }));
    expect(load).toHaveBeenCalledWith('/');
  });

  it('shows a wrong code under the field, then the mailed code signs in', async () => {
    const email = 'coded@demo.halvenrod.test';
    const { code } = await signUpAccount(email);
    renderWithProviders(<SignupFinish />, {
      client: devserverClient(server),
      path: `/signup/finish?email=${encodeURIComponent(email)}`,
      routes: ['/signup/finish'],
    });
    fireEvent.keyDown(type('Verification code', code === '000000' ? '111111' : '000000'), {
      key: 'Enter',
    });
    expect(await screen.findByText('Invalid or expired link')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Resend code' }));
    expect(await screen.findByText('Sent — check your email')).toBeTruthy();
    const fresh = await lastMail(email);
    type('Verification code', fresh.code!);
    fireEvent.click(screen.getByRole('button', { name: 'Verify code' }));
    await waitFor(() =>
      expect(load).toHaveBeenCalledWith(`${PAGE}?email=${encodeURIComponent(email)}`),
    );
    expect(document.cookie).toMatch(/(^|; )user=/);
  });
});

describe('VerifyEmail', () => {
  it('without a token says the link is invalid and sends nothing', async () => {
    const before = await received('VerifyAccount');
    renderWithProviders(<VerifyEmail />, {
      client: devserverClient(server),
      path: '/signup/verify?email=a%40b.co',
      routes: ['/signup/verify'],
    });
    expect(screen.getByText('Invalid verification link')).toBeTruthy();
    expect(await received('VerifyAccount')).toBe(before);
  });

  it('signs in with the mailed link once; the same link then offers "Go to Login"', async () => {
    const email = 'linked@demo.halvenrod.test';
    const { link } = await signUpAccount(email);
    renderWithProviders(<VerifyEmail />, {
      client: devserverClient(server),
      path: link!,
      routes: ['/signup/verify'],
    });
    expect(screen.getByText('Verifying your account...')).toBeTruthy();
    await waitFor(() =>
      expect(load).toHaveBeenCalledWith(`${PAGE}${link!.slice(link!.indexOf('?'))}`),
    );
    cleanup();
    renderWithProviders(<VerifyEmail />, {
      client: devserverClient(server),
      path: link!,
      routes: ['/signup/verify'],
    });
    expect(await screen.findByText('Your account was already verified! Go to Login.')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Go to Login' }));
    expect(location()).toBe('/');
  });

  it('on a phone hands over to the app with one token and one e-mail', async () => {
    vi.spyOn(navigator, 'userAgent', 'get').mockReturnValue(
      'Mozilla/5.0 (iPhone; CPU iPhone OS 18_0 like Mac OS X) Safari/604.1',
    );
    const email = 'phone@demo.halvenrod.test';
    const { link } = await signUpAccount(email);
    const linkToken = new URL(link!, PAGE).searchParams.get('token');
    renderWithProviders(<VerifyEmail />, {
      client: devserverClient(server),
      path: link!,
      routes: ['/signup/verify'],
    });
    await waitFor(() => expect(location()).toMatch(/^\/redirect\?/));
    const query = new URLSearchParams(location().slice('/redirect'.length));
    expect([...query.keys()]).toEqual(['token', 'email']);
    expect(query.get('email')).toBe(email);
    expect(query.get('token')).not.toBe(linkToken);
    expect(query.get('token')).toBeTruthy();
    expect(load).not.toHaveBeenCalled();
  });

  it.each([
    [
      'an unknown address',
      'ghost@demo.halvenrod.test',
      'Your user was not found in Halvenrod. Register again.',
      'Register Again',
    ],
    [
      'a wrong token',
      'wrongtoken@demo.halvenrod.test',
      'Something went wrong. Please resend the verification email and check your inbox.',
      'Resend Verification Email',
    ],
  ])('for %s shows its text and action', async (_name, email, text, action) => {
    if (!email.startsWith('ghost')) await signUpAccount(email);
    renderWithProviders(<VerifyEmail />, {
      client: devserverClient(server),
      path: `/signup/verify?email=${encodeURIComponent(email)}&token=nope`,
      routes: ['/signup/verify'],
    });
    expect(await screen.findByText(text)).toBeTruthy();
    expect(screen.getByRole('button', { name: action })).toBeTruthy();
    expect(screen.getByText('Verification')).toBeTruthy();
  });
});

describe('password reset', () => {
  it('requests the link, shows where it went, and "Resend" returns to the form with the address', async () => {
    renderWithProviders(<ForgotPassword />, {
      client: devserverClient(server),
      path: '/signup/forgot',
      routes: ['/signup/forgot'],
    });
    type('Email', BEN);
    fireEvent.keyDown(document.body, { key: 'Enter' });
    expect(await screen.findByText('Check Your Email')).toBeTruthy();
    expect(
      screen.getByText(/sent a password reset link to ben@demo\.halvenrod\.test/),
    ).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Resend' }));
    expect(screen.getByLabelText<HTMLInputElement>('Email').value).toBe(BEN);
  });

  it('blocks two different passwords on Enter and sends nothing', async () => {
    const before = await received('UpdatePassword');
    renderWithProviders(<UpdatePassword />, {
      client: devserverClient(server),
      path: '/signup/recover?email=a%40b.co&token=t',
      routes: ['/signup/recover'],
    });
    type('New password', 'first one');
    type('Confirm the new password', 'second one');
    fireEvent.keyDown(document.body, { key: 'Enter' });
    expect(await screen.findByText('Passwords do not match')).toBeTruthy();
    expect(await received('UpdatePassword')).toBe(before);
  });

  it('after the update shows "Password Updated!" and leaves the used token out of the address', async () => {
    await fetch(server.origin, {
      method: 'POST',
      headers: { 'content-type': 'application/json' },
      body: JSON.stringify({ query: `mutation { forgotPassword(email: "${ADA}") }` }),
    });
    const { link } = await lastMail(ADA);
    renderWithProviders(<UpdatePassword />, {
      client: devserverClient(server),
      path: link!,
      routes: ['/signup/recover'],
    });
    type('New password', 'a fresh secret');
    type('Confirm the new password', 'a fresh secret');
    fireEvent.click(screen.getByRole('button', { name: 'Update Password' }));
    expect(await screen.findByText('Password Updated!')).toBeTruthy();
    await waitFor(() =>
      expect(location()).toBe(`/signup/recover?email=${encodeURIComponent(ADA)}`),
    );
    expect(load).not.toHaveBeenCalled();
  });

  it("shows the service's message for a used or wrong token under the confirmation", async () => {
    renderWithProviders(<UpdatePassword />, {
      client: devserverClient(server),
      path: `/signup/recover?email=${encodeURIComponent(BEN)}&token=wrong`,
      routes: ['/signup/recover'],
    });
    type('New password', 'whatever pw');
    type('Confirm the new password', 'whatever pw');
    fireEvent.click(screen.getByRole('button', { name: 'Update Password' }));
    expect(await screen.findByText('Invalid or expired link')).toBeTruthy();
  });
});

describe('SignupInvite', () => {
  it('joins a visitor who has a session to the space once and goes to it', async () => {
    const client = devserverClient(server);
    await client
      .mutate({
        mutation: (await import('../../js/queries')).LOGIN,
        variables: { email: ADA, password: PASSWORD },
      })
      .catch(async () => {
        // Ada's password may have been changed by the reset test above.
        await client.mutate({
          mutation: (await import('../../js/queries')).LOGIN,
          variables: { email: BEN, password: PASSWORD },
        });
      });
    const space = await client.mutate<{ setProject: { id: string } }>({
      mutation: (await import('../../js/queries')).SET_PROJECT,
      variables: { name: 'Joinable' },
    });
    const id = space.data!.setProject.id;
    const toasts: ToastParams[] = [];
    const onToast = (event: Event) => toasts.push((event as CustomEvent<ToastParams>).detail);
    window.addEventListener(SHOW_TOAST_EVENT, onToast);
    const before = await received('JoinProject');
    renderWithProviders(<SignupInvite />, {
      client,
      path: `/signup/invite/${id}`,
      routes: ['/signup/invite/:project/:invited?'],
    });
    await waitFor(() => expect(location()).toBe(`/${id}`));
    window.removeEventListener(SHOW_TOAST_EVENT, onToast);
    expect(toasts).toEqual([
      expect.objectContaining({
        variant: 'success',
        title: 'Project joined',
        description: 'You have been joined to the project',
      }),
    ]);
    expect(await received('JoinProject')).toBe(before + 1);
  });
});
