// An argument as text, the way String() would give it. The schema has already coerced ID and
// String arguments to strings (or null), and test-control bodies are plain JSON, so no object
// reaches this but by mistake; JSON keeps such a value readable instead of "[object Object]".
export function asText(value: unknown): string {
  switch (typeof value) {
    case 'string':
      return value;
    case 'number':
    case 'boolean':
    case 'bigint':
    case 'undefined':
      return String(value);
    default:
      return value === null ? 'null' : JSON.stringify(value);
  }
}
