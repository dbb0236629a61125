// The German of Qt's own dialogs and buttons comes and goes with the program's German.
#include "services/Language.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <gtest/gtest.h>

using namespace vuvovo;

namespace {

QString cancelButtonText() {
    QMessageBox box(QMessageBox::Information, QStringLiteral("t"), QStringLiteral("x"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    // The Cancel button's own text, which may carry an '&' marking its shortcut.
    return box.button(QMessageBox::Cancel)->text();
}

} // namespace

TEST(Language, QtsOwnTextsFollowTheLanguage) {
    const struct {
        const char* mode;
        const char* cancel;
        const char* fileDialogOpen;
    } cases[] = {
        {"Deu", "Abbrechen", "Öffnen"}, {"Eng", "Cancel", "Open"}, {"Deu", "Abbrechen", "Öffnen"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        setLanguage(QLatin1String(c.mode));
        // Qt's own translation, read directly in its context.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QString::fromUtf8(c.cancel));
        EXPECT_EQ(cancelButtonText().remove(QLatin1Char('&')), QString::fromUtf8(c.cancel));
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"),
                  QString::fromUtf8(c.fileDialogOpen));
    }
    // The program's own German is still there beside Qt's.
    setLanguage(QStringLiteral("Deu"));
    // A text of the program's own, in the FormRechner context.
    EXPECT_EQ(QCoreApplication::translate("FormRechner", "sine"), "Sinus");
    setLanguage(QStringLiteral("Eng"));
    EXPECT_EQ(QCoreApplication::translate("FormRechner", "sine"), "sine");
}
