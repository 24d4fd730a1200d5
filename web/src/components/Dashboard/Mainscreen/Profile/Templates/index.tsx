import { useTemplates } from '../../../../../hooks/templates/use-templates';
import { getTemplateKind } from '../../../../../hooks/templates/template-plan';
import type { Task, Template } from '../../../../../js/types';
import { ButtonIcon } from '../../../../../prismel/components/ButtonIcon';
import { Icon, hvClipboardPlus, hvPlus, hvTrash } from '../../../../../prismel/components/Icons';
import { Skeleton } from '../../../../../prismel/components/Skeleton';
import { useDialog } from '../../../../../prismel/providers/ThemeProvider';
import { dispatchToast } from '../../../../../prismel/utils/toast';
import { useDashboardStore } from '../../../../stores/use-dashboard-store';

const SECTIONS = [
  {
    kind: 'task',
    title: 'Task templates',
    description:
      'Reuse a single task as a starting point. Add subtasks, priority, tags, and a cover so every new task starts fully set up.',
  },
  {
    kind: 'list',
    title: 'List templates',
    description:
      'Group a set of tasks under a named list. Load it when creating a new list to instantly recreate all its tasks.',
  },
  {
    kind: 'space',
    title: 'Space templates',
    description:
      'Capture a space name with its workflow states and icons. Load it when creating a new space to apply the same setup.',
  },
] as const;

/** The tasks a template holds, counting their subtasks. */
export function templateTaskCount(template: Pick<Template, 'tasks'>): number {
  return (template.tasks ?? []).reduce((sum, task) => sum + 1 + (task.subtasks?.length ?? 0), 0);
}

const untitled = (name: string | undefined) => name?.trim() || 'Untitled';

/** The team's task, list and space templates, each opened, made and deleted from here. */
export function Templates() {
  const { templates, loading, createTemplate, deleteTemplate } = useTemplates();
  const setModal = useDashboardStore((s) => s.setModal);
  const { openDialog } = useDialog();

  const add = (kind: (typeof SECTIONS)[number]['kind']) => {
    if (kind === 'task')
      setModal('task', {
        isTemplate: true,
        onCreated: (task: Task) =>
          void createTemplate({
            type: 'task',
            name: untitled(task.name),
            tasks: task.id ? [task.id] : [],
          }),
      });
    else if (kind === 'list') setModal('listTemplate', {});
    else setModal('spaceTemplate', {});
  };

  const open = (template: Template) => {
    const kind = getTemplateKind(template);
    if (kind === 'task') {
      const first = template.tasks?.[0];
      if (first) setModal('task', { id: first.id, isTemplate: true });
      else dispatchToast({ variant: 'warning', title: 'This template has no linked task' });
    } else if (kind === 'list')
      setModal('listTemplate', {
        templateId: template.id,
        name: template.name ?? '',
        tasks: (template.tasks ?? []).map((task) => ({ id: task.id, name: task.name ?? '' })),
      });
    else
      setModal('spaceTemplate', {
        templateId: template.id,
        name: template.name ?? '',
        spaceId: template.spaces?.[0]?.id,
      });
  };

  const askDelete = (template: Template) =>
    openDialog({
      title: 'Delete template',
      body: 'This template will be moved to Recently Deleted and permanently deleted after 30 days.',
      primaryButton: {
        text: 'Delete',
        variant: 'cancel',
        onClick: () => void deleteTemplate(template.id),
      },
      secondaryButton: { text: 'Cancel', onClick: () => undefined },
    });

  return (
    <section data-testid="templates-page" className="flex h-full w-full flex-col bg-primary">
      <header className="flex h-12 shrink-0 items-center gap-2 border-b border-primaryBorder px-4">
        <Icon icon={hvClipboardPlus} size="small" color="secondaryText" />
        <h1 className="text-[13px] font-medium text-primaryText">Templates</h1>
      </header>
      <div className="min-h-0 flex-1 overflow-y-auto px-6">
        <div className="mx-auto flex w-full max-w-[760px] flex-col gap-6 py-4">
          {SECTIONS.map((section) => {
            const rows = templates.filter((template) => getTemplateKind(template) === section.kind);
            return (
              <section
                key={section.kind}
                aria-label={section.title}
                className="flex flex-col gap-2"
              >
                <div className="flex items-start gap-2">
                  <div className="flex min-w-0 flex-1 flex-col gap-0.5">
                    <h2 className="text-sm font-medium text-primaryText">{section.title}</h2>
                    <p className="text-xs text-secondaryText">{section.description}</p>
                  </div>
                  <ButtonIcon
                    aria-label={`New ${section.kind} template`}
                    variant="ghost"
                    size="small"
                    shadow={false}
                    icon={<Icon icon={hvPlus} size="small" color="primaryText" />}
                    onClick={() => add(section.kind)}
                  />
                </div>
                <ul className="m-0 flex flex-col rounded-lg border border-primaryBorder p-0">
                  {loading && rows.length === 0 ? (
                    [0, 1].map((n) => (
                      <li key={n} className="list-none px-3 py-2.5">
                        <Skeleton className="h-4 w-40" />
                      </li>
                    ))
                  ) : rows.length === 0 ? (
                    <li className="list-none px-3 py-2.5 text-xs text-tertiaryText">
                      No templates yet
                    </li>
                  ) : (
                    rows.map((template) => {
                      const count = templateTaskCount(template);
                      return (
                        <li
                          key={template.id}
                          data-testid="template-row"
                          className="group flex list-none items-center gap-2 border-b border-primaryBorder px-3 py-2 last:border-b-0"
                        >
                          <button
                            type="button"
                            className="min-w-0 flex-1 truncate text-left text-sm text-primaryText"
                            onClick={() => open(template)}
                          >
                            {untitled(template.name)}
                          </button>
                          {count > 0 ? (
                            <span className="text-xs text-secondaryText">{`${count} tasks`}</span>
                          ) : null}
                          <ButtonIcon
                            aria-label={`Delete ${untitled(template.name)}`}
                            variant="ghost"
                            size="xsmall"
                            shadow={false}
                            className="opacity-0 group-hover:opacity-100 focus-visible:opacity-100"
                            icon={<Icon icon={hvTrash} size="xsmall" color="primaryText" />}
                            onClick={() => askDelete(template)}
                          />
                        </li>
                      );
                    })
                  )}
                </ul>
              </section>
            );
          })}
        </div>
      </div>
    </section>
  );
}

export default Templates;
