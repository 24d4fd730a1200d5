import { cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { useActivation } from './use-activation';

afterEach(cleanup);

function Column({ name, left }: { name: string; left: number }) {
  const { ref, active } = useActivation<HTMLDivElement>();
  return (
    <div
      ref={ref}
      data-testid={name}
      data-active={String(active)}
      style={{ position: 'absolute', left, top: 0, width: 270, height: 100 }}
    />
  );
}

// A board 600 px wide that scrolls sideways, as the Tasks board does, with its columns at
// the given distances from its left edge.
function Board({ lefts }: { lefts: number[] }) {
  return (
    <div
      data-testid="scroller"
      style={{ position: 'relative', width: 600, height: 120, overflowX: 'auto' }}
    >
      <div style={{ position: 'relative', width: 3000, height: 100 }}>
        {lefts.map((left) => (
          <Column key={left} name={`at-${left}`} left={left} />
        ))}
      </div>
    </div>
  );
}

const isActive = (name: string) => screen.getByTestId(name).dataset.active === 'true';

describe('a column of a board that scrolls sideways', () => {
  it('loads once within 300 px of the part of the board in view, and not before', async () => {
    render(<Board lefts={[0, 750, 1200]} />);
    // In view, 150 px beyond the board's right edge, and 600 px beyond it (answered together).
    await expect.poll(() => isActive('at-0')).toBe(true);
    await expect.poll(() => isActive('at-750')).toBe(true);
    expect(isActive('at-1200')).toBe(false);

    // Scrolled to 400 px: the third column is 200 px beyond the edge now.
    screen.getByTestId('scroller').scrollLeft = 400;
    await expect.poll(() => isActive('at-1200')).toBe(true);
  });

  it('is active before its first paint when it mounts within reach', () => {
    render(<Board lefts={[0, 750, 1200]} />);
    // Read at once, before the page draws a frame or any observer answers.
    expect([isActive('at-0'), isActive('at-750'), isActive('at-1200')]).toEqual([
      true,
      true,
      false,
    ]);
  });
});
