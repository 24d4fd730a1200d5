import { useTranslation } from 'react-i18next';
import { cn } from '../../../prismel/utils/cn';
import { GROUP_KEYS } from '../../../utils/helpers/display-menu';
import { Caption } from './Caption';
import { useMenuParts } from './menu-parts';
import type { DisplayRowProps } from './types';

const GROUP_TEXT = {
  section: ['taskmanagement.section', 'Section'],
  assignee: ['taskmanagement.assignee', 'Assignee'],
  duedate: ['taskmanagement.duedate', 'Due Date'],
} as const;

/** Section, assignee or due date. */
export function GroupMenu({ filters, handleFilter }: Omit<DisplayRowProps, 'type'>) {
  const { t } = useTranslation();
  const M = useMenuParts();
  const text = (key: (typeof GROUP_KEYS)[number]) => t(...GROUP_TEXT[key]);
  return (
    <M.Sub>
      <M.SubTrigger>
        <Caption>{t('general.groupby', 'Group by')}</Caption>
        <span className="text-sm">{text(filters.group)}</span>
      </M.SubTrigger>
      <M.SubContent>
        {GROUP_KEYS.map((key) => (
          <M.Item
            key={key}
            onSelect={() => handleFilter({ ...filters, group: key })}
            className={cn(filters.group === key && 'font-bold')}
          >
            {text(key)}
          </M.Item>
        ))}
      </M.SubContent>
    </M.Sub>
  );
}
