// The devserver's demo data signs in with these accounts; every one has the same password
// (not a secret). Free of any runner or client, so the end-to-end helpers import it too.
export const DEMO_PASSWORD = 'halvenrod-demo';
export const ADA = 'ada@demo.halvenrod.test';
export const BEN = 'ben@demo.halvenrod.test';
