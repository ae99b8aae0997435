// Compares two lists of the moons' event edges, each a CSV with the columns utc, moon,
// phenomenon and edge (others are ignored): the reference search's and moonscope-events'
// (--all --format csv, whose unseen edges have their code in brackets). Prints every edge
// more than 30 s apart, every one missing from either, and the grazing events (under 3
// minutes in either list) apart from those; ends with status 1 if any but grazing ones fail.
// Usage: node compare_events.mjs REFERENCE.csv OURS.csv
import {readFileSync} from 'node:fs';

const tolerance = 30, grazing = 180, pairing = 600;  // seconds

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

const [reference, ours] = process.argv.slice(2).map(edgesOf);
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
const differences = [], unmatched = [];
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
    if (Math.abs(best.time - r.time) > tolerance || best.seen !== r.seen)
        unmatched.push(['differs', r, best]);
}
for (const e of ours) if (!e.matched) unmatched.push(['extra', e]);

const isGrazing = ([, ...edges]) => edges.some(e => e.length !== undefined && e.length < grazing);
const failures = unmatched.filter(u => !isGrazing(u)), grazes = unmatched.filter(isGrazing);
differences.sort((a, b) => a - b);
const quantile = q => differences.length ? differences[Math.floor(q * (differences.length - 1))] : 0;
console.log(`${reference.length} reference edges, ${ours.length} of ours, ${differences.length} matched`);
console.log(`difference: median ${quantile(0.5).toFixed(2)} s, 99% ${quantile(0.99).toFixed(2)} s, ` +
    `worst ${quantile(1).toFixed(2)} s`);
for (const [what, ...edges] of failures) console.log(`FAIL ${what}: ${edges.map(describe).join(' / ours ')}`);
for (const [what, ...edges] of grazes) console.log(`grazing, ${what}: ${edges.map(describe).join(' / ours ')}`);
console.log(failures.length ? `${failures.length} failures` : 'every edge within 30 s but the grazing ones');
process.exit(failures.length ? 1 : 0);
