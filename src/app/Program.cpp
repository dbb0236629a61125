#include "app/Program.h"

#include "calc/FormRechner.h"
#include "calc/StackFile.h"
#include "collection/MDIFormMain.h"
#include "formula/EquationList.h"
#include "formula/FormulaWindowSupport.h"
#include "options/FormAbout.h"
#include "options/FormOptionen.h"
#include "options/FormTipps.h"
#include "services/AppContext.h"
#include "services/DataFolder.h"
#include "services/Language.h"
#include "services/MessageService.h"
#include "services/Settings.h"
#include "services/WindowRegistry.h"
#include "skin/FormSkinEinstellungen.h"
#include "skin/SkinChooser.h"
#include "ui/HelpWindow.h"
#include "units/FormUnits.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace vuvovo {

namespace {
const QString kStackFile = QStringLiteral("TEST");

// Set when SIGTERM or SIGINT ends the program: nobody may be there to close a message box.
bool terminating = false;

QString calculatorTitle() {
    return QCoreApplication::translate("Program", "Calculator");
}

} // namespace

Program::Program() {
    // Changes reach the disk at most a second later; a burst of keys is one write.
    saveTimer_.setSingleShot(true);
    saveTimer_.setInterval(1000);
    connect(&saveTimer_, &QTimer::timeout, this, &Program::saveState);
    tipsTimer_.setSingleShot(true);
    tipsTimer_.setInterval(500);
    connect(&tipsTimer_, &QTimer::timeout, this, [this] {
        if (tipsWanted()) openWindow(QStringLiteral("FormTipps"));
    });
}

Program::~Program() {
    shutdown();
}

void Program::loadStack() {
    Calculator& calc = calculator_->model();
    for (int n = 1; n <= kLevels; ++n)
        calc.stack()[n].op = " ";
    calc.ClearStack();
    const QString path = dataFile(kStackFile);
    const FileRead file = readFile(path, std::size_t{1} << 20); // a stack file is a few kilobytes
    if (file.missing) return;                                   // a first start: a cleared stack
    if (!file.ok) {
        showMessage(
            calculator_,
            QCoreApplication::translate(
                "Program",
                "The saved stack could not be read. The calculator starts with a cleared stack.") +
                QStringLiteral("\n") + QDir::toNativeSeparators(path) + QStringLiteral(": ") +
                QString::fromLocal8Bit(file.error.c_str()),
            calculatorTitle(), MessageIcon::Information);
        return;
    }
    Stack loaded;
    loaded.clear(Base::DEC);
    const auto result = readStackFile(file.bytes, loaded);
    // Take only whole levels; what could not be read starts cleared.
    for (int n = 1; n <= result.levelsRead; ++n)
        calc.stack()[n] = loaded[n];
    if (result.damaged)
        showMessage(
            calculator_,
            QCoreApplication::translate(
                "Program",
                "The saved stack was damaged. %n level(s) could be read; the others start cleared.",
                nullptr, result.levelsRead),
            calculatorTitle(), MessageIcon::Information);
}

