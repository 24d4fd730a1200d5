import { useTranslation } from 'react-i18next';
import { Skeleton } from '../../../../prismel/components/Skeleton';
import { greetingKey, greetingName } from '../../../../utils/helpers/greeting';

const DEFAULTS = {
  'home.good_morning': 'Good morning',
  'home.good_afternoon': 'Good afternoon',
  'home.good_evening': 'Good evening',
} as const;

export interface GreetingProps {
  firstName: string | null | undefined;
  loading: boolean;
  now: Date;
}

/** "Good morning, Ada" and today's long date. */
export function Greeting({ firstName, loading, now }: GreetingProps) {
  const { t, i18n } = useTranslation();
  const key = greetingKey(now);
  const name = greetingName(firstName);
  const date = new Intl.DateTimeFormat(i18n.language, {
    weekday: 'long',
    month: 'long',
    day: 'numeric',
  }).format(now);
  return (
    <div className="flex flex-col gap-1">
      <h1
        data-testid="home-greeting"
        className="flex items-center text-2xl font-semibold text-primaryText"
      >
        {t(key, DEFAULTS[key])}
        {loading ? (
          <>
            ,&nbsp;
            <Skeleton width={120} height={24} />
          </>
        ) : name ? (
          `, ${name}`
        ) : null}
      </h1>
      <p className="text-sm text-secondaryText">{date}</p>
    </div>
  );
}
