// The template calls of the space dialog under their final names. Templates are not offered
// in this dialog yet: the picker has none to show, so these are never reached with states.
import type { ID } from '../../../../js/types';
import type { SpaceTemplate } from './space-form';

export interface SpaceState {
  name: string;
  icon: number;
}

/** The templates of kind "space" the picker offers. */
export function spaceTemplates(): SpaceTemplate[] {
  return [];
}

/** The workflow states of a template's backing space. */
export function getSpaceStates(spaceId: ID): Promise<SpaceState[]> {
  return Promise.reject(new Error(`The states of ${spaceId} cannot be read yet`));
}

/** Aligns a new space's states with a template's; nothing to do without states. */
export function applySpaceStates(_spaceId: ID, states: readonly SpaceState[]): Promise<void> {
  if (states.length === 0) return Promise.resolve();
  return Promise.reject(new Error('Space templates are not available yet'));
}
