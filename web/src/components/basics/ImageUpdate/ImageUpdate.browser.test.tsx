import { cleanup, render, screen, waitFor } from '@testing-library/react';
import { userEvent } from 'vitest/browser';
import { afterEach, describe, expect, it, vi } from 'vitest';
import '../../../index.css';
import '../../../utils/startup/i18n';
import { ThemeProvider } from '../../../prismel/providers/ThemeProvider';
import { cropBase64 } from '../../../utils/helpers/crop-base64';
import { cropShape } from './crop-image';
import type { ImageVariant } from './crop-image';
import { BLUE, RED, halves, pixels } from '../../../test/pictures';
import { ImageUpdate } from '.';

afterEach(cleanup);

describe('cropping for a variant', () => {
  it('draws exactly the chosen part of the picture at the variant size', async () => {
    const source = halves(200, 100);
    expect(cropShape('space').output).toEqual({ width: 150, height: 150 });
    expect(cropShape('logo').output).toEqual({ width: 300, height: 200 });
    const right = await pixels(
      await cropBase64(source, { x: 100, y: 0, width: 100, height: 100 }, 'space'),
    );
    expect([right.width, right.height]).toEqual([150, 150]);
    expect([right.at(2, 2), right.at(147, 147)]).toEqual([BLUE, BLUE]);

    const left = await pixels(
      await cropBase64(source, { x: 0, y: 0, width: 90, height: 60 }, 'logo'),
    );
    expect([left.width, left.height]).toEqual([300, 200]);
    expect([left.at(2, 2), left.at(297, 197)]).toEqual([RED, RED]);
  });

  it('refuses a picture that cannot be read', async () => {
    await expect(
      cropBase64('data:image/png;base64,AAAA', { x: 0, y: 0, width: 1, height: 1 }, 'avatar'),
    ).rejects.toThrow();
  });
});

describe('ImageUpdate', () => {
  function show(variant: ImageVariant, image: string) {
    const onChange = vi.fn();
    const setImage = vi.fn();
    render(
      <ThemeProvider>
        <ImageUpdate variant={variant} image={image} setImage={setImage} onChange={onChange} />
      </ThemeProvider>,
    );
    return { onChange, setImage };
  }

  it.each<[ImageVariant, string, [number, number]]>([
    ['logo', 'Crop logo', [300, 200]],
    ['space', 'Crop image', [150, 150]],
    ['avatar', 'Crop image', [150, 150]],
  ])('the %s crop is titled %j and accepted at %j pixels', async (variant, title, size) => {
    const { onChange, setImage } = show(variant, halves(600, 300));
    expect(await screen.findByText(title)).toBeTruthy();
    expect(document.getElementById('image-update-modal')).not.toBeNull();
    const accept = screen.getByRole('button', { name: 'Accept' });
    await waitFor(() => expect((accept as HTMLButtonElement).disabled).toBe(false));
    await userEvent.click(accept);
    await waitFor(() => expect(onChange).toHaveBeenCalledTimes(1));
    const result = await pixels(onChange.mock.calls[0]![0] as string);
    expect([result.width, result.height]).toEqual(size);
    // Unmoved and unzoomed, the frame sits in the middle of the picture: both halves show.
    const middle = Math.floor(size[1] / 2);
    expect([result.at(2, middle), result.at(size[0] - 3, middle)]).toEqual([RED, BLUE]);
    expect(setImage).toHaveBeenLastCalledWith('');
  });

  it('discarding closes without a result', async () => {
    const { onChange, setImage } = show('logo', halves(600, 300));
    await userEvent.click(await screen.findByRole('button', { name: 'Discard' }));
    expect(setImage).toHaveBeenCalledWith('');
    expect(onChange).not.toHaveBeenCalled();
  });

  it('is closed while there is no picture', () => {
    show('logo', '');
    expect(document.getElementById('image-update-modal')).toBeNull();
  });
});
