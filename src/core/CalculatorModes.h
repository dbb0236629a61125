#pragma once
// The calculator's modes. Inside the program a mode is one of these values; its text (the
// enumerator's name) exists only where a mode crosses a boundary: the settings file, the
// stack file's base tags and the driver's `mode` word. `Calculator` names them as its own
// (Calculator::Base and so on); they are declared here, below every model and service, so
// that the stack, the base conversions and the settings can use them too.
#include <optional>
#include <string_view>

namespace vuvovo {

enum class CalcMode { RPN, ALG };
enum class AngleUnit { DEG, RAD, GRAD };
enum class Base { DEC, HEX, OCT, BIN };
enum class VectorForm { XYZ, WIN };

// "RPN", "DEG", "HEX", "XYZ": the mode's stored text.
std::string_view modeText(CalcMode m);
std::string_view modeText(AngleUnit m);
std::string_view modeText(Base m);
std::string_view modeText(VectorForm m);

// The mode a stored text names, or nothing for any other text (case matters: "deg" is no
// angle unit).
template <typename Mode> std::optional<Mode> modeFromText(std::string_view text);

} // namespace vuvovo
