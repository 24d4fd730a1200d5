import { asText } from './args.js';
import { GraphQLError } from 'graphql';
import { canSeeChat, canSeeTask, isTeamMember } from './access.js';
import type { Ctx, Services } from './context.js';
import type { ChatRef, User } from './model.js';
import { userByEmail } from './store.js';
import { notify, sendMessage } from './resolvers/chats.js';
import { publishPrivat, publishProject, publishTask, publishTeam, publishUser } from './publish.js';

type Outcome = { published: true; id: string } | { status: number; error: string };

// Test control: makes the service publish one event as if it came from no session of
// anyone's, so every session of the members concerned receives it. Stored entities are
// announced by id; a message or a notification is first created as its `from` would.
export function injectEvent(services: Services, body: Record<string, unknown>): Outcome {
  const { store } = services;
  const ctx: Ctx = { services, session: null, viewer: null, authError: '', cookies: null };
  const id = asText(body.id ?? '');
  const person = (key: string): User | undefined =>
    body[key] == null ? undefined : userByEmail(store, body[key]);
  try {
    switch (body.field) {
      case 'subTask': {
        const task = store.tasks.get(id);
        if (!task) return { status: 404, error: 'no such task' };
        publishTask(ctx, task);
        return { published: true, id };
      }
      case 'subProject': {
        const project = store.projects.get(id);
        if (!project) return { status: 404, error: 'no such space' };
        publishProject(ctx, project);
        return { published: true, id };
      }
      case 'subTeam': {
        const team = store.teams.get(id);
        if (!team) return { status: 404, error: 'no such team' };
        publishTeam(ctx, team);
        return { published: true, id };
      }
      case 'subUser': {
        const user = store.users.get(id);
        if (!user) return { status: 404, error: 'no such user' };
        publishUser(ctx, user);
        return { published: true, id };
      }
      case 'subPrivat': {
        const privat = store.privats.get(id);
        if (!privat) return { status: 404, error: 'no such thread' };
        publishPrivat(ctx, privat);
        return { published: true, id };
      }
      case 'subMessage': {
        const author = person('from');
        if (!author) return { status: 400, error: 'from must be the address of a user' };
        const kinds = (['project', 'task', 'privat'] as const).filter((k) => body[k] != null);
        if (kinds.length !== 1)
          return { status: 400, error: 'name exactly one chat: project, task or privat' };
        const chat: ChatRef = { kind: kinds[0]!, id: String(body[kinds[0]!]) };
        // The sender must belong to the chat, as the mutation would demand.
        if (!canSeeChat(store, chat, author.id))
          return { status: 404, error: 'no such chat of that user' };
        const message = sendMessage(ctx, author, chat, {
          body: body.body ?? '',
          type: body.type ?? null,
        });
        return { published: true, id: message.id };
      }
      case 'subNotification': {
        const recipient = person('to');
        const author = person('from') ?? recipient;
        if (!recipient || !author)
          return { status: 400, error: 'to (and from) must be addresses of users' };
        const shareTeam = [...store.teams.values()].some(
          (t) => isTeamMember(t, recipient.id) && isTeamMember(t, author.id),
        );
        if (!shareTeam) return { status: 404, error: 'the two users share no team' };
        // A notification about a task names the task and its space; both must be the
        // recipient's, as they would be for one the service writes itself.
        let about: { taskId: string; projectId: string } | undefined;
        if (body.task != null) {
          const task = store.tasks.get(asText(body.task));
          if (!canSeeTask(store, task, recipient.id))
            return { status: 404, error: 'no such task of the recipient' };
          about = { taskId: task.id, projectId: task.projectId };
        }
        const n = notify(ctx, {
          recipientId: recipient.id,
          authorId: author.id,
          description: asText(body.description ?? ''),
          ...(typeof body.type === 'string' ? { type: body.type } : {}),
          ...about,
        });
        return { published: true, id: n.id };
      }
      default:
        return {
          status: 400,
          error:
            'field must be one of subTask, subProject, subTeam, subUser, subPrivat, subMessage, subNotification',
        };
    }
  } catch (error) {
    if (error instanceof GraphQLError) return { status: 400, error: error.message };
    throw error;
  }
}
