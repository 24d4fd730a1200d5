import type { Project, Task } from '../../../../js/types';
import { useTaskBreadcrumb } from '../../../../hooks/tasks/use-initialize-task';
import { cn } from '../../../../prismel/utils/cn';
import { displayCode } from '../../../../utils/helpers/display-code';
import { useDashboardStore } from '../../../stores/use-dashboard-store';

export interface RouteProps {
  task: Pick<Task, 'id' | 'name' | 'parentTask' | 'idCode'>;
  space: Pick<Project, 'name'> | undefined;
}

/** The open task's place among its ancestors; each entry opens that task here. */
export function Route({ task, space }: RouteProps) {
  const setModal = useDashboardStore((s) => s.setModal);
  const chain = useTaskBreadcrumb(task);
  const code = displayCode({ idCode: task.idCode, project: space });
  return (
    <nav aria-label="Task path" className="flex min-w-0 items-center gap-1 overflow-hidden">
      {chain.map((crumb, index) => {
        const open = crumb.id === task.id;
        return (
          <span key={crumb.id} className="flex min-w-0 items-center gap-1">
            {index > 0 ? <span className="text-tertiaryText">/</span> : null}
            <button
              type="button"
              onClick={() => setModal('task', { id: crumb.id })}
              aria-current={open ? 'page' : undefined}
              className={cn(
                'flex min-w-0 items-center gap-1.5 rounded-small px-1 py-0.5 text-xs hover:bg-hover',
                open ? 'text-primaryText' : 'text-secondaryText',
              )}
            >
              <span aria-hidden className="size-2.5 shrink-0 rounded-full border-2 border-grey" />
              {open && code ? <span className="shrink-0 text-tertiaryText">[{code}]</span> : null}
              <span className="max-w-[160px] truncate">{crumb.name}</span>
            </button>
          </span>
        );
      })}
    </nav>
  );
}
