import type { DateValue, ID, IsoDateTime } from './common';
import type { File } from './files';
import type { Project } from './projects';
import type { Task } from './tasks';
import type { Author, Team, User } from './users';

/** A mention inside a message body. */
export interface Entity {
  __typename?: 'Entity';
  id: ID;
  /** Kind of the mentioned thing. */
  type?: string;
  /** Id of the mentioned thing. */
  idMention?: ID;
  /** Offsets in the body. */
  start?: number;
  end?: number;
  label?: string | null;
}

export interface Reaction {
  __typename?: 'Reaction';
  id: ID;
  emoji?: string;
  user?: Partial<User>;
  messageId?: ID;
  /** The message reacted to, as subscription payloads carry it. */
  message?: Pick<Message, 'id' | '__typename'> | null;
  createdAt?: DateValue;
}

/** A chat message. */
export interface Message {
  __typename?: 'Message';
  id: ID;
  author?: Author;
  /** The block editor's JSON or, in older messages, plain text. */
  body?: string;
  /** Message kind, such as "Activity" for generated activity lines. */
  type?: string;
  file?: File | null;
  project?: Partial<Project> | null;
  task?: Partial<Task> | null;
  privat?: Partial<Privat> | null;
  meetingroom?: Partial<Meetingroom> | null;
  createdAt?: DateValue;
  entities?: Entity[];
  reactions?: Reaction[];
  /** Thread parent. */
  parent?: Partial<Message> | null;
  replies?: Partial<Message>[];
  parentId?: ID | null;
}

/** A message whose file is partial, as sent optimistically. */
export interface MessageWithPartialFile extends Omit<Message, 'file'> {
  file?: Partial<File> | null;
}

/** A direct-message thread between members. */
export interface Privat {
  __typename?: 'Privat';
  id: ID;
  name?: string;
  logo?: string | null;
  updated?: DateValue;
  messages?: Message[];
  files?: File[];
  lastMessage?: IsoDateTime | null;
  unread?: number;
  users?: Partial<User>[];
}

export type InvitedUserState = 'pending' | 'accepted' | 'rejected';

/** A guest without an account who asked to join a meeting room. */
export interface InvitedUser {
  __typename?: string;
  id: ID;
  name?: string;
  state?: InvitedUserState;
  createdAt?: DateValue;
}

export interface Meetingroom {
  __typename?: 'Meetingroom';
  id: ID;
  name?: string;
  project?: Partial<Project> | null;
  users?: Partial<User>[];
  invited?: InvitedUser[];
  author?: Partial<User>;
  team?: Partial<Team>;
  videocall?: Partial<Videocall> | null;
  updated?: DateValue;
  lastMessage?: IsoDateTime | null;
  unread?: number;
  createdAt?: DateValue;
  updatedAt?: DateValue;
}

export interface MediaPlacement {
  audioHostUrl?: string;
  screenDataUrl?: string;
  screenSharingUrl?: string;
  screenViewingUrl?: string;
  signalingUrl?: string;
  turnControlUrl?: string;
}

/** The meeting service's join data of a call. */
export interface VideocallMeeting {
  meetingId?: string;
  externalMeetingId?: string | null;
  mediaRegion?: string;
  mediaPlacement?: MediaPlacement;
}

export interface VideocallAttendee {
  attendeeId?: string;
  joinToken?: string;
  externalUserId?: string | null;
}

/** A call, with its participants and switches. */
export interface Videocall {
  __typename?: 'Videocall';
  id: ID;
  meeting?: VideocallMeeting | null;
  attendee?: VideocallAttendee | null;
  /** Participants, thin. */
  users?: Pick<User, 'id' | 'firstname' | 'lastname' | 'profileImg' | '__typename'>[];
  name?: string;
  createdAt?: DateValue;
  updatedAt?: DateValue;
  finishedAt?: IsoDateTime | null;
  ambientAnswers?: boolean;
  generateReport?: boolean;
  shouldRecord?: boolean;
  recordingStartedAt?: DateValue | null;
  // The chat the call belongs to.
  project?: Partial<Project> | null;
  task?: Partial<Task> | null;
  privat?: Partial<Privat> | null;
  meetingroom?: Partial<Meetingroom> | null;
}
