#pragma once
// Editable combo boxes whose text is what the user typed. Qt's editable QComboBox completes
// typing inline from its list, may insert the text as a new entry on Enter, and takes the
// entry that matches the text as picked when editing ends. Here the list only offers: an
// entry replaces the text only when the user picks it (popup, arrow keys, wheel), and only
// such a pick emits `activated`.
class QComboBox;

namespace vuvovo {

// Makes `box` editable on these terms; call it once, after creating the box and before
// connecting to it.
void makeTypedComboBox(QComboBox* box);

} // namespace vuvovo
