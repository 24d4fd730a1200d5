export type ThinkingStatus = 'active' | 'completed';

export interface ThinkingStep {
  label: string;
  description?: string;
  detail?: string;
  sources?: string[];
  duration?: number;
  status?: ThinkingStatus;
}

export type BootstrapPhase = 'checking' | 'discovering' | 'indexing' | 'ready' | 'silent';

export interface BootstrapEvent {
  stage: 'bootstrap';
  phase: BootstrapPhase;
  message?: string;
  spaces?: number;
  done?: number;
  total?: number;
  chunks?: number;
  durationMs?: number;
}

export interface ExtractedValues {
  /** Inner text of every `data` fragment, in order, still escaped. */
  contents: string[];
  loadingStatus: string | null;
  thinkingSteps: ThinkingStep[];
  bootstrapEvent: BootstrapEvent | null;
}

// Every kind is recognised only at the start of a line, so that a `data: "` inside a
// thinking step's JSON text is not mistaken for a fragment of the answer.
const DATA = /^data: "((?:[^"\\\n]|\\[^\n])*)"/gm;
const LOADING = /^loading: ([^\n]*?)\r?$/gm;
const THINKING = /^thinking: (\{[^\n]*\})\r?$/gm;
const BOOTSTRAPPING = /^bootstrapping: (\{[^\n]*\})\r?$/gm;

function jsonObjects(text: string, pattern: RegExp): Record<string, unknown>[] {
  const out: Record<string, unknown>[] = [];
  for (const match of text.matchAll(pattern)) {
    try {
      const value: unknown = JSON.parse(match[1] ?? '');
      if (typeof value === 'object' && value !== null && !Array.isArray(value)) {
        out.push(value as Record<string, unknown>);
      }
    } catch {
      // A malformed line is the service's fault; the rest of the stream still counts.
    }
  }
  return out;
}

/** Parses any run of complete stream lines; lines of other kinds are ignored. */
export function extractValues(text: string): ExtractedValues {
  const contents = Array.from(text.matchAll(DATA), (m) => m[1] ?? '');

  let loadingStatus: string | null = null;
  for (const match of text.matchAll(LOADING)) loadingStatus = match[1] ?? '';

  const thinkingSteps = jsonObjects(text, THINKING).filter(
    (step): step is Record<string, unknown> & ThinkingStep => typeof step.label === 'string',
  );

  let bootstrapEvent: BootstrapEvent | null = null;
  for (const event of jsonObjects(text, BOOTSTRAPPING)) {
    if (event.stage === 'bootstrap' && typeof event.phase === 'string') {
      bootstrapEvent = event as unknown as BootstrapEvent;
    }
  }

  return { contents, loadingStatus, thinkingSteps, bootstrapEvent };
}

/**
 * Decodes joined fragments. They are JSON string bodies, so `\\`, `\t` and unicode
 * escapes decode as the service meant them; text that is not valid JSON falls back to
 * the two escapes every service version sends (line feed and double quote).
 */
export function unescapeAnswer(joined: string): string {
  try {
    const value: unknown = JSON.parse(`"${joined}"`);
    if (typeof value === 'string') return value;
  } catch {
    // Fall through to the minimal rule.
  }
  return joined.replace(/\\n/g, '\n').replace(/\\"/g, '"');
}

/** Folds thinking steps in arrival order: a known label updates its step in place. */
export function mergeThinkingSteps(
  known: readonly ThinkingStep[],
  incoming: readonly ThinkingStep[],
): ThinkingStep[] {
  const out = [...known];
  for (const step of incoming) {
    const at = out.findIndex((s) => s.label === step.label);
    if (at >= 0) out[at] = { ...out[at], ...step };
    else out.push(step);
  }
  return out;
}

/** Phases after which the indexing progress is no longer shown. */
export function bootstrapEnded(event: BootstrapEvent | null): boolean {
  return event !== null && (event.phase === 'ready' || event.phase === 'silent');
}
