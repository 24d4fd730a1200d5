export { BorderBeam } from './BorderBeam';
export type { BorderBeamProps } from './BorderBeam';
export {
  BEAM_CORNER,
  BEAM_FADE_IN,
  BEAM_FADE_OUT,
  BEAM_PRESETS,
  BEAM_RING_WIDTH,
  beamFadeView,
  beamLayerOpacities,
  beamTransition,
  initialBeamState,
  resolveBeamSettings,
} from './beam-model';
export type {
  BeamColorVariant,
  BeamEvent,
  BeamFade,
  BeamFadeView,
  BeamLayerOpacities,
  BeamOptions,
  BeamPhase,
  BeamPreset,
  BeamSettings,
  BeamSize,
  BeamState,
  BeamStep,
  BeamTheme,
} from './beam-model';
