import '../../utils/startup/i18n';
import { PriorityDropdown } from '../../components/basics/fields/PriorityDropdown';
import { StateDropdown } from '../../components/basics/fields/StateDropdown';
import { StateMenu } from '../../components/basics/menus/StateMenu';
import { StateIconMenu, stateIcon } from '../../components/basics/StateIcon';
import { ButtonIcon } from '../../prismel/components/ButtonIcon';
import { Icon, hvEllipsis } from '../../prismel/components/Icons';
import {
  LEGACY_ICONS,
  STATE_COLOURS,
  STATE_SHAPES,
  encodeIcon,
} from '../../utils/helpers/state-icons';
import { DEMO_STATES, DEMO_TASK, FieldRow, TaskFieldsData, useDemoTask } from '../task-fields/data';

export const title = 'Task fields: state icons, state and priority';

const SIZES = [16, 20] as const;
const LEGACY = Object.keys(LEGACY_ICONS).map(Number);
const REVIEW = DEMO_STATES[2]!;

function IconGrid() {
  return (
    <div className="flex flex-col gap-2">
      {SIZES.map((size) => (
        <FieldRow key={size} label={`Shapes × colours, ${size} px`}>
          {STATE_SHAPES.map((shape) => (
            <span key={shape.name} className="flex items-center gap-1" title={shape.label}>
              {STATE_COLOURS.map((colour) => (
                <span key={colour.name} title={`${shape.label}, ${colour.label}`}>
                  {stateIcon(encodeIcon(shape.name, colour.name), size)}
                </span>
              ))}
            </span>
          ))}
        </FieldRow>
      ))}
      <FieldRow label="Older numbers 1–12">
        {LEGACY.map((icon) => (
          <span key={icon} className="flex items-center gap-1 text-xs text-tertiaryText">
            {stateIcon(icon, 16)}
            {icon}
          </span>
        ))}
      </FieldRow>
      <FieldRow label="Unreadable: 0, 145, 150, 132.5">
        {[0, 145, 150, 132.5].map((icon) => (
          <span key={icon}>{stateIcon(icon, 16)}</span>
        ))}
      </FieldRow>
    </div>
  );
}

function Pickers() {
  const { task, updateTask } = useDemoTask();
  const loose = useDemoTask({ ...DEMO_TASK, id: 't2', project: null, stateProject: null });
  return (
    <div className="flex flex-col gap-3">
      <FieldRow label="State, row">
        <StateDropdown task={task} updateTask={updateTask} />
        <span className="text-xs text-tertiaryText">{task.stateProject?.value}</span>
      </FieldRow>
      <FieldRow label="State, dialog">
        <StateDropdown task={task} variant="taskview" updateTask={updateTask} />
      </FieldRow>
      <FieldRow label="State, no space">
        <StateDropdown task={loose.task} variant="taskview" updateTask={loose.updateTask} />
      </FieldRow>
      <FieldRow label="Priority">
        <PriorityDropdown task={task} updateTask={updateTask} />
      </FieldRow>
      <FieldRow label="Column icon">
        <StateIconMenu state={REVIEW} />
        <span className="text-sm capitalize">{REVIEW.value}</span>
      </FieldRow>
      <FieldRow label="Column menu">
        <span id="text-dashboard-gallery" className="text-sm font-medium capitalize">
          {REVIEW.value}
        </span>
        <StateMenu
          menu="dropdown"
          state={REVIEW}
          filters={{ grid: true, group: 'section' }}
          tag="text-dashboard-gallery"
        >
          <ButtonIcon
            variant="ghost"
            size="xsmall"
            shadow={false}
            aria-label="Column actions"
            icon={<Icon icon={hvEllipsis} size="small" />}
          />
        </StateMenu>
      </FieldRow>
    </div>
  );
}

export default function FieldsIcons() {
  return (
    <TaskFieldsData>
      <div className="flex flex-col gap-6">
        <IconGrid />
        <Pickers />
      </div>
    </TaskFieldsData>
  );
}
