#include "ephemeris/l12_elements.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "ephemeris/figures/l12.h"

// Each term is amplitude * exp(i (phase + frequency t)). Its frequency is the nearest whole
// multiple n of one carrier (Ganymede's mean motion, 0.878 rad/day) plus a rest r of at most
// half of it, so the term is a slow factor, amplitude * exp(i (phase + r t)), times the
// carrier's n-th power exp(i c t)^n. The slow factors of one power and one series add up to
// one coefficient, which is summed from its terms at each whole day, with its first and
// second derivatives, and interpolated between by the quintic that meets those (its error
// is about amplitude * (r * 1 day)^6 / 46080: at most 0.13 m for Callisto's worst cases
// added up, less for the others). A moment then costs one sine and cosine for the carrier,
// its powers by multiplication and a quintic for each power in use (155 for the four moons),
// instead of a sine and a cosine for each of the 490 terms; the ends of a day are summed once
// for all the moments between them, and those of eight days from one sine and cosine a term.
// A moment's result depends on nothing but the moment.

namespace ephemeris {
namespace {

using figures::Term;

constexpr double cellDays = 1;
// Room for the carrier's powers either side of zero that a moon's terms use (Io's run from
// -10 to 28).
constexpr int mostPowers = 64;

// A complex number as a pair of doubles that the compiler keeps in one register (GCC's and
// Clang's vector extension), so that each of its sums and products is one instruction.
typedef double Pair __attribute__((vector_size(16)));
struct Complex {
    Pair v;
    double re() const { return v[0]; }
    double im() const { return v[1]; }
};
Complex operator+(Complex a, Complex b) {
    return {a.v + b.v};
}
Complex operator-(Complex a, Complex b) {
    return {a.v - b.v};
}
Complex operator*(Complex a, Complex b) {
    const Pair swapped = {-b.v[1], b.v[0]};
    return {a.v[0] * b.v + a.v[1] * swapped};
}
Complex operator*(double k, Complex a) {
    return {k * a.v};
}
Complex complex(double re, double im) {
    return {Pair{re, im}};
}

double carrier() {
    return figures::l12Moons[2].lambdaRate;
}

// Nodes come in blocks of eight days: each term is turned to a node from the block's first,
// where it is summed afresh, by a turn it keeps for each node of the block; so a node costs a
// product a term, and a result still depends on nothing but the moment.
constexpr int blockCells = 8;

// A term as the nodes need it: its rest of frequency and its turns over 0 .. 7 cells.
struct SlowTerm {
    Term term;
    double rest;
    std::array<Complex, blockCells> turns;
};

// The terms of one series (0 .. 3: a, l, z, zeta) that share the carrier's power.
struct Group {
    int series, power;
    std::vector<SlowTerm> terms;
};

// A moon's groups in the order of their series, where each series begins among them, and
// the range of the carrier's powers. A moment sums a series' groups two at a time, one in
// each half of a pair of doubles; lanes are each pair's powers, a series with an odd count
// ending on an empty group of power 0, and pairsBegin where each series' pairs begin.
struct MoonGroups {
    std::vector<Group> groups;
    std::size_t begin[5];
    std::vector<int> lanes;
    std::size_t pairsBegin[5];
    int lowest = 0, highest = 0;
};

std::array<MoonGroups, 4> groupTerms() {
    std::array<MoonGroups, 4> moons;
    for (int m = 0; m < 4; ++m) {
        const figures::MoonSeries& theory = figures::l12Moons[m];
        const std::span<const Term> series[4] = {theory.a, theory.l, theory.z, theory.zeta};
        std::vector<Group>& groups = moons[m].groups;
        for (int s = 0; s < 4; ++s) {
            for (const Term& term : series[s]) {
                const int power = static_cast<int>(std::lround(term.frequency / carrier()));
                auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
                    return g.series == s && g.power == power;
                });
                if (group == groups.end()) group = groups.insert(groups.end(), {s, power, {}});
                SlowTerm slow = {term, term.frequency - power * carrier(), {}};
                for (int k = 0; k < blockCells; ++k)
                    slow.turns[k] = complex(std::cos(slow.rest * k * cellDays),
                                            std::sin(slow.rest * k * cellDays));
                group->terms.push_back(slow);
                moons[m].lowest = std::min(moons[m].lowest, power);
                moons[m].highest = std::max(moons[m].highest, power);
            }
        }
        for (int s = 0, g = 0; s <= 4; ++s) {
            while (g < int(groups.size()) && groups[g].series < s) ++g;
            moons[m].begin[s] = g;
        }
        for (int s = 0; s < 4; ++s) {
            moons[m].pairsBegin[s] = moons[m].lanes.size() / 2;
            for (std::size_t g = moons[m].begin[s]; g < moons[m].begin[s + 1]; g += 2) {
                moons[m].lanes.push_back(groups[g].power);
                moons[m].lanes.push_back(g + 1 < moons[m].begin[s + 1] ? groups[g + 1].power : 0);
            }
        }
        moons[m].pairsBegin[4] = moons[m].lanes.size() / 2;
        if (moons[m].highest >= mostPowers || -moons[m].lowest >= mostPowers)
            throw std::length_error("more powers of the carrier than l12ElementsAt has room for");
    }
    return moons;
}

