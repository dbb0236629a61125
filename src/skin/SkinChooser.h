#pragma once
// The calculator's skin: the background picture of its face, chosen by the user and kept
// under the setting "Skin".
#include <QString>

class QWidget;

namespace vuvovo {

// The "Skins" folder of the data folder, with every shipped skin copied in (a skin the user
// deleted comes back; one the user made or changed is kept).
QString skinsFolder();

// The open dialog's filter for skin pictures.
QString skinFileFilter();

// Start-up: shows the picture named by "Skin" (default: the shipped "blue1neg.bmp") behind the
// calculator's keys. A picture that is missing or cannot be read leaves the built-in face, and
// nothing is reported. True when the picture was shown.
bool applySkinFromSettings();

// The options window's "Skin" button and the menu entry "Skins": the user picks a picture; it
// becomes the calculator's background and its path is saved under "Skin" once it has loaded.
// A picture that cannot be read gives a message and changes nothing. Cancelling re-applies the
// stored skin, and changes nothing when that cannot be loaded either.
void runSkinChooser(QWidget* parent);

} // namespace vuvovo
