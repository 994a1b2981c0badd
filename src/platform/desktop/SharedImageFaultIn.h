#pragma once

#include "platform/desktop/FaultingIn.h"

#include <cstddef>

namespace qb {

// The image a window is drawn into and shares with the window system (an X shared-memory segment,
// a Wayland shm buffer) is fresh memory when the window first draws: each of its 4 KiB pages costs
// the drawing thread a fault, on a virtual machine a quarter of a first software frame.
// SharedImageFaultIn faults such an image in on a thread of its own. Qt does not say where the image
// is, so it takes each shared-memory mapping of the process (memfd, SysV, /dev/shm) sized like it:
// faulting pages in changes no byte, so a mapping taken by mistake only costs the thread its time.
class SharedImageFaultIn {
public:
    // Starts with the mappings of `imageBytes` up to a quarter more (a row's padding, a segment
    // rounded up). Each goes from its end backwards, so a renderer filling from the top meets the
    // thread only near the end.
    void start(std::size_t imageBytes);
    // Stops after the step under way and waits for the thread.
    void stop();

private:
    FaultingIn m_faultingIn;
};

} // namespace qb
