/** A space id: 24 hexadecimal digits, in either case. */
export const SPACE_ID_PATTERN = /^[0-9a-f]{24}$/i;

/** Whether a path segment names a space. */
export function isSpaceId(segment: string): boolean {
  return SPACE_ID_PATTERN.test(segment);
}
