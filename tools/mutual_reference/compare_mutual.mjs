// Compares moonscope-events --mutual --all --format csv with the reference search, event by
// event: each of magnitude 0.02 or more on either side must have its match (same code,
// middles within ten minutes), with contacts within LIMIT seconds, magnitudes within 0.02
// and the same standing, hidden or not. Prints the differences, in km too (the time times
// how fast the discs' margin changes at the contact), and ends with status 1 on a failure
// unless told only to report.
// Usage: node compare_mutual.mjs REFERENCE.csv OURS.csv [LIMIT_S | report]
import {readFileSync} from 'node:fs';

const [referenceFile, oursFile, limitText] = process.argv.slice(2);
const report = limitText === 'report';
const limit = report ? Infinity : Number(limitText ?? 10);
const least = 0.02;

function rows(file) {
    const [header, ...lines] = readFileSync(file, 'utf8').trim().split('\n');
    const names = header.split(',');
    return lines.filter(l => l).map(l => Object.fromEntries(l.split(',').map((v, i) => [names[i], v])));
}
const seconds = text => Date.parse(text) / 1000;
const reference = rows(referenceFile).map(r => ({
    code: r.code, start: seconds(r.start), middle: seconds(r.middle), end: seconds(r.end),
    magnitude: Number(r.magnitude), hidden: r.hidden === '1',
    rates: [Number(r.start_rate), Number(r.end_rate)]}));
const ours = rows(oursFile).map(r => ({
    code: r.code.replace(/[()]/g, ''), start: seconds(r.start), middle: seconds(r.middle),
    end: seconds(r.end), magnitude: Number(r.magnitude), hidden: r.code.startsWith('(')}));

const failures = [];
const differences = [], km = [], magnitudes = [];
const used = new Set();
for (const r of reference) {
    let best = null;
    for (const [i, o] of ours.entries())
        if (o.code === r.code && Math.abs(o.middle - r.middle) < 600 &&
            (best === null || Math.abs(o.middle - r.middle) < Math.abs(ours[best].middle - r.middle)))
            best = i;
    const when = new Date(r.middle * 1000).toISOString().slice(0, 19);
    if (best === null) {
        if (r.magnitude >= least) failures.push(`missing: ${r.code} ${when} magnitude ${r.magnitude}`);
        continue;
    }
    used.add(best);
    const o = ours[best];
    const contacts = [o.start - r.start, o.end - r.end];
    contacts.forEach((d, k) => {
        differences.push(Math.abs(d));
        km.push(Math.abs(d) * r.rates[k]);
    });
    magnitudes.push(Math.abs(o.magnitude - r.magnitude));
    if (r.magnitude < least && o.magnitude < least) continue;
    const worst = Math.max(...contacts.map(Math.abs));
    if (worst > limit || Math.abs(o.magnitude - r.magnitude) > 0.02 || o.hidden !== r.hidden)
        failures.push(`${r.code} ${when}: contacts ${contacts.map(d => d.toFixed(1)).join(' / ')} s` +
                      ` (${contacts.map((d, k) => (Math.abs(d) * r.rates[k]).toFixed(0)).join(' / ')} km),` +
                      ` magnitude ${o.magnitude} against ${r.magnitude}` +
                      (o.hidden !== r.hidden ? `, hidden ${o.hidden} against ${r.hidden}` : ''));
}
for (const [i, o] of ours.entries())
    if (!used.has(i) && o.magnitude >= least)
        failures.push(`extra: ${o.code} ${new Date(o.middle * 1000).toISOString().slice(0, 19)}`);

const sorted = a => [...a].sort((x, y) => x - y);
const median = a => a.length ? sorted(a)[Math.floor(a.length / 2)] : 0;
const worst = a => a.length ? Math.max(...a) : 0;
console.log(`${reference.length} reference events, ${ours.length} ours, ` +
            `${reference.filter(r => r.magnitude >= least).length} of magnitude ${least} or more`);
console.log(`contacts: median ${median(differences).toFixed(1)} s, worst ${worst(differences).toFixed(1)} s;` +
            ` in km: median ${median(km).toFixed(1)}, worst ${worst(km).toFixed(1)}`);
console.log(`magnitudes: median ${median(magnitudes).toFixed(4)}, worst ${worst(magnitudes).toFixed(4)}`);
for (const f of failures) console.log(f);
if (!report && failures.length) process.exit(1);
