import { Icon, hvLink } from '../../../../prismel/components/Icons';
import { useInternalLinkCard } from '../../../../hooks/general/use-internal-link-card';
import type { InternalLink } from '../../../../utils/helpers/internal-link';
import { CardShell, CardSkeleton } from './CardShell';
import { DocCard, FileCard, SpaceCard, TaskCard } from './EntityCards';
import { EventCard } from './EventCard';

export interface InternalCardProps {
  link: InternalLink;
  onOpen: () => void;
}

/** The live card of a link to one of the workspace's own objects. */
export function InternalCard({ link, onOpen }: InternalCardProps) {
  const data = useInternalLinkCard(link);
  if (data.task) return <TaskCard task={data.task} onOpen={onOpen} />;
  if (data.doc) return <DocCard doc={data.doc} onOpen={onOpen} />;
  if (data.file) return <FileCard file={data.file} onOpen={onOpen} />;
  if (data.space) return <SpaceCard space={data.space} onOpen={onOpen} />;
  if (data.event) return <EventCard event={data.event} onOpen={onOpen} />;
  if (data.loading) return <CardSkeleton />;
  return (
    <CardShell
      icon={<Icon icon={hvLink} size="medium" />}
      title="Not available"
      subtitle="It may have been deleted, or you may not have access."
      onOpen={onOpen}
    />
  );
}
