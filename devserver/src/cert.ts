import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

export const CERT_DIR = fileURLToPath(new URL('../.cert/', import.meta.url));

// A self-signed certificate made on this machine the first time it is needed; it is
// never committed, so no key of this project is ever public.
export function ensureCertificate(dir = CERT_DIR): { key: Buffer; cert: Buffer } {
  const keyFile = join(dir, 'localhost-key.pem');
  const certFile = join(dir, 'localhost.pem');
  if (!existsSync(keyFile) || !existsSync(certFile)) {
    mkdirSync(dir, { recursive: true, mode: 0o700 });
    execFileSync(
      'openssl',
      [
        'req',
        '-x509',
        '-newkey',
        'rsa:2048',
        '-nodes',
        '-sha256',
        '-days',
        '365',
        '-keyout',
        keyFile,
        '-out',
        certFile,
        '-subj',
        '/CN=localhost',
        '-addext',
        'subjectAltName=DNS:localhost,IP:127.0.0.1',
      ],
      { stdio: ['ignore', 'ignore', 'pipe'] },
    );
  }
  return { key: readFileSync(keyFile), cert: readFileSync(certFile) };
}
