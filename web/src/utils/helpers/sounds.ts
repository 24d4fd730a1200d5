// The application's sounds: short notes synthesised with Web Audio, and two looped ring
// tones that are audio files.
export type SoundName = 'message' | 'notification' | 'ringing' | 'calling' | (string & {});

export interface Note {
  wave: OscillatorType;
  frequency: number;
  /** Seconds from now. */
  at: number;
  duration: number;
  peak: number;
}

const note = (
  wave: OscillatorType,
  frequency: number,
  at: number,
  duration: number,
  peak: number,
) => ({ wave, frequency, at, duration, peak }) satisfies Note;

export const NOTES = {
  message: [note('sine', 784, 0, 0.09, 0.035), note('sine', 1046.5, 0.055, 0.11, 0.03)],
  notification: [note('triangle', 880, 0, 0.28, 0.045), note('sine', 1318.5, 0.02, 0.22, 0.02)],
  chime: [note('sine', 880, 0, 0.32, 0.06), note('sine', 1318.5, 0.085, 0.32, 0.06)],
} as const satisfies Record<string, readonly Note[]>;

export const RINGS: Readonly<Record<string, string>> = {
  ringing: '/sounds/ringcall.mp3',
  calling: '/sounds/calling.mp3',
};
export const RING_VOLUME = 0.45;

const SILENT = 0.0001;
const CRUMBLE = {
  length: 0.75,
  glide: 0.7,
  from: 2600,
  to: 420,
  q: 0.8,
  peak: 0.05,
  rise: 0.03,
  fall: 0.72,
};

/** The noise of the delete effect: white noise whose amplitude falls as (1 − i / length)^1.5. */
export function crumbleNoise(length: number, random: () => number = Math.random): Float32Array {
  const out = new Float32Array(length);
  for (let i = 0; i < length; i++) out[i] = (random() * 2 - 1) * (1 - i / length) ** 1.5;
  return out;
}

export interface SoundEnvironment {
  /** The audio context, or null where the browser has no audio synthesis. */
  createContext(): AudioContext | null;
  createAudio(src: string): HTMLAudioElement;
}

export interface Sounds {
  sound: (name: SoundName) => void;
  stop: () => void;
  chime: () => void;
  crumble: () => void;
}

export function createSounds(environment: SoundEnvironment): Sounds {
  let context: AudioContext | null | undefined;
  let ring: HTMLAudioElement | null = null;

  // Browsers hold a context suspended until the page has been used: ask again every time.
  function audio(): AudioContext | null {
    if (context === undefined) context = environment.createContext();
    context?.resume().catch(() => undefined);
    return context;
  }

  function play(notes: readonly Note[]) {
    const ctx = audio();
    if (!ctx) return;
    for (const { wave, frequency, at, duration, peak } of notes) {
      const start = ctx.currentTime + at;
      const end = start + duration;
      const oscillator = ctx.createOscillator();
      const gain = ctx.createGain();
      oscillator.type = wave;
      oscillator.frequency.value = frequency;
      gain.gain.setValueAtTime(0, start);
      gain.gain.linearRampToValueAtTime(peak, start + Math.min(0.015, duration / 3));
      gain.gain.exponentialRampToValueAtTime(SILENT, end);
      oscillator.connect(gain).connect(ctx.destination);
      oscillator.start(start);
      oscillator.stop(end + 0.02);
    }
  }

  function crumble() {
    const ctx = audio();
    if (!ctx) return;
    const now = ctx.currentTime;
    const length = Math.round(CRUMBLE.length * ctx.sampleRate);
    const buffer = ctx.createBuffer(1, length, ctx.sampleRate);
    buffer.getChannelData(0).set(crumbleNoise(length));
    const source = ctx.createBufferSource();
    source.buffer = buffer;
    const filter = ctx.createBiquadFilter();
    filter.type = 'bandpass';
    filter.Q.value = CRUMBLE.q;
    filter.frequency.setValueAtTime(CRUMBLE.from, now);
    filter.frequency.exponentialRampToValueAtTime(CRUMBLE.to, now + CRUMBLE.glide);
    const gain = ctx.createGain();
    gain.gain.setValueAtTime(0, now);
    gain.gain.linearRampToValueAtTime(CRUMBLE.peak, now + CRUMBLE.rise);
    gain.gain.exponentialRampToValueAtTime(SILENT, now + CRUMBLE.fall);
    source.connect(filter).connect(gain).connect(ctx.destination);
    source.start(now);
    source.stop(now + CRUMBLE.length);
  }

  function stop() {
    ring?.pause();
    ring = null;
  }

  function sound(name: SoundName) {
    const file = RINGS[name];
    if (file) {
      stop();
      ring = environment.createAudio(file);
      ring.loop = true;
      ring.volume = RING_VOLUME;
      // Refused until the user has interacted with the page; the ring is simply not heard.
      ring.play().catch(() => undefined);
      return;
    }
    if (name === 'message') play(NOTES.message);
    else if (name === 'notification') play(NOTES.notification);
  }

  return { sound, stop, chime: () => play(NOTES.chime), crumble };
}

const browser: SoundEnvironment = {
  createContext() {
    const Context =
      window.AudioContext ??
      (window as { webkitAudioContext?: typeof AudioContext }).webkitAudioContext;
    if (!Context) return null;
    try {
      return new Context();
    } catch {
      return null;
    }
  },
  createAudio: (src) => new Audio(src),
};

const sounds = createSounds(browser);

export const { sound, stop, chime, crumble } = sounds;
