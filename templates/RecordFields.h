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
//
// A figure lists the range its field can hold beside it, `.Single(m_TBill, {0.3, 70})`: read
// outside it, the record is damaged. A family whose questions show figures rebuilt from the
// fields read checks them once the block is read (TemplateBase::RebuildFromRecord).

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace marovin {

class CFile;

// The figures a stored field can hold: every figure the family's draws give, with room (about an
// order of magnitude where the field's meaning allows), so that no drawn problem is ever refused,
// while a figure that no problem could hold (a growth of 20,000 %, a pool of $9.99E+11 million)
// marks its record damaged. Both ends belong to the range, each as the single nearest it.
struct FigureRange {
    double low;
    double high;

    // Finite, within both ends, and either zero or a single held to its full precision: a
    // figure too small for that comes out of no draw, and would show as "9.999946E-41".
    bool Holds(double figure) const;
};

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

    // The same fields with the range each can hold: a figure read outside it marks the record
    // damaged, and is read all the same so that the fields after it line up. Written as it is.
    RecordFields& Single(float& field, FigureRange range);
    RecordFields& Singles(std::span<float> slots, std::int16_t count, FigureRange range);

    // A figure a question shows rebuilt from the fields read: outside `range` the record is
    // damaged. Nothing of it is in the file.
    RecordFields& Rebuilt(double figure, FigureRange range);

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
