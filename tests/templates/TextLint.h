#pragma once

// A reader's check of a question text or an option, written apart from the program's own text
// helper so that the two cannot share a mistake: it names every place where the text reads
// badly (a doubled blank, a blank before punctuation, a digit glued to a letter, an article that
// does not fit the next word, a question that ends in "." or an instruction that ends in "?", a
// leading clause without the comma before its "what", a list of two rates without its comma,
// "9 basis points increase" for "9-basis-point increase", a rate moving to a bare number).

#include <cctype>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace marovin::test {

namespace lint {

inline bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}
inline bool IsAlpha(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
inline bool IsUpper(char c) {
    return std::isupper(static_cast<unsigned char>(c)) != 0;
}
inline std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}
inline bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// Whether the word is spoken from a vowel sound, as a reader says it.
inline bool SpokenWithVowel(std::string_view word) {
    while (!word.empty() && (word.front() == '$' || word.front() == '(' || word.front() == '"')) {
        word.remove_prefix(1);
    }
    if (word.empty()) {
        return false;
    }
    if (IsDigit(word.front())) {
        std::string digits;
        for (const char c : word) {
            if (IsDigit(c)) {
                digits += c;
            } else if (c != ',') {
                break;
            }
        }
        // eight, eighty, eight hundred ...; eleven and eighteen (thousand, million)
        if (digits.front() == '8') {
            return true;
        }
        return (StartsWith(digits, "11") || StartsWith(digits, "18")) && digits.size() % 3 == 2;
    }
    if (!IsAlpha(word.front())) {
        return false; // "-5.07" and "$-5.07" are read "minus"
    }
    if (word.size() >= 2 && IsUpper(word[0]) && IsUpper(word[1])) {
        // an initialism: its first letter is spoken by name
        return std::string_view("AEFHILMNORSX").find(word.front()) != std::string_view::npos;
    }
    const std::string w = Lower(word);
    for (const char* consonantSound : {"uni", "use", "usu", "uti", "ura", "eu", "one", "once"}) {
        if (StartsWith(w, consonantSound)) {
            return false;
        }
    }
    for (const char* silentH : {"hour", "honest", "honor", "honour", "heir"}) {
        if (StartsWith(w, silentH)) {
            return true;
        }
    }
    return std::string_view("aeiou").find(w.front()) != std::string_view::npos;
}

inline std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (c == ' ') {
            if (!word.empty()) {
                words.push_back(word);
            }
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) {
        words.push_back(word);
    }
    return words;
}

// Abbreviations whose full stop ends no sentence: "Inc.", "Corp.", "Co.", an initial.
inline bool EndsAbbreviation(std::string_view before) {
    const std::size_t blank = before.rfind(' ');
    const std::string_view word =
        blank == std::string_view::npos ? before : before.substr(blank + 1);
    if (word.size() == 1 && IsUpper(word.front())) {
        return true;
    }
    for (const char* a : {"Inc", "Corp", "Co", "Ltd", "Bros", "Mr", "Mrs", "Ms", "Dr", "St", "Jr",
                          "Sr", "U.S", "e.g", "i.e"}) {
        if (word == a) {
            return true;
        }
    }
    return false;
}

// Whether the text after a blank opens a new sentence that asks or instructs ("Find", "What"):
// a name that ends in an abbreviation ("Acme Inc.") may end a sentence too.
inline bool OpensQuestion(std::string_view after) {
    while (!after.empty() && after.front() == ' ') {
        after.remove_prefix(1);
    }
    for (const char* w :
         {"Find ", "What ", "How ", "Which ", "Calculate ", "Compute ", "Determine "}) {
        if (StartsWith(after, w)) {
            return true;
        }
    }
    return false;
}

// The sentences of a text, each with its closing mark.
inline std::vector<std::string_view> Sentences(std::string_view text) {
    std::vector<std::string_view> sentences;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c == '.' || c == '?' || c == '!') && (i + 1 == text.size() || text[i + 1] == ' ') &&
            !(c == '.' && EndsAbbreviation(text.substr(start, i - start)) &&
              !OpensQuestion(text.substr(i + 1)))) {
            sentences.push_back(text.substr(start, i + 1 - start));
            start = i + 1;
            while (start < text.size() && text[start] == ' ') {
                ++start;
            }
            i = start == 0 ? 0 : start - 1;
        }
    }
    if (start < text.size()) {
        sentences.push_back(text.substr(start));
    }
    return sentences;
}

// What a sentence does: ask, instruct, or state. A leading clause ("If ..., what ...") is passed
// over to the clause after its comma.
enum class Mood { Question, Instruction, Statement };

