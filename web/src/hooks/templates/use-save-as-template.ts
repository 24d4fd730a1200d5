import { useCallback } from 'react';
import type { ID } from '../../js/types';

export interface SaveAsTemplateInput {
  type: 'task' | 'list' | 'space';
  name: string;
  /** The items the template is made of, by kind. */
  tasks?: ID[];
  lists?: ID[];
  spaces?: ID[];
}

export interface SaveAsTemplateState {
  /** Saves the items as a template; answers whether the service made it. */
  saveAsTemplate: (input: SaveAsTemplateInput) => Promise<{ ok: boolean }>;
}

/**
 * Saving as a template, under its final name. Until the templates screens exist it sends
 * nothing and answers that nothing was saved, so no caller can report a template as made.
 */
export function useSaveAsTemplate(): SaveAsTemplateState {
  const saveAsTemplate = useCallback<SaveAsTemplateState['saveAsTemplate']>(
    () => Promise.resolve({ ok: false }),
    [],
  );
  return { saveAsTemplate };
}
