import { act, render } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { BorderBeam } from './BorderBeam';

function wrapperOf(container: HTMLElement): HTMLElement {
  const el = container.querySelector<HTMLElement>('[data-beam-id]');
  if (!el) throw new Error('no beam wrapper');
  return el;
}

// jsdom runs no CSS animations, so the test ends them the way the browser would.
function endAnimation(el: HTMLElement, suffix: 'fade-in' | 'fade-out' | 'spin') {
  const event = new Event('animationend', { bubbles: true });
  Object.defineProperty(event, 'animationName', { value: `${el.dataset.beamId}-${suffix}` });
  act(() => {
    el.dispatchEvent(event);
  });
}

const css = (container: HTMLElement) => container.querySelector('style')?.textContent ?? '';

afterEach(() => {
  document.documentElement.removeAttribute('data-theme');
});

describe('BorderBeam', () => {
  it('fades in on mount and reports the activation when the fade-in ends', () => {
    const onActivate = vi.fn();
    const onAnimationEnd = vi.fn();
    const { container } = render(
      <BorderBeam onActivate={onActivate} onAnimationEnd={onAnimationEnd}>
        <input />
      </BorderBeam>,
    );
    const beam = wrapperOf(container);
    expect(css(container)).toContain(`${beam.dataset.beamId}-fade-in 600ms ease forwards`);
    endAnimation(beam, 'spin');
    expect(onActivate).not.toHaveBeenCalled();
    endAnimation(beam, 'fade-in');
    expect(onActivate).toHaveBeenCalledTimes(1);
    expect(onAnimationEnd).toHaveBeenCalledTimes(2);
    expect(css(container)).not.toContain('-fade-in 600ms');
  });

  it('switched back on during its fade-out lets the fade-out finish, then fades in again', () => {
    const onActivate = vi.fn();
    const onDeactivate = vi.fn();
    const view = (active: boolean) => (
      <BorderBeam active={active} onActivate={onActivate} onDeactivate={onDeactivate}>
        <input />
      </BorderBeam>
    );
    const { container, rerender } = render(view(true));
    const beam = wrapperOf(container);
    endAnimation(beam, 'fade-in');

    rerender(view(false));
    expect(beam.dataset.beamPhase).toBe('fading');
    expect(css(container)).toContain('-fade-out 500ms ease forwards');

    rerender(view(true));
    expect(beam.dataset.beamPhase).toBe('fading');

    endAnimation(beam, 'fade-out');
    expect(onDeactivate).toHaveBeenCalledTimes(1);
    expect(beam.dataset.beamPhase).toBe('active');
    expect(css(container)).toContain('-fade-in 600ms');
    endAnimation(beam, 'fade-in');
    expect(onActivate).toHaveBeenCalledTimes(2);
  });

  it('shows the bloom only while active or fading', () => {
    const view = (active: boolean) => (
      <BorderBeam active={active}>
        <input />
      </BorderBeam>
    );
    const { container, rerender } = render(view(false));
    const beam = wrapperOf(container);
    expect(beam.dataset.beamPhase).toBe('inactive');
    expect(container.querySelector('[data-beam-layer="bloom"]')).toBeNull();
    rerender(view(true));
    expect(container.querySelector('[data-beam-layer="bloom"]')).not.toBeNull();
    rerender(view(false));
    expect(container.querySelector('[data-beam-layer="bloom"]')).not.toBeNull();
    endAnimation(beam, 'fade-out');
    expect(container.querySelector('[data-beam-layer="bloom"]')).toBeNull();
  });

  it('with theme "auto" follows the document theme as it changes', async () => {
    document.documentElement.setAttribute('data-theme', 'dark');
    const { container } = render(
      <BorderBeam theme="auto">
        <input />
      </BorderBeam>,
    );
    expect(css(container)).toContain('rgba(255, 255, 255, 0.75) 66%');
    expect(css(container)).toContain('calc(var(--hv-beam-fade) * 0.48)');
    await act(async () => {
      document.documentElement.setAttribute('data-theme', 'light');
      await Promise.resolve();
    });
    expect(css(container)).toContain('rgba(0, 0, 0, 0.55) 66%');
    expect(css(container)).toContain('calc(var(--hv-beam-fade) * 0.33)');
  });

  it.each([
    [{ colorVariant: 'mono' as const }, false, '0.24'],
    [{ colorVariant: 'colorful' as const }, true, '0.48'],
    [{ colorVariant: 'colorful' as const, staticColors: true }, false, '0.48'],
    [{ strength: 0 }, true, '0'],
  ])('%j: hue drift %s, ring opacity %s', (props, drifts, ring) => {
    const { container } = render(
      <BorderBeam {...props}>
        <input />
      </BorderBeam>,
    );
    const id = wrapperOf(container).dataset.beamId ?? '';
    const sheet = css(container);
    expect(sheet.includes(`animation: ${id}-hue 12s ease-in-out infinite`)).toBe(drifts);
    expect(sheet).toContain(`[data-beam-layer="ring"]`);
    expect(sheet).toContain(`calc(var(--hv-beam-fade) * ${ring});`);
    // The revolution keeps running whatever the strength.
    expect(sheet).toContain(`${id}-spin 1.96s linear infinite`);
  });

  it('takes the corner from borderRadius, else the child, else the preset', () => {
    const radiusOf = (el: HTMLElement) => /border-radius: (\d+)px/.exec(css(el))?.[1];
    expect(radiusOf(render(<BorderBeam borderRadius={7} />).container)).toBe('7');
    expect(
      radiusOf(
        render(<BorderBeam>{<input style={{ borderRadius: '12px' }} />}</BorderBeam>).container,
      ),
    ).toBe('12');
    expect(radiusOf(render(<BorderBeam size="sm">{<input />}</BorderBeam>).container)).toBe('18');
    expect(radiusOf(render(<BorderBeam size="line">{<input />}</BorderBeam>).container)).toBe('16');
  });

  it('gives two beams their own rules and passes other attributes to the wrapper', () => {
    const { container } = render(
      <>
        <BorderBeam data-testid="a" size="sm" />
        <BorderBeam className="w-full" colorVariant="sunset" />
      </>,
    );
    const [a, b] = [...container.querySelectorAll<HTMLElement>('[data-beam-id]')];
    expect(a?.dataset.beamId).not.toBe(b?.dataset.beamId);
    expect(a?.dataset.testid).toBe('a');
    expect(b?.className).toBe('w-full');
    const sheets = [...container.querySelectorAll('style')].map((s) => s.textContent ?? '');
    expect(sheets[0]).toContain(`[data-beam-id="${a?.dataset.beamId}"]`);
    expect(sheets[0]).not.toContain(`[data-beam-id="${b?.dataset.beamId}"]`);
  });
});
