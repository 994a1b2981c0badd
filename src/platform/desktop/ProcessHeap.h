#pragma once

namespace qb::processheap {

// Start-up fills tens of megabytes of fresh heap (QML objects, scene graph images, glyph caches),
// and each fresh 4 KiB page costs the kernel a fault: on a virtual machine the largest single cost
// of the first frame. prepareForStartUp() has the C library's allocator grow its heap in large
// steps, serve pictures from it instead of mapping each afresh, keep what is freed, and asks the
// kernel to back that heap with huge pages where it offers them (transparent huge pages in
// "madvise" or "always" mode). faultInAhead() then has a thread of its own fault that region in
// ahead of use, so the GUI thread seldom waits for a fresh page. Call prepareForStartUp() first in
// main, before any other thread starts.
// Returns whether a heap region was advised; without glibc, or under a sanitizer's allocator, it
// does nothing and returns false.
bool prepareForStartUp();

// Starts faulting the advised region in. Call it once Qt's application is made: faulting in holds
// the kernel's lock on the process's mappings, which QApplication's loading of its plugins then
// waited for (on a virtual machine it took up to twice as long).
void faultInAhead();

// Ends that tuning once the first frame is shown: the allocator's default thresholds are back
// (glibc no longer slides its mapping threshold once one was set, so it stays at the default),
// faulting in ahead stops, the start-up peak at the heap's top goes back to the system, and later
// growth is not advised.
void finishStartUp();

} // namespace qb::processheap
