#pragma once

// One list of a record block's fields, used both to write the block and to read it back, so a
// field can never be written in one order and read in another. A family lists its fields once,
// in the order of the problem-file format:
//
//     void CCAPM::RecordBlock(RecordFields& r) {
//         r.PassedOverId(m_templateId).Single(m_TBill).Single(m_MktRate) ... .Integer(m_CorpIdx);
//     }
//
// and the kit runs the list with a writer or a reader, then adds the wording, the correct slot
// and the option texts that end every block. The block's bytes are part of the file format:
// stored problems are read back by position.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace marovin {

class CFile;

class RecordFields {
public:
    enum class Direction { Write, Read };

    RecordFields(CFile& file, Direction direction) : m_file(file), m_direction(direction) {}

    bool Reading() const { return m_direction == Direction::Read; }
    CFile& File() { return m_file; }

    RecordFields& Integer(std::int16_t& field);
    RecordFields& Long(std::int32_t& field);
    RecordFields& Single(float& field);
    RecordFields& Text(std::string& field);

    // The template id that opens every block. The problem window has set the id from the very
    // record before the block is read: a family either takes the stored copy into the field
    // (StoredId) or passes over it (PassedOverId).
    RecordFields& StoredId(std::int16_t& templateId) { return Integer(templateId); }
    RecordFields& PassedOverId(std::int16_t& templateId);

    // A text shown rebuilt from other fields but written back as the record brought it: a record
    // rewritten in place must keep its length. A new problem writes `shown`.
    RecordFields& KeptText(std::string& shown, std::optional<std::string>& asRead);

    // `count` singles, as many as the block says it holds. Written: the slots, 0 past them.
    // Read: each into its slot; a count beyond the slots marks the record damaged (no drawn
    // problem holds it), but every single is read so that the fields after them line up.
    RecordFields& Singles(std::span<float> slots, std::int16_t count);

private:
    template <typename T, typename Get, typename Put>
    RecordFields& Transfer(T& field, Get get, Put put) {
        if (Reading()) {
            field = (m_file.*get)();
        } else {
            (m_file.*put)(field);
        }
        return *this;
    }

    CFile& m_file;
    Direction m_direction;
};

} // namespace marovin
