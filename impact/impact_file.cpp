/*
 * Reads the impact file field by field through the screen into the fragment tables, which are
 * indexed from 1, and checks each record's moment as soon as it is stored. A fault leaves by
 * FatalError, with the records read so far already in the state. The count stays a float, and
 * fragmentsInTable turns it into a usable loop limit.
 */
#include "impact/impact_file.h"

#include <cstdio>
#include <utility>

#include "common/fatal_error.h"
#include "core/computable_moment.h"

namespace {

// A record whose moment the views could not show is a bad number of the file, as one too
// large to read is.
void requireComputableMoment(const ProgramState& s, int k) {
    // The moment is tried on a copy, so the program's own date and time stay untouched while
    // records load.
    ProgramState impact = s;
    impact.utYear = impactYear;
    impact.utMonth = impactMonth;
    impact.utDay = s.impactDay[k];
    impact.utHour = s.impactHour[k];
    impact.utMinute = s.impactMinute[k];
    impact.utSecond = 0;
    if (!isComputableMoment(std::move(impact))) {
        throw FatalError(overflowMessage,
                         std::string(impactFileName) + ", record " + std::to_string(k),
                         "the moment of the record is beyond single precision");
    }
}

}  // namespace

void loadImpactFile(ProgramState& s, Screen& screen) {
    screen.openInputFile(impactFileName);
    for (int field = 1; field <= 4; ++field) s.impactHeaderText = screen.readTextField();
    s.fragmentCount = screen.readNumberField();
    for (int field = 1; field <= 4; ++field) s.impactHeaderText = screen.readTextField();

    // Comparing with the float lets a count of 2.5 read records 1 and 2, and a count below 1 read
    // none.
    const float bound = s.fragmentCount;
    for (int k = 1; k <= bound; ++k) {
        std::string designation = screen.readTextField();
        // The tables end at record 22: a longer file fails when record 23 is stored.
        if (k >= fragmentTableSize) {
            char reason[96];
            std::snprintf(reason, sizeof reason, "the count %g asks for more than the %d records",
                          double(bound), fragmentTableSize - 1);
            throw FatalError(
                "Index au\xDF"
                "erhalb des Bereichs",
                "loadImpactFile, record " + std::to_string(k), reason);
        }
        s.fragmentLetter[k] = std::move(designation);
        s.impactDay[k] = screen.readNumberField();
        s.impactHour[k] = screen.readNumberField();
        s.impactMinute[k] = screen.readNumberField();
        s.impactAngleDeg[k] = screen.readNumberField();
        requireComputableMoment(s, k);
    }
    screen.closeFiles();
}

int fragmentsInTable(const ProgramState& s) {
    constexpr int last = fragmentTableSize - 1;
    // The limit is tested before the conversion, because a float beyond int's range has no defined
    // result there. 2.7 gives 2.
    if (s.fragmentCount >= last) return last;
    return s.fragmentCount >= 1 ? int(s.fragmentCount) : 0;
}
