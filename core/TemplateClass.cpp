/*
 * Holds the class-code list, the program-wide maker of template classes that the file store
 * consults, and the wording draw that avoids repeats.
 */
#include "core/TemplateClass.h"

#include "platform/Numbers.h"
#include "platform/Random.h"

#include <utility>

namespace marovin {

const std::string& TemplateNameList() {
    static const std::string codes = "CAP CC1 DCF BV1 SV1 PD1 IR1 AL3 AL4 PV1 FSA";
    return codes;
}

namespace template_class {
namespace {

// A function-local static, so the maker exists at first use whatever the order of static
// initialization; it stays empty until SetRecordClasses.
RecordClassMaker& Maker() {
    static RecordClassMaker maker;
    return maker;
}

} // namespace
} // namespace template_class

void SetRecordClasses(RecordClassMaker maker) {
    template_class::Maker() = std::move(maker);
}

const RecordClassMaker& RecordClasses() {
    return template_class::Maker();
}

std::int16_t RandomChoiceNoRepeat(std::int16_t n, std::int16_t choice, std::int16_t& lastChoice,
                                  std::int16_t templateId, std::int16_t& lastTemplateId) {
    // With a single wording the redraw could never leave the remembered choice.
    if (n >= 2) {
        // Example: n = 3, lastChoice 2, same template id: a drawn 2 is drawn again until another
        // value comes; a new template id skips the loop.
        while (choice == lastChoice && templateId == lastTemplateId) {
            choice = static_cast<std::int16_t>(Int(static_cast<float>(n) * Rnd()) + 1.0f);
        }
    }
    // The pair is remembered even when n is below 2.
    lastChoice = choice;
    lastTemplateId = templateId;
    return choice;
}

} // namespace marovin
