import { taskFor } from '../access.js';
import { fail, requireViewer } from '../context.js';
import type { GithubLink, Task } from '../model.js';
import { newId, now } from '../store.js';
import type { Resolvers } from './types.js';
import { publishTask } from '../publish.js';

type Args = Record<string, unknown>;

const PULL_REQUEST = /^https:\/\/github\.com\/([\w.-]+)\/([\w.-]+)\/pull\/(\d+)\/?$/;

// Links are stored as given and never fetched, so a task link cannot make this
// service request an address on someone's behalf.
function webAddress(value: unknown): URL {
  let url: URL;
  try {
    url = new URL(String(value));
  } catch {
    return fail('Invalid URL');
  }
  if (url.protocol !== 'https:' && url.protocol !== 'http:') fail('Invalid URL');
  return url;
}

export const linkResolvers: Resolvers = {
  Mutation: {
    linkGithubPR(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const task = taskFor(store, String(args.taskId), viewer);
      const match = PULL_REQUEST.exec(webAddress(args.prUrl).href);
      if (!match) fail('Not a pull request address');
      const [, owner, repo, number] = match;
      const link: GithubLink = {
        id: newId(),
        taskId: task.id,
        type: 'PR',
        githubId: `${owner}/${repo}#${number}`,
        number: Number(number),
        title: `${owner}/${repo}#${number}`,
        url: match[0],
        branch: null,
        state: 'open',
        metadata: null,
        createdAt: now(),
      };
      store.links.set(link.id, link);
      publishTask(ctx, task);
      return link;
    },
    linkTaskResource(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const task = taskFor(store, String(args.taskId), viewer);
      const url = webAddress(args.url);
      const link: GithubLink = {
        id: newId(),
        taskId: task.id,
        type: 'LINK',
        githubId: null,
        number: null,
        title: url.hostname + url.pathname,
        url: url.href,
        branch: null,
        state: null,
        metadata: null,
        createdAt: now(),
      };
      store.links.set(link.id, link);
      publishTask(ctx, task);
      return link;
    },
    unlinkTaskResource(_p, args: Args, ctx) {
      const viewer = requireViewer(ctx);
      const { store } = ctx.services;
      const task = taskFor(store, String(args.taskId), viewer);
      const link = store.links.get(String(args.resourceId));
      if (!link || link.taskId !== task.id) fail('Wrong Resource');
      store.links.delete(link.id);
      publishTask(ctx, task);
      return true;
    },
  },
  Task: {
    githubLinks: (t: Task, _a, ctx) =>
      [...ctx.services.store.links.values()].filter((l) => l.taskId === t.id),
  },
};
