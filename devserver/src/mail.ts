import type { Services } from './context.js';
import type { Mail } from './model.js';

// Every mail goes to the outbox (which tests read through the test controls) and to the
// mail printer, if there is one: outside test mode that is the log, so that sign-up and
// password reset can be finished by hand.
export function sendMail(services: Services, mail: Mail): void {
  services.store.outbox.push(mail);
  services.printMail?.(mail);
}

// One line a person can act on: recipient, subject, and the code or the full address of the
// page the mail links to. `origin` is the service's own address, ending in a slash.
export function mailLine(mail: Mail, origin: string): string {
  const parts = [`mail to ${mail.to}: "${mail.subject}"`];
  if (mail.code) parts.push(`code ${mail.code}`);
  if (mail.link) parts.push(`link ${new URL(mail.link, origin).href}`);
  return parts.join(' ');
}