inline Mood MoodOf(std::string_view sentence) {
    static const char* const kAsking[] = {
        "what",   "how",   "which", "who", "whom", "whose", "when",  "where", "why",
        "should", "would", "is",    "are", "was",  "were",  "do",    "does",  "did",
        "will",   "can",   "could", "has", "have", "had",   "shall", "may",   "might"};
    static const char* const kTelling[] = {"find",     "calculate", "compute", "determine",
                                           "estimate", "assume",    "use",     "give",
                                           "work",     "state",     "solve",   "measure"};
    auto firstWordIn = [](std::string_view clause, const auto& list) {
        const std::vector<std::string> words = Words(clause);
        if (words.empty()) {
            return false;
        }
        std::string first = Lower(words.front());
        while (!first.empty() && !IsAlpha(first.back())) {
            first.pop_back();
        }
        for (const char* w : list) {
            if (first == w) {
                return true;
            }
        }
        return false;
    };
    auto classify = [&](std::string_view clause) {
        if (firstWordIn(clause, kAsking)) {
            return Mood::Question;
        }
        if (firstWordIn(clause, kTelling)) {
            return Mood::Instruction;
        }
        return Mood::Statement;
    };
    Mood mood = classify(sentence);
    const std::size_t comma = sentence.rfind(", ");
    const std::vector<std::string> words = Words(sentence);
    const std::string first = words.empty() ? "" : Lower(words.front());
    // A leading clause ("If ..., what is ...") leaves the asking to the clause after it; "Should
    // rates rise by ..., the price would ..." is a condition, not a question.
    bool leading = first == "should" || first == "were" || first == "had";
    for (const char* lead : {"if", "assuming", "given", "suppose", "with", "based", "after", "once",
                             "at", "in", "to", "for", "using", "as", "since", "taking"}) {
        leading = leading || first == lead;
    }
    if (leading && comma != std::string_view::npos) {
        mood = classify(sentence.substr(comma + 2));
    }
    if (mood == Mood::Statement) {
        const std::string lower = Lower(sentence);
        for (const char* verb : {"calculate", "compute", "find", "determine", "measure"}) {
            if (lower.find(std::string("to ") + verb + " ") != std::string::npos ||
                lower.find(std::string("investor ") + verb + " ") != std::string::npos) {
                mood = Mood::Instruction;
            }
        }
    }
    return mood;
}

} // namespace lint

// Every fault of an option text: what any text a student reads must not show.
inline std::vector<std::string> OptionFaults(std::string_view text) {
    using namespace lint;
    std::vector<std::string> faults;
    const auto fault = [&](std::size_t at, const std::string& what) {
        faults.push_back(what + " at " + std::to_string(at) + ": \"" +
                         std::string(text.substr(at > 12 ? at - 12 : 0, 30)) + "\"");
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "  ") == 0) {
            fault(i, "doubled blank");
        }
        // A minus before a figure that reads as zero: "-0", "-0.00", "$-0.00", "-$0.00".
        if (text[i] == '-' && (i == 0 || !IsAlpha(text[i - 1]))) {
            std::size_t j = i + 1;
            if (j < text.size() && text[j] == '$') {
                ++j;
            }
            bool digits = false;
            bool nonZero = false;
            for (; j < text.size() && (IsDigit(text[j]) || text[j] == '.' || text[j] == ','); ++j) {
                digits = digits || IsDigit(text[j]);
                nonZero = nonZero || (IsDigit(text[j]) && text[j] != '0');
            }
            if (digits && !nonZero) {
                fault(i, "a minus sign on zero");
            }
        }
    }
    if (!text.empty() && (text.front() == ' ' || text.back() == ' ')) {
        fault(0, "blank at an end");
    }
    return faults;
}

