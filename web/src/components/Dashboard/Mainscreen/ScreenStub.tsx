/** Stands in for a main screen that is not built yet, so its route already shows where it is. */
export function ScreenStub({
  screen,
  title,
  children,
}: {
  screen: string;
  title: string;
  children: string;
}) {
  return (
    <section
      data-screen-stub={screen}
      className="flex h-full w-full flex-col items-center justify-center gap-2 p-6 text-center"
    >
      <h1 className="text-xl font-semibold text-primaryText">{title}</h1>
      <p className="text-sm text-secondaryText">{children}</p>
    </section>
  );
}
