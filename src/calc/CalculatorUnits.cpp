// The unit converter's Convert, run on level 1 like a unary key.
#include "calc/Calculator.h"

#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "core/Utf8.h"
#include "units/UnitTable.h"

namespace vuvovo {

void Calculator::Convert(const UnitConversion& conversion) {
    const Row& level1 = stack_[1];
    // A number read from the front of a base, 2D or 3D text would be written back as a real
    // under a tag that says otherwise; an entry typed in a base is such a text too.
    if (!level1.tag.empty() || trimBlanks(level1.text).empty()) return;
    if (stack_.entryOpen() && zBasis_ != Base::DEC) return;
    if (anyCursorMode()) LeaveCursorModes();
    SaveLastStack();
    try {
        const double result = conversion.convert(readNumber(level1.text));
        stack_[1].text = alignRight(numberText(result));
        if (stack_.entryOpen()) finishEntryInPlace();
        RefreshDisplay();
    } catch (const CalcError& e) {
        fail(e.number());
    }
}

} // namespace vuvovo
