#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

#include "tests/control/session.h"

namespace {

// Hours after 00:00:00 of 1994 July 16, within July.
Moment julyHoursAfterMidnight(int hours) {
    return {7, float(16 + hours / 24), 1994, float(hours % 24), 0, 0};
}

// The clock's moment: 15:00:01 local, five hours to UT.
constexpr Moment clockUt{7, 16, 1994, 20, 0, 1};

// The current-time line for 20:00 UT of the start day: 78.888889 + 27.744444 x 213/256 days.
constexpr int markerRow = 102;

bool markerDrawn(const Raster& raster) {
    for (int x = 410; x <= 610; ++x)
        if (raster.at(x, markerRow) != 9) return false;
    return true;
}

// Each pass's marker state as each moon is placed: [pass][moon].
using MarkerLog = std::vector<std::array<bool, 5>>;

void logMarker(Session& session, MarkerLog& log) {
    session.onMoonPlaced = [&session, &log](const ProgramState& s, int moon) {
        if (log.size() < std::size_t(s.stepCount)) log.resize(std::size_t(s.stepCount));
        log[std::size_t(s.stepCount) - 1][moon] = markerDrawn(session.screen.raster());
    };
}

TEST(MainLoop, SweepsSevenDaysHourlyThenFollowsTheClock) {
    Session session(Script().type("\r"), july16At15h, 175);
    session.run();
    const auto& passes = session.passes;
    ASSERT_GE(passes.size(), 172u);
    for (int k = 1; k <= 169; ++k) {
        SCOPED_TRACE("pass " + std::to_string(k));
        EXPECT_EQ(passes[k - 1].stepCount, k);
        EXPECT_EQ(passes[k - 1].shown, julyHoursAfterMidnight(k - 1));
        EXPECT_EQ(passes[k - 1].liveCount, 0);
    }
    // The first live pass still shows the hour after the sweep; the clock is read four times.
    EXPECT_EQ(passes[169].shown, julyHoursAfterMidnight(169));
    EXPECT_EQ(passes[169].liveCount, 4);
    EXPECT_EQ(passes[170].shown, clockUt);
    EXPECT_EQ(passes[170].liveCount, 8);
    EXPECT_EQ(passes[171].shown, clockUt);
}

TEST(MainLoop, EndsEveryCurveOnTheLowestDayLine) {
    Session session(Script().type("\r"), july16At15h, 175);
    Raster afterSweep;
    session.onPassEnd = [&](const ProgramState& s) {
        if (s.stepCount == 169) afterSweep = session.screen.raster();
    };
    session.run();
    ASSERT_GE(session.passes.size(), 169u);
    const MoonNumbers& lastX = session.passes[168].moonX;
    const auto isMoonColour = [](int a) { return a == 12 || a == 11 || a == 2 || a == 3; };
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE("moon " + std::to_string(i));
        const int x = int(std::nearbyint(420 + 0.45 * lastX[i]));
        EXPECT_TRUE(isMoonColour(afterSweep.at(x, 273))) << "x " << x;
    }
    // Each stroke joins the hour before: the curves keep within Callisto's swing.
    for (int y = 54; y < 290; ++y)
        for (int x = 410; x <= 610; ++x)
            if (isMoonColour(afterSweep.at(x, y))) {
                ASSERT_LE(y, 273) << x;
                ASSERT_GE(x, 422) << y;
                ASSERT_LE(x, 598) << y;
            }
}

TEST(MainLoop, LeavesOneMarkPerMoonInTheEarthView) {
    // Each pass erases a moon's mark where the last one drew it.
    Session session(Script().type("\r"), july16At15h, 175);
    session.run();
    for (const int colour : {11, 2, 3}) {  // Io's red is Jupiter's too
        SCOPED_TRACE("colour " + std::to_string(colour));
        int lit = 0;
        for (int y = 1; y < 44; ++y)
            for (int x = 1; x < 415; ++x) lit += session.screen.raster().at(x, y) == colour;
        EXPECT_EQ(lit, 4);
    }
}

TEST(MainLoop, TheTimeMarkerBlinksWithTheClocksSeconds) {
    struct Case {
        int second;
        int colour;
    };
    for (const Case c : {Case{1, 9}, Case{0, 0}, Case{59, 9}, Case{58, 0}}) {
        SCOPED_TRACE("second " + std::to_string(c.second));
        LocalTime clock = july16At15h;
        clock.second = c.second;
        Session session(Script().type("\r"), clock, 175);
        session.run();
        for (int x = 410; x <= 610; ++x)
            ASSERT_EQ(session.screen.raster().at(x, markerRow), c.colour) << x;
    }
}

