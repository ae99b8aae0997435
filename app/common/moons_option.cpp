#include "app/common/moons_option.h"

#include <stdexcept>

#include "app/common/option_table.h"
#include "core/precise_model.h"
#include "core/satellite_model.h"

MoonModel moonModelNamed(const std::string& name) {
    if (name == "pinned") return pinnedModel;
    if (name == "precise") return preciseModel;
    throw std::invalid_argument("--moons needs pinned or precise, not " + quotedValue(name));
}
