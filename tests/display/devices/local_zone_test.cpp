#include "display/devices/local_zone.h"

#include <cstdlib>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

namespace {

// Sets the time zone for the test and puts back the one the process had.
class InZone {
public:
    explicit InZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~InZone() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> old_;
};

}  // namespace

TEST(LocalUtOffsetMinutes, IsWhatToAddToTheZonesTimeForUt) {
    struct Case {
        const char* zone;
        int want;
    };
    // Zones without daylight saving, written out so that no time-zone data is needed.
    const Case cases[] = {
        {"UTC0", 0},   {"IST-5:30", -330}, {"NPT-5:45", -345},  {"JST-9", -540},
        {"EST5", 300}, {"NST3:30", 210},   {"ACST-9:30", -570}, {"CHAST-12:45", -765},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        const InZone zone(c.zone);
        EXPECT_EQ(localUtOffsetMinutes(), c.want);
    }
}
