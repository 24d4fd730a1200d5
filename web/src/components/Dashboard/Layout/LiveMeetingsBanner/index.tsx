/** The live meetings banner and call widget of the sidebar panel; the meetings subsystem fills it. */
export function LiveMeetingsBanner(): null {
  return null;
}
