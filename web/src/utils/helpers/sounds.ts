// The application's synthesised sounds and ring tones take this module's place;
// until they do, every sound is silent.
export type SoundName = 'message' | 'notification' | 'ringing' | 'calling' | (string & {});

export function chime(): void {}

export function sound(name: SoundName): void {
  void name;
}
