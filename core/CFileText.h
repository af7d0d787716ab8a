#pragma once

// A plain-text export of numbered questions, options and answers (printing problems, generating
// a test). Lines end in CR LF, as the files are printed and mailed from any desktop:
//   Problem 3
//   <question>
//   1.  <option>
//   ...
//   (empty line)
// and, with the answers inline, "Answer = <option number>" and two empty lines. Groups are
// numbered 1, 2, 3 from the file's last reset, or by the number the writer gives each (a
// problem's own number, so that a printout and its answer list number alike whichever problems
// it leaves out).

#include <cstdint>
#include <fstream>
#include <span>
#include <string>

namespace marovin {

class CFileText {
public:
    const std::string& Name() const { return m_Name; }
    void setName(std::string Filename) { m_Name = std::move(Filename); }
    const std::string& title() const { return m_title; }
    void settitle(std::string fileTitle) { m_title = std::move(fileTitle); }
    bool IsFileOpen() const { return m_FileState == 1; }
    std::int16_t count() const { return m_count; }

    void OpenFile();
    void CloseFile();
    void EmptyFile();

    void WriteQuestion(const std::string& questionStr, std::span<const std::string> options,
                       std::int16_t optionSize);
    void WriteQuestionAndAnswer(const std::string& questionStr,
                                std::span<const std::string> options, std::int16_t optionSize,
                                const std::string& answerStr);
    // The same groups headed by `number` in place of the running count, which still counts them.
    void WriteQuestion(std::int16_t number, const std::string& questionStr,
                       std::span<const std::string> options, std::int16_t optionSize);
    void WriteQuestionAndAnswer(std::int16_t number, const std::string& questionStr,
                                std::span<const std::string> options, std::int16_t optionSize,
                                const std::string& answerStr);
    void WriteAnswer(const std::string& answerStr);
    void WriteLine(const std::string& lineStr);
    void BlankLine();
    void WriteProblem(const std::string& questionStr);

private:
    void Put(const std::string& text);

    std::ofstream m_File;
    std::string m_Name;
    std::string m_title;
    std::int16_t m_FileState = 0;
    std::int16_t m_count = 0;
};

} // namespace marovin
