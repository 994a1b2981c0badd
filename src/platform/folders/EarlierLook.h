#pragma once

#include "platform/files/RegularFile.h"
#include "platform/folders/FolderChangeFailure.h"
#include "platform/folders/OriginalIconKeeping.h"
#include "platform/folders/OriginalIconRecord.h"

#include <optional>

namespace qb {

// What a removal of our look gives the folder back. `.directory` (Dolphin, PCManFM-Qt) and the
// metadata (GNOME Files and the like) each go back to what they held before our first icon, where
// both can. Where one cannot (its earlier value is not known, or someone else's `.directory` stands
// there now), the other gets no earlier value either: the folder then shows no custom icon of
// ours or from before, and never two different icons in two file managers.
namespace EarlierLook {

struct GivenBack {
    // What `.directory` and the metadata go back to, as a record (none: there is none).
    std::optional<OriginalIconRecord> record;
    // Why the look the folder had does not come back whole; none where it does.
    std::optional<FolderChangeFailure> shortfall;
};

// `found`: the folder's record; `directoryFile`: its `.directory` as read under the folder's lock;
// `metadataGoesBack`: the metadata names our look and is to be put back.
GivenBack of(const OriginalIconKeeping::FoundRecord& found, const regular_file::ReadResult& directoryFile,
             bool metadataGoesBack);

} // namespace EarlierLook
} // namespace qb
