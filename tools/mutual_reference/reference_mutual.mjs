// A plain, slow search of the moons' mutual occultations and eclipses, to check
// moonscope-events --mutual with. It knows nothing of the program but the positions it is
// fed: it samples every pair once a minute of UT, scans each minute the moons could touch
// in a second by second, bisects each contact to a millisecond, and works out each moon's
// light time, the caster's earlier time for an eclipse, and the light lost (over a grid of
// points on the moon's disc) for itself.
// Usage: node reference_mutual.mjs POSITIONS FROM TO [astronomy-engine] > reference.csv
//   POSITIONS: the output of mutual_positions (TT - UT, the Sun's, Earth's, Jupiter's and
//   the moons' places on a grid of TT); with astronomy-engine, the places come from its own
//   theory at the same moments instead, TT - UT still from the file.
//   FROM, TO: YYYY-MM-DD, UT; the events whose middle lies between are written.
// Writes code,start,middle,end,magnitude,phase,light_lost,hidden,jupiter_distance,
// start_rate,end_rate: times in ISO 8601 to the millisecond, the rates how fast the discs'
// margin changes at each contact (km/s), to turn a difference in time into km.
import {readPositions} from './positions.mjs';

const [file, fromText, toText, theory] = process.argv.slice(2);
const c = 299792.458 * 86400;  // km a day
const radii = [1821.6, 1560.8, 2631.2, 2410.3], sunKm = 695700;
const equatorialKm = 71492, polarKm = 66854;

const add = (a, b) => [a[0] + b[0], a[1] + b[1], a[2] + b[2]];
const sub = (a, b) => [a[0] - b[0], a[1] - b[1], a[2] - b[2]];
const scale = (k, a) => [k * a[0], k * a[1], k * a[2]];
const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
const cross = (a, b) => [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]];
const norm = a => Math.sqrt(dot(a, a));
const unit = a => scale(1 / norm(a), a);
const angle = (a, b) => Math.atan2(norm(cross(a, b)), dot(a, b));

const {pole, ttOf, earthAt, jupiterAt, moonAt} = readPositions(file, theory);

// A moon as the Earth sees it at TT tt: where it was when its light left.
function seen(moon, tt, earth) {
    let t = tt;
    for (let round = 0; round < 4; ++round) {
        const place = add(jupiterAt(t), moonAt(moon, t));
        t = tt - norm(sub(place, earth)) / c;
    }
    return {t, place: add(jupiterAt(t), moonAt(moon, t))};
}

const stretch = v => add(v, scale((equatorialKm / polarKm - 1) * dot(v, pole), pole));
// Behind the planet along a sight (unit, towards Jupiter) through the point, from Jupiter.
function behindJupiter(point, sight) {
    const m = stretch(point), s = unit(stretch(sight));
    const depth = dot(m, s);
    return depth > 0 && norm(sub(m, scale(depth, s))) < equatorialKm;
}

function lens(r1, r2, d) {
    if (d >= r1 + r2) return 0;
    if (d <= Math.abs(r1 - r2)) return Math.PI * Math.min(r1, r2) ** 2;
    const a1 = Math.acos((d * d + r1 * r1 - r2 * r2) / (2 * d * r1));
    const a2 = Math.acos((d * d + r2 * r2 - r1 * r1) / (2 * d * r2));
    return r1 * r1 * a1 + r2 * r2 * a2 -
        0.5 * Math.sqrt(Math.max(0, (-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2)));
}

// The pair's two discs at a UT moment, in km in the back moon's plane: the front disc is
// the moon nearer the Earth, or for an eclipse the umbra of the moon nearer the Sun.
function discsAt(kind, a, b, ut) {
    const tt = ttOf(ut), earth = earthAt(tt);
    let A = seen(a, tt, earth), B = seen(b, tt, earth);
    if (kind === 'o') {
        let [front, back] = norm(sub(A.place, earth)) < norm(sub(B.place, earth)) ? [a, b] : [b, a];
        if (front === b) [A, B] = [B, A];
        const toFront = sub(A.place, earth), toBack = sub(B.place, earth), far = norm(toBack);
        return {front, back, B, far, frontKm: Math.asin(radii[front] / norm(toFront)) * far,
                backKm: Math.asin(radii[back] / far) * far, separationKm: angle(toFront, toBack) * far};
    }
    let [front, back] = norm(A.place) < norm(B.place) ? [a, b] : [b, a];
    if (front === b) [A, B] = [B, A];
    // The caster where the light that reaches the moon behind passed it.
    let t = B.t;
    for (let round = 0; round < 4; ++round)
        t = B.t - norm(sub(B.place, add(jupiterAt(t), moonAt(front, t)))) / c;
    const caster = add(jupiterAt(t), moonAt(front, t));
    const axis = unit(caster), w = sub(B.place, caster), z = dot(w, axis);
    const umbra = radii[front] - (sunKm - radii[front]) * z / norm(caster);
    const cosine = Math.cos(Math.asin((sunKm - radii[front]) / norm(caster)));
    return {front, back, B, caster, axis, frontKm: Math.abs(umbra), backKm: radii[back] / cosine,
            separationKm: norm(sub(w, scale(z, axis)))};
}
const marginOf = d => d.separationKm - d.frontKm - d.backKm;

function magnitudeOf(d) {
    const covered = Math.min(d.backKm, d.separationKm + d.frontKm) -
        Math.max(-d.backKm, d.separationKm - d.frontKm);
    return Math.min(Math.max(covered / (2 * d.backKm), 0), 1);
}
function phaseOf(d) {
    if (d.separationKm + d.backKm <= d.frontKm) return 'total';
    if (d.separationKm + d.frontKm <= d.backKm) return 'annular';
    return 'partial';
}

