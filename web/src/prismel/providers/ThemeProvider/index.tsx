import type { ReactNode } from 'react';

// Placeholder until the kit's provider lands: renders its children only.
export function ThemeProvider({ children }: { children?: ReactNode }) {
  return <>{children}</>;
}
