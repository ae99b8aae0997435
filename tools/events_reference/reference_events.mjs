// A plain, slow search of the Galilean moons' events, to compare moonscope-events with. It
// knows nothing of the program but the positions it is fed: it samples every moon's state
// once a minute (or every STEP seconds) and bisects each change to a hundredth of a second,
// so an event shorter than the step may slip through.
// Usage: node reference_events.mjs POSITIONS FROM TO [STEP] [astronomy-engine] > events.csv
//   POSITIONS: the output of mutual_positions (TT - UT, the Earth's, Jupiter's and the moons'
//   places on a grid of TT); with astronomy-engine, the places come from its own theory at
//   the same moments instead, TT - UT still from the file.
//   FROM, TO: YYYY-MM-DD, UT.
// Writes utc,moon,phenomenon,edge,seen,speed_kms,delta_t_excess: utc in ISO 8601 to the
// millisecond, seen 0 for an edge that cannot be seen (an occultation's edge while the moon
// is eclipsed, an eclipse's edge while it is occulted), the moon's speed around Jupiter
// (km/s, to turn a difference in time into km along its orbit), and with astronomy-engine
// how many seconds more its own TT - UT (its polynomials) is than the file's there.
import {astronomyEngine, readPositions} from '../mutual_reference/positions.mjs';

const [file, fromText, toText, stepText, theory] = process.argv.slice(2);
const lightKmPerDay = 299792.458 * 86400;
const equatorialKm = 71492, polarKm = 66854;
const names = ['io', 'europa', 'ganymede', 'callisto'];
const phenomena = ['transit', 'shadow', 'occultation', 'eclipse'];

const add = (a, b) => [a[0] + b[0], a[1] + b[1], a[2] + b[2]];
const sub = (a, b) => [a[0] - b[0], a[1] - b[1], a[2] - b[2]];
const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
const scale = (k, a) => [k * a[0], k * a[1], k * a[2]];
const norm = a => Math.sqrt(dot(a, a));
const unit = a => scale(1 / norm(a), a);

const {pole, deltaT, ttOf, earthAt, jupiterAt, moonAt} = readPositions(file, theory);

// Stretching space along Jupiter's pole by equatorial / polar radius makes the oblate
// planet a sphere of the equatorial radius; lines stay lines and the sides of a surface
// point (towards or away from a viewer) stay as they were.
const stretch = v => add(v, scale((equatorialKm / polarKm - 1) * dot(v, pole), pole));

// The line through a moon parallel to the sight from a viewer towards Jupiter's centre (a
// unit vector), as the published predictions take it: whether it meets the planet, whether
// the moon is beyond it, and the point where it first meets the surface.
function sightLine(sight, moon) {
    const u = unit(stretch(sight)), m = stretch(moon);
    const along = dot(m, u);
    const closest = sub(m, scale(along, u));
    const miss = norm(closest);
    if (miss >= equatorialKm) return {meets: false, behind: along > 0};
    const first = add(m, scale(-along - Math.sqrt(equatorialKm ** 2 - miss ** 2), u));
    return {meets: true, behind: along > 0, surface: first};
}

// Whether a surface point (stretched) faces a viewer in the direction towards (a unit
// vector from Jupiter): the stretch turns the surface's normal into the stretched point.
const faces = (stretchedPoint, towards) => dot(stretchedPoint, stretch(towards)) > 0;

// Every moon's four states at a UT Julian day: Jupiter and its moons where they were when
// the light that reaches the Earth then left Jupiter's centre.
function statesAt(ut) {
    const tt = ttOf(ut), earth = earthAt(tt);
    let lightDays = 0, jupiter, then = tt;
    for (let round = 0; round < 3; ++round) {
        then = tt - lightDays;
        jupiter = jupiterAt(then);
        lightDays = norm(sub(jupiter, earth)) / lightKmPerDay;
    }
    const earthSight = unit(sub(jupiter, earth)), sunSight = unit(jupiter);
    return names.map((_, m) => {
        const moon = moonAt(m, then);
        const fromEarth = sightLine(earthSight, moon);
        const fromSun = sightLine(sunSight, moon);
        return {
            transit: fromEarth.meets && !fromEarth.behind &&
                faces(fromEarth.surface, scale(-1, sunSight)),
            shadow: fromSun.meets && !fromSun.behind &&
                faces(fromSun.surface, scale(-1, earthSight)),
            occultation: fromEarth.meets && fromEarth.behind,
            eclipse: fromSun.meets && fromSun.behind,
        };
    });
}

// A moon's speed around Jupiter at a UT Julian day, km/s.
function speedAt(moon, ut) {
    const tt = ttOf(ut), h = 60 / 86400;
    return norm(sub(moonAt(moon, tt + h), moonAt(moon, tt - h))) / (2 * h * 86400);
}

// With astronomy-engine, its own TT - UT less the file's at a UT Julian day, seconds.
const Astronomy = theory && astronomyEngine();
const deltaTExcess = ut =>
    Astronomy ? (Astronomy.MakeTime(ut - 2451545).tt - (ut - 2451545)) * 86400 - deltaT(ttOf(ut)) : 0;

const dayOf = text => Date.parse(text + 'T00:00:00Z') / 86400000 + 2440587.5;
const isoOf = ut => new Date((ut - 2440587.5) * 86400000).toISOString();

const from = dayOf(fromText), to = dayOf(toText);
const step = Number(stepText || 60) / 86400, precision = 0.01 / 86400;
if (!(from < to) || !(step > 0)) {
    console.error('usage: node reference_events.mjs POSITIONS FROM TO [STEP] [astronomy-engine]');
    process.exit(2);
}
console.log('utc,moon,phenomenon,edge,seen,speed_kms,delta_t_excess');
let before = statesAt(from);
for (let t = from; t < to; t += step) {
    const after = statesAt(t + step);
    for (let moon = 0; moon < 4; ++moon) {
        for (const phenomenon of phenomena) {
            const was = before[moon][phenomenon];
            if (after[moon][phenomenon] === was) continue;
            let low = t, high = t + step;
            while (high - low > precision) {
                const middle = (low + high) / 2;
                if (statesAt(middle)[moon][phenomenon] === was) low = middle;
                else high = middle;
            }
            const edge = (low + high) / 2;
            const at = statesAt(edge)[moon];
            const hiddenBy = {occultation: 'eclipse', eclipse: 'occultation'}[phenomenon];
            const seen = hiddenBy && at[hiddenBy] ? 0 : 1;
            console.log(`${isoOf(edge)},${names[moon]},${phenomenon},${was ? 'end' : 'start'},${seen},` +
                        `${speedAt(moon, edge).toFixed(3)},${deltaTExcess(edge).toFixed(3)}`);
        }
    }
    before = after;
}
