import { useDashboardStore } from '../../../stores/use-dashboard-store';
import { DialogStub } from '../DialogStub';

/** The space-template and list-template dialogs; always mounted, they follow the slot themselves. */
export function TemplateModals() {
  const type = useDashboardStore((s) => s.modal?.type);
  if (type === 'spaceTemplate')
    return <DialogStub dialog="SpaceTemplateDialog" title="Space template" />;
  if (type === 'listTemplate')
    return <DialogStub dialog="ListTemplateDialog" title="List template" />;
  return null;
}

export default TemplateModals;
