// The correction of each moon's orbit fitted to JPL's ephemeris of the moons (Horizons,
// jup365) over 1931-1999 by tools/fit_orbit_correction.py, which wrote this file; do not edit.

#include "ephemeris/figures/orbit_correction.h"

namespace ephemeris::figures {
namespace {

constexpr CorrectionTerm io[] = {
    {OrbitElement::meanLongitude, 0, 0.0, 0.0, -4.671456e-04, 0.000000e+00},
    {OrbitElement::meanLongitude, 1, 0.0, 0.0, 1.001302e-03, 0.000000e+00},
    {OrbitElement::semiMajorAxis, 0, 0.0, 0.0, -2.727366e-10, 0.000000e+00},
    {OrbitElement::eccentricity, 0, 0.0, 0.0, 3.191731e-07, 3.052855e-07},
    {OrbitElement::inclination, 0, 0.0, 0.0, 3.146823e-05, -3.476843e-05},
    {OrbitElement::eccentricity, 0, 0.44137212696837, 0.00266425335477, -1.501590e-05,
     -3.548442e-07},
    {OrbitElement::inclination, 1, 1.0477061879627, -0.00056920638196, -1.208284e-05,
     -1.661967e-06},
    {OrbitElement::meanLongitude, 0, 1.9080016428617, 0.00305064867158, -6.379586e-06,
     1.995559e-05},
    {OrbitElement::inclination, 1, 2.4150809680215, 0.0, -1.087160e-06, 4.610694e-05},
    {OrbitElement::inclination, 1, 2.7964219722923, -0.002315096098, 2.723826e-06, -3.019666e-05},
    {OrbitElement::inclination, 0, 2.7964219722923, -0.002315096098, -3.142334e-06, 3.091424e-05},
};

constexpr CorrectionTerm europa[] = {
    {OrbitElement::meanLongitude, 0, 0.0, 0.0, -1.875503e-04, 0.000000e+00},
    {OrbitElement::meanLongitude, 1, 0.0, 0.0, 2.753223e-04, 0.000000e+00},
    {OrbitElement::semiMajorAxis, 0, 0.0, 0.0, -8.684760e-10, 0.000000e+00},
    {OrbitElement::eccentricity, 0, 0.0, 0.0, 3.610316e-06, -2.315416e-07},
    {OrbitElement::inclination, 0, 0.0, 0.0, 2.375473e-05, -3.943597e-05},
    {OrbitElement::inclination, 1, 1.0477063169425, -0.0005692064054, 5.075445e-05, -4.446901e-05},
    {OrbitElement::eccentricity, 0, 2.743516829265, 0.00067797343009, -2.054087e-05, 4.622677e-06},
    {OrbitElement::meanLongitude, 0, 4.3188693178264, 0.01303413830805, -1.079594e-05,
     -8.629756e-06},
    {OrbitElement::meanLongitude, 0, 4.9377037005911, 0.01358483286724, -7.944537e-06,
     3.549825e-05},
    {OrbitElement::eccentricity, 1, 5.5839943711203, 3.20566149e-05, -1.196998e-05, 7.783635e-06},
};

constexpr CorrectionTerm ganymede[] = {
    {OrbitElement::meanLongitude, 0, 0.0, 0.0, -4.511489e-05, 0.000000e+00},
    {OrbitElement::meanLongitude, 1, 0.0, 0.0, -1.066052e-04, 0.000000e+00},
    {OrbitElement::semiMajorAxis, 0, 0.0, 0.0, -1.875120e-10, 0.000000e+00},
    {OrbitElement::eccentricity, 0, 0.0, 0.0, -2.180892e-07, 5.577322e-07},
    {OrbitElement::inclination, 0, 0.0, 0.0, -2.590941e-06, -1.954603e-05},
    {OrbitElement::eccentricity, 0, 2.1256295942739, 0.00012727413029, -1.548212e-05,
     -1.834822e-05},
    {OrbitElement::inclination, 0, 3.3368862796665, -0.00012491307058, 4.075604e-05, -1.293480e-05},
    {OrbitElement::meanLongitude, 0, 4.9373102372298, 0.01358483481252, 3.592139e-06,
     -1.731062e-05},
    {OrbitElement::inclination, 0, 5.9720789850127, -3.056101771e-05, 4.189820e-05, -5.999262e-06},
};

constexpr CorrectionTerm callisto[] = {
    {OrbitElement::meanLongitude, 0, 0.0, 0.0, -5.106586e-05, 0.000000e+00},
    {OrbitElement::meanLongitude, 1, 0.0, 0.0, -4.290808e-05, 0.000000e+00},
    {OrbitElement::semiMajorAxis, 0, 0.0, 0.0, 2.630153e-10, 0.000000e+00},
    {OrbitElement::eccentricity, 0, 0.0, 0.0, -9.705091e-07, 5.186265e-06},
    {OrbitElement::inclination, 0, 0.0, 0.0, -2.405729e-07, -2.829930e-05},
    {OrbitElement::inclination, 1, 0.0, 0.0, 4.139194e-06, 1.685640e-05},
    {OrbitElement::eccentricity, 0, 2.1257397865089, 0.00012727441285, 1.803685e-06, 4.513436e-07},
    {OrbitElement::inclination, 1, 3.3368746306409, -0.00012491309972, 3.253693e-06, 5.753144e-06},
};

}  // namespace

const std::span<const CorrectionTerm> orbitCorrections[4] = {io, europa, ganymede, callisto};

const double orbitCorrectionDays[2] = {-6737.5, 43262.5};

}  // namespace ephemeris::figures
