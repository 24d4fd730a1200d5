import { useRef, useState } from 'react';
import type { ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { type TeamState, useTeam } from '../../../../../hooks/use-team';
import { Button } from '../../../../../prismel/components/Button';
import { Icon, hvSettings } from '../../../../../prismel/components/Icons';
import { Input } from '../../../../../prismel/components/Input';
import { Switch } from '../../../../../prismel/components/Switch';
import { useDialog } from '../../../../../prismel/providers/ThemeProvider';
import { slugifyTeamUrl } from '../../../../../utils/helpers/slugify-team-url';
import { authSettings } from '../../../../../utils/startup/config';
import { ImageUpdate } from '../../../../basics/ImageUpdate';
import { teamSettingsChanged } from './team-settings-changed';

function Row({ label, hint, children }: { label: string; hint: string; children: ReactNode }) {
  return (
    <div className="flex gap-6 border-b border-primaryBorder py-5 last:border-b-0">
      <div className="w-1/3 shrink-0">
        <p className="text-sm font-medium text-primaryText">{label}</p>
        <p className="mt-0.5 text-xs text-secondaryText">{hint}</p>
      </div>
      <div className="flex min-w-0 flex-1 items-center gap-3">{children}</div>
    </div>
  );
}

function readAsDataUrl(file: File): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => resolve(typeof reader.result === 'string' ? reader.result : '');
    reader.onerror = () => reject(reader.error ?? new Error('The file could not be read'));
    reader.readAsDataURL(file);
  });
}

/** The team's logo, name, mention switch and address, and the way out of the team. */
export function TeamSettings() {
  const state = useTeam();
  // The fields start from the team's values once it is known, and again for another team;
  // edits are kept while the same team's record refreshes.
  return <TeamSettingsForm key={state.team.id ?? ''} {...state} />;
}

function TeamSettingsForm({
  team,
  loading,
  handleSubmit,
  handleUpdateSettings,
  handleLeave,
}: TeamState) {
  const { t } = useTranslation();
  const { openDialog } = useDialog();
  const [name, setName] = useState(team.name ?? '');
  const [url, setUrl] = useState(team.url ?? '');
  const [logo, setLogo] = useState(team.logo ?? '');
  const [picked, setPicked] = useState('');
  const fileInput = useRef<HTMLInputElement>(null);

  const changed = teamSettingsChanged(team, { name, url, logo });

  const pickFile = async (file: File | undefined) => {
    if (!file || !['image/png', 'image/jpeg'].includes(file.type)) return;
    setPicked(await readAsDataUrl(file));
  };

  const confirmLeave = () =>
    openDialog({
      title: team.name || 'Team',
      body: t('messages.sure-leave', { name: 'Team' }),
      primaryButton: {
        text: t('profile.teams.leave'),
        variant: 'cancel',
        onClick: () => void handleLeave(),
      },
      secondaryButton: { text: t('general.cancel'), onClick: () => undefined },
    });

  return (
    <section data-testid="team-settings" className="flex h-full w-full flex-col bg-primary">
      <header className="flex h-12 shrink-0 items-center gap-2 border-b border-primaryBorder px-4">
        <Icon icon={hvSettings} size="small" color="secondaryText" />
        <h1 className="text-[13px] font-medium text-primaryText">{t('general.general')}</h1>
      </header>
      <div className="min-h-0 flex-1 overflow-y-auto px-6">
        <div className="mx-auto w-full max-w-[760px]">
          <Row label={t('general.logo')} hint={t('profile.teams.logo_hint')}>
            <div className="flex aspect-[3/2] w-[150px] shrink-0 items-center justify-center overflow-hidden rounded-lg border border-primaryBorder bg-secondary">
              {logo ? (
                <img src={logo} alt={t('general.logo')} className="size-full object-contain" />
              ) : (
                <span className="text-xs text-tertiaryText">{t('profile.teams.no_logo')}</span>
              )}
            </div>
            <div className="flex flex-col gap-1">
              <Button variant="secondary" size="small" onClick={() => fileInput.current?.click()}>
                {t('profile.teams.change_logo')}
              </Button>
              <span className="text-xs text-tertiaryText">{t('profile.teams.logo_note')}</span>
              <input
                ref={fileInput}
                type="file"
                accept="image/png,image/jpeg"
                hidden
                data-testid="team-logo-file"
                onChange={(event) => {
                  void pickFile(event.target.files?.[0]);
                  event.target.value = '';
                }}
              />
            </div>
          </Row>
          <Row label={t('general.name')} hint={t('profile.teams.name_hint')}>
            <Input
              aria-label={t('general.name')}
              placeholder={t('placeholders.workspacename')}
              value={name}
              onChange={(event) => setName(event.target.value)}
            />
          </Row>
          <Row
            label={t('profile.teams.brain_mention')}
            hint={t('profile.teams.brain_mention_hint')}
          >
            <Switch
              aria-label={t('profile.teams.brain_mention')}
              checked={!!team.brainMention}
              onCheckedChange={(checked) => void handleUpdateSettings({ brainMention: checked })}
            />
          </Row>
          <Row label={t('profile.teams.customurl')} hint={t('profile.teams.customurl_hint')}>
            <div className="flex min-w-0 flex-1 items-center gap-2">
              <Input
                aria-label={t('profile.teams.customurl')}
                placeholder={t('placeholders.customizedurl')}
                value={url}
                onChange={(event) => setUrl(slugifyTeamUrl(event.target.value))}
              />
              <span className="shrink-0 text-sm text-secondaryText">
                .{authSettings.serviceDomain}
              </span>
            </div>
          </Row>
          <Row label={t('profile.teams.leave')} hint={t('messages.sure-leave', { name: 'Team' })}>
            <Button variant="cancel" size="small" onClick={confirmLeave}>
              {t('profile.teams.leave')}
            </Button>
          </Row>
        </div>
      </div>
      <footer className="sticky bottom-0 flex shrink-0 justify-end border-t border-primaryBorder bg-primary px-6 py-3">
        <Button
          variant="primary"
          disabled={!changed || loading}
          onClick={() => void handleSubmit(name, url, logo)}
        >
          {t('general.update')}
        </Button>
      </footer>
      <ImageUpdate variant="logo" image={picked} setImage={setPicked} onChange={setLogo} />
    </section>
  );
}

export default TeamSettings;
