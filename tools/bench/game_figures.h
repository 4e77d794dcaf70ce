// The real game, played by touch. Each measurement starts a game of its own in a temporary folder.
#pragma once

#include "bench/frame_meter.h"

namespace bench {

struct MemoryFigures {
    double addedMb;   // the most that was resident after any question, above that of the empty window
    double growthMb;  // from the 100th question to the 500th
};

// Plays 500 questions. It reads the memory of the whole process, so it must be the first to open a window.
MemoryFigures measureMemory();

struct CelebrationFigures {
    FrameFigures game;
    double floorMs;
};

// Every frame of the two seconds that follow the touch on a right answer, for several questions.
CelebrationFigures measureCelebrations();

// Medians. A save is handed to the thread that writes documents; saveDiskMs waits until it is synced to the
// disk, as the certificate always is.
struct FileFigures {
    double saveMs;
    double saveDiskMs;
    double certificateMs;  // from nothing: no picture is decoded yet
};

FileFigures measureFiles();

}  // namespace bench
