// Plain integers, alone and in two lanes.
#pragma once

#include <cstdint>

using integer_t = int32_t;

/// One integer for each channel: lane A is the first channel's.
struct integer2
{
    integer_t A;
    integer_t B;
};

integer_t integer2GetAPtr(const integer2* vec);
void integer2SetAPtr(integer2* vec, integer_t value);

inline integer2 operator+(integer2 x, integer2 y)
{
    return {x.A + y.A, x.B + y.B};
}
