// Shapes built from numbers rather than written out by hand, so their teeth and
// points stay even.

const fmt = (n: number) => String(Math.round(n * 100) / 100);

/** A star with `points` tips between the outer and inner radius, first tip straight up. */
export function starPath(cx: number, cy: number, outer: number, inner: number, points = 5): string {
  const parts: string[] = [];
  for (let i = 0; i < points * 2; i++) {
    const r = i % 2 === 0 ? outer : inner;
    const a = (Math.PI * i) / points - Math.PI / 2;
    parts.push(`${i === 0 ? 'M' : 'L'}${fmt(cx + r * Math.cos(a))} ${fmt(cy + r * Math.sin(a))}`);
  }
  return `${parts.join(' ')}Z`;
}

/** A gear outline: `teeth` flat-topped teeth on a ring. */
export function gearPath(cx: number, cy: number, outer: number, inner: number, teeth = 8): string {
  const parts: string[] = [];
  const step = (Math.PI * 2) / teeth;
  const half = step / 4;
  for (let i = 0; i < teeth; i++) {
    const a = i * step - Math.PI / 2;
    const corners: [number, number][] = [
      [inner, a - half * 1.3],
      [outer, a - half * 0.75],
      [outer, a + half * 0.75],
      [inner, a + half * 1.3],
    ];
    for (const [r, t] of corners) {
      parts.push(
        `${parts.length === 0 ? 'M' : 'L'}${fmt(cx + r * Math.cos(t))} ${fmt(cy + r * Math.sin(t))}`,
      );
    }
  }
  return `${parts.join(' ')}Z`;
}
