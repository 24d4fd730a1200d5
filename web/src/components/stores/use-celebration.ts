import { create } from 'zustand';
import { chime } from '../../utils/helpers/sounds';
import { registerSessionReset } from './session-reset';

export interface Burst {
  /** Time of the burst in milliseconds. */
  id: number;
  x: number;
  y: number;
}

export interface CelebrationState {
  burst?: Burst;
  /** Remembers where the pointer last went down or up, without a re-render. */
  rememberPointer: (event: Pick<PointerEvent, 'clientX' | 'clientY'>) => void;
  /** Bursts at the last pointer position, or the window's centre, and plays the completion sound. */
  celebrate: () => void;
  dismiss: () => void;
}

// Kept outside the store: every press and release anywhere would otherwise
// re-render whatever reads it.
let lastPointer: { x: number; y: number } | undefined;

export const useCelebration = create<CelebrationState>()((set) => ({
  burst: undefined,
  rememberPointer: (event) => {
    lastPointer = { x: event.clientX, y: event.clientY };
  },
  celebrate: () => {
    const at = lastPointer ?? { x: window.innerWidth / 2, y: window.innerHeight / 2 };
    set({ burst: { id: Date.now(), x: at.x, y: at.y } });
    chime();
  },
  dismiss: () => set({ burst: undefined }),
}));

registerSessionReset(() => useCelebration.setState({ burst: undefined }));
