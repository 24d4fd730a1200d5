import { defaultTheme } from '../../prismel/themes/default';

export const title = 'Tokens and colours';

function Swatches({ group }: { group: Record<string, string> }) {
  return (
    <div className="grid grid-cols-[repeat(auto-fill,minmax(140px,1fr))] gap-3">
      {Object.entries(group).map(([name, value]) => (
        <div key={name} className="flex items-center gap-2">
          <span
            className="size-8 shrink-0 rounded-sm border border-primaryBorder"
            style={{ background: value }}
          />
          <span className="truncate text-xs text-secondaryText">{name}</span>
        </div>
      ))}
    </div>
  );
}

export default function Tokens() {
  return (
    <div className="flex flex-col gap-6">
      <div>
        <h3 className="mb-2 text-sm font-medium text-secondaryText">Colours</h3>
        <Swatches group={defaultTheme.colors} />
      </div>
      <div>
        <h3 className="mb-2 text-sm font-medium text-secondaryText">Shadows</h3>
        <div className="flex flex-wrap gap-6 bg-secondary p-4 rounded-lg">
          {Object.entries(defaultTheme.boxShadow).map(([name, value]) => (
            <div
              key={name}
              className="flex h-16 w-28 items-center justify-center rounded-lg bg-primary text-xs"
              style={{ boxShadow: value }}
            >
              {name}
            </div>
          ))}
        </div>
      </div>
      <div>
        <h3 className="mb-2 text-sm font-medium text-secondaryText">Corners</h3>
        <div className="flex flex-wrap gap-4">
          {Object.entries(defaultTheme.borderRadius).map(([name, value]) => (
            <div
              key={name}
              className="flex size-16 items-center justify-center border border-borderStrong bg-secondary text-xs"
              style={{ borderRadius: value }}
            >
              {name}
            </div>
          ))}
        </div>
      </div>
      <div>
        <h3 className="mb-2 text-sm font-medium text-secondaryText">Type</h3>
        <div className="flex flex-col gap-1">
          {Object.entries(defaultTheme.fontSize).map(([name, value]) => (
            <span key={name} style={{ fontSize: value }}>
              {name} · {value} · The quick brown fox
            </span>
          ))}
        </div>
      </div>
      <div>
        <h3 className="mb-2 text-sm font-medium text-secondaryText">Text on surfaces</h3>
        <div className="grid grid-cols-3 gap-3 text-sm">
          <div className="rounded-lg bg-surface-1 p-3 text-primaryText">
            primaryText on surface-1
          </div>
          <div className="rounded-lg bg-surface-2 p-3 text-secondaryText">
            secondaryText on surface-2
          </div>
          <div className="rounded-lg bg-surface-3 p-3 text-tertiaryText">
            tertiaryText on surface-3
          </div>
          <div className="rounded-lg bg-dark p-3 text-darkTextPrimary">darkTextPrimary on dark</div>
          <div className="rounded-lg bg-accent-soft p-3 text-accent">accent on accent-soft</div>
          <div className="rounded-lg bg-blue/20 p-3 text-blue">blue on blue/20</div>
        </div>
      </div>
    </div>
  );
}
