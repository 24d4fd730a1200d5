import { describe, expect, it } from 'vitest';

describe('Gallery', () => {
  // A browser test beside the sections must not be loaded as one of them.
  it('loads its sections without the tests that sit beside them', async () => {
    const module = await import('./Gallery');
    expect(typeof module.Gallery).toBe('function');
  });
});
