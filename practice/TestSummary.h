#pragma once

// The summary of a finished test as it leaves the program in writing: the student's details and
// score as the summary window shows them, the aids the test allowed, and the templates the
// problems came from. The window e-mails the text built here; the printed test takes the same
// details.

#include "practice/TestDetails.h"

#include <cstdint>
#include <string>
#include <vector>

namespace marovin {

// Where one problem of the test came from, by the titles the selection windows showed.
struct TestTopicEntry {
    std::string topic;
    std::string subTopic;
};

struct TestSummary {
    TestDetails details;
    // The aids allowed under the test preferences.
    bool zavCalc = false;
    bool zavAide = false;
    bool zavHelp = false;
    bool zavText = false;
    // One entry per problem of the test, in problem order.
    std::vector<TestTopicEntry> entries;
};

// The percentage of correct answers as a whole number, halves to the even neighbour (1 of 8 is
// 12, 3 of 8 is 38); 0 when nothing was attempted.
std::int16_t TestScore(std::int16_t attempted, std::int16_t correct);

// The student's name as the mailed results give it: the middle initial as typed with a full stop
// and a blank after it, even where the box was left empty ("Ada B. Lovelace", "Ada . Lovelace").
std::string MailedStudentName(const TestDetails& details);
// The student's name as the printed test gives it: the three boxes as typed, one blank between
// each ("Ada B Lovelace").
std::string PrintedStudentName(const TestDetails& details);

// The aids the test allowed, a heading and one line each ("  ZavCalc = On").
std::vector<std::string> AidLines(const TestSummary& summary);

// The summary as lines ending in CR LF, the last one too: the details under 17-character
// labels, the aids, and, when the test had problems, their topics and sub-topics, each topic
// named again whenever it differs from the one before.
std::string BuildResultsText(const TestSummary& summary);

} // namespace marovin
