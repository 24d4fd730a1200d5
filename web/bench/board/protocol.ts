// What a benchmark page offers the driver, on `window.__bench`.

export interface PaintFigures {
  /** From the click on the link to the screen's first commit (its layout effect). */
  committedMs: number;
  /** From the click to the frame after the first cards of every column are in the document. */
  paintedMs: number;
}

export interface DragFigures {
  /** Pointer down and the activating move, until the copy that follows the pointer is painted. */
  pickUpMs: number;
  /**
   * For each move made, its place on the path and the time from its dispatch to the end of
   * the frame that paints its effect (infinite when it never showed).
   */
  moves: { index: number; lagMs: number }[];
  /** The moves of the whole path; fewer are made when the page is too slow to make them all. */
  planned: number;
  /** The median interval between animation frames during the drag. */
  frameMs: number;
  /** Long animation frames (50 ms and over) from the pointer down to the drop's paint. */
  longFramesMs: number[];
  /** Long tasks over the same span. */
  longTasksMs: number[];
  /** From the pointer up to the end of the frame that paints the card in its new column. */
  dropMs: number;
}

export interface BenchPage {
  /** Resolves once the cache is written and the start page is on screen. */
  ready: Promise<void>;
  /** Opens the measured route from the start page's link. */
  paint: () => Promise<PaintFigures>;
  /** Drags the first card of the first column into the third, one move per frame. */
  drag: () => Promise<DragFigures>;
  /** Operations the page tried to send after its cache was written. */
  sent: () => string[];
}

declare global {
  interface Window {
    __bench?: BenchPage;
  }
}
