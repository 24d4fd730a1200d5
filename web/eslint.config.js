import js from '@eslint/js';
import reactHooks from 'eslint-plugin-react-hooks';
import globals from 'globals';
import tseslint from 'typescript-eslint';

const KIT_MESSAGE = 'Use the components of src/prismel instead.';
const KIT_INDEX_MESSAGE =
  "Import the kit's module that owns the export (src/prismel/components/<Name>, src/prismel/utils/…), not the kit's index.";
const DATA_MESSAGE =
  'Screens reach data only through the hooks of src/hooks/<domain>/; add or extend a hook there.';

// The kit wraps the headless primitives; everything else uses the kit.
const kitRestrictions = {
  paths: [{ name: 'radix-ui', message: KIT_MESSAGE }],
  patterns: [{ group: ['radix-ui/*', '@radix-ui/*'], message: KIT_MESSAGE }],
};

// The application imports the kit by owning module, so that what a file uses is what it names
// (the kit's index stays its public surface, which the kit's size benchmark measures).
const kitIndexRestrictions = {
  patterns: [{ regex: '(^|/)prismel(/index(\\.tsx?)?)?$', message: KIT_INDEX_MESSAGE }],
};

// The client, the operations, the cache writers and the cache policy belong to the hooks.
const dataRestrictions = {
  paths: [{ name: '@apollo/client', message: DATA_MESSAGE, allowTypeImports: true }],
  patterns: [
    { group: ['@apollo/client/*'], message: DATA_MESSAGE, allowTypeImports: true },
    { regex: '(^|/)js/queries(/|$)', message: DATA_MESSAGE },
    { regex: '(^|/)utils/cache-utils(/|$)', message: DATA_MESSAGE },
    { regex: '(^|/)utils/optimistic(/|$)', message: DATA_MESSAGE },
    { regex: '(^|/)utils/startup/api(/|$)', message: DATA_MESSAGE },
  ],
};

// Hooks, services and helpers sit below the screens; only the UI-state stores are shared.
const layerRestrictions = {
  patterns: [
    {
      regex: '^(\\.\\./)+components/(?!stores/)',
      message: 'Code below the screens may import only the stores of src/components/stores/.',
    },
  ],
};

// The markdown renderer and its plugins stay behind MarkdownEnhanced, as the headless
// primitives stay behind the kit; raw HTML in markdown is never parsed.
const MARKDOWN_MESSAGE = 'Render markdown with components/basics/MarkdownEnhanced.';
const RAW_MARKDOWN_MESSAGE = 'Markdown is rendered without raw HTML.';
const markdownRawRestrictions = {
  patterns: [{ group: ['rehype-raw', 'rehype-raw/*'], message: RAW_MARKDOWN_MESSAGE }],
};
const markdownRestrictions = {
  paths: [
    { name: 'react-markdown', message: MARKDOWN_MESSAGE },
    { name: 'remark-gfm', message: MARKDOWN_MESSAGE },
  ],
  patterns: [
    {
      group: ['remark-*', 'rehype-*', 'micromark*', 'mdast-*', 'hast-*'],
      message: MARKDOWN_MESSAGE,
    },
  ],
};

// Markup reaches the page through components, never as raw HTML.
const RAW_HTML_MESSAGE = 'Render through components; raw HTML is not allowed.';
const noRawHtml = [
  "JSXAttribute[name.name='dangerouslySetInnerHTML']",
  "Property[key.name='dangerouslySetInnerHTML']",
  "Property[key.value='dangerouslySetInnerHTML']",
].map((selector) => ({ selector, message: RAW_HTML_MESSAGE }));

const restrictImports = (...sets) => ({
  '@typescript-eslint/no-restricted-imports': [
    'error',
    {
      paths: sets.flatMap((set) => set.paths ?? []),
      patterns: sets.flatMap((set) => set.patterns ?? []),
    },
  ],
});

// Tests and their kits build the client and the data that the providers give the screens.
const TEST_FILES = ['src/**/*.test.{ts,tsx}', 'src/**/*.testkit.{ts,tsx}'];

export default tseslint.config(
  { ignores: ['dist', 'dist-e2e', 'node_modules', 'e2e/artifacts'] },
  {
    files: ['**/*.{ts,tsx}'],
    extends: [js.configs.recommended, ...tseslint.configs.recommendedTypeChecked],
    languageOptions: {
      globals: globals.browser,
      parserOptions: {
        projectService: true,
        tsconfigRootDir: import.meta.dirname,
      },
    },
    plugins: { 'react-hooks': reactHooks },
    rules: {
      ...reactHooks.configs.recommended.rules,
      '@typescript-eslint/no-explicit-any': 'error',
      '@typescript-eslint/consistent-type-imports': 'error',
      '@typescript-eslint/no-floating-promises': 'error',
      'no-restricted-syntax': ['error', ...noRawHtml],
    },
  },
  // Each file set below holds every import restriction that applies to it in one rule: a later
  // block replaces an earlier block's options for the same rule.
  {
    files: ['**/*.{ts,tsx}'],
    ignores: ['src/prismel/**'],
    rules: restrictImports(kitRestrictions),
  },
  {
    files: ['src/**/*.{ts,tsx}'],
    ignores: ['src/prismel/**'],
    rules: restrictImports(kitRestrictions, kitIndexRestrictions, markdownRestrictions),
  },
  {
    // The providers create the client and hand it to the tree.
    files: ['src/components/**/*.{ts,tsx}'],
    ignores: [
      'src/components/App/AppProviders.tsx',
      'src/components/App/AppWithProviders.tsx',
      ...TEST_FILES,
    ],
    rules: restrictImports(
      kitRestrictions,
      kitIndexRestrictions,
      dataRestrictions,
      markdownRestrictions,
    ),
  },
  {
    files: ['src/components/basics/MarkdownEnhanced/**/*.{ts,tsx}'],
    ignores: TEST_FILES,
    rules: restrictImports(
      kitRestrictions,
      kitIndexRestrictions,
      dataRestrictions,
      markdownRawRestrictions,
    ),
  },
  {
    files: ['src/utils/**/*.{ts,tsx}', 'src/js/**/*.{ts,tsx}', 'src/hooks/**/*.{ts,tsx}'],
    ignores: TEST_FILES,
    rules: restrictImports(
      kitRestrictions,
      kitIndexRestrictions,
      layerRestrictions,
      markdownRestrictions,
    ),
  },
  {
    files: ['**/*.js'],
    extends: [js.configs.recommended],
    languageOptions: { globals: globals.node },
    rules: { 'no-restricted-syntax': ['error', ...noRawHtml] },
  },
);
