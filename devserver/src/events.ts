export interface ServiceEvent {
  field: string;
  payload: unknown;
  // Session whose write caused the event; it already has the answer, so it is not
  // sent the same change again.
  originSessionId: string | null;
  // Decided per subscriber when the event is delivered, so a member removed in the
  // meantime gets nothing.
  canSee: (userId: string) => boolean;
}

export interface Subscriber {
  field: string;
  userId: string;
  sessionId: string;
  accepts?: (event: ServiceEvent) => boolean;
}

type Listener = (event: ServiceEvent) => void;

export class EventHub {
  private readonly listeners = new Set<Listener>();
  // A socket outlives the sign-in it was opened with; a signed-out session hears nothing more.
  constructor(private readonly isLive: (sessionId: string) => boolean) {}
  readonly sent: Array<{ field: string; userId: string; payload: unknown }> = [];

  publish(event: ServiceEvent): void {
    for (const listener of [...this.listeners]) listener(event);
  }

  subscribe(sub: Subscriber): AsyncIterableIterator<unknown> {
    const queue: unknown[] = [];
    let wake: ((r: IteratorResult<unknown>) => void) | null = null;
    let done = false;
    const listener: Listener = (event) => {
      if (event.field !== sub.field) return;
      if (event.originSessionId === sub.sessionId) return;
      if (!this.isLive(sub.sessionId)) return;
      if (!event.canSee(sub.userId)) return;
      if (sub.accepts && !sub.accepts(event)) return;
      this.sent.push({ field: event.field, userId: sub.userId, payload: event.payload });
      if (wake) {
        const w = wake;
        wake = null;
        w({ value: event.payload, done: false });
      } else queue.push(event.payload);
    };
    this.listeners.add(listener);
    const finish = (): Promise<IteratorResult<unknown>> => {
      done = true;
      this.listeners.delete(listener);
      if (wake) wake({ value: undefined, done: true });
      wake = null;
      return Promise.resolve({ value: undefined, done: true });
    };
    return {
      next: () => {
        if (queue.length) return Promise.resolve({ value: queue.shift(), done: false });
        if (done) return Promise.resolve({ value: undefined, done: true });
        return new Promise((resolve) => (wake = resolve));
      },
      return: finish,
      throw: (e?: unknown) =>
        finish().then(() => {
          throw e;
        }),
      [Symbol.asyncIterator]() {
        return this;
      },
    };
  }
}
