#pragma once

// What the test summary shows, as the student sees it in its boxes: the details they typed, the
// times and the score texts. The printed test takes them from here. One byte per character
// (Latin-1), as the problem texts they are printed with.

#include <string>

namespace marovin {

struct TestDetails {
    std::string firstName;
    std::string middleInitial;
    std::string lastName;
    std::string studentId;
    std::string classId;
    std::string sectionId;
    std::string profName;
    std::string taName;
    std::string startTime;
    std::string endTime;
    std::string attempted;
    std::string correct;
    std::string score; // with its "%"
};

} // namespace marovin
