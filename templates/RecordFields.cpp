#include "templates/RecordFields.h"

#include "core/CFile.h"

namespace marovin {

RecordFields& RecordFields::Integer(std::int16_t& field) {
    return Transfer(field, &CFile::GetInteger, &CFile::PutInteger);
}

RecordFields& RecordFields::Long(std::int32_t& field) {
    return Transfer(field, &CFile::GetLong, &CFile::PutLong);
}

RecordFields& RecordFields::Single(float& field) {
    return Transfer(field, &CFile::GetSingle, &CFile::PutSingle);
}

RecordFields& RecordFields::Text(std::string& field) {
    return Transfer(field, &CFile::FileInStringBinary, &CFile::FileOutStringBinary);
}

RecordFields& RecordFields::PassedOverId(std::int16_t& templateId) {
    if (Reading()) {
        [[maybe_unused]] const std::int16_t stored = m_file.GetInteger();
    } else {
        m_file.PutInteger(templateId);
    }
    return *this;
}

RecordFields& RecordFields::KeptText(std::string& shown, std::optional<std::string>& asRead) {
    if (Reading()) {
        shown = m_file.FileInStringBinary();
        asRead = shown;
    } else {
        m_file.FileOutStringBinary(asRead ? *asRead : shown);
    }
    return *this;
}

RecordFields& RecordFields::Singles(std::span<float> slots, std::int16_t count) {
    if (Reading() && count > static_cast<std::int16_t>(slots.size())) {
        m_file.RejectRecord();
    }
    for (std::int16_t t = 0; t < count; ++t) {
        const auto slot = static_cast<std::size_t>(t);
        if (Reading()) {
            const float value = m_file.GetSingle();
            if (slot < slots.size()) {
                slots[slot] = value;
            }
        } else {
            m_file.PutSingle(slot < slots.size() ? slots[slot] : 0.0f);
        }
    }
    return *this;
}

} // namespace marovin
