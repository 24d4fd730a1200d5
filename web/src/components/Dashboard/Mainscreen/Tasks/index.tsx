import { useTranslation } from 'react-i18next';
import { useDisplay } from '../../../../hooks/general/use-display';
import { useParams } from '../../../../hooks/use-params';
import { Button } from '../../../../prismel/components/Button';
import { ButtonIcon } from '../../../../prismel/components/ButtonIcon';
import { Icon, hvBiTask, hvPlus } from '../../../../prismel/components/Icons';
import { isEqual } from '../../../../utils/helpers/is-equal';
import { DisplayMenu } from '../../../basics/DisplayMenu';
import { Header } from '../../../basics/Header';
import { useDashboardStore } from '../../../stores/use-dashboard-store';
import { Board } from './Board';
import { TasksMenu } from './TasksMenu';

/** The tasks screen with its board and list views. */
export default function Tasks() {
  const { t } = useTranslation();
  const { project } = useParams();
  const { filters, defaultFilters, handleFilter } = useDisplay({ type: 'task' });
  const setModal = useDashboardStore((s) => s.setModal);
  const createTask = () => setModal('task');
  // The search text counts too: anything that narrows the screen shows the dot.
  const changed = !isEqual(filters, defaultFilters);

  return (
    <TasksMenu menu="context" projectId={project} createTask={createTask}>
      <div data-testid="tasks-screen" className="flex h-full min-h-0 flex-col">
        <Header
          icon={hvBiTask}
          title={t('categories.tasks', 'Tasks')}
          search={filters.search}
          onSearch={(search) => handleFilter({ search })}
        >
          <TasksMenu projectId={project} createTask={createTask}>
            <ButtonIcon
              variant="ghost"
              size="small"
              aria-label={t('general.create', 'Create')}
              icon={<Icon icon={hvPlus} size="small" />}
            />
          </TasksMenu>
          <DisplayMenu
            type="task"
            filters={filters}
            defaultFilters={defaultFilters}
            handleFilter={handleFilter}
          >
            <Button variant="secondary" size="small" className="relative">
              {t('general.display', 'Display')}
              {changed && (
                <span
                  data-testid="display-changed"
                  className="absolute -top-0.5 -right-0.5 size-2 rounded-full bg-blue-500"
                />
              )}
            </Button>
          </DisplayMenu>
        </Header>
        <Board key={project ?? 'overview'} filters={filters} />
      </div>
    </TasksMenu>
  );
}
