import { render } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import * as kit from './index';
import type { IconComponent } from './types';

const SINGLE = [
  'hvAgent',
  'hvAllSpaces',
  'hvArrowDown',
  'hvArrowLeftSmall',
  'hvArrowRightLeft',
  'hvArrowUp',
  'hvArrowUpDown',
  'hvArrowUpFromDot',
  'hvBrackets',
  'hvBrush',
  'hvChartPie',
  'hvChat',
  'hvCheck',
  'hvChrevronDown',
  'hvChrevronLeft',
  'hvChrevronRight',
  'hvChrevronUp',
  'hvChrevronsUpDown',
  'hvCircleCircle',
  'hvCirclePlus',
  'hvClipboardPlus',
  'hvClock',
  'hvClose',
  'hvCopy',
  'hvCopyPlus',
  'hvCopyUrl',
  'hvCreditCard',
  'hvDisplay',
  'hvDownload',
  'hvEllipsis',
  'hvEmail',
  'hvExport',
  'hvEye',
  'hvEyeOff',
  'hvFilter',
  'hvFlag',
  'hvFolder',
  'hvGripVertical',
  'hvHeadset',
  'hvHistory',
  'hvImage',
  'hvImprove',
  'hvInsert',
  'hvLayoutGrid',
  'hvLayoutList',
  'hvLink',
  'hvList',
  'hvListCheck',
  'hvListX',
  'hvLock',
  'hvLong',
  'hvMaximize',
  'hvMic',
  'hvMicOff',
  'hvPanelLeft',
  'hvPaperclip',
  'hvPause',
  'hvPen',
  'hvPencil',
  'hvPhone',
  'hvPictureInPicture2',
  'hvPlay',
  'hvPlus',
  'hvPower',
  'hvRefresh',
  'hvRocket',
  'hvScreenShare',
  'hvScreenShareFill',
  'hvSearch',
  'hvSend',
  'hvSettings',
  'hvSettings2',
  'hvShare',
  'hvShort',
  'hvSimplify',
  'hvSmartphone',
  'hvSmile',
  'hvSpell',
  'hvSpinner',
  'hvStateIcon7',
  'hvStateIcon11',
  'hvStop',
  'hvStory',
  'hvStoryWhite',
  'hvSubtask',
  'hvSummarize',
  'hvTag',
  'hvTask',
  'hvThumbDown',
  'hvThumbUp',
  'hvTone',
  'hvTrash',
  'hvUpload',
  'hvUploadStory',
  'hvUser',
  'hvUserPlus',
  'hvUsers',
  'hvVideo',
  'hvVideoOff',
  'hvWorkspace',
  'hvWorld',
];
const TWO_TONE = [
  'hvBiAskAiMono',
  'hvBiBellMono',
  'hvBiCalendar',
  'hvBiCalendarMono',
  'hvBiCard',
  'hvBiChat',
  'hvBiChatMono',
  'hvBiDoc',
  'hvBiDocMono',
  'hvBiFile',
  'hvBiFileMono',
  'hvBiFolder',
  'hvBiHomeMono',
  'hvBiMeet',
  'hvBiMeetMono',
  'hvBiRocket',
  'hvBiTask',
  'hvBiTaskMono',
  'hvBiUsers',
];
const MULTI = [
  'hvMuApple',
  'hvMuFigma',
  'hvMuFileImage',
  'hvMuFilePdf',
  'hvMuFileSlide',
  'hvMuFileStandard',
  'hvMuFileUnknown',
  'hvMuFileVideo',
  'hvMuFileWord',
  'hvMuFileXls',
  'hvMuGoogle',
  'hvMuGoogleCalendar',
  'hvMuGoogleDoc',
  'hvMuGoogleExcel',
  'hvMuGoogleSlide',
  'hvMuLaptop',
  'hvMuLogo',
  'hvMuLogoBrain',
  'hvMuLogoGrey',
  'hvMuLogoPersonal',
  'hvMuPlus',
  'hvMuTask',
];
const EXPECTED = [...SINGLE, ...TWO_TONE, ...MULTI];

const exported = Object.keys(kit).filter((name) => name.startsWith('hv'));
const icons = kit as unknown as Record<string, IconComponent>;

const MONO_STATES = [
  {},
  { 'data-accent': true },
  { 'data-main-color': 'white' },
  { 'data-main-color': 'white', 'data-accent': true },
  { 'data-accent': '', 'data-mono-gradient': 'true' },
];

