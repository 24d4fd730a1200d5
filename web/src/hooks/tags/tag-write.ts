import type { FetchResult } from '@apollo/client';
import type { Tag } from '../../js/types';

/** What a tag write answers: whether the service took it, and its answer or error. */
export interface TagWriteResult {
  ok: boolean;
  tag?: Tag | null;
  /** The transport's error text when the service refused or could not be reached. */
  error?: string;
}

/**
 * Reads a mutation's settled answer (sent with error policy "all") as a write result; an
 * answer without the entity counts as refused.
 */
export async function tagWrite<K extends string>(
  field: K,
  send: () => Promise<FetchResult<Record<K, Tag | null>>>,
): Promise<TagWriteResult> {
  try {
    const { data, errors } = await send();
    const tag = data?.[field] ?? null;
    const error = errors?.[0]?.message;
    if (error !== undefined) return { ok: false, tag, error };
    if (!tag) return { ok: false, tag, error: `The service answered no ${field} result` };
    return { ok: true, tag };
  } catch (error) {
    return { ok: false, error: error instanceof Error ? error.message : String(error) };
  }
}
