import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { describe, expect, it } from 'vitest';

const here = fileURLToPath(import.meta.url);
const web = join(dirname(here), '..');

function sourceFiles(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return sourceFiles(path);
    return /\.(tsx?|css|html)$/.test(entry.name) && path !== here ? [path] : [];
  });
}

// Pictures are named by their public address; a missing file only shows as a broken image.
function namedImages(): Map<string, string[]> {
  const named = new Map<string, string[]>();
  for (const file of [join(web, 'index.html'), ...sourceFiles(join(web, 'src'))]) {
    for (const [address] of readFileSync(file, 'utf8').matchAll(/\/images\/[\w./-]+/g)) {
      named.set(address, [...(named.get(address) ?? []), relative(web, file)]);
    }
  }
  return named;
}

describe('pictures named by the source', () => {
  const named = namedImages();

  it('finds the pictures that the pages and toasts name', () => {
    expect([...named.keys()]).toEqual(
      expect.arrayContaining(['/images/logos/Hver.svg', '/images/complex/CheckEmail.svg']),
    );
  });

  it('ships every one of them in public/', () => {
    const missing = [...named].filter(([address]) => !existsSync(join(web, 'public', address)));
    expect(Object.fromEntries(missing)).toEqual({});
  });
});
