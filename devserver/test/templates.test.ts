import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import type { DevServer } from '../src/server.js';
import {
  demoTrio,
  GET_TASKS,
  messages,
  type Session,
  SET_TASK,
  sharedSpace,
  start,
} from './helpers.js';

const TEMPLATES = `query GetTemplates { getTemplates { id name type tasks { id } spaces { id } } }`;
const SET_TEMPLATE = `mutation SetTemplate($name: String, $type: String, $tasks: [ID], $spaces: [ID]) { setTemplate(name: $name, type: $type, tasks: $tasks, spaces: $spaces) { id name } }`;
const EDI_TEMPLATE = `mutation EdiTemplate($id: ID!, $name: String, $tasks: [ID]) { ediTemplate(id: $id, name: $name, tasks: $tasks) { id name tasks { id } } }`;
const DEL_TEMPLATE = `mutation DelTemplate($id: ID!) { delTemplate(id: $id) { id } }`;
const SET_TEMPLATE_TASK = `mutation SetTask($id: ID, $name: String!, $project: ID, $isTemplate: Boolean) { setTask(id: $id, name: $name, project: $project, isTemplate: $isTemplate) { id isTemplate stateProject { id } } }`;

describe('templates of a team', () => {
  let server: DevServer;
  let ada: Session, ben: Session, cleo: Session;
  let spaceId: string;

  before(async () => {
    server = await start();
    [ada, ben, cleo] = await demoTrio(server);
    spaceId = (await sharedSpace(ada)).id;
  });
  after(() => server.close());

  const names = async (who: Session) =>
    (await who.gql(TEMPLATES)).data!.getTemplates.map((t: { name: string }) => t.name);

  test('a member edits and deletes the team template; someone of another team can do neither', async () => {
    const task = (await ada.gql(SET_TASK, { name: 'Checklist', project: spaceId })).data!.setTask
      .id;
    const made = (await ada.gql(SET_TEMPLATE, { name: 'Start', type: 'list', tasks: [task] })).data!
      .setTemplate;
    assert.deepEqual(messages(await cleo.gql(EDI_TEMPLATE, { id: made.id, name: 'Taken' })), [
      'Wrong Template',
    ]);
    assert.deepEqual(messages(await cleo.gql(DEL_TEMPLATE, { id: made.id })), ['Wrong Template']);
    assert.ok((await names(ben)).includes('Start'));

    const edited = (await ben.gql(EDI_TEMPLATE, { id: made.id, name: 'Kickoff', tasks: [] })).data!
      .ediTemplate;
    assert.deepEqual([edited.name, edited.tasks], ['Kickoff', []]);
    assert.deepEqual((await ben.gql(DEL_TEMPLATE, { id: made.id })).data!.delTemplate, {
      id: made.id,
    });
    assert.ok(!(await names(ada)).includes('Kickoff'));
    assert.deepEqual(messages(await ada.gql(DEL_TEMPLATE, { id: made.id })), ['Wrong Template']);
  });

  test('a template task is never listed among its space tasks, in columns or by name', async () => {
    const made = (
      await ada.gql(SET_TEMPLATE_TASK, {
        name: 'Template-only row',
        project: spaceId,
        isTemplate: true,
      })
    ).data!.setTask;
    assert.equal(made.isTemplate, true);
    const listed = async (variables: Record<string, unknown>) =>
      (
        await ada.gql(GET_TASKS, { project: spaceId, first: 200, ...variables })
      ).data!.getTasksNew.some((t: { id: string }) => t.id === made.id);
    assert.equal(await listed({}), false);
    assert.equal(await listed({ name: 'Template-only' }), false);
    if (made.stateProject)
      assert.equal(await listed({ stateProject: made.stateProject.id }), false);
  });
});
