#pragma once
// Renderings of 2D and 3D values: components joined by the display form's separator,
// cut with an ellipsis where they would not fit in 22 characters.
#include <string>

namespace vuvovo {

std::string formatPair(const std::string& a, const std::string& b, const std::string& separator);
std::string formatTriple(const std::string& a, const std::string& b, const std::string& c,
                         const std::string& separator);

} // namespace vuvovo
