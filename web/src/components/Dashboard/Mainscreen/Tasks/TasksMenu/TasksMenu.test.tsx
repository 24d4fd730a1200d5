import { ApolloClient, InMemoryCache } from '@apollo/client';
import { cleanup, fireEvent, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { renderWithProviders } from '../../../../../test/render';
import { scriptedLink } from '../../../../../test/scripted-link';
import '../../../../../utils/startup/i18n';
import { TasksMenu } from '.';

afterEach(cleanup);

function open(path: string, projectId: string | undefined, menu?: string) {
  const createTask = vi.fn();
  const client = new ApolloClient({ cache: new InMemoryCache(), link: scriptedLink({}).link });
  renderWithProviders(
    <TasksMenu menu={menu} projectId={projectId} createTask={createTask}>
      <button type="button">trigger</button>
    </TasksMenu>,
    { client, path, routes: ['/:project/:category?'] },
  );
  const trigger = screen.getByRole('button', { name: 'trigger' });
  if (menu === 'context') fireEvent.contextMenu(trigger);
  else fireEvent.pointerDown(trigger, { button: 0, ctrlKey: false });
  return createTask;
}

describe('TasksMenu', () => {
  it.each<[string, string | undefined, string | undefined, string[]]>([
    ['/p1/tasks', 'p1', undefined, ['New Task', 'New Section']],
    ['/p1/tasks', 'p1', 'context', ['New Task', 'New Section']],
    ['/overview/tasks', undefined, undefined, ['New Task']],
    ['/overview/tasks', undefined, 'context', ['New Task']],
  ])('at %s (space %s, %s menu) offers %j', (path, projectId, menu, rows) => {
    open(path, projectId, menu);
    expect(screen.getAllByRole('menuitem').map((item) => item.textContent)).toEqual(rows);
  });

  it('mounts no items while closed, and "New Task" calls createTask', () => {
    const client = new ApolloClient({ cache: new InMemoryCache(), link: scriptedLink({}).link });
    renderWithProviders(
      <TasksMenu projectId="p1" createTask={() => undefined}>
        <button type="button">closed</button>
      </TasksMenu>,
      { client, path: '/p1/tasks', routes: ['/:project/:category?'] },
    );
    expect(screen.queryAllByRole('menuitem')).toEqual([]);
    cleanup();
    const createTask = open('/p1/tasks', 'p1');
    fireEvent.click(screen.getByRole('menuitem', { name: 'New Task' }));
    expect(createTask).toHaveBeenCalledOnce();
  });
});
