// Synthesises the two looped ring tones under public/sounds/ as small mono MP3 files.
// They are written once and committed; run again only to change how they sound.
import { writeFileSync } from 'node:fs';
import { Mp3Encoder } from '@breezystack/lamejs';

const RATE = 22_050;
const KBPS = 48;

/** A bell-like note: a fundamental and a brighter overtone that dies away sooner. */
function bell(out: Float32Array, at: number, frequency: number, length: number, peak: number) {
  const start = Math.round(at * RATE);
  const count = Math.min(Math.round(length * RATE), out.length - start);
  const attack = 0.004 * RATE;
  for (let i = 0; i < count; i++) {
    const t = i / RATE;
    const rise = Math.min(1, i / attack);
    const body = Math.sin(2 * Math.PI * frequency * t) * Math.exp(-t * 6);
    const shine = 0.35 * Math.sin(2 * Math.PI * frequency * 2.76 * t) * Math.exp(-t * 18);
    out[start + i]! += peak * rise * (body + shine);
  }
}

/** A steady chord with short fades at both ends, so that the loop never clicks. */
function chord(out: Float32Array, at: number, frequencies: number[], length: number, peak: number) {
  const start = Math.round(at * RATE);
  const count = Math.round(length * RATE);
  const fade = 0.03 * RATE;
  for (let i = 0; i < count; i++) {
    const t = i / RATE;
    const envelope = Math.min(1, i / fade, (count - i) / fade);
    const sum = frequencies.reduce((acc, f) => acc + Math.sin(2 * Math.PI * f * t), 0);
    out[start + i]! += (peak * envelope * sum) / frequencies.length;
  }
}

/** Incoming call: two rising three-note phrases, then quiet; three seconds a loop. */
function ringcall(): Float32Array {
  const out = new Float32Array(3 * RATE);
  const phrase = [659.25, 830.61, 987.77];
  for (const offset of [0, 0.55]) {
    phrase.forEach((frequency, n) => bell(out, offset + n * 0.12, frequency, 0.6, 0.5));
  }
  return out;
}

/** Outgoing call: a soft ring-back chord for a second and a half, then four seconds of quiet. */
function calling(): Float32Array {
  const out = new Float32Array(5.5 * RATE);
  chord(out, 0, [440, 480], 1.5, 0.45);
  return out;
}

function encode(samples: Float32Array): Uint8Array {
  const pcm = Int16Array.from(samples, (v) => Math.round(Math.max(-1, Math.min(1, v)) * 32_767));
  const encoder = new Mp3Encoder(1, RATE, KBPS);
  const chunks: Uint8Array[] = [];
  // The encoder hands back signed bytes whatever its types say; the file wants them unsigned.
  const keep = (chunk: ArrayBufferView) =>
    chunks.push(new Uint8Array(chunk.buffer, chunk.byteOffset, chunk.byteLength));
  for (let i = 0; i < pcm.length; i += 1152) keep(encoder.encodeBuffer(pcm.subarray(i, i + 1152)));
  keep(encoder.flush());
  return Buffer.concat(chunks);
}

for (const [name, samples] of [
  ['ringcall', ringcall()],
  ['calling', calling()],
] as const) {
  const target = new URL(`../public/sounds/${name}.mp3`, import.meta.url);
  const bytes = encode(samples);
  writeFileSync(target, bytes);
  console.log(`wrote ${target.pathname} (${bytes.length} bytes)`);
}
