import { describe, expect, it, vi } from 'vitest';
import { navigateWithoutLastId } from './navigate-without-last-id';

describe('navigateWithoutLastId', () => {
  it.each([
    ['/p1/tasks/list7', '/p1'],
    ['/p1/docs/folder/doc', '/p1/docs'],
    ['/p1/tasks/', '/'],
    ['/p1', '/'],
  ])('goes from %s to %s', (from, to) => {
    const navigate = vi.fn();
    navigateWithoutLastId(navigate, from);
    expect(navigate).toHaveBeenCalledWith(to);
  });
});
