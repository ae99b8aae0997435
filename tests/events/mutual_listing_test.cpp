#include "events/mutual_listing.h"

#include <gtest/gtest.h>

#include <vector>

#include "ephemeris/galilean_moons.h"
#include "tests/events/mutual_sample.h"

namespace {

using events::ListedEdge;
using events::MutualEvent;

const std::vector<MutualEvent>& sample = mutualSample();

TEST(ListMutualEvents, KeepsAHiddenEventOnlyWithAllAndGivesEachMomentItsOffset) {
    events::ListingOptions options;
    options.utOffsetMinutes = -60;  // Central Europe in winter
    const std::vector<events::ListedMutualEvent> seen = events::listMutualEvents(sample, options);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].event.front, ephemeris::ganymede);
    const double moments[] = {sample[0].startUt, sample[0].middleUt, sample[0].endUt};
    const ListedEdge listed[] = {seen[0].start, seen[0].middle, seen[0].end};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(listed[k].ut, moments[k]);
        EXPECT_EQ(listed[k].localOffsetSeconds, 3600);
        EXPECT_TRUE(listed[k].seen && listed[k].shown);
    }
    options.all = true;
    const std::vector<events::ListedMutualEvent> all = events::listMutualEvents(sample, options);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].event.front, ephemeris::io);
    EXPECT_FALSE(all[1].middle.seen);
    EXPECT_TRUE(all[1].middle.shown);
}

// An event minutes long is kept or not as the site's sky is at its middle: Berlin's Sun sets
// on through Ganymede's occultation, and of the two thresholds of its altitude that fall
// between the middle's and an edge's, only the one that the middle is below keeps the event.
TEST(ListMutualEvents, JudgesTheSitesSkyAtTheMiddle) {
    events::ListingOptions options;
    options.site = events::Site{52.52, 13.40};
    options.visible = true;
    options.jupiterAbove = -90;
    const MutualEvent& e = sample[0];
    const auto sunAt = [&](double ut) {
        return *events::listMoment(ut, true, options).sunAltitude;
    };
    const double start = sunAt(e.startUt), middle = sunAt(e.middleUt), end = sunAt(e.endUt);
    ASSERT_GT(start, middle);
    ASSERT_GT(middle, end);
    for (const double edge : {start, end}) {
        SCOPED_TRACE(edge);
        options.sunBelow = (middle + edge) / 2;
        EXPECT_EQ(events::listMutualEvents({e}, options).size(),
                  middle < options.sunBelow ? 1u : 0u);
    }
}

}  // namespace
