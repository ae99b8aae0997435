#include "display/devices/frame_pace.h"

#include <algorithm>

void FramePace::changed() {
    unpresented_ = true;
    changedSincePoll_ = true;
}

void FramePace::needRedraw() {
    unpresented_ = true;
}

std::optional<double> FramePace::waitBeforePresent(double now) const {
    if (pacing_ == Pacing::Fast) return std::nullopt;
    return std::max(0.0, nextFrame_ - now);
}

void FramePace::presented(double now) {
    unpresented_ = false;
    // On time, the frames keep their even step; after a pause or a late frame they start anew.
    const bool onTime = now >= nextFrame_ && now < nextFrame_ + frameSeconds;
    nextFrame_ = (onTime ? nextFrame_ : now) + frameSeconds;
}

double FramePace::sleepBeforePoll(int clockMillisecond) const {
    if (unpresented_ || changedSincePoll_) return 0;
    // The time shown is rounded to the second: it moves on as the millisecond passes 500.
    const int left = (1500 - clockMillisecond) % 1000;
    return (left == 0 ? 1000 : left) / 1000.0;
}
