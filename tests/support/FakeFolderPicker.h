#pragma once

#include "platform/desktop/FolderPicker.h"
#include "support/FakeChooser.h"

namespace qb::test {

// Answers the folder chooser for the user.
class FakeFolderPicker : public FakeChooser<FolderPicker, FolderPickerRequest> {
public:
    void pickFolders(const FolderPickerRequest& request, Completion completion) override {
        ask(request, std::move(completion));
    }
};

} // namespace qb::test
