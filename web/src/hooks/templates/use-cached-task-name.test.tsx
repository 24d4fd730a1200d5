import { ApolloClient, gql } from '@apollo/client';
import { renderHook } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { providersWrapper } from '../../test/render';
import { scriptedLink } from '../../test/scripted-link';
import { createCache } from '../../utils/startup/api/cache';
import { useCachedTaskName } from './use-cached-task-name';

const NAMED = gql`
  fragment NamedTask on Task {
    id
    name
  }
`;

function reader() {
  const client = new ApolloClient({ link: scriptedLink({}).link, cache: createCache() });
  const put = (id: string, name: string | null) =>
    client.cache.writeFragment({ fragment: NAMED, data: { __typename: 'Task', id, name } });
  put('t1', 'Before');
  put('t2', null);
  const { result } = renderHook(() => useCachedTaskName(), {
    wrapper: providersWrapper({ client }),
  });
  return { read: (id: string) => result.current(id), put };
}

describe('useCachedTaskName', () => {
  it.each<[string, string, string | undefined]>([
    ['a cached task', 't1', 'Before'],
    ['a cached task without a name', 't2', undefined],
    ['a task the client does not hold', 'nope', undefined],
  ])('%s', (_label, id, expected) => {
    expect(reader().read(id)).toBe(expected);
  });

  it('reads the name the cache holds at the time of the call', () => {
    const { read, put } = reader();
    put('t1', 'After');
    expect(read('t1')).toBe('After');
  });
});
