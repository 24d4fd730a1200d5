import { useRef, useState } from 'react';
import type { JSX, PointerEvent as ReactPointerEvent, SyntheticEvent } from 'react';
import { useLocation } from 'react-router';
import { Skeleton } from '../../../../prismel/components/Skeleton';
import { cn } from '../../../../prismel/utils/cn';
import { wheelThroughDialogLock } from '../../../../utils/helpers/wheel-through-dialog-lock';
import { useDashboardStore } from '../../../stores/use-dashboard-store';
import { isSlidebarOpen } from './is-slidebar-open';
import { SLIDE_MS, useSlidingChat } from './use-sliding-chat';

const EASE = 'cubic-bezier(0.32, 0.72, 0, 1)';

/** Stands in for a panel's content while it loads, and until that content exists. */
function PanelSkeleton({ label }: { label: string }) {
  return (
    <div data-testid={`slidebar-${label}`} className="flex flex-col gap-3 p-4">
      <Skeleton className="h-6 w-2/3" />
      <Skeleton className="h-4 w-full" />
      <Skeleton className="h-4 w-5/6" />
      <Skeleton className="h-4 w-3/4" />
    </div>
  );
}

// Kept from the dialog's outside-click and focus trap, which listen on the document.
const keepFromDialog = (event: SyntheticEvent) => event.stopPropagation();

/** The right panel beside the screen: the agenda, or a small chat. */
export function SlideBar(): JSX.Element {
  const slidebar = useDashboardStore((s) => s.slidebar);
  const chatId = useDashboardStore((s) => s.chatId);
  const width = useDashboardStore((s) => s.slidebarWidth);
  const setWidth = useDashboardStore((s) => s.setSlidebarWidth);
  const dialogOpen = useDashboardStore((s) => !!s.modal);
  const { pathname } = useLocation();
  const open = isSlidebarOpen(slidebar, chatId, pathname);
  const chat = useSlidingChat(open && slidebar !== 'calendar' ? chatId : undefined);
  const panel = useRef<HTMLElement>(null);
  const [resizing, setResizing] = useState(false);

  const startResize = (event: ReactPointerEvent<HTMLDivElement>) => {
    event.preventDefault();
    event.currentTarget.setPointerCapture(event.pointerId);
    setResizing(true);
  };
  const resize = (event: ReactPointerEvent<HTMLDivElement>) => {
    if (!resizing || !panel.current) return;
    setWidth(panel.current.getBoundingClientRect().right - event.clientX);
  };
  const endResize = (event: ReactPointerEvent<HTMLDivElement>) => {
    if (event.currentTarget.hasPointerCapture(event.pointerId)) {
      event.currentTarget.releasePointerCapture(event.pointerId);
    }
    setResizing(false);
  };

  return (
    <aside
      ref={panel}
      data-testid="slidebar"
      data-open={open}
      aria-hidden={!open}
      className={cn(
        'relative h-full shrink-0 overflow-hidden border-l border-primaryBorder bg-primary',
        !open && 'border-l-0',
        // Above the dialog layer, which otherwise takes the pointer from the whole page.
        dialogOpen && 'pointer-events-auto z-[60]',
      )}
      style={{
        width: open ? width : 0,
        transition: resizing ? 'none' : `width ${SLIDE_MS}ms ${EASE}`,
      }}
      {...(dialogOpen
        ? {
            onPointerDown: keepFromDialog,
            onMouseDown: keepFromDialog,
            onFocus: keepFromDialog,
            onWheel: wheelThroughDialogLock,
          }
        : {})}
    >
      {open ? (
        <div
          role="separator"
          aria-orientation="vertical"
          data-testid="slidebar-resize"
          className="absolute inset-y-0 left-0 z-10 w-[9px] cursor-col-resize"
          onPointerDown={startResize}
          onPointerMove={resize}
          onPointerUp={endResize}
          onPointerCancel={endResize}
        />
      ) : null}
      {/* The content keeps its width, anchored left, so it slides in rather than squeezes. */}
      <div className="absolute inset-y-0 left-0 overflow-y-auto" style={{ width }}>
        {slidebar === 'calendar' ? (
          <PanelSkeleton label="agenda" />
        ) : chat.chatId ? (
          <div data-chat-id={chat.chatId} data-ready={chat.ready}>
            <PanelSkeleton label="chat" />
          </div>
        ) : null}
      </div>
    </aside>
  );
}

export default SlideBar;
