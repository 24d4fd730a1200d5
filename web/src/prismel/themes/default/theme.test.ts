import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { format, resolveConfig } from 'prettier';
import { describe, expect, it } from 'vitest';
import { defaultTheme, themeToCss } from '.';

// Tests run from web/.
const themeCssPath = resolve('src/prismel/themes/default/theme.css');
const tokensCss = readFileSync(resolve('src/prismel/themes/tokens.css'), 'utf8');

function declarations(selector: string): Map<string, string> {
  const start = tokensCss.indexOf(`${selector} {`);
  const body = tokensCss.slice(start, tokensCss.indexOf('}', start));
  return new Map(
    [...body.matchAll(/(--[\w-]+):\s*([^;]+);/g)].map((match) => [match[1]!, match[2]!.trim()]),
  );
}

describe('the theme', () => {
  it('feeds Tailwind the block generated from the theme object (npm run theme:generate)', async () => {
    const options = await resolveConfig(themeCssPath);
    const expected = await format(themeToCss(defaultTheme), { ...options, parser: 'css' });
    expect(readFileSync(themeCssPath, 'utf8')).toBe(expected);
  });

  it('defines 36 brand variables on the root and the same 37 in each theme set', () => {
    const root = declarations(':root');
    const light = declarations("[data-theme='light']");
    const dark = declarations("[data-theme='dark']");
    expect(root.size).toBe(36);
    expect(light.size).toBe(37);
    expect([...dark.keys()]).toEqual([...light.keys()]);
    // Switching the theme changes every token of the set and none of the brand colours.
    for (const [name, value] of light) expect(dark.get(name), name).not.toBe(value);
    for (const name of root.keys()) expect(light.has(name), name).toBe(false);
  });

  it('points every colour of the object at a defined variable', () => {
    const defined = new Set([
      ...declarations(':root').keys(),
      ...declarations("[data-theme='light']").keys(),
    ]);
    const referenced = Object.values({ ...defaultTheme.colors, ...defaultTheme.boxShadow }).map(
      (value) => /var\((--[\w-]+)\)/.exec(value)?.[1],
    );
    for (const variable of referenced) expect(defined.has(variable!), variable).toBe(true);
  });
});
