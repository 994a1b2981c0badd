// Stands in for the file manager's metadata service on the session bus and refuses every write, as
// the real one does when it cannot set a key; it answers where a device's metadata is kept (the root
// tree). The real service cannot be made to refuse on purpose. It prints "ready" once it owns the
// service's name, and ends on SIGTERM or when its input closes.

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QSocketNotifier>
#include <QVariantMap>
#include <cstdio>
#include <unistd.h>

namespace {

class RefusingMetadata : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gtk.vfs.Metadata")

public Q_SLOTS:
    QString GetTreeFromDevice(uint, uint) { return {}; }
    void Set(const QByteArray&, const QByteArray&, const QVariantMap&, const QDBusMessage& message) {
        // The name GDBus gives GIO's own G_IO_ERROR_FAILED, as the real service sends it.
        QDBusConnection::sessionBus().send(message.createErrorReply(
            QStringLiteral("org.gtk.GDBus.UnmappedGError.Quark._g_2dio_2derror_2dquark.Code0"),
            QStringLiteral("Unable to set metadata key")));
    }
};

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    RefusingMetadata service;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/gtk/vfs/metadata"), &service,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.gtk.vfs.Metadata"))) {
        std::fprintf(stderr, "the metadata service's name is taken\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&] {
        char byte;
        if (::read(STDIN_FILENO, &byte, 1) <= 0) {
            QCoreApplication::quit();
        }
    });
    return application.exec();
}

#include "RefusingMetadataService.moc"
