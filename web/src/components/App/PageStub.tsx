import './PageStub.css';

/** Stands in for a page that is not built yet, so its route already has somewhere to land. */
export function PageStub({
  page,
  title,
  children,
}: {
  page: string;
  title: string;
  children?: string;
}) {
  return (
    <main className="hv-page-stub" data-page={page}>
      <h1>{title}</h1>
      {children ? <p>{children}</p> : null}
    </main>
  );
}
