import { useLightTranslation } from '../../../../../hooks/general/use-light-translation';
import { useTaskComplete } from '../../../../../hooks/tasks/use-task-complete';
import type { Task } from '../../../../../js/types';
import { Icon, hvCheck } from '../../../../../prismel/components/Icons';

/** Completes the task in one click, where it can be completed and is not yet. */
export function CompleteControl({ task }: { task: Task }) {
  const { t } = useLightTranslation();
  const { canComplete, isCompleted, toggleCompleted } = useTaskComplete(task);
  if (!canComplete || isCompleted) return null;
  return (
    <button
      type="button"
      aria-label={t('taskmanagement.complete', 'Complete')}
      className="group/complete flex size-6 items-center justify-center rounded-small hover:bg-green/15"
      onClick={(event) => {
        // Completing is not opening.
        event.stopPropagation();
        void toggleCompleted();
      }}
    >
      <Icon
        icon={hvCheck}
        size="small"
        color="tertiaryText"
        className="group-hover/complete:text-green"
      />
    </button>
  );
}
