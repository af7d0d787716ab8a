/*
 * Maps template ids to template family classes. kFamilies holds each family's Serves test, its id
 * list and a factory, and every lookup walks it in array order. If two tables held one id, the
 * earlier family would win. IsTemplateServed and GetClassFromTemplate use the same test, so they
 * agree on which ids exist. ServedTemplateIds gathers every table's ids.
 */
#include "templates/GetClassFromTemplate.h"

#include "platform/Dialogs.h"
#include "templates/bonds/CBV.h"
#include "templates/bonds/CIR.h"
#include "templates/corporate/CPV.h"
#include "templates/corporate/CCC.h"
#include "templates/corporate/CFSA.h"
#include "templates/equity/CCAPM.h"
#include "templates/equity/CPD.h"
#include "templates/equity/CSV.h"
#include "templates/options/CAlg4.h"
#include "templates/mortgages/CAlg3.h"
#include "templates/tvm/CDCF.h"

#include <algorithm>
#include <array>

namespace marovin {
namespace get_class_from_template {
namespace {

// A family of the program: which ids its sub-topic table holds, and how to make its object.
struct Family {
    bool (*serves)(std::int16_t);
    std::vector<std::int16_t> (*ids)();
    std::unique_ptr<TemplateClass> (*make)();
};

// A captureless lambda converts to a plain function pointer, which lets each entry and the whole
// array be constexpr.
template <typename T> constexpr Family FamilyOf() {
    return {&T::Serves, &T::ServedIds,
            []() -> std::unique_ptr<TemplateClass> { return std::make_unique<T>(); }};
}

// Every family of the program. A family joins by naming its class here; its ids come from its
// table.
constexpr std::array kFamilies{
    FamilyOf<CDCF>(),  FamilyOf<CBV>(), FamilyOf<CIR>(),  FamilyOf<CAlg3>(),
    FamilyOf<CAlg4>(), FamilyOf<CSV>(), FamilyOf<CPD>(),  FamilyOf<CCAPM>(),
    FamilyOf<CCC>(),   FamilyOf<CPV>(), FamilyOf<CFSA>(),
};

} // namespace
} // namespace get_class_from_template

bool IsTemplateServed(std::int16_t templateId) {
    return std::ranges::any_of(get_class_from_template::kFamilies,
                               [templateId](const get_class_from_template::Family& family) {
                                   return family.serves(templateId);
                               });
}

std::unique_ptr<TemplateClass> GetClassFromTemplate(std::int16_t templateId) {
    for (const get_class_from_template::Family& family : get_class_from_template::kFamilies) {
        if (family.serves(templateId)) {
            return family.make();
        }
    }
    // An unknown id gets a message box and a null result, which callers have to check.
    MsgBox("GetClassFromTemplate:  No class exists for this template");
    return nullptr;
}

std::vector<std::int16_t> ServedTemplateIds() {
    std::vector<std::int16_t> ids;
    for (const get_class_from_template::Family& family : get_class_from_template::kFamilies) {
        const std::vector<std::int16_t> own = family.ids();
        ids.insert(ids.end(), own.begin(), own.end());
    }
    // The ids come out ascending rather than grouped by family, and duplicates are kept.
    std::ranges::sort(ids);
    return ids;
}

} // namespace marovin
