#include "app/replay/replay_trace.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

namespace {

void place(const PassObserver& observer, ProgramState& s, int moon, float x, float depth,
           float aboveY, float earthY) {
    s.moonX = x;
    s.moonDepth = depth;
    s.moonAboveY = aboveY;
    s.moonEarthY = earthY;
    observer.onMoonPlaced(s, moon);
}

}  // namespace

TEST(PassTrace, WritesAPassAsOneJsonLineThatReadsBackExactly) {
    std::ostringstream out;
    PassTrace trace(out);
    const PassObserver observer = trace.observer();
    ProgramState s;
    s.stepCount = 170;
    s.modeLetter = std::string("\0H", 2);  // the last key read was the up arrow
    s.utMonth = 7;
    s.utDay = 16;
    s.utYear = 1994;
    s.utHour = 20;
    s.utMinute = 0;
    s.utSecond = 0;
    s.dayCount = 34531.3333f;
    place(observer, s, 1, 0.1f, -12.5f, 194.444443f, 19.4444447f);
    place(observer, s, 4, 395, 1e-7f, std::numeric_limits<float>::quiet_NaN(), 0);
    observer.onPassEnd(s);
    EXPECT_EQ(out.str(),
              "{\"stepCount\":170,\"modeLetter\":\"\\u0000H\",\"utMonth\":7,\"utDay\":16,"
              "\"utYear\":1994,\"utHour\":20,\"utMinute\":0,\"utSecond\":0,"
              "\"dayCount\":34531.332,\"moons\":["
              "{\"moon\":1,\"moonX\":0.100000001,\"moonDepth\":-12.5,"
              "\"moonAboveY\":194.444443,\"moonEarthY\":19.4444447},"
              "{\"moon\":4,\"moonX\":395,\"moonDepth\":1.00000001e-07,"
              "\"moonAboveY\":null,\"moonEarthY\":0}]}\n");
}

TEST(PassTrace, StartsEachPassWithoutTheMoonsOfTheLastAndEscapesTheMode) {
    std::ostringstream out;
    PassTrace trace(out);
    const PassObserver observer = trace.observer();
    ProgramState s;
    place(observer, s, 2, 1, 2, 3, 4);
    observer.onPassEnd(s);
    out.str("");
    s.modeLetter = "\"\\\xE4";  // a quote, a backslash and an ä typed as the last key
    observer.onPassEnd(s);
    EXPECT_EQ(out.str(),
              "{\"stepCount\":0,\"modeLetter\":\"\\\"\\\\\xC3\xA4\",\"utMonth\":0,\"utDay\":0,"
              "\"utYear\":0,\"utHour\":0,\"utMinute\":0,\"utSecond\":0,\"dayCount\":0,"
              "\"moons\":[]}\n");
}

TEST(PassTrace, EndsTheRunWithThePassItCutOffAndNoKeyRead) {
    std::ostringstream out;
    PassTrace trace(out);
    const PassObserver observer = trace.observer();
    ProgramState s;
    s.stepCount = 1;
    place(observer, s, 1, 1, 2, 3, 4);
    observer.onPassEnd(s);
    const std::string ended = out.str();
    trace.endRun(s);  // the pass had ended: nothing is under way
    EXPECT_EQ(out.str(), ended);

    out.str("");
    s.stepCount = 2;
    s.modeLetter = 's';  // the key of the pass before, not of the one cut off
    place(observer, s, 3, 5, 6, 7, 8);
    trace.endRun(s);
    EXPECT_EQ(out.str(),
              "{\"stepCount\":2,\"modeLetter\":\"\",\"utMonth\":0,\"utDay\":0,"
              "\"utYear\":0,\"utHour\":0,\"utMinute\":0,\"utSecond\":0,\"dayCount\":0,"
              "\"moons\":[{\"moon\":3,\"moonX\":5,\"moonDepth\":6,\"moonAboveY\":7,"
              "\"moonEarthY\":8}]}\n");
}
