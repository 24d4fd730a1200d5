import type { DateValue, ID, IsoDateTime, LanguageCode } from './common';

export interface Setting {
  __typename?: string;
  id?: ID;
  /** The setting's key. */
  name?: string;
  user?: Partial<User>;
  active?: boolean;
  createdAt?: DateValue;
  updatedAt?: DateValue;
}

export interface OnboardingChecklist {
  __typename?: string;
  learnBasics?: boolean;
  inviteTeam?: boolean;
  joinCommunity?: boolean;
  checkoutAiAgents?: boolean;
  askAiForHelp?: boolean;
  downloadApp?: boolean;
  personalizePlatform?: boolean;
  dismissed?: boolean;
}

export interface User {
  __typename?: 'User';
  id: ID;
  /** False for an invited address that has not signed up yet. */
  isAuth?: boolean;
  firstname?: string;
  lastname?: string;
  email?: string;
  description?: string;
  linkedin?: string;
  profileImg?: string;
  /** Free-text job role. */
  role?: string;
  language?: LanguageCode;
  /** False until the user's first session has started. */
  logged?: boolean;
  /** Sign-in method: "google", "apple", or empty for e-mail. */
  login?: string;
  /** Sent only; the service never answers it. */
  password?: string;
  /** Referral number passed at sign-up. */
  promotion?: number;
  /** Push-notification token of a device. */
  deviceId?: string;
  /** Push-notification token of a browser. */
  browserId?: string;
  /** Hourly rate. */
  rate?: number;
  currency?: string;
  /** Sidebar theme key. */
  theme?: string;
  createdAt?: DateValue;
  updatedAt?: DateValue;
  settings?: Setting[];
  team?: Partial<Team>;
  onboardingChecklist?: OnboardingChecklist;
}

/** The thin author of a message. */
export interface Author {
  __typename?: 'User';
  id: ID;
  firstname?: string;
  lastname?: string;
  profileImg?: string;
}

/** The team's answers to the first-run questionnaire. */
export interface TeamOnboarding {
  __typename?: string;
  role?: string | null;
  teamSize?: string | null;
  workType?: string[] | null;
  currentTools?: string[] | null;
  interestedFeatures?: string[] | null;
  /** The questionnaire was completed. */
  setupWorkspace?: boolean | null;
  /** The configure panel of the getting-started checklist was saved. */
  configureWorkspace?: boolean | null;
  /** The wizard has been offered for this team. */
  initialModal?: boolean | null;
  createdAt?: IsoDateTime | null;
  updatedAt?: IsoDateTime | null;
}

/** A workspace. */
export interface Team {
  __typename?: 'Team';
  id: ID;
  logo?: string;
  /** Label of the team's own sub-domain. */
  url?: string;
  name?: string;
  users?: Partial<User>[];
  invited?: Partial<User>[];
  author?: Partial<User>;
  /** Bytes of storage used. */
  storage?: number;
  createdAt?: DateValue;
  ambientAnswers?: boolean;
  brainMention?: boolean;
  reportsAi?: boolean;
  meetingAssistant?: boolean;
  onboarding?: TeamOnboarding | null;
}
