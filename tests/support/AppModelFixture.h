#pragma once

#include "appmodel/AppModel.h"
#include "model/AppLanguage.h"
#include "platform/settings/UserDefaults.h"
#include "platform/text/SystemLocale.h"
#include "support/FakeColorPanel.h"
#include "support/FakeFolderPicker.h"
#include "support/FakeImagePicker.h"
#include "support/FakeScreenColorSampler.h"
#include "support/IsolatedHome.h"
#include "support/ManualClock.h"
#include "support/TestFolderIconService.h"

#include <memory>

namespace qb::test {

// A settings store in a temporary folder and an application model built on it, with an English
// system locale. restart() drops the model and reads the same settings file again, as a new run would.
class AppModelFixture {
public:
    explicit AppModelFixture(SystemLocaleSettings system = {
                                 {QStringLiteral("en-US")}, QStringLiteral("en_US"), QStringLiteral("US")});
    ~AppModelFixture();

    UserDefaults& defaults() { return *m_defaults; }
    AppLanguage& language() { return *m_language; }
    ManualClock& clock() { return m_clock; }
    EmojiAssetStore& imageStore();
    // Answers the My Assets import chooser.
    FakeImagePicker imagePicker;
    AppModel& model();
    void restart();

    // The catalogue the model reads; the number of reads so far.
    QList<EmojiThemeCategory> themes;
    int themeLoads = 0;
    // Answers the model's folder chooser for the user.
    FakeFolderPicker folderPicker;
    // The colour panel and the eyedropper, used in the user's place.
    FakeColorPanel colorPanel;
    // The colour panel the model is built with; a test may put a real one here before model().
    ColorPanel* panel = &colorPanel;
    FakeScreenColorSampler screenSampler;
    // The eyedropper the model is built with; a test may put a real one here before model().
    ScreenColorSampler* sampler = &screenSampler;

    // Writes JSON text under a key as the stored data form.
    void storeJson(const QString& key, const char* json);

private:
    void build();

    IsolatedHome m_home;
    SystemLocaleSettings m_system;
    std::unique_ptr<UserDefaults> m_defaults;
    ManualClock m_clock;
    std::unique_ptr<AppLanguage> m_language;
    std::unique_ptr<AppModel> m_model;
};

// One icon service for the whole test run: its reference images are costly to make.
TestFolderIconService& sharedIconService();

} // namespace qb::test
