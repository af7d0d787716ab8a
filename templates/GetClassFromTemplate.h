#pragma once

// The factory: the one place that knows every family (its kFamilies list), so that the core,
// which only knows the TemplateClass contract, never includes a family. The problem window, the
// run, the text export, the fuzz target and the tests ask it for a template by id; the sweep
// tests and the benchmark walk ServedTemplateIds, so a family named in kFamilies is covered
// without another line.

#include "core/TemplateClass.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace marovin {

// A new template object for the class that serves `templateId`, nothing assigned to it. For an
// id that no class serves it shows "GetClassFromTemplate:  No class exists for this template"
// and returns nothing: the caller skips that problem.
std::unique_ptr<TemplateClass> GetClassFromTemplate(std::int16_t templateId);

// Whether a class serves `templateId`, without a word to the student.
bool IsTemplateServed(std::int16_t templateId);

// Every id a class of the program serves, in ascending order: the ids of the families' sub-topic
// tables.
std::vector<std::int16_t> ServedTemplateIds();

} // namespace marovin
