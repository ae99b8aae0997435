#pragma once

// The stages of the top-level loop. Every stage function returns the stage that runs next,
// so no stage ever calls a re-entry point itself and the stack stays flat.
enum class Stage {
    StartUp,
    RebuildScreen,
    PrepareMoment,
    Pass,
    DateEntry,
    DateMode,
    ImpactSelection,
    SelectFragment,
    CreditsAndEnd,
    End,
};
