import { Icon, hvClose } from '../../../prismel/components/Icons';

/**
 * The cross of a menu row that deletes the row's item itself (a tag, a list): shown on hover
 * or keyboard highlight; it closes the menu first so that the confirmation has the focus.
 */
export function RowDeleteButton({ label, onDelete }: { label: string; onDelete: () => void }) {
  return (
    <button
      type="button"
      aria-label={label}
      className="flex opacity-0 group-hover:opacity-100 group-data-[highlighted]:opacity-100"
      onClick={(event) => {
        event.stopPropagation();
        onDelete();
      }}
    >
      <Icon icon={hvClose} size="xsmall" color="tertiaryText" />
    </button>
  );
}
