#pragma once

typedef struct _GDBusConnection GDBusConnection;

namespace qb {

// The session bus connection that GIO shares within the process; gvfs's client makes its metadata
// calls on it too, and libsecret (under QtKeychain) its Secret Service calls. GLib ends the process
// by SIGTERM when that connection closes (the bus went away), which would cut a batch off in the
// middle of a folder with nothing reported; the app goes on without the bus instead.
namespace GioSessionBus {

// From now on no D-Bus connection of GLib's ends the process as it closes, whoever opened it and
// whenever: GLib says a connection has closed by its `closed` signal and reads exit-on-close only in
// its own handler, which runs after the signal's emission hooks; the hook added here turns it off.
// No bus is asked for. Call it once, early in main, before anything can open a connection.
void keepRunningWhenClosed();

// The shared connection, with a reference for the caller; none when there is no session bus. Its
// exit-on-close is turned off here too, for a process that has not called keepRunningWhenClosed.
// Call it only where a session bus address is known: without one GLib would launch a bus.
GDBusConnection* shared();
// True when the shared connection exists and has closed: it never connects again in this run.
bool isGone();

} // namespace GioSessionBus
} // namespace qb
