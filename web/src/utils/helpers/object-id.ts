/** A 24-digit hexadecimal id in the service's own form: 8 digits of Unix seconds, 16 random. */
export function ObjectId(
  now: () => number = Date.now,
  randomBytes: (bytes: Uint8Array<ArrayBuffer>) => Uint8Array = (bytes) =>
    crypto.getRandomValues(bytes),
): string {
  const seconds = Math.floor(now() / 1000)
    .toString(16)
    .padStart(8, '0')
    .slice(-8);
  const random = Array.from(randomBytes(new Uint8Array(8)), (byte) =>
    byte.toString(16).padStart(2, '0'),
  ).join('');
  return seconds + random;
}
