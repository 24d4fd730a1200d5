export type Point = readonly [number, number];
export type Polygon = readonly Point[];

/** Points on a smooth curve replace each corner, `radius` units back along both edges. */
export function roundedPolygon(corners: Polygon, radius: number, steps = 6): Polygon {
  const out: Point[] = [];
  const count = corners.length;
  for (let i = 0; i < count; i++) {
    const prev = corners[(i + count - 1) % count]!;
    const corner = corners[i]!;
    const next = corners[(i + 1) % count]!;
    const back = towards(corner, prev, radius);
    const ahead = towards(corner, next, radius);
    for (let s = 0; s <= steps; s++) {
      const t = s / steps;
      // Quadratic curve with the corner as its control point.
      const a = (1 - t) * (1 - t);
      const b = 2 * (1 - t) * t;
      const c = t * t;
      out.push([
        a * back[0] + b * corner[0] + c * ahead[0],
        a * back[1] + b * corner[1] + c * ahead[1],
      ]);
    }
  }
  return out;
}

function towards(from: Point, to: Point, distance: number): Point {
  const dx = to[0] - from[0];
  const dy = to[1] - from[1];
  const length = Math.hypot(dx, dy) || 1;
  const d = Math.min(distance, length / 2);
  return [from[0] + (dx / length) * d, from[1] + (dy / length) * d];
}

export function roundedRect(x: number, y: number, w: number, h: number, r: number): Polygon {
  return roundedPolygon(
    [
      [x, y],
      [x + w, y],
      [x + w, y + h],
      [x, y + h],
    ],
    r,
  );
}

export function circle(cx: number, cy: number, r: number, steps = 48): Polygon {
  return Array.from({ length: steps }, (_, i): Point => {
    const a = (i / steps) * Math.PI * 2 - Math.PI / 2;
    return [cx + Math.cos(a) * r, cy + Math.sin(a) * r];
  });
}

export function rotate(polygon: Polygon, degrees: number, cx = 12, cy = 12): Polygon {
  const a = (degrees * Math.PI) / 180;
  const cos = Math.cos(a);
  const sin = Math.sin(a);
  return polygon.map(([x, y]): Point => {
    const dx = x - cx;
    const dy = y - cy;
    return [cx + dx * cos - dy * sin, cy + dx * sin + dy * cos];
  });
}

function signedArea(polygon: Polygon): number {
  let sum = 0;
  for (let i = 0; i < polygon.length; i++) {
    const [x1, y1] = polygon[i]!;
    const [x2, y2] = polygon[(i + 1) % polygon.length]!;
    sum += x1 * y2 - x2 * y1;
  }
  return sum / 2;
}

/** `count` points evenly spaced along the closed outline, always in the same turning direction. */
export function resample(polygon: Polygon, count: number): Polygon {
  const ring = signedArea(polygon) < 0 ? [...polygon].reverse() : [...polygon];
  const lengths: number[] = [];
  let total = 0;
  for (let i = 0; i < ring.length; i++) {
    const [x1, y1] = ring[i]!;
    const [x2, y2] = ring[(i + 1) % ring.length]!;
    const length = Math.hypot(x2 - x1, y2 - y1);
    lengths.push(length);
    total += length;
  }
  const out: Point[] = [];
  let edge = 0;
  let walked = 0;
  for (let k = 0; k < count; k++) {
    const target = (k / count) * total;
    while (edge < ring.length - 1 && walked + lengths[edge]! < target) {
      walked += lengths[edge]!;
      edge++;
    }
    const [x1, y1] = ring[edge]!;
    const [x2, y2] = ring[(edge + 1) % ring.length]!;
    const t = lengths[edge]! === 0 ? 0 : (target - walked) / lengths[edge]!;
    out.push([x1 + (x2 - x1) * t, y1 + (y2 - y1) * t]);
  }
  return out;
}

/** Rotates `to`'s starting point so that each point travels as little as possible. */
export function alignTo(from: Polygon, to: Polygon): Polygon {
  let best = 0;
  let bestCost = Infinity;
  for (let offset = 0; offset < to.length; offset++) {
    let cost = 0;
    for (let i = 0; i < from.length && cost < bestCost; i++) {
      const [x1, y1] = from[i]!;
      const [x2, y2] = to[(i + offset) % to.length]!;
      cost += (x2 - x1) ** 2 + (y2 - y1) ** 2;
    }
    if (cost < bestCost) {
      bestCost = cost;
      best = offset;
    }
  }
  return to.map((_, i) => to[(i + best) % to.length]!);
}

/** Outline points used for every morph; enough that no segment is longer than 1 unit. */
export const MORPH_POINTS = 100;

/** A function from progress (0 to 1) to the in-between outline as SVG path data. */
export function interpolateShapes(from: Polygon, to: Polygon): (t: number) => string {
  const a = resample(from, MORPH_POINTS);
  const b = alignTo(a, resample(to, MORPH_POINTS));
  return (t) =>
    toPath(a.map(([x, y], i): Point => [x + (b[i]![0] - x) * t, y + (b[i]![1] - y) * t]));
}

export function toPath(polygon: Polygon): string {
  return `${polygon
    .map(([x, y], i) => `${i === 0 ? 'M' : 'L'}${x.toFixed(2)} ${y.toFixed(2)}`)
    .join('')}Z`;
}
