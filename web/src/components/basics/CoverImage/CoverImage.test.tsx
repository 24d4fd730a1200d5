import { ApolloClient, InMemoryCache } from '@apollo/client';
import { cleanup, fireEvent, screen, waitFor } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import { renderWithProviders } from '../../../test/render';
import { scriptedLink } from '../../../test/scripted-link';
import { CoverImage } from '.';

afterEach(cleanup);

function show(cover: string | null) {
  const { link } = scriptedLink(
    { SignedDownloadPublicURL: ({ file }) => (file === 'f1' ? `https://cdn.example/${file}` : '') },
    { delays: { SignedDownloadPublicURL: 30 } },
  );
  const client = new ApolloClient({ cache: new InMemoryCache(), link });
  const view = renderWithProviders(<CoverImage cover={cover} className="h-20" />, { client });
  return view;
}

describe('CoverImage', () => {
  it('pulses while a file cover is signed, then shows the image', async () => {
    const { container } = show('halvenrod-file:f1');
    expect(screen.getByTestId('cover-loading').className).toContain('animate-pulse');
    const image = await screen.findByRole<HTMLImageElement>('img', { name: 'cover' });
    expect(image.src).toBe('https://cdn.example/f1');
    expect(container.querySelector('[data-testid="cover-loading"]')).toBeNull();
  });

  it.each([
    ['an empty cover', ''],
    ['no cover', null],
  ])('shows nothing for %s', (_case, cover) => {
    const { container } = show(cover);
    expect(container.querySelector('img, [data-testid="cover-loading"]')).toBeNull();
  });

  it('shows nothing when the file cannot be signed', async () => {
    const { container } = show('halvenrod-file:gone');
    await waitFor(() => expect(screen.queryByTestId('cover-loading')).toBeNull());
    expect(container.querySelector('img')).toBeNull();
  });

  it('puts each new address in a fresh image element', () => {
    function Switching() {
      const [cover, setCover] = useState('https://images.example/a.jpg');
      return (
        <>
          <CoverImage cover={cover} />
          <button type="button" onClick={() => setCover('https://images.example/b.jpg')}>
            next
          </button>
        </>
      );
    }
    const { link } = scriptedLink({});
    const client = new ApolloClient({ cache: new InMemoryCache(), link });
    renderWithProviders(<Switching />, { client });
    const first = screen.getByRole('img');
    fireEvent.click(screen.getByRole('button', { name: 'next' }));
    const second = screen.getByRole<HTMLImageElement>('img');
    expect(second).not.toBe(first);
    expect(first.isConnected).toBe(false);
    expect(second.src).toBe('https://images.example/b.jpg');
  });
});
