import { act, cleanup, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { Avatar } from '.';

// jsdom never loads images; this stand-in lets each test decide the outcome.
class FakeImage extends EventTarget {
  static pending: FakeImage[] = [];
  complete = false;
  naturalWidth = 0;
  src = '';
  referrerPolicy = '';
  crossOrigin: string | null = null;
  constructor() {
    super();
    FakeImage.pending.push(this);
  }
  finish(ok: boolean) {
    this.complete = true;
    this.naturalWidth = ok ? 40 : 0;
    this.dispatchEvent(new Event(ok ? 'load' : 'error'));
  }
}

beforeEach(() => {
  FakeImage.pending = [];
  vi.stubGlobal('Image', FakeImage);
});
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
});

function Fixture({ src }: { src?: string }) {
  return (
    <Avatar>
      <Avatar.Image src={src} alt="Ada" />
      <Avatar.Fallback className="bg-green">A</Avatar.Fallback>
    </Avatar>
  );
}

const finishAll = (ok: boolean) =>
  act(() => {
    for (const image of FakeImage.pending) if (image.src) image.finish(ok);
  });

describe('Avatar', () => {
  it('shows the fallback while the image loads, then the image', () => {
    render(<Fixture src="https://example.test/ada.png" />);
    expect(screen.getByText('A')).toBeTruthy();
    expect(screen.queryByRole('img')).toBeNull();
    finishAll(true);
    const img = screen.getByRole('img', { name: 'Ada' });
    expect(img.getAttribute('src')).toBe('https://example.test/ada.png');
    expect(img.className).toContain('object-cover');
    expect(screen.queryByText('A')).toBeNull();
  });

  it('keeps the fallback when the image fails', () => {
    render(<Fixture src="https://example.test/broken.png" />);
    finishAll(false);
    expect(screen.queryByRole('img')).toBeNull();
    const fallback = screen.getByText('A');
    expect(fallback.className).toContain('bg-green');
    expect(fallback.className).not.toContain('bg-transparent');
  });

  it('shows the fallback when there is no image address', () => {
    render(<Fixture />);
    expect(screen.getByText('A')).toBeTruthy();
    expect(screen.queryByRole('img')).toBeNull();
  });
});
