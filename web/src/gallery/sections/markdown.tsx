import { ApolloClient, ApolloProvider } from '@apollo/client';
import { MemoryRouter } from 'react-router';
import { MarkdownEnhanced } from '../../components/basics/MarkdownEnhanced';
import { scriptedLink } from '../../test/scripted-link';
import { createCache } from '../../utils/startup/api/cache';

export const title = 'Markdown';

const SPACE_ID = '64b7f3a2c9e1d5f8a0b3c6d9';
const USERS = [
  {
    __typename: 'User',
    id: 'u1',
    firstname: 'Ada',
    lastname: 'Lovelace',
    email: 'ada@example.test',
  },
  { __typename: 'User', id: 'u2', firstname: 'Ben', lastname: 'Okafor', email: 'ben@example.test' },
];
const SPACE = {
  __typename: 'Project',
  id: SPACE_ID,
  name: 'Launch',
  color: '#7c3aed',
  isPersonal: false,
  users: USERS.map(({ id }) => ({ __typename: 'User', id })),
};

// Fixed answers, so the cards show without a service.
const { link } = scriptedLink({
  GetTask: ({ id }) => ({
    __typename: 'Task',
    id,
    name: 'Draw the onboarding screens',
    project: { __typename: 'Project', id: SPACE_ID },
    stateProject: { __typename: 'StateProject', id: 's2', icon: 113, value: 'in progress' },
    users: USERS.map(({ id: user }) => ({ __typename: 'User', id: user })),
    tags: [{ __typename: 'Tag', id: 'tag1' }],
    deadline: new Date(Date.now() + 3 * 86_400_000).toISOString(),
  }),
  GetWall: ({ id }) => ({
    __typename: 'Wall',
    id,
    title: 'Launch plan',
    emoji: '🚀',
    project: { __typename: 'Project', id: SPACE_ID },
    updatedAt: new Date(Date.now() - 2 * 86_400_000).toISOString(),
  }),
  GetProjects: () => [SPACE],
  GetUsers: () => USERS,
});
const client = new ApolloClient({ link, cache: createCache() });

const CARDS = `The assistant found [the onboarding task](/${SPACE_ID}/tasks?t=c0ffee0000000000000000001),
the [launch plan](/${SPACE_ID}/d/w1) in the [Launch space](/${SPACE_ID}), and
[the style guide](https://example.org/guides/style) on the web.

| step | state |
| --- | --- |
| ~~draft~~ | done |
| review | **doing** |

- [x] write it
- [ ] [do not follow this](javascript:alert('followed'))`;

const PICTURES = `Three pictures from the launch kit:

![Petals](/images/basichv/Petals.png) ![Team](/images/collages/Team.png) ![No spaces yet](/images/basichv/Noprojects.png)`;

export default function MarkdownSection() {
  return (
    <ApolloProvider client={client}>
      <MemoryRouter>
        <div className="grid max-w-3xl gap-6" data-testid="markdown-gallery">
          <MarkdownEnhanced>{CARDS}</MarkdownEnhanced>
          <MarkdownEnhanced>{PICTURES}</MarkdownEnhanced>
        </div>
      </MemoryRouter>
    </ApolloProvider>
  );
}
