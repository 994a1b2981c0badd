#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <optional>

class QWindow;

namespace qb {

class UserDefaults;

// The main window comes back as it was left: its size, its position where the desktop lets an app
// place its windows (not on Wayland), and whether it was maximised. Until something was kept the
// window keeps the size it was made with.
class WindowPlacement : public QObject {
    Q_OBJECT
public:
    struct Placement {
        QSize size;
        std::optional<QPoint> position;
        bool maximized = false;

        friend bool operator==(const Placement&, const Placement&) = default;
    };

    explicit WindowPlacement(UserDefaults& defaults, QObject* parent = nullptr);

    // Puts the window as it was left, shows it, and from then on keeps what the person does with it,
    // shortly after each change.
    void showAsLeft(QWindow& window);
    // Writes the followed window's placement now; called shortly after each change has settled, and
    // by the app as it ends.
    void save();

    // What is kept; nothing before the first save.
    std::optional<Placement> kept() const;

private:
    void follow();

    UserDefaults& m_defaults;
    QPointer<QWindow> m_window;
    // The size and place of the window when it was last seen settled neither maximised nor full
    // screen. Taken only once a change has settled: window managers move and resize a window for
    // maximising before they say it is maximised.
    QRect m_normalGeometry;
    QTimer m_saveTimer;
};

} // namespace qb
