import { describe, expect, it } from 'vitest';
import { extractMediaUrls, type MediaItem } from './markdown-media';

describe('extractMediaUrls', () => {
  it.each<[string, string, MediaItem[]]>([
    ['no images', 'Just [a link](https://example.org) and text.', []],
    ['one image', 'See ![a cat](/img/cat.png).', [{ src: '/img/cat.png', alt: 'a cat' }]],
    [
      'a repeated address counts once, in first-seen order',
      '![one](/a.png) ![two](/b.png)\n\n![again](/a.png) ![](  /b.png  )',
      [
        { src: '/a.png', alt: 'one' },
        { src: '/b.png', alt: 'two' },
      ],
    ],
    ['the address is trimmed', '![x](   /c.png\t)', [{ src: '/c.png', alt: 'x' }]],
    ['a title is no part of the address', '![x](/d.png "A title")', [{ src: '/d.png', alt: 'x' }]],
    ['an angle-bracketed address', '![x](</e f.png>)', [{ src: '/e f.png', alt: 'x' }]],
    ['an empty address is no image', '![x]() and ![y]( )', []],
    ['a plain link is no image', '[x](/f.png)', []],
  ])('%s', (_name, markdown, expected) => {
    expect(extractMediaUrls(markdown)).toEqual(expected);
  });
});
