import { useState } from 'react';
import { useCurrentUser } from '../../../../hooks/users/use-current-user';
import { useParams } from '../../../../hooks/use-params';
import { Greeting } from './Greeting';
import { LatestReports } from './LatestReports';
import { RecentActivity } from './RecentActivity';
import { UpcomingEvents } from './UpcomingEvents';
import { YourWork } from './YourWork';

/** The home screen: the user's tasks, events, latest documents and files, and reports. */
export default function Home() {
  const { project } = useParams();
  const { user, loadingUser } = useCurrentUser();
  // The greeting and date of the moment the screen opened.
  const [now] = useState(() => new Date());
  return (
    <div data-testid="home" className="mx-auto flex w-full max-w-[900px] flex-col gap-6 py-8">
      <Greeting firstName={user?.firstname} loading={loadingUser && !user} now={now} />
      <div className="grid grid-cols-1 gap-4 md:grid-cols-2">
        <YourWork projectId={project} userId={user?.id} />
        <UpcomingEvents userId={user?.id} />
      </div>
      <RecentActivity projectId={project} now={now.getTime()} />
      <LatestReports projectId={project} />
    </div>
  );
}
