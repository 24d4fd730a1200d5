const CUID_LENGTH = 25;

/**
 * A 25-character collision-resistant id that client and service share for objects the client
 * creates: "c", the time in base 36, random base-36 digits, cut or padded with "0" to length.
 */
export function generateCuid(
  random: () => number = Math.random,
  now: () => number = Date.now,
): string {
  const time = now().toString(36);
  const fraction = random().toString(36).substring(2, 15);
  const counter = Math.floor(random() * 1000).toString(36);
  return `c${time}${fraction}${counter}`.slice(0, CUID_LENGTH).padEnd(CUID_LENGTH, '0');
}
