#include "chart/hidden_spans.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace chart;

// A model that hides Io from 100.3 to 100.55, Europa from before the span to 100.1 and from
// 100.95 on, and never Ganymede; Callisto all the time.
TEST(HiddenSpansOf, FindsEachEdgeToASecondAndKeepsSpansOpenAtTheEnds) {
    const HiddenModel model = [](double t) {
        return std::array<bool, 4>{t >= 100.3 && t < 100.55, t < 100.1 || t >= 100.95, false, true};
    };
    const HiddenSpans spans = hiddenSpansOf(model, 100, 101);
    const double second = 1.0 / 86400;
    ASSERT_EQ(spans[0].size(), 1u);
    EXPECT_NEAR(spans[0][0].from, 100.3, second);
    EXPECT_NEAR(spans[0][0].to, 100.55, second);
    ASSERT_EQ(spans[1].size(), 2u);
    EXPECT_EQ(spans[1][0].from, 100);
    EXPECT_NEAR(spans[1][0].to, 100.1, second);
    EXPECT_NEAR(spans[1][1].from, 100.95, second);
    EXPECT_EQ(spans[1][1].to, 101);
    EXPECT_TRUE(spans[2].empty());
    ASSERT_EQ(spans[3].size(), 1u);
    EXPECT_EQ(spans[3][0].from, 100);
    EXPECT_EQ(spans[3][0].to, 101);
}

// The edges come from a grid of the model's own, not the span's: a span starting anywhere
// finds the same moments, to the bit, as a month that holds it, as the chart's pages of
// adjacent months must.
TEST(HiddenSpansOf, FindsTheSameEdgesInAnySpanThatHoldsThem) {
    const HiddenModel model = [](double t) {
        const double phase = std::fmod(t, 1.7);
        return std::array<bool, 4>{phase > 0.2 && phase < 0.31, false, false, false};
    };
    const HiddenSpans month = hiddenSpansOf(model, 2461406.5, 2461437.5);
    ASSERT_EQ(month[0].size(), 19u);
    for (std::size_t k = 1; k + 1 < month[0].size(); ++k) {
        SCOPED_TRACE(k);
        const Span& want = month[0][k];
        const HiddenSpans part = hiddenSpansOf(model, want.from - 0.013 * k, want.to + 0.4);
        ASSERT_FALSE(part[0].empty());
        EXPECT_EQ(part[0][0].from, want.from);
        EXPECT_EQ(part[0][0].to, want.to);
    }
}
