#pragma once

#include "platform/desktop/ImagePicker.h"
#include "support/FakeChooser.h"

namespace qb::test {

// Answers the image chooser for the user.
class FakeImagePicker : public FakeChooser<ImagePicker, ImagePickerRequest> {
public:
    void pickImages(const ImagePickerRequest& request, Completion completion) override {
        ask(request, std::move(completion));
    }
};

} // namespace qb::test