TEST(MainLoop, DrawsTheTimeMarkerFromTheSecondLivePassOn) {
    // S read in pass `sPass` (0: never); the marker first appears as moon `moon` of pass
    // `markerPass` is placed, that is, it was drawn in the step of the moon before.
    struct Case {
        const char* name;
        int sPass;
        int markerPass;
        int moonAfterMarker;
    };
    const Case cases[] = {
        {"no key: the sweep runs out", 0, 171, 3},
        {"S during the sweep", 10, 12, 2},
        {"S in the first live pass", 170, 171, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script script;
        script.type("\r");
        if (c.sPass > 0) script.wait(c.sPass - 1).type("s");
        Session session(script, july16At15h, 180);
        MarkerLog log;
        logMarker(session, log);
        session.run();
        ASSERT_GE(log.size(), std::size_t(c.markerPass));
        for (int pass = 1; pass < c.markerPass; ++pass)
            for (int moon = 1; moon <= 4; ++moon)
                ASSERT_FALSE(log[pass - 1][moon]) << "pass " << pass << " moon " << moon;
        for (int moon = 1; moon <= 4; ++moon)
            EXPECT_EQ(log[c.markerPass - 1][moon], moon >= c.moonAfterMarker) << "moon " << moon;
    }
}

TEST(MainLoop, SDuringTheSweepStopsItAfterOneMoreHour) {
    Session session(Script().type("\r").wait(9).type("s"), july16At15h, 10);
    Raster atS, afterS;
    session.onPassEnd = [&](const ProgramState& s) {
        if (s.stepCount == 10) atS = session.screen.raster();
        if (s.stepCount == 11) afterS = session.screen.raster();
    };
    session.run();
    const auto& passes = session.passes;
    ASSERT_GE(passes.size(), 13u);
    EXPECT_EQ(passes[9].modeLetter, "s");
    EXPECT_EQ(passes[10].shown, julyHoursAfterMidnight(10));
    EXPECT_EQ(passes[10].liveCount, 5);
    EXPECT_EQ(passes[11].shown, clockUt);
    EXPECT_EQ(passes[12].shown, clockUt);
    // No stroke in the pass after S: the forecast is as the S pass left it.
    for (int y = 54; y < 290; ++y)
        for (int x = 410; x <= 610; ++x) ASSERT_EQ(atS.at(x, y), afterS.at(x, y)) << x << ", " << y;
}

TEST(MainLoop, SWhileLiveChangesNothingVisible) {
    Session withS(Script().type("\r").wait(179).type("s"), july16At15h, 10);
    Session withoutS(Script().type("\r").wait(180), july16At15h, 10);
    withS.run();
    withoutS.run();
    ASSERT_EQ(withS.passes.size(), withoutS.passes.size());
    EXPECT_EQ(withS.passes[179].modeLetter, "s");
    EXPECT_TRUE(withS.screen.raster().pixels == withoutS.screen.raster().pixels);
    EXPECT_EQ(withS.rows(), withoutS.rows());
}

TEST(MainLoop, KeepsThePreviousPositionsThroughARebuild) {
    // The date mode shows a moment, M sweeps again from 00:00 of July 16. Europa, Ganymede
    // and Callisto are on the far side then, so only a moved mark is drawn on the cleared
    // screen; after the same moment nothing has moved.
    struct Case {
        const char* name;
        const char* hour;
        bool marksDrawn;
    };
    for (const Case c : {Case{"00:00 before", "0", false}, Case{"12:00 before", "12", true}}) {
        SCOPED_TRACE(c.name);
        Session session(Script().type(std::string("\rd7\r16\r1994\r") + c.hour + "\r0\rm"),
                        july16At15h, 1);
        int litAfterRebuild = -1;
        session.onPassEnd = [&](const ProgramState& s) {
            if (s.stepCount != 1 || session.passes.size() != 3) return;
            litAfterRebuild = 0;
            for (int y = 1; y < 44; ++y)
                for (int x = 1; x < 415; ++x) {
                    const int a = session.screen.raster().at(x, y);
                    litAfterRebuild += a == 11 || a == 2 || a == 3;
                }
        };
        session.run();
        ASSERT_GE(session.passes.size(), 3u);
        EXPECT_EQ(session.passes[2].shown, (Moment{7, 16, 1994, 0, 0, 0}));
        if (c.marksDrawn)
            EXPECT_EQ(litAfterRebuild, 12);  // three marks of four pixels
        else
            EXPECT_EQ(litAfterRebuild, 0);
    }
}

TEST(MainLoop, HandlesTwoKeysTypedTogetherInTwoPasses) {
    Session session(Script().type("\r").wait(4).type("ns"), july16At15h, 5);
    session.run();
    const auto& passes = session.passes;
    ASSERT_GE(passes.size(), 8u);
    EXPECT_EQ(passes[4].modeLetter, "n");
    EXPECT_EQ(passes[5].modeLetter, "s");
    EXPECT_EQ(passes[6].modeLetter, "");
    EXPECT_EQ(passes[5].palette[15], 4);  // N acted at the end of pass 5
    EXPECT_EQ(passes[5].liveCount, 0);
    EXPECT_EQ(passes[6].shown, julyHoursAfterMidnight(6));
    EXPECT_EQ(passes[6].liveCount, 5);  // S acted at the end of pass 6
}

TEST(MainLoop, IgnoresKeysWithoutAMeaning) {
    // A digit, a blank and a cursor key: the sweep goes on as if nothing was typed.
    Session typed(Script().type("\r").wait(2).type("7 ").key(std::string("\0H", 2)), july16At15h,
                  5);
    Session untyped(Script().type("\r").wait(5), july16At15h, 5);
    typed.run();
    untyped.run();
    ASSERT_EQ(typed.passes.size(), untyped.passes.size());
    EXPECT_EQ(typed.passes[2].modeLetter, "7");
    EXPECT_EQ(typed.passes[4].modeLetter, std::string("\0H", 2));
    for (std::size_t k = 0; k < typed.passes.size(); ++k) {
        SCOPED_TRACE("pass " + std::to_string(k + 1));
        EXPECT_EQ(typed.passes[k].shown, untyped.passes[k].shown);
        EXPECT_EQ(typed.passes[k].liveCount, untyped.passes[k].liveCount);
    }
    EXPECT_TRUE(typed.screen.raster().pixels == untyped.screen.raster().pixels);
}

}  // namespace
