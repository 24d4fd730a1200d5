import { fireEvent, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Task } from '../../../../js/types/tasks';
import '../../../../utils/startup/i18n';
import { DropdownMenu } from '../../../../prismel/components/DropdownMenu';
import { renderWithProviders } from '../../../../test/render';
import { DueDateDropdown, DueDateDropdownContent, taskDueDateProps, type DueDateVariant } from '.';

// Wednesday 25 March 2026, 15:00 on the local clock.
const NOW = new Date(2026, 2, 25, 15, 0);

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(NOW);
});
afterEach(() => vi.useRealTimers());

function selectedDay(): string | null {
  return document.querySelector('[data-selected="true"]')?.getAttribute('data-day') ?? null;
}

function clickDay(isoDay: string) {
  fireEvent.click(document.querySelector(`[data-day="${isoDay}"] button`)!);
}

function renderContent(props: Partial<Parameters<typeof DueDateDropdownContent>[0]> = {}) {
  const update = vi.fn();
  const onRecurrenceChange = vi.fn();
  renderWithProviders(
    <DueDateDropdownContent update={update} onRecurrenceChange={onRecurrenceChange} {...props} />,
  );
  return { update, onRecurrenceChange };
}

const button = (name: string | RegExp) => screen.getByRole('button', { name });
const option = (name: RegExp) => screen.getByRole('menuitemradio', { name });
const quickChoice = (name: RegExp) =>
  within(screen.getByRole('group', { name: 'Quick select' })).getByRole('button', { name });

it('offers no recurrence to a host that cannot save one', () => {
  renderContent({ onRecurrenceChange: undefined });
  expect(screen.queryByRole('button', { name: /Set recurring/ })).toBeNull();
  expect(quickChoice(/Tomorrow/)).toBeTruthy();
});

describe('the due-date triggers', () => {
  it.each<[DueDateVariant, Partial<Task>, string, string | null]>([
    ['taskboard', { deadline: new Date(2026, 2, 25, 9).toISOString() }, 'Today', 'text-green'],
    ['taskboard', { deadline: new Date(2026, 2, 20, 9).toISOString() }, '20 Mar', 'text-red'],
    ['tasklist', { deadline: new Date(2026, 3, 2, 9).toISOString() }, '2 Apr', 'text-tertiaryText'],
    ['taskview', {}, 'No date set', null],
    ['taskview', { deadline: new Date(2026, 3, 2, 9).toISOString() }, 'Apr 2, 2026', null],
    [
      'taskview',
      {
        deadline: new Date(2026, 3, 2, 9).toISOString(),
        recurrentFrequency: 'days',
        recurrentAmount: 3,
      },
      'Every 3 days',
      null,
    ],
    [
      'taskview',
      { deadline: new Date(2026, 3, 2).toISOString(), recurrentFrequency: 'days' },
      'Every 1 days',
      null,
    ],
    [
      'taskview',
      { deadline: new Date(2026, 3, 2).toISOString(), recurrentFrequency: 'Weekly' },
      'Repeats Weekly',
      null,
    ],
  ])('%s with %j shows %j', (variant, task, text, colour) => {
    renderWithProviders(<DueDateDropdown variant={variant} {...taskDueDateProps(task, vi.fn())} />);
    const label = screen.getByText(text);
    if (colour) expect(label.className).toContain(colour);
  });

  it('builds the menu only while open and keeps it open after a choice', () => {
    const update = vi.fn();
    renderWithProviders(<DueDateDropdown update={update} />);
    expect(screen.queryByText('Quick select')).toBeNull();
    fireEvent.pointerDown(button(/Due date/), { button: 0, ctrlKey: false });
    fireEvent.click(quickChoice(/Tomorrow/));
    expect(update).toHaveBeenCalledWith(new Date(2026, 2, 26, 15, 0));
    expect(screen.getByText('Quick select')).toBeTruthy();
  });

  it('cannot be opened when disabled', () => {
    renderWithProviders(<DueDateDropdown update={vi.fn()} disabled />);
    fireEvent.pointerDown(button(/Due date/), { button: 0, ctrlKey: false });
    expect(screen.queryByText('Quick select')).toBeNull();
  });
});

