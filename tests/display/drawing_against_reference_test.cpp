// The drawing primitives against their first, plainly written forms (tests/display/reference):
// many random lines, boxes, ellipses and arcs, each drawn by both onto rasters that must stay
// equal pixel for pixel after every one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "display/draw_circle.h"
#include "display/draw_line.h"
#include "tests/display/reference/draw_circle.h"
#include "tests/display/reference/draw_line.h"

namespace {

// The sanitizers slow every case: there 100,000 of each kind are enough to run each path
// of the primitives under them.
#if defined(__SANITIZE_ADDRESS__)
constexpr int casesPerKind = 100'000;
#else
constexpr int casesPerKind = 250'000;
#endif

// Rasters are cleared this often, so that a pixel drawn wrongly is not hidden by an equal
// one drawn before.
constexpr int casesBetweenClears = 32;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double pi = std::numbers::pi;
constexpr float turn = float(2 * pi);

// Random arguments weighted towards what breaks drawing code: halves, the screen's edges,
// coordinates far off it and beyond any integer, angles at and across 0.
class RandomArguments {
public:
    explicit RandomArguments(std::uint64_t seed) : engine_(seed) {}

    double coordinate(int size) {
        switch (pick(20)) {
            case 0:
                return std::nearbyint(uniform(-1e6, 1e6));
            case 1:  // about where a coordinate is held, and past it
                return sign() * (pick(2) == 0 ? uniform(2.5e8, 2.9e8) : uniform(1e8, 1e12));
            case 2:
                return sign() * 1e300;
            case 3:
                return pick(3) == 0 ? nan : sign() * inf;
            case 4:
            case 5:
            case 6:
                return std::floor(uniform(-40, size + 40)) + 0.5;
            case 7:
            case 8:
            case 9:
                return uniform(-60, size + 60);
            default:
                return std::floor(uniform(-20, size + 20));
        }
    }
    std::uint16_t mask() {
        switch (pick(8)) {
            case 0:
            case 1:
            case 2:
                return solidLine;
            case 3:
                return 0;
            case 4:
                return 0xFF00;
            default:
                return static_cast<std::uint16_t>(engine_());
        }
    }
    int attribute() { return 1 + pick(15); }
    double radius() {
        switch (pick(20)) {
            case 0:
                return uniform(250, 1e4);
            case 1:
                return pick(4) == 0 ? nan : sign() * uniform(1e6, 1e300);
            case 2:
            case 3:
                return std::floor(uniform(0, 300)) + 0.5;
            case 4:
            case 5:
            case 6:
            case 7:
                return uniform(60, 250);
            default:
                return uniform(0, 60);
        }
    }
    double aspect() {
        switch (pick(10)) {
            case 0:
                return defaultAspect;
            case 1:
                return 0.7;
            case 2:
                return 1;
            case 3:
                return (std::floor(uniform(0, 1024)) + 0.5) / 256;  // a tie to 1/256
            case 4:
                return pick(2) == 0 ? 0 : uniform(0, 0.01);
            case 5:
                return pick(2) == 0 ? -uniform(0, 2) : uniform(10, 1e6);
            default:
                return uniform(0, 3);
        }
    }
    ArcAngles arc() { return {angle(), angle()}; }

private:
    double angle() {
        switch (pick(20)) {
            case 0:
                return 0;
            case 1:
                return turn;
            case 2:
                return float(pi);
            case 3:
                return float(pi / 2);
            case 4:
                return pi;
            case 5:
                return uniform(-1e-7, 1e-7);
            case 6:
                return turn - uniform(0, 1e-6);
            case 7:
                return uniform(-20, 20);
            case 8:
                return sign() * uniform(1e3, 1e12);
            case 9:
            case 10:
            case 11:
                return uniform(0, 2 * pi);
            default:
                return float(uniform(0, turn));
        }
    }
    int pick(int choices) { return std::uniform_int_distribution<int>(0, choices - 1)(engine_); }
    double uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(engine_);
    }
    double sign() { return pick(2) == 0 ? -1 : 1; }

    std::mt19937_64 engine_;
};

std::string exactly(double value) {
    std::ostringstream text;
    text.precision(17);
    text << value;
    return text.str();
}

// One random case: the program's primitive, its reference form, and how to name it.
struct DrawCase {
    std::function<void(Raster&)> draw, reference;
    std::function<std::string()> name;
};

