import { DialogStub } from '../DialogStub';

/** The task dialog: a saved task by its id, or a new one. */
export default function TaskModal() {
  return <DialogStub dialog="TaskModal" title="Task" />;
}
