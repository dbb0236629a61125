#pragma once
// Text read from the program's files, as UTF-8. The program writes UTF-8; files of the older
// Windows program are in its code page (Windows-1252), where German names carry ä, ö, ü, ß.
#include <string>
#include <string_view>

namespace vuvovo {

// Whether the bytes are UTF-8 throughout: no overlong form, no surrogate, nothing beyond
// U+10FFFF, no sequence cut short.
bool isValidUtf8(std::string_view bytes);

// Valid UTF-8 is returned as it is; anything else is read as Windows-1252 and converted.
std::string utf8FromFileText(std::string_view bytes);

} // namespace vuvovo
