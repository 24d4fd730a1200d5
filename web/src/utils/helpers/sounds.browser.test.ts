import { describe, expect, it } from 'vitest';
import { RINGS } from './sounds';

describe('ring tone files', () => {
  it.each([
    ['ringing', 3],
    ['calling', 5.5],
  ])('the %s file decodes to a %f s loop that is not silent', async (name, seconds) => {
    const response = await fetch(RINGS[name]!);
    expect(response.ok).toBe(true);
    const context = new OfflineAudioContext(1, 1, 22_050);
    const decoded = await context.decodeAudioData(await response.arrayBuffer());
    // MP3 frames pad the end by a fraction of a frame.
    expect(decoded.duration).toBeGreaterThanOrEqual(seconds);
    expect(decoded.duration).toBeLessThan(seconds + 0.2);
    const samples = decoded.getChannelData(0);
    const loudest = samples.reduce((max, v) => Math.max(max, Math.abs(v)), 0);
    expect(loudest).toBeGreaterThan(0.2);
    expect(loudest).toBeLessThanOrEqual(1);
  });
});
