import { act, cleanup, fireEvent, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { renderWithProviders } from '../../../../test/render';
import { SLIDEBAR_WIDTH, useDashboardStore } from '../../../stores/use-dashboard-store';
import { SlideBar } from '.';

const panel = () => screen.getByTestId('slidebar');

beforeEach(() => {
  localStorage.clear();
  useDashboardStore.setState({
    slidebar: undefined,
    chatId: undefined,
    modal: undefined,
    slidebarWidth: SLIDEBAR_WIDTH.initial,
  });
});
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe('SlideBar', () => {
  it('is 0 wide while closed and the stored width with the agenda', () => {
    useDashboardStore.setState({ slidebarWidth: 500 });
    renderWithProviders(<SlideBar />, { path: '/p1/tasks' });
    expect(panel().style.width).toBe('0px');
    expect(screen.queryByTestId('slidebar-agenda')).toBeNull();
    act(() => useDashboardStore.getState().setSlidebar('calendar'));
    expect(panel().style.width).toBe('500px');
    expect(panel().style.transition).toContain('250ms cubic-bezier(0.32, 0.72, 0, 1)');
    expect(screen.getByTestId('slidebar-agenda')).toBeTruthy();
  });

  it('a chosen chat opens it except on the chat screen', () => {
    useDashboardStore.setState({ chatId: 'c1' });
    renderWithProviders(<SlideBar />, { path: '/chats/c1' });
    expect(panel().dataset.open).toBe('false');
    cleanup();
    renderWithProviders(<SlideBar />, { path: '/p1' });
    expect(panel().dataset.open).toBe('true');
    expect(document.querySelector('[data-chat-id="c1"]')).not.toBeNull();
  });

  it('a closed chat stays in the panel while it slides out', () => {
    vi.useFakeTimers();
    useDashboardStore.setState({ chatId: 'c1' });
    renderWithProviders(<SlideBar />, { path: '/p1' });
    act(() => useDashboardStore.getState().setChat());
    expect(panel().style.width).toBe('0px');
    expect(document.querySelector('[data-chat-id="c1"]')).not.toBeNull();
    act(() => {
      vi.advanceTimersByTime(250);
    });
    expect(document.querySelector('[data-chat-id="c1"]')).toBeNull();
  });

  it('dragging the handle sets the width from the right edge, clamped and stored', () => {
    useDashboardStore.setState({ slidebar: 'calendar' });
    renderWithProviders(<SlideBar />, { path: '/p1' });
    vi.spyOn(panel(), 'getBoundingClientRect').mockReturnValue({ right: 1400 } as DOMRect);
    const handle = screen.getByTestId('slidebar-resize');
    handle.setPointerCapture = vi.fn();
    handle.hasPointerCapture = () => true;
    handle.releasePointerCapture = vi.fn();
    fireEvent.pointerDown(handle, { pointerId: 1, clientX: 960 });
    expect(panel().style.transition).toBe('none');
    fireEvent.pointerMove(handle, { pointerId: 1, clientX: 900 });
    expect(useDashboardStore.getState().slidebarWidth).toBe(500);
    fireEvent.pointerMove(handle, { pointerId: 1, clientX: 200 });
    expect(useDashboardStore.getState().slidebarWidth).toBe(600);
    fireEvent.pointerMove(handle, { pointerId: 1, clientX: 1300 });
    expect(useDashboardStore.getState().slidebarWidth).toBe(350);
    expect(localStorage.getItem('slidebar-width')).toBe('350');
    fireEvent.pointerUp(handle, { pointerId: 1 });
    expect(panel().style.transition).toContain('250ms');
    // A move after letting go changes nothing.
    fireEvent.pointerMove(handle, { pointerId: 1, clientX: 900 });
    expect(useDashboardStore.getState().slidebarWidth).toBe(350);
  });

  it('while a dialog is open, its pointer-down, mouse-down and focus stay in the panel', () => {
    const reached = vi.fn();
    document.addEventListener('pointerdown', reached);
    document.addEventListener('mousedown', reached);
    document.addEventListener('focusin', reached);
    try {
      useDashboardStore.setState({ slidebar: 'calendar' });
      renderWithProviders(<SlideBar />, { path: '/p1' });
      fireEvent.pointerDown(panel());
      expect(reached).toHaveBeenCalledTimes(1);
      reached.mockClear();
      act(() => useDashboardStore.getState().setModal('task', { name: 'x' }));
      fireEvent.pointerDown(panel());
      fireEvent.mouseDown(panel());
      fireEvent.focusIn(panel());
      expect(reached).not.toHaveBeenCalled();
    } finally {
      document.removeEventListener('pointerdown', reached);
      document.removeEventListener('mousedown', reached);
      document.removeEventListener('focusin', reached);
    }
  });
});