describe('the due-date menu', () => {
  it('offers the quick choices with their weekdays, keeping the time of day', () => {
    const { update } = renderContent();
    const rows = [
      ['Today', 'Wed', new Date(2026, 2, 25, 15)],
      ['Tomorrow', 'Thu', new Date(2026, 2, 26, 15)],
      ['This weekend', 'Sat', new Date(2026, 2, 28, 15)],
      ['Next week', 'Mon', new Date(2026, 2, 30, 15)],
      ['Next weekend', 'Sat', new Date(2026, 3, 4, 15)],
    ] as const;
    for (const [label, weekday, date] of rows) {
      const row = quickChoice(new RegExp(`^${label}${weekday}$`));
      expect(within(row).getByText(weekday)).toBeTruthy();
      fireEvent.click(row);
      expect(update).toHaveBeenLastCalledWith(date);
    }
  });

  it('shows the date in the calendar, or else today, and sets a chosen day', () => {
    const { update } = renderContent({ date: new Date(2026, 2, 10, 8).toISOString() });
    expect(selectedDay()).toBe('2026-03-10');
    clickDay('2026-03-12');
    expect(update).toHaveBeenCalledWith(new Date(2026, 2, 12));
  });

  it('reports a quick choice to the host as an instant', () => {
    const updateTask = vi.fn();
    renderWithProviders(<DueDateDropdownContent {...taskDueDateProps({}, updateTask)} />);
    fireEvent.click(quickChoice(/^Next weekMon$/));
    expect(updateTask.mock.calls).toEqual([
      [{ deadline: new Date(2026, 2, 30, 15).toISOString() }],
    ]);
  });

  it("keeps typed keys from the host menu's typeahead", async () => {
    vi.useRealTimers();
    renderWithProviders(
      <DropdownMenu>
        <DropdownMenu.Trigger>
          <button type="button">Task actions</button>
        </DropdownMenu.Trigger>
        <DropdownMenu.Content>
          <DropdownMenu.Item>1 more entry</DropdownMenu.Item>
          <DueDateDropdownContent date={new Date()} update={vi.fn()} onRecurrenceChange={vi.fn()} />
        </DropdownMenu.Content>
      </DropdownMenu>,
    );
    fireEvent.pointerDown(button('Task actions'), { button: 0, ctrlKey: false });
    fireEvent.click(button(/Set recurring/));
    fireEvent.click(option(/Repeat every/));
    const amount = screen.getByRole('textbox', { name: 'Amount' });
    amount.focus();
    fireEvent.keyDown(amount, { key: '1' });
    // The menu's typeahead moves focus on a later turn.
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(document.activeElement).toBe(amount);
  });

  it('clears the date and switches the recurrence off', () => {
    const updateTask = vi.fn();
    renderWithProviders(
      <DueDateDropdownContent
        {...taskDueDateProps(
          { deadline: NOW.toISOString(), recurrentFrequency: 'Weekly', recurrentAmount: 2 },
          updateTask,
        )}
      />,
    );
    fireEvent.click(button('Clear'));
    expect(updateTask.mock.calls).toEqual([
      [{ deadline: null }],
      [{ recurrentFrequency: null, recurrentAmount: null }],
    ]);
  });
});

describe('the recurrence view', () => {
  it('saves nothing on opening a task without a date, and shows today', () => {
    const { update, onRecurrenceChange } = renderContent();
    fireEvent.click(button(/Set recurring/));
    expect(selectedDay()).toBe('2026-03-25');
    fireEvent.click(option(/Repeat every/));
    fireEvent.click(button('Cancel'));
    fireEvent.click(button(/Set recurring/));
    fireEvent.click(button('Back'));
    expect(update).not.toHaveBeenCalled();
    expect(onRecurrenceChange).not.toHaveBeenCalled();
    expect(screen.getByText('Quick select')).toBeTruthy();
  });

  it('saves today together with the recurrence of a task without a date', () => {
    const updateTask = vi.fn();
    renderWithProviders(<DueDateDropdownContent {...taskDueDateProps({}, updateTask)} />);
    fireEvent.click(button(/Set recurring/));
    fireEvent.click(option(/Repeat every/));
    fireEvent.change(screen.getByRole('textbox', { name: 'Amount' }), { target: { value: '3' } });
    fireEvent.click(button('Save'));
    expect(updateTask.mock.calls).toEqual([
      [{ deadline: NOW.toISOString(), recurrentFrequency: 'days', recurrentAmount: 3 }],
    ]);
    expect(screen.getByText('Quick select')).toBeTruthy();
  });

  it.each(['0', 'abc', '-1', '1.5', ''])('keeps the previous amount when %j is typed', (typed) => {
    const { onRecurrenceChange } = renderContent({
      date: NOW,
      recurrentFrequency: 'Monthly',
      recurrentAmount: 2,
    });
    fireEvent.click(button(/Set recurring/));
    const amount = screen.getByRole('textbox', { name: 'Amount' });
    expect((amount as HTMLInputElement).value).toBe('2');
    fireEvent.change(amount, { target: { value: typed } });
    fireEvent.blur(amount);
    expect((amount as HTMLInputElement).value).toBe('2');
    fireEvent.click(button('Save'));
    expect(onRecurrenceChange).toHaveBeenCalledWith('Monthly', 2);
  });

  it('picks the unit from its list, which closes on a press outside it', () => {
    const { onRecurrenceChange } = renderContent({ date: NOW });
    fireEvent.click(button(/Set recurring/));
    fireEvent.click(option(/Repeat every/));
    const unit = button('Unit');
    expect(unit.textContent).toBe('Days');
    fireEvent.click(unit);
    expect(
      within(screen.getByRole('listbox'))
        .getAllByRole('option')
        .map((option) => option.textContent),
    ).toEqual(['Days', 'Weeks', 'Months', 'Years']);
    fireEvent.pointerDown(screen.getByText('Recurring tasks will:'));
    expect(screen.queryByRole('listbox')).toBeNull();
    fireEvent.click(unit);
    fireEvent.click(screen.getByRole('option', { name: 'Weeks' }));
    expect(screen.queryByRole('listbox')).toBeNull();
    fireEvent.click(button('Save'));
    expect(onRecurrenceChange).toHaveBeenCalledWith('Weekly', 1);
  });

  it('removes the recurrence when "Don\'t repeat" is saved', () => {
    const updateTask = vi.fn();
    renderWithProviders(
      <DueDateDropdownContent
        {...taskDueDateProps(
          { deadline: NOW.toISOString(), recurrentFrequency: 'days', recurrentAmount: 3 },
          updateTask,
        )}
      />,
    );
    fireEvent.click(button(/Set recurring/));
    expect(screen.getByRole('menuitemradio', { name: /Repeat every/ }).ariaChecked).toBe('true');
    fireEvent.click(option(/Don't repeat/));
    fireEvent.click(button('Save'));
    expect(updateTask.mock.calls).toEqual([[{ recurrentFrequency: null, recurrentAmount: null }]]);
  });
});
