import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { type ListDraft, draftsFromTemplate, emptyDraft } from '../../../../hooks/tags/list-drafts';
import { useNewList } from '../../../../hooks/tags/use-new-list';
import type { Template } from '../../../../js/types';
import { Button } from '../../../../prismel/components/Button';
import { ButtonIcon } from '../../../../prismel/components/ButtonIcon';
import { Dialog } from '../../../../prismel/components/Dialog';
import { Icon, hvClose, hvList, hvPlus, hvTask } from '../../../../prismel/components/Icons';
import { Input } from '../../../../prismel/components/Input';
import { TemplatePicker } from '../../../basics/TemplatePicker';
import { isModal, useDashboardStore } from '../../../stores/use-dashboard-store';

/** The list dialog: a new list of a space, with draft tasks created in it. */
export default function NewList() {
  const { t } = useTranslation();
  const setModal = useDashboardStore((s) => s.setModal);
  const payload = useDashboardStore((s) =>
    isModal(s.modal, 'newList') ? s.modal.file : undefined,
  );
  const { create, creating } = useNewList({ projectId: payload?.projectId });
  const [name, setName] = useState('');
  const [drafts, setDrafts] = useState<ListDraft[]>([]);

  const close = () => setModal();
  const typeName = t('taskmanagement.typename', 'Type a name');

  const submit = async () => {
    if (!name.trim() || creating) return;
    const result = await create(name, drafts);
    // Otherwise the dialog stays open with its rows; the transport's toast says what failed.
    if (!result.ok || !result.listId) return;
    payload?.callback?.(result.listId);
    close();
  };

  const chooseTemplate = (template: Template) => {
    if (!name.trim()) setName(template.name ?? '');
    setDrafts(draftsFromTemplate(template));
  };
  const rename = (id: string, text: string) =>
    setDrafts((rows) => rows.map((row) => (row.id === id ? { ...row, name: text } : row)));

  return (
    <Dialog
      open
      onOpenChange={(open) => {
        if (!open) close();
      }}
    >
      <Dialog.Content
        data-dialog="NewList"
        aria-describedby={undefined}
        overlayClassName="z-[3000]"
        className="z-[3000] max-h-[80vh] w-[460px] max-w-[92vw] gap-4 px-0 pb-4"
      >
        <div className="flex items-center gap-2 px-6 pr-12">
          <span className="flex size-8 shrink-0 items-center justify-center rounded-lg bg-secondary">
            <Icon icon={hvList} size="small" />
          </span>
          <Dialog.Title className="w-auto">
            {`${t('taskmanagement.create', 'Create')} ${t('taskmanagement.list', 'List')}`}
          </Dialog.Title>
          <TemplatePicker kind="list" onSelect={chooseTemplate} />
        </div>

        <label className="flex w-full flex-col gap-1.5 px-6 text-xs font-medium text-secondaryText">
          {t('general.name', 'Name')}
          <Input
            autoFocus
            fontSize="small"
            placeholder={typeName}
            value={name}
            onChange={(event) => setName(event.target.value)}
            onKeyDown={(event) => {
              if (event.key !== 'Enter' || event.nativeEvent.isComposing) return;
              event.preventDefault();
              void submit();
            }}
          />
        </label>

        <div className="flex w-full flex-col gap-1.5 px-6">
          <span className="text-xs font-medium text-secondaryText">
            {t('general.task_plural', 'Tasks')}
          </span>
          <div className="flex max-h-[240px] flex-col gap-1 overflow-y-auto rounded-lg border border-primaryBorder p-2">
            {drafts.length === 0 ? (
              <p className="px-1 py-2 text-xs text-tertiaryText">
                {t('templates.list_no_tasks', 'No tasks added yet')}
              </p>
            ) : (
              <ul className="m-0 flex flex-col gap-1 p-0">
                {drafts.map((draft, index) => (
                  <li key={draft.id} className="group flex list-none items-center gap-2">
                    <Icon icon={hvTask} size="small" color="tertiaryText" />
                    <Input
                      fontSize="small"
                      aria-label={`${t('taskmanagement.task', 'Task')} ${index + 1}`}
                      placeholder={typeName}
                      value={draft.name}
                      onChange={(event) => rename(draft.id, event.target.value)}
                      classNameContainer="flex-1"
                    />
                    <ButtonIcon
                      aria-label={`${t('general.remove', 'Remove')} ${index + 1}`}
                      variant="ghost"
                      size="xsmall"
                      shadow={false}
                      className="opacity-0 group-hover:opacity-100 focus-visible:opacity-100"
                      icon={<Icon icon={hvClose} size="2xsmall" color="primaryText" />}
                      onClick={() => setDrafts((rows) => rows.filter((row) => row.id !== draft.id))}
                    />
                  </li>
                ))}
              </ul>
            )}
          </div>
          <Button
            variant="ghost"
            size="small"
            width="fit"
            startAdornment={<Icon icon={hvPlus} size="small" />}
            onClick={() => setDrafts((rows) => [...rows, emptyDraft()])}
          >
            {t('templates.add_task', 'Add task')}
          </Button>
        </div>

        <div className="flex w-full justify-end gap-2 px-6">
          <Button variant="secondary" size="small" version="squared" onClick={close}>
            {t('general.cancel', 'Cancel')}
          </Button>
          <Button
            variant="primary"
            size="small"
            version="squared"
            disabled={!name.trim() || creating}
            isLoading={creating}
            onClick={() => void submit()}
          >
            {t('general.create', 'Create')}
          </Button>
        </div>
      </Dialog.Content>
    </Dialog>
  );
}
