// The application's synthesised sounds and ring tones take this module's place;
// until they do, the completion sound is silent.
export function chime(): void {}
