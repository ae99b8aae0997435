// A plain, slow search of the Galilean moons' events over astronomy-engine's positions, to
// compare moonscope-events with. It knows nothing of the program: it samples every moon's
// state once a minute (or every STEP seconds) and bisects each change to a hundredth of a
// second, so an event shorter than the step may slip through.
// Usage: node reference_events.mjs FROM TO [STEP] > events.csv   (FROM, TO as YYYY-MM-DD, UT)
// Writes utc,moon,phenomenon,edge,seen: utc in ISO 8601 to the millisecond, seen 0 for an
// edge that cannot be seen (an occultation's edge while the moon is eclipsed, an
// eclipse's edge while it is occulted).
import {createRequire} from 'node:module';

// The one npm folder of astronomy-engine is the ephemeris tests' reference folder.
const Astronomy = createRequire(new URL('../../tests/ephemeris/reference/', import.meta.url))(
    'astronomy-engine');

const kmPerAu = 149597870.7;
const lightKmPerDay = 299792.458 * 86400;
const equatorialKm = 71492, polarKm = 66854;
const names = ['io', 'europa', 'ganymede', 'callisto'];
const phenomena = ['transit', 'shadow', 'occultation', 'eclipse'];

const add = (a, b) => ({x: a.x + b.x, y: a.y + b.y, z: a.z + b.z});
const sub = (a, b) => ({x: a.x - b.x, y: a.y - b.y, z: a.z - b.z});
const dot = (a, b) => a.x * b.x + a.y * b.y + a.z * b.z;
const scale = (k, a) => ({x: k * a.x, y: k * a.y, z: k * a.z});
const unit = a => scale(1 / Math.sqrt(dot(a, a)), a);
const km = v => scale(kmPerAu, v);

// Stretching space along Jupiter's pole by equatorial / polar radius makes the oblate
// planet a sphere of the equatorial radius; lines stay lines and the sides of a surface
// point (towards or away from a viewer) stay as they were.
function stretcher(pole) {
    const k = equatorialKm / polarKm - 1;
    return v => add(v, scale(k * dot(v, pole), pole));
}

// The line through a moon parallel to the sight from a viewer towards Jupiter's centre (a
// unit vector), as the published predictions take it: whether it meets the planet, whether
// the moon is beyond it, and the point where it first meets the surface.
function sightLine(stretch, sight, moon) {
    const u = unit(stretch(sight)), m = stretch(moon);
    const along = dot(m, u);
    const closest = sub(m, scale(along, u));
    const miss = Math.sqrt(dot(closest, closest));
    if (miss >= equatorialKm) return {meets: false, behind: along > 0};
    const first = add(m, scale(-along - Math.sqrt(equatorialKm ** 2 - miss ** 2), u));
    return {meets: true, behind: along > 0, surface: first};
}

// Whether a surface point (stretched) faces a viewer in the direction towards (a unit
// vector from Jupiter): the stretch turns the surface's normal into the stretched point.
const faces = (stretch, stretchedPoint, towards) => dot(stretchedPoint, stretch(towards)) > 0;

// Every moon's four states at a UT moment (days since J2000 as astronomy-engine counts).
function statesAt(ut) {
    const time = Astronomy.MakeTime(ut);
    const earth = Astronomy.HelioVector(Astronomy.Body.Earth, time);
    let lightDays = 0, jupiter, then = time;
    for (let round = 0; round < 3; ++round) {
        then = time.AddDays(-lightDays);
        jupiter = Astronomy.HelioVector(Astronomy.Body.Jupiter, then);
        lightDays = Math.sqrt(dot(sub(jupiter, earth), sub(jupiter, earth))) * kmPerAu / lightKmPerDay;
    }
    const stretch = stretcher(Astronomy.RotationAxis(Astronomy.Body.Jupiter, then).north);
    const earthSight = unit(sub(jupiter, earth)), sunSight = unit(jupiter);
    const moons = Astronomy.JupiterMoons(then);
    return names.map(name => {
        const moon = km(moons[name]);
        const fromEarth = sightLine(stretch, earthSight, moon);
        const fromSun = sightLine(stretch, sunSight, moon);
        return {
            transit: fromEarth.meets && !fromEarth.behind &&
                faces(stretch, fromEarth.surface, scale(-1, sunSight)),
            shadow: fromSun.meets && !fromSun.behind &&
                faces(stretch, fromSun.surface, scale(-1, earthSight)),
            occultation: fromEarth.meets && fromEarth.behind,
            eclipse: fromSun.meets && fromSun.behind,
        };
    });
}

const dayOf = text => (Date.parse(text + 'T00:00:00Z') - Date.UTC(2000, 0, 1, 12)) / 86400000;
const isoOf = ut => new Date(Date.UTC(2000, 0, 1, 12) + ut * 86400000).toISOString();

const [from, to] = process.argv.slice(2, 4).map(dayOf);
const step = Number(process.argv[4] || 60) / 86400, precision = 0.01 / 86400;
if (!(from < to) || !(step > 0)) {
    console.error('usage: node reference_events.mjs FROM TO [STEP] (YYYY-MM-DD, UT; seconds)');
    process.exit(2);
}
console.log('utc,moon,phenomenon,edge,seen');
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
            console.log(`${isoOf(edge)},${names[moon]},${phenomenon},${was ? 'end' : 'start'},${seen}`);
        }
    }
    before = after;
}
