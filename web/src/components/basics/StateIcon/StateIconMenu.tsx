import { memo, useState } from 'react';
import { useLightTranslation } from '../../../hooks/general/use-light-translation';
import type { StateType } from '../../../js/types';
import { ButtonIcon } from '../../../prismel/components/ButtonIcon';
import { DropdownMenu } from '../../../prismel/components/DropdownMenu';
import { IconsList } from './IconsList';
import { stateIcon } from '../../../utils/helpers/draw-state-icon';

export interface StateIconMenuProps {
  state: StateType;
  group?: string;
}

/** A column's icon as a button; in the section grouping it opens the icon picker. */
export const StateIconMenu = memo(function StateIconMenu({
  state,
  group = 'section',
}: StateIconMenuProps) {
  const { t } = useLightTranslation();
  const [open, setOpen] = useState(false);
  const button = (
    <ButtonIcon
      variant="ghost"
      size="xsmall"
      shadow={false}
      aria-label={group === 'section' ? `${t('general.edit')} Icon` : (state.value ?? '')}
      icon={stateIcon(state.icon, 16)}
    />
  );
  if (group !== 'section') return button;
  return (
    <DropdownMenu open={open} onOpenChange={setOpen}>
      <DropdownMenu.Trigger>{button}</DropdownMenu.Trigger>
      <DropdownMenu.Content className="min-w-0">
        {open && <IconsList state={state} group={group} menu="dropdown" />}
      </DropdownMenu.Content>
    </DropdownMenu>
  );
});

export default StateIconMenu;
