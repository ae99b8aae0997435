#include <gtest/gtest.h>

#include <string>

#include "tests/control/session.h"
#include "tests/support/peak_resident.h"

namespace {

// Any number of date steps and help views runs in the same memory: no stage nests in the
// one before it.
TEST(BoundedMemory, TwentyThousandDateStepsAndFiveHundredHelpViews) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer's quarantine holds freed memory back on purpose";
#endif
    constexpr int rounds = 500;
    constexpr int stepsPerRound = 40;
    Script script;
    script.type("\r");
    for (int round = 0; round < rounds; ++round) {
        script.type("d7\r16\r1994\r20\r0\r");
        for (int step = 0; step < stepsPerRound / 4; ++step) script.type("fbaw");
        script.type("h\r\r");
    }
    HeadlessDevice device(std::move(script.keys), july16At15h, 0, 1);
    Screen screen(device, ".");
    ProgramState s;

    constexpr long passes = rounds * (stepsPerRound + 2);
    long passCount = 0, steps = 0, sweeps = 0;
    long peakAfterFirstTenth = 0, peakInLastTenth = 0;
    PassObserver observer;
    // A pass at 00:00 is the first of a sweep: the date steps stay near 20:00.
    observer.onMoonPlaced = [&](const ProgramState& state, int moon) {
        if (moon == 1 && state.stepCount == 1 && state.utHour == 0) ++sweeps;
    };
    observer.onPassEnd = [&](const ProgramState& state) {
        ++passCount;
        if (state.modeLetter == "d" && state.dateModeKey.size() == 1 &&
            std::string("fbaw").find(state.dateModeKey) != std::string::npos)
            ++steps;
        if (passCount == passes / 10) peakAfterFirstTenth = peakResidentKiB();
        if (passCount >= passes - passes / 10) peakInLastTenth = peakResidentKiB();
    };
    EXPECT_THROW(runProgram(s, screen, observer), EndOfRun);

    EXPECT_GE(passCount, passes);
    EXPECT_EQ(steps, rounds * stepsPerRound);
    EXPECT_EQ(sweeps, rounds + 1);  // one after start-up and one after each help view
    ASSERT_GT(peakAfterFirstTenth, 0);
    // A page or so of slack for the allocator; one frame or string kept per step is far more.
    EXPECT_LE(peakInLastTenth - peakAfterFirstTenth, 64) << "KiB";
}

}  // namespace
