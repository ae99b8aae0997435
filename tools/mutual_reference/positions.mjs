// Reads the ephemeris' positions that mutual_positions writes, for the reference searches to
// work from: a grid of TT, interpolated by eight-point Lagrange polynomials. With theory
// astronomy-engine, the places come from that package's own theory at the same moments
// instead, TT - UT still from the file. Every place in km, J2000 equatorial, geometric.
import {readFileSync} from 'node:fs';
import {createRequire} from 'node:module';

const kmPerAu = 149597870.7;

// The one npm folder of astronomy-engine is the ephemeris tests' reference folder.
export const astronomyEngine = () =>
    createRequire(new URL('../../tests/ephemeris/reference/', import.meta.url))('astronomy-engine');

export function readPositions(file, theory) {
    const lines = readFileSync(file, 'utf8').trim().split('\n');
    const pole = lines[0].split(',').slice(1).map(Number);
    const rows = lines.slice(1).map(l => l.split(',').map(Number));
    if (rows[0].length !== 20) throw new Error('a positions file of 20 columns');
    // The step from the whole grid, not from two of its rounded times.
    const first = rows[0][0], step = (rows[rows.length - 1][0] - first) / (rows.length - 1);
    if (theory === 'astronomy-engine') {
        const Astronomy = astronomyEngine();
        for (const row of rows) {
            // The astronomy-engine moment whose TT is the row's.
            let time = Astronomy.MakeTime(row[0] - 2451545 - row[1] / 86400);
            time = Astronomy.MakeTime(time.ut + (row[0] - 2451545 - time.tt));
            const earth = Astronomy.HelioVector(Astronomy.Body.Earth, time);
            const jupiter = Astronomy.HelioVector(Astronomy.Body.Jupiter, time);
            const moons = Astronomy.JupiterMoons(time);
            const places = [earth, jupiter, moons.io, moons.europa, moons.ganymede, moons.callisto];
            places.forEach((p, i) => {
                row.splice(2 + 3 * i, 3, kmPerAu * p.x, kmPerAu * p.y, kmPerAu * p.z);
            });
        }
    } else if (theory !== undefined) {
        throw new Error('the only other theory is astronomy-engine');
    }
    function column(tt, k) {
        const x = (tt - first) / step;
        const i = Math.min(Math.max(Math.floor(x) - 3, 0), rows.length - 8);
        let sum = 0;
        for (let j = 0; j < 8; ++j) {
            let w = 1;
            for (let m = 0; m < 8; ++m) if (m !== j) w *= (x - (i + m)) / (j - m);
            sum += w * rows[i + j][k];
        }
        return sum;
    }
    const vectorAt = (tt, k) => [column(tt, k), column(tt, k + 1), column(tt, k + 2)];
    return {
        pole,
        // TT - UT in seconds at a TT Julian day.
        deltaT: tt => column(tt, 1),
        // The TT Julian day of a UT one.
        ttOf: ut => {
            let tt = ut;
            for (let round = 0; round < 3; ++round) tt = ut + column(tt, 1) / 86400;
            return tt;
        },
        earthAt: tt => vectorAt(tt, 2),
        jupiterAt: tt => vectorAt(tt, 5),
        moonAt: (moon, tt) => vectorAt(tt, 8 + 3 * moon),
    };
}
