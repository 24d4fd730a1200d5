import { Button } from '../../../../prismel/components/Button';
import { Icon } from '../../../../prismel/components/Icons';
import { safeGetItem } from '../../../../utils/helpers/safe-storage';
import { hvMuApple, hvMuGoogle } from '../../../../prismel/components/Icons';

export function SocialAuthButtons({
  onGoogle,
  onApple,
  disabled,
}: {
  onGoogle: () => void;
  onApple: () => void;
  disabled?: boolean;
}) {
  const dark = safeGetItem('darkmode') === 'true';
  return (
    <div className="flex w-full gap-3">
      <Button
        variant="secondary"
        version="squared"
        width="full"
        className="flex-1"
        disabled={disabled}
        onClick={onGoogle}
        startAdornment={<Icon icon={hvMuGoogle} size="large" />}
      >
        Google
      </Button>
      <Button
        variant="secondary"
        version="squared"
        width="full"
        className="flex-1"
        disabled={disabled}
        onClick={onApple}
        startAdornment={
          // The brand mark is drawn black; on the dark surface it shows inverted.
          <Icon icon={hvMuApple} size="large" className={dark ? 'invert' : undefined} />
        }
      >
        Apple
      </Button>
    </div>
  );
}
