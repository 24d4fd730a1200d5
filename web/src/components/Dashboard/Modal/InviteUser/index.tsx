import { useState } from 'react';
import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { useSpaceData } from '../../../../hooks/spaces/use-space-data';
import { useInvitationSend } from '../../../../hooks/teams/use-invitation-send';
import { useCurrentUser } from '../../../../hooks/users/use-current-user';
import { useUserAuth } from '../../../../hooks/users/use-user-auth';
import { BRAIN_USER_ID, useUsers } from '../../../../hooks/users/use-users';
import type { ID, User } from '../../../../js/types';
import { Button } from '../../../../prismel/components/Button';
import { Dialog } from '../../../../prismel/components/Dialog';
import { Icon, hvPlus, hvUsers } from '../../../../prismel/components/Icons';
import { Input } from '../../../../prismel/components/Input';
import { Tooltip } from '../../../../prismel/components/Tooltip';
import { useClipboard } from '../../../../prismel/providers/ThemeProvider/use-clipboard';
import { invitationLink } from '../../../../utils/helpers/invitation-link';
import { UsersDropdown } from '../../../basics/fields/UsersDropdown';
import { memberName } from '../../../basics/fields/UsersDropdown/members';
import { isModal, useDashboardStore } from '../../../stores/use-dashboard-store';
import { ContactChip } from './ContactChip';
import {
  contactFromAnswer,
  hasInvitations,
  invitationRequest,
  precheckAddress,
  splitSpacePeople,
} from './new-contacts';
import type { NewContact } from './new-contacts';
import { SpaceChooser } from './SpaceChooser';

function Section({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="flex flex-col gap-2" aria-label={title}>
      <h3 className="text-xs font-semibold text-secondaryText">{title}</h3>
      {children}
    </section>
  );
}

