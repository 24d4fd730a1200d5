/**
 * Calls `done` once the next frame has been painted: from a task posted by that frame's
 * animation callback, which runs after its paint. Answers the cancel.
 */
export function afterPaint(done: () => void): () => void {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const frame = requestAnimationFrame(() => {
    timer = setTimeout(done, 0);
  });
  return () => {
    cancelAnimationFrame(frame);
    clearTimeout(timer);
  };
}
