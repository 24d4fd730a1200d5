import { render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import App from './App';

describe('App', () => {
  it('renders the product name inside the root landmark', () => {
    render(<App />);
    const heading = screen.getByRole('heading', { name: 'Halvenrod' });
    expect(screen.getByRole('main').contains(heading)).toBe(true);
  });
});
