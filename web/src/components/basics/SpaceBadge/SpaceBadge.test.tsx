import { cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { SpaceBadge, type SpaceBadgeSize } from '.';

afterEach(cleanup);

describe('SpaceBadge', () => {
  it('shows nothing without a space', () => {
    const { container } = render(<SpaceBadge space={null} />);
    expect(container.innerHTML).toBe('');
  });

  it.each<[SpaceBadgeSize, string, string]>([
    ['3xsmall', 'size-4', '10'],
    ['2xsmall', 'size-5', '12'],
    ['xsmall', 'size-6', '16'],
    ['small', 'size-8', '18'],
  ])('the personal space at %s: a %s box holding the personal mark of %s px', (size, box, px) => {
    render(<SpaceBadge space={{ id: 'me', name: 'Personal', isPersonal: true }} size={size} />);
    const mark = screen.getByTestId('space-badge-personal');
    expect(mark.className.split(' ')).toContain(box);
    expect(mark.querySelector('svg')?.getAttribute('width')).toBe(px);
    expect(screen.getByText('Personal')).toBeTruthy();
  });

  it.each([
    ['the upper-case first letter', 'launch', 'L'],
    ['"U" for a space without a name', undefined, 'U'],
  ])('another space without logo shows %s on its colour', (_case, name, letter) => {
    render(<SpaceBadge space={{ id: 'p1', name, color: '#336699' }} showName={false} />);
    const fallback = screen.getByText(letter);
    expect(fallback.style.backgroundColor).toBe('rgb(51, 102, 153)');
    expect(screen.queryByTestId('space-badge-personal')).toBeNull();
    expect(screen.queryByText('launch')).toBeNull();
  });

  it('cuts the name with an ellipsis and takes its class', () => {
    render(<SpaceBadge space={{ id: 'p1', name: 'launch' }} nameClassName="text-xs" />);
    const name = screen.getByText('launch');
    expect(name.className).toContain('truncate');
    expect(name.className).toContain('text-xs');
    expect(name.className).not.toContain('text-sm');
  });
});
