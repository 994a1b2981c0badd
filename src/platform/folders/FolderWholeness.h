#pragma once

#include <QString>
#include <optional>

namespace qb {

class FolderDescriptor;
class GioMetadataWrites;

// Whether a folder is whole: its `.directory` (Dolphin, PCManFM-Qt) and its metadata (GNOME Files,
// Nemo, Caja) name one picture of ours that is there, and no other file of ours is left; or neither
// names one of ours and nothing of ours is left. Looked at through the folder held; a change of
// another writer may be under way meanwhile, which makes it look mixed, never whole.
namespace FolderWholeness {

// `metadata`: where the folder's metadata is read (none: gvfs keeps none here). None when it cannot
// be told: the folder left its path, or the metadata service did not answer.
std::optional<bool> isWhole(const FolderDescriptor& folder, GioMetadataWrites* metadata);
// What a whole folder shows: the name of our icon file it names, or an empty text where it names none
// of ours; none where it is not whole, or that cannot be told.
std::optional<QString> wholeLook(const FolderDescriptor& folder, GioMetadataWrites* metadata);

} // namespace FolderWholeness
} // namespace qb
