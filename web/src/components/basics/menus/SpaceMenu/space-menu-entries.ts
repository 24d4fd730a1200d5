export const SPACE_MENU_ACTIONS = ['open', 'chat', 'edit', 'invite', 'template', 'leave'] as const;
export type SpaceMenuAction = (typeof SPACE_MENU_ACTIONS)[number];

export interface SpaceMenuEntry {
  action: SpaceMenuAction;
  label: string;
}

/** The space menu's entries, in their order, with their labels in the current language. */
export function spaceMenuEntries(t: (key: string) => string): SpaceMenuEntry[] {
  const labels: Record<SpaceMenuAction, string> = {
    open: t('general.open'),
    chat: `${t('general.open')} ${t('general.chat')}`,
    edit: `${t('general.edit')} ${t('general.space')}`,
    invite: `${t('general.invite')} ${t('general.users')}`,
    template: t('templates.save_as'),
    leave: t('general.leavespace'),
  };
  return SPACE_MENU_ACTIONS.map((action) => ({ action, label: labels[action] }));
}
