import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { Button } from '.';
import { ButtonIcon } from '../ButtonIcon';

afterEach(cleanup);

describe('Button', () => {
  it('is disabled while loading, keeps its content in place and centres the spinner over it', () => {
    const onClick = vi.fn();
    render(
      <Button isLoading onClick={onClick}>
        Save
      </Button>,
    );
    const button = screen.getByRole('button');
    expect(button).toHaveProperty('disabled', true);
    fireEvent.click(button);
    expect(onClick).not.toHaveBeenCalled();
    expect(screen.getByText('Save').className).toContain('invisible');
    expect(screen.getByTestId('button-spinner').className).toContain('absolute inset-0');
  });

  it('lets the caller’s classes win on the same property', () => {
    render(<Button className="rounded-none w-full">Go</Button>);
    const classes = screen.getByRole('button').className.split(' ');
    expect(classes).toContain('rounded-none');
    expect(classes).not.toContain('rounded-xsmall');
    expect(classes).not.toContain('w-fit');
  });

  it('is a plain button that does not submit forms unless asked', () => {
    render(<Button>Go</Button>);
    expect(screen.getByRole('button').getAttribute('type')).toBe('button');
  });
});

describe('ButtonIcon', () => {
  it.each([
    [0, null],
    [3, '3'],
  ])('with badge %i shows %s', (badge, shown) => {
    render(<ButtonIcon aria-label="Inbox" badge={badge} icon={<svg data-testid="icon" />} />);
    const button = screen.getByRole('button', { name: 'Inbox' });
    const badgeText = button.textContent === '' ? null : button.textContent;
    expect(badgeText).toBe(shown);
  });

  it('gives the icon way to a spinner and is disabled while loading', () => {
    render(<ButtonIcon aria-label="Send" isLoading icon={<svg data-testid="icon" />} />);
    expect(screen.queryByTestId('icon')).toBeNull();
    expect(screen.getByRole('button', { name: 'Send' })).toHaveProperty('disabled', true);
  });

  it('also hides itself by style when hidden', () => {
    const { container } = render(<ButtonIcon aria-label="Hidden" hidden icon={<svg />} />);
    const button = container.querySelector('button')!;
    expect(button.hidden).toBe(true);
    expect(button.className.split(' ')).toContain('hidden');
  });
});