void Program::start() {
    if (running_) return;
    running_ = true;
    // A kill between writing a file and renaming it over the old one leaves the temporary
    // file behind; nothing else would ever remove it.
    removeSaveLeftovers(dataFolder(), {kStackFile, QStringLiteral("Constant.dat"),
                                       QString::fromLatin1(kEquationListFile)});
    removeSaveLeftovers(QFileInfo(AppSettings::fileName()).absolutePath(),
                        {QFileInfo(AppSettings::fileName()).fileName()});
    // The settings that change "at once" reach the disk with the next save, together with
    // the stack that belongs to them (start-up's own corrections included).
    AppSettings::setChangeListener([this] { scheduleSave(); });
    static const bool registered = [] {
        registerFormulaWindows();
        registerAreaWindows();
        return true;
    }();
    (void)registered;
    auto* form = new FormRechner;
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    calculator_ = form;
    AppContext& ctx = AppContext::instance();
    ctx.setCalculator(form, form);
    Calculator& calc = form->model();

    // The options window stays loaded, hidden; it owns the popup menu.
    options_ = new FormOptionen;
    FormOptionen* options = options_;
    connect(form, &FormRechner::baseRestoreRequested, options, &FormOptionen::restoreBase);
    registerWindows(form, options);

    loadStack();
    calc.SaveLastStack();
    applySkinFromSettings(); // a missing picture keeps the built-in face

    form->setDisplayColours(AppSettings::get(settings::BackColor),
                            AppSettings::get(settings::ForeColor));
    tipps_ = AppSettings::get(settings::Tipps);
    calc.RefreshDisplay();

    // A stored text that is no value falls back as its key's declaration says.
    form->setAngleUnit(AppSettings::get(settings::WinkelF));
    const Base base = AppSettings::get(settings::ZBasis);
    storedBase_ = base;
    calc.setZBasis(base); // the file holds the stack in that base already
    calc.setVMode(AppSettings::get(settings::VMode));
    if (AppSettings::get(settings::KalkMode) == CalcMode::RPN)
        form->OptionRPN();
    else
        form->OptionALG();
    setLanguage(AppSettings::get(settings::LangMode));

    // The key layout the calculator allows in this base; elsewhere the setting is off.
    const bool hyperbolic = AppSettings::get(settings::TriMode);
    if (!Calculator::hypLayoutAllowedIn(base))
        AppSettings::set(settings::TriMode, false);
    else if (hyperbolic)
        options->hyperbolicLayout();
    else
        options->normalLayout();

    form->applyButtonColor(AppSettings::get(settings::AktButtonColor));
    form->applyMouseOvrColor(AppSettings::get(settings::AktButtonMouseOVRColor));
    form->applyOvrFrameColor(AppSettings::get(settings::AktButtonOvrFrameColor));

    options->loadConstants();
    options->syncFromCalculator();

    form->ApplyBaseLayout();
    calc.RefreshDisplay();
    form->syncFromModel();

    applyCalcTransp();

    connect(form, &FormRechner::stateChanged, this, &Program::scheduleSave);
    connect(form, &FormRechner::closing, this, [this] {
        shutdown();
        emit finished();
    });
    form->show();
    if (!options->lastLoadProblem().isEmpty())
        showMessage(form, options->lastLoadProblem(), calculatorTitle(), MessageIcon::Information);
    tipsTimer_.start();
}

void Program::registerWindows(FormRechner* form, FormOptionen* options) {
    // What this run's keys and menus open; the entries go with `registrations_`.
    registrations_ = new QObject(this);
    QObject* owner = registrations_;
    registerWindow(QString::fromLatin1(kPopupMenuId),
                   WindowEntry{[options](const QPoint& at) { options->showPopupMenu(at); }, {}},
                   owner);
    registerWindow(
        QString::fromLatin1(kDockWindowsId),
        [options] {
            options->placeBesideCalculator();
            if (FormUnits* units = FormUnits::loaded()) units->placeBesideCalculator();
        },
        owner);
    registerWindow(
        QString::fromLatin1(kExitProgramId), [form] { form->close(); }, owner);
    registerWindow(
        QStringLiteral("FormOptionen"), [options] { options->showOptions(); }, owner);
    registerWindow(
        QStringLiteral("FormAbout"), [options] { FormAbout::showAbout(options); }, owner);
    registerWindow(
        QStringLiteral("FormTipps"),
        [this] {
            // The tips window's check box decides whether it shows at the next start.
            connect(FormTipps::showTips(), &FormTipps::tippsChanged, this, &Program::setTipps);
        },
        owner);
    registerWindow(
        QStringLiteral("HelpWindow"), [form] { HelpWindow::showHelp(form); }, owner);
    registerWindow(
        QStringLiteral("MDIFormMain"), [] { showFormulaCollection(); }, owner);
    registerWindow(
        QStringLiteral("SkinChooser"), [form] { runSkinChooser(form); }, owner);
    registerWindow(
        QStringLiteral("FormSkinEinstellungen"), [] { openSkinDesigner(); }, owner);
}

void Program::applyCalcTransp() {
    // The window's load step: a stored opacity that is not a whole number is reported, and
    // the window stays opaque.
    if (const std::optional<int> transp = AppSettings::read(settings::CalcTransp)) {
        calculator_->setCalcTransp(*transp);
        return;
    }
    const QString title = QStringLiteral("Orvel-Calculator");
    showMessage(calculator_, QStringLiteral("Error Transparenz"), title, MessageIcon::Information);
    showMessage(calculator_,
                QCoreApplication::translate(
                    "Program", "The stored window opacity \"%1\" is not a whole number.")
                    .arg(AppSettings::text(settings::CalcTransp)),
                title, MessageIcon::Information);
}

void Program::scheduleSave() {
    if (running_ && !saving_ && !saveTimer_.isActive()) saveTimer_.start();
}

