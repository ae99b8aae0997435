// The window and the page take of each picture only the rows the screen noted as changed
// since its last show. Through whole sessions that reach every screen, a copy kept up to date
// from those rows alone is the picture at every show.

#include <gtest/gtest.h>

#include <string>

#include "tests/control/session.h"

namespace {

struct ScriptedRun {
    const char* name;
    Script keys;
    double clockStepSeconds;
};

Script typed(std::string_view text) {
    return Script().type(text);
}

}  // namespace

TEST(ChangedRows, KeepACopyOfEveryPictureShown) {
    const ScriptedRun runs[] = {
        // The sweep, then the live display on a clock that runs: the status lines and the
        // blinking line change.
        {"sweep and live display", typed("\r").wait(200), 0.4},
        {"night palette on and off", typed("\r").wait(170).type("n").wait(3).type("n").wait(3),
         0.4},
        {"help pages", typed("\rh\r\r").wait(3), 0},
        {"date mode steps", typed("\rd7\r16\r1994\r20\r0\rfbawdx12\r31\r1999\r23\r59\rfh\r\rm"), 0},
        {"fragments and back", typed("\riEGxi").key("\x1b").type("Kx").wait(3), 0},
        {"break key", typed("\r").wait(20).breakKey().type("\r"), 0},
        {"exit screen", typed("\rx\r"), 0},
    };
    for (const ScriptedRun& run : runs) {
        SCOPED_TRACE(run.name);
        Session session(run.keys, july16At15h, 5, run.clockStepSeconds);
        Raster kept;
        int shows = 0;
        bool failed = false;
        session.device.onShow = [&](const Raster& raster) {
            ++shows;
            takeChangedRows(raster, kept);
            if (!failed && kept.pixels != raster.pixels) {
                ADD_FAILURE() << "show " << shows << " differs outside the changed rows";
                failed = true;
            }
        };
        session.run();
        EXPECT_GT(shows, 2);
    }
}
