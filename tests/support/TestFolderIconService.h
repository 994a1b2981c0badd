#pragma once

#include "platform/folders/FileSystemNotifier.h"
#include "render/FolderIconService.h"
#include "render/images/EmojiAssetStore.h"

namespace qb::test {

// The parts a folder icon service is handed, made before the service that uses them.
struct FolderIconServiceParts {
    EmojiAssetStore images;
    FileSystemNotifier notifier;
};

// A folder icon service with an image store and a notifier of its own.
class TestFolderIconService : public FolderIconServiceParts, public FolderIconService {
public:
    TestFolderIconService()
        : FolderIconService(images, notifier) {}
};

} // namespace qb::test
