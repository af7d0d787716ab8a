#pragma once

// What the problem-file tests do to a save file over and over: append a problem to it, see an
// opening for saving refused, record the writes it is handed, and find its records in its bytes.

#include "core/CFile.h"
#include "core/TemplateClass.h"
#include "platform/BinaryFile.h"
#include "platform/MarovinError.h"
#include "support/FakeTemplate.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace marovin::test {

// The 1-based start of each record of a sound file, worked from its bytes: each next pointer
// stands 8 bytes after its record's start.
inline std::vector<std::int32_t> RecordStarts(const std::string& bytes) {
    std::vector<std::int32_t> starts;
    for (std::int32_t p = 1; p != -1;) {
        starts.push_back(p);
        std::memcpy(&p, bytes.data() + p - 1 + 8, 4);
    }
    return starts;
}

// One fake-template problem holding `text`, unanswered, written into the open `file` as the
// student leaves it.
inline void Append(CFile& file, const std::string& text) {
    RecordingAnswerMarkers window;
    FakeTemplate problem(1500, text);
    file.FileOutProblemBinary(&window, problem, 1);
}

// File > Append on the file at `path` with the problem `problem` holds, unanswered; then File >
// Close.
inline void AppendTo(const std::string& path, TemplateClass& problem) {
    CFile save;
    save.setName(path);
    ASSERT_TRUE(save.OpenFileSave());
    RecordingAnswerMarkers markers(problem.numAns());
    save.FileOutProblemBinary(&markers, problem, 1);
    save.CloseFile();
}

inline void AppendTo(const std::string& path, const std::string& text) {
    FakeTemplate problem(1500, text);
    AppendTo(path, problem);
}

// Why the opening of `file` (named already) for saving threw; no reason, and the failure
// `opened`, when it did not throw.
inline std::error_code SaveRefusal(CFile& file, const char* opened) {
    try {
        file.OpenFileSave();
    } catch (const MarovinError& refused) {
        return refused.reason();
    }
    ADD_FAILURE() << opened;
    return {};
}

// Records the writes handed to the file at `path`, in order, from its making until Stop or its
// end.
class WriteRecorder {
public:
    explicit WriteRecorder(std::filesystem::path path) {
        BinaryFile::SetWriteObserver(
            [this, path = std::move(path)](const BinaryFile::WriteEvent& e) {
                if (e.path == path) {
                    m_Writes.push_back(e);
                }
            });
    }
    ~WriteRecorder() { BinaryFile::SetWriteObserver(nullptr); }
    WriteRecorder(const WriteRecorder&) = delete;
    WriteRecorder& operator=(const WriteRecorder&) = delete;

    std::vector<BinaryFile::WriteEvent> Stop() {
        BinaryFile::SetWriteObserver(nullptr);
        return std::move(m_Writes);
    }

private:
    std::vector<BinaryFile::WriteEvent> m_Writes;
};

} // namespace marovin::test
