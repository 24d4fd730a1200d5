import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ChunkLoadError } from '../../utils/startup/chunk-recovery';
import { SentryErrorBoundary } from '../../utils/telemetry/sentry';
import { FallbackComponent } from './Fallback';

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

describe('FallbackComponent', () => {
  it.each([
    [new Error('boom'), 'An error occurred: boom', 'Try again'],
    [
      new Error('Failed to fetch dynamically imported module: /a.js'),
      'An error occurred: Failed to fetch dynamically imported module: /a.js',
      'Reload',
    ],
    [{}, 'An error occurred: Unknown error', 'Try again'],
    [null, 'An error occurred: Unknown error', 'Try again'],
    ['plain text', 'An error occurred: plain text', 'Try again'],
  ])('%s → "%s" with "%s"', (error, text, button) => {
    render(<FallbackComponent error={error} resetError={() => {}} />);
    expect(screen.getByRole('alert').textContent).toContain(text);
    expect(screen.getByRole('button').textContent).toBe(button);
  });

  it('shows the error panel for a chunk that stayed missing after the reload', () => {
    render(
      <FallbackComponent
        error={new ChunkLoadError(new Error('Failed to fetch'))}
        resetError={() => {}}
      />,
    );
    expect(screen.getByText('Oops! Something went wrong.')).not.toBeNull();
    expect(screen.getByRole('button', { name: 'Try again' })).not.toBeNull();
  });
  it('hands "Try again" to the boundary', () => {
    const resetError = vi.fn();
    render(<FallbackComponent error={new Error('boom')} resetError={resetError} />);
    fireEvent.click(screen.getByRole('button', { name: 'Try again' }));
    expect(resetError).toHaveBeenCalledOnce();
  });
});

describe('SentryErrorBoundary', () => {
  it('shows the fallback for a render error and renders the children again on "Try again"', () => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    let broken = true;
    function Child() {
      if (broken) throw new Error('render failed');
      return <p>content</p>;
    }
    render(
      <SentryErrorBoundary fallback={(props) => <FallbackComponent {...props} />}>
        <Child />
      </SentryErrorBoundary>,
    );
    expect(screen.getByRole('alert').textContent).toContain('render failed');
    broken = false;
    fireEvent.click(screen.getByRole('button', { name: 'Try again' }));
    expect(screen.getByText('content')).not.toBeNull();
  });
});
