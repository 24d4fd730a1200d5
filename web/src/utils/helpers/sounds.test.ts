import { describe, expect, it, vi } from 'vitest';
import { createSounds, crumbleNoise } from './sounds';

type Event = [kind: string, value: number, time: number];

function param(value = 0) {
  const events: Event[] = [];
  return {
    value,
    events,
    setValueAtTime: (v: number, t: number) => events.push(['set', v, t]),
    linearRampToValueAtTime: (v: number, t: number) => events.push(['linear', v, t]),
    exponentialRampToValueAtTime: (v: number, t: number) => events.push(['exponential', v, t]),
  };
}

function node() {
  return { connect: vi.fn((next: unknown) => next) };
}

// Just enough of an audio context to record what each sound schedules.
class FakeContext {
  currentTime = 10;
  sampleRate = 1000;
  destination = node();
  resume = vi.fn(() => Promise.resolve());
  oscillators: {
    type: string;
    frequency: ReturnType<typeof param>;
    start: number;
    stop: number;
    gain?: ReturnType<typeof param>;
  }[] = [];
  gains: ReturnType<typeof param>[] = [];
  filters: { type: string; Q: ReturnType<typeof param>; frequency: ReturnType<typeof param> }[] =
    [];
  sources: { buffer: { length: number } | null; start: number; stop: number }[] = [];

  createOscillator() {
    const made = {
      ...node(),
      type: 'sine',
      frequency: param(),
      start: NaN,
      stop: NaN,
    } as FakeContext['oscillators'][number] & ReturnType<typeof node>;
    const oscillator = {
      ...made,
      connect: (gain: { gain: ReturnType<typeof param> }) => {
        made.gain = gain.gain;
        return gain;
      },
      start: (t: number) => (made.start = t),
      stop: (t: number) => (made.stop = t),
      set type(value: string) {
        made.type = value;
      },
      get frequency() {
        return made.frequency;
      },
    };
    this.oscillators.push(made);
    return oscillator;
  }
  createGain() {
    const gain = { ...node(), gain: param() };
    this.gains.push(gain.gain);
    return gain;
  }
  createBiquadFilter() {
    const filter = { ...node(), type: 'lowpass', Q: param(), frequency: param() };
    this.filters.push(filter);
    return filter;
  }
  createBuffer(channels: number, length: number) {
    const data = new Float32Array(length);
    return { length, numberOfChannels: channels, getChannelData: () => data };
  }
  createBufferSource() {
    const made = { buffer: null, start: NaN, stop: NaN } as FakeContext['sources'][number];
    this.sources.push(made);
    return {
      ...node(),
      set buffer(value: { length: number }) {
        made.buffer = value;
      },
      start: (t: number) => (made.start = t),
      stop: (t: number) => (made.stop = t),
    };
  }
}

class FakeAudio {
  loop = false;
  volume = 1;
  playing = false;
  constructor(
    readonly src: string,
    private readonly refuse: boolean,
  ) {}
  play() {
    if (this.refuse) return Promise.reject(new DOMException('not allowed', 'NotAllowedError'));
    this.playing = true;
    return Promise.resolve();
  }
  pause() {
    this.playing = false;
  }
}

function setup({ synthesis = true, refuse = false } = {}) {
  const context = new FakeContext();
  const createContext = vi.fn(() => (synthesis ? (context as unknown as AudioContext) : null));
  const audios: FakeAudio[] = [];
  const sounds = createSounds({
    createContext,
    createAudio: (src) => {
      const audio = new FakeAudio(src, refuse);
      audios.push(audio);
      return audio as unknown as HTMLAudioElement;
    },
  });
  return { sounds, context, createContext, audios };
}

const round = (events: Event[]) => events.map(([k, v, t]) => [k, v, +t.toFixed(4)]);

