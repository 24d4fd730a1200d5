import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Error as ErrorPanel } from './Error';

afterEach(cleanup);

describe('Error panel', () => {
  it('says what happened with its picture, and "Try again" calls the retry once', () => {
    const onRetry = vi.fn();
    render(<ErrorPanel onRetry={onRetry} />);
    const panel = screen.getByRole('alert');
    expect(panel.querySelector('img')?.getAttribute('src')).toBe('/images/background/oops.webp');
    expect(screen.getByRole('heading').textContent).toBe('Oops! Something went wrong.');
    expect(
      screen.getByText(
        'Please try again in a few moments. If the problem persists, please contact our support team.',
      ),
    ).not.toBeNull();
    expect(onRetry).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole('button', { name: 'Try again' }));
    expect(onRetry).toHaveBeenCalledTimes(1);
  });
});
