// The route table takes this place once the application frame exists; until then the
// root renders one landmark so that the build and the shell have a page to show.
export default function App() {
  return (
    <main data-testid="app-root">
      <h1>Halvenrod</h1>
    </main>
  );
}
