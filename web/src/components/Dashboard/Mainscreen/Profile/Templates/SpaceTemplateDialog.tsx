import type { ID } from '../../../../../js/types';
import { Button } from '../../../../../prismel/components/Button';
import { ButtonIcon } from '../../../../../prismel/components/ButtonIcon';
import { DropdownMenu } from '../../../../../prismel/components/DropdownMenu';
import { Icon, hvClose, hvPlus } from '../../../../../prismel/components/Icons';
import { Input } from '../../../../../prismel/components/Input';
import { TemplateDialogFrame } from './TemplateDialogFrame';
import { stateIcon } from '../../../../../utils/helpers/draw-state-icon';

/** A state row of the dialog, with an id of the client's own. */
export interface SpaceStateRow {
  id: ID;
  name: string;
  icon: number;
}

export const OFFERED_STATE_ICONS = [1, 3, 4, 5, 7, 9] as const;

export const DEFAULT_SPACE_STATES = [
  { name: 'Backlog', icon: 1 },
  { name: 'In Progress', icon: 3 },
  { name: 'Reviewing', icon: 4 },
  { name: 'Done', icon: 7 },
] as const;

export interface SpaceTemplateDialogProps {
  isEdit: boolean;
  name: string;
  states: SpaceStateRow[];
  creating: boolean;
  /**
   * False while the backing space's states are being read: saving the rows shown until then
   * would overwrite the space's real states.
   */
  statesReady?: boolean;
  onNameChange: (name: string) => void;
  onAddState: () => void;
  onStateNameChange: (id: ID, name: string) => void;
  onStateIconChange: (id: ID, icon: number) => void;
  onRemoveState: (id: ID) => void;
  onCreate: () => void;
  onClose: () => void;
}

/** The states a space template is saved with: trimmed, blank rows left out. */
export function savedStates(rows: readonly SpaceStateRow[]): { value: string; icon: number }[] {
  return rows
    .map((row) => ({ value: row.name.trim(), icon: row.icon }))
    .filter((row) => row.value !== '');
}

export function SpaceTemplateDialog({
  isEdit,
  name,
  states,
  creating,
  statesReady = true,
  onNameChange,
  onAddState,
  onStateNameChange,
  onStateIconChange,
  onRemoveState,
  onCreate,
  onClose,
}: SpaceTemplateDialogProps) {
  const canSave = name.trim() !== '' && !creating && statesReady;
  return (
    <TemplateDialogFrame
      dialog="SpaceTemplateDialog"
      title={isEdit ? 'Edit · Space template' : 'Create · Space template'}
      hint="Name the space and set the workflow states it starts with."
      namePlaceholder="Space name"
      name={name}
      onNameChange={onNameChange}
      isEdit={isEdit}
      canSave={canSave}
      creating={creating}
      onCreate={onCreate}
      onClose={onClose}
      className="z-[4000] max-h-[80vh] w-[460px] max-w-[92vw] gap-4 overflow-y-auto px-0 pb-4"
    >
      <div className="flex flex-col gap-1.5 px-6">
        <span className="text-xs font-medium text-secondaryText">States</span>
        <ul aria-label="States" aria-busy={!statesReady} className="m-0 flex flex-col gap-1 p-0">
          {states.map((state, index) => (
            <li key={state.id} className="group flex list-none items-center gap-2">
              <DropdownMenu modal={false}>
                <DropdownMenu.Trigger>
                  <ButtonIcon
                    aria-label={`Icon of state ${index + 1}`}
                    variant="ghost"
                    size="small"
                    shadow={false}
                    icon={stateIcon(state.icon, 16)}
                  />
                </DropdownMenu.Trigger>
                <DropdownMenu.Content position="bottom" className="z-[4200]">
                  <div className="grid grid-cols-3 gap-1 p-1">
                    {OFFERED_STATE_ICONS.map((icon) => (
                      <DropdownMenu.Item
                        key={icon}
                        aria-label={`State icon ${icon}`}
                        onSelect={() => onStateIconChange(state.id, icon)}
                      >
                        {stateIcon(icon, 20)}
                      </DropdownMenu.Item>
                    ))}
                  </div>
                </DropdownMenu.Content>
              </DropdownMenu>
              <Input
                fontSize="small"
                aria-label={`State ${index + 1}`}
                placeholder="State name"
                value={state.name}
                onChange={(event) => onStateNameChange(state.id, event.target.value)}
                classNameContainer="flex-1"
              />
              <ButtonIcon
                aria-label={`Remove state ${index + 1}`}
                variant="ghost"
                size="xsmall"
                shadow={false}
                className="opacity-0 group-hover:opacity-100 focus-visible:opacity-100"
                icon={<Icon icon={hvClose} size="2xsmall" color="primaryText" />}
                onClick={() => onRemoveState(state.id)}
              />
            </li>
          ))}
        </ul>
        <Button
          variant="ghost"
          size="small"
          width="fit"
          startAdornment={<Icon icon={hvPlus} size="small" />}
          onClick={onAddState}
        >
          Add state
        </Button>
        <p className="text-xs text-tertiaryText">
          Lists are separate — you can create a template of lists with tasks on its own.
        </p>
      </div>
    </TemplateDialogFrame>
  );
}

export default SpaceTemplateDialog;
