import { afterEach, describe, expect, it } from 'vitest';
import { columnsShow, movedCopy } from './measure';

afterEach(() => {
  document.body.replaceChildren();
});

function board(markup: string): void {
  const holder = document.createElement('div');
  holder.innerHTML = markup;
  document.body.append(...holder.children);
}

describe('movedCopy', () => {
  it('finds the fixed copy outside the columns, not the card in its column', () => {
    // The board itself may sit in a fixed frame.
    board(`
      <div id="frame" style="position: fixed">
        <div data-column-id="s0"><div data-column-id="s0" data-item-id="t0">card</div></div>
      </div>
      <div id="overlay" style="position: fixed; transform: translate3d(4px, 0px, 0)">
        <div class="rotate"><div data-item-id="t0">copy</div></div>
      </div>`);
    expect(movedCopy('t0')?.id).toBe('overlay');
  });

  it('finds none while only the card itself, or an unpositioned copy, is there', () => {
    board(`
      <div data-column-id="s0"><div data-item-id="t0">card</div></div>
      <div><div data-item-id="t0">not positioned</div></div>`);
    expect(movedCopy('t0')).toBeNull();
  });
});

describe('columnsShow', () => {
  const first = new Map([
    ['s0', ['t0', 't1']],
    ['s1', ['t5']],
  ]);

  it('holds once every column shows its first tasks', () => {
    board(`
      <div data-column-id="s0"><div data-item-id="t0"></div><div data-item-id="t1"></div></div>
      <div data-column-id="s1"><div data-item-id="t5"></div></div>`);
    expect(columnsShow(first)()).toBe(true);
  });

  it.each([
    [
      'a column without its second task',
      `<div data-column-id="s0"><div data-item-id="t0"></div></div>
       <div data-column-id="s1"><div data-item-id="t5"></div></div>`,
    ],
    [
      'a task shown in another column',
      `<div data-column-id="s0"><div data-item-id="t0"></div><div data-item-id="t1"></div></div>
       <div data-column-id="s1"></div><div data-item-id="t5"></div>`,
    ],
    ['a column that is not there', `<div data-column-id="s0"><div data-item-id="t0"></div></div>`],
    [
      'placeholders only',
      `<div data-column-id="s0"><div></div></div><div data-column-id="s1"></div>`,
    ],
  ])('does not hold for %s', (_, markup) => {
    board(markup);
    expect(columnsShow(first)()).toBe(false);
  });
});
