import { readFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gql } from '@apollo/client';
import type { DocumentNode } from '@apollo/client';
import type { GraphQLObjectType, SelectionSetNode } from 'graphql';
import {
  Kind,
  buildSchema,
  getNamedType,
  getNullableType,
  isListType,
  isObjectType,
  parse,
} from 'graphql';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import * as catalogue from '../../../js/queries';
import { createCache } from './cache';
import { MERGED_NESTED_OBJECTS, REPLACED_NESTED_LISTS } from './field-policies';

const TASKS = gql`
  query Tasks(
    $project: ID
    $stateProject: ID
    $assignees: [ID]
    $duedate: String
    $first: Int
    $skip: Int
    $sort: String
    $sortDirection: String
    $name: String
    $onlyChat: Boolean
  ) {
    getTasksNew(
      project: $project
      stateProject: $stateProject
      assignees: $assignees
      duedate: $duedate
      first: $first
      skip: $skip
      sort: $sort
      sortDirection: $sortDirection
      name: $name
      onlyChat: $onlyChat
    ) {
      id
      name
      deletedAt
    }
  }
`;

const WALLS = gql`
  query Walls($project: ID, $folder: ID, $limit: Int, $offset: Int) {
    getWalls(project: $project, folder: $folder, limit: $limit, offset: $offset) {
      id
      name
      deletedAt
    }
  }
`;

const MESSAGES = gql`
  query Messages(
    $project: ID
    $task: ID
    $privat: ID
    $meetingroom: ID
    $invitation: ID
    $first: Int
  ) {
    getMessages(
      project: $project
      task: $task
      privat: $privat
      meetingroom: $meetingroom
      invitation: $invitation
      first: $first
    ) {
      id
      name
      deletedAt
    }
  }
`;

const NOTIFICATIONS = gql`
  query Notifications($project: ID, $first: Int, $after: String) {
    getNotifications(project: $project, first: $first, after: $after) {
      id
      name
      deletedAt
    }
  }
`;

function listQuery(field: string): DocumentNode {
  return gql`
    query List($project: ID, $team: ID, $first: Int) {
      ${field}(project: $project, team: $team, first: $first) {
        id
        name
        deletedAt
      }
    }
  `;
}

interface Row {
  __typename: string;
  id: string;
  name: string;
  deletedAt: string | null;
}

const row = (type: string, id: string, deletedAt: string | null = null): Row => ({
  __typename: type,
  id,
  name: `${type} ${id}`,
  deletedAt,
});

type Vars = Record<string, unknown>;

function write(
  cache: ReturnType<typeof createCache>,
  query: DocumentNode,
  field: string,
  variables: Vars,
  rows: Row[],
) {
  cache.writeQuery({ query, variables, data: { [field]: rows } });
}

function readIds(
  cache: ReturnType<typeof createCache>,
  query: DocumentNode,
  field: string,
  variables: Vars,
) {
  const data = cache.readQuery<Record<string, Row[]>>({ query, variables });
  return data?.[field]?.map((r) => r.id) ?? null;
}

const ids = (from: number, to: number, prefix = 't') =>
  Array.from({ length: to - from + 1 }, (_, i) => `${prefix}${from + i}`);

describe('offset paging', () => {
  const lists = [
    { field: 'getTasksNew', type: 'Task', query: TASKS, offsetArg: 'skip', sizeArg: 'first' },
    { field: 'getWalls', type: 'Wall', query: WALLS, offsetArg: 'offset', sizeArg: 'limit' },
  ];
  const base = { project: 'p1' };
  // Each page: its offset (null for a read without paging arguments) and its rows.
  type Page = [offset: number | null, rows: string[]];
  const scenarios: { name: string; pages: Page[]; shown: string[] }[] = [
    {
      name: 'a later page appends after the first',
      pages: [
        [0, ids(1, 10)],
        [10, ids(11, 13)],
      ],
      shown: ids(1, 13),
    },
    {
      name: 'offset 0 again replaces the list',
      pages: [
        [0, ids(1, 10)],
        [10, ids(11, 12)],
        [0, ['x1', 't1']],
      ],
      shown: ['x1', 't1'],
    },
    {
      name: 'no paging arguments replaces the list',
      pages: [
        [0, ids(1, 3)],
        [3, ids(4, 5)],
        [null, ['y']],
      ],
      shown: ['y'],
    },
    {
      name: 'a page repeating a shown row does not duplicate it',
      pages: [
        [0, ids(1, 3)],
        [3, ['t3', 't4', 't4', 't1', 't5']],
      ],
      shown: ids(1, 5),
    },
  ];
  const cases = lists.flatMap((list) => scenarios.map((scenario) => ({ ...list, ...scenario })));

  it.each(cases)('$field: $name', ({ field, type, query, offsetArg, sizeArg, pages, shown }) => {
    const cache = createCache();
    for (const [offset, rows] of pages) {
      const paging = offset === null ? {} : { [sizeArg]: 10, [offsetArg]: offset };
      write(
        cache,
        query,
        field,
        { ...base, ...paging },
        rows.map((id) => row(type, id)),
      );
    }
    expect(readIds(cache, query, field, base)).toEqual(shown);
  });
});

