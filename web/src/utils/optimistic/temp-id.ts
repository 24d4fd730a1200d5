let lastMillis = -1;
let sameMillisCount = 0;

/**
 * A temporary id: the prefix ("temp-task-", "temp-") and the time in milliseconds. Ids made in
 * the same millisecond get a running suffix, so two optimistic entities never share an entry.
 */
export function tempId(prefix: string, now: number = Date.now()): string {
  if (now === lastMillis) {
    sameMillisCount += 1;
    return `${prefix}${now}-${sameMillisCount}`;
  }
  lastMillis = now;
  sameMillisCount = 0;
  return `${prefix}${now}`;
}

/**
 * A random UUID version 4. `crypto.randomUUID` exists only in secure contexts, which the
 * desktop shell's custom scheme may not be; `getRandomValues` exists everywhere.
 */
export function uuidV4(): string {
  const bytes = new Uint8Array(16);
  if (typeof globalThis.crypto?.getRandomValues === 'function') {
    globalThis.crypto.getRandomValues(bytes);
  } else {
    for (let i = 0; i < 16; i += 1) bytes[i] = Math.floor(Math.random() * 256);
  }
  bytes[6] = (bytes[6]! & 0x0f) | 0x40;
  bytes[8] = (bytes[8]! & 0x3f) | 0x80;
  const hex = Array.from(bytes, (b) => b.toString(16).padStart(2, '0')).join('');
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-${hex.slice(12, 16)}-${hex.slice(16, 20)}-${hex.slice(20)}`;
}
