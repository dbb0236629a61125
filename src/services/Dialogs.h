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
std::optional<QString> chooseSaveFile(QWidget* parent, const QString& caption, const QString& dir,
                                      const QString& filter);
using FileChooser = std::function<std::optional<QString>(
    QWidget*, const QString& caption, const QString& dir, const QString& filter)>;
void setOpenFileChooser(FileChooser chooser);
void setSaveFileChooser(FileChooser chooser);

} // namespace vuvovo
