#pragma once

typedef struct _GDBusConnection GDBusConnection;
typedef struct _GError GError;

namespace qb {

// What an error from a call to the metadata service says about the service, for every caller alike.
namespace GioServiceReplies {

enum class Reply {
    cancelled, // given up by us
    busGone,   // the session bus closed: nothing reaches the service in this run
    // Nobody answered: no answer in time, or the service went away (killed, restarting, not
    // running) before it answered. It may answer again later.
    unanswered,
    refused, // the service answered with an error of its own
};

Reply replyTo(const GError* error, GDBusConnection* bus);
// Among unanswered calls, those made while no process owned the service's name (it died, or could
// not be started).
bool saysServiceIsAbsent(const GError* error);

} // namespace GioServiceReplies
} // namespace qb
