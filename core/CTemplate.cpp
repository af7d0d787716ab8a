#include "core/CTemplate.h"

#include "platform/Dialogs.h"

#include <string>

namespace marovin {

void CTemplate::AddTemplate(std::int16_t templateId) {
    if (count() >= kMaxIds) {
        MsgBox("CTemplate:AddTemplate:  problem set is full");
        return;
    }
    if (count() >= m_capacity) {
        m_capacity = static_cast<std::int16_t>(m_capacity + 10);
        m_ids.reserve(static_cast<std::size_t>(m_capacity));
    }
    m_ids.push_back(templateId);
}

void CTemplate::NextTemplate() {
    if (count() <= 0) {
        m_cursor = -1;
    } else if (m_cursor < count() - 1) {
        ++m_cursor;
    } else {
        m_cursor = 0;
    }
}

void CTemplate::PrevTemplate() {
    if (count() <= 0) {
        m_cursor = -1;
    } else if (m_cursor <= 0) {
        m_cursor = static_cast<std::int16_t>(count() - 1);
    } else {
        --m_cursor;
    }
}

std::int16_t CTemplate::ID() const {
    if (m_cursor < 0 || m_cursor >= count()) {
        return -1;
    }
    return m_ids[static_cast<std::size_t>(m_cursor)];
}

bool CTemplate::IsLastTemplate() const {
    return count() > 0 && m_cursor >= count() - 1;
}

std::int16_t CTemplate::GetTemplateID(std::int16_t idx) const {
    if (idx < 0 || idx >= count()) {
        MsgBox(std::string(kProgramTitle) + " Error!", MsgButtons::Ok, MsgIcon::Critical);
        return -1;
    }
    return m_ids[static_cast<std::size_t>(idx)];
}

void CTemplate::Copy(CTemplate& objToModify) const {
    // Through the public members, so a copy into a set that already holds ids behaves as adding
    // them one by one would. The ids are taken first: a set may be copied onto itself.
    const std::vector<std::int16_t> ids = m_ids;
    const std::int16_t cursor = m_cursor;
    for (const std::int16_t id : ids) {
        objToModify.AddTemplate(id);
    }
    for (int i = 0; i <= cursor; ++i) {
        objToModify.NextTemplate();
    }
}

} // namespace marovin
