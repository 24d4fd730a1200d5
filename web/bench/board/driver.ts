// Serves the built benchmark pages, opens each in a fresh page of headless Chromium at
// 1600×900 and prints the board's paint, drag and drop figures beside the plain-div and
// direct-DOM baselines measured in the same run.
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import type { AddressInfo } from 'node:net';
import { extname, join, normalize } from 'node:path';
import { chromium, type Browser } from 'playwright';
import { chromiumLaunchOptions } from '../../e2e/helpers/chromium';
import type { DragFigures, PaintFigures } from './protocol';
import { median, shareWithinFloor, summarize, type Summary } from './stats';

/** Fresh pages per scene; the first round warms the machine and is left out. */
const ROUNDS = 16;
/** Rounds after the first whose board and plain pages are dragged on too, after their paint. */
const DRAG_ROUNDS = 5;
const PAINT_RATIO_BUDGET = 1.6;
const WITHIN_FLOOR_BUDGET = 0.95;
const LONG_FRAME_BUDGET_MS = 50;
const PICK_UP_BUDGET_MS = 50;
const DROP_FRAMES_BUDGET = 1;

interface Scene {
  name: string;
  query: string;
  drag: boolean;
}

const SCENES: Scene[] = [
  { name: 'board 5x200', query: 'scene=board&columns=5&per=200', drag: true },
  { name: 'plain 5x200', query: 'scene=plain&columns=5&per=200', drag: true },
  { name: 'board 1x1000', query: 'scene=board&columns=1&per=1000', drag: false },
  { name: 'plain 1x1000', query: 'scene=plain&columns=1&per=1000', drag: false },
];

interface Sample {
  paint: PaintFigures;
  drag?: DragFigures;
}

const TYPES: Record<string, string> = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.woff2': 'font/woff2',
  '.json': 'application/json',
};

async function serve(root: string): Promise<{ origin: string; close: () => void }> {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url ?? '/', 'http://x').pathname));
    readFile(join(root, path)).then(
      (body) => {
        response.writeHead(200, {
          'content-type': TYPES[extname(path)] ?? 'application/octet-stream',
        });
        response.end(body);
      },
      () => {
        response.writeHead(404);
        response.end();
      },
    );
  });
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address() as AddressInfo;
  return { origin: `http://127.0.0.1:${port}`, close: () => server.close() };
}

async function measure(
  browser: Browser,
  url: string,
  scene: Scene,
  drags: boolean,
): Promise<Sample> {
  const page = await browser.newPage({ viewport: { width: 1600, height: 900 } });
  const errors: string[] = [];
  page.on('pageerror', (error) => errors.push(error.message));
  try {
    await page.goto(url);
    await page.waitForFunction(() => window.__bench !== undefined);
    await page.evaluate(() => window.__bench!.ready);
    const paint = await page.evaluate(() => window.__bench!.paint());
    const drag =
      scene.drag && drags ? await page.evaluate(() => window.__bench!.drag()) : undefined;
    const sent = await page.evaluate(() => window.__bench!.sent());
    if (errors.length > 0) throw new Error(`${scene.name}: ${errors.join('; ')}`);
    // A warm screen may only ask again for what it shows, and write the drop.
    const expected = ['GetTasksNew', 'GetStatesProject', 'EdiTask'];
    const unexpected = sent.filter((entry) => !expected.includes(entry.split(' ')[0]!));
    if (unexpected.length > 0 && !warned.has(scene.name)) {
      warned.add(scene.name);
      console.warn(`${scene.name}: the screen also asked for ${unexpected.join(', ')}`);
    }
    return { paint, drag };
  } finally {
    await page.close();
  }
}
const warned = new Set<string>();

const ms = (value: number) => value.toFixed(1);
const line = (s: Summary) => `median ${ms(s.median)} ms, p95 ${ms(s.p95)}, max ${ms(s.max)}`;
const verdict = (ok: boolean) => (ok ? 'within' : 'OVER');

