// One spelling of each word everywhere a student reads it: the questions and options of every
// served id and wording, the pages and the captions of the formula pictures.

#include "core/CNameList.h"
#include "core/ProblemRunner.h"
#include "support/MarovinTest.h"
#include "templates/DrawTest.h"
#include "templates/GetClassFromTemplate.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace marovin::onespelling_test {
namespace {

// A word and the spellings of it the program does not use.
struct Spelling {
    const char* word;
    const char* others; // a regular expression, case ignored
};

// "semi-annual" (and "semi-annually"), the spelling the questions and pages use most.
constexpr Spelling kSpellings[] = {
    {"semi-annual", "semi ?annual"},
};

// Where a text spells a word otherwise: "<word>: <what was found>", or nothing.
std::vector<std::string> OtherSpellings(const std::string& text) {
    std::vector<std::string> found;
    for (const Spelling& s : kSpellings) {
        const std::regex others(s.others, std::regex::icase);
        for (auto m = std::sregex_iterator(text.begin(), text.end(), others);
             m != std::sregex_iterator(); ++m) {
            found.push_back(std::string(s.word) + ": " + m->str());
        }
    }
    return found;
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file under `folder` whose name ends in one of `extensions`.
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder,
                                              const std::vector<std::string>& extensions) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        for (const std::string& extension : extensions) {
            if (entry.is_regular_file() && entry.path().extension() == extension) {
                files.push_back(entry.path());
            }
        }
    }
    return files;
}

using OneSpelling = test::MarovinTest;

TEST_F(OneSpelling, TheSpellingsLookedForAreFoundAndTheOneUsedIsNot) {
    EXPECT_EQ(OtherSpellings("a Semiannual coupon, paid semi annually").size(), 2u);
    EXPECT_TRUE(OtherSpellings("a semi-annual coupon, paid semi-annually").empty());
}

TEST_F(OneSpelling, EveryQuestionAndOption) {
    CNameList names;
    test::ForEveryNewProblem(names, ServedTemplateIds(), 3, 977u,
                             [](const TemplateClass&, const ProblemText& shown, std::int16_t,
                                std::int16_t, std::uint32_t) {
                                 std::string text = shown.question;
                                 for (const std::string& option : shown.options) {
                                     text += "\n" + option;
                                 }
                                 EXPECT_EQ(OtherSpellings(text), std::vector<std::string>{})
                                     << text;
                             });
}

TEST_F(OneSpelling, EveryPageAndFormulaCaption) {
    // The pages of the data folder and the TeX sources of the formula pictures, in the source
    // tree beside tests/.
    const std::filesystem::path root = test::DataPath("../..");
    std::vector<std::filesystem::path> files = FilesUnder(root / "data", {".htm", ".html"});
    const std::vector<std::filesystem::path> captions =
        FilesUnder(root / "resources" / "formulas", {".tex"});
    files.insert(files.end(), captions.begin(), captions.end());
    ASSERT_GT(files.size(), 400u);
    for (const std::filesystem::path& file : files) {
        EXPECT_EQ(OtherSpellings(ReadAll(file)), std::vector<std::string>{}) << file;
    }
}

} // namespace
} // namespace marovin::onespelling_test
