import { fireEvent, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import type { Length } from '../../../../js/types/tasks';
import '../../../../utils/startup/i18n';
import { renderWithProviders } from '../../../../test/render';
import { EstimateDropdown } from '.';

function open(length?: Length | null) {
  const updateTask = vi.fn();
  renderWithProviders(<EstimateDropdown task={{ length }} updateTask={updateTask} />);
  return { updateTask, field: openMenu() };
}

function openMenu() {
  fireEvent.pointerDown(screen.getByRole('button', { name: /Estimated/ }), {
    button: 0,
    ctrlKey: false,
  });
  return screen.getByRole('textbox', { name: 'Estimated' });
}

const entries = () => screen.getAllByRole('menuitem').map((item) => item.textContent);

const length = (weeks: number, days: number, hours: number, minutes: number) => ({
  length: { weeks, days, hours, minutes },
});

describe('the estimate picker', () => {
  it.each<[Length | null, string, string]>([
    [{ weeks: 0, days: 1, hours: 4, minutes: 0 }, '1 day 4 hours', 'text-secondaryText'],
    [{ weeks: 0, days: 0, hours: 0, minutes: 0 }, 'No estimation set', 'text-tertiaryText'],
    [null, 'No estimation set', 'text-tertiaryText'],
  ])('shows %j as %j', (value, text, colour) => {
    renderWithProviders(<EstimateDropdown task={{ length: value }} updateTask={vi.fn()} />);
    const trigger = screen.getByRole('button', { name: /Estimated/ });
    expect(trigger.textContent).toContain(text);
    expect(trigger.className).toContain(colour);
  });

  it('builds its body only while open, with the field focused and the quick values', () => {
    renderWithProviders(<EstimateDropdown task={{}} updateTask={vi.fn()} />);
    expect(screen.queryByRole('textbox')).toBeNull();
    const field = openMenu();
    expect(document.activeElement).toBe(field);
    expect(field.getAttribute('placeholder')).toBe('Type an estimated time');
    expect(field.getAttribute('autocomplete')).toBe('off');
    expect(screen.getByText('Suggestions:')).toBeTruthy();
    expect(entries()).toEqual(['1 hour1h', '1 day1d', '1 week1w']);
  });

  it('saves what a bare number shows, minutes included', () => {
    const { updateTask, field } = open();
    fireEvent.change(field, { target: { value: '1,5' } });
    expect(screen.getByText('Suggestions for "1,5":')).toBeTruthy();
    expect(entries()).toEqual([
      '1 hour 30 min1.5h',
      '1 day 12 hours1.5d',
      '1 week 3 days 12 hours1.5w',
    ]);
    fireEvent.click(screen.getByRole('menuitem', { name: /1 hour 30 min/ }));
    expect(updateTask.mock.calls).toEqual([[length(0, 0, 1, 30)]]);
  });

  it('saves the conversion of other text, minutes included', () => {
    const { updateTask, field } = open();
    fireEvent.change(field, { target: { value: '0.5h' } });
    expect(entries()).toEqual(['30 min']);
    fireEvent.click(screen.getByRole('menuitem', { name: '30 min' }));
    expect(updateTask.mock.calls).toEqual([[length(0, 0, 0, 30)]]);
  });

  it.each<[string, ReturnType<typeof length>[]]>([
    ['3', [length(0, 0, 3, 0)]],
    ['2h 30m', [length(0, 0, 2, 30)]],
    ['1 Woche 2 Tage', [length(1, 2, 0, 0)]],
    ['  ', []],
    ['', []],
  ])('saves %j on Enter as %j', (typed, calls) => {
    const { updateTask, field } = open({ weeks: 0, days: 2, hours: 0, minutes: 0 });
    fireEvent.change(field, { target: { value: typed } });
    fireEvent.keyDown(field, { key: 'Enter' });
    expect(updateTask.mock.calls).toEqual(calls.map((call) => [call]));
  });

  it('keeps typed keys in the field rather than the menu', async () => {
    const { field } = open();
    fireEvent.keyDown(field, { key: '1' });
    // The menu's typeahead moves focus on a later turn.
    await new Promise((resolve) => setTimeout(resolve, 20));
    expect(document.activeElement).toBe(field);
  });
});
