#pragma once

// The worked example of 1994-07-16 20:00 UT, set field by field from the worked figures so
// that the views are checked on their own, whatever the model computes; the scale derived
// from the orbits as at start-up.

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "core/moon_placement.h"
#include "core/program_state.h"
#include "display/devices/headless_device.h"
#include "display/screen.h"

struct MoonPlace {
    float x, depth, aboveY, earthY;
};

// Io, Europa, Ganymede, Callisto at that moment.
inline constexpr MoonPlace exampleMoons[moonTableSize] = {
    {},
    {189, 30, 164.44444f, 19.397459f},
    {267, -14, 208.44444f, 20.810923f},
    {309, 18, 176.44444f, 19.879051f},
    {316, 111, 83.444443f, 16.957851f},
};

inline ProgramState exampleMoment() {
    ProgramState s;
    s.moonCount = 4;
    s.forecastDays = 7;
    s.pi = 3.1415927f;
    s.degToRad = 0.017453292f;
    s.layoutWidth = 620;
    s.layoutHeight = 350;
    s.jupiterX = 200;
    s.earthViewY = 19.444445f;
    s.aboveCenterY = 194.44444f;
    s.jupiterColor = 12;
    s.jupiterBandColor = 4;
    s.moonName = {"", "Io", "Europa", "Ganymede", "Callisto"};
    s.moonColor = {0, 12, 11, 2, 3};
    s.orbitRadiusKm = {0, 421600, 670900, 1070000, 1880000};
    s.moonMarkSize = {0, 2, 2, 2, 2};
    s.jupiterRadiusKm = 71398;
    deriveScale(s);
    s.utMonth = 7;
    s.utDay = 16;
    s.utYear = 1994;
    s.utHour = 20;
    s.daysInMonth = 31;
    s.dayNumber = 5311;
    s.dayCount = 34530.332f;
    s.sunEarthAngle = -0.18499590f;
    return s;
}

// A moon in hand, as the model leaves it for the moon step.
inline void placeExampleMoon(ProgramState& s, const MoonPlace& place) {
    s.moonX = place.x;
    s.moonDepth = place.depth;
    s.moonAboveY = place.aboveY;
    s.moonEarthY = place.earthY;
}

// The end of a moon step: what was drawn becomes the previous position.
inline void rememberMoon(ProgramState& s, int i) {
    s.prevMoonX[i] = s.moonX;
    s.prevMoonEarthY[i] = s.moonEarthY;
    s.prevMoonAboveY[i] = s.moonAboveY;
}

// A headless screen in graphics mode with the state of the example.
struct ExampleScreen {
    HeadlessDevice device;
    Screen screen{device, "."};
    ProgramState s = exampleMoment();

    explicit ExampleScreen(std::deque<Key> keys = {})
        : device(std::move(keys), LocalTime{1994, 7, 16, 15, 0, 0, 0}) {
        screen.setGraphicsMode();
    }
    int at(int x, int y) const { return screen.raster().at(x, y); }
    // Columns from `column` (1 to 80) to the end of a text row.
    std::string textFrom(int row, int column) const {
        return screen.text().rowText(row).substr(column - 1);
    }
};

// A text printed from `column`, with the blanks after it up to the end of the row.
inline std::string toRowEnd(std::string text, int column) {
    text.resize(textColumns + 1 - column, ' ');
    return text;
}

struct Pixel {
    int x, y;
};

inline testing::Message nameOf(Pixel p) {
    return testing::Message() << "(" << p.x << ", " << p.y << ")";
}
