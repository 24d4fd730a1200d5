import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { useNavigate } from 'react-router';
import { useSpaceCreate } from '../../../../hooks/spaces/use-space-create';
import { useSpaceData } from '../../../../hooks/spaces/use-space-data';
import { useSpaceDelete } from '../../../../hooks/spaces/use-space-delete';
import { useSpaceUpdate } from '../../../../hooks/spaces/use-space-update';
import { type SpaceState, useTemplates } from '../../../../hooks/templates/use-templates';
import { useCurrentUser } from '../../../../hooks/users/use-current-user';
import { BRAIN_USER_ID, useUsers } from '../../../../hooks/users/use-users';
import type { User } from '../../../../js/types';
import { Avatar } from '../../../../prismel/components/Avatar';
import { Button } from '../../../../prismel/components/Button';
import { ButtonIcon } from '../../../../prismel/components/ButtonIcon';
import { Dialog } from '../../../../prismel/components/Dialog';
import { Icon, hvClose, hvPlus } from '../../../../prismel/components/Icons';
import { FullInput } from '../../../basics/FullInput';
import { UsersDropdown } from '../../../basics/fields/UsersDropdown';
import { memberName } from '../../../basics/fields/UsersDropdown/members';
import { isModal, useDashboardStore } from '../../../stores/use-dashboard-store';
import { SpaceLogo } from '../components/SpaceLogo';
import { applyTemplateChoice, initialMembers, newSpaceColor, spaceNameError } from './space-form';
import type { SpaceTemplate } from './space-form';
import { TemplatePicker } from '../../../basics/TemplatePicker';

function MemberChip({ user, onRemove }: { user: User; onRemove: () => void }) {
  const name = memberName(user);
  return (
    <li className="flex h-7 items-center gap-1.5 rounded-full border border-primaryBorder pr-1 pl-1 text-xs text-primaryText">
      <Avatar size="2xsmall" className="rounded-full">
        {user.profileImg ? <Avatar.Image src={user.profileImg} alt="" /> : null}
        <Avatar.Fallback>{name.slice(0, 1).toUpperCase()}</Avatar.Fallback>
      </Avatar>
      <span className="max-w-36 truncate">{name}</span>
      <ButtonIcon
        aria-label={`Remove ${name}`}
        variant="ghost"
        size="xsmall"
        shadow={false}
        className="rounded-full"
        icon={<Icon icon={hvClose} size="2xsmall" color="primaryText" />}
        onClick={onRemove}
      />
    </li>
  );
}

