/** The AI bar floating over the screen; the AI subsystem fills it. */
export function AiBar(): null {
  return null;
}
