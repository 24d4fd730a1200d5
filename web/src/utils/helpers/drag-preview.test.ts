import { describe, expect, it } from 'vitest';
import { formatTileLabel } from './drag-preview';

describe('formatTileLabel', () => {
  it.each([
    ['Report.pdf', 'PDF'],
    ['photo.JpEg', 'JPEG'],
    ['archive.tar.gz', 'GZ'],
    ['notes.markdown', 'FILE'],
    ['slides.key5x', 'KEY5X'],
    ['Makefile', 'FILE'],
    ['draft.', 'FILE'],
    ['.env', 'FILE'],
    ['', 'FILE'],
  ])('%j gives %s', (label, tile) => {
    expect(formatTileLabel(label)).toBe(tile);
  });
});
