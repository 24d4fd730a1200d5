/**
 * Turns a byte stream into complete text lines. A chunk may end anywhere, even inside
 * a multi-byte UTF-8 character, so bytes are decoded in streaming mode and the text
 * after the last line feed is held back until the next chunk completes it.
 */
export class LineBuffer {
  private readonly decoder = new TextDecoder('utf-8');
  private tail = '';

  /** Adds a chunk and returns the lines it completed, without their line feeds. */
  push(chunk: Uint8Array): string[] {
    return this.cut(this.tail + this.decoder.decode(chunk, { stream: true }));
  }

  /** Ends the stream: returns the last lines, including an unfinished tail. */
  end(): string[] {
    const text = this.tail + this.decoder.decode();
    this.tail = '';
    if (text === '') return [];
    const lines = text.split('\n');
    // A stream that ends with a line feed has no unfinished tail.
    if (lines[lines.length - 1] === '') lines.pop();
    return lines;
  }

  private cut(text: string): string[] {
    const last = text.lastIndexOf('\n');
    if (last < 0) {
      this.tail = text;
      return [];
    }
    this.tail = text.slice(last + 1);
    return text.slice(0, last).split('\n');
  }
}

/**
 * Yields the complete lines of a body as they arrive, then the unfinished tail. A
 * broken stream still yields every line completed before the break, then throws.
 */
export async function* readLines(
  body: ReadableStream<Uint8Array>,
): AsyncGenerator<string[], void, undefined> {
  const reader = body.getReader();
  const buffer = new LineBuffer();
  try {
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      const lines = buffer.push(value);
      if (lines.length) yield lines;
    }
    const rest = buffer.end();
    if (rest.length) yield rest;
  } finally {
    reader.releaseLock();
  }
}
