import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterEach, describe, expect, it, vi } from 'vitest';

// A plain script served as is: run its text the way the page's script element would.
const script = readFileSync(join(process.cwd(), 'public/register-sw.js'), 'utf8');
const run = () => {
  (0, eval)(script);
};

class FakeWorker extends EventTarget {
  state = 'installing';
  become(state: string) {
    this.state = state;
    this.dispatchEvent(new Event('statechange'));
  }
}

class FakeRegistration extends EventTarget {
  installing: FakeWorker | null = null;
  update = vi.fn(() => Promise.resolve());
  found(worker: FakeWorker) {
    this.installing = worker;
    this.dispatchEvent(new Event('updatefound'));
  }
}

function stubWorkers(register: () => Promise<unknown>, controller: object | null = null) {
  const serviceWorker = { register: vi.fn(register), controller };
  vi.stubGlobal('navigator', { userAgent: navigator.userAgent, serviceWorker });
  return serviceWorker;
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
  delete (window as { __swRegistration?: unknown }).__swRegistration;
});

describe('register-sw.js', () => {
  it('warns and stops without service workers', () => {
    vi.stubGlobal('navigator', { userAgent: 'x' });
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    run();
    expect(warn).toHaveBeenCalledWith('[SW Registration] Service Worker not supported');
  });

  it('registers /sw.js for the whole origin and publishes the registration', async () => {
    const registration = new FakeRegistration();
    const workers = stubWorkers(() => Promise.resolve(registration));
    const ready = vi.fn();
    window.addEventListener('sw-ready', ready);
    run();
    await settle();
    window.removeEventListener('sw-ready', ready);
    expect(workers.register).toHaveBeenCalledWith('/sw.js', { scope: '/', updateViaCache: 'none' });
    expect((window as { __swRegistration?: unknown }).__swRegistration).toBe(registration);
    expect((ready.mock.calls[0]?.[0] as CustomEvent).detail).toBe(registration);
  });

  it.each([
    [{}, 1],
    [null, 0],
  ])('with controller %j announces an installed update %i times', async (controller, count) => {
    const registration = new FakeRegistration();
    stubWorkers(() => Promise.resolve(registration), controller);
    const available = vi.fn();
    window.addEventListener('sw-update-available', available);
    run();
    await settle();
    const worker = new FakeWorker();
    registration.found(worker);
    worker.become('installing');
    worker.become('installed');
    window.removeEventListener('sw-update-available', available);
    expect(available).toHaveBeenCalledTimes(count);
  });

  it('checks for an update when the page becomes visible again', async () => {
    const registration = new FakeRegistration();
    stubWorkers(() => Promise.resolve(registration));
    run();
    await settle();
    vi.spyOn(document, 'visibilityState', 'get').mockReturnValue('visible');
    document.dispatchEvent(new Event('visibilitychange'));
    expect(registration.update).toHaveBeenCalledTimes(1);
  });

  it('logs a failed registration with its prefix', async () => {
    stubWorkers(() => Promise.reject(new Error('insecure origin')));
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    run();
    await settle();
    expect(error).toHaveBeenCalledWith('[SW Registration] Registration failed:', expect.any(Error));
  });
});
