import { asText } from '../args.js';
import { projectFor, taskFor, teamFor } from '../access.js';
import { requireViewer } from '../context.js';
import { newId, now } from '../store.js';
import type { Resolvers, SubscriptionField } from './types.js';

// Subscriptions of features this service does not model: accepted, so that the client's
// realtime hub can mount them, and silent, because nothing here ever changes what they carry.
function quiet(field: string, teamBound: boolean): SubscriptionField {
  return {
    subscribe(_p, args: Record<string, unknown>, ctx) {
      const viewer = requireViewer(ctx);
      if (teamBound) teamFor(ctx.services.store, String(args.team), viewer);
      return ctx.services.events.subscribe({
        field,
        userId: viewer.id,
        sessionId: ctx.session!.id,
      });
    },
  };
}

// List reads of those features, which every dashboard start makes: empty for a signed-in
// member, so that a session here does not open on a stack of error toasts. A space or
// task they name must still be one the viewer may see.
function emptyList(
  _p: unknown,
  args: Record<string, unknown>,
  ctx: Parameters<SubscriptionField['subscribe']>[2],
): [] {
  const viewer = requireViewer(ctx);
  if (args.project) projectFor(ctx.services.store, asText(args.project), viewer);
  if (args.task) taskFor(ctx.services.store, asText(args.task), viewer);
  return [];
}

// The recent documents and files of a space, or of all the viewer's spaces: documents and
// files are not modelled, so there are none, but the space named must still be visible.
function emptyActivity(
  parent: unknown,
  args: Record<string, unknown>,
  ctx: Parameters<SubscriptionField['subscribe']>[2],
) {
  emptyList(parent, args, ctx);
  return { docs: [], files: [] };
}

// The assistant is not modelled: a new conversation is answered, empty and unnamed, so that
// the client's "new conversation" opens something; it is not kept, as it would stay empty.
function newConversation(
  _p: unknown,
  args: Record<string, unknown>,
  ctx: Parameters<SubscriptionField['subscribe']>[2],
) {
  requireViewer(ctx);
  const type = args.type === undefined || args.type === null ? 'basic' : asText(args.type);
  return { id: newId(), name: '', type, createdAt: now(), lastMessage: null };
}

export const quietResolvers: Resolvers = {
  Query: {
    getWalls: emptyList,
    getFolders: emptyList,
    getFiles: emptyList,
    getVideocalls: emptyList,
    getEvents: emptyList,
    getEventsCalendar: emptyList,
    getRecentActivity: emptyActivity,
    getReports: emptyList,
    getAiConversations: emptyList,
  },
  Mutation: {
    setAiConversation: newConversation,
  },
  Subscription: {
    subDoc: quiet('subDoc', true),
    subFolder: quiet('subFolder', true),
    subFile: quiet('subFile', true),
    subReaction: quiet('subReaction', false),
    subInvited: quiet('subInvited', false),
    subVideocall: quiet('subVideocall', false),
    subEvent: quiet('subEvent', false),
    subGithubInstallation: quiet('subGithubInstallation', false),
  },
};
