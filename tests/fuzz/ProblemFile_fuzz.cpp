// libFuzzer target: a problem file of arbitrary bytes is reviewed record by record (each problem
// shown as the window shows it), written back, opened for writing twice, and appended to.
// Whatever the bytes, nothing may crash, hang or trip a sanitizer, and what the file holds
// survives:
// - after every record of a review has been read and written back, the file still passes its
//   check with the same records, and every record is byte for byte what it was, except that a
//   record whose answers the walk changed holds the new answer-marker block (or, where the
//   rewrite was refused, its old bytes);
// - openings agree: a second writing opening finds the records the first found and changes no
//   byte, and a review after a writing opening shows the records the review before it showed;
// - a record appended to a sound file leaves a sound file one record longer.

#include "core/CFile.h"
#include "platform/BinaryFile.h"
#include "platform/TempFile.h"
#include "support/FakeTemplate.h"
#include "support/Fakes.h"
#include "support/Openings.h"
#include "support/WriteStops.h"
#include "templates/GetClassFromTemplate.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace problem_file_fuzz {
namespace {

using namespace marovin;

// Writes and reads a block the way template classes do (numbers, texts, answer texts), under an
// id no class of the program serves: the record appended.
class GenericTemplate final : public test::StubTemplate {
public:
    explicit GenericTemplate(std::string code = "DCF") : m_code(std::move(code)) {}
    std::string Name() const override { return m_code; }
    std::int16_t templateId() const override { return m_id; }
    void setTemplateId(std::int16_t id) override { m_id = id; }
    std::int16_t ProblemChoice() const override { return m_choice; }
    void setProblemChoice(std::int16_t choice) override { m_choice = choice; }
    std::int16_t CorrectIdx() const override { return m_correct; }
    void setCorrectIdx(std::int16_t index) override { m_correct = index; }
    std::string GenerateQuestion() override { return m_text; }
    std::string FormatAnswer(std::int16_t i) override { return m_answers[i & 3]; }
    void FileOutProblemBinary(CFile& file) override {
        file.PutInteger(m_id);
        file.PutSingle(m_value);
        file.FileOutStringBinary(m_text);
        file.PutInteger(m_choice);
        file.PutInteger(m_correct);
        for (const std::string& a : m_answers) {
            file.FileOutStringBinary(a);
        }
    }
    void FileInProblemBinary(CFile& file) override {
        m_id = file.GetInteger();
        m_value = file.GetSingle();
        m_text = file.FileInStringBinary();
        m_choice = file.GetInteger();
        m_correct = file.GetInteger();
        for (std::string& a : m_answers) {
            a = file.FileInStringBinary();
        }
    }

private:
    std::string m_code;
    std::int16_t m_id = 0;
    std::int16_t m_choice = 1;
    std::int16_t m_correct = 0;
    float m_value = 0;
    std::string m_text;
    std::string m_answers[4];
};

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// How many records a review of a sound problem file shows; -1 for a file its check refuses.
int ReviewedRecords(const std::filesystem::path& path) {
    CFile file;
    file.setName(path.string());
    file.setWarning(false);
    CTemplate ids;
    if (!file.OpenFileReview(ids)) {
        return -1;
    }
    const int count = file.count();
    file.CloseFile();
    return count;
}

// The window of a review, which notes where the record it reads ends: just after the end mark
// that follows its answer-marker block, wherever the file's position goes next (past the bytes a
// link passes over).
class EndNotingMarkers final : public AnswerMarkers {
public:
    explicit EndNotingMarkers(std::int16_t numAns) : window(numAns) {}
    void FileOutFormState(CFile& file) override { window.FileOutFormState(file); }
    void FileInFormState(CFile& file, bool setState) override {
        window.FileInFormState(file, setState);
        end = static_cast<std::size_t>(file.Position());
    }
    test::RecordingAnswerMarkers window;
    // 0-based, the end excluded: the block's end and the end mark.
    std::size_t end = 0;
};

// A broken promise is a finding: it is named and the run stops, with the input kept.
void Require(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", promise);
        std::abort();
    }
}

// A record the walk answered: where it stands (0-based, the end excluded), how many options
// its block holds and the "Correct" flag it should hold now.
struct Answered {
    std::size_t start;
    std::size_t end;
    std::int16_t answers;
    std::int16_t correct;
};

