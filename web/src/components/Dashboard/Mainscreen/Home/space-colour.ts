/** The colour home draws a space's initial on when the space has none of its own. */
export const FALLBACK_SPACE_COLOUR = '#7c5cff';