export async function run(pagesDir: string): Promise<boolean> {
  const server = await serve(pagesDir);
  const browser = await chromium.launch({ ...chromiumLaunchOptions(), headless: true });
  const samples = new Map<string, Sample[]>(SCENES.map((scene) => [scene.name, []]));
  try {
    for (let round = 0; round < ROUNDS; round += 1) {
      // Each round visits the scenes in another order, so that a noisy moment spreads out.
      for (let i = 0; i < SCENES.length; i += 1) {
        const scene = SCENES[(round + i) % SCENES.length]!;
        const url = `${server.origin}/bench/board/page.html?${scene.query}`;
        const drags = round > 0 && round <= DRAG_ROUNDS;
        const sample = await measure(browser, url, scene, drags);
        if (round > 0) samples.get(scene.name)!.push(sample);
      }
    }
  } finally {
    await browser.close();
    server.close();
  }

  let ok = true;
  const of = (name: string) => samples.get(name)!;
  for (const size of ['5x200', '1x1000']) {
    const board = summarize(of(`board ${size}`).map((s) => s.paint.paintedMs));
    const committed = median(of(`board ${size}`).map((s) => s.paint.committedMs));
    const plain = summarize(of(`plain ${size}`).map((s) => s.paint.paintedMs));
    const ratio = board.median / plain.median;
    ok &&= ratio <= PAINT_RATIO_BUDGET;
    console.log(
      `board paint ${size}: ${line(board)} (first commit median ${ms(committed)}) | plain divs median ${ms(plain.median)} | ` +
        `ratio ${ratio.toFixed(2)} (budget ${PAINT_RATIO_BUDGET}): ${verdict(ratio <= PAINT_RATIO_BUDGET)}`,
    );
  }

  const drags = of('board 5x200').flatMap((s) => (s.drag ? [s.drag] : []));
  const floors = of('plain 5x200').flatMap((s) => (s.drag ? [s.drag] : []));
  // Each drag against the floor's drag of the same round, one frame being the floor's.
  const moves = drags.flatMap((drag) => drag.moves);
  const withinCount = drags.reduce((sum, drag, i) => {
    const floor = floors[i]!;
    const lags = floor.moves.map((move) => move.lagMs);
    return sum + shareWithinFloor(drag.moves, lags, floor.frameMs) * drag.moves.length;
  }, 0);
  const share = withinCount / moves.length;
  const planned = drags.reduce((sum, drag) => sum + drag.planned, 0);
  const longest = Math.max(0, ...drags.flatMap((drag) => drag.longFramesMs));
  const longCount = drags.reduce((sum, drag) => sum + drag.longFramesMs.length, 0);
  const longestTask = Math.max(0, ...drags.flatMap((drag) => drag.longTasksMs));
  const pickUp = summarize(drags.map((drag) => drag.pickUpMs));
  const floorPickUp = median(floors.map((floor) => floor.pickUpMs));
  const lag = summarize(moves.map((move) => move.lagMs));
  const floorLag = median(floors.flatMap((floor) => floor.moves.map((move) => move.lagMs)));
  const frame = median(floors.map((floor) => floor.frameMs));
  const dragOk =
    share >= WITHIN_FLOOR_BUDGET &&
    longest < LONG_FRAME_BUDGET_MS &&
    pickUp.max < PICK_UP_BUDGET_MS;
  ok &&= dragOk;
  console.log(
    `board drag 5x200 (${drags.length} drags, ${moves.length} of ${planned} moves made): ` +
      `${(share * 100).toFixed(1)} % painted within one frame (${ms(frame)} ms) of the direct-DOM floor ` +
      `(budget >= ${WITHIN_FLOOR_BUDGET * 100} %), move to paint median ${ms(lag.median)} ms, ` +
      `p95 ${ms(lag.p95)} | floor median ${ms(floorLag)}; ${longCount} long frames, ` +
      `longest ${ms(longest)} ms (budget none over ${LONG_FRAME_BUDGET_MS}; longest task ` +
      `${ms(longestTask)}); ` +
      `pick-up median ${ms(pickUp.median)} ms, max ${ms(pickUp.max)} | floor median ` +
      `${ms(floorPickUp)} (budget < ${PICK_UP_BUDGET_MS}): ${verdict(dragOk)}`,
  );

  // How many frames after the floor's drop of the same round the card showed in its column.
  const late = drags.map((drag, i) =>
    Math.max(0, Math.ceil((drag.dropMs - floors[i]!.dropMs) / floors[i]!.frameMs - 1e-9)),
  );
  const drop = summarize(drags.map((drag) => drag.dropMs));
  const floorDrop = median(floors.map((floor) => floor.dropMs));
  const dropOk = Math.max(...late) <= DROP_FRAMES_BUDGET;
  ok &&= dropOk;
  console.log(
    `board drop 5x200: ${line(drop)} | floor median ${ms(floorDrop)} | ` +
      `frames after the floor median ${median(late)}, max ${Math.max(...late)} ` +
      `(budget within ${DROP_FRAMES_BUDGET} frame): ${verdict(dropOk)}`,
  );
  return ok;
}
