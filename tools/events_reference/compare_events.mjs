// Compares two lists of the moons' event edges, each a CSV with the columns utc, moon,
// phenomenon and edge (others are ignored): the reference search's and moonscope-events'
// (--all --format csv, whose unseen edges have their code in brackets). Prints every edge
// more than LIMIT seconds apart (1 s by default: ours are written to the second), every one
// missing from either, and the grazing events (under 3 minutes in either list) apart from
// those; ends with status 1 if any but grazing ones fail, unless told only to report. Each
// moon's differences are given in s and in km along its orbit (the time times its speed),
// and with the reference's own TT - UT where it has one.
// Usage: node compare_events.mjs REFERENCE.csv OURS.csv [LIMIT_S | report]
import {readFileSync} from 'node:fs';

const [referenceFile, oursFile, limitText] = process.argv.slice(2);
const report = limitText === 'report';
const tolerance = report ? Infinity : Number(limitText ?? 1), grazing = 180, pairing = 600;  // s

function edgesOf(path) {
    const [header, ...lines] = readFileSync(path, 'utf8').trim().split('\n');
    const column = Object.fromEntries(header.split(',').map((name, i) => [name, i]));
    const edges = lines.map(line => {
        const f = line.split(',');
        return {
            time: Date.parse(f[column.utc]) / 1000,
            key: [f[column.moon].toLowerCase(), f[column.phenomenon]].join(' '),
            edge: f[column.edge],
            seen: column.seen !== undefined ? f[column.seen] === '1' : !f[column.code].startsWith('('),
            speed: Number(f[column.speed_kms]), excess: Number(f[column.delta_t_excess]),
        };
    });
    // Each start with the end after it: the event's length, for telling grazing ones.
    const open = new Map();
    for (const e of edges.slice().sort((a, b) => a.time - b.time)) {
        if (e.edge === 'start') open.set(e.key, e);
        else if (open.has(e.key)) {
            const start = open.get(e.key);
            start.length = e.length = e.time - start.time;
            open.delete(e.key);
        }
    }
    return edges;
}

const [reference, ours] = [referenceFile, oursFile].map(edgesOf);
if (!reference.length) {
    console.log('FAIL: the reference has no edges to compare');
    process.exit(1);
}
const iso = t => new Date(t * 1000).toISOString().replace(/\.\d+Z$/, 'Z');
const describe = e => `${iso(e.time)} ${e.key} ${e.edge}${e.seen ? '' : ' (unseen)'}` +
    (e.length !== undefined ? `, lasting ${(e.length / 60).toFixed(1)} min` : '');

// Match each reference edge with the nearest unmatched edge of ours of the same kind.
const byKind = new Map();
for (const e of ours) {
    const kind = `${e.key} ${e.edge}`;
    if (!byKind.has(kind)) byKind.set(kind, []);
    byKind.get(kind).push(e);
}
for (const list of byKind.values()) list.sort((a, b) => a.time - b.time);
const differences = [], unmatched = [], pairs = [];
for (const r of reference) {
    const list = byKind.get(`${r.key} ${r.edge}`) || [];
    let best = null;
    for (const e of list)
        if (!e.matched && Math.abs(e.time - r.time) < pairing &&
            (!best || Math.abs(e.time - r.time) < Math.abs(best.time - r.time)))
            best = e;
    if (!best) {
        unmatched.push(['missing', r]);
        continue;
    }
    best.matched = true;
    differences.push(Math.abs(best.time - r.time));
    pairs.push({moon: r.key.split(' ')[0], speed: r.speed, ours: best.time - r.time, excess: r.excess});
    if (Math.abs(best.time - r.time) > tolerance || best.seen !== r.seen)
        unmatched.push(['differs', r, best]);
}
for (const e of ours) if (!e.matched) unmatched.push(['extra', e]);

const isGrazing = ([, ...edges]) => edges.some(e => e.length !== undefined && e.length < grazing);
const failures = unmatched.filter(u => !isGrazing(u)), grazes = unmatched.filter(isGrazing);
const quantile = (values, q) => {
    const sorted = values.slice().sort((a, b) => a - b);
    return sorted.length ? sorted[Math.floor(q * (sorted.length - 1))] : 0;
};
console.log(`${reference.length} reference edges, ${ours.length} of ours, ${differences.length} matched`);
console.log(`difference: median ${quantile(differences, 0.5).toFixed(2)} s, ` +
    `99% ${quantile(differences, 0.99).toFixed(2)} s, worst ${quantile(differences, 1).toFixed(2)} s`);
// Ours minus the reference; its own larger TT - UT would put its edges that much earlier.
const spread = (label, values, speeds) => {
    const s = values.map(Math.abs), km = values.map((v, i) => Math.abs(v) * speeds[i]);
    return `${label} median ${quantile(s, 0.5).toFixed(1)} s (${quantile(km, 0.5).toFixed(0)} km), ` +
        `worst ${quantile(s, 1).toFixed(1)} s = ${(quantile(s, 1) / 60).toFixed(2)} min ` +
        `(${quantile(km, 1).toFixed(0)} km)`;
};
for (const moon of ['io', 'europa', 'ganymede', 'callisto']) {
    const mine = pairs.filter(p => p.moon === moon), speeds = mine.map(p => p.speed);
    if (!mine.length) continue;
    const line = [`${moon}: ${mine.length} edges,`, spread('same TT - UT:', mine.map(p => p.ours), speeds)];
    if (mine.some(p => p.excess))
        line[1] += spread('; with its own:', mine.map(p => p.ours + p.excess), speeds);
    console.log(line.join(' '));
}
for (const [what, ...edges] of failures)
    console.log(`${report ? 'apart' : 'FAIL'} ${what}: ${edges.map(describe).join(' / ours ')}`);
for (const [what, ...edges] of grazes) console.log(`grazing, ${what}: ${edges.map(describe).join(' / ours ')}`);
if (report) console.log(`${failures.length} edges apart, missing or extra, reported only`);
else console.log(failures.length ? `${failures.length} failures` : `every edge within ${tolerance} s but the grazing ones`);
process.exit(failures.length && !report ? 1 : 0);
