import { renderHook } from '@testing-library/react';
import type { ReactNode } from 'react';
import { MemoryRouter, Route, Routes } from 'react-router';
import { describe, expect, it } from 'vitest';
import { useParams } from './use-params';

function at(path: string) {
  return ({ children }: { children: ReactNode }) => (
    <MemoryRouter initialEntries={[path]}>
      <Routes>
        <Route path="/:project/:category?/:id?" element={children} />
      </Routes>
    </MemoryRouter>
  );
}

describe('useParams', () => {
  it.each([
    ['/overview/tasks', { category: 'tasks' }],
    ['/overview', {}],
    [
      '/aaaaaaaaaaaaaaaaaaaaaaaa/files/f1',
      { project: 'aaaaaaaaaaaaaaaaaaaaaaaa', category: 'files', id: 'f1' },
    ],
    ['/overviews/docs', { project: 'overviews', category: 'docs' }],
  ])('%s gives %j', (path, expected) => {
    const { result } = renderHook(() => useParams(), { wrapper: at(path) });
    expect(Object.fromEntries(Object.entries(result.current).filter(([, v]) => v))).toEqual(
      expected,
    );
    expect('project' in result.current).toBe('project' in expected);
  });
});
