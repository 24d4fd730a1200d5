// The answer of every operation of the contract that this service does not model.
export const NOT_AVAILABLE_TEXT = 'not available in the development service';
