#pragma once

// One owner per handle of a C library, released by the library's own function:
//   using SurfaceHandle = std::unique_ptr<cairo_surface_t, Release<cairo_surface_destroy>>;
template <auto destroy>
struct Release {
    template <class T>
    void operator()(T* handle) const {
        destroy(handle);
    }
};
