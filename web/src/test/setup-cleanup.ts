import { cleanup } from '@testing-library/react';
import { afterEach } from 'vitest';

// Testing Library unmounts on its own only with the runner's globals on, which this project
// leaves off: without this, every mounted tree of a file lives until the file ends, and its
// timers can fire after the test environment is gone.
afterEach(() => {
  cleanup();
});
