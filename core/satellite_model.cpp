#include "core/satellite_model.h"

#include <cmath>

namespace {

// The fraction of a turn, in degrees from 0 up to 360.
double reducedDegrees(double degrees) {
    return (degrees / 360 - std::floor(degrees / 360)) * 360;
}

}  // namespace

// Keplerian orbits of the Earth and Jupiter, each with its own mean anomaly and perihelion.
void computeSunEarthGeometry(ProgramState& s) {
    const double pi = s.pi, degToRad = s.degToRad;
    s.jupiterSunDistance = 5.202451229f;
    s.earthSunDistance = 1;

    s.earthLongitude = float(360 * double(s.dayNumber) / double(365.2568f) - 3.762863);
    const double m = s.earthLongitude;
    s.earthLongitude = float(m + (6.01848 / pi) * std::sin(m * degToRad) + 102.596403);
    s.earthSunDistance =
        float(s.earthSunDistance * (1 - 0.016718 * 0.016718) /
              (1 + 0.016718 * std::cos((s.earthLongitude - 102.596403) * degToRad)));

    s.jupiterLongitude = float(s.dayNumber * 360.0 / 4332.590634528 + 132.9568157);
    const double n = s.jupiterLongitude;
    s.jupiterLongitude = float(n + (17.447688 / pi) * std::sin(n * degToRad) + 14.0095493);
    s.jupiterSunDistance =
        float(s.jupiterSunDistance * (1 - 0.0484658 * 0.0484658) /
              (1 + 0.0484658 * std::cos((s.jupiterLongitude - 14.0095493) * degToRad)));

    s.earthLongitude = float(reducedDegrees(s.earthLongitude));
    s.jupiterLongitude = float(reducedDegrees(s.jupiterLongitude));
    s.longitudeDifference = float((double(s.jupiterLongitude) - s.earthLongitude) * pi / 180);

    // The square of the Earth-Jupiter distance, then the sine of the angle by the sine rule.
    const double q = double(s.jupiterSunDistance) / s.earthSunDistance;
    const double difference = s.longitudeDifference;
    s.sunEarthAngle = float(q * q - 2 * q * std::cos(difference) + 1);
    s.sunEarthAngle = float(std::sin(difference) / std::sqrt(double(s.sunEarthAngle)));
    s.sunEarthAngle = float(std::asin(std::abs(double(s.sunEarthAngle))));
    if (std::sin(difference) < 0) s.sunEarthAngle = -s.sunEarthAngle;
}

// The low-accuracy method for the Galilean satellites, angles not reduced to one turn.
void computeMoonAngles(ProgramState& s) {
    const double d = s.dayCount, degToRad = s.degToRad;
    s.earthMeanAnomaly = float((0.9856003 * d + double(358.476f)) * degToRad);
    s.jupiterMeanAnomaly = float((0.0830853 * d + double(225.328f)) * degToRad);
    s.meanLongitudeDifference = float(0.9025179 * d + double(221.647f));
    const double m = s.earthMeanAnomaly, n = s.jupiterMeanAnomaly;
    s.earthCentreEquation = float(double(1.92f) * std::sin(m) + double(0.02f) * std::sin(2 * m));
    s.jupiterCentreEquation = float(double(5.55f) * std::sin(n) + double(0.17f) * std::sin(2 * n));
    s.trueLongitudeDifference = float(
        (double(s.earthCentreEquation) - s.jupiterCentreEquation + s.meanLongitudeDifference) *
        degToRad);
    const double k = s.trueLongitudeDifference;
    s.earthJupiterDistance = float(std::sqrt(double(28.07f) - double(10.406f) * std::cos(k)));
    s.phaseSine = float(std::sin(k) / s.earthJupiterDistance);
    s.phaseAngle = float(std::asin(double(s.phaseSine)));
    s.phaseAngle = float(s.phaseAngle / degToRad);
    s.lightTimeDayCount = float(d - s.earthJupiterDistance / 173.0);
    s.phaseCorrection = float(double(s.phaseAngle) - s.jupiterCentreEquation);

    const double t = s.lightTimeDayCount, phi = s.phaseCorrection;
    s.moonAngle[1] = float(203.405863 * t + double(84.5506f) + phi);
    s.moonAngle[2] = float(101.2916323 * t + double(41.5015f) + phi);
    s.moonAngle[3] = float(50.2345169 * t + double(109.977f) + phi);
    s.moonAngle[4] = float(21.4879802 * t + double(176.3586f) + phi);
}

MoonKm placeOnOrbit(ProgramState& s, int i) {
    const double e = s.orbitEccentricity[i], a = s.orbitRadiusKm[i];
    s.moonOrbitAngle[i] = float(s.moonAngle[i] * double(s.degToRad) + s.pi);
    const double orbitAngle = s.moonOrbitAngle[i];
    s.moonDistanceKm = float(a * (1 - e * e) / (1 + e * std::cos(orbitAngle)));
    // The half turn added to the moon's angle puts a moon whose angle has a positive sine to
    // the west, and one at the angle's zero on the Earth side.
    return {std::sin(orbitAngle) * s.moonDistanceKm, std::cos(orbitAngle) * s.moonDistanceKm,
            std::nullopt};
}
