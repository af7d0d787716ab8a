/*
 * Carries out each field of a record block in one direction. When writing, the field's value goes
 * to the file; when reading, the file's value goes into the field. The ranged forms read exactly
 * as the plain ones do, then mark the record through RejectRecord. The byte positions of the
 * fields after them stay the same.
 */
#include "templates/RecordFields.h"

#include "core/CFile.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace marovin {

bool FigureRange::Holds(double figure) const {
    // A nonzero figure below the smallest normal single fails, and so does NaN, since every
    // comparison with it is false. The ends are rounded to single first, so a bound of 0.3 admits
    // the single nearest it.
    const bool fullPrecision =
        figure == 0.0 || std::abs(figure) >= std::numeric_limits<float>::min();
    return figure >= static_cast<float>(low) && figure <= static_cast<float>(high) && fullPrecision;
}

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
        // The stored id is read only to move past it; the field keeps the id the window set.
        [[maybe_unused]] const std::int16_t stored = m_file.GetInteger();
    } else {
        m_file.PutInteger(templateId);
    }
    return *this;
}

RecordFields& RecordFields::KeptText(std::string& shown, std::optional<std::string>& asRead) {
    if (Reading()) {
        shown = m_file.FileInStringBinary();
        // The text as read is kept, so writing the record back gives the same bytes whatever shown
        // becomes.
        asRead = shown;
    } else {
        m_file.FileOutStringBinary(asRead ? *asRead : shown);
    }
    return *this;
}

RecordFields& RecordFields::Singles(std::span<float> slots, std::int16_t count) {
    // A negative count fails this test and the loop below never runs, so nothing is read.
    if (Reading() && count > static_cast<std::int16_t>(slots.size())) {
        m_file.RejectRecord();
        // The figures no slot takes are passed over unread: the record is damaged whatever they
        // are, and the fields after them line up all the same.
        Singles(slots, static_cast<std::int16_t>(slots.size()));
        // With count 7 and 5 slots, 5 singles are read and 2 × 4 = 8 bytes are skipped, four bytes
        // to a single.
        m_file.Skip(4 * (std::int64_t{count} - static_cast<std::int64_t>(slots.size())));
        return *this;
    }
    for (std::int16_t t = 0; t < count; ++t) {
        const auto slot = static_cast<std::size_t>(t);
        if (Reading()) {
            const float value = m_file.GetSingle();
            if (slot < slots.size()) {
                slots[slot] = value;
            }
        } else {
            // When writing, a count past the slots is padded with 0, so the block holds as many
            // singles as its count says.
            m_file.PutSingle(slot < slots.size() ? slots[slot] : 0.0f);
        }
    }
    return *this;
}

RecordFields& RecordFields::Single(float& field, FigureRange range) {
    Single(field);
    if (Reading() && !range.Holds(field)) {
        m_file.RejectRecord();
    }
    return *this;
}

RecordFields& RecordFields::Singles(std::span<float> slots, std::int16_t count, FigureRange range) {
    Singles(slots, count);
    if (Reading()) {
        // Only the slots the block filled; a count past them has marked the record already.
        const std::size_t held =
            count < 0 ? 0 : std::min(slots.size(), static_cast<std::size_t>(count));
        for (std::size_t slot = 0; slot < held; ++slot) {
            if (!range.Holds(slots[slot])) {
                m_file.RejectRecord();
            }
        }
    }
    return *this;
}

RecordFields& RecordFields::Rebuilt(double figure, FigureRange range) {
    if (Reading() && !range.Holds(figure)) {
        m_file.RejectRecord();
    }
    return *this;
}

} // namespace marovin
