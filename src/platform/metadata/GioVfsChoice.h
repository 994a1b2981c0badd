#pragma once

typedef struct _GDBusConnection GDBusConnection;

namespace qb {

// How GIO reaches files in this process: through gvfs's client, or local files only. GIO makes that
// choice once, at its first use of a file, and keeps it for the run. gvfs's client asks gvfs's main
// daemon then, for up to 25 s; where the daemon does not answer (stopped, or hung on a stuck network
// mount), GIO keeps to local files for good, and gvfs's client, letting go, frees the local file
// system that GIO still hands out. So the daemon is asked first, within a short bound, and GIO is
// let choose only once it answered.
namespace GioVfsChoice {

enum class Choice {
    gvfs,      // GIO reaches files through gvfs's client
    localOnly, // GIO keeps to local files for the run
    notYet,    // gvfs's main daemon did not answer within the bound: GIO has not been let choose
};

// Asks gvfs's main daemon on `bus` (GIO's shared session bus connection), where GIO has not chosen
// yet, and lets GIO choose once it answers. Safe from any thread.
Choice ask(GDBusConnection* bus);

} // namespace GioVfsChoice
} // namespace qb
