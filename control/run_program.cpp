/*
 * Drives the program as a loop over stages. runStage maps one stage to the function that does its
 * work and hands back the stage to run next; runProgram repeats this from StartUp until End comes
 * back. The same ProgramState and Screen pass through each stage, so what one stage leaves there
 * the next one finds.
 */
#include "control/run_program.h"

#include "control/credits.h"
#include "control/date_mode.h"
#include "control/main_loop.h"
#include "core/start_up.h"
#include "display/device.h"
#include "display/fatal_report.h"
#include "impact/impact_selection.h"

Stage runStage(Stage stage, ProgramState& s, Screen& screen, const MoonModel& model,
               const PassObserver& observer) {
    switch (stage) {
        case Stage::StartUp:
            runStartUp(s, screen);
            // runStartUp names no successor, so its next stage is fixed here; the first screen
            // build needs the constants and scale it stored.
            return Stage::RebuildScreen;
        case Stage::RebuildScreen:
            return rebuildScreen(s, screen);
        case Stage::PrepareMoment:
            return prepareMoment(s, screen, model);
        case Stage::Pass:
            return runPass(s, screen, model, observer);
        case Stage::DateEntry:
            return beginDateEntry(s, screen);
        case Stage::DateMode:
            return runDateMode(s, screen);
        case Stage::ImpactSelection:
            beginImpactSelection(s, screen);
            return Stage::SelectFragment;
        case Stage::SelectFragment:
            // Any choice but Leave goes straight to PrepareMoment, without a screen rebuild in
            // between.
            return selectFragment(s, screen) == FragmentChoice::Leave ? Stage::RebuildScreen
                                                                      : Stage::PrepareMoment;
        case Stage::CreditsAndEnd:
            return showCreditsAndEnd(s, screen);
        case Stage::End:
            break;
    }
    return Stage::End;
}

int runProgram(ProgramState& s, Screen& screen, const PassObserver& observer,
               const MoonModel& model) {
    // Each stage names the next and returns: help views, date steps and fragment choices
    // run one after another, never nested.
    try {
        Stage stage = Stage::StartUp;
        while (stage != Stage::End) {
            stage = runStage(stage, s, screen, model, observer);
            // Also reached when the stage just run returned End, so the last drawing is shown
            // before the loop stops.
            screen.show();
        }
        return 0;
    } catch (const FatalError& failure) {
        // A run cut off while the report waits for its key has still ended in failure.
        try {
            showFatalReport(screen, failure);
        } catch (const EndOfRun&) {
        }
        return 1;
    }
}