describe('append the unseen', () => {
  const cases = [
    { field: 'getMessages', type: 'Message', query: MESSAGES, vars: { privat: 'c1' } },
    {
      field: 'getNotifications',
      type: 'Notification',
      query: NOTIFICATIONS,
      vars: { project: 'p1' },
    },
  ];

  it.each(cases)(
    '$field: a refetch keeps stored rows and adds only new ones',
    ({ field, type, query, vars }) => {
      const cache = createCache();
      write(
        cache,
        query,
        field,
        { ...vars, first: 0 },
        ['m1', 'm2'].map((id) => row(type, id)),
      );
      write(
        cache,
        query,
        field,
        { ...vars, first: 20 },
        ['m3', 'm2'].map((id) => row(type, id)),
      );
      write(
        cache,
        query,
        field,
        { ...vars, first: 0 },
        ['m4', 'm1', 'm4'].map((id) => row(type, id)),
      );
      expect(readIds(cache, query, field, vars)).toEqual(['m1', 'm2', 'm3', 'm4']);
    },
  );
});

describe('soft-delete read filter', () => {
  const cases = [
    { field: 'getTasksNew', type: 'Task', query: TASKS, hidden: true },
    { field: 'getWalls', type: 'Wall', query: WALLS, hidden: true },
    ...['getFiles', 'getFolders', 'getProjects', 'getEvents', 'getTags', 'getTemplates'].map(
      (field) => ({
        field,
        type: 'Entity',
        query: listQuery(field),
        hidden: true,
      }),
    ),
    { field: 'getMessages', type: 'Message', query: MESSAGES, hidden: false },
    { field: 'getNotifications', type: 'Notification', query: NOTIFICATIONS, hidden: false },
    { field: 'getUsers', type: 'User', query: listQuery('getUsers'), hidden: false },
  ];

  it.each(cases)(
    '$field: stored deleted entry hidden = $hidden',
    ({ field, type, query, hidden }) => {
      const cache = createCache();
      const vars = { project: 'p1' };
      write(cache, query, field, vars, [
        row(type, 'a'),
        row(type, 'b', '2026-12-01T00:00:00.000Z'),
        row(type, 'c'),
      ]);
      expect(readIds(cache, query, field, vars)).toEqual(hidden ? ['a', 'c'] : ['a', 'b', 'c']);
    },
  );

  it('a task deleted through a later payload leaves every task list already read', () => {
    const cache = createCache();
    const bySection = { project: 'p1', sort: 'section' };
    const byDue = { project: 'p1', sort: 'duedate' };
    write(cache, TASKS, 'getTasksNew', bySection, [row('Task', 'a'), row('Task', 'b')]);
    write(cache, TASKS, 'getTasksNew', byDue, [row('Task', 'b'), row('Task', 'a')]);
    expect(readIds(cache, TASKS, 'getTasksNew', bySection)).toEqual(['a', 'b']);
    cache.writeFragment({
      id: 'Task:a',
      fragment: gql`
        fragment Deleted on Task {
          deletedAt
        }
      `,
      data: { __typename: 'Task', deletedAt: '2026-12-02T00:00:00.000Z' },
    });
    expect(readIds(cache, TASKS, 'getTasksNew', bySection)).toEqual(['b']);
    expect(readIds(cache, TASKS, 'getTasksNew', byDue)).toEqual(['b']);
  });

  it.each([
    { head: 2, shown: ['a', 'd'] },
    { head: 0, shown: [] },
    { head: 9, shown: ['a', 'd', 'e', 'c'] },
  ])('a read of the head $head gets the first kept tasks by position', ({ head, shown }) => {
    const HEAD = gql`
      query Head($project: ID, $head: Int, $headBy: String) {
        getTasksNew(project: $project, head: $head, headBy: $headBy) {
          id
          deletedAt
        }
      }
    `;
    const STORED = gql`
      query Stored($project: ID) {
        getTasksNew(project: $project) {
          id
          deletedAt
          positionSection
        }
      }
    `;
    const cache = createCache();
    const task = (id: string, positionSection: number | null, deletedAt: string | null = null) => ({
      __typename: 'Task',
      id,
      deletedAt,
      positionSection,
    });
    // Stored out of order, as the writers append; unpositioned last, equal ones by id.
    cache.writeQuery({
      query: STORED,
      variables: { project: 'p1' },
      data: {
        getTasksNew: [
          task('c', null),
          task('b', 1, '2026-12-01T00:00:00.000Z'),
          task('e', 3),
          task('a', 2),
          task('d', 2),
        ],
      },
    });
    // The head is not part of the list's key: it reads the list the page query stored.
    const vars = { project: 'p1', head, headBy: 'positionSection' };
    expect(readIds(cache, HEAD, 'getTasksNew', vars)).toEqual(shown);
    expect(readIds(cache, HEAD, 'getTasksNew', { project: 'p1' })).toEqual(['c', 'e', 'a', 'd']);
    // A row of the head deleted, or moved out of it, gives way to the next one.
    cache.modify({ id: 'Task:a', fields: { deletedAt: () => '2026-12-03T00:00:00.000Z' } });
    cache.modify({ id: 'Task:c', fields: { positionSection: () => 1 } });
    expect(readIds(cache, HEAD, 'getTasksNew', vars)).toEqual(['c', 'd', 'e'].slice(0, head));
  });
});

