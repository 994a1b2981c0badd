#pragma once

#include "model/ColorSwatch.h"
#include "model/HomeGradientConfiguration.h"

#include <QColor>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace qb {

class AppLanguage;
class HomeColorWorkbench;
class SavedCollections;
class StatusLine;
class WorkspaceState;

// What the home workbench's controls do: switch between colour and gradient, edit the gradient, pick
// colours. Every action that touches the gradient or picks a colour also switches restoring back to
// colouring, and the colours it uses go to the front of the recently used colours.
class HomeColorActions {
public:
    HomeColorActions(HomeColorWorkbench& home, SavedCollections& collections, WorkspaceState& workspace,
                     StatusLine& status, const AppLanguage& language);

    void useHomeSolidColorMode(bool announce);
    // Writes only the colour mode; the gradient stays as stored.
    void useHomeGradientMode(bool announce);
    void updateHomeGradientDirection(HomeGradientDirection direction);
    void updateHomeGradientStyle(HomeGradientStyle style);
    // While a boundary or bloom control is dragged: nothing is written until the commit.
    void updateHomeGradientBoundary(int index, double location);
    void updateHomeDiffuseSpread(int index, double spread);
    void commitHomeGradientBoundary(int index, double location);
    void commitHomeDiffuseSpread(int index, double spread);
    // A stop the gradient does not have changes nothing at all.
    void applySwatchToHomeGradientStop(const ColorSwatch& swatch, int index, bool announce);
    // Only a linear gradient of exactly two colours is swapped.
    void swapHomeGradientSwatches();
    // An empty palette is ignored.
    void applyPaletteToHomeGradient(const QList<ColorSwatch>& palette);
    // A title given as text is in the language it was chosen in: its message goes when the language
    // changes. One given as a lookup is told again in the new language.
    void applyHomeGradientTemplate(const HomeGradientConfiguration& configuration,
                                   const std::optional<QString>& name);
    void applyHomeGradientTemplate(const HomeGradientConfiguration& configuration,
                                   std::function<std::optional<QString>()> title);
    // The gradient and the colour mode stay.
    void selectSwatch(const ColorSwatch& swatch);
    // An invalid colour changes nothing.
    void setCustomColor(const QColor& color, bool announce);

    // Every colour of the home gradient, last to first, so its first colour ends in front.
    void registerHomeGradientSwatches();
    // Restoring switches back to colouring.
    void switchToColorize();
    // The home gradient, then the colour mode.
    void persistHomeGradientAndMode();

private:
    // The template's gradient, in gradient colouring, kept.
    void takeGradientTemplate(const HomeGradientConfiguration& configuration);
    void useGradientColoring();
    void takePrimarySwatch();
    int homeGradientColorCount() const;

    HomeColorWorkbench& m_home;
    SavedCollections& m_collections;
    WorkspaceState& m_workspace;
    StatusLine& m_status;
    const AppLanguage& m_language;
};

} // namespace qb