// Reviews the file as a student walking through it would, answering the records the input's
// bytes pick, and checks what is left.
void ReviewAndWriteBack(const std::filesystem::path& path, const std::uint8_t* data,
                        std::size_t size) {
    std::string before;
    std::vector<Answered> answered;
    int records = 0;
    {
        CFile review;
        review.setName(path.string());
        review.setWarning(false);
        CTemplate ids;
        if (!review.OpenFileReview(ids)) {
            return;
        }
        // A review changes nothing but the answers given: not even bytes no link reaches.
        before = ReadAll(path);
        records = review.count();
        std::string code;
        std::int16_t number = 0;
        for (std::int16_t i = 0; i < ids.count(); ++i) {
            const auto start = static_cast<std::size_t>(review.Position() - 1);
            if (!review.ReadProblemFileFormName(code)) {
                break;
            }
            auto problem = GetClassFromTemplate(ids.GetTemplateID(i));
            if (!problem) {
                // As the window passes over a record no class can show.
                std::int16_t number = 0;
                review.PassOverUnreadRecord(number);
                continue;
            }
            problem->setTemplateId(ids.GetTemplateID(i));
            EndNotingMarkers markers(problem->numAns());
            test::RecordingAnswerMarkers& window = markers.window;
            const bool accepted = review.FileInProblemBinary(&markers, *problem, true, number);
            // Written back as it was read, so only the answers the walk changes differ.
            window.state = window.lastRead;
            const std::size_t end = markers.end;
            if (accepted) {
                // Whatever numbers the block held, the problem is shown as the window shows
                // it.
                problem->FormatForVars();
                problem->GenerateQuestion();
                for (std::int16_t a = 0; a < problem->numAns(); ++a) {
                    problem->FormatAnswer(a);
                }
                if (data[static_cast<std::size_t>(i) % size] & 1) {
                    std::int16_t& correct = window.state.results[0];
                    correct = correct == 0 ? std::int16_t{-1} : std::int16_t{0};
                    answered.push_back({start, end, problem->numAns(), correct});
                }
            }
            // A damaged record is offered too: the store must pass it over.
            review.AdjustOpenFilePtr();
            review.FileOutProblemBinary(&markers, *problem, number);
            review.GetNextProb();
        }
        review.CloseFile();
    }
    const std::string after = ReadAll(path);
    Require(after.size() == before.size(), "a review keeps the length of the file");
    Require(ReviewedRecords(path) == records, "a reviewed file passes its check with its records");
    // Every record the walk did not answer is as it was; an answered one holds its new
    // "Correct" flag, the first of the three result flags that end its answer-marker block, or,
    // where its rewrite was refused, its old bytes.
    std::string expected = before;
    for (const Answered& a : answered) {
        const std::size_t markers = static_cast<std::size_t>(CFile::AnswerMarkerBytes(a.answers));
        Require(a.end > a.start && a.end <= before.size() && markers < a.end - a.start,
                "an accepted record holds its answer-marker block");
        if (after.compare(a.start, a.end - a.start, before, a.start, a.end - a.start) == 0) {
            continue;
        }
        const std::size_t flag = a.end - 1 - 6;
        expected.replace(flag, 2, reinterpret_cast<const char*>(&a.correct), 2);
    }
    Require(after == expected, "a record keeps its bytes but for the answers given");
}

// A program stopped at any moment of an append: the disk holds the writes up to one of them,
// that one cut short. Each such file must open with every record it held before, and at most
// the one appended (linked in by the opening when it stands whole).
void RequireEveryStopSound(const std::string& before,
                           const std::vector<BinaryFile::WriteEvent>& writes, int records) {
    static const std::filesystem::path stopped = CreateTempFile("zfs");
    test::ForEachStop(before, writes, false,
                      [records](std::size_t, std::size_t, std::size_t, const std::string& disk) {
                          {
                              std::ofstream out(stopped, std::ios::binary | std::ios::trunc);
                              out.write(disk.data(), static_cast<std::streamsize>(disk.size()));
                          }
                          const int sound = test::OpenedRecords(stopped.string());
                          Require(sound == records || sound == records + 1,
                                  "an append stopped at any moment leaves every earlier record");
                      });
}

} // namespace
} // namespace problem_file_fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace marovin;
    // As the program does: a writing opening asks the classes about records no link reaches.
    static const bool classes = [] {
        SetRecordClasses([](std::int16_t id) -> std::unique_ptr<TemplateClass> {
            return IsTemplateServed(id) ? GetClassFromTemplate(id) : nullptr;
        });
        return true;
    }();
    (void)classes;
    static const std::filesystem::path path = CreateTempFile("zfz");
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    if (size > 0) {
        problem_file_fuzz::ReviewAndWriteBack(path, data, size);
    }
    const auto reviewed = test::ShownRecords(path.string());
    const int records = test::OpenedRecords(path.string());
    if (records >= 0) {
        const std::string opened = problem_file_fuzz::ReadAll(path);
        problem_file_fuzz::Require(test::OpenedRecords(path.string()) == records,
                                   "a second writing opening finds the records the first found");
        problem_file_fuzz::Require(problem_file_fuzz::ReadAll(path) == opened,
                                   "a second writing opening changes no byte");
        problem_file_fuzz::Require(
            test::ShownRecords(path.string()) == reviewed,
            "a review after a writing opening shows the records the review before it showed");
    }
    if (records >= 0 && records < CFile::kMaxRecords) {
        const std::string before = problem_file_fuzz::ReadAll(path);
        std::vector<BinaryFile::WriteEvent> writes;
        BinaryFile::SetWriteObserver([&writes](const BinaryFile::WriteEvent& e) {
            if (e.path == path) {
                writes.push_back(e);
            }
        });
        CFile save;
        save.setName(path.string());
        save.setWarning(false);
        problem_file_fuzz::Require(save.OpenFileSave(), "a sound file opens for appending");
        problem_file_fuzz::GenericTemplate problem;
        test::RecordingAnswerMarkers unanswered(problem.numAns());
        save.FileOutProblemBinary(&unanswered, problem, 1);
        save.CloseFile();
        BinaryFile::SetWriteObserver(nullptr);
        problem_file_fuzz::Require(test::OpenedRecords(path.string()) == records + 1,
                                   "appending leaves a sound file one record longer");
        problem_file_fuzz::RequireEveryStopSound(before, writes, records);
    }
    return 0;
}