// Every id an svg defines, and every id its paints and references point at.
function idsOf(svg: Element) {
  const defined = [...svg.querySelectorAll('[id]')].map((el) => el.id);
  const referenced: string[] = [];
  for (const el of [svg, ...svg.querySelectorAll('*')]) {
    for (const attr of el.attributes) {
      for (const m of attr.value.matchAll(/url\(#([^)]+)\)/g)) referenced.push(m[1] ?? '');
      if (/^(xlink:)?href$/.test(attr.name) && attr.value.startsWith('#'))
        referenced.push(attr.value.slice(1));
    }
  }
  return { defined, referenced };
}

describe('icon set', () => {
  it('exports exactly the named icons of the three families', () => {
    expect(SINGLE).toHaveLength(101);
    expect(TWO_TONE).toHaveLength(19);
    expect(MULTI).toHaveLength(22);
    expect(new Set(EXPECTED).size).toBe(142);
    expect(new Set(exported)).toEqual(new Set(EXPECTED));
    expect(exported).toHaveLength(142);
  });

  it.each(EXPECTED)('%s draws one svg with a viewBox and no id twice', (name) => {
    const Drawing = icons[name];
    if (!Drawing) throw new Error(`${name} is not exported`);
    const states = name.endsWith('Mono') ? MONO_STATES : [{}, { alternateColor: true }];
    for (const state of states) {
      const { container, unmount } = render(<Drawing {...state} />);
      const svg = container.querySelector('svg');
      expect(svg).not.toBeNull();
      expect(container.querySelectorAll(':scope > svg')).toHaveLength(1);
      expect(svg?.getAttribute('viewBox')).toMatch(/^0 0 [\d.]+ [\d.]+$/);
      const { defined, referenced } = idsOf(svg as SVGSVGElement);
      expect(new Set(defined).size).toBe(defined.length);
      for (const id of referenced) expect(defined).toContain(id);
      // The family options are read by the icon, never written into the page.
      expect(svg?.hasAttribute('alternateColor')).toBe(false);
      unmount();
    }
  });

  it.each(['hvBiTask', 'hvBiCalendar', 'hvBiTaskMono', 'hvMuLogoPersonal', 'hvScreenShareFill'])(
    'two %s on one page keep their own ids, each resolving inside its own svg',
    (name) => {
      const Drawing = icons[name] as IconComponent;
      const { container } = render(
        <div>
          <Drawing data-accent data-main-color="white" />
          <Drawing data-accent data-main-color="white" alternateColor />
        </div>,
      );
      const [first, second] = [...container.querySelectorAll('svg')];
      const a = idsOf(first as SVGSVGElement);
      const b = idsOf(second as SVGSVGElement);
      expect(a.defined.length).toBeGreaterThan(0);
      expect(a.defined.filter((id) => b.defined.includes(id))).toEqual([]);
      for (const id of a.referenced) expect(a.defined).toContain(id);
      for (const id of b.referenced) expect(b.defined).toContain(id);
    },
  );
});

describe('glass icons', () => {
  const stops = (svg: Element) =>
    [...svg.querySelectorAll('linearGradient')][0]?.querySelectorAll('stop');

  it.each([
    ['hvBiTask', {}, ['#839499', '#6B7A80']],
    ['hvBiTask', { alternateColor: true }, ['#FFB400', '#CC9100']],
    ['hvBiRocket', { alternateColor: true }, ['#10B981', '#059669']],
    ['hvBiChat', { alternateColor: true }, ['#05D677', '#04B866']],
    ['hvBiFile', { alternateColor: true }, ['#FF4570', '#E63946']],
    ['hvBiDoc', {}, ['#839499', '#839499']],
    ['hvBiMeet', { alternateColor: true }, ['#0fc8ef', '#0891b2']],
    ['hvBiCalendar', { alternateColor: true }, ['#575757', '#151515']],
    ['hvBiTask', { alternateColor: true, specificColor: '#123456' }, ['#123456', '#123456']],
  ])('%s with %j has the rear gradient %j', (name, props, expected) => {
    const Drawing = icons[name] as IconComponent;
    const { container } = render(<Drawing {...props} />);
    const colors = [...(stops(container) ?? [])].map((s) => s.getAttribute('stop-color'));
    expect(colors).toEqual(expected);
  });

  it('keeps two task icons with different colours apart on one page', () => {
    const { container } = render(
      <>
        <kit.hvBiTask />
        <kit.hvBiTask alternateColor />
      </>,
    );
    const [neutral, alternate] = [...container.querySelectorAll('svg')].map((svg) => {
      const rearFill = svg.querySelector('g[mask] path')?.getAttribute('fill') ?? '';
      const id = /url\(#(.+)\)/.exec(rearFill)?.[1] ?? '';
      return svg.querySelector(`[id="${id}"] stop`)?.getAttribute('stop-color');
    });
    expect([neutral, alternate]).toEqual(['#839499', '#FFB400']);
  });
});
