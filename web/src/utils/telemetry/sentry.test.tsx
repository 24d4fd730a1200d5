import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { SentryErrorBoundary, type FallbackProps } from './sentry';

afterEach(() => {
  cleanup();
  vi.restoreAllMocks();
});

function Plain({ error, resetError }: FallbackProps) {
  return (
    <button type="button" onClick={resetError}>
      {error instanceof Error ? error.message : 'not an Error'}
    </button>
  );
}

describe('SentryErrorBoundary', () => {
  it('hands the thrown error to the fallback, logs it, and renders the children after a reset', () => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
    let broken = true;
    function Child() {
      if (broken) throw new Error('render failed');
      return <p>content</p>;
    }
    render(
      <SentryErrorBoundary fallback={(props) => <Plain {...props} />}>
        <Child />
      </SentryErrorBoundary>,
    );
    expect(screen.getByRole('button').textContent).toBe('render failed');
    expect(logged).toHaveBeenCalledWith(
      'Render error caught by the error boundary:',
      expect.objectContaining({ message: 'render failed' }),
      expect.any(String),
    );
    broken = false;
    fireEvent.click(screen.getByRole('button'));
    expect(screen.getByText('content')).not.toBeNull();
  });
});
