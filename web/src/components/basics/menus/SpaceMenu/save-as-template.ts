// Saving a space as a template under its final name; templates are saved from their own
// screens once those land, and until then this refuses rather than pretend it saved.
export interface SaveAsTemplateArgs {
  type: 'space' | 'list' | 'task';
  name: string;
  spaceId?: string;
  /** For a list: the list and its space. */
  listId?: string;
  project?: string;
}

export function saveAsTemplate(args: SaveAsTemplateArgs): Promise<never> {
  return Promise.reject(
    new Error(`Saving ${args.name || 'this'} as a template is not available yet`),
  );
}
