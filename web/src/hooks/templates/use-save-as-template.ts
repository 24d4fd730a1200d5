import { useCallback } from 'react';
import type { ID, Task } from '../../js/types';
import { useDashboardStore } from '../../components/stores/use-dashboard-store';
import { useTemplates } from './use-templates';

export interface SaveAsTemplateInput {
  type: 'task' | 'list' | 'space';
  name: string;
  /** For a task: the task to start the template task from. */
  task?: Partial<Task>;
  /** For a list: the list and its space. */
  listId?: ID;
  project?: ID;
  /** For a space. */
  spaceId?: ID;
}

export interface SaveAsTemplateState {
  /**
   * Opens the dialog that makes the template; answers whether it opened. The template itself
   * is saved from that dialog, which says when the service has it.
   */
  saveAsTemplate: (input: SaveAsTemplateInput) => Promise<{ ok: boolean }>;
}

/** The name a template made from a task gets. */
export function templateName(created: string | undefined, given: string | undefined): string {
  return created?.trim() || given?.trim() || 'Untitled';
}

export function useSaveAsTemplate(): SaveAsTemplateState {
  const setModal = useDashboardStore((s) => s.setModal);
  const { createTemplate } = useTemplates({ skipQuery: true });

  const saveAsTemplate = useCallback<SaveAsTemplateState['saveAsTemplate']>(
    (input) => {
      if (input.type === 'space') {
        setModal('spaceTemplate', { spaceId: input.spaceId, name: input.name });
        return Promise.resolve({ ok: true });
      }
      if (input.type === 'list') {
        setModal('listTemplate', {
          listId: input.listId,
          project: input.project,
          name: input.name,
        });
        return Promise.resolve({ ok: true });
      }
      // A new task prefilled from the source: without its id and code it is created anew.
      const fields: Partial<Task> = { ...input.task };
      delete fields.id;
      delete fields.idCode;
      setModal('task', {
        isTemplate: true,
        aiTask: fields,
        onCreated: (created: Task) =>
          void createTemplate({
            type: 'task',
            tasks: created.id ? [created.id] : [],
            name: templateName(created.name, input.name),
          }),
      });
      return Promise.resolve({ ok: true });
    },
    [createTemplate, setModal],
  );
  return { saveAsTemplate };
}
