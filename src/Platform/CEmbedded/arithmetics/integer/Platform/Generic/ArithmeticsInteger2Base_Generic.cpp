/*
 * Reads and writes lane A of an integer2 through a pointer, asserting first that the pointer is
 * not null.
 */
#include "ArithmeticsInteger2Base_Generic.h"

#include "CE_Log.h"

namespace
{
constexpr const char* LOG_TAG = "Arithmetic integer2";
}

integer_t integer2GetAPtr(const integer2* vec)
{
    CE_ASSERT_AS(LOG_TAG, vec, "(((void *)0) != vec)");
    return vec->A;
}

void integer2SetAPtr(integer2* vec, integer_t value)
{
    CE_ASSERT_AS(LOG_TAG, vec, "(((void *)0) != vec)");
    vec->A = value;
}
