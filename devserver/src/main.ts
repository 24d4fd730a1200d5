import { ensureCertificate } from './cert.js';
import { parseOptions } from './options.js';
import { startDevServer } from './server.js';

async function main(): Promise<void> {
  let cli;
  try {
    cli = parseOptions(process.argv.slice(2), process.env);
  } catch (error) {
    console.error((error as Error).message);
    process.exit(2);
  }
  if (cli.certOnly) {
    ensureCertificate();
    console.log('certificate ready in devserver/.cert/');
    return;
  }
  const server = await startDevServer(cli.options);
  // One machine-readable line, so scripts can wait for it and read the address.
  console.log(`devserver listening on ${server.url}${cli.options.testMode ? ' (test mode)' : ''}`);
  const stop = () => {
    void server.close().then(() => process.exit(0));
  };
  process.on('SIGINT', stop);
  process.on('SIGTERM', stop);
}

void main();
