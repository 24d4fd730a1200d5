import type { ReactElement } from 'react';
import { Tooltip } from '../../../../prismel/components/Tooltip';

/** A top-bar control with its tooltip below it. */
export function Hint({ label, children }: { label: string; children: ReactElement }) {
  return (
    <Tooltip>
      <Tooltip.Trigger>{children}</Tooltip.Trigger>
      <Tooltip.Content side="bottom">{label}</Tooltip.Content>
    </Tooltip>
  );
}
