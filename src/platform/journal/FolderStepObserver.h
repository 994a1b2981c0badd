#pragma once

namespace qb {

// The steps of a folder batch that a kill, a stalled service or a move may fall between: each file
// written, each metadata write sent or answered, each journal write. The app watches none; tests
// stop, kill or disturb the batch at any one of them, to show that every folder still ends whole.
class FolderStepObserver {
public:
    enum class Step {
        batchNoted,     // a batch asked for, its folders pinned and noted in its journal where it
                        // needs one (journalBegun), before its turn
        batchStarted,   // a batch's turn, before it changes its folders
        batchEnded,     // a batch done with its folders, before it is reported
        journalBegun,   // a batch's journal, before any of its folders is written
        journalWritten, // a journal rewritten, or removed once its folders are whole
        recordWritten,
        iconWritten,
        directoryWritten,
        metadataSent,
        metadataAnswered,
        filesTidied,
    };
    virtual ~FolderStepObserver() = default;
    // Called on the thread that took the step, as soon as it is taken.
    virtual void reached(Step step) = 0;
};

inline void reach(FolderStepObserver* steps, FolderStepObserver::Step step) {
    if (steps) {
        steps->reached(step);
    }
}

} // namespace qb
