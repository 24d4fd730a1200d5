import './Error.css';

/** The reusable error panel: what went wrong in plain words, and a way to try again. */
function ErrorPanel({ onRetry }: { onRetry: () => void }) {
  return (
    <section role="alert" className="hv-error-panel" data-testid="error-panel">
      <img className="hv-error-panel__image" src="/images/background/oops.webp" alt="" />
      <h2 className="hv-error-panel__title">Oops! Something went wrong.</h2>
      <p className="hv-error-panel__text">
        Please try again in a few moments. If the problem persists, please contact our support team.
      </p>
      <button type="button" className="hv-error-panel__button" onClick={onRetry}>
        Try again
      </button>
    </section>
  );
}

export { ErrorPanel as Error };
