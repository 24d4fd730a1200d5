import { ButtonIcon } from '../../../../prismel/components/ButtonIcon';
import { Icon, hvChrevronDown, hvChrevronUp } from '../../../../prismel/components/Icons';
import type { ID } from '../../../../js/types';
import { neighbourTask } from '../../../../utils/helpers/task-neighbours';
import { useDashboardStore } from '../../../stores/use-dashboard-store';
import { useTaskBoardStore } from '../../../stores/use-task-board-store';

/** Up and down through the board's tasks, in the order they show, wrapping at both ends. */
export function Navigation({ taskId }: { taskId: ID | undefined }) {
  const setModal = useDashboardStore((s) => s.setModal);
  // The columns change in place: they are read when a chevron is pressed.
  const go = (direction: 'up' | 'down') => {
    const { projectStates, columnTasks } = useTaskBoardStore.getState();
    const next = neighbourTask(projectStates, columnTasks, taskId, direction);
    if (next) setModal('task', { id: next.id });
  };
  return (
    <div className="flex items-center">
      <ButtonIcon
        variant="ghost"
        size="small"
        shadow={false}
        aria-label="Previous task"
        icon={<Icon icon={hvChrevronUp} color="secondaryText" />}
        onClick={() => go('up')}
      />
      <ButtonIcon
        variant="ghost"
        size="small"
        shadow={false}
        aria-label="Next task"
        icon={<Icon icon={hvChrevronDown} color="secondaryText" />}
        onClick={() => go('down')}
      />
    </div>
  );
}
