/*
 * Sends colour, open and save choices either to an installed chooser or to Qt's dialogs. Each
 * chooser lives in a function-local static, and an empty std::function there means the real
 * dialog. chooseSaveFile adds the selected filter's extension to a name given without one. Only
 * when that changed the name and the new name hits an existing file does it ask through
 * askQuestion before allowing the replacement. filterExtension and withFilterExtension do the text
 * work for this.
 */
#include "services/Dialogs.h"

#include "services/MessageService.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace vuvovo {

namespace {
// Statics local to a function are built on first use, so a setter called before any dialog still
// finds an object to assign to.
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

// The real save dialog. It adds the chosen filter's extension itself and asks before it
// replaces a file, staying open on No; a platform dialog may do neither, which the caller
// makes up for. `selectedFilter` is the filter the user left chosen.
std::optional<QString> runSaveDialog(QWidget* parent, const QString& caption, const QString& dir,
                                     const QString& filter, QString& selectedFilter) {
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The suffix follows the filter shown first and, through the connection below, each filter the
    // user picks, so the dialog itself adds the matching extension.
    dialog.setDefaultSuffix(filterExtension(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& f) { dialog.setDefaultSuffix(filterExtension(f)); });
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    // A dialog that was accepted without naming a file counts as a cancel.
    if (files.isEmpty() || files.first().isEmpty()) return std::nullopt;
    // Only this path updates the filter. With an installed chooser, chooseSaveFile keeps the whole
    // filter string, and its first entry gives the extension.
    selectedFilter = dialog.selectedNameFilter();
    return files.first();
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

QString filterExtension(const QString& filter) {
    // Only the first of the ";;"-separated filters counts. For example, "MatrixFile (*.max);;All
    // (*)" gives "MatrixFile (*.max)"; the bracket captures "*.max", and the result is "max".
    const QString first = filter.split(QStringLiteral(";;")).value(0);
    // The patterns stand in brackets after the filter's name, or make up the whole filter.
    static const QRegularExpression bracketed(QStringLiteral("\\(([^()]*)\\)\\s*$"));
    const QRegularExpressionMatch m = bracketed.match(first);
    // A filter without brackets, such as "*.txt *.csv", is itself the list of patterns, and its
    // first pattern gives "txt".
    const QString patterns = m.hasMatch() ? m.captured(1) : first;
    static const QRegularExpression separator(QStringLiteral("[ ;]+"));
    const QString pattern = patterns.split(separator, Qt::SkipEmptyParts).value(0);
    // \w+ with the anchors rejects "*" and "*.*", and also "*.tar.gz", because a dot is not a word
    // character; each of these yields "".
    static const QRegularExpression extension(QStringLiteral("^\\*\\.(\\w+)$"));
    const QRegularExpressionMatch e = extension.match(pattern);
    return e.hasMatch() ? e.captured(1) : QString();
}

QString withFilterExtension(const QString& path, const QString& filter) {
    const QString extension = filterExtension(filter);
    const QFileInfo info(path);
    // Any dot in the file name counts as an extension, so "data.v2" stays as it is. A path ending
    // in a separator has an empty file name and is also left unchanged.
    if (extension.isEmpty() || info.fileName().isEmpty() ||
        info.fileName().contains(QLatin1Char('.')) || info.isDir())
        return path;
    return path + QLatin1Char('.') + extension;
}

std::optional<QColor> chooseColour(QWidget* parent, const QColor& initial) {
    // An installed chooser answers alone; its nullopt means the choice was cancelled.
    if (colourChooser()) return colourChooser()(parent, initial);
    const QColor c = QColorDialog::getColor(initial, parent);
    if (!c.isValid()) return std::nullopt;
    return c;
}

std::optional<QString> chooseOpenFile(QWidget* parent, const QString& caption, const QString& dir,
                                      const QString& filter) {
    if (openChooser()) return openChooser()(parent, caption, dir, filter);
    // Qt's dialog returns an empty name on cancel, which becomes nullopt.
    const QString f = QFileDialog::getOpenFileName(parent, caption, dir, filter);
    if (f.isEmpty()) return std::nullopt;
    return f;
}

std::optional<QString> chooseSaveFile(QWidget* parent, const QString& caption, const QString& dir,
                                      const QString& filter) {
    // Starts as the whole filter, so an installed chooser, which reports no selected filter, takes
    // the extension from the first filter.
    QString selectedFilter = filter;
    const std::optional<QString> given =
        saveChooser() ? saveChooser()(parent, caption, dir, filter)
                      : runSaveDialog(parent, caption, dir, filter, selectedFilter);
    // Nothing chosen, or an empty name, passes through unchanged, and the extension is never added
    // to it.
    if (!given || given->isEmpty()) return given;
    const QString path = withFilterExtension(*given, selectedFilter);
    // No question is asked when the name was already complete, because the dialog asked itself, or
    // when the extended name is new. For example, "report" with "MatrixFile (*.max)" becomes
    // "report.max", and only if that file exists is the user asked.
    if (path == *given || !QFileInfo::exists(path)) return path;
    const QString question =
        QCoreApplication::translate("Dialogs", "%1 already exists.\nDo you want to replace it?")
            .arg(QFileInfo(path).fileName());
    // The question has only Yes and No, and a No ends the whole choice rather than reopening the
    // dialog.
    if (askQuestion(parent, question, caption, false) != Answer::Yes) return std::nullopt;
    return path;
}

} // namespace vuvovo
