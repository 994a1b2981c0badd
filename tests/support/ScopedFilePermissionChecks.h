#pragma once

namespace qb::test {

// While it lives, the calling thread obeys file permissions even when it runs as root: the
// capabilities that override them are dropped from its effective set and raised again on exit.
class ScopedFilePermissionChecks {
public:
    ScopedFilePermissionChecks();
    ~ScopedFilePermissionChecks();
    ScopedFilePermissionChecks(const ScopedFilePermissionChecks&) = delete;
    ScopedFilePermissionChecks& operator=(const ScopedFilePermissionChecks&) = delete;

private:
    bool m_lowered = false;
};

} // namespace qb::test
