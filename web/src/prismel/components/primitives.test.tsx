import { cleanup, render } from '@testing-library/react';
import { createRef } from 'react';
import type { ReactElement, RefObject } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import { Accordion } from './Accordion';
import { Avatar } from './Avatar';
import { Badge } from './Badge';
import { Checkbox } from './Checkbox';
import { Collapsible } from './Collapsible';
import { Input } from './Input';
import { Progress } from './Progress';
import { Separator } from './Separator';
import { Skeleton } from './Skeleton';
import { Switch } from './Switch';
import { Tabs } from './Tabs';

afterEach(cleanup);

function classesOf(ui: ReactElement, selector = '[data-probe]'): string[] {
  const { container } = render(ui);
  const el = container.querySelector(selector);
  if (!el) throw new Error(`nothing matches ${selector}`);
  return (el.getAttribute('class') ?? '').split(/\s+/);
}

describe('variant and size classes', () => {
  it.each<[string, ReactElement, string[], string[]]>([
    [
      'Badge default',
      <Badge data-probe />,
      ['bg-primary', 'border-primaryBorder', 'px-3', 'py-1.5', 'text-md'],
      [],
    ],
    [
      'Badge blue',
      <Badge data-probe variant="blue" />,
      ['bg-blue', 'text-white', 'hover:bg-blue-hover'],
      ['bg-primary'],
    ],
    ['Badge red', <Badge data-probe variant="red" />, ['bg-red', 'hover:bg-red-hover'], []],
    ['Badge grey', <Badge data-probe variant="grey" />, ['bg-grey', 'hover:bg-grey-hover'], []],
    [
      'Badge green has no hover',
      <Badge data-probe variant="green" />,
      ['bg-green', 'text-white'],
      ['hover:bg-green-hover'],
    ],
    [
      'Badge yellow',
      <Badge data-probe variant="yellow" />,
      ['bg-yellow', 'text-black'],
      ['text-white'],
    ],
    [
      'Badge 2xsmall',
      <Badge data-probe size="2xsmall" />,
      ['px-2', 'py-0.5', 'text-xs'],
      ['text-md'],
    ],
    ['Badge xsmall', <Badge data-probe size="xsmall" />, ['px-2', 'py-1', 'text-xs'], []],
    ['Badge small', <Badge data-probe size="small" />, ['px-3', 'py-1', 'text-base'], []],
    ['Badge large', <Badge data-probe size="large" />, ['px-4', 'py-2', 'text-lg'], []],
    [
      'Avatar default',
      <Avatar data-probe />,
      ['border', 'border-[#d1d5db]', 'size-10', 'rounded-xsmall'],
      [],
    ],
    ['Avatar primary', <Avatar data-probe variant="primary" />, ['border-0'], ['border-[#d1d5db]']],
    [
      'Avatar secondary',
      <Avatar data-probe variant="secondary" />,
      ['border-2', 'border-primary'],
      [],
    ],
    [
      'Avatar 3xsmall',
      <Avatar data-probe size="3xsmall" />,
      ['size-4', 'rounded-[4px]'],
      ['size-10'],
    ],
    ['Avatar 2xsmall', <Avatar data-probe size="2xsmall" />, ['size-5', 'rounded-[4px]'], []],
    ['Avatar xsmall', <Avatar data-probe size="xsmall" />, ['size-6', 'rounded-[5px]'], []],
    ['Avatar small', <Avatar data-probe size="small" />, ['size-8', 'rounded-[5px]'], []],
    ['Avatar large', <Avatar data-probe size="large" />, ['size-12', 'rounded-small'], []],
    ['Avatar xlarge', <Avatar data-probe size="xlarge" />, ['size-20', 'rounded-small'], []],
    [
      'Input medium',
      <Input data-probe />,
      ['h-11', 'text-sm', 'pl-6', 'pr-2', 'rounded-xsmall'],
      [],
    ],
    ['Input small', <Input data-probe fontSize="small" />, ['h-8', 'text-xs'], ['h-11']],
    ['Input large', <Input data-probe fontSize="large" />, ['h-14', 'text-base'], []],
    ['Checkbox medium', <Checkbox data-probe />, ['size-4'], []],
    ['Checkbox small', <Checkbox data-probe size="small" />, ['size-3.5'], ['size-4']],
    ['Checkbox large', <Checkbox data-probe size="large" />, ['size-5'], []],
    ['Switch medium', <Switch data-probe />, ['h-5', 'w-9', 'shadow-sm', 'bg-secondary'], []],
    ['Switch small', <Switch data-probe size="small" />, ['h-4', 'w-7'], ['h-5']],
    ['Switch large', <Switch data-probe size="large" />, ['h-6', 'w-11'], []],
    ['Switch without shadow', <Switch data-probe shadow={false} />, [], ['shadow-sm']],
    [
      'Skeleton squared',
      <Skeleton data-probe />,
      ['rounded-xsmall', 'bg-primary-hover', 'animate-pulse-custom'],
      [],
    ],
    [
      'Skeleton rounded',
      <Skeleton data-probe version="rounded" />,
      ['rounded-full'],
      ['rounded-xsmall'],
    ],
    ['Separator default colour', <Separator data-probe />, ['bg-primaryBorder', 'w-full'], []],
    [
      'Separator vertical',
      <Separator data-probe orientation="vertical" color="bg-red" />,
      ['bg-red', 'h-full'],
      ['bg-primaryBorder', 'w-full'],
    ],
  ])('%s', (_name, ui, present, absent) => {
    const classes = classesOf(ui);
    for (const c of present) expect(classes).toContain(c);
    for (const c of absent) expect(classes).not.toContain(c);
  });

  it.each<[string, ReactElement, string]>([
    ['thumb of medium', <Switch defaultChecked />, 'data-[state=checked]:translate-x-4'],
    [
      'thumb of small',
      <Switch defaultChecked size="small" />,
      'data-[state=checked]:translate-x-3',
    ],
    [
      'thumb of large',
      <Switch defaultChecked size="large" />,
      'data-[state=checked]:translate-x-5',
    ],
  ])('Switch %s travels the track less its insets', (_name, ui, translate) => {
    expect(classesOf(ui, 'button > span')).toContain(translate);
  });
});