/** The invitation dialog: members and new addresses to a space, or addresses to the team. */
export default function InviteUser() {
  const { t } = useTranslation();
  const setModal = useDashboardStore((s) => s.setModal);
  const initialSpace = useDashboardStore((s) =>
    isModal(s.modal, 'inviteUser') || isModal(s.modal, 'inviteTeam') ? s.modal.file : undefined,
  );
  const [spaceId, setSpaceId] = useState<ID | undefined>(initialSpace);
  const { space } = useSpaceData(spaceId ? { projectId: spaceId } : {});
  const { users, usersMap } = useUsers();
  const { user: me } = useCurrentUser();
  const { verifyEmail } = useUserAuth();
  const { send, sending } = useInvitationSend();
  const copyToClipboard = useClipboard();

  const [chosen, setChosen] = useState<User[]>();
  const [contacts, setContacts] = useState<NewContact[]>([]);
  const [text, setText] = useState('');
  const [error, setError] = useState<string>();
  const [checking, setChecking] = useState(false);

  const { accounts, pending } = splitSpacePeople(space?.users);
  const meInDirectory = me ? (usersMap.get(me.id) ?? me) : undefined;
  const members = chosen ?? (spaceId ? accounts : meInDirectory ? [meInDirectory] : []);
  // Only people with an account can be chosen; invited addresses are added by e-mail.
  const directory = users.filter((user) => user.id !== BRAIN_USER_ID && user.isAuth !== false);
  const somethingToSend =
    !!text.trim() || (spaceId ? hasInvitations(members, accounts, contacts) : contacts.length > 0);

  const close = () => setModal();

  const chooseSpace = (id: ID | undefined) => {
    setSpaceId(id);
    setChosen(undefined);
    setContacts([]);
    setText('');
    setError(undefined);
  };

  // Answers the new contacts with the field's address added, or null when it was refused.
  const addAddress = async (): Promise<NewContact[] | null> => {
    const checked = precheckAddress(text, contacts);
    if ('error' in checked) {
      setError(t(checked.error));
      return null;
    }
    setChecking(true);
    try {
      const { data, error: failed } = await verifyEmail(checked.email);
      // The transport's error toast has said why; the field keeps its text.
      if (failed || !data) return null;
      const next = [...contacts, contactFromAnswer(checked.email, data.checkEmail)];
      setContacts(next);
      setText('');
      return next;
    } catch {
      return null;
    } finally {
      setChecking(false);
    }
  };

  const submit = async () => {
    if (sending || checking) return;
    let list = contacts;
    if (text.trim()) {
      const next = await addAddress();
      if (!next) return;
      list = next;
    }
    const request = invitationRequest(spaceId, members, pending, list);
    const { done, invited } = await send(request);
    if (done) {
      close();
      return;
    }
    // What the service took is not sent again: a second press retries only the rest.
    setContacts(list.filter((contact) => !invited.includes(contact.email)));
  };

  return (
    <Dialog
      open
      onOpenChange={(open) => {
        if (!open) close();
      }}
    >
      <Dialog.Content data-dialog="InviteUser" className="w-[480px] max-w-[92vw] gap-4 px-0 pb-4">
        <div className="flex w-full items-start gap-3 px-6 pr-12">
          <span className="flex size-9 shrink-0 items-center justify-center rounded-small border border-primaryBorder">
            <Icon icon={hvUsers} size="small" color="primaryText" />
          </span>
          <div className="flex flex-col gap-0.5">
            <Dialog.Title>{t('general.invitetospace')}</Dialog.Title>
            <Dialog.Description className="text-xs text-secondaryText">
              {t('general.invitetospaceinfo')}
            </Dialog.Description>
          </div>
        </div>

        <div className="flex w-full flex-col gap-4 px-6">
          <Section title={`${t('general.selectspace')} ${t('general.space')}`}>
            <div className="flex items-center gap-2">
              <div className="min-w-0 flex-1">
                <SpaceChooser space={space} onChoose={(next) => chooseSpace(next?.id)} />
              </div>
              {spaceId ? null : (
                <Tooltip>
                  <Tooltip.Trigger>
                    <span
                      role="img"
                      aria-label={t('modals.no_space_info')}
                      data-testid="no-space-info"
                      className="flex size-5 cursor-help items-center justify-center rounded-full border border-primaryBorder text-[11px] font-semibold text-secondaryText"
                    >
                      i
                    </span>
                  </Tooltip.Trigger>
                  <Tooltip.Content className="max-w-64">
                    {t('modals.no_space_info')}
                  </Tooltip.Content>
                </Tooltip>
              )}
            </div>
          </Section>

          <Section title={t('general.selectexistingcontact')}>
            <ul className="flex flex-wrap items-center gap-1.5">
              {pending.map((person) => (
                <ContactChip key={person.id} label={memberName(person)} pending />
              ))}
              {members.map((member) => (
                <ContactChip
                  key={member.id}
                  label={memberName(member)}
                  image={member.profileImg}
                  onRemove={() => setChosen(members.filter((other) => other.id !== member.id))}
                />
              ))}
              <li>
                <UsersDropdown allUsers={directory} users={members} update={setChosen}>
                  <button
                    type="button"
                    className="flex h-7 items-center gap-1 rounded-full border border-dashed border-primaryBorder px-2.5 text-xs text-secondaryText hover:bg-secondary-hover"
                  >
                    <Icon icon={hvPlus} size="xsmall" color="primaryText" />
                    {t('general.adduser')}
                  </button>
                </UsersDropdown>
              </li>
            </ul>
          </Section>

          <Section title={t('general.invitecontact')}>
            <div className="flex items-start gap-2">
              <div className="flex min-w-0 flex-1 flex-col gap-1">
                <Input
                  type="email"
                  aria-label={t('placeholders_input.email')}
                  placeholder={t('placeholders_input.email')}
                  value={text}
                  aria-invalid={error ? true : undefined}
                  onChange={(event) => {
                    setText(event.target.value);
                    setError(undefined);
                  }}
                  onKeyDown={(event) => {
                    if (event.key === 'Enter') {
                      event.preventDefault();
                      void addAddress();
                    }
                  }}
                />
                {error ? (
                  <p role="alert" className="text-xs text-red">
                    {error}
                  </p>
                ) : null}
              </div>
              <Button
                variant="secondary"
                size="small"
                isLoading={checking}
                onClick={() => void addAddress()}
              >
                {t('general.add')}
              </Button>
            </div>
            {contacts.length ? (
              <ul className="flex flex-wrap items-center gap-1.5" aria-label="New contacts">
                {contacts.map((contact) => (
                  <ContactChip
                    key={contact.email}
                    label={contact.firstname || contact.email}
                    image={contact.profileImg}
                    onRemove={() => setContacts(contacts.filter((other) => other !== contact))}
                  />
                ))}
              </ul>
            ) : (
              <p className="text-xs text-tertiaryText">{t('modals.no_new_contact_added')}</p>
            )}
          </Section>
        </div>

        <div className="flex w-full items-center gap-2 border-t border-primaryBorder px-6 pt-4">
          <Button variant="ghost" size="small" onClick={close}>
            {t('general.discard')}
          </Button>
          <div className="ml-auto flex items-center gap-2">
            {spaceId && me ? (
              <Button
                variant="secondary"
                size="small"
                onClick={() =>
                  void copyToClipboard(invitationLink(window.location.origin, spaceId, me.id))
                }
              >
                {t('general.copyinvitelink')}
              </Button>
            ) : null}
            <Button
              variant={somethingToSend ? 'primary' : 'secondary'}
              size="small"
              isLoading={sending}
              onClick={() => void submit()}
            >
              {t('general.sendinvites')}
            </Button>
          </div>
        </div>
      </Dialog.Content>
    </Dialog>
  );
}
