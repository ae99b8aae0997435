// Compares a list of mutual events with the published list of autumn 2014: each published
// line with the event of the same code whose first contact is nearest (within 15 minutes),
// its contacts' differences (listed minus published, s), then the median and worst contact
// over every line and over the events under 20 minutes long.
// Usage: node published_mutual.mjs PUBLISHED.txt EVENTS.csv
//   PUBLISHED.txt: tests/events/reference/mutual-events-2014-10.txt; EVENTS.csv: with the
//   columns code, start and end, as moonscope-events --mutual --all --format csv or the
//   mutual events' reference search (tools/mutual_reference) write them.
import {readFileSync} from 'node:fs';

const [publishedFile, eventsFile] = process.argv.slice(2);
const published = readFileSync(publishedFile, 'utf8').split('\n')
    .filter(l => /^\d{4}-/.test(l)).map(l => {
        const [date, code, start, end] = l.trim().split(/\s+/);
        const startTime = Date.parse(`${date}T${start}Z`) / 1000;
        let endTime = Date.parse(`${date}T${end}Z`) / 1000;
        if (endTime < startTime) endTime += 86400;  // past midnight
        return {date, code, start: startTime, end: endTime};
    });
const [header, ...lines] = readFileSync(eventsFile, 'utf8').trim().split('\n');
const column = Object.fromEntries(header.split(',').map((name, i) => [name, i]));
const listed = lines.map(l => l.split(',')).map(f => ({
    code: f[column.code].replace(/[()]/g, ''),
    start: Date.parse(f[column.start]) / 1000, end: Date.parse(f[column.end]) / 1000}));

const all = [], short = [];
let found = 0;
for (const p of published) {
    let best = null;
    for (const e of listed)
        if (e.code === p.code && Math.abs(e.start - p.start) < 900 &&
            (!best || Math.abs(e.start - p.start) < Math.abs(best.start - p.start)))
            best = e;
    if (!best) {
        console.log(`${p.date} ${p.code}: missing`);
        continue;
    }
    ++found;
    const d = [best.start - p.start, best.end - p.end];
    console.log(`${p.date} ${p.code}: ${d.map(x => (x >= 0 ? '+' : '') + x.toFixed(0)).join(' ')} s`);
    all.push(...d.map(Math.abs));
    if (p.end - p.start < 1200) short.push(...d.map(Math.abs));
}
const summary = values => {
    const s = values.slice().sort((a, b) => a - b);
    const median = (s[(s.length - 1) >> 1] + s[s.length >> 1]) / 2;
    return s.length ? `median ${median.toFixed(0)} s, worst ${s[s.length - 1].toFixed(0)} s` : 'none';
};
console.log(`${found} of ${published.length} found; contacts: ${summary(all)}; ` +
            `of the events under 20 minutes: ${summary(short)}`);
