#pragma once
// The editor's own one-object copy buffer, separate from the system
// clipboard. It holds the object as it was copied, at 100 %.
#include "model/Objects.h"

#include <optional>

namespace zep {

struct ClipBuffer {
    std::optional<ObjectData> object;
    bool empty() const { return !object.has_value(); }
    void clear() { object.reset(); }
};

} // namespace zep
