import type { ServerResponse } from 'node:http';
import type { User } from './model.js';

export interface BrainRequest {
  message: string;
  conversation?: string;
}

// Scripts a test picks by sending their name as the message (test mode only), so that
// each failure the client must survive can be produced on demand.
export const BRAIN_SCRIPTS = [
  'rate-limit-json',
  'rate-limit-text',
  'unauthorized',
  'server-error',
  'drop',
] as const;
export type BrainScript = (typeof BRAIN_SCRIPTS)[number] | 'answer';

export const RATE_LIMIT_DETAILS = "You have reached the assistant's limit for now.";

export function pickScript(message: string, testMode: boolean): BrainScript {
  if (!testMode) return 'answer';
  const name = message.startsWith('script:') ? message.slice('script:'.length) : '';
  return (BRAIN_SCRIPTS as readonly string[]).includes(name) ? (name as BrainScript) : 'answer';
}

const data = (fragment: string): string => `data: ${JSON.stringify(fragment)}\n`;

// The answer's fragments; joined and decoded they are the markdown the client shows.
export function answerFragments(user: User, message: string): string[] {
  return [
    `Hello ${user.firstname}, `,
    `you asked: "${message}".\n\n`,
    '```\nC:\\halvenrod\tready\n```\n',
    'Schöne Grüße ✓',
  ];
}

export function answerLines(user: User, message: string): string {
  return [
    'bootstrapping: {"stage":"bootstrap","phase":"indexing","message":"Indexing the workspace","spaces":1,"done":1,"total":2}\n',
    'loading: Reading your workspace\n',
    'thinking: {"label":"Searching","status":"active"}\n',
    'bootstrapping: {"stage":"bootstrap","phase":"ready","durationMs":12}\n',
    '\n',
    'thinking: {"label":"Searching","status":"completed","duration":0.2,"sources":["Launch"]}\n',
    'loading: Writing the answer\n',
    ...answerFragments(user, message).map(data),
  ].join('');
}

// Cuts the stream where a client is most likely to get it wrong: inside a line, and
// between the bytes of a multi-byte character.
export function chunksOf(text: string): Buffer[] {
  const bytes = Buffer.from(text, 'utf8');
  const cuts = new Set<number>();
  const inLine = bytes.indexOf('you asked');
  if (inLine > 0) cuts.add(inLine);
  const umlaut = bytes.indexOf(Buffer.from('ö', 'utf8'));
  if (umlaut > 0) cuts.add(umlaut + 1);
  const tick = bytes.indexOf(Buffer.from('✓', 'utf8'));
  if (tick > 0) {
    cuts.add(tick + 1);
    cuts.add(tick + 2);
  }
  const sorted = [...cuts].sort((a, b) => a - b);
  const out: Buffer[] = [];
  let from = 0;
  for (const cut of [...sorted, bytes.length]) {
    out.push(bytes.subarray(from, cut));
    from = cut;
  }
  return out;
}

const pause = (ms: number) => new Promise((r) => setTimeout(r, ms));

export async function streamBrain(
  res: ServerResponse,
  headers: Record<string, string>,
  script: BrainScript,
  user: User,
  body: BrainRequest,
): Promise<void> {
  const json = (status: number, value: unknown) => {
    res
      .writeHead(status, { ...headers, 'content-type': 'application/json; charset=utf-8' })
      .end(JSON.stringify(value));
  };
  switch (script) {
    case 'rate-limit-json':
      return json(429, { error: 'rate_limited', details: { message: RATE_LIMIT_DETAILS } });
    case 'rate-limit-text':
      res
        .writeHead(429, { ...headers, 'content-type': 'text/plain; charset=utf-8' })
        .end('Too Many Requests');
      return;
    case 'unauthorized':
      return json(401, { error: 'Token expired or invalid' });
    case 'server-error':
      return json(500, { error: 'The assistant failed' });
    default:
      break;
  }
  res.writeHead(200, {
    ...headers,
    'content-type': 'text/plain; charset=utf-8',
    'cache-control': 'no-store',
  });
  const text = answerLines(user, body.message);
  const chunks = chunksOf(text);
  // A drop stops after the first chunk, in the middle of a line.
  const sent = script === 'drop' ? chunks.slice(0, 1) : chunks;
  for (const chunk of sent) {
    res.write(chunk);
    await pause(5);
  }
  if (script === 'drop') {
    res.socket?.destroy();
    return;
  }
  res.end();
}

export function parseBrainBody(raw: string): BrainRequest | null {
  try {
    const value = JSON.parse(raw) as unknown;
    if (typeof value !== 'object' || value === null) return null;
    const message = (value as { message?: unknown }).message;
    return typeof message === 'string' ? (value as BrainRequest) : null;
  } catch {
    return null;
  }
}
