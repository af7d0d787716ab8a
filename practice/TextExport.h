#pragma once

// Problems as plain text, for the student to read, keep or print: the problems of a run (stored
// records rebuilt through their templates, the problem on display, and new problems for the
// rest of the set), a finished test with the student's details and score, and a whole test
// generated from a sub-topic selection. Each text is written through two temporary text files
// (the problem blocks, and "Answers:" with one line per problem), which are read back and
// deleted before the export returns, so no export leaves a file behind.
//
// Stored records are read from a byte copy of the source file: the open file and its position
// are never disturbed, and the copy is registered for deletion at exit. A stored record that
// cannot be rebuilt (damaged, or of an id no class serves) is passed over through the chain,
// as a review passes over it, and the export goes on with the next; the caller names the ones
// passed over to the student (PassedOverMessage).

#include "core/TemplateClass.h"
#include "practice/TestSummary.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace marovin {

class CFile;
class CTemplate;

using TemplateMaker = std::function<std::unique_ptr<TemplateClass>(std::int16_t)>;

struct ExportedText {
    std::string problems;
    std::string answers; // empty when the answers follow each problem
    // The numbers of the stored problems within the export that could not be rebuilt, in
    // order.
    std::vector<std::int16_t> passedOver;
    std::string Joined() const { return problems + answers; }
};

// The problem on display, as the problem window shows it.
struct ShownProblem {
    std::string question;
    std::vector<std::string> options;
    std::int16_t correctIdx = 0;
    // Its number in the run (the problem-number label).
    std::int16_t number = 0;
};

struct ProblemExport {
    // The file whose stored records come first; null exports no stored record.
    CFile* source = nullptr;
    // The problem on display, when it is exported after the stored records. A problem that the
    // source already holds (its number is within the source's records) is not exported twice.
    std::optional<ShownProblem> shown;
    // The problem set standing at the problem on display; new problems continue from there.
    const CTemplate* problemSet = nullptr;
    // True when the source is the run's temporary file, whose records follow the set from its
    // first entry: problem n is then always the set's entry for n.
    bool recordsFollowSet = false;
    TemplateMaker factory;
    // Called after each text file is opened (the main window's File menu follows it).
    std::function<void()> textFileOpened;
};

// Problems startNum to endNum (stored records first, then the problem on display, then new
// problems up to endNum), each with its options and correct option inline or, with
// answersAtBottom, in the answer list. Nothing when a text file could not be opened ("Unable to
// open temporary file." has been shown).
std::optional<ExportedText> WriteProblemsToText(const ProblemExport& job, std::int16_t startNum,
                                                std::int16_t endNum, bool answersAtBottom);

// A finished test: a heading with the date, the student's details and the aids the test
// allowed, the stored records of the set (no new problems), the answer list with the option the
// student chose for each problem, and the score lines.
std::optional<ExportedText> WriteTestToText(const ProblemExport& job, const TestSummary& summary);

// Every problem of the set, new, with the answer list; progress(p) after each problem with the
// share of the problems before it, 0 to 100. Nothing when a text file could not be opened.
std::optional<ExportedText> GenerateTestText(const CTemplate& problemSet,
                                             const TemplateMaker& factory,
                                             const std::function<void(std::int16_t)>& progress,
                                             const std::function<void()>& textFileOpened = {});

// "25% complete".
std::string ProgressText(std::int16_t percent);

// What the student is told of the stored problems an export passed over, named by their
// numbers in the file (as a review numbers them); `fileTitle` is empty for the run's own file.
// Empty when none was passed over.
std::string PassedOverMessage(const std::vector<std::int16_t>& numbers,
                              const std::string& fileTitle);

} // namespace marovin
