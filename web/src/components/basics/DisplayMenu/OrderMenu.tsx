import { useTranslation } from 'react-i18next';
import { Icon, hvArrowDown, hvArrowUp } from '../../../prismel/components/Icons';
import { cn } from '../../../prismel/utils/cn';
import { orderKeys } from '../../../utils/helpers/display-menu';
import { Caption, ChangedDot } from './Caption';
import { useMenuParts } from './menu-parts';
import type { DisplayRowProps } from './types';

const ORDER_TEXT: Record<string, string> = {
  default: 'Default',
  duedate: 'Due Date',
  name: 'Name',
  assignee: 'Assignee',
  priority: 'Priority',
  sprint: 'Sprint',
  type: 'Type',
  uploaded: 'Uploaded',
  author: 'Author',
  shared: 'Shared',
  title: 'Title',
  updated: 'Updated',
};

export function orderText(t: (key: string, fallback: string) => string, key: string): string {
  return t(`order.${key}`, ORDER_TEXT[key] ?? key);
}

/** The sort key, and the direction beside it. */
export function OrderMenu({ type, filters, handleFilter }: DisplayRowProps) {
  const { t } = useTranslation();
  const M = useMenuParts();
  return (
    <div className="flex items-center">
      <M.Sub>
        <M.SubTrigger className="flex-1">
          <Caption>{t('order.order_by', 'Order by')}</Caption>
          <ChangedDot shown={filters.order !== 'default'} />
          <span className="text-sm">{orderText(t, filters.order)}</span>
        </M.SubTrigger>
        <M.SubContent>
          {orderKeys(type).map((key) => (
            <M.Item
              key={key}
              onSelect={() => handleFilter({ ...filters, order: key })}
              className={cn(filters.order === key && 'font-bold')}
            >
              {orderText(t, key)}
            </M.Item>
          ))}
        </M.SubContent>
      </M.Sub>
      <M.Item
        aria-label={filters.asc ? 'Ascending' : 'Descending'}
        onSelect={() => handleFilter({ ...filters, asc: !filters.asc })}
      >
        <Icon icon={filters.asc ? hvArrowUp : hvArrowDown} size="small" />
      </M.Item>
    </div>
  );
}