describe('synthesised notes', () => {
  it.each([
    [
      'message',
      [
        ['sine', 784, 0, 0.09, 0.035],
        ['sine', 1046.5, 0.055, 0.11, 0.03],
      ],
    ],
    [
      'notification',
      [
        ['triangle', 880, 0, 0.28, 0.045],
        ['sine', 1318.5, 0.02, 0.22, 0.02],
      ],
    ],
    [
      'chime',
      [
        ['sine', 880, 0, 0.32, 0.06],
        ['sine', 1318.5, 0.085, 0.32, 0.06],
      ],
    ],
  ] as const)('%s rises to its peak, fades to silence and stops 0.02 s later', (name, notes) => {
    const { sounds, context } = setup();
    if (name === 'chime') sounds.chime();
    else sounds.sound(name);
    expect(context.oscillators).toHaveLength(notes.length);
    context.oscillators.forEach((played, i) => {
      const [wave, frequency, at, duration, peak] = notes[i]!;
      const start = 10 + at;
      expect([played.type, played.frequency.value]).toEqual([wave, frequency]);
      expect(played.start).toBeCloseTo(start);
      expect(played.stop).toBeCloseTo(start + duration + 0.02);
      expect(round(played.gain!.events)).toEqual(
        round([
          ['set', 0, start],
          ['linear', peak, start + Math.min(0.015, duration / 3)],
          ['exponential', 0.0001, start + duration],
        ]),
      );
    });
  });

  it('creates one context and asks it to resume before every sound', () => {
    const { sounds, context, createContext } = setup();
    sounds.chime();
    sounds.sound('message');
    sounds.crumble();
    expect(createContext).toHaveBeenCalledTimes(1);
    expect(context.resume).toHaveBeenCalledTimes(3);
  });

  it('plays nothing without audio synthesis, and names without a sound do nothing', () => {
    const silent = setup({ synthesis: false });
    expect(() => {
      silent.sounds.chime();
      silent.sounds.crumble();
      silent.sounds.sound('message');
    }).not.toThrow();
    const { sounds, context, audios } = setup();
    sounds.sound('whistle');
    expect([context.oscillators, context.sources, audios]).toEqual([[], [], []]);
  });
});

describe('crumble', () => {
  it('plays 0.75 s of noise through a gliding band-pass with a short swell', () => {
    const { sounds, context } = setup();
    sounds.crumble();
    const [source] = context.sources;
    expect(source).toMatchObject({ buffer: { length: 750 }, start: 10, stop: 10.75 });
    const [filter] = context.filters;
    expect([filter!.type, filter!.Q.value]).toEqual(['bandpass', 0.8]);
    expect(round(filter!.frequency.events)).toEqual([
      ['set', 2600, 10],
      ['exponential', 420, 10.7],
    ]);
    expect(round(context.gains[0]!.events)).toEqual([
      ['set', 0, 10],
      ['linear', 0.05, 10.03],
      ['exponential', 0.0001, 10.72],
    ]);
  });

  it.each([
    [0, 1],
    [1, 0.75 ** 1.5],
    [2, 0.5 ** 1.5],
    [3, 0.25 ** 1.5],
  ])('noise sample %i of 4 reaches at most %f either way', (i, bound) => {
    expect(crumbleNoise(4, () => 1)[i]).toBeCloseTo(bound);
    expect(crumbleNoise(4, () => 0)[i]).toBeCloseTo(-bound);
    expect(crumbleNoise(4, () => 0.5)[i]).toBeCloseTo(0);
  });
});

describe('ring tones', () => {
  it.each([
    ['ringing', '/sounds/ringcall.mp3'],
    ['calling', '/sounds/calling.mp3'],
  ])('%s loops %s at volume 0.45', (name, src) => {
    const { sounds, audios } = setup();
    sounds.sound(name);
    expect(audios).toHaveLength(1);
    expect(audios[0]).toMatchObject({ src, loop: true, volume: 0.45, playing: true });
  });

  it('keeps one ring at a time, and stop() silences and forgets it', () => {
    const { sounds, audios } = setup();
    sounds.sound('ringing');
    sounds.sound('ringing');
    sounds.sound('calling');
    expect(audios.map((a) => a.playing)).toEqual([false, false, true]);
    sounds.stop();
    expect(audios.some((a) => a.playing)).toBe(false);
    sounds.stop();
    sounds.sound('message');
    expect(audios).toHaveLength(3);
  });

  it('ignores a refused playback', async () => {
    const rejections = vi.fn();
    process.on('unhandledRejection', rejections);
    const { sounds, audios } = setup({ refuse: true });
    sounds.sound('ringing');
    await new Promise((resolve) => setTimeout(resolve, 0));
    process.off('unhandledRejection', rejections);
    expect(rejections).not.toHaveBeenCalled();
    expect(audios[0]!.playing).toBe(false);
  });
});
