#pragma once

#include <glib-object.h>
#include <memory>

namespace qb {

// A GObject owned by one C++ object: unreferenced when it goes.
struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T> using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

} // namespace qb
