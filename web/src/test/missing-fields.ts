import { vi } from 'vitest';

/**
 * Collects Apollo's missing-field reports (written through console.error and console.warn in
 * development) so a test can fail on them.
 */
export function watchMissingFields(): { messages: () => string[]; restore: () => void } {
  const seen: string[] = [];
  const record = (...args: unknown[]) => {
    const text = args.map((a) => (typeof a === 'string' ? a : JSON.stringify(a))).join(' ');
    if (/missing field/i.test(text)) seen.push(text);
  };
  const error = vi.spyOn(console, 'error').mockImplementation(record);
  const warn = vi.spyOn(console, 'warn').mockImplementation(record);
  return {
    messages: () => seen,
    restore: () => {
      error.mockRestore();
      warn.mockRestore();
    },
  };
}
