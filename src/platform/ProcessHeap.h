#pragma once

namespace qb::processheap {

// Start-up fills tens of megabytes of fresh heap (QML objects, scene graph images, glyph caches),
// and each fresh 4 KiB page costs the kernel a fault: on a virtual machine the largest single cost
// of the first frame. This sets the C library's allocator to one arena that grows in large steps,
// and asks the kernel to back that heap with huge pages where it offers them (transparent huge
// pages in "madvise" or "always" mode). Call it first in main, before any thread starts. Returns
// whether a heap region was advised; without glibc, or under a sanitizer's allocator, it does
// nothing and returns false.
bool prepareForStartUp();

} // namespace qb::processheap
