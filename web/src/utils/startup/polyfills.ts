type IdleWindow = Pick<Window, 'requestIdleCallback' | 'cancelIdleCallback'>;

/** Gives browsers without idle callbacks a timer-based stand-in, about 1 ms after the request. */
export function polyfillRequestIdleCallback(target: Window = window): void {
  const idle = target as Partial<IdleWindow>;
  if (typeof idle.requestIdleCallback === 'function') return;
  idle.requestIdleCallback = (callback: IdleRequestCallback): number => {
    const start = Date.now();
    return target.setTimeout(() => {
      callback({
        didTimeout: false,
        timeRemaining: () => Math.max(0, 50 - (Date.now() - start)),
      });
    }, 1);
  };
  idle.cancelIdleCallback = (handle: number) => target.clearTimeout(handle);
}

/** Outside development only warnings and errors reach the console. */
export function silenceConsoleLog(isDevelopment: boolean): void {
  if (!isDevelopment) console.log = () => {};
}
