import { cleanup, fireEvent, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import '../../../../utils/startup/i18n';
import type { TaskPriority } from '../../../../js/types';
import { renderWithProviders } from '../../../../test/render';
import { PriorityDropdown } from '.';

function setup(priority: TaskPriority | null | undefined) {
  const updateTask = vi.fn();
  renderWithProviders(<PriorityDropdown task={{ id: 't1', priority }} updateTask={updateTask} />);
  const trigger = screen.getByRole('button');
  fireEvent.pointerDown(trigger, { button: 0, ctrlKey: false });
  const items = screen.getAllByRole('menuitem');
  const bold = items.filter((el) => el.classList.contains('font-bold')).map((el) => el.textContent);
  return { updateTask, trigger, items, bold };
}

afterEach(cleanup);

describe('PriorityDropdown', () => {
  it('offers the four priorities, then none', () => {
    const { items } = setup(1);
    expect(items.map((el) => el.textContent)).toEqual([
      'Low',
      'Normal',
      'High',
      'Urgent',
      'No priority set',
    ]);
  });

  it.each<[TaskPriority | null | undefined, string, string[]]>([
    [0, 'Low', ['Low']],
    [3, 'Urgent', ['Urgent']],
    [null, 'No priority set', ['No priority set']],
    [undefined, 'No priority set', ['No priority set']],
  ])('priority %j shows "%s" and only its entry in bold', (priority, trigger, bold) => {
    const view = setup(priority);
    expect(view.trigger.textContent).toBe(trigger);
    expect(view.bold).toEqual(bold);
  });

  it.each<[string, TaskPriority | null]>([
    ['Low', 0],
    ['High', 2],
    ['No priority set', null],
  ])('choosing "%s" reports priority %j', (label, priority) => {
    const { updateTask } = setup(1);
    fireEvent.click(screen.getByRole('menuitem', { name: label }));
    expect(updateTask.mock.calls).toEqual([[{ priority }]]);
  });

  it('builds no entries while closed', () => {
    renderWithProviders(<PriorityDropdown task={{ id: 't1' }} updateTask={vi.fn()} />);
    expect(screen.queryAllByRole('menuitem')).toEqual([]);
  });
});
