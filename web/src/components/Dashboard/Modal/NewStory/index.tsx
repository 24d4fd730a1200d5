import { DialogStub } from '../DialogStub';

/** The story recorder: camera or screen, then upload. */
export default function NewStory() {
  return <DialogStub dialog="NewStory" title="New story" />;
}
