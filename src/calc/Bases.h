#pragma once
// Whole numbers in HEX, OCT and BIN: the texts of base-tagged levels and the bit operations.
#include "core/CalculatorModes.h"

#include <cstdint>
#include <string>

namespace vuvovo {

bool isBase(Base zBasis); // HEX, OCT or BIN
int radixOf(Base zBasis);

// Writes v, rounded half to even, in the base: uppercase, no leading zeros, negative values
// as 32-bit two's complement; BIN is the hex text with every digit as four bits.
// Throws CalcError(6) outside the 32-bit signed range.
std::string valueToBaseText(double v, Base base);

// Reads base digits (no two's complement: FFFFFFFF is 4294967295) and returns the decimal
// number text; "" for an empty text or "0". Throws CalcError(13) for a character that is
// neither a digit nor a letter.
std::string baseTextToValue(const std::string& text, Base base);

// A base level's value as a 32-bit whole number (rounded half to even); above the range is
// an overflow.
std::int32_t toInt32(double v);

// NOT v, limited to the bits of v's binary text (4 per hex digit, 31 at most).
std::int64_t bitNot(std::int64_t v);
// NOT (a XOR b), limited to the larger of the two significant bit counts.
std::int64_t bitEqv(std::int64_t a, std::int64_t b);

} // namespace vuvovo
