import { ApolloClient, ApolloProvider, InMemoryCache } from '@apollo/client';
import { renderHook, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { describe, expect, it } from 'vitest';
import { scriptedLink } from '../../test/scripted-link';
import { buildConfig } from '../../utils/startup/config';
import { useCoverUrl } from './use-cover-url';

function setup(cover: string | null | undefined, answer: (file: string) => unknown) {
  const { link, sent } = scriptedLink({
    SignedDownloadPublicURL: ({ file }) => answer(file as string),
  });
  const client = new ApolloClient({ cache: new InMemoryCache(), link });
  const wrapper = ({ children }: { children: ReactNode }) => (
    <ApolloProvider client={client}>{children}</ApolloProvider>
  );
  const hook = renderHook(({ value }) => useCoverUrl(value), {
    wrapper,
    initialProps: { value: cover },
  });
  return { ...hook, sent };
}

const signed = (file: string) => `https://cdn.example/signed/${file}`;

describe('useCoverUrl', () => {
  it.each([
    ['no cover', null],
    ['an empty cover', ''],
    ['a blank cover', '   '],
    ['a file cover with only blanks after the prefix', 'halvenrod-file:   '],
  ])('%s gives no address and asks nothing', async (_case, cover) => {
    const { result, sent } = setup(cover, signed);
    expect(result.current).toEqual({ url: null, loading: false });
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(sent).toEqual([]);
  });

  it('gives an address cover at once, trimmed', () => {
    const { result, sent } = setup('  https://images.example/a.jpg ', signed);
    expect(result.current).toEqual({ url: 'https://images.example/a.jpg', loading: false });
    expect(sent).toEqual([]);
  });

  it.each([
    ['covers/a.jpg', 'covers/a.jpg'],
    ['/covers/a.jpg', 'covers/a.jpg'],
  ])('puts the stored path %j under the content-delivery base', (cover, path) => {
    const base = buildConfig.contentDeliveryBase.replace(/\/$/, '');
    const { result } = setup(cover, signed);
    expect(result.current).toEqual({ url: `${base}/${path}`, loading: false });
  });

  it('keeps an absolute address whatever the case of its scheme', () => {
    const { result } = setup('HTTPS://images.example/a.jpg', signed);
    expect(result.current.url).toBe('HTTPS://images.example/a.jpg');
  });

  it('signs a file cover by its id, loading meanwhile', async () => {
    const { result, sent } = setup('halvenrod-file: f7 ', signed);
    expect(result.current).toEqual({ url: null, loading: true });
    await waitFor(() => expect(result.current.url).toBe(signed('f7')));
    expect(result.current.loading).toBe(false);
    expect(sent.map((s) => s.variables)).toEqual([{ file: 'f7' }]);
  });

  it.each([
    ['a refusal', () => new Error('No such file')],
    ['an empty answer', () => ''],
  ])('gives no address after %s', async (_case, answer) => {
    const { result } = setup('halvenrod-file:f7', answer);
    await waitFor(() => expect(result.current.loading).toBe(false));
    expect(result.current.url).toBeNull();
  });

  it('asks again for every new file cover, without its cache', async () => {
    const { result, rerender, sent } = setup('halvenrod-file:f1', signed);
    await waitFor(() => expect(result.current.url).toBe(signed('f1')));
    rerender({ value: 'halvenrod-file:f2' });
    await waitFor(() => expect(result.current.url).toBe(signed('f2')));
    rerender({ value: 'halvenrod-file:f1' });
    await waitFor(() => expect(result.current.url).toBe(signed('f1')));
    expect(sent.map((s) => s.variables.file)).toEqual(['f1', 'f2', 'f1']);
  });
});
