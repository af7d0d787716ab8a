#include "practice/TestSummary.h"

#include "platform/Numbers.h"

#include <array>
#include <string_view>
#include <utility>

namespace marovin {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

void AddLine(std::string& text, std::string_view line) {
    text += line;
    text += kLineEnd;
}

std::string AidLine(std::string_view name, bool on) {
    return "  " + std::string(name) + (on ? " = On" : " = Off");
}

} // namespace

std::int16_t TestScore(std::int16_t attempted, std::int16_t correct) {
    if (attempted == 0) {
        return 0;
    }
    return CInt(static_cast<double>(correct) / static_cast<double>(attempted) * 100.0);
}

std::string MailedStudentName(const TestDetails& details) {
    return details.firstName + " " + details.middleInitial + ". " + details.lastName;
}

std::string PrintedStudentName(const TestDetails& details) {
    return details.firstName + " " + details.middleInitial + " " + details.lastName;
}

std::vector<std::string> AidLines(const TestSummary& summary) {
    return {"Help Chosen Under Preferences:", AidLine("ZavCalc", summary.zavCalc),
            AidLine("ZavAide", summary.zavAide), AidLine("ZavHelp", summary.zavHelp),
            AidLine("ZavText", summary.zavText)};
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
        AddLine(text, std::string(label) + value);
    }
    for (const std::string& line : AidLines(summary)) {
        AddLine(text, line);
    }
    if (summary.entries.empty()) {
        return text;
    }
    AddLine(text, "");
    AddLine(text, "Problems Attempted from the Following Templates:");
    AddLine(text, "");
    std::string_view previousTopic;
    for (const TestTopicEntry& entry : summary.entries) {
        if (entry.topic != previousTopic) {
            AddLine(text, "    " + entry.topic);
            previousTopic = entry.topic;
        }
        AddLine(text, "        " + entry.subTopic);
    }
    return text;
}

} // namespace marovin