/** The space dialog: a new space, or the settings of the space it was opened with. */
export default function Project() {
  const { t } = useTranslation();
  const navigate = useNavigate();
  const setModal = useDashboardStore((s) => s.setModal);
  const editing = useDashboardStore((s) =>
    isModal(s.modal, 'project') ? s.modal.file : undefined,
  );
  const { space } = useSpaceData({ projectId: editing?.id });
  const { users, usersMap } = useUsers();
  const { user: me } = useCurrentUser();
  const { setProject, loading: creating } = useSpaceCreate();
  const { ediProject, loading: saving } = useSpaceUpdate();
  const { handleDelete } = useSpaceDelete();
  const { getSpaceStates, applySpaceStates } = useTemplates({ skipQuery: Boolean(editing) });

  const [name, setName] = useState(editing?.name ?? '');
  const [logo, setLogo] = useState(editing?.logo ?? '');
  const [color] = useState(() => editing?.color ?? newSpaceColor());
  const [error, setError] = useState<string>();
  const [chosen, setChosen] = useState<User[]>();
  const [states, setStates] = useState<SpaceState[]>([]);

  const meInDirectory = me ? (usersMap.get(me.id) ?? me) : undefined;
  const members =
    chosen ?? initialMembers(editing ? { users: space?.users } : undefined, meInDirectory);
  const directory = users.filter((user) => user.id !== BRAIN_USER_ID);
  const busy = creating || saving;

  const close = () => setModal();

  const chooseTemplate = async (template: SpaceTemplate) => {
    const choice = applyTemplateChoice(name, template);
    setName(choice.name);
    // Without the states the space still gets the template's name and the default states.
    const from = choice.statesFrom;
    setStates(from ? await getSpaceStates(from).catch(() => []) : []);
  };

  const submit = async () => {
    const nameError = spaceNameError(name);
    if (nameError) {
      setError(nameError);
      return;
    }
    if (!members || busy) return;
    const ids = members.map((member) => member.id);
    try {
      if (editing) {
        const saved = await ediProject({ id: editing.id, name: name.trim(), users: ids, logo });
        void navigate(`/${saved.id}`);
        close();
      } else {
        const created = await setProject({ name: name.trim(), users: ids, color, logo });
        if (states.length) await applySpaceStates(created.id, states);
        close();
        void navigate(`/${created.id}`);
      }
    } catch {
      // The dialog stays open with its values; the transport's toast says what went wrong.
    }
  };

  return (
    <Dialog
      open
      onOpenChange={(open) => {
        if (!open) close();
      }}
    >
      <Dialog.Content
        data-dialog="Project"
        className="w-[478px] max-w-[92vw] gap-4 px-0 pb-4"
        {...(editing ? { 'aria-describedby': undefined } : {})}
      >
        <div className="flex w-full flex-col gap-1 px-6">
          <div className="flex items-center gap-1 pr-8">
            <Dialog.Title className="w-auto">
              {editing ? 'Space settings' : 'New space'}
            </Dialog.Title>
            {editing ? null : (
              <TemplatePicker kind="space" onSelect={(template) => void chooseTemplate(template)} />
            )}
          </div>
          {editing ? null : (
            <Dialog.Description className="text-xs text-secondaryText">
              Organize your team&apos;s work in a dedicated space.
            </Dialog.Description>
          )}
        </div>

        <div className="flex w-full flex-col gap-4 px-6">
          <div className="flex w-full items-start gap-3">
            <SpaceLogo logo={logo} name={name} color={color} onLogoChange={setLogo} />
            <FullInput
              autoFocus
              aria-label="Space name"
              placeholder={t('placeholders.spacename')}
              value={name}
              error={error}
              fontSize="small"
              className="pl-3"
              onChange={(event) => {
                setName(event.target.value);
                setError(undefined);
              }}
              onKeyDown={(event) => {
                if (event.key === 'Enter' && name.trim()) {
                  event.preventDefault();
                  void submit();
                }
              }}
            />
          </div>

          <section className="flex flex-col gap-2" aria-label="Members">
            <h3 className="text-xs font-semibold text-secondaryText">Members</h3>
            <ul className="flex flex-wrap items-center gap-1.5">
              {(members ?? []).map((member) => (
                <MemberChip
                  key={member.id}
                  user={member}
                  onRemove={() =>
                    setChosen((members ?? []).filter((other) => other.id !== member.id))
                  }
                />
              ))}
              <li>
                <UsersDropdown allUsers={directory} users={members ?? []} update={setChosen}>
                  <button
                    type="button"
                    disabled={!members}
                    className="flex h-7 items-center gap-1 rounded-full border border-dashed border-primaryBorder px-2.5 text-xs text-secondaryText hover:bg-secondary-hover disabled:opacity-60"
                  >
                    <Icon icon={hvPlus} size="xsmall" color="primaryText" />
                    Add member
                  </button>
                </UsersDropdown>
              </li>
            </ul>
          </section>
        </div>

        <div className="flex w-full items-center gap-2 border-t border-primaryBorder px-6 pt-4">
          {/* The personal space cannot be left, so it offers no way to try. */}
          {editing && !(space ?? editing).isPersonal ? (
            <Button
              variant="ghost"
              size="small"
              className="text-red"
              onClick={() => handleDelete(space ?? editing)}
            >
              Leave space
            </Button>
          ) : null}
          <div className="ml-auto flex items-center gap-2">
            <Button variant="secondary" size="small" onClick={close}>
              Cancel
            </Button>
            <Button size="small" isLoading={busy} disabled={!members} onClick={() => void submit()}>
              {editing ? 'Save changes' : 'Create space'}
            </Button>
          </div>
        </div>
      </Dialog.Content>
    </Dialog>
  );
}
