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

std::string StudentName(const TestDetails& details) {
    // The initial as typed, with or without its stop and blanks around it: the name gives it
    // one stop, or leaves it out with nothing of it when nothing else is there.
    std::string_view initial = details.middleInitial;
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!initial.empty() && (blank(initial.back()) || initial.back() == '.')) {
        initial.remove_suffix(1);
    }
    while (!initial.empty() && blank(initial.front())) {
        initial.remove_prefix(1);
    }
    std::string name = details.firstName;
    if (!initial.empty()) {
        name += " ";
        name += initial;
        name += ".";
    }
    return name + " " + details.lastName;
}

std::vector<std::string> AidLines(const TestSummary& summary) {
    return {"Help Chosen Under Preferences:", AidLine("ZavCalc", summary.zavCalc),
            AidLine("ZavAide", summary.zavAide), AidLine("ZavHelp", summary.zavHelp),
            AidLine("ZavText", summary.zavText)};
}

std::string BuildResultsText(const TestSummary& summary) {
    const TestDetails& d = summary.details;
    // The labels are padded to one width so the values line up in a fixed-pitch mail reader.
    const std::array<std::pair<std::string_view, std::string>, 12> details{{
        {"Student Name:    ", StudentName(d)},
        {"Student ID:      ", d.studentId},
        {"Class #:         ", d.classId},
        {"Prof. Name:      ", d.profName},
        {"Section #:       ", d.sectionId},
        {"TA Name:         ", d.taName},
        {"Date:            ", d.date},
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
