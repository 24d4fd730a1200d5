import { ApolloClient, ApolloLink, Observable } from '@apollo/client';
import type { FetchResult } from '@apollo/client';
import { act, renderHook, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import '../../utils/startup/i18n';
import { GET_TASKS } from '../../js/queries';
import { taskRow } from '../../test/fixtures';
import { providersWrapper } from '../../test/render';
import { findTaskInCache } from '../../utils/cache-utils';
import { createCache } from '../../utils/startup/api/cache';
import { useTaskUpdate } from './use-task-update';

vi.mock('../../utils/helpers/sounds', () => ({ chime: vi.fn(), sound: vi.fn() }));

const LIST = { query: GET_TASKS, variables: { project: 'p1' } };

/** A client whose every edit gets `answer`, once `release()` is called. */
function clientAnswering(answer: FetchResult | Error) {
  const waiting: (() => void)[] = [];
  const link = new ApolloLink(
    () =>
      new Observable<FetchResult>((observer) => {
        waiting.push(() => {
          if (answer instanceof Error) observer.error(answer);
          else {
            observer.next(answer);
            observer.complete();
          }
        });
      }),
  );
  const client = new ApolloClient({ link, cache: createCache() });
  client.writeQuery({ ...LIST, data: { getTasksNew: [taskRow('t1', { name: 'Before' })] } });
  return { client, release: () => waiting.splice(0).forEach((answerNow) => answerNow()) };
}

const listNames = (client: ApolloClient<unknown>) =>
  client
    .readQuery<{ getTasksNew: { name: string }[] }>({ ...LIST }, true)
    ?.getTasksNew.map((task) => task.name);

describe('useTaskUpdate when the service refuses', () => {
  it.each<[string, FetchResult | Error, string]>([
    ['an error without data', { data: null, errors: [{ message: 'Wrong Task' }] }, 'Wrong Task'],
    [
      'an error beside a partial answer',
      { data: { ediTask: taskRow('t1', { name: 'Half written' }) }, errors: [{ message: 'Nope' }] },
      'Nope',
    ],
    ['a transport failure', new Error('Failed to fetch'), 'Failed to fetch'],
  ])(
    '%s: shows the edit at once, then rolls it back and writes nothing',
    async (_n, answer, error) => {
      const { client, release } = clientAnswering(answer);
      const { result } = renderHook(useTaskUpdate, { wrapper: providersWrapper({ client }) });
      let pending: Promise<{ ok: boolean; error?: string }> | undefined;
      act(() => {
        pending = result.current.moveProject(taskRow('t1'), { id: 'p2', name: 'Elsewhere' });
        void result.current.updateTask({ variables: { id: 't1', name: 'After' } });
      });
      expect(listNames(client)).toEqual(['After']);
      await act(async () => {
        release();
        await pending;
      });
      expect(await pending).toMatchObject({ ok: false, error });
      expect(listNames(client)).toEqual(['Before']);
      expect(findTaskInCache(client, 't1')?.name).toBe('Before');
      expect(screen.queryByText(/successfully moved/)).toBeNull();
    },
  );
});