// An eclipsed moon's loss of light: at points of a grid over its disc (square to the
// shadow's axis), the share of the Sun's disc the caster hides, averaged.
function eclipseLightLost(d) {
    const e1 = unit(cross(d.axis, Math.abs(d.axis[0]) < 0.9 ? [1, 0, 0] : [0, 1, 0]));
    const e2 = cross(d.axis, e1), r = radii[d.back], n = 100;
    let sum = 0, count = 0;
    for (let i = 0; i < n; ++i)
        for (let j = 0; j < n; ++j) {
            const x = (2 * (i + 0.5) / n - 1) * r, y = (2 * (j + 0.5) / n - 1) * r;
            if (x * x + y * y > r * r) continue;
            const q = add(d.B.place, add(scale(x, e1), scale(y, e2)));
            const toSun = scale(-1, q), toCaster = sub(d.caster, q);
            const sun = Math.asin(sunKm / norm(toSun)), caster = Math.asin(radii[d.front] / norm(toCaster));
            sum += lens(sun, caster, angle(toSun, toCaster)) / (Math.PI * sun * sun);
            ++count;
        }
    return sum / count;
}

const dayOf = text => Date.parse(text + 'T00:00:00Z') / 86400000 + 2440587.5;
const isoOf = ut => new Date((ut - 2440587.5) * 86400000).toISOString();
const second = 1 / 86400;
const speed = 32 * 60;  // km a minute, faster than any two moons close on each other

function contact(kind, a, b, low, high) {
    let atLow = marginOf(discsAt(kind, a, b, low));
    while (high - low > 1e-3 * second) {
        const mid = (low + high) / 2, atMid = marginOf(discsAt(kind, a, b, mid));
        if ((atMid < 0) === (atLow < 0)) low = mid, atLow = atMid;
        else high = mid;
    }
    return (low + high) / 2;
}

const from = dayOf(fromText), to = dayOf(toText);
const pairs = [[0, 1], [0, 2], [0, 3], [1, 2], [1, 3], [2, 3]];
const names = 'oe';
const out = ['code,start,middle,end,magnitude,phase,light_lost,hidden,jupiter_distance,start_rate,end_rate'];
const found = [];
for (const kind of names)
    for (const [a, b] of pairs) {
        const margin = ut => marginOf(discsAt(kind, a, b, ut));
        let start = null, before = margin(from - 0.2);
        for (let ut = from - 0.2; ut < to + 0.2; ut += 60 * second) {
            const after = margin(ut + 60 * second);
            if (start === null && (before + after) / 2 - speed / 2 > 0) {
                before = after;
                continue;
            }
            let value = before;
            for (let s = 1; s <= 60; ++s) {
                const next = margin(ut + s * second);
                if (value >= 0 && next < 0) start = contact(kind, a, b, ut + (s - 1) * second, ut + s * second);
                if (value < 0 && next >= 0 && start !== null) {
                    found.push({kind, a, b, start, end: contact(kind, a, b, ut + (s - 1) * second, ut + s * second)});
                    start = null;
                }
                value = next;
            }
            before = after;
        }
    }

for (const e of found) {
    const separation = ut => discsAt(e.kind, e.a, e.b, ut).separationKm;
    // The least separation sampled every 10 s (two moons side by side may close twice
    // while in contact), then refined by golden sections around it.
    let best = e.start;
    for (let ut = e.start; ut < e.end; ut += 10 * second) if (separation(ut) < separation(best)) best = ut;
    let low = Math.max(e.start, best - 10 * second), high = Math.min(e.end, best + 10 * second);
    const r = (Math.sqrt(5) - 1) / 2;
    while (high - low > 0.01 * second) {
        const x1 = high - r * (high - low), x2 = low + r * (high - low);
        if (separation(x1) < separation(x2)) high = x2; else low = x1;
    }
    const middle = (low + high) / 2;
    if (middle < from || middle >= to) continue;
    const d = discsAt(e.kind, e.a, e.b, middle);
    const lost = e.kind === 'o' ? lens(d.frontKm, d.backKm, d.separationKm) / (Math.PI * d.backKm ** 2)
                                : eclipseLightLost(d);
    const tt = ttOf(middle), earth = earthAt(tt), jupiter = jupiterAt(d.B.t);
    const back = sub(d.B.place, jupiter);
    const hidden = behindJupiter(back, sub(jupiter, earth)) || behindJupiter(back, jupiter);
    // A caster in Jupiter's shadow casts none: no eclipse.
    if (e.kind === 'e' && behindJupiter(sub(d.caster, jupiter), jupiter)) continue;
    const toJupiter = sub(jupiter, earth);
    const distance = angle(sub(d.B.place, earth), toJupiter) * norm(toJupiter) / equatorialKm;
    const rate = ut => Math.abs(marginOf(discsAt(e.kind, e.a, e.b, ut + second)) -
                                marginOf(discsAt(e.kind, e.a, e.b, ut - second))) / 2;
    out.push([`${d.front + 1}${e.kind}${d.back + 1}`, isoOf(e.start), isoOf(middle), isoOf(e.end),
              magnitudeOf(d).toFixed(4), phaseOf(d), lost.toFixed(4), hidden ? 1 : 0,
              distance.toFixed(3), rate(e.start).toFixed(3), rate(e.end).toFixed(3)].join(','));
}
const header = out.shift();
out.sort((x, y) => x.split(',')[2].localeCompare(y.split(',')[2]));
console.log([header, ...out].join('\n'));
