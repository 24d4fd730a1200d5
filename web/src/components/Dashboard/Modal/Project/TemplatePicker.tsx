import { ButtonIcon } from '../../../../prismel/components/ButtonIcon';
import { DropdownMenu } from '../../../../prismel/components/DropdownMenu';
import { Icon, hvChrevronDown } from '../../../../prismel/components/Icons';
import type { SpaceTemplate } from './space-form';

export interface TemplatePickerProps {
  templates: readonly SpaceTemplate[];
  onSelect: (template: SpaceTemplate) => void;
}

/** The space templates to start from, behind a chevron beside the dialog's title. */
export function TemplatePicker({ templates, onSelect }: TemplatePickerProps) {
  return (
    <DropdownMenu modal={false}>
      <DropdownMenu.Trigger>
        <ButtonIcon
          aria-label="Templates"
          variant="ghost"
          size="xsmall"
          shadow={false}
          icon={<Icon icon={hvChrevronDown} size="small" color="primaryText" />}
        />
      </DropdownMenu.Trigger>
      <DropdownMenu.Content position="bottom" className="w-56">
        {templates.length === 0 ? (
          <p className="px-3 py-2 text-xs text-secondaryText">No templates yet</p>
        ) : (
          templates.map((template) => (
            <DropdownMenu.Item key={template.id} onSelect={() => onSelect(template)}>
              {template.name}
            </DropdownMenu.Item>
          ))
        )}
      </DropdownMenu.Content>
    </DropdownMenu>
  );
}
