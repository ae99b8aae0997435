#pragma once

#include <cmath>

namespace ephemeris {

// A position or direction in space; the frame and unit are named where it is used.
struct Vector {
    double x, y, z;
};

// A position with its velocity per day, in the same frame and unit.
struct Motion {
    Vector position, velocity;
};

inline Vector operator+(Vector a, Vector b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vector operator-(Vector a, Vector b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vector operator*(double k, Vector v) {
    return {k * v.x, k * v.y, k * v.z};
}
inline double dot(Vector a, Vector b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vector cross(Vector a, Vector b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(Vector v) {
    return std::sqrt(dot(v, v));
}
inline Vector unit(Vector v) {
    return (1 / length(v)) * v;
}

}  // namespace ephemeris
