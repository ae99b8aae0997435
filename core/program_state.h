#pragma once

#include <array>
#include <string>

#include "common/block.h"

// Per-moon tables are indexed 1 to 4 (Io, Europa, Ganymede, Callisto); entry 0 is unused.
inline constexpr int moonTableSize = 5;
// Fragment tables are indexed 1 to 22; entry 0 is never used.
inline constexpr int fragmentTableSize = 23;

using MoonNumbers = std::array<float, moonTableSize>;
using MoonTexts = std::array<std::string, moonTableSize>;
using FragmentNumbers = std::array<float, fragmentTableSize>;
using FragmentTexts = std::array<std::string, fragmentTableSize>;

// The one record of program state. Every number is single precision, also where it only ever
// holds whole numbers: the rounding at each store reaches the screen.
struct ProgramState {
    // Constants.
    float moonCount = 0;
    float jupiterRadiusKm = 0;
    float forecastDays = 0;
    float pi = 0;
    float degToRad = 0;
    float layoutWidth = 0;
    float layoutHeight = 0;
    float jupiterX = 0;
    float earthViewY = 0;
    float aboveCenterY = 0;
    float jupiterColor = 0;
    float jupiterBandColor = 0;

    // Per-moon tables.
    MoonTexts moonName{};
    MoonNumbers moonColor{};
    MoonNumbers orbitRadiusKm{};
    MoonNumbers orbitEccentricity{};
    MoonNumbers orbitTilt{};
    MoonNumbers moonMarkSize{};
    MoonNumbers moonAngle{};
    MoonNumbers moonOrbitAngle{};
    MoonNumbers prevMoonX{};
    MoonNumbers prevMoonEarthY{};
    MoonNumbers prevMoonAboveY{};

    // Set once at start-up.
    std::string utOffsetText;
    float utOffsetHours = 0;
    float maxOrbitRadiusKm = 0;
    float kmPerPixel = 0;
    float jupiterRadiusPx = 0;

    // The moment, Universal Time, and its day counts.
    float utMonth = 0;
    float utDay = 0;
    float utYear = 0;
    float utHour = 0;
    float utMinute = 0;
    float utSecond = 0;
    float daysInMonth = 0;
    float dayNumber = 0;
    float dayFraction = 0;
    float julianDayNumber = 0;
    float dayCount = 0;
    float forecastStartDay = 0;

    // Sun and Earth geometry, once per screen build.
    float jupiterSunDistance = 0;
    float earthSunDistance = 0;
    float earthLongitude = 0;
    float jupiterLongitude = 0;
    float longitudeDifference = 0;
    // The Sun angle: at Jupiter, from the line to the Earth to the line to the Sun, in
    // radians; + puts the Sun east of the line to the Earth, as before opposition, and - after
    // it, the Earth then ahead of Jupiter. Both models give it so.
    float sunEarthAngle = 0;

    // Terms of each pass.
    float earthMeanAnomaly = 0;
    float jupiterMeanAnomaly = 0;
    float meanLongitudeDifference = 0;
    float earthCentreEquation = 0;
    float jupiterCentreEquation = 0;
    float trueLongitudeDifference = 0;
    float earthJupiterDistance = 0;
    float phaseSine = 0;
    float phaseAngle = 0;
    float lightTimeDayCount = 0;
    float phaseCorrection = 0;

    // Placement of the moon in hand.
    float moonDistanceKm = 0;
    float moonX = 0;
    float moonDepth = 0;
    float moonEarthY = 0;
    float moonAboveY = 0;

    // The precise model's moons at the pass's moment, in km from Jupiter's centre: along its
    // equator and across it, as MoonKm's, and along the line of sight (+ beyond it).
    MoonNumbers moonAlongKm{};
    MoonNumbers moonAcrossKm{};
    MoonNumbers moonDepthKm{};

    // Control.
    std::string modeLetter;
    float stepCount = 0;
    float liveCount = 0;
    float nightPalette = 0;
    float nightPaletteNext = 0;
    std::string dateModeKey;
    std::string pressEnterReply;

    // Views.
    float jupiterSpriteSaved = 0;
    Block jupiterSprite;
    float litArcEnd = 0;
    float forecastBarX = 0;
    float scaledElapsed = 0;
    float forecastRowY = 0;
    float prevForecastY = 0;

    // Comet impact.
    float fragmentCount = 0;
    FragmentTexts fragmentLetter{};
    FragmentNumbers impactDay{};
    FragmentNumbers impactHour{};
    FragmentNumbers impactMinute{};
    FragmentNumbers impactAngleDeg{};
    std::string impactHeaderText;
    std::string fragmentKey;
    float impactSiteAngle = 0;
    std::string impactLetter;
    float impactMarkX1 = 0;
    float impactMarkY1 = 0;
    float impactMarkX2 = 0;
    float impactMarkY2 = 0;
};
