import {
  ApolloClient,
  ApolloLink,
  ApolloProvider,
  InMemoryCache,
  Observable,
} from '@apollo/client';
import { useState, type ReactNode } from 'react';
import { MemoryRouter, Route, Routes } from 'react-router';
import { Button } from '../../prismel/components/Button';
import { CoverTile } from '../../components/basics/CoverTile';
import { FullInput } from '../../components/basics/FullInput';
import { Header } from '../../components/basics/Header';
import { ResponsiveInput } from '../../components/basics/ResponsiveInput';
import { SimpleCheckbox } from '../../components/basics/SimpleCheckbox';
import { SpaceBadge, type SpaceBadgeSize } from '../../components/basics/SpaceBadge';
import {
  GRID_CARD_CLASSES,
  ITEM_MENU_ACTIVE_CLASS,
  TILE_HOVER_CLASSES,
  dropTargetProps,
} from '../../components/basics/item-styles';
import { Icon, hvBiDoc, hvFolder, hvMuFileUnknown } from '../../prismel/components/Icons';
import { cn } from '../../prismel/utils/cn';

export const title = 'Shared components';

// Fixed answers, so the header can show a folder trail without a service.
const ANSWERS: Record<string, Record<string, unknown>> = {
  GetFolder: {
    getFolder: {
      __typename: 'Folder',
      id: 'f2',
      type: 'docs',
      name: 'Contracts and agreements of the year',
      upfolder: { __typename: 'Folder', id: 'f1' },
      project: { __typename: 'Project', id: 'p1' },
      deletedAt: null,
    },
  },
  GetTags: { getTags: [] },
};
const client = new ApolloClient({
  cache: new InMemoryCache(),
  link: new ApolloLink((operation) => Observable.of({ data: ANSWERS[operation.operationName] })),
});

const SPACES = [
  { id: 'me', name: 'Personal', isPersonal: true },
  { id: 'p1', name: 'launch', color: '#7c3aed' },
  { id: 'p2', name: 'A space with a rather long name', color: '#0891b2' },
];
const SIZES: SpaceBadgeSize[] = ['3xsmall', '2xsmall', 'xsmall', 'small'];

function Row({ label, children }: { label: string; children: ReactNode }) {
  return (
    <div className="flex items-center gap-3">
      <span className="w-28 shrink-0 text-xs text-tertiaryText">{label}</span>
      <div className="flex min-w-0 flex-1 flex-wrap items-center gap-3">{children}</div>
    </div>
  );
}

function AtRoute({ path, children }: { path: string; children: ReactNode }) {
  return (
    <MemoryRouter initialEntries={[path]}>
      <Routes>
        <Route path="/:project/:category?/:id?/:id2?" element={children} />
      </Routes>
    </MemoryRouter>
  );
}

function Checkboxes() {
  const [checked, setChecked] = useState(true);
  return (
    <>
      <SimpleCheckbox checked={checked} onCheckedChange={setChecked} aria-label="toggle me" />
      <SimpleCheckbox checked={false} onCheckedChange={() => undefined} aria-label="unchecked" />
      <SimpleCheckbox checked={false} indeterminate aria-label="mixed" />
      <SimpleCheckbox checked disabled aria-label="disabled checked" />
      <SimpleCheckbox checked={false} disabled aria-label="disabled" />
    </>
  );
}

function Title() {
  const [text, setText] = useState('A title that grows with its text');
  return (
    <div className="w-80">
      <ResponsiveInput text={text} updateText={setText} placeholder="Untitled" />
    </div>
  );
}

// The drag system marks the page while items are dragged; the drop targets then show.
function DragToggle() {
  const [dragging, setDragging] = useState(false);
  return (
    <Button
      variant="secondary"
      size="small"
      aria-pressed={dragging}
      onClick={() => {
        document.body.classList.toggle('is-dragging-item', !dragging);
        setDragging(!dragging);
      }}
    >
      {dragging ? 'Stop dragging' : 'Start dragging'}
    </Button>
  );
}

export default function SharedSection() {
  return (
    <ApolloProvider client={client}>
      <div className="flex flex-col gap-5">
        <Row label="Header">
          <div className="w-full rounded-lg border border-primaryBorder">
            <AtRoute path="/p1/docs/f2">
              <Header icon={hvBiDoc} title="Docs" menu={<span className="text-xs">menu</span>} />
            </AtRoute>
            <AtRoute path="/p1/tasks/unassigned">
              <Header icon={hvFolder} iconColor="#e11d48" title="Tasks" />
            </AtRoute>
          </div>
        </Row>
        {SIZES.map((size) => (
          <Row key={size} label={`SpaceBadge ${size}`}>
            {SPACES.map((space) => (
              <SpaceBadge key={space.id} space={space} size={size} className="max-w-48" />
            ))}
          </Row>
        ))}
        <Row label="SimpleCheckbox">
          <Checkboxes />
        </Row>
        <Row label="FullInput">
          <div className="w-60">
            <FullInput placeholder="No error" />
          </div>
          <div className="w-60">
            <FullInput placeholder="Name" defaultValue="taken" error="This name is taken" />
          </div>
          <div className="w-60">
            <FullInput placeholder="Flagged" error />
          </div>
        </Row>
        <Row label="ResponsiveInput">
          <Title />
        </Row>
        <Row label="Cards">
          {['resting', 'menu open', 'drop target'].map((state) => (
            <div
              key={state}
              data-testid={`card-${state}`}
              {...dropTargetProps(state === 'drop target')}
              className={cn(
                GRID_CARD_CLASSES,
                'w-44 gap-3 p-3',
                state === 'menu open' && ITEM_MENU_ACTIVE_CLASS,
              )}
            >
              <div className={TILE_HOVER_CLASSES}>
                <CoverTile>
                  <Icon icon={hvMuFileUnknown} size="xlarge" />
                </CoverTile>
              </div>
              <span className="text-sm text-primaryText">{state}</span>
            </div>
          ))}
          <DragToggle />
        </Row>
      </div>
    </ApolloProvider>
  );
}
