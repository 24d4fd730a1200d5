import { act, render } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useWidthStep, widthStep } from './use-width-step';

const POINTS = [350, 450, 500, 600];

describe('widthStep', () => {
  it.each([
    [0, 0],
    [349.5, 0],
    [350, 1],
    [449, 1],
    [450, 2],
    [500, 3],
    [599, 3],
    [600, 4],
    [1200, 4],
  ])('width %d reaches %d breakpoints', (width, step) => {
    expect(widthStep(width, POINTS)).toBe(step);
  });
});

describe('useWidthStep', () => {
  type Entry = {
    target: Element;
    contentRect: { width: number };
    borderBoxSize?: { inlineSize: number }[];
  };
  type Callback = (entries: Entry[]) => void;
  let callback: Callback | undefined;
  const observe = vi.fn();
  const unobserve = vi.fn();

  beforeEach(() => {
    vi.stubGlobal(
      'ResizeObserver',
      class {
        constructor(cb: Callback) {
          callback = cb;
        }
        observe = observe;
        unobserve = unobserve;
        disconnect() {}
      },
    );
  });
  afterEach(() => vi.unstubAllGlobals());

  it('renders again only when the width crosses a breakpoint', () => {
    let renders = 0;
    function Probe() {
      const { ref, step } = useWidthStep<HTMLDivElement>(POINTS);
      renders += 1;
      return (
        <div ref={ref} data-testid="probe">
          {step}
        </div>
      );
    }
    const view = render(<Probe />);
    const element = view.getByTestId('probe');
    expect(observe).toHaveBeenCalledWith(element);
    const resize = (width: number) =>
      act(() => callback?.([{ target: element, contentRect: { width } }]));

    resize(460);
    expect(element.textContent).toBe('2');
    const after = renders;
    resize(480);
    expect(renders).toBe(after);
    resize(620);
    expect(element.textContent).toBe('4');
    resize(200);
    expect(element.textContent).toBe('0');
    // A padded row counts its padding: the outer width decides.
    act(() =>
      callback?.([
        { target: element, contentRect: { width: 410 }, borderBoxSize: [{ inlineSize: 460 }] },
      ]),
    );
    expect(element.textContent).toBe('2');
    view.unmount();
    expect(unobserve).toHaveBeenCalledWith(element);
  });
});