// Every fault of a question text. A table that follows the question on lines of its own is laid
// out in columns and is not read as prose.
inline std::vector<std::string> QuestionFaults(std::string_view question) {
    using namespace lint;
    const std::string_view text = question.substr(0, question.find_first_of("\r\n"));
    std::vector<std::string> faults = OptionFaults(text);
    const auto fault = [&](std::size_t at, const std::string& what) {
        faults.push_back(what + " at " + std::to_string(at) + ": \"" +
                         std::string(text.substr(at > 20 ? at - 20 : 0, 44)) + "\"");
    };
    if (text.empty()) {
        faults.push_back("no text");
        return faults;
    }
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const char c = text[i];
        const char next = text[i + 1];
        if (c == ' ' && std::string_view(",.?;:!)").find(next) != std::string_view::npos) {
            fault(i, "blank before punctuation");
        }
        if ((IsDigit(c) && IsAlpha(next)) || (IsAlpha(c) && IsDigit(next))) {
            fault(i, "digit glued to a letter");
        }
        if ((c == ',' || c == ';' || c == '?') && next != ' ' &&
            !(c == ',' && i > 0 && IsDigit(text[i - 1]) && IsDigit(next))) {
            fault(i, "no blank after punctuation");
        }
        if (c == '.' && IsAlpha(next) && i > 0 &&
            std::islower(static_cast<unsigned char>(text[i - 1])) && IsUpper(next)) {
            fault(i, "no blank after a full stop");
        }
        // "Inc.," and "Corp.?" are sound; "Inc.." and ",." are not.
        if (std::string_view(".,?;:").find(c) != std::string_view::npos &&
            std::string_view(".,?;:").find(next) != std::string_view::npos &&
            !(c == '.' && next != '.') && text.compare(i, 3, "...") != 0 &&
            !(i > 0 && text[i - 1] == '.')) {
            fault(i, "doubled punctuation");
        }
        if (c == '%' && IsAlpha(next)) {
            fault(i, "no blank after a percent sign");
        }
    }
    if (text.find('\t') != std::string_view::npos) {
        fault(0, "a tab");
    }

    // Words: articles and repeats.
    const std::vector<std::string> words = Words(text);
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
        const std::string w = Lower(words[k]);
        const bool letterName = words[k] == "A" && k > 0 &&
                                (words[k - 1] == "Stock" || words[k - 1] == "Bond" ||
                                 words[k - 1] == "Project" || words[k - 1] == "Portfolio" ||
                                 words[k - 1] == "State" || Lower(words[k - 1]) == "tranche");
        if ((w == "a" || w == "an") && !letterName) {
            const bool vowel = SpokenWithVowel(words[k + 1]);
            if (vowel != (w == "an")) {
                faults.push_back("\"" + words[k] + " " + words[k + 1] + "\"");
            }
        }
        std::string bare = w;
        while (!bare.empty() && !IsAlpha(bare.back())) {
            bare.pop_back();
        }
        if (!bare.empty() && bare == w && IsAlpha(bare.front()) && Lower(words[k + 1]) == w) {
            faults.push_back("repeated word \"" + words[k] + " " + words[k + 1] + "\"");
        }
    }

    // The ending: a question asks with "?", an instruction ends with ".", and every text asks or
    // instructs somewhere.
    const char last = text.back();
    if (last != '?' && last != '.') {
        fault(text.size() - 1, "no final question mark or full stop");
    }
    bool asks = false;
    for (const std::string_view sentence : Sentences(text)) {
        const Mood mood = MoodOf(sentence);
        const char end = sentence.back();
        asks = asks || end == '?' || mood == Mood::Instruction;
        if (mood == Mood::Question && end != '?') {
            faults.push_back("a question ends in \"" + std::string(1, end) +
                             "\": " + std::string(sentence));
        }
        if (mood == Mood::Instruction && end == '?') {
            faults.push_back("an instruction ends in \"?\": " + std::string(sentence));
        }
    }
    if (!asks) {
        faults.push_back("nothing asked: " + std::string(text));
    }

    // A leading clause ("If the total principal is $5 million, what is ...") is set off from the
    // question it leads to by a comma.
    for (const std::string_view sentence : Sentences(text)) {
        const std::vector<std::string> sentenceWords = Words(sentence);
        const std::string first = sentenceWords.empty() ? "" : Lower(sentenceWords.front());
        bool leading = false;
        for (const char* lead : {"if", "given", "assuming", "suppose", "with", "based", "using"}) {
            leading = leading || first == lead;
        }
        const std::size_t what = sentence.find(" what ");
        if (!leading || what == std::string_view::npos) {
            continue;
        }
        // "..., at what price" asks with its preposition.
        std::string_view before = sentence.substr(0, what);
        const std::size_t blank = before.rfind(' ');
        const std::string_view lastWord =
            before.substr(blank == std::string_view::npos ? 0 : blank + 1);
        for (const char* preposition : {"at", "in", "by", "for", "to", "of", "on", "from"}) {
            if (lastWord == preposition && blank != std::string_view::npos) {
                before = before.substr(0, blank);
            }
        }
        if (before.empty() || before.back() != ',') {
            faults.push_back("no comma before \"what\" after a leading clause: " +
                             std::string(sentence));
        }
    }
    // Two figures of a list, or a number of basis points used as an adjective, or a rate that
    // moves to a bare number.
    static const std::regex kListWithoutComma(R"(rate of [^ ,]+ an? [A-Za-z-]+ rate of)");
    static const std::regex kBasisPointsAdjective(
        R"([0-9]+ basis points (increase|decrease|rise|fall|drop|change|shift|move)\b)");
    static const std::regex kBareRate(
        R"(\b(increase|decrease|rise|fall)s? to -?[0-9]+\.[0-9]+([^0-9%]|$))");
    const std::string prose(text);
    if (std::regex_search(prose, kListWithoutComma)) {
        faults.push_back("two rates of a list without a comma: " + prose);
    }
    if (std::regex_search(prose, kBasisPointsAdjective)) {
        faults.push_back("\"basis points\" before the noun it describes: " + prose);
    }
    if (std::regex_search(prose, kBareRate)) {
        faults.push_back("a rate without its unit: " + prose);
    }
    return faults;
}

} // namespace marovin::test
