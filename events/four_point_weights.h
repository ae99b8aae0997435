#pragma once

#include <array>

namespace events {

// The weights of four-point Lagrange interpolation, for nodes evenly spaced at -1, 0, 1, 2,
// at a fraction u in [0, 1) of the way from the second to the third.
inline std::array<double, 4> fourPointWeightsAt(double u) {
    return {-u * (u - 1) * (u - 2) / 6, (u + 1) * (u - 1) * (u - 2) / 2, -(u + 1) * u * (u - 2) / 2,
            (u + 1) * u * (u - 1) / 6};
}

// Their derivatives in u, for a rate between the nodes.
inline std::array<double, 4> fourPointSlopesAt(double u) {
    return {-(3 * u * u - 6 * u + 2) / 6, (3 * u * u - 4 * u - 1) / 2, -(3 * u * u - 2 * u - 2) / 2,
            (3 * u * u - 1) / 6};
}

}  // namespace events
