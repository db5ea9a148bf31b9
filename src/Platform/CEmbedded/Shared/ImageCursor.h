// Moving the fields of a record to or from an image.
#pragma once

#include "FilterSections.h"

#include <cstddef>

/// The place and direction of an image writer. One call of Move, with the fields in wire order, serves writing,
/// reading and counting alike.
class ImageCursor
{
public:
    ImageCursor(uint32_t* pImage, int32_t* pIndex, ImageOp operation)
        : m_pImage(pImage), m_pIndex(pIndex), m_operation(operation)
    {
    }

    /// Cannot fail; the status lets a writer return the call.
    template <class... Fields>
    VALG_STATUS Move(Fields&... fields) const
    {
        (MoveField(fields), ...);
        return VALG_STATUS_OK;
    }

    /// Whether Move changes the record.
    bool IsReading() const { return m_pImage && m_operation == IMAGE_READ; }

private:
    void MoveField(int32_t& word) const { FractionalCompact_BinaryImage(m_pImage, m_pIndex, m_operation, &word); }
    void MoveField(uint32_t& word) const { MoveField(reinterpret_cast<int32_t&>(word)); }
    void MoveField(FractionalVector& lanes) const { Move(lanes.A, lanes.B); }
    void MoveField(integer2& lanes) const { Move(lanes.A, lanes.B); }
    void MoveField(FractionalFloat& x) const { FractionalFloat_BinaryImage(m_pImage, m_pIndex, m_operation, &x); }
    void MoveField(APF_FixedCoefs_t& x) const { APF_ControlFixed_BinaryImage(m_pImage, m_pIndex, m_operation, &x); }
    void MoveField(BQ_FixedCoefs_t& x) const { BQ_ControlFixed_BinaryImage(m_pImage, m_pIndex, m_operation, &x); }
    void MoveField(BQ2_FixedCoefs_t& x) const { BQ2_ControlFixed_BinaryImage(m_pImage, m_pIndex, m_operation, &x); }

    /// Low word first.
    void MoveField(uint64_t& value) const
    {
        auto low = static_cast<uint32_t>(value);
        auto high = static_cast<uint32_t>(value >> 32);
        Move(low, high);
        value = uint64_t{high} << 32 | low;
    }

    template <class Field, size_t N>
    void MoveField(Field (&fields)[N]) const
    {
        for (Field& field : fields)
            MoveField(field);
    }

    uint32_t* m_pImage;
    int32_t* m_pIndex;
    ImageOp m_operation;
};
