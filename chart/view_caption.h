#pragma once

#include <optional>
#include <string>

#include "chart/page_layout.h"

namespace chart {

// Where the chart is used from, for the instruments that show its view there.
struct ViewSite {
    std::string name;           // as the title names it
    double latitudeDegrees;     // north +
    double declinationDegrees;  // Jupiter's, in the month
};

// What the view is, east and west on the sky as printed, and, from a site, which instruments
// show it so there: "West left on the sky as printed; from Berlin as an inverting telescope
// or a star diagonal shows it".
std::string viewCaption(View view, const std::optional<ViewSite>& site);

// Whether the naked eye sees east on the left from the site: so when Jupiter crosses the
// meridian south of the zenith, the observer facing south.
bool eyeSeesEastLeft(const ViewSite& site);

}  // namespace chart
