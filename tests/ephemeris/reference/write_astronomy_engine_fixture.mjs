// Writes astronomy_engine.h: the positions the npm package astronomy-engine gives at seeded
// random moments of 1600-2400, for the ephemeris tests to compare against.
// Usage: node write_astronomy_engine_fixture.mjs > astronomy_engine.h
import * as Astronomy from 'astronomy-engine';

const kmPerAu = 149597870.7;
const jupiterRadiusKm = 71492;
const from = Date.UTC(1600, 0, 1), to = Date.UTC(2400, 0, 1);
const unixEpochJulianDay = 2440587.5;

// A small seeded generator (mulberry32), so that the fixture is made anew the same way.
function random(seed) {
    return () => {
        seed = (seed + 0x6d2b79f5) | 0;
        let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
        t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}
const next = random(17);
const moments = count => Array.from({length: count}, () =>
    Astronomy.MakeTime(new Date(from + next() * (to - from))));
const julianDay = days => days + 2451545.0;  // the package counts days from J2000.0
const number = x => x.toPrecision(17);
const vector = (v, scale) => `{${number(v.x * scale)}, ${number(v.y * scale)}, ${number(v.z * scale)}}`;
const names = ['io', 'europa', 'ganymede', 'callisto'];

const sub = (a, b) => ({x: a.x - b.x, y: a.y - b.y, z: a.z - b.z});
const dot = (a, b) => a.x * b.x + a.y * b.y + a.z * b.z;
const cross = (a, b) => ({x: a.y * b.z - a.z * b.y, y: a.z * b.x - a.x * b.z, z: a.x * b.y - a.y * b.x});
const scale = (k, a) => ({x: k * a.x, y: k * a.y, z: k * a.z});
const unit = a => scale(1 / Math.sqrt(dot(a, a)), a);

// A moon's offset as a viewer at viewerToJupiter sees it: along and across Jupiter's
// projected equator and pole, celestial east and north, depth away from the viewer.
function offset(moon, viewerToJupiter, pole) {
    const sight = unit(viewerToJupiter);
    const east = unit(cross({x: 0, y: 0, z: 1}, sight)), north = cross(sight, east);
    const across = unit(sub(pole, scale(dot(pole, sight), sight))), along = cross(across, sight);
    const r = scale(kmPerAu / jupiterRadiusKm, moon);
    return `{${[along, across, east, north, sight].map(axis => number(dot(r, axis))).join(', ')}}`;
}

const lines = [];
const out = line => lines.push(line);
out('#pragma once');
out('');
out('// Written by write_astronomy_engine_fixture.mjs from astronomy-engine\'s JupiterMoons,');
out('// HelioVector, HelioState, GeoVector, RotationAxis, Rotation_EQJ_EQD and SiderealTime; do');
out('// not edit.');
out('namespace astronomy_engine {');
out('');
out('// Geometric: each moon from Jupiter (km), the Earth and Jupiter from the Sun (AU) and');
out('// Jupiter\'s velocity (AU per day), all J2000 equatorial, at a TT moment.');
out('struct Geometric {');
out('    double ttJulianDay;');
out('    double moonsKm[4][3];');
out('    double earthAu[3], jupiterAu[3], jupiterAuPerDay[3];');
out('};');
out('inline constexpr Geometric geometric[] = {');
for (const t of moments(40)) {
    const moons = Astronomy.JupiterMoons(t);
    out(`    {${number(julianDay(t.tt))}, {${names.map(n => vector(moons[n], kmPerAu)).join(', ')}},`);
    const jupiter = Astronomy.HelioState(Astronomy.Body.Jupiter, t);
    out(`     ${vector(Astronomy.HelioVector(Astronomy.Body.Earth, t), 1)}, ${vector(jupiter, 1)},`);
    out(`     {${number(jupiter.vx)}, ${number(jupiter.vy)}, ${number(jupiter.vz)}}},`);
}
out('};');
out('');
out('// Apparent: at a UT moment, Jupiter from the Earth with the light time, each moon at the');
out('// moment its light left, offsets in Jupiter radii of 71492 km as seen from the Earth and');
out('// from the Sun ({along, across, east, north, depth}), with the package\'s pole of Jupiter.');
out('struct Apparent {');
out('    double utJulianDay, deltaTSeconds;');
out('    double earthToJupiterAu[3];  // J2000 equatorial');
out('    // Jupiter\'s and the Sun\'s places on the true equator and equinox of date, without');
out('    // aberration, and the Greenwich apparent sidereal time.');
out('    double rightAscensionDegrees, declinationDegrees, earthDistanceAu;');
out('    double sunRightAscensionDegrees, sunDeclinationDegrees, siderealDegrees;');
out('    double phaseAngleDegrees;  // + while the Earth\'s heliocentric longitude leads Jupiter\'s');
out('    double poleAngleDegrees;');
out('    double fromEarth[4][5], fromSun[4][5];');
out('};');
out('inline constexpr Apparent apparent[] = {');
for (const t of moments(40)) {
    const geo = Astronomy.GeoVector(Astronomy.Body.Jupiter, t, false);
    const distance = geo.Length();
    const lightTime = distance * kmPerAu / 299792.458 / 86400;
    const then = t.AddDays(-lightTime);
    const moons = Astronomy.JupiterMoons(then);
    const helio = Astronomy.HelioVector(Astronomy.Body.Jupiter, then);
    const pole = Astronomy.RotationAxis(Astronomy.Body.Jupiter, t).north;
    const sight = unit(geo), east = unit(cross({x: 0, y: 0, z: 1}, sight)), north = cross(sight, east);
    const across = unit(sub(pole, scale(dot(pole, sight), sight)));
    const poleAngle = Math.atan2(dot(across, east), dot(across, north)) * 180 / Math.PI;
    const toDate = Astronomy.Rotation_EQJ_EQD(t);
    const equatorial = Astronomy.EquatorFromVector(Astronomy.RotateVector(toDate, geo));
    const sun = Astronomy.EquatorFromVector(
        Astronomy.RotateVector(toDate, Astronomy.GeoVector(Astronomy.Body.Sun, t, false)));
    const lead = Math.sin((Astronomy.EclipticLongitude(Astronomy.Body.Earth, t) -
        Astronomy.EclipticLongitude(Astronomy.Body.Jupiter, t)) * Math.PI / 180);
    const phase = Astronomy.Illumination(Astronomy.Body.Jupiter, t).phase_angle;
    out(`    {${number(julianDay(t.ut))}, ${number((t.tt - t.ut) * 86400)}, ${vector(geo, 1)},`);
    out(`     ${number(equatorial.ra * 15)}, ${number(equatorial.dec)}, ${number(distance)},`);
    out(`     ${number(sun.ra * 15)}, ${number(sun.dec)}, ${number(Astronomy.SiderealTime(t) * 15)},`);
    out(`     ${number(lead < 0 ? -phase : phase)}, ${number(poleAngle)},`);
    out(`     {${names.map(n => offset(moons[n], geo, pole)).join(',\n      ')}},`);
    out(`     {${names.map(n => offset(moons[n], helio, pole)).join(',\n      ')}}},`);
}
out('};');
out('');
out('}  // namespace astronomy_engine');
console.log(lines.join('\n'));
