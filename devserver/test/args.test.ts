import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { asText } from '../src/args.js';

describe('an argument as text', () => {
  const cases: Array<[unknown, string]> = [
    ['abc', 'abc'],
    ['', ''],
    [42, '42'],
    [false, 'false'],
    [null, 'null'],
    [undefined, 'undefined'],
    [{ id: 'x' }, '{"id":"x"}'],
    [['a', 'b'], '["a","b"]'],
  ];
  for (const [value, text] of cases) {
    test(`${JSON.stringify(value) ?? 'undefined'} gives ${text}`, () =>
      assert.equal(asText(value), text));
  }
});
