import type {
  DefinitionNode,
  DocumentNode,
  FragmentDefinitionNode,
  OperationDefinitionNode,
  SelectionSetNode,
} from 'graphql';
import { Kind, parse, print, visit } from 'graphql';
import { describe, expect, it } from 'vitest';
import * as catalogue from './index';
import { OPERATIONS } from './operation-contract';

// Fragment name, type condition and selection.
// prettier-ignore
const FRAGMENTS: [string, string, string][] = [
  ['userData', 'User', 'id email language theme settings {id name active} firstname lastname promotion role profileImg logged login createdAt deviceId onboardingChecklist {learnBasics inviteTeam joinCommunity checkoutAiAgents askAiForHelp downloadApp personalizePlatform dismissed}'],
  ['teamData', 'Team', 'id logo url name storage ambientAnswers brainMention reportsAi meetingAssistant onboarding {role teamSize workType currentTools interestedFeatures setupWorkspace configureWorkspace initialModal createdAt updatedAt} users {id} createdAt'],
  ['projectData', 'Project', 'id name isPersonal logo color position updated unread lastMessage createdAt deletedAt users {id isAuth}'],
  ['taskListData', 'Task', 'id idCode name color positionSection positionDuedate positionAsignee userPosition updatedAt deadline parentTask {id name} sprint {id} tags {id} priority stateProject {id icon value} files {id} users {id} followers {id} project {id} completedAt recurrentFrequency recurrentAmount createdAt unread isTemplate deletedAt'],
  ['trackingTimeData', 'TrackingTime', 'id duration startTime description createdAt user {id}'],
  ['tagData', 'Tag', 'id name color isSprint deletedAt'],
  ['templateData', 'Template', 'id name type createdAt updatedAt deletedAt tasks {...taskListData preview subtasks {...taskListData}} docs {id title emoji} lists {id name color isSprint} spaces {id name color logo}'],
  ['docData', 'Wall', 'id title emoji cover shared description folder {id} project {id} updatedAt deletedAt'],
  ['folderData', 'Folder', 'id type name upfolder {id} project {id} deletedAt'],
  ['fileData', 'File', 'id name type shared size url base64 duration location category folder {id} author {id} project {id} privat {id} task {id} meetingroom {id} report transcription createdAt deletedAt'],
  ['messageData', 'Message', 'id body type author {id} file {id name base64 duration createdAt location size type} createdAt privat {id} project {id} task {id logo name color} meetingroom {id} entities {id type idMention start end label} reactions {id emoji user {id}} parent {id body author {id}} replies {id createdAt}'],
  ['reactionData', 'Reaction', 'id emoji createdAt user {id} message {id}'],
  ['privatsData', 'Privat', 'id logo name lastMessage updated unread users {id}'],
  ['meetingroomData', 'Meetingroom', 'id name author {id} lastMessage updated unread createdAt updatedAt'],
  ['videocallData', 'Videocall', 'id name createdAt updatedAt finishedAt ambientAnswers generateReport shouldRecord recordingStartedAt meetingroom {id} project {id} task {id} privat {id} meeting {meetingId externalMeetingId mediaRegion mediaPlacement {audioHostUrl screenDataUrl screenSharingUrl screenViewingUrl signalingUrl turnControlUrl}} attendee {attendeeId joinToken externalUserId} users {id}'],
  ['eventData', 'Event', 'id title description startDate endDate type recurring meet {id} author {id} usersInvited {id} usersAccepted {id} usersRejected {id} deletedAt'],
  ['notificationData', 'Notification', 'id type description read marked author {id} project {id} privat {id} task {id name} meetingroom {id} file {id name} doc {id title folder {id}} event {...eventData} createdAt'],
  ['deletedItemData', 'DeletedItem', 'id type name deletedAt expiresAt project {id name color logo}'],
];

function isOperation(node: DefinitionNode): node is OperationDefinitionNode {
  return node.kind === Kind.OPERATION_DEFINITION;
}

