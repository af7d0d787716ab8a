#pragma once

// The program-wide state the windows share: the run's problem files (their one owner), the
// temporary-file list, the name tables, the problem set, the chosen topics and the catalogue, the
// run mode and the test permissions. Created at start (the catalogue empty, Practice mode, every
// aid allowed) and kept until exit.

#include "core/CFileList.h"
#include "core/CNameList.h"
#include "core/CSubTopic.h"
#include "core/CTemplate.h"
#include "core/CTopic.h"
#include "core/FormServices.h"
#include "core/RunFiles.h"

#include <cstdint>
#include <memory>
#include <string>

namespace marovin {

struct Globals {
    // The temporary, save and reviewed files and the moves between them.
    RunFiles Files;
    CFileList TempFileList;
    CTemplate ProblemList;
    CTopic TopicList;
    CSubTopic SubTopicList;
    RunMode runMode = RunMode::Practice;
    std::int16_t ProblemNumber = 0;
    std::int16_t NewProblemCount = 0;
    bool ZavCalcAllowed = true;
    bool ZavAideAllowed = true;
    bool ZavHelpAllowed = true;
    bool ZavTextAllowed = true;
    // 1 on a screen of at least 800 x 600 pixels, else 0.
    std::int16_t HighResolution = 1;
    std::string DefaultDir;

    // Whether the problem window is among the views of the problem on display. A practitioner
    // works each problem, new or reviewed, on its worksheet, with the problem window minimised.
    bool ProblemViewShown() const { return runMode != RunMode::Practitioner; }

    // The name tables are made on first use: most sessions that never reach a problem skip them.
    CNameList& NameList();

private:
    std::unique_ptr<CNameList> m_NameList;
};

Globals& G();

} // namespace marovin