describe('key arguments', () => {
  // Every argument each query passes, with two distinct values to tell variants apart.
  const cases: { field: string; query: DocumentNode; keys: string[]; nonKeys: string[] }[] = [
    {
      field: 'getTasksNew',
      query: TASKS,
      keys: [
        'project',
        'stateProject',
        'assignees',
        'duedate',
        'sort',
        'sortDirection',
        'name',
        'onlyChat',
      ],
      nonKeys: ['first', 'skip'],
    },
    { field: 'getWalls', query: WALLS, keys: ['project', 'folder'], nonKeys: ['limit', 'offset'] },
    {
      field: 'getMessages',
      query: MESSAGES,
      keys: ['project', 'task', 'privat', 'meetingroom'],
      nonKeys: ['invitation', 'first'],
    },
    {
      field: 'getNotifications',
      query: NOTIFICATIONS,
      keys: ['project'],
      nonKeys: ['first', 'after'],
    },
    ...[
      'getFiles',
      'getFolders',
      'getProjects',
      'getEvents',
      'getTags',
      'getTemplates',
      'getUsers',
    ].map((field) => ({
      field,
      query: listQuery(field),
      keys: ['project', 'team', 'first'],
      nonKeys: [],
    })),
  ];

  const valueFor = (arg: string, n: number): unknown => {
    if (arg === 'assignees') return [`u${n}`];
    if (arg === 'onlyChat') return n === 1;
    if (['first', 'skip', 'limit', 'offset'].includes(arg)) return n * 10;
    return `${arg}-${n}`;
  };
  const allVars = (args: string[], n: number) =>
    Object.fromEntries(args.map((a) => [a, valueFor(a, n)]));

  function storedVariants(
    cache: ReturnType<typeof createCache>,
    field: string,
  ): Record<string, unknown>[] {
    const root = cache.extract().ROOT_QUERY ?? {};
    return Object.keys(root)
      .filter(
        (name) => name === field || name.startsWith(`${field}:`) || name.startsWith(`${field}(`),
      )
      .map((name) => {
        const brace = name.indexOf('{');
        // Fields without keyArgs are stored as `field({...})`, keyed ones as `field:{...}`.
        const json = name.endsWith(')') ? name.slice(brace, -1) : name.slice(brace);
        return brace < 0 ? {} : (JSON.parse(json) as Record<string, unknown>);
      });
  }

  it.each(cases)(
    '$field is stored under exactly its key arguments',
    ({ field, query, keys, nonKeys }) => {
      const cache = createCache();
      write(cache, query, field, allVars([...keys, ...nonKeys], 1), [row('Entity', 'e1')]);
      const variants = storedVariants(cache, field);
      expect(variants).toHaveLength(1);
      expect(Object.keys(variants[0] ?? {}).sort()).toEqual([...keys].sort());
    },
  );

  const perKey = cases.flatMap(({ field, query, keys, nonKeys }) =>
    keys.map((key) => ({ field, query, key, keys, nonKeys })),
  );

  it.each(perKey)(
    '$field: two values of $key keep two lists',
    ({ field, query, key, keys, nonKeys }) => {
      const cache = createCache();
      const first = allVars([...keys, ...nonKeys], 1);
      write(cache, query, field, first, [row('Entity', 'e1')]);
      write(cache, query, field, { ...first, [key]: valueFor(key, 2) }, [row('Entity', 'e2')]);
      expect(storedVariants(cache, field)).toHaveLength(2);
      expect(readIds(cache, query, field, first)).toEqual(['e1']);
    },
  );

  it('two task lists of one space differing only in sort stay apart through paging', () => {
    const cache = createCache();
    const a = { project: 'p1', sort: 'section' };
    const b = { project: 'p1', sort: 'duedate' };
    write(cache, TASKS, 'getTasksNew', { ...a, skip: 0 }, [row('Task', 't1')]);
    write(cache, TASKS, 'getTasksNew', { ...b, skip: 0 }, [row('Task', 't2')]);
    write(cache, TASKS, 'getTasksNew', { ...a, skip: 1 }, [row('Task', 't3')]);
    expect(readIds(cache, TASKS, 'getTasksNew', a)).toEqual(['t1', 't3']);
    expect(readIds(cache, TASKS, 'getTasksNew', b)).toEqual(['t2']);
  });
});

