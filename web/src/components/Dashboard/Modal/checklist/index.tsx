/** The floating getting-started card; shows nothing until the checklist is built. */
export function ChecklistPopup() {
  return null;
}

export default ChecklistPopup;
