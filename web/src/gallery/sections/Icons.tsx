import type { CSSProperties } from 'react';
import * as kit from '../../prismel/components/Icons';
import { Icon, iconColorClasses, ICON_SIZES } from '../../prismel/components/Icons';
import type { IconColor, IconComponent, IconSize } from '../../prismel/components/Icons';

const icons = kit as unknown as Record<string, IconComponent>;
const names = Object.keys(kit)
  .filter((name) => name.startsWith('hv'))
  .sort();

const FAMILIES = [
  { title: 'Single-colour', names: names.filter((n) => !/^hv(Bi|Mu)[A-Z]/.test(n)) },
  { title: 'Two-tone', names: names.filter((n) => /^hvBi[A-Z]/.test(n)) },
  { title: 'Multicolour', names: names.filter((n) => /^hvMu[A-Z]/.test(n)) },
];

const SIZE_SAMPLES = ['hvClose', 'hvSettings', 'hvBiTask', 'hvBiCalendarMono', 'hvMuLogo'];
const MONO = names.filter((n) => n.endsWith('Mono'));
const GLASS = [
  'hvBiTask',
  'hvBiRocket',
  'hvBiChat',
  'hvBiFile',
  'hvBiDoc',
  'hvBiMeet',
  'hvBiCalendar',
];

const MONO_STATES = [
  { label: 'rest', props: {}, dark: false },
  { label: 'accent', props: { 'data-accent': true }, dark: false },
  { label: 'white', props: { 'data-main-color': 'white' }, dark: true },
  {
    label: 'white + accent',
    props: { 'data-main-color': 'white', 'data-accent': true },
    dark: true,
  },
] as const;

// The selected sidebar entry sets these for the bell's gradient clapper.
const bellGradient = {
  '--mono-accent-from': '#ff4570',
  '--mono-accent-to': '#5e6ad2',
} as CSSProperties;

function draw(name: string): IconComponent {
  const drawing = icons[name];
  if (!drawing) throw new Error(`No icon named ${name}`);
  return drawing;
}

// Icons with fixed white (or black) paint are shown on a surface they are drawn for.
const CHIPS: Record<string, string> = {
  hvArrowLeftSmall: 'bg-[#105765]',
  hvScreenShareFill: 'bg-[#105765]',
  hvStateIcon7: 'bg-[#105765]',
  hvStateIcon11: 'bg-[#105765]',
  hvUploadStory: 'bg-[#105765]',
  hvMuApple: 'bg-white',
};

function Cell({ name }: { name: string }) {
  return (
    <figure className="m-0 flex w-28 flex-col items-center gap-1.5 rounded-lg p-2 hover:bg-hover">
      <span className={`flex rounded-md p-0.5 ${CHIPS[name] ?? ''}`}>
        <Icon icon={draw(name)} size="1xlarge" color="primaryText" aria-label={name} />
      </span>
      <figcaption className="w-full truncate text-center text-[10px] text-secondaryText">
        {name}
      </figcaption>
    </figure>
  );
}

export const title = 'Icons';

export default function IconsSection() {
  return (
    <section className="flex flex-col gap-6 text-primaryText">
      <p className="m-0 text-sm text-secondaryText">{names.length} icons</p>

      {FAMILIES.map((family) => (
        <div key={family.title} className="flex flex-col gap-2">
          <h3 className="m-0 text-sm font-medium text-secondaryText">
            {family.title} ({family.names.length})
          </h3>
          <div className="flex flex-wrap gap-1">
            {family.names.map((name) => (
              <Cell key={name} name={name} />
            ))}
          </div>
        </div>
      ))}

      <div className="flex flex-col gap-2">
        <h3 className="m-0 text-sm font-medium text-secondaryText">Sizes</h3>
        {SIZE_SAMPLES.map((name) => (
          <div key={name} className="flex items-end gap-4">
            <span className="w-36 text-xs text-tertiaryText">{name}</span>
            {(Object.keys(ICON_SIZES) as IconSize[]).map((size) => (
              <div key={size} className="flex flex-col items-center gap-1">
                <Icon icon={draw(name)} size={size} />
                <span className="text-[10px] text-tertiaryText">
                  {size} · {ICON_SIZES[size]}
                </span>
              </div>
            ))}
          </div>
        ))}
      </div>

      <div className="flex flex-col gap-2">
        <h3 className="m-0 text-sm font-medium text-secondaryText">Colours</h3>
        <div className="flex flex-wrap gap-4">
          {(Object.keys(iconColorClasses) as IconColor[]).map((color) => (
            <div key={color} className="flex flex-col items-center gap-1">
              <Icon icon={kit.hvSettings} size="xlarge" color={color} />
              <Icon icon={kit.hvBiAskAiMono} size="xlarge" color={color} />
              <span className="text-[10px] text-tertiaryText">{color}</span>
            </div>
          ))}
        </div>
        <div className="flex flex-wrap items-center gap-4 text-xs text-tertiaryText">
          <Icon icon={kit.hvSpinner} size="large" animate="spin" color="accent" />
          <span>spin</span>
          <Icon icon={kit.hvSend} size="large" />
          <Icon icon={kit.hvSend} size="large" filled={false} />
          <span>send filled / outline</span>
        </div>
      </div>

      <div className="flex flex-col gap-2">
        <h3 className="m-0 text-sm font-medium text-secondaryText">Glass icons</h3>
        {[
          { label: 'neutral', props: {} },
          { label: 'alternateColor', props: { alternateColor: true } },
          { label: 'specificColor #c26edc', props: { specificColor: '#c26edc' } },
        ].map((row) => (
          <div key={row.label} className="flex items-center gap-3">
            <span className="w-36 text-xs text-tertiaryText">{row.label}</span>
            {GLASS.map((name) => (
              <Icon key={name} icon={draw(name)} size="3xlarge" {...row.props} />
            ))}
          </div>
        ))}
      </div>

      <div className="flex flex-col gap-2">
        <h3 className="m-0 text-sm font-medium text-secondaryText">Mono icons</h3>
        {MONO_STATES.map((state) => (
          <div
            key={state.label}
            className={`flex w-fit items-center gap-3 rounded-lg px-3 py-2 ${
              state.dark ? 'bg-[#105765]' : 'text-secondaryText'
            }`}
          >
            <span className={`w-28 text-xs ${state.dark ? 'text-white' : 'text-tertiaryText'}`}>
              {state.label}
            </span>
            {MONO.map((name) => (
              <Icon key={name} icon={draw(name)} size="xlarge" {...state.props} />
            ))}
          </div>
        ))}
        <div className="flex items-center gap-3 px-3 text-accent" style={bellGradient}>
          <span className="w-28 text-xs text-tertiaryText">bell gradient</span>
          <Icon icon={kit.hvBiBellMono} size="xlarge" data-accent data-mono-gradient />
          <Icon icon={kit.hvBiCalendarMono} size="small" />
          <span className="text-xs text-tertiaryText">calendar at 14 px: no day</span>
        </div>
      </div>
    </section>
  );
}
