import { useTranslation } from 'react-i18next';
import { Dialog } from '../../../../prismel/components/Dialog';
import { authSettings } from '../../../../utils/startup/config';
import { openWindow } from '../../../../utils/helpers/open-window';
import { useDashboardStore } from '../../../stores/use-dashboard-store';

const PLAY_STORE = 'https://play.google.com/store/apps/details?id=';

/** The mobile-app download dialog: what the app is, a code to scan and the two stores. */
export default function Phone() {
  const { t } = useTranslation();
  const setModal = useDashboardStore((s) => s.setModal);
  const stores = [
    { key: 'apple', label: 'App Store', url: authSettings.appStoreUrl },
    { key: 'google', label: 'Google Play', url: `${PLAY_STORE}${authSettings.androidAppId}` },
  ];
  return (
    <Dialog
      open
      onOpenChange={(open) => {
        if (!open) setModal();
      }}
    >
      <Dialog.Content data-dialog="Phone" className="flex w-[720px] max-w-[92vw] gap-6 p-6">
        <div className="flex flex-1 flex-col gap-2">
          <Dialog.Title>{t('phone.title')}</Dialog.Title>
          <Dialog.Description>{t('phone.description')}</Dialog.Description>
          <img src="/images/dark/mobileapp.png" alt="" className="mt-auto w-full" />
        </div>
        <div className="flex flex-1 flex-col items-center gap-3">
          <img src="/images/dark/qrcode.png" alt="QR code" className="size-40" />
          <p className="text-center text-sm text-secondaryText">{t('phone.camera')}</p>
          <div className="flex gap-2">
            {stores.map((store) => (
              <button
                key={store.key}
                type="button"
                className="rounded-small border border-primaryBorder px-3 py-1.5 text-sm hover:bg-primary-hover"
                onClick={() => openWindow({ url: store.url })}
              >
                {store.label}
              </button>
            ))}
          </div>
        </div>
      </Dialog.Content>
    </Dialog>
  );
}
