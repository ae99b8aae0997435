#pragma once

#include <optional>

// Frames: every changed picture is shown, one a frame, and the program waits for the frame.
// Fast: the program runs on unpaced, and a picture is shown once it has stopped changing.
enum class Pacing { Frames, Fast };

// The pace of a screen shown a frame at a time, the window's and the page's: when a changed
// picture is presented and how long a key poll may sleep, apart from SDL and the browser so
// that it can be tested. Times are in seconds on a steady clock.
class FramePace {
public:
    static constexpr double frameSeconds = 1.0 / 60;

    FramePace(Pacing pacing, double now) : pacing_(pacing), nextFrame_(now) {}

    void changed();     // the program's picture is not the one presented
    void needRedraw();  // the picture was lost: the window resized, uncovered, made full screen
    // At a show that brought a change: how long to wait before presenting it (0: at once),
    // or nullopt to leave it for the poll that finds it still (fast).
    std::optional<double> waitBeforePresent(double now) const;
    void presented(double now);
    // At a key poll: a picture waits that has stopped changing (the program drew nothing new
    // since its previous poll) or that the window lost; it is presented at once.
    bool presentAtPoll() const { return unpresented_ && !changedSincePoll_; }

    // How long a key poll may sleep, given the clock's millisecond: not at all while a change
    // waits to be presented or the program has not polled since its picture changed, else
    // until the clock's time, rounded to the second, can change.
    double sleepBeforePoll(int clockMillisecond) const;
    void polled() { changedSincePoll_ = false; }

private:
    Pacing pacing_;
    double nextFrame_;
    bool unpresented_ = true;
    bool changedSincePoll_ = true;
};
