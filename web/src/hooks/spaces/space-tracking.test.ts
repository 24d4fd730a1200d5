import { describe, expect, it } from 'vitest';
import { spaceTrackProps } from './space-tracking';

describe('what a space write reports to analytics', () => {
  it('keeps plain values, counts lists and never sends the image', () => {
    expect(
      spaceTrackProps({
        name: 'Launch',
        users: ['a', 'b'],
        newusers: [],
        logo: 'data:image/png;base64,AAAA',
        color: '#47A1ED',
        description: null,
        nested: { deep: true },
      }),
    ).toEqual({
      name: 'Launch',
      users: 2,
      newusers: 0,
      hasLogo: true,
      color: '#47A1ED',
      description: null,
    });
    expect(spaceTrackProps({ id: 'p1', logo: '' })).toEqual({ id: 'p1', hasLogo: false });
  });
});
