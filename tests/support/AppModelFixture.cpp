#include "support/AppModelFixture.h"

#include "support/TestFolderIconService.h"

#include "render/FolderIconService.h"
#include "render/images/EmojiAssetStore.h"

namespace qb::test {

AppModelFixture::AppModelFixture(SystemLocaleSettings system)
    : m_system(std::move(system))
    , m_defaults(std::make_unique<UserDefaults>(m_home.configHome() +
                                                QStringLiteral("/Quenterbloom/settings.json"))) {}

AppModelFixture::~AppModelFixture() {
    m_model.reset();
    m_language.reset();
}

AppModel& AppModelFixture::model() {
    if (!m_model) {
        build();
    }
    return *m_model;
}

void AppModelFixture::restart() {
    m_model.reset();
    m_language.reset();
    m_defaults = std::make_unique<UserDefaults>(m_defaults->filePath());
    build();
}

void AppModelFixture::storeJson(const QString& key, const char* json) {
    defaults().setData(key, QByteArray(json));
}

void AppModelFixture::build() {
    m_language = std::make_unique<AppLanguage>(defaults(), m_system);
    AppModelContext context{.defaults = defaults(),
                            .language = *m_language,
                            .clock = m_clock,
                            .iconService = sharedIconService(),
                            .imageStore = imageStore(),
                            .system = m_system,
                            .loadEmojiThemes =
                                [this] {
                                    ++themeLoads;
                                    return themes;
                                },
                            .windowHiding = {}};
    context.imagePicker = &imagePicker;
    context.folderPicker = &folderPicker;
    context.colorPanel = panel;
    context.screenColorSampler = sampler;
    m_model = std::make_unique<AppModel>(context);
}

EmojiAssetStore& AppModelFixture::imageStore() {
    return sharedIconService().images;
}

TestFolderIconService& sharedIconService() {
    static TestFolderIconService service;
    return service;
}

} // namespace qb::test
