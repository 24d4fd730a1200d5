interface YieldingScheduler {
  yield?: () => Promise<void>;
}

/** Lets the browser handle input and paint before a long task continues. */
export function yieldToMain(): Promise<void> {
  const scheduler = (globalThis as { scheduler?: YieldingScheduler }).scheduler;
  if (typeof scheduler?.yield === 'function') return scheduler.yield();
  return new Promise((resolve) => setTimeout(resolve, 0));
}
