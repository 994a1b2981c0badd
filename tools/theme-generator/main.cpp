// Builds the shipped emoji theme folders from resources/emoji-themes.json and the Noto Emoji SVGs.

#include "IconifySet.h"
#include "ThemeManifest.h"
#include "ThemeTreeWriter.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

using namespace qb::themegen;

namespace {

int fail(const QStringList& errors) {
    QTextStream err(stderr);
    for (const QString& error : errors)
        err << "theme-generator: " << error << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    // Runs during the build, where there may be no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption manifestOption("manifest", "Theme manifest (JSON).", "file");
    const QCommandLineOption iconsOption("icons", "Icon set in iconify JSON (icons.json).", "file");
    const QCommandLineOption outputOption("output", "Resources folder to write into.", "folder");
    parser.addOptions({manifestOption, iconsOption, outputOption});
    parser.process(app);
    if (!parser.isSet(manifestOption) || !parser.isSet(iconsOption) || !parser.isSet(outputOption))
        return fail({"--manifest, --icons and --output are all required"});

    QFile manifestFile(parser.value(manifestOption));
    if (!manifestFile.open(QIODevice::ReadOnly))
        return fail({QStringLiteral("cannot read %1").arg(manifestFile.fileName())});
    QStringList errors;
    const ThemeManifest manifest = ThemeManifest::fromJson(manifestFile.readAll(), &errors);

    IconifySet icons;
    QString loadError;
    if (!icons.load(parser.value(iconsOption), &loadError))
        return fail({loadError, "run scripts/install-deps to install the emoji artwork"});

    const ThemeTreeWriter writer(manifest, icons);
    // Report every problem of the manifest at once, and write nothing unless it is sound.
    if (!writer.validate(&errors) || !errors.isEmpty() || !writer.write(parser.value(outputOption), &errors))
        return fail(errors);
    return 0;
}
