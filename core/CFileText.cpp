/*
 * Writes numbered question groups, options and answers as CR LF text through one append-mode
 * stream. OpenFile and CloseFile track whether it is open in m_FileState. EmptyFile closes and
 * removes the file and restarts the running count. Each Write method builds its whole group as one
 * string and hands it to Put, which throws when the file is not open or the write fails.
 */
#include "core/CFileText.h"

#include "platform/Dialogs.h"
#include "platform/MarovinError.h"

#include <filesystem>

namespace marovin {
namespace c_file_text {
namespace {

constexpr const char* kNewLine = "\r\n";
const std::string kHeading = "Problem ";
const std::string kAnswer = "Answer = ";

} // namespace
} // namespace c_file_text

void CFileText::OpenFile() {
    if (IsFileOpen()) {
        MsgBox("CFileText:OpenFile: file is already open");
        return;
    }
    if (m_Name.empty()) {
        MsgBox("CFileText:OpenFile: assign a name to this file before opening it");
        return;
    }
    // Appends to what is there: the callers empty the file first.
    m_File.open(m_Name, std::ios::binary | std::ios::out | std::ios::app);
    if (m_File.is_open()) {
        m_FileState = 1;
    }
}

void CFileText::CloseFile() {
    if (!IsFileOpen()) {
        MsgBox("CFileText:CloseFile: File is not open");
        return;
    }
    m_File.close();
    m_FileState = 0;
}

void CFileText::EmptyFile() {
    if (IsFileOpen()) {
        m_File.close();
        m_FileState = 0;
    }
    std::error_code ignored;
    if (std::filesystem::is_regular_file(m_Name, ignored)) {
        std::filesystem::remove(m_Name, ignored);
    }
    // The next unnumbered group is headed "Problem 1" again.
    m_count = 0;
}

void CFileText::Put(const std::string& text) {
    if (!IsFileOpen()) {
        throw MarovinError("CFileText: writing to '" + m_Name + "', which is not open");
    }
    m_File << text;
    if (!m_File) {
        throw MarovinError("CFileText: cannot write '" + m_Name + "'");
    }
}

void CFileText::WriteQuestion(const std::string& questionStr, std::span<const std::string> options,
                              std::int16_t optionSize) {
    // Numbered by the running count: after two groups the next is headed "Problem 3", and the
    // overload it calls then raises the count to 3.
    WriteQuestion(static_cast<std::int16_t>(m_count + 1), questionStr, options, optionSize);
}

void CFileText::WriteQuestion(std::int16_t number, const std::string& questionStr,
                              std::span<const std::string> options, std::int16_t optionSize) {
    // Counted even when the caller supplies its own number, so count() always gives the number of
    // groups written.
    ++m_count;
    std::string group = c_file_text::kHeading + std::to_string(number) + c_file_text::kNewLine +
                        questionStr + c_file_text::kNewLine;
    // Stops at the smaller of optionSize and options.size(): optionSize 5 with 3 options writes
    // "1." to "3.", and a zero or negative optionSize writes no option.
    for (std::int16_t j = 1; j <= optionSize && static_cast<std::size_t>(j) <= options.size();
         ++j) {
        group += std::to_string(j) + ".  " + options[static_cast<std::size_t>(j - 1)] +
                 c_file_text::kNewLine;
    }
    // The extra CR LF is the empty line that closes the group.
    Put(group + c_file_text::kNewLine);
}

void CFileText::WriteQuestionAndAnswer(const std::string& questionStr,
                                       std::span<const std::string> options,
                                       std::int16_t optionSize, const std::string& answerStr) {
    WriteQuestionAndAnswer(static_cast<std::int16_t>(m_count + 1), questionStr, options, optionSize,
                           answerStr);
}

void CFileText::WriteQuestionAndAnswer(std::int16_t number, const std::string& questionStr,
                                       std::span<const std::string> options,
                                       std::int16_t optionSize, const std::string& answerStr) {
    WriteQuestion(number, questionStr, options, optionSize);
    // The answer line ends in one CR LF, followed by two more for the empty lines after it.
    Put(c_file_text::kAnswer + answerStr + c_file_text::kNewLine + c_file_text::kNewLine +
        c_file_text::kNewLine);
}

void CFileText::WriteAnswer(const std::string& answerStr) {
    // Unlike the inline form, only one empty line follows the answer.
    Put(c_file_text::kAnswer + answerStr + c_file_text::kNewLine + c_file_text::kNewLine);
}

void CFileText::WriteLine(const std::string& lineStr) {
    Put(lineStr + c_file_text::kNewLine);
}

void CFileText::BlankLine() {
    Put(c_file_text::kNewLine);
}

void CFileText::WriteProblem(const std::string& questionStr) {
    ++m_count;
    std::string lines;
    // Writes four quoted lines: the heading, an empty line, the question and an empty line. With
    // m_count 4 the first line is "\"Problem 4\"".
    for (const std::string& item : {c_file_text::kHeading + std::to_string(m_count), std::string(),
                                    questionStr, std::string()}) {
        lines += "\"" + item + "\"" + c_file_text::kNewLine;
    }
    Put(lines);
}

} // namespace marovin