describe('a screen’s classes win over the kit’s', () => {
  it.each<[string, ReactElement, string[], string[]]>([
    [
      'Badge corner and margin',
      <Badge data-probe className="m-4 rounded-full" />,
      ['m-4', 'rounded-full'],
      ['rounded-xsmall'],
    ],
    [
      'Badge padding',
      <Badge data-probe size="large" className="px-1" />,
      ['px-1', 'py-2'],
      ['px-4'],
    ],
    [
      'Avatar corner',
      <Avatar data-probe size="large" className="rounded-full" />,
      ['rounded-full'],
      ['rounded-small'],
    ],
    [
      'Input corner and height',
      <Input data-probe className="h-9 rounded-small" />,
      ['h-9', 'rounded-small'],
      ['h-11', 'rounded-xsmall'],
    ],
    [
      'Input surface',
      <Input data-probe className="bg-secondary" />,
      ['bg-secondary'],
      ['bg-primary'],
    ],
    [
      'Checkbox corner',
      <Checkbox data-probe className="rounded-full" />,
      ['rounded-full'],
      ['rounded-[4px]'],
    ],
    ['Switch size', <Switch data-probe className="w-12" />, ['w-12'], ['w-9']],
    [
      'Skeleton corner',
      <Skeleton data-probe className="rounded-modal" />,
      ['rounded-modal'],
      ['rounded-xsmall'],
    ],
    [
      'Separator colour and margin',
      <Separator data-probe className="my-2 bg-divider" />,
      ['my-2', 'bg-divider'],
      ['bg-primaryBorder'],
    ],
    [
      'Tabs list rule',
      <Tabs>
        <Tabs.List data-probe className="border-b-0 justify-start" />
      </Tabs>,
      ['border-b-0', 'justify-start'],
      ['border-b', 'justify-center'],
    ],
    [
      'Progress ring colour',
      <Progress.Ring data-probe color="text-blue" className="m-1" />,
      ['text-blue', 'm-1'],
      ['text-primaryBorder'],
    ],
    [
      'Progress bar track',
      <Progress.Bar data-probe className="h-2 bg-secondary" />,
      ['h-2', 'bg-secondary'],
      ['h-4', 'bg-[#e5e7eb]'],
    ],
  ])('%s', (_name, ui, present, absent) => {
    const classes = classesOf(ui);
    for (const c of present) expect(classes).toContain(c);
    for (const c of absent) expect(classes).not.toContain(c);
  });

  it('Input puts container classes on the wrapper, not on the field', () => {
    const { container } = render(<Input classNameContainer="mt-3" className="mb-1" />);
    const field = container.querySelector('input');
    expect(field?.parentElement?.className).toContain('mt-3');
    expect(field?.className).toContain('mb-1');
    expect(field?.className).not.toContain('mt-3');
  });
});

