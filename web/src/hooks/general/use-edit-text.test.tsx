import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useEditText } from './use-edit-text';

function Title({
  onSave,
  onRowClick,
}: {
  onSave: (text: string) => void;
  onRowClick?: () => void;
}) {
  const { isEditing, textRef, enableTextEditing } = useEditText({ onSave });
  return (
    <div onClick={onRowClick} onKeyDown={onRowClick} role="row">
      <span ref={textRef} data-testid="title" data-editing={String(isEditing)}>
        Launch plan
      </span>
      <button onClick={enableTextEditing}>Rename</button>
      <p data-testid="elsewhere">elsewhere</p>
    </div>
  );
}

function setup(onRowClick?: () => void) {
  const onSave = vi.fn();
  render(<Title onSave={onSave} onRowClick={onRowClick} />);
  const title = screen.getByTestId('title');
  const start = () => {
    act(() => screen.getByRole('button', { name: 'Rename' }).click());
    // The focus tries run over the next frames and timers.
    act(() => {
      vi.advanceTimersByTime(40);
    });
  };
  return { onSave, title, start };
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe('useEditText', () => {
  it('makes the element editable and focused with its text selected', () => {
    const { title, start } = setup();
    start();
    expect(title.getAttribute('contenteditable')).toBe('true');
    expect(title.dataset.editing).toBe('true');
    expect(document.activeElement).toBe(title);
    expect(window.getSelection()?.toString()).toBe('Launch plan');
    expect(title.style.outline).toBe('1px solid #0fc8ef');
  });

  it('saves once on Enter, with the text and no trailing line breaks, and resets the look', () => {
    const { title, onSave, start } = setup();
    start();
    title.textContent = 'Launch plan v2\n\n';
    fireEvent.keyDown(title, { key: 'Enter' });
    fireEvent.keyDown(title, { key: 'Enter' });
    fireEvent.blur(title);
    expect(onSave).toHaveBeenCalledTimes(1);
    expect(onSave).toHaveBeenCalledWith('Launch plan v2');
    expect(title.getAttribute('contenteditable')).toBe('false');
    expect(title.dataset.editing).toBe('false');
    expect(title.style.outline).toBe('');
    expect(title.style.overflow).toBe('hidden');
  });

  it('leaves on Escape without saving', () => {
    const { title, onSave, start } = setup();
    start();
    fireEvent.keyDown(title, { key: 'Escape' });
    act(() => {
      vi.advanceTimersByTime(500);
    });
    fireEvent.pointerDown(screen.getByTestId('elsewhere'));
    expect(onSave).not.toHaveBeenCalled();
    expect(title.dataset.editing).toBe('false');
  });

  it('ignores keys during a text composition', () => {
    const { title, onSave, start } = setup();
    start();
    fireEvent.compositionStart(title);
    fireEvent.keyDown(title, { key: 'Enter' });
    fireEvent.compositionEnd(title);
    fireEvent.keyDown(title, { key: 'Enter', isComposing: true });
    expect(onSave).not.toHaveBeenCalled();
    fireEvent.keyDown(title, { key: 'Enter' });
    expect(onSave).toHaveBeenCalledTimes(1);
  });

  it('does not end the edit with the press that started it, but saves on a press 200 ms later', () => {
    const { onSave, start } = setup();
    start();
    fireEvent.pointerDown(screen.getByTestId('elsewhere'));
    expect(onSave).not.toHaveBeenCalled();
    act(() => {
      vi.advanceTimersByTime(200);
    });
    fireEvent.pointerDown(screen.getByTestId('elsewhere'));
    expect(onSave).toHaveBeenCalledTimes(1);
  });

  it('keeps presses, clicks and arrow keys on the element from reaching the row', () => {
    const onRowClick = vi.fn();
    const { title, start, onSave } = setup(onRowClick);
    start();
    onRowClick.mockClear();
    fireEvent.click(title);
    fireEvent.keyDown(title, { key: 'ArrowDown' });
    act(() => {
      vi.advanceTimersByTime(200);
    });
    fireEvent.pointerDown(title);
    expect(onRowClick).not.toHaveBeenCalled();
    expect(onSave).not.toHaveBeenCalled();
  });
});