// Draws casesPerKind cases with both forms and stops at the first after which the rasters
// differ, naming the case and the first pixel that differs.
template <class MakeCase>
void expectSameAsReference(std::uint64_t seed, MakeCase makeCase) {
    RandomArguments random(seed);
    Raster drawn, reference;
    for (int count = 0; count < casesPerKind; ++count) {
        if (count % casesBetweenClears == 0) drawn = reference = Raster{};
        const DrawCase c = makeCase(random, count);
        c.draw(drawn);
        c.reference(reference);
        if (std::memcmp(drawn.pixels.data(), reference.pixels.data(), drawn.pixels.size()) == 0)
            continue;
        std::size_t at = 0;
        while (drawn.pixels[at] == reference.pixels[at]) ++at;
        ADD_FAILURE() << c.name() << ": first difference at x " << at % screenWidth << ", y "
                      << at / screenWidth << ", " << int(drawn.pixels[at]) << " drawn, "
                      << int(reference.pixels[at]) << " in the reference";
        return;
    }
}

std::string nameOfLine(double x1, double y1, double x2, double y2, std::uint16_t mask) {
    return "from (" + exactly(x1) + ", " + exactly(y1) + ") to (" + exactly(x2) + ", " +
           exactly(y2) + ") mask " + std::to_string(mask);
}

std::string nameOfCircle(double cx, double cy, double radius, double aspect,
                         std::optional<ArcAngles> arc) {
    return "centre (" + exactly(cx) + ", " + exactly(cy) + ") radius " + exactly(radius) +
           " aspect " + exactly(aspect) +
           (arc ? " angles " + exactly(arc->start) + " to " + exactly(arc->end) : "");
}

// Half the cases end near their start, as most of the program's lines and boxes do, at a
// distance of a power of two in each axis.
struct Corners {
    double x1, y1, x2, y2;
};

Corners randomCorners(RandomArguments& random, int count) {
    const double x1 = random.coordinate(screenWidth), y1 = random.coordinate(screenHeight);
    if (count % 2 == 1)
        return {x1, y1, random.coordinate(screenWidth), random.coordinate(screenHeight)};
    return {x1, y1, x1 + std::ldexp(1, count % 12) * (count % 3 - 1),
            y1 + std::ldexp(1, count % 10) * (count % 5 - 2)};
}

DrawCase lineCase(const Corners& p, int attribute, std::uint16_t mask, LineForm form) {
    return {
        [=](Raster& r) { drawLine(r, p.x1, p.y1, p.x2, p.y2, attribute, mask, form); },
        [=](Raster& r) { reference::drawLine(r, p.x1, p.y1, p.x2, p.y2, attribute, mask, form); },
        [=] { return nameOfLine(p.x1, p.y1, p.x2, p.y2, mask); }};
}

DrawCase circleCase(RandomArguments& random, std::optional<ArcAngles> arc) {
    const double cx = random.coordinate(screenWidth), cy = random.coordinate(screenHeight);
    const double radius = random.radius(), aspect = random.aspect();
    const int attribute = random.attribute();
    return {[=](Raster& r) { drawCircle(r, cx, cy, radius, attribute, arc, aspect); },
            [=](Raster& r) { reference::drawCircle(r, cx, cy, radius, attribute, arc, aspect); },
            [=] { return nameOfCircle(cx, cy, radius, aspect, arc); }};
}

}  // namespace

TEST(DrawingAgainstReference, Lines) {
    expectSameAsReference(12, [](RandomArguments& random, int count) {
        const Corners p = randomCorners(random, count);
        return lineCase(p, random.attribute(), random.mask(), LineForm::Line);
    });
}

TEST(DrawingAgainstReference, BoxOutlinesAndFilledBoxes) {
    expectSameAsReference(34, [](RandomArguments& random, int count) {
        const Corners p = randomCorners(random, count);
        const LineForm form = count % 4 == 0 ? LineForm::FilledBox : LineForm::BoxOutline;
        return lineCase(p, random.attribute(), random.mask(), form);
    });
}

TEST(DrawingAgainstReference, Ellipses) {
    expectSameAsReference(
        56, [](RandomArguments& random, int) { return circleCase(random, std::nullopt); });
}

TEST(DrawingAgainstReference, Arcs) {
    expectSameAsReference(
        78, [](RandomArguments& random, int) { return circleCase(random, random.arc()); });
}
