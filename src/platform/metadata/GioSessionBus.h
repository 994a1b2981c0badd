#pragma once

typedef struct _GDBusConnection GDBusConnection;

namespace qb {

// The session bus connection that GIO shares within the process; gvfs's client makes its metadata
// calls on it too. GLib ends the process by SIGTERM when that connection closes (the bus went
// away), which would cut a batch off in the middle of a folder with nothing reported; the app goes
// on without the bus instead, so that is turned off the first time the connection is asked for
// here, before GIO uses it for metadata.
namespace GioSessionBus {

// The shared connection, with a reference for the caller; none when there is no session bus.
// Call it only where a session bus address is known: without one GLib would launch a bus.
GDBusConnection* shared();
// True when the shared connection exists and has closed: it never connects again in this run.
bool isGone();

} // namespace GioSessionBus
} // namespace qb
