/*
 * Reads and fills the two lanes of a FractionalVector through pointers, asserting before the
 * access that the pointer is not null.
 */
#include "ArithmeticsFixedVector_Generic.h"

Fractional FractionalVectorGetAPtr(const FractionalVector* vec)
{
    CE_ASSERT_AS(ARITHMETIC_FIXED_LOG_TAG, vec, "(vec != ((void *)0))");
    return vec->A;
}

Fractional FractionalVectorGetBPtr(const FractionalVector* vec)
{
    CE_ASSERT_AS(ARITHMETIC_FIXED_LOG_TAG, vec, "(vec != ((void *)0))");
    return vec->B;
}

void FractionalVectorMakePtr(FractionalVector* pDst, Fractional a, Fractional b)
{
    CE_ASSERT_AS(ARITHMETIC_FIXED_LOG_TAG, pDst, "(pDst != ((void *)0))");
    *pDst = {a, b};
}
