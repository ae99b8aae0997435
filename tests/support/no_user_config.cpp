#include <cstdlib>

// Every test runs as if its user had saved nothing: a saved home site would change what the
// events and the chart list. Set before main, so a test run by hand sees it as ctest's do.
namespace {

const bool noUserConfig = [] {
    return setenv("XDG_CONFIG_HOME", MOONSCOPE_NO_USER_CONFIG, 1) == 0;
}();

}  // namespace
