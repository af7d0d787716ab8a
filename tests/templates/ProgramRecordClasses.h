#pragma once

// The program's own record classes, told to the store while the object lives, as the program
// tells them at its start: a class for each served id, none for any other.

#include "core/TemplateClass.h"
#include "templates/GetClassFromTemplate.h"

#include <cstdint>
#include <memory>

namespace marovin::test {

class ProgramRecordClasses {
public:
    ProgramRecordClasses() {
        SetRecordClasses([](std::int16_t id) -> std::unique_ptr<TemplateClass> {
            return IsTemplateServed(id) ? GetClassFromTemplate(id) : nullptr;
        });
    }
    ~ProgramRecordClasses() { SetRecordClasses(nullptr); }
    ProgramRecordClasses(const ProgramRecordClasses&) = delete;
    ProgramRecordClasses& operator=(const ProgramRecordClasses&) = delete;
};

} // namespace marovin::test
