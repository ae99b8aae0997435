#include "core/computable_moment.h"

#include <gtest/gtest.h>

#include "core/initialise_state.h"
#include "tests/support/moment.h"

TEST(IsComputableMoment, RefusesAMomentWhoseCountsSunOrMoonsOverflow) {
    struct Case {
        Moment moment;
        bool computable;
    };
    const Case cases[] = {
        {{7, 16, 1994, 20, 0, 0}, true},
        {{13, 16, 1994, 20, 75, 0}, true},  // out of range, but as typed it is a moment
        {{7, 16, 1994, 1e30f, 0, 0}, true},
        {{7, 16, 1994, 20, 3e38f, 0}, true},  // minutes reach the day count divided by 1440
        {{7, 16, 1994, 20, -3e38f, 0}, true},
        {{7, 16, 4.5e33f, 20, 0, 0}, true},
        {{7, 16, 1994, 4e37f, 0, 0}, true},
        // The day number overflows: no Sun angle.
        {{1.1e37f, 16, 1994, 20, 0, 0}, false},
        {{7, 16, 9.3e35f, 20, 0, 0}, false},
        // The day count holds, but the moons' angles overflow.
        {{6e34f, 16, 1994, 20, 0, 0}, false},
        {{-6e34f, 16, 1994, 20, 0, 0}, false},
        {{7, 16, 5e33f, 20, 0, 0}, false},
        {{7, 2e36f, 1994, 20, 0, 0}, false},
        {{7, -2e36f, 1994, 20, 0, 0}, false},
        {{7, 16, 1994, 4.1e37f, 0, 0}, false},
        {{7, 16, 1994, -4.1e37f, 0, 0}, false},
        {{3e38f, 16, 1994, 20, 0, 0}, false},
        {{7, 3e38f, 1994, 20, 0, 0}, false},
        {{7, 16, 3e38f, 20, 0, 0}, false},
        {{7, 16, 1994, 3e38f, 0, 0}, false},
    };
    ProgramState s;
    initialiseState(s);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.moment));
        setMoment(s, c.moment);
        EXPECT_EQ(isComputableMoment(s), c.computable);
        EXPECT_EQ(momentOf(s), c.moment);  // the caller's state is left as it was
        EXPECT_EQ(s.dayCount, 0);
    }
}
