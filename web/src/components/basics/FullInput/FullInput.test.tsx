import { cleanup, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { FullInput } from '.';

afterEach(cleanup);

const line = () => screen.getByRole('textbox').parentElement!.nextElementSibling as HTMLElement;

describe('FullInput', () => {
  it.each([
    ['no error', undefined, ''],
    ['an error text', 'Name is taken', 'Name is taken'],
    ['true', true, 'Invalid input'],
    ['false', false, ''],
    ['an empty text', '', ''],
  ] as const)('with %s shows %j in the line below', (_case, error, text) => {
    render(<FullInput aria-label="Name" error={error} />);
    expect(line().textContent).toBe(text);
    expect(line().className).toContain('h-4');
    const field = screen.getByRole('textbox');
    expect(field.getAttribute('aria-invalid')).toBe(text ? 'true' : null);
    expect(field.className.includes('border-red')).toBe(Boolean(text));
    // The error's red replaces the kit's blue focus and press looks instead of fighting them.
    for (const state of ['focus', 'active'])
      expect(field.className.includes(`${state}:border-blue`)).toBe(!text);
  });

  it('reads the error out and takes its class', () => {
    render(<FullInput aria-label="Name" error="Name is taken" errorClassName="text-left" />);
    expect(screen.getByRole('alert').textContent).toBe('Name is taken');
    expect(line().className).toContain('text-left');
  });
});
