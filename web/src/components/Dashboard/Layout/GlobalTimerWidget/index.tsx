/** The running-timer card at the foot of the sidebar panel; the task timer fills it. */
export function GlobalTimerWidget(): null {
  return null;
}
