import type { CSSProperties, ReactNode } from 'react';
import { useCurrentUser } from '../../../hooks/users/use-current-user';
import { useSubscriptions } from '../../../hooks/use-subscriptions';
import { getSidebarThemeColors } from '../../../utils/constants/themes';
import { getStateSetting } from '../../../utils/helpers/get-state-setting';
import { AiBar } from './AiBar';
import { SideBar } from './SideBar';
import { SlideBar } from './SlideBar';
import { TopBar } from './TopBar';

/**
 * The signed-in frame around every dashboard screen; mounting it starts the realtime hub for
 * the session. The user's sidebar theme reaches everything inside as `--theme-*` variables.
 */
export function Layout({ children }: { children?: ReactNode }) {
  useSubscriptions();
  const { user } = useCurrentUser();
  const colors = getSidebarThemeColors(
    user?.theme,
    getStateSetting(user?.settings, 'darkmode').active === true,
  );
  const style = {
    '--theme-main': colors.main,
    '--theme-gradient-from': colors.gradientFrom,
    '--theme-gradient-to': colors.gradientTo,
    '--theme-hover': colors.hover,
    '--theme-active': colors.active,
    '--theme-secondary': colors.secondary,
    '--theme-secondary-hover': colors.secondaryHover,
    background: colors.secondary,
  } as CSSProperties;
  return (
    <div data-testid="layout" className="flex h-screen w-full overflow-hidden" style={style}>
      <SideBar />
      <div className="flex min-w-0 flex-1 flex-col">
        <TopBar />
        <div className="flex min-h-0 flex-1">
          <div className="relative min-w-0 flex-1 overflow-hidden bg-primary">
            {children}
            <AiBar />
          </div>
          <SlideBar />
        </div>
      </div>
    </div>
  );
}

export default Layout;
