import type { Page } from '@playwright/test';
import { freshAccount, gql, reloadDark } from './helpers/accounts';
import { expect, settled, test } from './helpers/test';

interface Mail {
  to: string;
  subject: string;
  link?: string;
}

async function mailsTo(page: Page, email: string): Promise<Mail[]> {
  const response = await page.request.get(`/__test/outbox?email=${encodeURIComponent(email)}`);
  return (await response.json()) as Mail[];
}

async function newSpace(page: Page, baseURL: string, name: string): Promise<string> {
  const { setProject } = (await gql(
    page.request,
    baseURL,
    'mutation ($name: String!) { setProject(name: $name) { id } }',
    { name },
  )) as { setProject: { id: string } };
  return setProject.id;
}

async function myId(page: Page, baseURL: string): Promise<string> {
  const { getUser } = (await gql(page.request, baseURL, 'query { getUser { id } }')) as {
    getUser: { id: string };
  };
  return getUser.id;
}

test.describe('members and invitations', () => {
  test('invite a new address to a space and copy its invitation link', async ({
    page,
    context,
    baseURL,
    saveScreenshot,
  }) => {
    await freshAccount(context.request, baseURL!, 'Ines');
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    const space = await newSpace(page, baseURL!, 'Harbour');
    const me = await myId(page, baseURL!);
    const guest = `guest-${Date.now()}@invited.halvenrod.test`;

    await page.goto(`/${space}`);
    await expect(page.locator('main[data-page="Dashboard"]')).toBeVisible();
    await page.getByTestId('rail-invite').click();
    const dialog = page.getByRole('dialog', { name: 'Invite Members' });
    await expect(dialog.getByTestId('invite-space')).toContainText('Harbour');
    await dialog.getByRole('textbox', { name: 'Email' }).fill(guest);
    await dialog.getByRole('button', { name: 'Add', exact: true }).click();
    await expect(dialog.getByRole('list', { name: 'New contacts' })).toContainText(guest);
    await settled(page);
    await saveScreenshot('invite-dialog-light');

    await dialog.getByRole('button', { name: 'Copy Invite Link' }).click();
    await expect(page.getByTestId('toast').getByText('Link copied')).toBeVisible();
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    expect(copied).toBe(`${new URL(baseURL!).origin}/signup/invite/${space}/${me}`);

    await dialog.getByRole('button', { name: 'Send Invitation' }).click();
    await expect(dialog).toHaveCount(0);
    await expect.poll(async () => (await mailsTo(page, guest)).length).toBe(1);
    const [mail] = await mailsTo(page, guest);
    expect(mail!.subject).toContain('Harbour');
    expect(mail!.link).toMatch(new RegExp(`^/signup/invite/${space}/`));

    // Opened again, the dialog shows the address as a pending member of the space.
    await page.getByTestId('rail-invite').click();
    const again = page.getByRole('dialog', { name: 'Invite Members' });
    const chip = again.locator('li[data-pending]', { hasText: guest });
    await expect(chip).toBeVisible();
    await reloadDark(page, baseURL!);
    await page.getByTestId('rail-invite').click();
    await expect(
      page.getByRole('dialog', { name: 'Invite Members' }).locator('li[data-pending]', {
        hasText: guest,
      }),
    ).toBeVisible();
    await settled(page);
    await saveScreenshot('invite-dialog-dark');
  });

  test('remove a member after the confirmation', async ({
    page,
    context,
    baseURL,
    saveScreenshot,
  }) => {
    await freshAccount(context.request, baseURL!, 'Oren');
    const guest = `leaving-${Date.now()}@invited.halvenrod.test`;
    await gql(
      page.request,
      baseURL!,
      'mutation ($email: String) { addUserTeam(email: $email) { id } }',
      {
        email: guest,
      },
    );

    await page.goto('/overview/profile/members');
    const members = page.getByTestId('members-page');
    await expect(members.getByText('Members · 2')).toBeVisible();
    await expect(members.getByText('Halvenrod Brain')).toHaveCount(0);
    await settled(page);
    await saveScreenshot('members-page-light');
    await reloadDark(page, baseURL!);
    await expect(members.getByText('Members · 2')).toBeVisible();
    await settled(page);
    await saveScreenshot('members-page-dark');

    await members.getByRole('button', { name: `More actions for ${guest}` }).click();
    await page.getByRole('menuitem', { name: 'Remove' }).click();
    const confirm = page.getByRole('dialog', { name: `Remove ${guest}` });
    await expect(confirm).toBeVisible();
    await confirm.getByRole('button', { name: 'Remove', exact: true }).click();
    await expect(page.getByTestId('toast').getByText('updated!')).toBeVisible();
    await expect(members.getByText(guest)).toHaveCount(0);
    await expect(members.getByText('Members · 1')).toBeVisible();
    const { getUsers } = (await gql(page.request, baseURL!, 'query { getUsers { email } }')) as {
      getUsers: { email: string }[];
    };
    expect(getUsers.map((u) => u.email)).not.toContain(guest);
  });
});
