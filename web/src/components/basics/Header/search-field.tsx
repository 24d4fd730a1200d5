import { useRef, useState } from 'react';
import { ButtonIcon } from '../../../prismel/components/ButtonIcon';
import { Icon, hvSearch } from '../../../prismel/components/Icons';
import { Input } from '../../../prismel/components/Input';

/** A search button that turns into a field; an empty field closes again when left. */
export function SearchField({
  search,
  onSearch,
}: {
  search?: string;
  onSearch?: (text: string) => void;
}) {
  const [open, setOpen] = useState(Boolean(search));
  const [text, setText] = useState(search ?? '');
  const [given, setGiven] = useState(search);
  if (given !== search) {
    setGiven(search);
    setText(search ?? '');
  }
  const field = useRef<HTMLInputElement>(null);

  if (!open)
    return (
      <ButtonIcon
        variant="secondary"
        size="small"
        aria-label="Search"
        icon={<Icon icon={hvSearch} />}
        onClick={() => setOpen(true)}
      />
    );
  return (
    <Input
      ref={field}
      autoFocus
      fontSize="small"
      placeholder="Search..."
      classNameContainer="w-60"
      className="max-h-8 pl-3"
      value={text}
      onChange={(event) => {
        setText(event.target.value);
        onSearch?.(event.target.value);
      }}
      clear={() => {
        setText('');
        onSearch?.('');
        field.current?.focus();
      }}
      onBlur={(event) => {
        // The clear button sits inside the field's box: moving to it is not leaving.
        if (event.currentTarget.parentElement?.contains(event.relatedTarget)) return;
        if (!event.currentTarget.value) setOpen(false);
      }}
    />
  );
}
