import { useState, type KeyboardEvent } from 'react';
import { useTranslation } from 'react-i18next';
import type { Tag } from '../../../js/types';
import { getTagColor } from '../../../utils/constants/colors';
import { searchTags } from '../../../utils/helpers/display-menu';
import { useMenuParts } from './menu-parts';

// The search box sits among menu items: the menu's typeahead must not take its keys.
function keepKeys(event: KeyboardEvent) {
  if (event.key !== 'Escape') event.stopPropagation();
}

/** A search box over the space's tags, drawn as pills; a click filters by that tag. */
export function TagsFilter({
  tags,
  onChoose,
}: {
  tags: readonly Tag[];
  onChoose: (id: string) => void;
}) {
  const { t } = useTranslation();
  const M = useMenuParts();
  const [search, setSearch] = useState('');
  const shown = searchTags(tags, search);
  return (
    <div className="flex w-64 flex-col gap-2 p-1.5">
      <input
        type="search"
        value={search}
        placeholder={t('general.search', 'Search...')}
        onChange={(event) => setSearch(event.target.value)}
        onKeyDown={keepKeys}
        className="h-8 rounded-small border border-border bg-transparent px-2 text-sm"
      />
      <div className="flex flex-wrap gap-1">
        {shown.map((tag) => {
          const text = getTagColor(tag.color);
          return (
            <M.Item
              key={tag.id}
              onSelect={() => onChoose(tag.id)}
              className="h-6 w-auto gap-1 rounded-full px-2 text-xs"
              style={{ backgroundColor: tag.color ?? undefined, color: text }}
            >
              <span
                aria-hidden
                className="size-3"
                style={{
                  backgroundColor: text,
                  mask: 'url(/images/basic/Tag.svg) center / contain no-repeat',
                  WebkitMask: 'url(/images/basic/Tag.svg) center / contain no-repeat',
                }}
              />
              {(tag.name ?? '').toLowerCase()}
            </M.Item>
          );
        })}
      </div>
    </div>
  );
}
