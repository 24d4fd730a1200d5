import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { SpaceLogo, isLogoFile } from '.';
import '../../../../../utils/startup/i18n';

afterEach(cleanup);

const file = (type: string) => new File([new Uint8Array([1, 2, 3])], 'logo', { type });

describe('the space logo picker', () => {
  it.each([
    ['image/png', true],
    ['image/jpeg', true],
    ['image/gif', false],
    ['image/svg+xml', false],
    ['', false],
  ])('a %j file may become a logo: %s', (type, ok) => {
    expect(isLogoFile({ type })).toBe(ok);
  });

  it('shows the initial in the colour, or an icon without a name', () => {
    const { rerender } = render(
      <SpaceLogo name="launch" color="#47A1ED" onLogoChange={() => undefined} />,
    );
    const button = screen.getByRole('button', { name: 'Space logo' });
    expect(button.textContent).toBe('L');
    expect(button.style.backgroundColor).toBe('rgb(71, 161, 237)');
    rerender(<SpaceLogo name="" color="#47A1ED" onLogoChange={() => undefined} />);
    expect(button.textContent).toBe('');
    expect(button.querySelector('svg')).not.toBeNull();
  });

  it('opens the square crop dialog on a chosen PNG, ignores other files, and hands nothing on when discarded', async () => {
    const onLogoChange = vi.fn();
    render(<SpaceLogo name="x" onLogoChange={onLogoChange} />);
    const input = screen.getByTestId('space-logo-file');
    fireEvent.change(input, { target: { files: [file('image/gif')] } });
    expect(screen.queryByRole('dialog')).toBeNull();
    fireEvent.change(input, { target: { files: [file('image/png')] } });
    const dialog = await screen.findByRole('dialog');
    expect(dialog.querySelector('img')?.getAttribute('src')).toBe('data:image/png;base64,AQID');
    fireEvent.click(screen.getByRole('button', { name: 'Discard' }));
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    expect(onLogoChange).not.toHaveBeenCalled();
  });

  it('clears a logo without opening the file choice', () => {
    const onLogoChange = vi.fn();
    render(<SpaceLogo logo="data:image/png;base64,AQID" onLogoChange={onLogoChange} />);
    const input = screen.getByTestId<HTMLInputElement>('space-logo-file');
    const picked = vi.spyOn(input, 'click');
    fireEvent.click(screen.getByRole('button', { name: 'Remove logo' }));
    expect(onLogoChange).toHaveBeenCalledWith('');
    expect(picked).not.toHaveBeenCalled();
  });
});
