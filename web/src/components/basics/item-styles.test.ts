import { describe, expect, it } from 'vitest';
import { readFileSync } from 'node:fs';
import { ITEM_MENU_ACTIVE_CLASS, actionRevealClasses, dropTargetProps } from './item-styles';

describe('item styles', () => {
  it.each([
    [false, { 'data-drop-target': 'true' }],
    [true, { 'data-drop-target': 'true', 'data-drop-active': 'true' }],
  ])('dropTargetProps(%s)', (isOver, attributes) => {
    expect(dropTargetProps(isOver)).toEqual(attributes);
  });

  it('hides row actions until hover or keyboard focus, unless their menu is open', () => {
    const resting = actionRevealClasses(false).split(' ');
    expect(resting).toEqual(
      expect.arrayContaining(['opacity-0', 'group-hover:opacity-100', 'focus-visible:opacity-100']),
    );
    expect(actionRevealClasses(true).split(' ')).toEqual(['opacity-100']);
  });

  it('styles the open-menu class and the drop targets in the style sheet', () => {
    // Tests run from the web directory; the test runner leaves style sheets empty.
    const sheet = readFileSync('src/components/basics/item-styles.css', 'utf8');
    expect(sheet).toContain(`.${ITEM_MENU_ACTIVE_CLASS} {`);
    expect(sheet).toContain('body.is-dragging-item [data-drop-target] {');
    expect(sheet).toContain('[data-drop-target][data-drop-active] {');
  });
});
