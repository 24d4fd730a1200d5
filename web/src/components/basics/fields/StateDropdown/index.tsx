import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { useTaskStatesData } from '../../../../hooks/tasks/use-task-states-data';
import type { StateType, Task } from '../../../../js/types';
import { ButtonIcon } from '../../../../prismel/components/ButtonIcon';
import { DropdownMenu } from '../../../../prismel/components/DropdownMenu';
import { Icon, hvCheck, hvChrevronRight } from '../../../../prismel/components/Icons';
import { cn } from '../../../../prismel/utils/cn';
import { dispatchToast } from '../../../../prismel/utils/toast';
import { resolveDoneState } from '../../../../utils/helpers/done-names';
import { stateIcon } from '../../StateIcon';
import { nextState } from './next-state';

export interface StateDropdownProps {
  task: Task;
  /** "taskview" is the dialog's form: icon, name, next and complete; otherwise the icon alone. */
  variant?: 'taskview';
  updateTask: (partial: Partial<Task>) => void;
}

const SECTION = { group: 'section' } as const;
const STATES_ONLY = { skipTasks: true } as const;

// Mounted only while the menu is open: every card and row has this picker, and each would
// otherwise read its space's states.
function StateItems({
  spaceId,
  current,
  choose,
}: {
  spaceId: string | undefined;
  current: Task['stateProject'];
  choose: (state: StateType | undefined) => void;
}) {
  const { states } = useTaskStatesData(SECTION, spaceId, STATES_ONLY);
  return states.map((state) => (
    <DropdownMenu.Item
      key={state.id}
      onSelect={() => choose(state)}
      className={cn(state.id === current?.id && 'font-bold')}
    >
      {stateIcon(state.icon, 16)}
      <span className="truncate capitalize">{state.value}</span>
    </DropdownMenu.Item>
  ));
}

/** Picks a task's state among its space's columns, in the board's order. */
export function StateDropdown(props: StateDropdownProps) {
  return props.variant === 'taskview' ? <TaskviewState {...props} /> : <StateMenu {...props} />;
}

function useStateChoice({ task, updateTask }: StateDropdownProps) {
  const { t } = useTranslation();
  const spaceId = task.project?.id;
  // Without a space there are no columns to choose from; the user is told why.
  const withSpace = (action: () => void) => {
    if (spaceId) {
      action();
      return;
    }
    dispatchToast({
      variant: 'info',
      title: t('taskmanagement.assign-project-title', 'Assign a project '),
      description: t('taskmanagement.assign-project', 'before assigning a state.'),
    });
  };
  const choose = (state: StateType | undefined) => {
    if (state) updateTask({ id: task.id, stateProject: state });
  };
  return { spaceId, withSpace, choose };
}

function StateMenu(props: StateDropdownProps) {
  const { task, variant } = props;
  const { t } = useTranslation();
  const { spaceId, withSpace, choose } = useStateChoice(props);
  const [open, setOpen] = useState(false);
  const current = task.stateProject ?? task.state ?? null;
  return (
    <DropdownMenu
      open={open}
      onOpenChange={(next) => (next ? withSpace(() => setOpen(true)) : setOpen(false))}
    >
      <DropdownMenu.Trigger>
        {variant === 'taskview' ? (
          <button
            type="button"
            className="flex h-8 min-w-0 items-center gap-2 rounded-small px-2 text-sm font-medium text-primaryText hover:bg-primary-hover"
          >
            {stateIcon(current?.icon, 18)}
            <span className="truncate capitalize">{current?.value ?? t('general.unassigned')}</span>
          </button>
        ) : (
          <ButtonIcon
            variant="ghost"
            size="xsmall"
            shadow={false}
            aria-label={current?.value ?? t('general.unassigned')}
            icon={stateIcon(current?.icon, 16)}
          />
        )}
      </DropdownMenu.Trigger>
      <DropdownMenu.Content>
        {open && <StateItems spaceId={spaceId} current={current} choose={choose} />}
      </DropdownMenu.Content>
    </DropdownMenu>
  );
}

// The dialog's form also steps to the next state and completes, from the space's states.
function TaskviewState(props: StateDropdownProps) {
  const { task } = props;
  const { t } = useTranslation();
  const { spaceId, withSpace, choose } = useStateChoice(props);
  const { states } = useTaskStatesData(SECTION, spaceId, STATES_ONLY);
  const current = task.stateProject ?? task.state ?? null;
  const done = resolveDoneState(states);
  const inDone = Boolean(current?.id && done && current.id === done.id);
  return (
    <div className="flex items-center gap-1">
      <StateMenu {...props} />
      <ButtonIcon
        variant="ghost"
        size="small"
        shadow={false}
        aria-label={t('taskmanagement.nextstate', 'Next state')}
        icon={<Icon icon={hvChrevronRight} size="small" color="secondaryText" />}
        onClick={() => withSpace(() => choose(nextState(states, current?.id)))}
      />
      <ButtonIcon
        variant="ghost"
        size="small"
        shadow={false}
        aria-label={t('taskmanagement.complete', 'Complete')}
        aria-pressed={inDone}
        className={cn(inDone && 'bg-green/15 hover:bg-green/25')}
        icon={<Icon icon={hvCheck} size="small" color={inDone ? 'green' : 'secondaryText'} />}
        onClick={() => withSpace(() => choose(done))}
      />
    </div>
  );
}

export default StateDropdown;