function isFragment(node: DefinitionNode): node is FragmentDefinitionNode {
  return node.kind === Kind.FRAGMENT_DEFINITION;
}

/** The selection in the catalogue's notation: `a b {c} ...fragment`. */
function compact(set: SelectionSetNode | undefined): string | null {
  if (!set) return null;
  return set.selections
    .map((selection) => {
      if (selection.kind === Kind.FIELD) {
        const inner = compact(selection.selectionSet);
        return inner === null ? selection.name.value : `${selection.name.value} {${inner}}`;
      }
      if (selection.kind === Kind.FRAGMENT_SPREAD) return `...${selection.name.value}`;
      return `... on ${selection.typeCondition?.name.value ?? '?'} {${compact(selection.selectionSet)}}`;
    })
    .join(' ');
}

function declaredVariables(operation: OperationDefinitionNode): string[] {
  return (operation.variableDefinitions ?? []).map((v) => v.variable.name.value);
}

function usedVariables(document: DocumentNode): Set<string> {
  const used = new Set<string>();
  visit(document, {
    // A declaration names its variable without using it.
    VariableDefinition: () => false,
    Variable(node) {
      used.add(node.name.value);
    },
  });
  return used;
}

function undeclaredVariables(document: DocumentNode): string[] {
  const operation = document.definitions.find(isOperation);
  const declared = new Set(operation ? declaredVariables(operation) : []);
  return [...usedVariables(document)].filter((name) => !declared.has(name));
}

function unusedVariables(document: DocumentNode): string[] {
  const operation = document.definitions.find(isOperation);
  const used = usedVariables(document);
  return operation ? declaredVariables(operation).filter((name) => !used.has(name)) : [];
}

function spreadNames(node: DocumentNode | DefinitionNode): string[] {
  const names: string[] = [];
  visit(node, {
    FragmentSpread(spread) {
      names.push(spread.name.value);
    },
  });
  return names;
}

/** Spreads with no definition, definitions never reached from the operation, duplicates. */
function fragmentFaults(document: DocumentNode): string[] {
  const definitions = document.definitions.filter(isFragment);
  const byName = new Map(definitions.map((d) => [d.name.value, d]));
  const faults: string[] = [];
  if (byName.size !== definitions.length) faults.push('duplicate fragment names');
  const reached = new Set<string>();
  const operation = document.definitions.find(isOperation);
  const pending = operation ? spreadNames(operation) : [];
  for (let name = pending.pop(); name !== undefined; name = pending.pop()) {
    if (reached.has(name)) continue;
    reached.add(name);
    const definition = byName.get(name);
    if (definition) pending.push(...spreadNames(definition));
    else faults.push(`missing fragment ${name}`);
  }
  for (const name of byName.keys()) {
    if (!reached.has(name)) faults.push(`unused fragment ${name}`);
  }
  return faults;
}

function rootField(operation: OperationDefinitionNode) {
  const [field, ...rest] = operation.selectionSet.selections;
  if (!field || field.kind !== Kind.FIELD || rest.length > 0) {
    throw new Error(`${operation.name?.value ?? '?'} must select exactly one root field`);
  }
  return field;
}

/** The root field with the arguments that are not the operation's own same-named variables. */
function rootSignature(operation: OperationDefinitionNode): string {
  const field = rootField(operation);
  const literal = (field.arguments ?? []).filter(
    (a) => a.value.kind !== Kind.VARIABLE || a.value.name.value !== a.name.value,
  );
  if (literal.length === 0) return field.name.value;
  return `${field.name.value}(${literal.map((a) => `${a.name.value}: ${print(a.value)}`).join(', ')})`;
}

function passedVariables(operation: OperationDefinitionNode): string[] {
  return (rootField(operation).arguments ?? [])
    .filter((a) => a.value.kind === Kind.VARIABLE && a.value.name.value === a.name.value)
    .map((a) => a.name.value);
}

function exported(pattern: RegExp): Map<string, DocumentNode> {
  return new Map(
    Object.entries(catalogue as Record<string, DocumentNode>).filter(([name]) =>
      pattern.test(name),
    ),
  );
}