bool Program::saveStackFile(QString* problem) {
    const QString path = dataFolder() + QLatin1Char('/') + kStackFile;
    QString why;
    if (writeFileAtomically(
            path, QByteArray::fromStdString(vuvovo::writeStackFile(calculator_->model().stack())),
            &why))
        return true;
    *problem = QDir::toNativeSeparators(path) + QStringLiteral(": ") + why;
    return false;
}

bool Program::saveState() {
    if (!calculator_) return true;
    saveTimer_.stop();
    const Calculator& calc = calculator_->model();
    const Base base = calc.zBasis();
    QStringList problems;
    {
        // The values set here are written below; they need no save of their own.
        const QScopedValueRollback<bool> quiet(saving_, true);
        AppSettings::set(settings::WinkelF, calc.winkelF());
        AppSettings::set(settings::VMode, calc.vMode());
        AppSettings::set(settings::KalkMode, calc.kalkMode());
        AppSettings::set(settings::Tipps, tipps_);
        AppSettings::set(settings::CalcTransp, calculator_->calcTransp());
        // The base setting must describe the stack that is written with it.
        if (AppSettings::get(settings::ZBasis) != base) AppSettings::set(settings::ZBasis, base);

        // The settings first: the stack file may only change to a new base once the settings
        // on disk say that base.
        const Base previousBase = storedBase_;
        QString why;
        const bool settingsSaved = AppSettings::sync(&why);
        if (settingsSaved)
            storedBase_ = base;
        else
            problems << QDir::toNativeSeparators(AppSettings::fileName()) + QStringLiteral(": ") +
                            why;

        QString stackProblem;
        if (storedBase_ == base && !saveStackFile(&stackProblem)) {
            problems << stackProblem;
            if (previousBase != storedBase_) {
                // The old stack file is still in the old base: put that base back on disk, and
                // keep the new one in memory for the next try.
                AppSettings::set(settings::ZBasis, previousBase);
                if (AppSettings::sync()) storedBase_ = previousBase;
                AppSettings::set(settings::ZBasis, base);
            }
        }
    }

    if (problems.isEmpty()) {
        saveFailureShown_ = false;
        return true;
    }
    // At the end it is the last word, whatever was shown before; the calculator is not
    // running on to try again then.
    if (!saveFailureShown_ || closing_) {
        saveFailureShown_ = true;
        QString text = QCoreApplication::translate("Program", "Your work could not be saved.") +
                       QStringLiteral("\n\n") + problems.join(QLatin1Char('\n'));
        if (!closing_)
            text += QStringLiteral("\n\n") +
                    QCoreApplication::translate("Program",
                                                "The calculator keeps running and tries again "
                                                "at the next change and when it closes.");
        if (terminating)
            qWarning("%s", qPrintable(text));
        else
            showMessage(calculator_, text, calculatorTitle(), MessageIcon::Warning);
    }
    return false;
}

void Program::shutdown() {
    if (!running_) return;
    running_ = false;
    tipsTimer_.stop();
    AppSettings::setChangeListener({});
    {
        const QScopedValueRollback<bool> last(closing_, true);
        saveState();
    }
    AppContext::instance().setCalculator(nullptr, nullptr);
    delete registrations_.data(); // and with it every window this run registered
    closeFormulaCollection();
    FormAbout::unloadAbout();
    delete options_.data();
    if (calculator_) {
        calculator_->disconnect(this);
        calculator_->hide();
        calculator_->deleteLater();
    }
    calculator_ = nullptr;
}

namespace {
int signalPipe[2] = {-1, -1};
void onSignal(int) {
    const char c = 1;
    [[maybe_unused]] auto n = ::write(signalPipe[1], &c, 1);
}
} // namespace

bool Program::terminationRequested() {
    return terminating;
}

void Program::handleTerminationSignals() {
    // The handler only writes a byte; the shutdown runs on the GUI thread.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char c;
        [[maybe_unused]] auto n = ::read(signalPipe[0], &c, 1);
        terminating = true;
        // From now on nobody may be there to answer a box: what a box would say goes to the
        // log, and a Retry/Cancel box is cancelled.
        setMessageHandler([](QWidget*, const QString& text, const QString& title, MessageIcon) {
            qWarning("%s: %s", qPrintable(title), qPrintable(text));
        });
        setRetryHandler([](QWidget*, const QString& text, const QString& title, MessageIcon) {
            qWarning("%s: %s", qPrintable(title), qPrintable(text));
            return false;
        });
        // Closes a box that is open now, at start-up too; quit() ends the main loop if it
        // runs, and main() does not enter it once this flag is set.
        QApplication::closeAllWindows();
        QApplication::quit();
    });
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

} // namespace vuvovo
