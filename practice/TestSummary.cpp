/*
 * Builds the plain-text results of a finished test, with every line closed by CR LF through
 * AddLine: the padded detail lines, the aid lines from AidLines, and then the templates grouped by
 * topic. TestScore and PrintedStudentName stand on their own, while BuildResultsText calls
 * MailedStudentName and AidLines.
 */
#include "practice/TestSummary.h"

#include "platform/Numbers.h"

#include <array>
#include <string_view>
#include <utility>

namespace marovin {
namespace test_summary {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

void AddLine(std::string& text, std::string_view line) {
    text += line;
    text += kLineEnd;
}

// The two leading blanks indent each aid under the heading that AidLines puts first.
std::string AidLine(std::string_view name, bool on) {
    return "  " + std::string(name) + (on ? " = On" : " = Off");
}

} // namespace
} // namespace test_summary

std::int16_t TestScore(std::int16_t attempted, std::int16_t correct) {
    if (attempted == 0) {
        return 0;
    }
    // The ratio is taken in double before CInt rounds it, so 1 of 3 gives 33.33 and becomes 33.
    return CInt(static_cast<double>(correct) / static_cast<double>(attempted) * 100.0);
}

std::string MailedStudentName(const TestDetails& details) {
    return details.firstName + " " + details.middleInitial + ". " + details.lastName;
}

std::string PrintedStudentName(const TestDetails& details) {
    return details.firstName + " " + details.middleInitial + " " + details.lastName;
}

std::vector<std::string> AidLines(const TestSummary& summary) {
    return {"Help Chosen Under Preferences:", test_summary::AidLine("ZavCalc", summary.zavCalc),
            test_summary::AidLine("ZavAide", summary.zavAide),
            test_summary::AidLine("ZavHelp", summary.zavHelp),
            test_summary::AidLine("ZavText", summary.zavText)};
}

std::string BuildResultsText(const TestSummary& summary) {
    const TestDetails& d = summary.details;
    // The labels are padded to one width so the values line up in a fixed-pitch mail reader.
    const std::array<std::pair<std::string_view, std::string>, 11> details{{
        {"Student Name:    ", MailedStudentName(d)},
        {"Student ID:      ", d.studentId},
        {"Class #:         ", d.classId},
        {"Prof. Name:      ", d.profName},
        {"Section #:       ", d.sectionId},
        {"TA Name:         ", d.taName},
        {"Start Time:      ", d.startTime},
        {"End Time:        ", d.endTime},
        {"Q. Attempted:    ", d.attempted},
        {"Number Correct:  ", d.correct},
        {"Score:           ", d.score},
    }};
    std::string text;
    for (const auto& [label, value] : details) {
        test_summary::AddLine(text, std::string(label) + value);
    }
    for (const std::string& line : AidLines(summary)) {
        test_summary::AddLine(text, line);
    }
    // A test with no entries ends after the aid lines, with no blank line and no templates
    // heading.
    if (summary.entries.empty()) {
        return text;
    }
    test_summary::AddLine(text, "");
    test_summary::AddLine(text, "Problems Attempted from the Following Templates:");
    test_summary::AddLine(text, "");
    // The view points into the topic string of the previous entry, so it stays valid only while
    // summary.entries is unchanged during the loop.
    std::string_view previousTopic;
    for (const TestTopicEntry& entry : summary.entries) {
        // Only the entry just before is compared, so a topic that comes back after another topic
        // is named a second time.
        if (entry.topic != previousTopic) {
            test_summary::AddLine(text, "    " + entry.topic);
            previousTopic = entry.topic;
        }
        test_summary::AddLine(text, "        " + entry.subTopic);
    }
    return text;
}

} // namespace marovin
