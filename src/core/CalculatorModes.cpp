// The calculator's modes: their texts at the file and settings boundary.
#include "core/CalculatorModes.h"

#include <cstddef>

namespace vuvovo {

namespace {

// Each array lists its names in the order of the enumerators, because modes are converted to and
// from array indices.
constexpr std::string_view kCalcModes[] = {"RPN", "ALG"};
constexpr std::string_view kAngleUnits[] = {"DEG", "RAD", "GRAD"};
constexpr std::string_view kBases[] = {"DEC", "HEX", "OCT", "BIN"};
constexpr std::string_view kVectorForms[] = {"XYZ", "WIN"};

// A linear, case-sensitive search: the index of the first exact match is cast to the mode.
template <typename Mode, std::size_t N>
std::optional<Mode> find(const std::string_view (&names)[N], std::string_view text) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == text) return static_cast<Mode>(i);
    return std::nullopt;
}

// The names of a mode type, in the order of its values.
const auto& namesOf(CalcMode) {
    // Each overload is chosen only by its parameter type; the argument's value is never read.
    return kCalcModes;
}
const auto& namesOf(AngleUnit) {
    return kAngleUnits;
}
const auto& namesOf(Base) {
    return kBases;
}
const auto& namesOf(VectorForm) {
    return kVectorForms;
}

} // namespace

std::string_view modeText(CalcMode m) {
    // The text is found by the enumerator's underlying value, for example AngleUnit::GRAD is 2,
    // which gives "GRAD".
    return namesOf(m)[static_cast<std::size_t>(m)];
}
std::string_view modeText(AngleUnit m) {
    return namesOf(m)[static_cast<std::size_t>(m)];
}
std::string_view modeText(Base m) {
    return namesOf(m)[static_cast<std::size_t>(m)];
}
std::string_view modeText(VectorForm m) {
    return namesOf(m)[static_cast<std::size_t>(m)];
}

template <typename Mode> std::optional<Mode> modeFromText(std::string_view text) {
    // Mode{} only selects the namesOf overload.
    return find<Mode>(namesOf(Mode{}), text);
}
// The template is defined in this file, so each mode type is instantiated explicitly here.
template std::optional<CalcMode> modeFromText(std::string_view);
template std::optional<AngleUnit> modeFromText(std::string_view);
template std::optional<Base> modeFromText(std::string_view);
template std::optional<VectorForm> modeFromText(std::string_view);

} // namespace vuvovo
