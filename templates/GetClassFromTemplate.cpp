#include "GetClassFromTemplate.h"

#include "platform/Dialogs.h"
#include "templates/bonds/CBV.h"
#include "templates/bonds/CIR.h"
#include "templates/equity/CCAPM.h"
#include "templates/equity/CSV.h"
#include "templates/tvm/CDCF.h"

#include <array>

namespace marovin {
namespace {

using Maker = std::unique_ptr<TemplateClass> (*)();

template <typename T> std::unique_ptr<TemplateClass> Make() {
    return std::make_unique<T>();
}

struct IdRange {
    std::int16_t first;
    std::int16_t last;
    Maker make; // nullptr while the family that serves the range is not part of the program
};

// Every range a template class serves. A family joins by naming its class's maker here.
constexpr std::array kRanges{
    IdRange{1000, 1007, Make<CBV>},    // CBV
    IdRange{1100, 1107, Make<CBV>},    // CBV
    IdRange{1200, 1213, Make<CBV>},    // CBV
    IdRange{1300, 1315, Make<CIR>},    // CIR
    IdRange{1400, 1406, nullptr},      // CAlg3
    IdRange{1410, 1414, nullptr},      // CAlg3
    IdRange{1420, 1424, nullptr},      // CAlg3
    IdRange{1430, 1436, nullptr},      // CAlg3
    IdRange{1500, 1506, Make<CDCF>},   // CDCF
    IdRange{1600, 1613, Make<CDCF>},   // CDCF
    IdRange{1700, 1701, Make<CDCF>},   // CDCF
    IdRange{1703, 1704, Make<CDCF>},   // CDCF
    IdRange{17202, 17202, Make<CDCF>}, // CDCF
    IdRange{1705, 1706, Make<CSV>},    // CSV
    IdRange{2100, 2113, Make<CSV>},    // CSV
    IdRange{1800, 1813, nullptr},      // CAlg4
    IdRange{2000, 2008, Make<CCAPM>},  // CCAPM
    IdRange{2200, 2212, nullptr},      // CPD
    IdRange{2300, 2313, nullptr},      // CCC
    IdRange{2400, 2414, nullptr},      // CPV
    IdRange{2500, 2511, nullptr},      // CFSA
};

} // namespace

bool IsTemplateServed(std::int16_t templateId) {
    for (const IdRange& range : kRanges) {
        if (templateId >= range.first && templateId <= range.last && range.make != nullptr) {
            return true;
        }
    }
    return false;
}

std::unique_ptr<TemplateClass> GetClassFromTemplate(std::int16_t templateId) {
    for (const IdRange& range : kRanges) {
        if (templateId >= range.first && templateId <= range.last && range.make != nullptr) {
            return range.make();
        }
    }
    MsgBox("GetClassFromTemplate:  No class exists for this template");
    return nullptr;
}

} // namespace marovin
