// Every editable combo box of every window, typed into with real keys: the text stays as typed
// through Enter and a change of focus, the list stays as it was, and nothing counts as picked.
// Each box gets a part of one of its entries (inline completion would finish it), an entry in
// other letter case (a case-blind look-up would replace it) and an entry exactly (a look-up
// would report it as picked).
#include "app/Program.h"
#include "collection/MDIFormMain.h"
#include "services/Dialogs.h"
#include "services/MessageService.h"
#include "services/WindowRegistry.h"
#include "support/WindowKit.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace vuvovo;

namespace {

QStringList itemTexts(const QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// What a user may type into the box that its list could take over.
QStringList casesFor(const QComboBox* box) {
    const QStringList items = itemTexts(box);
    QString longest;
    for (const QString& item : items)
        if (item.size() > longest.size()) longest = item;
    QStringList cases;
    if (longest.size() > 1) cases << longest.left(longest.size() - 1);
    for (const QString& item : items)
        if (item.toUpper() != item || item.toLower() != item) {
            cases << (item.toUpper() != item ? item.toUpper() : item.toLower());
            break;
        }
    for (int i = 0; i < items.size(); ++i)
        if (items[i] != box->currentText()) {
            cases << items[i];
            break;
        }
    return cases;
}

// Types `text` as a user does and reports every way the box departs from it.
QStringList typeInto(const QString& id, QComboBox* box, const QString& text) {
    QStringList faults;
    const QString where = id + QLatin1Char('.') + box->objectName() + QStringLiteral(" typed \"") +
                          text + QStringLiteral("\": ");
    const QStringList items = itemTexts(box);
    QSignalSpy picked(box, &QComboBox::activated);
    QLineEdit* edit = box->lineEdit();
    QTest::mouseClick(edit, Qt::LeftButton);
    if (!edit->hasFocus()) return {where + QStringLiteral("no focus after a click")};
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
    if (box->currentText() != text) faults << where + QStringLiteral("shows ") + box->currentText();
    QPointer<QComboBox> alive = box;
    QTest::keyClick(edit, Qt::Key_Return);
    if (!alive) return faults;
    if (box->currentText() != text)
        faults << where + QStringLiteral("after Enter shows ") + box->currentText();
    if (edit->hasFocus()) QTest::keyClick(edit, Qt::Key_Tab);
    if (!alive) return faults;
    if (edit->hasFocus()) faults << where + QStringLiteral("Tab leaves the focus in the box");
    if (box->currentText() != text)
        faults << where + QStringLiteral("after Tab shows ") + box->currentText();
    if (itemTexts(box) != items) faults << where + QStringLiteral("the list changed");
    if (!picked.isEmpty()) faults << where + QStringLiteral("reported as a picked entry");
    return faults;
}

} // namespace

TEST(TypedComboBoxes, EveryEditableComboBoxKeepsWhatTheUserTypes) {
    MessageRecorder messages;
    const auto cancelFile = [](QWidget*, const QString&, const QString&, const QString&) {
        return std::optional<QString>();
    };
    setOpenFileChooser(cancelFile);
    setSaveFileChooser(cancelFile);
    setRetryHandler([](QWidget*, const QString&, const QString&, MessageIcon) { return false; });
    setQuestionHandler(
        [](QWidget*, const QString&, const QString&, bool) { return Answer::Cancel; });
    Program program;
    program.start();
    QApplication::processEvents();
    const QStringList ids = everyWindowId();

    QStringList tried, faults;
    for (const QString& id : ids) {
        ASSERT_TRUE(openWindow(id)) << id.toStdString();
        QApplication::processEvents();
        QPointer<QWidget> window = shownWindow(id);
        ASSERT_TRUE(window) << id.toStdString();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window->window())) << id.toStdString();
        for (QComboBox* box : window->findChildren<QComboBox*>()) {
            if (!box->isEditable() || !box->isVisible() || !box->isEnabled()) continue;
            tried << id + QLatin1Char('.') + box->objectName();
            QPointer<QComboBox> alive = box;
            for (const QString& text : casesFor(box))
                if (alive) faults << typeInto(id, box, text);
        }
        closeFormulaCollection();
        QApplication::processEvents();
    }
    // The boxes known today are all reached (a box added later is tried as well).
    for (const char* known : {"FormGraphen.eingabe", "Form3DGraph.Combo1", "FormSolveEQN.Eingabe",
                              "FormSimpson.txtFuction", "FormBruchRechnung.txtFunction"})
        EXPECT_TRUE(tried.contains(QLatin1String(known))) << known;
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    program.shutdown();
    setOpenFileChooser({});
    setSaveFileChooser({});
    setRetryHandler({});
    setQuestionHandler({});
}
