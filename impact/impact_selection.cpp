#include "impact/impact_selection.h"

Stage beginImpactSelection(ProgramState&, Screen&) { return Stage::RebuildScreen; }
Stage selectFragment(ProgramState&, Screen&) { return Stage::RebuildScreen; }
void drawImpactMark(ProgramState&, Screen&) {}
