import { useEffect, useState } from 'react';
import type { ComponentType } from 'react';
import { Button } from '../prismel/components/Button';
import { cn } from '../prismel/utils/cn';

type Theme = 'light' | 'dark';

interface SectionModule {
  default: ComponentType;
  title?: string;
}

// Every file of sections/ is one section: its default export, headed by its `title`
// or, without one, by its file name.
const modules = import.meta.glob<SectionModule>(['./sections/*.tsx', '!./sections/*.test.tsx'], {
  eager: true,
});
const sections = Object.entries(modules)
  .map(([path, module]) => {
    const name = /\/([^/]+)\.tsx$/.exec(path)?.[1] ?? path;
    return { id: name, title: module.title ?? name, Section: module.default };
  })
  .sort((a, b) => a.id.localeCompare(b.id));

// `?section=<id>` draws that section alone: the whole page is slow to lay out, and a test
// that works in one section need not pay for the others.
function shownSections() {
  const only = new URLSearchParams(window.location.search).get('section');
  const found = sections.filter(({ id }) => id === only);
  return found.length ? found : sections;
}

function initialTheme(): Theme {
  return new URLSearchParams(window.location.search).get('theme') === 'dark' ? 'dark' : 'light';
}

export function Gallery() {
  const [theme, setTheme] = useState<Theme>(initialTheme);
  const [shown] = useState(shownSections);

  // The gallery is a long page: it scrolls, unlike the application's frame.
  useEffect(() => {
    document.body.style.overflow = 'auto';
  }, []);

  useEffect(() => {
    document.documentElement.dataset.theme = theme;
    const url = new URL(window.location.href);
    url.searchParams.set('theme', theme);
    window.history.replaceState(null, '', url);
  }, [theme]);

  return (
    <div className="min-h-screen bg-app font-sans text-primaryText">
      <header className="sticky top-0 z-10 flex items-center gap-4 border-b border-primaryBorder bg-primary px-8 py-3">
        <h1 className="text-lg font-semibold">prismel</h1>
        <nav className="flex flex-1 flex-wrap gap-3 text-sm">
          {sections.map(({ id, title }) => (
            <a
              key={id}
              href={`#${id}`}
              className="text-secondaryText no-underline first-letter:uppercase hover:text-primaryText"
            >
              {title}
            </a>
          ))}
        </nav>
        <div role="group" aria-label="Theme" className="flex gap-1">
          {(['light', 'dark'] as const).map((name) => (
            <Button
              key={name}
              variant="secondary"
              size="small"
              isActive={theme === name}
              aria-pressed={theme === name}
              className={cn('capitalize', theme === name && 'border-blue')}
              onClick={() => setTheme(name)}
            >
              {name}
            </Button>
          ))}
        </div>
      </header>
      <main className="flex flex-col gap-6 p-8">
        {shown.map(({ id, title, Section }) => (
          <section
            key={id}
            id={id}
            data-testid={`section-${id}`}
            className="rounded-lg border border-primaryBorder bg-primary p-6 shadow-primary"
          >
            <h2 className="mb-4 text-md font-semibold first-letter:uppercase">{title}</h2>
            <Section />
          </section>
        ))}
      </main>
    </div>
  );
}
