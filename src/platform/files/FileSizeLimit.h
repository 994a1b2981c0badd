#pragma once

namespace qb::file_size_limit {

// Makes a write past the file-size limit (`ulimit -f`) fail with EFBIG, as a full disk fails a
// write, so it is reported like any failed write and its temporary removed; by default the kernel
// ends the process with SIGXFSZ. For the whole run, since any write may meet the limit; call it at
// the start of main(), before other threads.
void makeWritesPastItFail();

} // namespace qb::file_size_limit
