#pragma once

#include "ui/shell/WindowFit.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <functional>
#include <optional>

class QWindow;

namespace qb {

class UserDefaults;

// The main window comes back as it was left: its size, its position where the desktop lets an app
// place its windows (not on Wayland), and whether it was maximised. Until something was kept the
// window takes the size it was made with, in the middle of its screen. Either way it opens wholly
// inside the screen, frame and all, smaller where it would not fit.
class WindowPlacement : public QObject {
    Q_OBJECT
public:
    // The available areas of the screens (panels left free), the window's own screen first.
    using ScreenAreas = std::function<QList<QRect>(const QWindow& window)>;

    struct Placement {
        QSize size;
        std::optional<QPoint> position;
        bool maximized = false;

        friend bool operator==(const Placement&, const Placement&) = default;
    };

    // Without screen areas, those of the screens Qt knows.
    explicit WindowPlacement(UserDefaults& defaults, ScreenAreas screens = {}, QObject* parent = nullptr);

    // Puts the window as it was left, shows it, and from then on keeps what the person does with it,
    // shortly after each change.
    void showAsLeft(QWindow& window);
    // Writes the followed window's placement now; called shortly after each change has settled, and
    // by the app as it ends.
    void save();

    // What is kept; nothing before the first save.
    std::optional<Placement> kept() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitToScreen(const QMargins& frame);
    void follow();

    UserDefaults& m_defaults;
    ScreenAreas m_screens;
    QPointer<QWindow> m_window;
    // What the window asked for before it met the screens.
    windowfit::Wanted m_wanted;
    // The size and place of the window when it was last seen settled neither maximised nor full
    // screen. Taken only once a change has settled: window managers move and resize a window for
    // maximising before they say it is maximised.
    QRect m_normalGeometry;
    QTimer m_saveTimer;
};

} // namespace qb
