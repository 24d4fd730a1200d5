import type { Template } from '../../js/types';

export interface TemplatesState {
  /** The team's templates, each with its tasks and their subtasks. */
  templates: Template[];
  loading: boolean;
}

const NONE: Template[] = [];

/**
 * The team's templates, under their final name. Until the templates screens exist it reads
 * nothing and answers an empty list, so whatever shows a template shows it empty.
 */
export function useTemplates(): TemplatesState {
  return { templates: NONE, loading: false };
}
