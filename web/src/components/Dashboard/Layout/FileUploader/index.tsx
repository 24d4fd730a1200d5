/** The upload queue at the foot of the sidebar panel; the uploads subsystem fills it. */
export function FileUploader(): null {
  return null;
}
