#include "display/devices/frame_pace.h"

#include <gtest/gtest.h>

namespace {

constexpr double frame = FramePace::frameSeconds;

}  // namespace

TEST(FramePace, ShowsEveryChangeOneAFrameAndKeepsTheStep) {
    FramePace pace(Pacing::Frames, 0);
    pace.changed();
    EXPECT_EQ(pace.waitBeforePresent(0), 0.0);  // the first change at once
    pace.presented(0);
    pace.changed();
    EXPECT_DOUBLE_EQ(*pace.waitBeforePresent(0.005), frame - 0.005);
    // Presented a little late, the next frame still comes one step after the last one's time.
    pace.presented(frame + 0.002);
    pace.changed();
    EXPECT_DOUBLE_EQ(*pace.waitBeforePresent(frame + 0.004), 2 * frame - (frame + 0.004));
    // After a pause a change is shown at once, and the frames start anew from it.
    pace.presented(2 * frame);
    pace.changed();
    EXPECT_EQ(pace.waitBeforePresent(5), 0.0);
    pace.presented(5);
    pace.changed();
    EXPECT_NEAR(*pace.waitBeforePresent(5), frame, 1e-9);
}

TEST(FramePace, FastShowsAPictureThatStoppedChangingAtOnce) {
    FramePace pace(Pacing::Fast, 0);
    pace.changed();
    pace.presented(0);
    pace.polled();
    pace.changed();
    EXPECT_FALSE(pace.waitBeforePresent(1));  // left for later, however long ago the last
    EXPECT_FALSE(pace.presentAtPoll());       // and the program is still drawing
    pace.polled();
    EXPECT_TRUE(pace.presentAtPoll());  // nothing drawn since the last poll: shown at once
}

TEST(FramePace, PresentsNothingThatChangesNothing) {
    for (const Pacing pacing : {Pacing::Frames, Pacing::Fast}) {
        FramePace pace(pacing, 0);
        pace.changed();
        pace.presented(0);
        pace.polled();
        EXPECT_FALSE(pace.presentAtPoll());
        // A window that lost its picture gets it again at the next poll.
        pace.needRedraw();
        EXPECT_TRUE(pace.presentAtPoll());
    }
}

TEST(FramePace, SleepsUntilTheShownSecondCanChange) {
    struct Case {
        int millisecond;
        double sleep;
    };
    // The clock's time is shown rounded to the second: it moves on at the half second.
    const Case cases[] = {{0, 0.5},   {250, 0.25},  {499, 0.001},
                          {500, 1.0}, {501, 0.999}, {999, 0.501}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.millisecond);
        FramePace pace(Pacing::Frames, 0);
        pace.changed();
        pace.presented(0);
        pace.polled();
        EXPECT_DOUBLE_EQ(pace.sleepBeforePoll(c.millisecond), c.sleep);
    }
}

TEST(FramePace, DoesNotSleepWhileAChangeIsOnItsWay) {
    FramePace pace(Pacing::Fast, 0);
    pace.changed();
    pace.presented(0);
    pace.changed();
    EXPECT_EQ(pace.sleepBeforePoll(0), 0);  // not presented yet
    pace.presented(1);
    EXPECT_EQ(pace.sleepBeforePoll(0), 0);  // presented, but the program has not polled since
    pace.polled();
    EXPECT_GT(pace.sleepBeforePoll(0), 0);
}
