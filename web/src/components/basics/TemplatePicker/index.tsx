import type { Template } from '../../../js/types';

export interface TemplatePickerProps {
  kind: 'task' | 'list' | 'space';
  onSelect: (template: Template) => void;
}

/** The saved templates of one kind to start from; the team has none to offer yet. */
export const TemplatePicker: (props: TemplatePickerProps) => null = () => null;

export default TemplatePicker;
