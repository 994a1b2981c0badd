#pragma once

class QQuickWindow;

namespace qb {

// Has the image the window's first frame is drawn into faulted in on a thread of its own while the
// scene synchronises (SharedImageFaultIn), rather than page by page by the renderer as it draws.
// The thread stops when the frame is shown.
void faultInFirstFrameImage(QQuickWindow& window);

} // namespace qb
