#pragma once
// Colour and file dialogs go through here, so tests and the driver can answer them.
#include <QColor>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace vuvovo {

// The chosen colour, or nothing when the user cancelled.
std::optional<QColor> chooseColour(QWidget* parent, const QColor& initial);
using ColourChooser = std::function<std::optional<QColor>(QWidget*, const QColor&)>;
void setColourChooser(ColourChooser chooser); // empty: the real dialog

// A file to open / to save, or nothing when cancelled. `filter` as QFileDialog takes it.
std::optional<QString> chooseOpenFile(QWidget* parent, const QString& caption, const QString& dir,
                                      const QString& filter);
// As desktop programs do, a name given without an extension gets the filter's, and a file
// that this name then hits is only overwritten after a Yes to the question (asked through the
// message service; No or Cancel: nothing chosen). A name given in full was confirmed by the
// dialog itself, so an installed chooser stands for the whole dialog.
std::optional<QString> chooseSaveFile(QWidget* parent, const QString& caption, const QString& dir,
                                      const QString& filter);
using FileChooser = std::function<std::optional<QString>(
    QWidget*, const QString& caption, const QString& dir, const QString& filter)>;

// The extension a save takes from `filter` (its first name filter, its first pattern "*.ext"):
// "max" for "MatrixFile (*.max)", "" where the pattern names none ("*", "*.*").
QString filterExtension(const QString& filter);
// `path` with ".ext" added when its file name has no dot and it is no folder.
QString withFilterExtension(const QString& path, const QString& filter);
void setOpenFileChooser(FileChooser chooser);
void setSaveFileChooser(FileChooser chooser);

} // namespace vuvovo
