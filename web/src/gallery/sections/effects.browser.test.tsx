import { cleanup, render, screen } from '@testing-library/react';
import { userEvent } from 'vitest/browser';
import { afterEach, expect, it, vi } from 'vitest';
import '../../index.css';
import Effects from './effects';

afterEach(cleanup);

it('dissolves the demo card, then deletes it while the sand still falls', async () => {
  render(<Effects />);
  const card = screen.getByTestId('effects-demo-card');
  const { width, height } = card.getBoundingClientRect();
  await userEvent.click(screen.getByRole('button', { name: 'Disintegrate' }));
  await screen.findByRole('button', { name: 'Bring the card back' });
  expect(screen.queryByTestId('effects-demo-card')).toBeNull();
  const overlay = document.querySelector<HTMLCanvasElement>('body > canvas');
  expect([overlay?.width, overlay?.height]).toEqual([Math.round(width), Math.round(height) + 144]);
  await vi.waitFor(() => expect(document.querySelector('body > canvas')).toBeNull(), {
    timeout: 2000,
  });
  await userEvent.click(screen.getByRole('button', { name: 'Bring the card back' }));
  expect(screen.getByTestId('effects-demo-card')).toBeTruthy();
});

it('plays each sound from its button', async () => {
  const errors = vi.fn();
  window.addEventListener('error', errors);
  window.addEventListener('unhandledrejection', errors);
  render(<Effects />);
  for (const button of screen.getByRole('group', { name: 'Sounds' }).querySelectorAll('button'))
    await userEvent.click(button);
  window.removeEventListener('error', errors);
  window.removeEventListener('unhandledrejection', errors);
  expect(errors).not.toHaveBeenCalled();
});