const MoonGroups& groupsOf(int moon) {
    static const std::array<MoonGroups, 4> groups = groupTerms();
    return groups[moon];
}

// A group's slow coefficient at a cell's end, with its derivatives in the cell's own
// unit of time.
struct End {
    Complex value, first, second;
};

// From each term's slow factor at its block's first node (starts, in the group's order) and
// the node's place k in the block.
End endOf(const Group& group, const Complex* starts, int k) {
    End end = {};
    for (std::size_t j = 0; j < group.terms.size(); ++j) {
        const SlowTerm& slow = group.terms[j];
        const Complex part = slow.term.amplitude * (starts[j] * slow.turns[k]);
        end.value = end.value + part;
        end.first = end.first + slow.rest * complex(-part.im(), part.re());
        end.second = end.second - slow.rest * slow.rest * part;
    }
    end.first = cellDays * end.first;
    end.second = cellDays * cellDays * end.second;
    return end;
}

// A group's coefficient over a cell, in u = 0 .. 1 from its start: c0 + c1 u + ... + c5 u^5.
struct Quintic {
    Complex c[6];
};

// Two groups' quintics side by side, their real parts in one pair of doubles and their
// imaginary parts in another, so that a pair costs the products of one group.
struct QuinticPair {
    Pair re[6], im[6];
};
// Taken in pairs (Estrin's scheme), so that its products need not wait on each other.
Pair at(const Pair (&c)[6], double u, double u2, double u4) {
    return (u * c[1] + c[0]) + u2 * (u * c[3] + c[2]) + u4 * (u * c[5] + c[4]);
}

Quintic quinticBetween(const End& e0, const End& e1) {
    const Complex y = e1.value - e0.value, d0 = e0.first, d1 = e1.first, s0 = e0.second,
                  s1 = e1.second;
    return {{e0.value, d0, 0.5 * s0, 10.0 * y - 6.0 * d0 - 4.0 * d1 - 0.5 * (3.0 * s0 - s1),
             -15.0 * y + 8.0 * d0 + 7.0 * d1 + 0.5 * (3.0 * s0 - 2.0 * s1),
             6.0 * y - 3.0 * d0 - 3.0 * d1 - 0.5 * (s0 - s1)}};
}

// The last few cells' ends and quintics of each moon, in slots by their number, so that a
// search that steps back and forth over a cell's end finds both sides kept.
constexpr int slots = 4;
// The cells are kept longer: a month's chart walks its some 35 days three times over (its
// events, its mutual events, its curves), and 64 days in a row stay in their slots, so that
// each of its cells is summed once.
constexpr int cellSlots = 64;
struct Ends {
    std::int64_t number = std::numeric_limits<std::int64_t>::min();
    std::vector<End> groups;
};
struct Cell {
    std::int64_t number = std::numeric_limits<std::int64_t>::min();
    std::vector<QuinticPair> pairs;
};
// Every term's slow factor at a block's first node, the groups' terms one after another.
struct Block {
    std::int64_t number = std::numeric_limits<std::int64_t>::min();
    std::vector<Complex> starts;
};
struct MoonCache {
    std::array<Block, 2> blocks;
    std::array<Ends, slots> ends;
    std::array<Cell, cellSlots> cells;
};

const Block& blockAt(MoonCache& cache, const MoonGroups& moon, std::int64_t number) {
    Block& block = cache.blocks[number & 1];
    if (block.number != number) {
        block.number = number;
        block.starts.clear();
        const double t = number * blockCells * cellDays;
        for (const Group& group : moon.groups)
            for (const SlowTerm& slow : group.terms) {
                const double angle = slow.term.phase + slow.rest * t;
                block.starts.push_back(complex(std::cos(angle), std::sin(angle)));
            }
    }
    return block;
}

const std::vector<End>& endsAt(MoonCache& cache, const MoonGroups& moon, std::int64_t number) {
    Ends& ends = cache.ends[number & (slots - 1)];
    if (ends.number != number) {
        // The block's number rounds down, for nodes before the epoch too.
        const std::int64_t block = (number >= 0 ? number : number - (blockCells - 1)) / blockCells;
        const Complex* starts = blockAt(cache, moon, block).starts.data();
        ends.number = number;
        ends.groups.clear();
        for (const Group& group : moon.groups) {
            ends.groups.push_back(endOf(group, starts, int(number - block * blockCells)));
            starts += group.terms.size();
        }
    }
    return ends.groups;
}

thread_local std::array<MoonCache, 4> caches;

