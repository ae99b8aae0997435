#include "chart/view_caption.h"

#include <gtest/gtest.h>

#include <string>

using namespace chart;

// From the northern hemisphere Jupiter crosses the meridian in the south and the eye sees east
// on the left; from the southern, in the north, and west is on the left. An inverting
// telescope or a star diagonal shows the other side there.
TEST(ViewCaption, NamesTheInstrumentsOfEachViewInBothHemispheres) {
    const std::string inverting = "as an inverting telescope or a star diagonal shows it",
                      eye = "as binoculars or the eye show it";
    struct Case {
        const char* name;
        double latitude, declination;
        View view;
        std::string instruments;
    };
    // Jupiter at +16 degrees in January 2027; at +23 near its most northern.
    const Case cases[] = {
        {"Berlin", 52.52, 16, View::westLeft, inverting},
        {"Berlin", 52.52, 16, View::eastLeft, eye},
        {"Sydney", -33.87, 16, View::westLeft, eye},
        {"Sydney", -33.87, 16, View::eastLeft, inverting},
        // North of the equator but south of Jupiter: the observer faces north.
        {"Dakar", 14.7, 23, View::westLeft, eye},
        {"Dakar", 14.7, 23, View::eastLeft, inverting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) +
                     (c.view == View::westLeft ? " west-left" : " east-left"));
        const std::string caption =
            viewCaption(c.view, ViewSite{c.name, c.latitude, c.declination});
        EXPECT_EQ(caption, std::string(c.view == View::westLeft
                                           ? "West left, east right on the sky as printed"
                                           : "East left, west right on the sky as printed") +
                               "; from " + c.name + ' ' + c.instruments);
    }
}

TEST(ViewCaption, SaysOnlyWhatTheViewIsWithoutASite) {
    EXPECT_EQ(viewCaption(View::westLeft, std::nullopt),
              "West left, east right on the sky as printed");
    EXPECT_EQ(viewCaption(View::eastLeft, std::nullopt),
              "East left, west right on the sky as printed");
}
