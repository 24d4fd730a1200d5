import { describe, expect, it } from 'vitest';
import { formatBytes, formatStorageSize, formatUserNames, typeFile } from './text-helpers';

describe('formatBytes', () => {
  it.each([
    [0, undefined, '0 Bytes'],
    [1, undefined, '1 Bytes'],
    [1023, undefined, '1023 Bytes'],
    [1024, undefined, '1 KB'],
    [1536, undefined, '1.5 KB'],
    [1536, 0, '2 KB'],
    [1234567, undefined, '1.18 MB'],
    [1234567, 3, '1.177 MB'],
    [5 * 1024 ** 3, undefined, '5 GB'],
    [1024 ** 8, undefined, '1 YB'],
    [1024 ** 9, undefined, '1024 YB'],
  ])('%i with %s decimals is %j', (bytes, decimals, text) => {
    expect(formatBytes(bytes, decimals)).toBe(text);
  });
});

describe('formatStorageSize', () => {
  it.each([
    [0, '0 B'],
    [null, '0 B'],
    [undefined, '0 B'],
    [512, '512 B'],
    [1536, '1.5 KB'],
    [1.25 * 1024 ** 3, '1.25 GB'],
    [3 * 1024 ** 5, '3072 TB'],
  ])('%s is %j', (bytes, text) => {
    expect(formatStorageSize(bytes)).toBe(text);
  });
});

describe('formatUserNames', () => {
  it.each([
    [[], ''],
    [['Ann'], 'Ann'],
    [['Ann', 'Bob'], 'Ann and Bob'],
    [['Ann', 'Bob', 'Cy'], 'Ann, Bob, and Cy'],
    [['Ann', 'Bob', 'Cy', 'Di'], 'Ann, Bob, Cy, and Di'],
  ])('%j gives %j', (names, text) => {
    expect(formatUserNames(names.map((firstname) => ({ firstname, lastname: 'X' })))).toBe(text);
  });
});

describe('typeFile', () => {
  it.each([
    ['image/png', 'image'],
    ['video/mp4', 'video'],
    ['application/pdf', 'Pdf'],
    ['application/vnd.openxmlformats-officedocument.wordprocessingml.document', 'Word'],
    ['text/html', 'Html'],
    ['application/vnd.openxmlformats-officedocument.spreadsheetml.sheet', 'Xls'],
    ['application/zip', 'unknown'],
    [undefined, 'unknown'],
  ])('%s is %s', (type, kind) => {
    expect(typeFile(type)).toBe(kind);
  });
});