const operations = exported(/^[A-Z][A-Z0-9_]*$/);
const fragments = exported(/^[a-z]\w*Data$/);

describe('the checks of this catalogue test', () => {
  it.each([
    ['an undeclared variable', 'query Q { a(x: $x) }', undeclaredVariables, ['x']],
    [
      'a variable used only in a fragment',
      'query Q { ...f } fragment f on Query { a(y: $y) }',
      undeclaredVariables,
      ['y'],
    ],
    ['a declared variable that is never passed', 'query Q($x: ID) { a }', unusedVariables, ['x']],
    [
      'a spread without its fragment',
      'query Q { a { ...f } }',
      fragmentFaults,
      ['missing fragment f'],
    ],
    [
      'a fragment that nothing spreads',
      'query Q { a } fragment f on A { b }',
      fragmentFaults,
      ['unused fragment f'],
    ],
    [
      'a fragment defined twice',
      'query Q { ...f } fragment f on Q { a } fragment f on Q { a }',
      fragmentFaults,
      ['duplicate fragment names'],
    ],
  ] as [string, string, (d: DocumentNode) => string[], string[]][])(
    'find %s',
    (_name, source, check, expected) => {
      expect(check(parse(source))).toEqual(expected);
    },
  );

  it('renders a root field with a literal argument and a nested selection', () => {
    const operation = parse('query Q { getX(onlyChat: true) { id y { z } ...f } }')
      .definitions[0] as OperationDefinitionNode;
    expect(rootSignature(operation)).toBe('getX(onlyChat: true)');
    expect(compact(rootField(operation).selectionSet)).toBe('id y {z} ...f');
  });
});

describe('operation catalogue', () => {
  it('exports exactly the operations of the table', () => {
    expect([...operations.keys()].sort()).toEqual(OPERATIONS.map(([name]) => name).sort());
  });

  it.each(OPERATIONS)('%s is %s %s', (constant, kind, name, variables, root, selection) => {
    const document = operations.get(constant);
    expect(document, `${constant} is not exported`).toBeDefined();
    if (!document) return;
    const reparsed = parse(document.loc?.source.body ?? print(document));
    const definitions = reparsed.definitions.filter(isOperation);
    expect(definitions).toHaveLength(1);
    const operation = definitions[0] as OperationDefinitionNode;

    expect(operation.operation).toBe(kind);
    expect(operation.name?.value).toBe(name);
    const declared = (operation.variableDefinitions ?? [])
      .map((v) => `${v.variable.name.value}: ${print(v.type)}`)
      .join(', ');
    expect(declared).toBe(variables);
    expect(rootSignature(operation)).toBe(root);
    expect(passedVariables(operation)).toEqual(declaredVariables(operation));
    expect(compact(rootField(operation).selectionSet)).toBe(selection);
    expect(undeclaredVariables(reparsed)).toEqual([]);
    expect(unusedVariables(reparsed)).toEqual([]);
    expect(fragmentFaults(reparsed)).toEqual([]);
  });
});

describe('fragments', () => {
  it('exports exactly the fragments of the table', () => {
    expect([...fragments.keys()].sort()).toEqual(FRAGMENTS.map(([name]) => name).sort());
  });

  it.each(FRAGMENTS)('%s on %s', (name, type, selection) => {
    const document = fragments.get(name);
    expect(document, `${name} is not exported`).toBeDefined();
    if (!document) return;
    const definition = document.definitions.find(isFragment);
    expect(definition?.name.value).toBe(name);
    expect(definition?.typeCondition.name.value).toBe(type);
    expect(compact(definition?.selectionSet)).toBe(selection);
    // A fragment that spreads others carries their definitions with it.
    const spread = definition ? spreadNames(definition) : [];
    const carried = document.definitions.filter(isFragment).map((d) => d.name.value);
    expect(carried).toEqual(expect.arrayContaining(spread));
  });
});
