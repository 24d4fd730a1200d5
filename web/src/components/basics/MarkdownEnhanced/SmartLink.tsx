import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import type { MouseEvent, ReactNode } from 'react';
import { Popover } from '../../../prismel/components/Popover';
import { cn } from '../../../prismel/utils/cn';
import { useInView } from '../../../hooks/general/use-in-view';
import { usePrefetchInternalLink } from '../../../hooks/general/use-prefetch-internal-link';
import { classifyLink, type LinkContext } from '../../../utils/helpers/internal-link';
import { screenshotUrl } from '../../../utils/helpers/link-preview';
import { authSettings, previewSettings } from '../../../utils/startup/config';
import { ExternalCard } from './cards/ExternalCard';
import { InternalCard } from './cards/InternalCard';
import { useLinkActivation, type FollowedTarget } from './link-activation';

export const CARD_CLOSE_DELAY_MS = 200;

const LINK_CLASSES = 'cursor-pointer text-blue no-underline hover:underline';

export interface SmartLinkProps {
  href?: string;
  children?: ReactNode;
}

function pageContext(): LinkContext {
  return { origin: window.location.origin, serviceDomain: authSettings.serviceDomain };
}

/** A link of rendered text: inert unless it is safe to follow, with a card where one exists. */
export function SmartLink({ href, children }: SmartLinkProps) {
  const target = useMemo(() => classifyLink(href, pageContext()), [href]);
  if (target.kind === 'plain') return <span data-inert-link="">{children}</span>;
  if (target.kind === 'mail')
    return (
      <a href={target.url} className={LINK_CLASSES}>
        {children}
      </a>
    );
  return <CardLink target={target}>{children}</CardLink>;
}

function hasCard(target: FollowedTarget): boolean {
  return target.kind === 'external' ? target.host !== '' : target.link !== undefined;
}

function CardLink({ target, children }: { target: FollowedTarget; children: ReactNode }) {
  const [open, setOpen] = useState(false);
  const closing = useRef<ReturnType<typeof setTimeout> | undefined>(undefined);
  const { ref, inView } = useInView<HTMLAnchorElement>({ rootMargin: '200px' });
  const prefetch = usePrefetchInternalLink();
  const activate = useLinkActivation();
  const card = hasCard(target);

  useEffect(() => {
    if (!inView || !card) return;
    if (target.kind === 'internal' && target.link) prefetch(target.link);
    if (target.kind === 'external') {
      const shot = screenshotUrl(target.url, previewSettings);
      if (shot) new Image().src = shot;
    }
  }, [inView, card, target, prefetch]);

  useEffect(() => () => clearTimeout(closing.current), []);

  const show = useCallback(() => {
    clearTimeout(closing.current);
    if (card) setOpen(true);
  }, [card]);
  const hide = useCallback(() => {
    clearTimeout(closing.current);
    closing.current = setTimeout(() => setOpen(false), CARD_CLOSE_DELAY_MS);
  }, []);
  const follow = useCallback(() => {
    clearTimeout(closing.current);
    setOpen(false);
    activate(target);
  }, [activate, target]);

  const onClick = (event: MouseEvent<HTMLAnchorElement>) => {
    // A modified click is the browser's own (a new tab, a download); a plain one is ours.
    if (event.button !== 0 || event.metaKey || event.ctrlKey || event.shiftKey || event.altKey)
      return;
    event.preventDefault();
    follow();
  };

  const external = target.kind === 'external';
  return (
    <Popover open={open} onOpenChange={setOpen}>
      <Popover.Anchor asChild>
        <a
          ref={ref}
          href={external ? target.url : target.to}
          {...(external ? { target: '_blank', rel: 'noopener noreferrer' } : {})}
          className={LINK_CLASSES}
          onPointerEnter={show}
          onPointerLeave={hide}
          onClick={onClick}
        >
          {children}
        </a>
      </Popover.Anchor>
      {card ? (
        <Popover.Content
          side="top"
          align="start"
          sideOffset={6}
          className={cn(
            'overflow-hidden rounded-[14px] p-0 shadow-xl',
            external ? 'w-[320px]' : 'w-[360px]',
          )}
          onOpenAutoFocus={(event) => event.preventDefault()}
          onCloseAutoFocus={(event) => event.preventDefault()}
          onPointerEnter={show}
          onPointerLeave={hide}
        >
          {target.kind === 'external' ? (
            <ExternalCard url={target.url} host={target.host} onOpen={follow} />
          ) : target.link ? (
            <InternalCard link={target.link} onOpen={follow} />
          ) : null}
        </Popover.Content>
      ) : null}
    </Popover>
  );
}