describe('refs reach the element', () => {
  function refCase<T extends Element>(
    name: string,
    make: (ref: RefObject<T | null>) => ReactElement,
    type: abstract new (...args: never[]) => T,
    tag?: string,
  ): [string, () => void] {
    return [
      name,
      () => {
        const ref = createRef<T>();
        render(make(ref));
        expect(ref.current).toBeInstanceOf(type);
        if (tag) expect(ref.current?.tagName.toLowerCase()).toBe(tag);
      },
    ];
  }

  it.each([
    refCase<HTMLInputElement>('Input', (ref) => <Input ref={ref} />, HTMLInputElement),
    refCase<HTMLSpanElement>('Avatar', (ref) => <Avatar ref={ref} />, HTMLSpanElement),
    refCase<HTMLSpanElement>(
      'Avatar.Fallback',
      (ref) => (
        <Avatar>
          <Avatar.Fallback ref={ref}>A</Avatar.Fallback>
        </Avatar>
      ),
      HTMLSpanElement,
    ),
    refCase<HTMLSpanElement>('Badge', (ref) => <Badge ref={ref} />, HTMLSpanElement),
    refCase<HTMLButtonElement>('Checkbox', (ref) => <Checkbox ref={ref} />, HTMLButtonElement),
    refCase<HTMLButtonElement>('Switch', (ref) => <Switch ref={ref} />, HTMLButtonElement),
    refCase<HTMLDivElement>('Separator', (ref) => <Separator ref={ref} />, HTMLDivElement),
    refCase<HTMLDivElement>('Skeleton', (ref) => <Skeleton ref={ref} />, HTMLDivElement),
    refCase<HTMLDivElement>('Progress', (ref) => <Progress ref={ref} />, HTMLDivElement),
    refCase<HTMLDivElement>('Progress.Bar', (ref) => <Progress.Bar ref={ref} />, HTMLDivElement),
    refCase<HTMLDivElement>(
      'Progress.Balls',
      (ref) => <Progress.Balls ref={ref} />,
      HTMLDivElement,
    ),
    refCase<HTMLDivElement>('Progress.Ring', (ref) => <Progress.Ring ref={ref} />, HTMLDivElement),
    refCase<HTMLDivElement>('Collapsible', (ref) => <Collapsible ref={ref} />, HTMLDivElement),
    refCase<HTMLButtonElement>(
      'Collapsible.Trigger',
      (ref) => (
        <Collapsible>
          <Collapsible.Trigger ref={ref}>Open</Collapsible.Trigger>
        </Collapsible>
      ),
      HTMLButtonElement,
    ),
    refCase<HTMLDivElement>(
      'Collapsible.Content',
      (ref) => (
        <Collapsible defaultOpen>
          <Collapsible.Content ref={ref}>Body</Collapsible.Content>
        </Collapsible>
      ),
      HTMLDivElement,
    ),
    refCase<HTMLDivElement>('Accordion', (ref) => <Accordion ref={ref} />, HTMLDivElement),
    refCase<HTMLButtonElement>(
      'Accordion.Trigger',
      (ref) => (
        <Accordion>
          <Accordion.Item value="a">
            <Accordion.Trigger ref={ref}>A</Accordion.Trigger>
          </Accordion.Item>
        </Accordion>
      ),
      HTMLButtonElement,
    ),
    refCase<HTMLDivElement>('Tabs', (ref) => <Tabs ref={ref} />, HTMLDivElement),
    refCase<HTMLButtonElement>(
      'Tabs.Trigger',
      (ref) => (
        <Tabs>
          <Tabs.List>
            <Tabs.Trigger ref={ref} value="a">
              A
            </Tabs.Trigger>
          </Tabs.List>
        </Tabs>
      ),
      HTMLButtonElement,
    ),
  ])('%s', (_name, run) => run());
});

describe('standard attributes pass through', () => {
  it.each<[string, ReactElement]>([
    ['Input', <Input data-probe aria-label="Name" id="x" />],
    ['Badge', <Badge data-probe aria-label="Name" id="x" />],
    ['Checkbox', <Checkbox data-probe aria-label="Name" id="x" />],
    ['Switch', <Switch data-probe aria-label="Name" id="x" />],
    ['Skeleton', <Skeleton data-probe aria-label="Name" id="x" />],
    ['Progress.Ring', <Progress.Ring data-probe aria-label="Name" id="x" />],
    ['Tabs', <Tabs data-probe aria-label="Name" id="x" />],
  ])('%s', (_name, ui) => {
    const { container } = render(ui);
    const el = container.querySelector('[data-probe]');
    expect(el?.id).toBe('x');
    expect(el?.getAttribute('aria-label')).toBe('Name');
  });
});
