import { Suspense, lazy, useState } from 'react';
import { useInitializeTask } from '../../../../hooks/tasks/use-initialize-task';
import { Dialog } from '../../../../prismel/components/Dialog';
import { Skeleton } from '../../../../prismel/components/Skeleton';
import { ITEM_VIEW_ATTR } from '../../../../utils/constants/item-attributes';
import { lazyWithRetry } from '../../../../utils/startup/chunk-recovery';
import { isModal, useDashboardStore } from '../../../stores/use-dashboard-store';
import { DiscardDialog } from './DiscardDialog';
import { Header } from './Header';
import Subtasks from './Subtasks';
import { TaskView } from './TaskView';

export { navigateWithoutLastId } from './navigate-without-last-id';

const Messages = lazy(lazyWithRetry(() => import('../../Chat/Messages')));

const DESCRIPTION = 'View and edit task details, subtasks, and collaborate with team members';

/** The task dialog: a saved task by its id, or a new one. */
export default function TaskModal() {
  const payload = useDashboardStore((s) => (isModal(s.modal, 'task') ? s.modal.file : undefined));
  const task = useInitializeTask(payload);
  const [isSubtasksOpen, setSubtasksOpen] = useState(true);
  const { draft, isNew, isTemplate, loadError, savedTaskId } = task;
  const shown = draft && !loadError && (isNew || draft.id === savedTaskId) ? draft : undefined;

  return (
    <Dialog
      open
      onOpenChange={(open) => {
        if (!open) task.handleCloseModal();
      }}
    >
      <Dialog.Content
        variant="dark"
        enableClose={false}
        data-dialog="TaskModal"
        className="h-[90vh] w-[95vw] max-w-[1440px] gap-0 overflow-hidden p-0"
      >
        <Dialog.Title className="sr-only">{draft?.name || 'Task Modal'}</Dialog.Title>
        <Dialog.Description className="sr-only">{DESCRIPTION}</Dialog.Description>
        <Header
          task={task}
          isSubtasksOpen={isSubtasksOpen}
          toggleSubtasks={() => setSubtasksOpen((open) => !open)}
        />
        <div
          {...(savedTaskId ? { [ITEM_VIEW_ATTR]: savedTaskId } : {})}
          className="flex min-h-0 w-full flex-1"
        >
          {isNew || !shown ? null : (
            // The panel draws its own border and scroll area; narrow windows leave it out.
            <div className={isSubtasksOpen ? 'hidden shrink-0 min-[1300px]:flex' : 'hidden'}>
              <Subtasks
                task={shown}
                isNew={isNew}
                isSubtasksOpen={isSubtasksOpen}
                originalTask={task.originalTask}
                isTemplate={isTemplate}
              />
            </div>
          )}
          <div className="min-w-0 flex-1 overflow-y-auto">
            {loadError ? (
              <p role="alert" className="m-0 p-10 text-center text-sm text-secondaryText">
                {loadError}
              </p>
            ) : shown ? (
              <TaskView
                draft={shown}
                isNew={isNew}
                isTemplate={isTemplate}
                space={task.space}
                description={task.initialDescription}
                updateTask={task.updateTask}
                setFieldEditing={task.setFieldEditing}
              />
            ) : (
              <div className="mx-auto flex max-w-[720px] flex-col gap-4 px-10 py-6">
                <Skeleton fullWidth height={32} />
                <Skeleton fullWidth height={160} />
              </div>
            )}
            {isNew && task.createError ? (
              <p role="alert" className="mx-auto max-w-[720px] px-10 pb-6 text-sm text-red">
                {task.createError}
              </p>
            ) : null}
          </div>
          {isNew || !shown ? null : (
            <aside className="w-[360px] shrink-0 border-l border-primaryBorder">
              <Suspense fallback={<Skeleton fullWidth fullHeight />}>
                <Messages chat={{ id: shown.id!, type: 'task' }} chatType="inline" />
              </Suspense>
            </aside>
          )}
        </div>
        <DiscardDialog
          open={task.confirmingDiscard}
          draft={draft}
          onCancel={task.cancelDiscard}
          onDiscard={task.discard}
        />
      </Dialog.Content>
    </Dialog>
  );
}
