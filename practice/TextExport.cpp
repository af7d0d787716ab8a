#include "practice/TextExport.h"

#include "core/CFile.h"
#include "core/CFileText.h"
#include "core/CTemplate.h"
#include "core/Globals.h"
#include "core/NumberText.h"
#include "core/ProblemSession.h"
#include "core/TempFiles.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace marovin {
namespace text_export {
namespace {

constexpr std::size_t kMaxOptions = 4;

// At most four options fit the layout of an exported problem.
ProblemText Clipped(ProblemText problem) {
    if (problem.options.size() > kMaxOptions) {
        problem.options.resize(kMaxOptions);
    }
    return problem;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The problems file and, when the answers go to the bottom, the answers file of one export.
// Whatever happens, both are gone when the export ends.
class ExportFiles {
public:
    ExportFiles() = default;
    ExportFiles(const ExportFiles&) = delete;
    ExportFiles& operator=(const ExportFiles&) = delete;
    ~ExportFiles() {
        m_problems.EmptyFile();
        m_answers.EmptyFile();
    }

    // `failure` is shown when a file cannot be opened (empty: only the temporary-file message).
    bool Open(bool withAnswers, const std::string& failure, const std::function<void()>& opened) {
        if (!OpenOne(m_problems, failure, opened)) {
            return false;
        }
        if (withAnswers) {
            if (!OpenOne(m_answers, failure, opened)) {
                m_problems.EmptyFile();
                return false;
            }
            m_answers.WriteLine("Answers:");
            m_answers.BlankLine();
        }
        m_withAnswers = withAnswers;
        return true;
    }

    CFileText& problems() { return m_problems; }
    CFileText& answers() { return m_answers; }

    // Problem number n: its block headed by n, and its correct option inline or as an answer
    // line. Block and answer line carry the one number, which is the one a message naming the
    // problems passed over uses too, whatever problems are left out before it.
    void Write(std::int16_t n, const ProblemText& problem) {
        const auto count = static_cast<std::int16_t>(problem.options.size());
        const std::string correct = std::to_string(problem.correctIdx + 1);
        if (m_withAnswers) {
            m_problems.WriteQuestion(n, problem.question, problem.options, count);
            m_answers.WriteLine(std::to_string(n) + ".  " + correct);
        } else {
            m_problems.WriteQuestionAndAnswer(n, problem.question, problem.options, count, correct);
        }
    }

    ExportedText Collect() {
        ExportedText text;
        text.problems = Finish(m_problems);
        if (m_withAnswers) {
            text.answers = Finish(m_answers);
        }
        return text;
    }

private:
    static bool OpenOne(CFileText& file, const std::string& failure,
                        const std::function<void()>& opened) {
        if (!OpenTempTextFile(file)) {
            if (!failure.empty()) {
                MsgBox(failure, MsgButtons::Ok, MsgIcon::Critical);
            }
            return false;
        }
        if (opened) {
            opened();
        }
        return true;
    }

    static std::string Finish(CFileText& file) {
        file.CloseFile();
        std::string text = ReadAll(file.Name());
        file.EmptyFile();
        return text;
    }

    CFileText m_problems;
    CFileText m_answers;
    bool m_withAnswers = false;
};

// The problems of an export, each worked through one session in turn. An id that no class
// serves is told to the student once rather than once per problem.
class Sessions {
public:
    // `last` is the wording the first new problem must not repeat.
    Sessions(const TemplateMaker& factory, LastWording last) : m_factory(factory) {
        m_tally.lastWording = last;
    }

    // The session set up for a problem of the id; null when no class serves it.
    ProblemSession* Start(std::int16_t id) {
        if (!m_factory || m_unserved.contains(id)) {
            return nullptr;
        }
        std::unique_ptr<TemplateClass> problem = m_factory(id);
        if (!problem) {
            m_unserved.insert(id);
            return nullptr;
        }
        m_session.Start(std::move(problem), &G().NameList(), id);
        return &m_session;
    }

    // A new problem of the id, its wording drawn so that it differs from the previous
    // problem's when both share the id.
    std::optional<ProblemText> New(std::int16_t id) {
        ProblemSession* session = Start(id);
        if (!session) {
            return std::nullopt;
        }
        session->New(NewProblemOrder::GeneratedTest);
        return Clipped(session->Shown());
    }

private:
    const TemplateMaker& m_factory;
    std::set<std::int16_t> m_unserved;
    RunTally m_tally;
    ProblemSession m_session{m_tally};
};

// Reads the stored records of a byte copy of the source, in file order. A copy that is not a
// sound problem file reads as no records.
class StoredRecords {
public:
    explicit StoredRecords(CFile* source) {
        if (!source || !source->IsFileOpen()) {
            return;
        }
        m_copy.SetFileList(&G().TempFileList);
        m_copy.OpenFileTempSave();
        if (!m_copy.IsFileOpen()) {
            return;
        }
        m_copy.CloseFile();
        source->CopyFileOpen(m_copy);
        m_reader.setName(m_copy.Name());
        m_reader.settitle(m_copy.title());
        m_reader.setWarning(false);
        if (!m_reader.OpenFileReview(m_ids)) {
            m_ids = CTemplate();
        }
    }
    StoredRecords(const StoredRecords&) = delete;
    StoredRecords& operator=(const StoredRecords&) = delete;
    ~StoredRecords() {
        if (m_reader.IsFileOpen()) {
            m_reader.CloseFile();
        }
    }

    std::int16_t count() const { return m_reader.IsFileOpen() ? m_reader.count() : 0; }

    // Calls write(i, problem) for each record i (1-based) that can be rebuilt and passedOver(i)
    // for each that cannot. Either way the reader then stands where the chain says the next
    // record begins, so one bad record costs only itself.
    void ForEach(Sessions& sessions,
                 const std::function<void(std::int16_t, const ProblemText&)>& write,
                 const std::function<void(std::int16_t)>& passedOver) {
        for (std::int16_t i = 1; i <= count(); ++i) {
            std::string code;
            if (!m_reader.ReadProblemFileFormName(code)) {
                return;
            }
            m_ids.NextTemplate();
            ProblemSession* session = sessions.Start(m_ids.ID());
            if (!session) {
                std::int16_t number = 0;
                m_reader.PassOverUnreadRecord(number);
                passedOver(i);
                continue;
            }
            const bool whole = session->Load(
                [this, session] {
                    std::int16_t number = 0;
                    return m_reader.FileInProblemBinary(nullptr, *session->Template(), false,
                                                        number);
                },
                StoredProblemOrder::Printed);
            if (whole) {
                write(i, Clipped(session->Shown()));
            } else {
                passedOver(i); // damaged: its reading has moved on to the next record
            }
        }
    }

private:
    CFile m_copy;
    CFile m_reader;
    CTemplate m_ids;
};

std::optional<ProblemText> ShownText(const ProblemExport& job, std::int16_t storedCount) {
    if (!job.shown || job.shown->number <= storedCount) {
        return std::nullopt;
    }
    return ProblemText{job.shown->question, job.shown->options, job.shown->correctIdx};
}

} // namespace
} // namespace text_export

std::optional<ExportedText> WriteProblemsToText(const ProblemExport& job, std::int16_t startNum,
                                                std::int16_t endNum, bool answersAtBottom) {
    text_export::ExportFiles files;
    if (!files.Open(answersAtBottom, "Unable to open temporary file.", job.textFileOpened)) {
        return std::nullopt;
    }
    const auto inRange = [&](std::int32_t n) { return n >= startNum && n <= endNum; };
    text_export::Sessions sessions(job.factory, LastWording{});
    text_export::StoredRecords stored(job.source);
    const std::int16_t count = stored.count();
    std::vector<std::int16_t> passedOver;
    stored.ForEach(
        sessions,
        [&](std::int16_t i, const ProblemText& problem) {
            if (inRange(i)) {
                files.Write(i, problem);
            }
        },
        [&](std::int16_t i) {
            if (inRange(i)) {
                passedOver.push_back(i);
            }
        });

    std::int32_t next = count + 1;
    if (const std::optional<ProblemText> shown = text_export::ShownText(job, count)) {
        if (inRange(next)) {
            files.Write(static_cast<std::int16_t>(next), *shown);
        }
        ++next;
    }

    if (next <= endNum && job.problemSet && job.problemSet->count() > 0) {
        CTemplate set;
        job.problemSet->Copy(set);
        // The set's cursor stands at the problem on display, which need not be the last one
        // exported (the student may have gone back); a run's own records follow the set from its
        // first entry, so there problem n is the set's entry for n.
        const bool followNumbers = job.recordsFollowSet;
        for (std::int32_t n = next; n <= endNum; ++n) {
            std::int16_t id = 0;
            if (followNumbers) {
                id = set.GetTemplateID(static_cast<std::int16_t>((n - 1) % set.count()));
            } else {
                set.NextTemplate();
                id = set.ID();
            }
            const std::optional<ProblemText> problem = sessions.New(id);
            if (problem && n >= startNum) {
                files.Write(static_cast<std::int16_t>(n), *problem);
            }
        }
    }
    ExportedText text = files.Collect();
    text.passedOver = std::move(passedOver);
    return text;
}

std::optional<ExportedText> WriteTestToText(const ProblemExport& job, const TestSummary& summary) {
    text_export::ExportFiles files;
    if (!files.Open(true, "Unable to open temporary file.", job.textFileOpened)) {
        return std::nullopt;
    }
    const TestDetails& details = summary.details;
    CFileText& problems = files.problems();
    problems.BlankLine();
    problems.WriteLine("Student Name: " + PrintedStudentName(details));
    problems.WriteLine("Student ID: " + details.studentId);
    problems.WriteLine("Class #: " + details.classId);
    problems.WriteLine("Section #: " + details.sectionId);
    problems.WriteLine("Prof. Name: " + details.profName);
    problems.WriteLine("TA Name: " + details.taName);
    problems.WriteLine("Start Time: " + details.startTime);
    problems.WriteLine("Finish Time: " + details.endTime);
    problems.BlankLine();

    text_export::Sessions sessions(job.factory, LastWording{});
    text_export::StoredRecords stored(job.source);
    const std::int16_t count = stored.count();
    const std::int16_t setSize = job.problemSet ? job.problemSet->count() : 0;
    std::vector<std::int16_t> passedOver;
    stored.ForEach(
        sessions,
        [&](std::int16_t i, const ProblemText& problem) {
            if (i <= setSize) {
                files.Write(i, problem);
            }
        },
        [&](std::int16_t i) {
            if (i <= setSize) {
                passedOver.push_back(i);
            }
        });
    if (const std::optional<ProblemText> shown = text_export::ShownText(job, count)) {
        const auto number = static_cast<std::int16_t>(count + 1);
        files.Write(number, *shown);
    }

    CFileText& answers = files.answers();
    answers.BlankLine();
    answers.WriteLine("Questions Attempted: " + details.attempted);
    answers.WriteLine("Questions Correct: " + details.correct);
    answers.WriteLine("Percentage Score: " + details.score);
    ExportedText text = files.Collect();
    text.passedOver = std::move(passedOver);
    return text;
}

std::optional<ExportedText> GenerateTestText(const CTemplate& problemSet,
                                             const TemplateMaker& factory,
                                             const std::function<void(std::int16_t)>& progress,
                                             const std::function<void()>& textFileOpened) {
    text_export::ExportFiles files;
    if (!files.Open(true, {}, textFileOpened)) {
        return std::nullopt;
    }
    text_export::Sessions sessions(factory, LastWording{-1, -1});
    const std::int16_t total = problemSet.count();
    for (std::int16_t n = 0; n < total; ++n) {
        const std::int16_t id = problemSet.GetTemplateID(n);
        if (const std::optional<ProblemText> problem = sessions.New(id)) {
            // Numbered as the blocks are, so a skipped id leaves no gap between the two lists.
            files.Write(static_cast<std::int16_t>(files.problems().count() + 1), *problem);
        }
        if (progress) {
            progress(CInt(static_cast<double>(n) / total * 100.0));
        }
    }
    return files.Collect();
}

std::string ProgressText(std::int16_t percent) {
    return std::to_string(percent) + "% complete";
}

std::string PassedOverMessage(const std::vector<std::int16_t>& numbers,
                              const std::string& fileTitle) {
    if (numbers.empty()) {
        return {};
    }
    // Three or more in a row read as one span. A hostile file may have thousands passed over:
    // the box names the first spans and counts the rest, so it stays readable on any screen.
    constexpr std::size_t kMostNamed = 10;
    std::vector<std::string> named;
    std::size_t counted = 0;
    for (std::size_t k = 0; k < numbers.size();) {
        std::size_t last = k;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1) {
            ++last;
        }
        if (named.size() == kMostNamed) {
            counted = numbers.size() - k;
            break;
        }
        if (last - k >= 2) {
            named.push_back(std::to_string(numbers[k]) + " to " + std::to_string(numbers[last]));
        } else {
            last = k;
            named.push_back(std::to_string(numbers[k]));
        }
        k = last + 1;
    }
    if (counted > 0) {
        named.push_back(AddThousandsSeparators(std::to_string(counted)) + " more");
    }
    std::string list = named.front();
    for (std::size_t k = 1; k < named.size(); ++k) {
        list += (k + 1 == named.size() ? " and " : ", ") + named[k];
    }
    const bool one = numbers.size() == 1;
    const std::string where = fileTitle.empty() ? "of this run" : "of the file '" + fileTitle + "'";
    return (one ? "Problem " : "Problems ") + list + " " + where + " cannot be shown and " +
           (one ? "is" : "are") + " not printed.";
}

} // namespace marovin
