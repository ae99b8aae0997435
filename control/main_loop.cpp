#include "control/main_loop.h"

#include "control/help_pages.h"
#include "control/night_palette.h"
#include "core/calendar.h"
#include "core/key_table.h"
#include "core/mode.h"
#include "core/moon_placement.h"
#include "core/read_clock.h"
#include "core/stepped_time.h"
#include "display/views/earth_view.h"
#include "display/views/forecast.h"
#include "display/views/impact_mark.h"
#include "display/views/view_from_above.h"
#include "impact/impact_selection.h"

namespace {

// During the sweep a stroke of moon i's curve; once live, a clock reading and the
// blinking current-time line.
void stepForecastOrLive(ProgramState& s, Screen& screen, int i) {
    const double elapsed = double(s.dayCount) - s.forecastStartDay;
    s.scaledElapsed = float(elapsed * forecastScalePerDay);
    // A step exactly seven days on is still a forecast step: 169 of them, 0 to 168 hours.
    if (s.liveCount > 0 || elapsed > s.forecastDays) {
        readClockUt(s, screen);
        s.liveCount = float(s.liveCount + 1.0);
        // The first live pass still shows the moment it was computed for: no marker yet.
        if (s.liveCount > 5) drawTimeMarker(s, screen, int(s.utSecond) % 2 == 1 ? 9 : 0);
    } else {
        drawForecastStroke(s, screen, i);
    }
}

// Acts on the key that the pass read into modeLetter.
Stage dispatchMainKey(ProgramState& s, Screen& screen) {
    switch (commandOf(mainDisplayKeys, s.modeLetter)) {
        case KeyCommand::StopForecast:
            s.liveCount = float(s.liveCount + 1.0);
            return Stage::Pass;
        case KeyCommand::Help:
            s.liveCount = 0;
            s.modeLetter = helpMode;
            return Stage::RebuildScreen;
        case KeyCommand::NightPalette:
            toggleNightPalette(s, screen);
            return Stage::Pass;
        // The date entry clears its box for both, then hands the comet's key on.
        case KeyCommand::NewDate:
        case KeyCommand::CometImpact:
            return Stage::DateEntry;
        case KeyCommand::Exit:
            return Stage::CreditsAndEnd;
        default:
            return Stage::Pass;
    }
}

}  // namespace

Stage rebuildScreen(ProgramState& s, Screen& screen) {
    screen.setGraphicsMode();
    screen.clearScreen();
    readClockDate(s, screen);
    return Stage::PrepareMoment;
}

Stage prepareMoment(ProgramState& s, Screen& screen, const MoonModel& model) {
    computeDaysInMonth(s);
    computeDayNumber(s);
    model.computeSunAngle(s);
    screen.moveTextCursor(1, 1);
    if (s.modeLetter == helpMode) showHelpPages(s, screen);
    drawViewFromAbove(s, screen);
    drawEarthViewStrip(s, screen);
    if (s.modeLetter == impactMode) drawImpactMark(s, screen);
    drawEarthViewJupiter(s, screen);
    drawLegend(s, screen);
    if (!inDateOrImpactMode(s)) {
        drawMainMenu(s, screen);
        drawForecastFrame(s, screen);
    }
    s.stepCount = 0;
    return Stage::Pass;
}

Stage runPass(ProgramState& s, Screen& screen, const MoonModel& model,
              const PassObserver& observer) {
    s.stepCount = float(s.stepCount + 1.0);
    computeDayCount(s);
    drawOrbits(s, screen);
    model.computePass(s);
    for (int i = 1; i <= s.moonCount; ++i) {
        placeMoon(s, i, model.placeInKm(s, i));
        if (observer.onMoonPlaced) observer.onMoonPlaced(s, i);
        updateEarthViewMark(s, screen, i);
        updateAboveMark(s, screen, i);
        if (!inDateOrImpactMode(s)) stepForecastOrLive(s, screen, i);
        s.prevMoonX[i] = s.moonX;
        s.prevMoonEarthY[i] = s.moonEarthY;
        s.prevMoonAboveY[i] = s.moonAboveY;
        screen.moveTextCursor(5, 1);
    }
    redrawNearSideMarks(s, screen);
    endForecastPass(s);
    if (s.liveCount < 1 && !inDateOrImpactMode(s)) advanceForecastHour(s);
    drawStatusLines(s, screen);

    if (inDateOrImpactMode(s)) {
        if (observer.onPassEnd) observer.onPassEnd(s);
        return s.modeLetter == dateMode ? Stage::DateMode : Stage::SelectFragment;
    }
    static const std::string offered = offeredKeys(mainDisplayKeys);
    screen.offerKeys(offered);
    s.modeLetter = screen.readKey();
    if (observer.onPassEnd) observer.onPassEnd(s);
    return dispatchMainKey(s, screen);
}
