export interface TeamSettingsDraft {
  name: string;
  url: string;
  logo: string;
}

/**
 * Whether the settings page has something to save: the name, the address or the logo differs
 * from the team's (a missing value counts as empty).
 */
export function teamSettingsChanged(
  team: { name?: string | null; url?: string | null; logo?: string | null },
  draft: TeamSettingsDraft,
): boolean {
  return (
    draft.name !== (team.name ?? '') ||
    draft.url !== (team.url ?? '') ||
    draft.logo !== (team.logo ?? '')
  );
}
