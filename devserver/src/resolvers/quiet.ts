import { teamFor } from "../access.js";
import { requireViewer } from "../context.js";
import type { Resolvers, SubscriptionField } from "./types.js";

// Subscriptions of features this service does not model: accepted, so that the client's
// realtime hub can mount them, and silent, because nothing here ever changes what they carry.
function quiet(field: string, teamBound: boolean): SubscriptionField {
  return {
    subscribe(_p, args: Record<string, unknown>, ctx) {
      const viewer = requireViewer(ctx);
      if (teamBound) teamFor(ctx.services.store, String(args.team), viewer);
      return ctx.services.events.subscribe({ field, userId: viewer.id, sessionId: ctx.session!.id });
    },
  };
}

export const quietResolvers: Resolvers = {
  Subscription: {
    subDoc: quiet("subDoc", true),
    subFolder: quiet("subFolder", true),
    subFile: quiet("subFile", true),
    subReaction: quiet("subReaction", false),
    subInvited: quiet("subInvited", false),
    subVideocall: quiet("subVideocall", false),
    subEvent: quiet("subEvent", false),
    subGithubInstallation: quiet("subGithubInstallation", false),
  },
};
