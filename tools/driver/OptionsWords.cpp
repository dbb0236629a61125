// Words of the options window:
//   mode NAME VALUE   sets a calculator mode through the options window's own control, as a
//                     user's click would (KalkMode, ZBasis, WinkelF, VMode, LangMode, TriMode)
// and, before any `menu`, the refresh of the constants entries that opening the menu does.
#include "driver/Driver.h"

#include "app/Program.h"
#include "calc/FormRechner.h"
#include "options/FormOptionen.h"

#include <QAbstractButton>

namespace vuvovo {

namespace {

void mode(Driver& d, const QString& arg) {
    FormRechner* form = d.calculator();
    if (!form) return;
    const QStringList parts = arg.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 2) return d.error(QStringLiteral("mode takes a name and a value: ") + arg);
    const QString& name = parts[0];
    const QString& value = parts[1];
    auto oneOf = [&](std::initializer_list<const char*> values) {
        for (const char* v : values)
            if (value == QLatin1String(v)) return true;
        d.error(QStringLiteral("unknown value for ") + name + QStringLiteral(": ") + value);
        return false;
    };
    // The options window's control of that name, switched on; nullptr with the error told.
    auto option = [&](const QString& control) -> QAbstractButton* {
        QWidget* options = d.window(QStringLiteral("FormOptionen"));
        auto* button = options ? options->findChild<QAbstractButton*>(control) : nullptr;
        if (!button) {
            d.error(QStringLiteral("unknown control: FormOptionen.") + control);
            return nullptr;
        }
        if (!button->isEnabled()) {
            d.error(QStringLiteral("FormOptionen.") + control + QStringLiteral(" is disabled"));
            return nullptr;
        }
        return button;
    };
    auto clickOption = [&](const QString& control) {
        if (QAbstractButton* b = option(control)) b->click();
    };
    if (name == QLatin1String("KalkMode")) {
        if (oneOf({"RPN", "ALG"})) clickOption(QStringLiteral("Option") + value);
    } else if (name == QLatin1String("ZBasis")) {
        if (oneOf({"DEC", "HEX", "OCT", "BIN"}))
            clickOption(QStringLiteral("Option") + value.left(1) + value.mid(1).toLower());
    } else if (name == QLatin1String("WinkelF")) {
        if (oneOf({"DEG", "RAD", "GRAD"})) clickOption(value);
    } else if (name == QLatin1String("VMode")) {
        // The display form changes only through its key, which also renders the stack.
        if (oneOf({"XYZ", "WIN"}) &&
            form->model().vMode() != modeFromText<VectorForm>(value.toStdString()))
            form->runKey(QStringLiteral("XYWinkel"));
    } else if (name == QLatin1String("LangMode")) {
        if (oneOf({"Eng", "Deu"})) clickOption(QStringLiteral("Option") + value);
    } else if (name == QLatin1String("TriMode")) {
        if (!oneOf({"True", "False"})) return;
        if (QAbstractButton* hyp = option(QStringLiteral("CheckHyp")))
            if (hyp->isChecked() != (value == QLatin1String("True"))) hyp->click();
    } else {
        d.error(QStringLiteral("unknown mode: ") + name);
    }
}

} // namespace

void registerOptionsWords(DriverWords& words) {
    words.add(QStringLiteral("mode"), [](Driver& d, const QString& arg, const QString&) {
        mode(d, arg);
        return true;
    });
    words.add(QStringLiteral("menu"), [](Driver& d, const QString&, const QString&) {
        // A user opens the menu first, which refreshes its constants entries; the entry
        // itself is chosen by the general `menu`.
        if (d.program() && d.program()->options()) d.program()->options()->refreshConstantsMenu();
        return false;
    });
}

} // namespace vuvovo
