/** Draws the celebration of a completed task; draws nothing until the celebration is built. */
export function CompletionBurst() {
  return null;
}

export default CompletionBurst;
