/*
 * Creates the name tables on first request and one Globals object on first call.
 */
#include "core/Globals.h"

namespace marovin {

CNameList& Globals::NameList() {
    if (!m_NameList) {
        m_NameList = std::make_unique<CNameList>();
    }
    return *m_NameList;
}

Globals& G() {
    static Globals globals;
    return globals;
}

} // namespace marovin
