import { useTranslation } from 'react-i18next';
import { getTemplateKind } from '../../../hooks/templates/template-plan';
import { useTemplates } from '../../../hooks/templates/use-templates';
import type { Template } from '../../../js/types';
import { Button } from '../../../prismel/components/Button';
import { DropdownMenu } from '../../../prismel/components/DropdownMenu';
import { Icon, hvClipboardPlus } from '../../../prismel/components/Icons';

export interface TemplatePickerProps {
  kind: 'task' | 'list' | 'space';
  onSelect: (template: Template) => void;
  label?: string;
  align?: 'start' | 'center' | 'end';
  disabled?: boolean;
}

/** The saved templates of one kind to start from, in a small menu beside a dialog's title. */
export function TemplatePicker({
  kind,
  onSelect,
  label,
  align = 'end',
  disabled,
}: TemplatePickerProps) {
  const { t } = useTranslation();
  const { templates, loading } = useTemplates();
  const offered = templates.filter((template) => getTemplateKind(template) === kind);

  return (
    <DropdownMenu modal={false}>
      <DropdownMenu.Trigger asChild disabled={disabled}>
        <Button
          variant="ghost"
          size="small"
          width="fit"
          disabled={disabled}
          startAdornment={<Icon icon={hvClipboardPlus} size="small" />}
        >
          {label ?? t('templates.load_from', 'Load from template')}
        </Button>
      </DropdownMenu.Trigger>
      <DropdownMenu.Content
        position="bottom"
        align={align}
        className="z-[4200] max-h-[280px] w-[220px] overflow-y-auto"
      >
        {offered.length === 0 ? (
          <p className="px-3 py-2 text-xs text-secondaryText">
            {loading ? t('general.loading', 'Loading…') : t('templates.none', 'No templates yet')}
          </p>
        ) : (
          offered.map((template) => (
            <DropdownMenu.Item key={template.id} onSelect={() => onSelect(template)}>
              {template.name || t('general.untitled', 'Untitled')}
            </DropdownMenu.Item>
          ))
        )}
      </DropdownMenu.Content>
    </DropdownMenu>
  );
}

export default TemplatePicker;
