#pragma once

class QQuickWindow;

namespace qb {

// Has the window's first frame, when the software renderer draws it, fill with one pool thread.
//
// Qt's raster engine splits every large fill (a translucent panel, a gradient) into bands over its
// global thread pool and waits for them. For the hundreds of such fills of a first frame, waking a
// thread per band costs more than the bands save; with one thread the bands queue behind each other
// and only that thread is woken. The pool is left alone when it has work under way (which the fills
// would then wait behind), and gets its own size back once the frame is rendered.
void fillFirstFrameOnOneThread(QQuickWindow& window);

} // namespace qb
