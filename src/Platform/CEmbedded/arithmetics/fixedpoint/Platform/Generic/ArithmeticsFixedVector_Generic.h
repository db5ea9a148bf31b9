// Fractionals in two lanes.
#pragma once

#include "ArithmeticsFixed_Generic.h"

/// One Fractional for each channel: lane A is the first channel's.
struct FractionalVector
{
    Fractional A;
    Fractional B;
};

Fractional FractionalVectorGetAPtr(const FractionalVector* vec);
Fractional FractionalVectorGetBPtr(const FractionalVector* vec);
void FractionalVectorMakePtr(FractionalVector* pDst, Fractional a, Fractional b);

constexpr FractionalVector FractionalVectorFromDoubles(double a, double b)
{
    return {FractionalFromDouble(a), FractionalFromDouble(b)};
}

constexpr FractionalVector InBothLanes(Fractional x)
{
    return {x, x};
}
