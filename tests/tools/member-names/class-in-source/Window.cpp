// A class a source file defines for itself keeps the rules as a header's does.
#include "Mixed.h"

namespace {

class Local {
    int m_Count = 0;
    int m_added = 0;
};

} // namespace
