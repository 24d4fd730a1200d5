import { cleanup, render } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { Skeleton } from '.';
import type { SkeletonProps } from '.';
import { Separator } from '../Separator';
import type { SeparatorProps } from '../Separator';

afterEach(cleanup);

const block = (props: SkeletonProps) =>
  render(<Skeleton {...props} />).container.firstElementChild as HTMLElement;

describe('Skeleton', () => {
  it.each<[string, SkeletonProps, string, string, boolean, boolean]>([
    ['pixels', { width: 120, height: 16 }, '120px', '16px', false, false],
    [
      'fullWidth ignores width',
      { width: 120, height: 16, fullWidth: true },
      '',
      '16px',
      true,
      false,
    ],
    [
      'fullHeight ignores height',
      { width: 120, height: 16, fullHeight: true },
      '120px',
      '',
      false,
      true,
    ],
  ])('%s', (_name, props, width, height, fullW, fullH) => {
    const el = block(props);
    expect(el.style.width).toBe(width);
    expect(el.style.height).toBe(height);
    expect(el.classList.contains('w-full')).toBe(fullW);
    expect(el.classList.contains('h-full')).toBe(fullH);
  });

  it('pulses over two seconds', () => {
    expect(block({}).style.animationDuration).toBe('2s');
  });
});

const line = (props: SeparatorProps) =>
  render(<Separator {...props} />).container.firstElementChild as HTMLElement;

describe('Separator', () => {
  it.each<[string, SeparatorProps, Partial<CSSStyleDeclaration>]>([
    ['horizontal default', {}, { minHeight: '1px', minWidth: '' }],
    ['vertical', { orientation: 'vertical' }, { minWidth: '1px', minHeight: '' }],
    ['thickness', { thickness: '3px' }, { minHeight: '3px' }],
    [
      'styles merged in',
      { thickness: '2px', styles: { marginTop: '4px' } },
      { minHeight: '2px', marginTop: '4px' },
    ],
  ])('%s', (_name, props, style) => {
    const el = line(props);
    for (const [key, value] of Object.entries(style))
      expect(el.style[key as 'minHeight']).toBe(value);
  });

  it.each<[boolean | undefined, string | null]>([
    [undefined, 'none'],
    [true, 'none'],
    [false, 'separator'],
  ])('decorative=%s gives role %s', (decorative, role) => {
    expect(line({ decorative }).getAttribute('role')).toBe(role);
  });
});