describe('entity identity', () => {
  it('stores an entity once under its type name and id', () => {
    const cache = createCache();
    write(cache, TASKS, 'getTasksNew', { sort: 'a' }, [row('Task', 'abc')]);
    write(cache, TASKS, 'getTasksNew', { sort: 'b' }, [{ ...row('Task', 'abc'), name: 'renamed' }]);
    const store = cache.extract();
    expect(store['Task:abc']).toMatchObject({ id: 'abc', name: 'renamed' });
    expect(readIds(cache, TASKS, 'getTasksNew', { sort: 'a' })).toEqual(['abc']);
    expect(
      cache.readQuery<{ getTasksNew: Row[] }>({ query: TASKS, variables: { sort: 'a' } })
        ?.getTasksNew[0]?.name,
    ).toBe('renamed');
  });
});

describe('lists and id-less objects inside entities', () => {
  const schema = buildSchema(
    readFileSync(
      resolve(dirname(fileURLToPath(import.meta.url)), '../../../../../devserver/schema.graphql'),
      'utf8',
    ),
  );
  let warnings: unknown[][];
  beforeEach(() => {
    warnings = [];
    // The cache reports lost data through the console; any word from it here is a fault.
    vi.spyOn(console, 'warn').mockImplementation((...args: unknown[]) => warnings.push(args));
    vi.spyOn(console, 'error').mockImplementation((...args: unknown[]) => warnings.push(args));
  });
  afterEach(() => vi.restoreAllMocks());

  const PROJECT = gql`
    query Project($id: ID!) {
      getProject(id: $id) {
        id
        name
        users {
          id
          firstname
        }
      }
    }
  `;
  const user = (id: string) => ({ __typename: 'User', id, firstname: `F${id}` });

  it('a member list that shrinks is replaced and every field stays readable', () => {
    const cache = createCache();
    const write = (users: ReturnType<typeof user>[]) =>
      cache.writeQuery({
        query: PROJECT,
        variables: { id: 'p1' },
        data: { getProject: { __typename: 'Project', id: 'p1', name: 'Space', users } },
      });
    write([user('u1'), user('u2')]);
    write([user('u2')]);
    expect(cache.readQuery({ query: PROJECT, variables: { id: 'p1' } })).toEqual({
      getProject: { __typename: 'Project', id: 'p1', name: 'Space', users: [user('u2')] },
    });
    expect(warnings).toEqual([]);
  });

  it("a team's onboarding written in part keeps the fields the part leaves out", () => {
    const cache = createCache();
    const FULL = gql`
      fragment Full on Team {
        id
        onboarding {
          role
          teamSize
          initialModal
          createdAt
        }
      }
    `;
    const PART = gql`
      fragment Part on Team {
        id
        onboarding {
          role
          initialModal
        }
      }
    `;
    const onboarding = { __typename: 'TeamOnboarding', role: '', initialModal: true };
    cache.writeFragment({
      id: 'Team:t1',
      fragment: FULL,
      data: {
        __typename: 'Team',
        id: 't1',
        onboarding: { ...onboarding, teamSize: '1-10', createdAt: '2026-01-01' },
      },
    });
    cache.writeFragment({
      id: 'Team:t1',
      fragment: PART,
      data: { __typename: 'Team', id: 't1', onboarding: { ...onboarding, role: 'lead' } },
    });
    expect(cache.readFragment({ id: 'Team:t1', fragment: FULL })).toEqual({
      __typename: 'Team',
      id: 't1',
      onboarding: {
        __typename: 'TeamOnboarding',
        role: 'lead',
        teamSize: '1-10',
        initialModal: true,
        createdAt: '2026-01-01',
      },
    });
    expect(warnings).toEqual([]);
  });

  function objectType(name: string): GraphQLObjectType {
    const type = schema.getType(name);
    if (!isObjectType(type)) throw new Error(`${name} is not an object type of the contract`);
    return type;
  }

  const lists = Object.entries(REPLACED_NESTED_LISTS).flatMap(([type, fields]) =>
    fields.map((field) => [type, field] as const),
  );
  it.each(lists)('%s.%s: a shorter answer replaces the list without a warning', (type, field) => {
    const fieldType = objectType(type).getFields()[field]?.type;
    const itemType = fieldType && getNamedType(fieldType);
    expect(fieldType && isListType(getNullableType(fieldType))).toBe(true);
    const fragment = parse(`fragment F on ${type} { id ${field} { id } }`);
    const cache = createCache();
    const item = (id: string) => ({ __typename: itemType!.name, id });
    const write = (items: ReturnType<typeof item>[]) =>
      cache.writeFragment({
        id: `${type}:x`,
        fragment,
        data: { __typename: type, id: 'x', [field]: items },
      });
    write([item('a'), item('b')]);
    write([item('b')]);
    expect(
      cache.readFragment<Record<string, unknown>>({ id: `${type}:x`, fragment })?.[field],
    ).toEqual([item('b')]);
    expect(warnings).toEqual([]);
  });

  // Every nested list and id-less object the catalogue selects, found from the contract.
  function nestedSelections(): { lists: Set<string>; idless: Set<string> } {
    const found = { lists: new Set<string>(), idless: new Set<string>() };
    for (const document of Object.values(catalogue)) {
      if (typeof document !== 'object' || document === null || !('kind' in document)) continue;
      const { definitions } = document;
      const fragments = new Map(
        definitions.flatMap((d) =>
          d.kind === Kind.FRAGMENT_DEFINITION ? [[d.name.value, d]] : [],
        ),
      );
      const walk = (type: GraphQLObjectType, set: SelectionSetNode, nested: boolean) => {
        for (const selection of set.selections) {
          if (selection.kind === Kind.FRAGMENT_SPREAD) {
            walk(type, fragments.get(selection.name.value)!.selectionSet, nested);
          } else if (selection.kind === Kind.INLINE_FRAGMENT) {
            walk(type, selection.selectionSet, nested);
          } else if (selection.selectionSet) {
            const field = type.getFields()[selection.name.value]!;
            const child = getNamedType(field.type);
            if (!isObjectType(child)) continue;
            const name = `${type.name}.${field.name}`;
            if (nested && isListType(getNullableType(field.type))) found.lists.add(name);
            else if (nested && !('id' in child.getFields())) found.idless.add(name);
            walk(child, selection.selectionSet, true);
          }
        }
      };
      for (const definition of definitions) {
        if (definition.kind !== Kind.OPERATION_DEFINITION) continue;
        const root = schema.getRootType(definition.operation)!;
        walk(root, definition.selectionSet, false);
      }
    }
    return found;
  }

  it('covers every list and id-less object inside an entity that the catalogue selects', () => {
    const named = (table: Record<string, readonly string[]>) =>
      Object.entries(table).flatMap(([type, fields]) => fields.map((field) => `${type}.${field}`));
    const { lists: selectedLists, idless } = nestedSelections();
    expect(selectedLists).toContain('Project.users');
    expect(idless).toContain('Team.onboarding');
    expect(new Set(named(REPLACED_NESTED_LISTS))).toEqual(selectedLists);
    expect(new Set(named(MERGED_NESTED_OBJECTS))).toEqual(idless);
  });
});
