import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { useOwnTaskWrites } from '../../../../hooks/tasks/use-task-card';
import { useHomeTaskCreate } from '../../../../hooks/tasks/use-home-task-create';
import { useYourWork } from '../../../../hooks/tasks/use-your-work';
import type { ID } from '../../../../js/types';
import { Button } from '../../../../prismel/components/Button';
import { Skeleton } from '../../../../prismel/components/Skeleton';
import { Panel } from './Panel';
import { QuickCreate } from './QuickCreate';
import { WorkRow } from './WorkRow';

export interface YourWorkProps {
  projectId?: ID;
  userId?: ID;
}

/** The user's open tasks due around now, with the quick create below them. */
export function YourWork({ projectId, userId }: YourWorkProps) {
  const { t } = useTranslation();
  const { tasks, loading, loadingMore, hasMore, loadMore } = useYourWork({ projectId, userId });
  const writes = useOwnTaskWrites();
  const [creating, setCreating] = useState(false);
  const { createTask } = useHomeTaskCreate({
    routeSpaceId: projectId,
    userId,
    shown: tasks,
    active: creating,
  });

  return (
    <Panel
      testId="home-your-work"
      title={t('home.your_work', 'Your work')}
      info={t(
        'home.your_work_info',
        'Tasks assigned to you due within the past 7 days and next 7 days',
      )}
    >
      <div className="flex max-h-[280px] flex-col overflow-y-auto">
        {loading ? (
          [0, 1, 2, 3].map((row) => (
            <div
              key={row}
              data-testid="home-task-skeleton"
              className="flex h-9 items-center gap-2 px-1"
            >
              <Skeleton width={16} height={16} version="rounded" />
              <Skeleton fullWidth height={14} />
            </div>
          ))
        ) : tasks.length === 0 ? (
          <p className="py-6 text-center text-sm text-secondaryText">
            {t('home.no_tasks', 'No tasks assigned to you')}
          </p>
        ) : (
          tasks.map((task) => <WorkRow key={task.id} task={task} writes={writes} />)
        )}
        {!loading && hasMore ? (
          <Button
            variant="ghost"
            size="small"
            className="mt-1 shrink-0 self-center"
            disabled={loadingMore}
            onClick={() => void loadMore()}
          >
            {loadingMore ? t('general.loading', 'Loading...') : t('general.loadmore', 'Load more')}
          </Button>
        ) : null}
      </div>
      <QuickCreate open={creating} setOpen={setCreating} createTask={createTask} />
    </Panel>
  );
}
