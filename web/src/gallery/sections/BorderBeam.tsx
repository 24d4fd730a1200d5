import { useState } from 'react';
import { BorderBeam } from '../../prismel/components/BorderBeam';
import type { BeamColorVariant, BeamSize, BeamTheme } from '../../prismel/components/BorderBeam';

const SIZES: BeamSize[] = ['sm', 'md', 'line'];
const VARIANTS: BeamColorVariant[] = ['colorful', 'mono', 'ocean', 'sunset'];
const THEMES: { theme: BeamTheme; surface: string; field: string; text: string }[] = [
  {
    theme: 'dark',
    surface: 'bg-[#0d1014]',
    field: 'bg-[#13171c] border-white/10',
    text: 'text-white/70',
  },
  {
    theme: 'light',
    surface: 'bg-white',
    field: 'bg-[#f7f7f8] border-[#dde1e8]',
    text: 'text-[#5f6670]',
  },
];

function Field({ size, className }: { size: BeamSize; className: string }) {
  return (
    <div
      className={`border ${className} ${size === 'line' ? 'h-9' : 'h-14'} ${
        size === 'sm' ? 'rounded-[18px]' : 'rounded-2xl'
      }`}
    />
  );
}

export const title = 'Border beam';

export default function BorderBeamSection() {
  const [active, setActive] = useState(true);
  const [events, setEvents] = useState<string[]>([]);
  const log = (text: string) => setEvents((list) => [...list.slice(-3), text]);

  return (
    <section className="flex flex-col gap-4 text-primaryText">
      <div className="flex items-center gap-3 text-sm">
        <button
          type="button"
          className="rounded-lg border border-borderDefault px-3 py-1.5 hover:bg-hover"
          onClick={() => setActive((on) => !on)}
        >
          {active ? 'Deactivate' : 'Activate'}
        </button>
        <span className="text-secondaryText">{events.join(' → ') || 'fade events show here'}</span>
      </div>
      {THEMES.map(({ theme, surface, field, text }) => (
        <div key={theme} className={`grid grid-cols-4 gap-4 rounded-xl p-4 ${surface}`}>
          {SIZES.flatMap((size) =>
            VARIANTS.map((variant) => (
              <div key={`${size}-${variant}`} className="flex flex-col gap-1.5">
                <span className={`text-xs ${text}`}>
                  {size} · {variant} · {theme}
                </span>
                <BorderBeam
                  size={size}
                  colorVariant={variant}
                  theme={theme}
                  active={active}
                  onActivate={
                    size === 'md' && variant === 'colorful' && theme === 'dark'
                      ? () => log('activated')
                      : undefined
                  }
                  onDeactivate={
                    size === 'md' && variant === 'colorful' && theme === 'dark'
                      ? () => log('deactivated')
                      : undefined
                  }
                >
                  <Field size={size} className={field} />
                </BorderBeam>
              </div>
            )),
          )}
        </div>
      ))}
      <div className="grid grid-cols-4 gap-4">
        {[
          { label: 'theme auto', props: { theme: 'auto' as const } },
          { label: 'static colours', props: { staticColors: true } },
          { label: 'strength 0.4', props: { strength: 0.4 } },
          { label: 'duration 6 s', props: { duration: 6 } },
        ].map(({ label, props }) => (
          <div key={label} className="flex flex-col gap-1.5">
            <span className="text-xs text-secondaryText">{label}</span>
            <BorderBeam active={active} {...props}>
              <div className="h-14 rounded-2xl border border-borderDefault bg-surface-1" />
            </BorderBeam>
          </div>
        ))}
      </div>
    </section>
  );
}
