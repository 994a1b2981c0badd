/*
 * Ignores SIGXFSZ for the whole process; programs it executes inherit that.
 */
#include "platform/files/FileSizeLimit.h"

#include <csignal>

namespace qb::file_size_limit {

void makeWritesPastItFail() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace qb::file_size_limit
