#include "chart/view_caption.h"

namespace chart {

bool eyeSeesEastLeft(const ViewSite& site) {
    return site.latitudeDegrees > site.declinationDegrees;
}

std::string viewCaption(View view, const std::optional<ViewSite>& site) {
    const bool westLeft = view == View::westLeft;
    std::string caption = westLeft ? "West left, east right on the sky as printed"
                                   : "East left, west right on the sky as printed";
    if (!site) return caption;
    // The eye and binoculars show the sky as it stands; an inverting telescope turns it half
    // round, a star diagonal mirrors it: either puts east and west the other way.
    const bool asTheEye = westLeft != eyeSeesEastLeft(*site);
    return caption + "; from " + site->name +
           (asTheEye ? " as binoculars or the eye show it"
                     : " as an inverting telescope or a star diagonal shows it");
}

}  // namespace chart
