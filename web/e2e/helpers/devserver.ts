// The devserver is started by the test command (e2e/run.sh), never by the tests,
// so that it is stopped by its pid whatever happens to the test run.
export const DEVSERVER_URL_VARIABLE = 'E2E_DEVSERVER_URL';

export function devserverUrl(env: NodeJS.ProcessEnv = process.env): string {
  const url = env[DEVSERVER_URL_VARIABLE];
  if (!url) {
    throw new Error(
      `${DEVSERVER_URL_VARIABLE} is not set: run the end-to-end tests through web/e2e/run.sh, which starts the devserver.`,
    );
  }
  return url;
}
