#pragma once

#include <QString>

class QFileDialog;

namespace qb::filechooser {

// Whether Qt hands its file dialogs to the desktop's chooser over xdg-desktop-portal: Qt 6.4 does so
// when its portal platform theme is named in QT_QPA_PLATFORMTHEME ("xdgdesktopportal", or its
// "flatpak" and "snap" keys) or when the app runs in a Flatpak or Snap sandbox, where only the portal
// can reach the person's files.
bool portalChooserWanted(const QString& platformTheme, bool inSandbox);
bool portalChooserWanted();

// Lets Qt use the desktop's chooser where the portal is wanted, else keeps Qt's own dialog. Call
// first, before the dialog is given its mode and texts.
void chooseImplementation(QFileDialog& dialog);

// True while the dialog shows Qt's own widgets rather than the desktop's chooser.
bool usesOwnWidgets(const QFileDialog& dialog);

// Qt's own dialog, made to word its size and date columns in the window's language, to show every
// button text whole in either language, every column of its detail view readable and every place of
// its side bar whole. Call once the dialog has its texts; does nothing for the desktop's chooser.
void prepareOwnWidgets(QFileDialog& dialog);

} // namespace qb::filechooser
