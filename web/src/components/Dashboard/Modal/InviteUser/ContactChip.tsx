import { Avatar } from '../../../../prismel/components/Avatar';
import { ButtonIcon } from '../../../../prismel/components/ButtonIcon';
import { Icon, hvClose } from '../../../../prismel/components/Icons';
import { cn } from '../../../../prismel/utils/cn';

export interface ContactChipProps {
  label: string;
  image?: string | null;
  /** Dimmed and without a cross: an invited address the dialog shows but does not edit. */
  pending?: boolean;
  onRemove?: () => void;
}

/** One person of the dialog: an avatar, a name or address and, when editable, a cross. */
export function ContactChip({ label, image, pending = false, onRemove }: ContactChipProps) {
  return (
    <li
      data-pending={pending || undefined}
      className={cn(
        'flex h-7 items-center gap-1.5 rounded-full border border-primaryBorder pl-1 text-xs text-primaryText',
        onRemove ? 'pr-1' : 'pr-2.5',
        pending && 'opacity-50',
      )}
    >
      <Avatar size="2xsmall" className="rounded-full">
        {image ? <Avatar.Image src={image} alt="" /> : null}
        <Avatar.Fallback>{(label[0] ?? 'U').toUpperCase()}</Avatar.Fallback>
      </Avatar>
      <span className="max-w-40 truncate">{label}</span>
      {onRemove ? (
        <ButtonIcon
          aria-label={`Remove ${label}`}
          variant="ghost"
          size="xsmall"
          shadow={false}
          className="rounded-full"
          icon={<Icon icon={hvClose} size="2xsmall" color="primaryText" />}
          onClick={onRemove}
        />
      ) : null}
    </li>
  );
}
