// Writes the Tailwind theme block generated from the kit's theme object.
import { writeFileSync } from 'node:fs';
import { defaultTheme, themeToCss } from '../src/prismel/themes/default';

const target = new URL('../src/prismel/themes/default/theme.css', import.meta.url);
writeFileSync(target, themeToCss(defaultTheme));
console.log(`wrote ${target.pathname}`);
