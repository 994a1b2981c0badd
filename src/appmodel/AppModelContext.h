#pragma once

#include "appmodel/pickers/ColorTools.h"
#include "catalog/EmojiThemeCategory.h"
#include "platform/text/SystemLocale.h"

#include <QList>
#include <functional>

namespace qb {

class AccountService;
class AccountSessionStore;
class AppLanguage;
class Clock;
class ColorPanel;
class EmojiAssetStore;
class FolderIconService;
class FolderPicker;
class ImagePicker;
class ScreenColorSampler;
class UserDefaults;

// What the application model is built from. `main` makes one of these from the real services; tests
// make one on a settings store in a temporary folder and answer the dialogs with fakes. The model
// keeps the references for its whole life, so everything here must outlive it.
struct AppModelContext {
    UserDefaults& defaults;
    AppLanguage& language;
    Clock& clock;
    FolderIconService& iconService;
    EmojiAssetStore& imageStore;
    // The system's language and region settings, read once by main.
    SystemLocaleSettings system;
    // Reads the emoji theme catalogue in the language in force; main passes EmojiThemeCatalog::load.
    std::function<QList<EmojiThemeCategory>()> loadEmojiThemes;
    // Dialogs the model opens for the user; absent until they are wired, and then the action that
    // needs one does nothing.
    FolderPicker* folderPicker = nullptr;
    ImagePicker* imagePicker = nullptr;
    ColorPanel* colorPanel = nullptr;
    ScreenColorSampler* screenColorSampler = nullptr;
    // Hides the app's windows while the eyedropper picks, and shows them again; none in tests.
    ColorTools::WindowHiding windowHiding;
    // The account client and the stored session the account dialogs use; main makes them once.
    AccountService* accountService = nullptr;
    AccountSessionStore* accountSession = nullptr;
};

} // namespace qb
