#pragma once

// The program's three problem files (save, review, temporary) closed and emptied between tests,
// without the messages a close may give: a run a test left going must not reach the next test.

#include "core/CFile.h"
#include "core/Globals.h"

namespace marovin::test {

inline void CloseProblemFiles() {
    Globals& g = G();
    for (CFile* file : {&g.SaveFile, &g.ReviewFile, &g.TempProblemFile}) {
        file->setWarning(false);
        if (file->IsFileOpen()) {
            file->CloseFile();
        }
        file->ResetFile();
        file->setWarning(true);
    }
}

} // namespace marovin::test
