// Stand-in for the web-push registration: no device token until push messaging is wired in.
export function fetchToken(): Promise<string | undefined> {
  return Promise.resolve(undefined);
}
