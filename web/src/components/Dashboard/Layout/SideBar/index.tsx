import { clsx } from 'clsx';
import { useCallback, useEffect, useRef, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { useLocation, useNavigate } from 'react-router';
import { mostRecentChat, useChatData } from '../../../../hooks/chats/use-chat-data';
import { useOpenAskAi } from '../../../../hooks/ai/use-open-ask-ai';
import { useParams } from '../../../../hooks/use-params';
import { useTeam } from '../../../../hooks/use-team';
import { Icon } from '../../../../prismel/components/Icons';
import { useDashboardStore } from '../../../stores/use-dashboard-store';
import { SCREEN_CHUNKS } from '../../Mainscreen/screens';
import { Chats } from '../Chats';
import { FileUploader } from '../FileUploader';
import { GlobalTimerWidget } from '../GlobalTimerWidget';
import { Invitation } from '../Invitation';
import { LiveMeetingsBanner } from '../LiveMeetingsBanner';
import { NavigationChat } from '../NavigationChat';
import { NavigationMaster } from '../NavigationMaster';
import { SidebarBanner } from '../SidebarBanner';
import { Workspaces } from '../Workspaces';
import { TeamSelectorContent } from '../Workspaces/TeamSelectorContent';
import { CreateButton } from '../CreateButton';
import { DropdownMenu } from '../../../../prismel/components/DropdownMenu';
import {
  RAIL_SECTIONS,
  type RailSection,
  activeSection,
  railSection,
  sectionPath,
  shownSection,
} from './sections';
import { useHoverPreview } from './use-hover-preview';
import { useResize } from './use-resize';

/** The rail is this wide; the floating panel opens next to it. */
const RAIL_WIDTH = 62;

const RAIL_THEME_COLORS = { hover: 'var(--theme-hover)', active: 'var(--theme-active)' };

function teamName(name: string | undefined): string {
  return !name || name === 'app' ? 'Halvenrod' : name;
}

function RailButton({
  section,
  label,
  active,
  previewed,
  onClick,
  onEnter,
  onLeave,
}: {
  section: RailSection;
  label: string;
  active: boolean;
  previewed: boolean;
  onClick: () => void;
  onEnter: (centre: number) => void;
  onLeave: () => void;
}) {
  return (
    <button
      type="button"
      data-testid={`rail-${section.key}`}
      aria-current={active ? 'page' : undefined}
      data-previewed={previewed || undefined}
      onClick={onClick}
      onMouseEnter={(e) => {
        const box = e.currentTarget.getBoundingClientRect();
        onEnter(box.top + box.height / 2);
      }}
      onMouseLeave={onLeave}
      className="flex w-full flex-col items-center gap-0.5 py-1 text-[10px] text-white outline-none"
    >
      <span
        className="flex size-9 items-center justify-center rounded-lg transition-colors"
        style={{
          background: active ? 'var(--theme-active)' : previewed ? 'var(--theme-hover)' : undefined,
          boxShadow: previewed ? `0 0 12px ${section.accentFrom}` : undefined,
        }}
      >
        <Icon icon={section.icon} size="medium" />
      </span>
      <span className={clsx(active || previewed ? 'font-semibold' : 'font-normal')}>{label}</span>
    </button>
  );
}

/** The icon rail and the sidebar panel, pinned beside the content or floating over it. */
export function SideBar() {
  const { t } = useTranslation();
  const { project, category } = useParams();
  const location = useLocation();
  const path = location.pathname;
  const navigate = useNavigate();
  const openAskAi = useOpenAskAi();
  const { allChats } = useChatData();
  const teamState = useTeam();
  const { team } = teamState;
  const isSidebarActive = useDashboardStore((s) => s.isSidebarActive);
  const setIsSidebarActive = useDashboardStore((s) => s.setIsSidebarActive);
  const sidebarWidth = useDashboardStore((s) => s.sidebarWidth);
  const setSidebarWidth = useDashboardStore((s) => s.setSidebarWidth);

  const { preview, enter, leaveIcon, end } = useHoverPreview();
  const [pending, setPending] = useState<string | undefined>(undefined);
  const [askAi, setAskAi] = useState(false);
  const [caret, setCaret] = useState<number | undefined>(undefined);
  const [overRail, setOverRail] = useState(false);
  const panel = useRef<HTMLDivElement>(null);
  const { resizing, start } = useResize(setSidebarWidth);

  // A click's own navigation keeps the Ask AI selection; any later path change releases it.
  const keepAskAi = useRef(false);
  const lastPath = useRef(path);
  useEffect(() => {
    if (lastPath.current === path) return;
    lastPath.current = path;
    setPending(undefined);
    if (keepAskAi.current) keepAskAi.current = false;
    else setAskAi(false);
  }, [path]);

  const label = (section: RailSection) =>
    t(section.labelKey, {
      defaultValue:
        section.key === 'overview'
          ? 'Home'
          : section.key.charAt(0).toUpperCase() + section.key.slice(1),
    });

  const active = activeSection(path, category, askAi);
  const shown = shownSection(preview, pending ?? (askAi ? 'askai' : undefined), path, active);

  const select = useCallback(
    (key: string) => {
      // The panel switches in the click's own frame, before the next screen mounts.
      end();
      setPending(key);
    },
    [end],
  );

  const onSection = (section: RailSection) => {
    if (section.key === 'askai') {
      select('askai');
      setAskAi(true);
      keepAskAi.current = true;
      void openAskAi();
      return;
    }
    if (section.key === 'chats') {
      select('chats');
      setAskAi(false);
      const latest = mostRecentChat(allChats);
      void navigate(latest ? `/chats/${latest.id}?type=all` : '/chats?type=all');
      return;
    }
    select(section.key);
    setAskAi(false);
    void navigate(sectionPath(project, section.key));
  };

  const onEnter = (section: RailSection, centre: number) => {
    if (section.key === 'docs') void SCREEN_CHUNKS.docs();
    setCaret(centre);
    enter(section.key);
  };

  const leaveSidebar = () => {
    end();
    setOverRail(false);
  };

  const showPanel = category !== 'profile';
  const floatingOpen = !isSidebarActive && overRail;
  const shownLabel =
    shown.panel === 'spaces'
      ? label(railSection(shown.section) ?? RAIL_SECTIONS[0]!)
      : shown.panel === 'ai' || location.search.includes('type=ai')
        ? label(railSection('askai')!)
        : label(railSection('chats')!);

  // Each change of section but the first replays a short slide-up of the content, which stays
  // mounted; the title slides in beside it.
  const body = useRef<HTMLDivElement>(null);
  const title = useRef<HTMLParagraphElement>(null);
  const firstSection = useRef(true);
  useEffect(() => {
    if (firstSection.current) {
      firstSection.current = false;
      return;
    }
    body.current?.animate?.(
      [
        { transform: 'translateY(8px)', opacity: 0.6 },
        { transform: 'none', opacity: 1 },
      ],
      { duration: 200, easing: 'ease-out' },
    );
    title.current?.animate?.(
      [
        { transform: 'translateX(-6px)', opacity: 0 },
        { transform: 'none', opacity: 1 },
      ],
      { duration: 200, easing: 'ease-out' },
    );
  }, [shown.section]);

  const spaceKeys = RAIL_SECTIONS.slice(0, 5);
  const rail = (
    <nav
      aria-label="Sections"
      data-testid="sidebar-rail"
      className="flex h-full shrink-0 flex-col items-center gap-1 py-3"
      style={{
        width: RAIL_WIDTH,
        background:
          'linear-gradient(to bottom, var(--theme-gradient-from), var(--theme-gradient-to))',
      }}
    >
      <Workspaces />
      <div
        className="flex w-full flex-1 flex-col items-center gap-1"
        onMouseEnter={() => setOverRail(true)}
      >
        {[...spaceKeys, railSection('askai')!, railSection('chats')!].map((section) => (
          <div key={section.key} className="w-full">
            {section.key === 'askai' || section.key === 'chats' ? (
              <hr className="mx-auto my-1 w-8 border-white/20" />
            ) : null}
            <RailButton
              section={section}
              label={label(section)}
              active={active === section.key}
              previewed={preview === section.key}
              onClick={() => onSection(section)}
              onEnter={(centre) => onEnter(section, centre)}
              onLeave={leaveIcon}
            />
          </div>
        ))}
        <div onMouseEnter={() => enter('chats')} onMouseLeave={leaveIcon}>
          <Chats />
        </div>
      </div>
      <Invitation variant="sidebar" themeColors={RAIL_THEME_COLORS} />
      <button
        type="button"
        data-testid="sidebar-pin"
        aria-pressed={isSidebarActive}
        aria-label={isSidebarActive ? 'Unpin the panel' : 'Pin the panel'}
        onClick={() => setIsSidebarActive(!isSidebarActive)}
        className="flex size-9 items-center justify-center rounded-lg text-white hover:bg-white/15"
      >
        {isSidebarActive ? '⇤' : '⇥'}
      </button>
    </nav>
  );

  const content = (
    <div
      ref={panel}
      data-testid="sidebar-panel"
      data-section={shown.section}
      className={clsx(
        'flex h-full flex-col overflow-hidden border-r border-primary',
        // Pinned it takes its place beside the rail; floating it lies over the content at the
        // rail's edge (both position classes at once would leave it to the style sheet's order).
        isSidebarActive
          ? 'relative'
          : 'absolute top-0 z-40 shadow-xl transition-opacity duration-200',
        !isSidebarActive && (floatingOpen ? 'opacity-100' : 'pointer-events-none opacity-0'),
      )}
      style={{
        width: sidebarWidth,
        left: isSidebarActive ? undefined : RAIL_WIDTH,
        background: 'var(--theme-secondary)',
      }}
    >
      <div className="flex items-center justify-between px-3 py-2">
        <DropdownMenu>
          <DropdownMenu.Trigger>
            <button type="button" data-testid="sidebar-team" className="truncate font-semibold">
              {teamName(team.name)}
            </button>
          </DropdownMenu.Trigger>
          <DropdownMenu.Content align="start" className="min-w-[260px]">
            <TeamSelectorContent {...teamState} />
          </DropdownMenu.Content>
        </DropdownMenu>
        <CreateButton />
      </div>
      <hr className="border-primary" />
      <div className="flex items-center gap-2 px-3 py-2">
        <p ref={title} data-testid="sidebar-title" className="text-sm font-semibold">
          {shownLabel}
        </p>
        {preview !== undefined ? (
          <span className="text-xs text-secondary">
            ← {t('sidebar.preview', { defaultValue: 'Preview' })}
          </span>
        ) : null}
      </div>
      {preview !== undefined && caret !== undefined ? (
        <span
          aria-hidden
          className="absolute left-0 size-2 -translate-y-1/2 rotate-45 bg-current"
          style={{ top: caret }}
        />
      ) : null}
      <div ref={body} className="min-h-0 flex-1 overflow-auto">
        {/* Both stay mounted so switching is instant and the chat list keeps its measured size. */}
        <div hidden={shown.panel === 'spaces'} data-testid="sidebar-chats">
          <NavigationChat />
        </div>
        <div hidden={shown.panel !== 'spaces'} data-testid="sidebar-spaces">
          <NavigationMaster
            previewCategory={preview ? shown.section : undefined}
            isPreview={Boolean(preview)}
          />
        </div>
      </div>
      <LiveMeetingsBanner />
      <GlobalTimerWidget />
      <SidebarBanner />
      <FileUploader />
      {isSidebarActive ? (
        <div
          role="separator"
          aria-orientation="vertical"
          aria-valuemin={220}
          aria-valuemax={400}
          aria-valuenow={sidebarWidth}
          data-testid="sidebar-resize"
          onPointerDown={(e) => start(e, panel.current)}
          className={clsx(
            'absolute right-0 top-0 h-full w-[5px] cursor-col-resize hover:bg-blue/30',
            resizing && 'bg-blue/30',
          )}
        />
      ) : null}
    </div>
  );

  return (
    <aside
      data-testid="sidebar"
      className="relative flex h-full shrink-0"
      onMouseLeave={leaveSidebar}
    >
      {rail}
      {showPanel ? content : null}
    </aside>
  );
}

export default SideBar;
