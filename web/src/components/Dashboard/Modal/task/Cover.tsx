import { useTranslation } from 'react-i18next';
import type { Task } from '../../../../js/types';
import { Button } from '../../../../prismel/components/Button';
import { CoverImage } from '../../../basics/CoverImage';

export interface CoverProps {
  cover: Task['cover'];
  updateTask: (update: Partial<Task>) => unknown;
}

/** The task's cover across the top of its fields; none is drawn without one. */
export function Cover({ cover, updateTask }: CoverProps) {
  const { t } = useTranslation();
  if (!cover?.trim()) return null;
  return (
    <div className="group relative -mt-[50px] h-[120px] w-full shrink-0 overflow-hidden">
      <CoverImage cover={cover} className="size-full object-cover" />
      <Button
        variant="secondary"
        size="xsmall"
        className="absolute right-3 bottom-3 opacity-0 transition-opacity group-hover:opacity-100 focus-visible:opacity-100"
        // A task without a cover has none at all: never an empty text.
        onClick={() => void updateTask({ cover: null })}
      >
        {t('taskmanagement.removephoto', 'Remove Photo')}
      </Button>
    </div>
  );
}
