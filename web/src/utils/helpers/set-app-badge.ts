import { drawBadge, drawTrayPicture, trayTooltip } from './badge-drawing';
import { invoke, isDesktopRuntime, listen, type Rid } from './desktop-shell';

const TRAY_ID = 'main-tray';

let lastCount = 0;
// Bumped by every call. Bridge answers come back in any order, so an earlier
// call's slow repaint must not land after a later one's: a step that finds a newer
// call has started gives up before it shows anything.
let generation = 0;
let listeningForFocus = false;

const ignore = () => undefined;

function release(handles: Rid[]): void {
  for (const rid of handles) invoke('plugin:resources|close', { rid }).catch(ignore);
}

async function imageHandle(picture: ImageData, handles: Rid[]): Promise<Rid> {
  const rid = await invoke('plugin:image|new', {
    rgba: Array.from(picture.data),
    width: picture.width,
    height: picture.height,
  });
  handles.push(rid);
  return rid;
}

async function paintOverlay(count: number, isLatest: () => boolean): Promise<void> {
  const handles: Rid[] = [];
  try {
    const icon = count > 0 ? await imageHandle(drawBadge(count), handles) : null;
    if (isLatest()) await invoke('plugin:window|set_overlay_icon', { icon });
  } catch {
    // Overlays are a nicety; the count is on the badge and the tray.
  } finally {
    release(handles);
  }
}

async function paintTray(count: number, isLatest: () => boolean): Promise<void> {
  const handles: Rid[] = [];
  try {
    const tray = await invoke('plugin:tray|get_by_id', { id: TRAY_ID });
    if (tray === null) return;
    handles.push(tray);
    const iconRid = await invoke('plugin:app|default_window_icon');
    handles.push(iconRid);
    const [size, rgba] = await Promise.all([
      invoke('plugin:image|size', { rid: iconRid }),
      invoke('plugin:image|rgba', { rid: iconRid }),
    ]);
    const picture = await imageHandle(drawTrayPicture({ ...size, rgba }, count), handles);
    if (!isLatest()) return;
    // Sent together, so that no later call's picture and tooltip come between them.
    await Promise.all([
      invoke('plugin:tray|set_icon', { rid: tray, icon: picture }),
      invoke('plugin:tray|set_tooltip', { rid: tray, tooltip: trayTooltip(count) }),
    ]);
  } catch {
    // Trays without pictures (the indicator library) and missing trays are fine.
  } finally {
    release(handles);
  }
}

/**
 * Mirrors the unread count on the window badge, the taskbar overlay and the tray
 * icon of the desktop shell. Does nothing in a browser; never fails.
 */
export async function setAppBadge(count: number): Promise<void> {
  if (!isDesktopRuntime()) return;
  try {
    const unread = Number.isFinite(count) && count > 0 ? Math.floor(count) : 0;
    lastCount = unread;
    const mine = ++generation;
    const isLatest = () => mine === generation;

    const badge = invoke('plugin:window|set_badge_count', {
      count: unread > 0 ? unread : null,
    }).catch(ignore);
    const steps = [badge, paintOverlay(unread, isLatest), paintTray(unread, isLatest)];
    if (!listeningForFocus) {
      listeningForFocus = true;
      // The overlay is repainted whenever the window comes back.
      steps.push(listen('shell://focus', () => void setAppBadge(lastCount)).then(ignore, ignore));
    }
    await Promise.all(steps);
  } catch {
    // The bridge went away under us: nothing to mirror to.
  }
}
