#include "services/Dialogs.h"

#include <QColorDialog>
#include <QFileDialog>

namespace vuvovo {

namespace {
ColourChooser& colourChooser() {
    static ColourChooser c;
    return c;
}
FileChooser& openChooser() {
    static FileChooser c;
    return c;
}
FileChooser& saveChooser() {
    static FileChooser c;
    return c;
}
} // namespace

void setColourChooser(ColourChooser chooser) {
    colourChooser() = std::move(chooser);
}
void setOpenFileChooser(FileChooser chooser) {
    openChooser() = std::move(chooser);
}
void setSaveFileChooser(FileChooser chooser) {
    saveChooser() = std::move(chooser);
}

std::optional<QColor> chooseColour(QWidget* parent, const QColor& initial) {
    if (colourChooser()) return colourChooser()(parent, initial);
    const QColor c = QColorDialog::getColor(initial, parent);
    if (!c.isValid()) return std::nullopt;
    return c;
}

std::optional<QString> chooseOpenFile(QWidget* parent, const QString& caption, const QString& dir,
                                      const QString& filter) {
    if (openChooser()) return openChooser()(parent, caption, dir, filter);
    const QString f = QFileDialog::getOpenFileName(parent, caption, dir, filter);
    if (f.isEmpty()) return std::nullopt;
    return f;
}

std::optional<QString> chooseSaveFile(QWidget* parent, const QString& caption, const QString& dir,
                                      const QString& filter) {
    if (saveChooser()) return saveChooser()(parent, caption, dir, filter);
    const QString f = QFileDialog::getSaveFileName(parent, caption, dir, filter);
    if (f.isEmpty()) return std::nullopt;
    return f;
}

} // namespace vuvovo
