/** The key of the greeting for the local hour of `date`. */
export type GreetingKey = 'home.good_morning' | 'home.good_afternoon' | 'home.good_evening';

export function greetingKey(date: Date): GreetingKey {
  const hour = date.getHours();
  if (hour < 12) return 'home.good_morning';
  if (hour < 18) return 'home.good_afternoon';
  return 'home.good_evening';
}

/** The first name as the greeting shows it: first letter in upper case; empty when there is none. */
export function greetingName(firstName: string | null | undefined): string {
  const name = (firstName ?? '').trim();
  return name ? name.charAt(0).toLocaleUpperCase() + name.slice(1) : '';
}
