import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { Avatar } from '../../../../prismel/components/Avatar';
import {
  Icon,
  hvBiDocMono,
  hvChat,
  hvCheck,
  hvFolder,
  hvLink,
  hvMuGoogleDoc,
  hvMuGoogleExcel,
  hvMuGoogleSlide,
  type IconColor,
  type IconComponent,
} from '../../../../prismel/components/Icons';
import { cn } from '../../../../prismel/utils/cn';
import type { SearchType } from '../../../../js/types';
import { replaceBold } from '../../../../utils/helpers/replace-bold-search';
import { docMark, messageSourceKey, type DocMark } from '../../../../utils/helpers/search-hit';

const DOC_MARKS: Record<DocMark, { icon: IconComponent; color?: IconColor }> = {
  gdoc: { icon: hvMuGoogleDoc },
  gsheet: { icon: hvMuGoogleExcel },
  gslide: { icon: hvMuGoogleSlide },
  link: { icon: hvLink, color: 'secondaryText' },
  doc: { icon: hvBiDocMono, color: 'purple' },
};

const KIND_MARKS: Record<string, { icon: IconComponent; color: IconColor }> = {
  File: { icon: hvFolder, color: 'green' },
  Task: { icon: hvCheck, color: 'blue' },
  Message: { icon: hvChat, color: 'yellow' },
};

// Badge label keys and colours by kind; any other kind shows its type as it is.
const BADGES: Record<string, { label: string; className: string }> = {
  Task: { label: 'taskmanagement.task', className: 'bg-blue/15 text-blue' },
  Workspace: { label: 'docs.doc', className: 'bg-purple/15 text-purple' },
  File: { label: 'files.file', className: 'bg-green/15 text-green' },
  Message: { label: 'general.message', className: 'bg-yellow/15 text-yellow' },
};

function Mark({ hit }: { hit: SearchType }) {
  const box = 'flex size-7 shrink-0 items-center justify-center rounded-small bg-secondary';
  if (hit.type === 'Workspace') {
    const kind = docMark(hit.description);
    const mark = DOC_MARKS[kind];
    return (
      <span className={box} data-mark={kind}>
        <Icon icon={mark.icon} size="medium" color={mark.color ?? 'current'} />
      </span>
    );
  }
  const kind = hit.type ? KIND_MARKS[hit.type] : undefined;
  if (kind)
    return (
      <span className={box}>
        <Icon icon={kind.icon} size="medium" color={kind.color} />
      </span>
    );
  return (
    <Avatar size="small" variant="primary" className="shrink-0">
      {hit.logo ? <Avatar.Image src={hit.logo} alt="" /> : null}
      <Avatar.Fallback className="bg-grey text-sm font-semibold text-white">
        {(hit.title?.[0] ?? '?').toUpperCase()}
      </Avatar.Fallback>
    </Avatar>
  );
}

/** Text with the typed words in bold; every piece is a text node, never markup. */
export function Highlighted({ text, typed }: { text: string; typed: string }) {
  return (
    <>
      {replaceBold(text, typed).map((run, i) =>
        run.bold ? (
          <strong key={i} className="font-semibold text-primaryText">
            {run.text}
          </strong>
        ) : (
          <span key={i}>{run.text}</span>
        ),
      )}
    </>
  );
}

function SecondLine({ hit, typed }: { hit: SearchType; typed: string }): ReactNode {
  const { t } = useTranslation();
  if (hit.type === 'Message') {
    const key = messageSourceKey(hit.messageType);
    return key ? t(key) : 'AI';
  }
  if (hit.description?.trim()) return <Highlighted text={hit.description} typed={typed} />;
  return null;
}

export interface HitRowProps {
  hit: SearchType;
  typed: string;
  onOpen: (hit: SearchType) => void;
}

/** One hit: its mark, highlighted title and second line; kind and date on hover. */
export function HitRow({ hit, typed, onOpen }: HitRowProps) {
  const { t, i18n } = useTranslation();
  const badge = hit.type ? BADGES[hit.type] : undefined;
  const created = hit.createdAt ? new Date(hit.createdAt) : undefined;
  const second = <SecondLine hit={hit} typed={typed} />;
  return (
    <li>
      <button
        type="button"
        data-testid="search-hit"
        data-type={hit.type ?? ''}
        className="group flex w-full items-center gap-3 rounded-small px-3 py-2 text-left hover:bg-secondary-hover focus-visible:bg-secondary-hover focus-visible:outline-none"
        onClick={() => onOpen(hit)}
      >
        <Mark hit={hit} />
        <span className="flex min-w-0 flex-1 flex-col">
          <span className="truncate text-sm text-secondaryText" data-testid="search-hit-title">
            <Highlighted text={hit.title ?? ''} typed={typed} />
          </span>
          <span className="truncate text-xs text-tertiaryText empty:hidden">{second}</span>
        </span>
        <span className="hidden shrink-0 items-center gap-2 group-hover:flex group-focus-visible:flex">
          <span
            className={cn(
              'rounded-xsmall px-1.5 py-0.5 text-[11px] font-medium',
              badge?.className ?? 'bg-secondary text-secondaryText',
            )}
          >
            {badge ? t(badge.label) : hit.type}
          </span>
          {created && !Number.isNaN(created.getTime()) ? (
            <span className="text-xs text-tertiaryText">
              {new Intl.DateTimeFormat(i18n.language, { month: 'short', day: 'numeric' }).format(
                created,
              )}
            </span>
          ) : null}
        </span>
      </button>
    </li>
  );
}