const std::vector<QuinticPair>& cellAt(int moon, std::int64_t number) {
    MoonCache& cache = caches[moon];
    Cell& cell = cache.cells[number & (cellSlots - 1)];
    if (cell.number != number) {
        const MoonGroups& groups = groupsOf(moon);
        const std::vector<End>&start = endsAt(cache, groups, number),
              &end = endsAt(cache, groups, number + 1);
        cell.number = number;
        cell.pairs.clear();
        for (int s = 0; s < 4; ++s)
            for (std::size_t g = groups.begin[s]; g < groups.begin[s + 1]; g += 2) {
                const Quintic first = quinticBetween(start[g], end[g]);
                const Quintic second = g + 1 < groups.begin[s + 1]
                                           ? quinticBetween(start[g + 1], end[g + 1])
                                           : Quintic{};
                QuinticPair pair;
                for (int k = 0; k < 6; ++k) {
                    pair.re[k] = Pair{first.c[k].re(), second.c[k].re()};
                    pair.im[k] = Pair{first.c[k].im(), second.c[k].im()};
                }
                cell.pairs.push_back(pair);
            }
    }
    return cell.pairs;
}

// The polynomials' corrections at t: the mean longitude's and the real and imaginary parts
// of z and zeta. Outside their span (years 1140 to 2760) they keep their value at its end
// rather than run away.
std::array<double, 5> longPeriodsAt(const figures::MoonSeries& theory, double t) {
    const double from = figures::l12ChebyshevYears[0], to = figures::l12ChebyshevYears[1];
    const double x = std::clamp((t / 365.25 - (from + to) / 2) / ((to - from) / 2), -1.0, 1.0);
    // The first four sums two at a time in pairs of doubles, each its own sum as ever.
    const auto& c = theory.chebyshev;
    Pair first = Pair{c[0][0], c[0][1]} / 2, second = Pair{c[0][2], c[0][3]} / 2;
    double last = c[0][4] / 2;
    double before = 1, now = x;
    for (int n = 1; n < 9; ++n) {
        first = first + Pair{c[n][0], c[n][1]} * now;
        second = second + Pair{c[n][2], c[n][3]} * now;
        last += c[n][4] * now;
        const double next = 2 * x * now - before;
        before = now, now = next;
    }
    return {first[0], first[1], second[0], second[1], last};
}

}  // namespace

OrbitalElements l12ElementsAt(int moon, double t) {
    // A moment that no cell can number (not a number, or past any date) has no elements.
    constexpr double never = std::numeric_limits<double>::quiet_NaN();
    if (!(std::abs(t) < 1e12)) return {never, never, never, never, never, never};
    const MoonGroups& groups = groupsOf(moon);
    const double cells = t / cellDays;
    const std::int64_t number = static_cast<std::int64_t>(std::floor(cells));
    const std::vector<QuinticPair>& cell = cellAt(moon, number);
    const double u = cells - number, u2 = u * u, u4 = u2 * u2;

    // The carrier's powers from its lowest to its highest, each from two of half its
    // exponent, so that no long chain of products waits on itself. A negative power is the
    // conjugate of its positive one: the same products of conjugates, to the bit. Their real
    // and imaginary parts are kept apart, each product in plain arithmetic, so that a pair
    // of lanes gathers its powers' parts by two loads each.
    double powersRe[2 * mostPowers], powersIm[2 * mostPowers];
    double *const re0 = powersRe + mostPowers, *const im0 = powersIm + mostPowers;
    const double angle = carrier() * t;
    re0[0] = 1, im0[0] = 0;
    re0[1] = std::cos(angle), im0[1] = std::sin(angle);
    const int top = std::max(groups.highest, -groups.lowest);
    for (int n = 2; n <= top; ++n) {
        const int a = n / 2, b = n - n / 2;
        re0[n] = re0[a] * re0[b] - im0[a] * im0[b];
        im0[n] = re0[a] * im0[b] + im0[a] * re0[b];
    }
    for (int n = 1; n <= -groups.lowest; ++n) re0[-n] = re0[n], im0[-n] = -im0[n];

    // Each series' groups two at a time, into two sums (the pair's halves) that take turns,
    // so that each addition need not wait for the one before.
    Complex sums[4];
    for (int s = 0; s < 4; ++s) {
        Pair re = {0, 0}, im = {0, 0};
        for (std::size_t i = groups.pairsBegin[s]; i < groups.pairsBegin[s + 1]; ++i) {
            const int a = groups.lanes[2 * i], b = groups.lanes[2 * i + 1];
            const Pair powerRe = {re0[a], re0[b]}, powerIm = {im0[a], im0[b]};
            const Pair valueRe = at(cell[i].re, u, u2, u4), valueIm = at(cell[i].im, u, u2, u4);
            re = re + (valueRe * powerRe + valueIm * -powerIm);
            im = im + (valueRe * powerIm + valueIm * powerRe);
        }
        sums[s] = complex(re[0] + re[1], im[0] + im[1]);
    }

    const figures::MoonSeries& theory = figures::l12Moons[moon];
    const std::array<double, 5> longPeriods = longPeriodsAt(theory, t);
    const double lambda = theory.lambda0 + theory.lambdaRate * t + sums[1].im() + longPeriods[0];
    return {sums[0].re(),
            std::remainder(lambda, 2 * std::numbers::pi),
            sums[2].re() + longPeriods[1],
            sums[2].im() + longPeriods[2],
            sums[3].re() + longPeriods[3],
            sums[3].im() + longPeriods[4]};
}

}  // namespace ephemeris
