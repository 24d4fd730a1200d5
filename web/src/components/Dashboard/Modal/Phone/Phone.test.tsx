import { cleanup, fireEvent, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { renderWithProviders } from '../../../../test/render';
import '../../../../utils/startup/i18n';
import { authSettings } from '../../../../utils/startup/config';
import { useDashboardStore } from '../../../stores/use-dashboard-store';
import Phone from '.';

const openWindow = vi.fn<(options: unknown) => void>();
vi.mock('../../../../utils/helpers/open-window', () => ({
  openWindow: (options: unknown) => {
    openWindow(options);
    return null;
  },
}));

beforeEach(() => {
  openWindow.mockReset();
  useDashboardStore.setState({ modal: { type: 'phone', file: undefined } });
});
afterEach(cleanup);

describe('Phone', () => {
  it('shows the title, the description and the code to scan', () => {
    renderWithProviders(<Phone />);
    expect(screen.getByText('Download the App')).toBeTruthy();
    expect(
      screen.getByText('Work anywhere. Stay connected with Halvenrod on your phone.'),
    ).toBeTruthy();
    expect(screen.getByAltText('QR code').getAttribute('src')).toBe('/images/dark/qrcode.png');
  });

  it.each([
    ['App Store', authSettings.appStoreUrl],
    ['Google Play', `https://play.google.com/store/apps/details?id=${authSettings.androidAppId}`],
  ])('the %s badge opens that store', (label, url) => {
    renderWithProviders(<Phone />);
    fireEvent.click(screen.getByRole('button', { name: label }));
    expect(openWindow).toHaveBeenCalledExactlyOnceWith({ url });
  });

  it('closing clears the modal', () => {
    renderWithProviders(<Phone />);
    fireEvent.keyDown(screen.getByRole('dialog'), { key: 'Escape' });
    expect(useDashboardStore.getState().modal).toBeUndefined();
  });
});
