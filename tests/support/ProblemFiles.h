#pragma once

// The program's shared state put back between tests: the three problem files (save, review,
// temporary) closed and emptied without the messages a close may give, the temporary files
// deleted, the lists emptied and the mode back to practice with every aid allowed. A run a test
// left going must not reach the next test.

#include "core/CFile.h"
#include "core/Globals.h"

namespace marovin::test {

inline void CloseProblemFiles() {
    Globals& g = G();
    for (CFile* file : {&g.Files.SaveFile(), &g.Files.ReviewFile(), &g.Files.TempProblemFile()}) {
        file->setWarning(false);
        if (file->IsFileOpen()) {
            file->CloseFile();
        }
        file->ResetFile();
        file->setWarning(true);
    }
}

inline void ResetGlobals() {
    Globals& g = G();
    CloseProblemFiles();
    g.TempFileList.DeleteFilesFromList();
    g.runMode = RunMode::Practice;
    g.TopicList = CTopic();
    g.SubTopicList = CSubTopic();
    g.ProblemList = CTemplate();
    g.ProblemNumber = 0;
    g.NewProblemCount = 0;
    g.ZavCalcAllowed = g.ZavAideAllowed = g.ZavHelpAllowed = g.ZavTextAllowed = true;
}

} // namespace marovin::test
