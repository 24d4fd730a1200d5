import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { useTaskStateUpdate } from '../../../hooks/states/use-task-state-update';
import type { StateType } from '../../../js/types';
import { ContextMenu } from '../../../prismel/components/ContextMenu';
import { DropdownMenu } from '../../../prismel/components/DropdownMenu';
import { Tooltip } from '../../../prismel/components/Tooltip';
import { cn } from '../../../prismel/utils/cn';
import type { StateColour } from '../../../utils/helpers/state-icons';
import {
  STATE_COLOURS,
  STATE_SHAPES,
  decodeIcon,
  encodeIcon,
} from '../../../utils/helpers/state-icons';
import { stateIcon } from '../../../utils/helpers/draw-state-icon';

export interface IconsListProps {
  state: StateType;
  /** The board's grouping: only the section grouping's columns are states with an icon. */
  group?: string;
  /** "context" when the list sits in a context menu; else in a drop-down. */
  menu?: string;
}

/** The icon picker: a colour previews, a shape saves. */
export function IconsList({ state, group = 'section', menu }: IconsListProps) {
  const { t } = useTranslation();
  const { updateState } = useTaskStateUpdate();
  const [colour, setColour] = useState<StateColour | null>(null);
  const Item = menu === 'context' ? ContextMenu.Item : DropdownMenu.Item;
  if (group !== 'section') return null;
  const currentShape = decodeIcon(state.icon).shape;

  return (
    <div className="flex w-[196px] flex-col gap-2 p-1">
      <div role="group" aria-label={t('taskmanagement.colour', 'Colour')} className="flex gap-1">
        {STATE_COLOURS.map((entry) => {
          const label = t(`taskmanagement.colour-${entry.name}`, entry.label);
          return (
            <Tooltip key={entry.name}>
              <Tooltip.Trigger>
                <Item
                  version="basic"
                  aria-label={label}
                  aria-checked={colour === entry.name}
                  role="menuitemradio"
                  // A colour only changes the preview: the menu stays open.
                  onSelect={(event) => {
                    event.preventDefault();
                    setColour(entry.name);
                  }}
                  className={cn(
                    'size-7 rounded-full data-[highlighted]:bg-selected',
                    colour === entry.name && 'ring-2 ring-blue ring-offset-1',
                  )}
                >
                  <span
                    aria-hidden
                    className="size-4 rounded-full"
                    style={{ backgroundColor: entry.hex }}
                  />
                </Item>
              </Tooltip.Trigger>
              <Tooltip.Content>{label}</Tooltip.Content>
            </Tooltip>
          );
        })}
      </div>
      <div className="grid grid-cols-5 gap-1">
        {STATE_SHAPES.map((shape) => {
          const code = encodeIcon(shape.name, colour ?? shape.colour);
          return (
            <Item
              key={shape.name}
              version="basic"
              aria-label={t(`taskmanagement.shape-${shape.name}`, shape.label)}
              aria-current={shape.name === currentShape || undefined}
              onSelect={() => {
                setColour(null);
                void updateState({ variables: { state: state.id, icon: code } });
              }}
              className={cn(
                'size-8 rounded-small hover:bg-primary-hover data-[highlighted]:bg-selected',
                shape.name === currentShape && 'bg-selected',
              )}
            >
              {stateIcon(code, 20)}
            </Item>
          );
        })}
      </div>
    </div>
  );
}

export default IconsList;
