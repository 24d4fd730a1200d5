import { sha256 as nobleSha256 } from '@noble/hashes/sha2.js';
import { bytesToHex } from '@noble/hashes/utils.js';

/**
 * SHA-256 of the UTF-8 text as 64 lower-case hex digits. `crypto.subtle` exists only on
 * secure origins (not on a plain-http address of a local network), so a script fallback
 * computes the same digest there.
 */
export async function sha256(
  text: string,
  subtle: SubtleCrypto | undefined = globalThis.crypto?.subtle,
): Promise<string> {
  const bytes = new TextEncoder().encode(text);
  if (subtle) {
    try {
      return bytesToHex(new Uint8Array(await subtle.digest('SHA-256', bytes)));
    } catch {
      // A refused digest falls through to the script implementation.
    }
  }
  return bytesToHex(nobleSha256(bytes));
}
