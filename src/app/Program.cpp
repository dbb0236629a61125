#include "app/Program.h"

#include "app/AppContext.h"
#include "app/DataFolder.h"
#include "app/Language.h"
#include "app/Settings.h"
#include "calc/FormRechner.h"
#include "calc/StackFile.h"
#include "collection/MDIFormMain.h"
#include "formula/FormulaWindowSupport.h"
#include "options/FormAbout.h"
#include "options/FormOptionen.h"
#include "options/FormTipps.h"
#include "skin/FormSkinEinstellungen.h"
#include "skin/SkinChooser.h"
#include "ui/HelpWindow.h"
#include "ui/MessageService.h"

#include <QApplication>
#include <QFile>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace vuvovo {

namespace {
const QString kStackFile = QStringLiteral("TEST");

int colourSetting(const QString& key)
{
    bool ok = false;
    const int v = AppSettings::value(key).toInt(&ok);
    return ok ? v : AppSettings::defaultValue(key).toInt();
}
} // namespace

Program::Program()
{
    // Changes reach the disk at most a second later; a burst of keys is one write.
    saveTimer_.setSingleShot(true);
    saveTimer_.setInterval(1000);
    connect(&saveTimer_, &QTimer::timeout, this, &Program::saveState);
    tipsTimer_.setSingleShot(true);
    tipsTimer_.setInterval(500);
    connect(&tipsTimer_, &QTimer::timeout, this, [this] {
        if (tipsWanted() && AppContext::instance().showTips) AppContext::instance().showTips();
    });
}

Program::~Program() { shutdown(); }

void Program::loadStack()
{
    Calculator& calc = calculator_->model();
    for (int n = 1; n <= kLevels; ++n) calc.stack()[n].op = " ";
    calc.ClearStack();
    QFile file(dataFile(kStackFile));
    if (!file.exists()) return; // a first start: a cleared stack
    if (!file.open(QIODevice::ReadOnly)) {
        showMessage(calculator_, QCoreApplication::translate("Program", "The saved stack could not be read. The calculator starts with a cleared stack."),
                    QCoreApplication::translate("Program", "Calculator"), MessageIcon::Information);
        return;
    }
    const QByteArray bytes = file.read(1 << 20); // a stack file is a few kilobytes
    Stack loaded;
    loaded.clear("DEC");
    const auto result = readStackFile(bytes.toStdString(), loaded);
    // Take only whole levels; what could not be read starts cleared.
    for (int n = 1; n <= result.levelsRead; ++n) calc.stack()[n] = loaded[n];
    if (result.damaged)
        showMessage(calculator_,
                    QCoreApplication::translate("Program", "The saved stack was damaged. %n level(s) could be read; the others start cleared.", nullptr, result.levelsRead),
                    QCoreApplication::translate("Program", "Calculator"), MessageIcon::Information);
}

void Program::start()
{
    if (running_) return;
    running_ = true;
    static const bool registered = [] {
        registerFormulaWindows();
        return true;
    }();
    (void)registered;
    auto* form = new FormRechner;
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    calculator_ = form;
    AppContext& ctx = AppContext::instance();
    ctx.setCalculator(form);
    Calculator& calc = form->model();

    // The options window stays loaded, hidden; it owns the popup menu.
    options_ = new FormOptionen;
    FormOptionen* options = options_;
    ctx.showPopupMenu = [options](const QPoint& p) { options->showPopupMenu(p); };
    ctx.showOptions = [options] { options->showOptions(); };
    ctx.dockWindows = [options] { options->placeBesideCalculator(); };
    connect(form, &FormRechner::baseRestoreRequested, options, &FormOptionen::restoreBase);
    ctx.exitProgram = [form] { form->close(); };
    ctx.showHelp = [form] { HelpWindow::showHelp(form); };
    ctx.showFormulaCollection = [] { showFormulaCollection(); };
    ctx.showSkinChooser = [form] { runSkinChooser(form); };
    ctx.showSkinDesigner = [] { openSkinDesigner(); };
    ctx.showAbout = [options] { FormAbout::showAbout(options); };
    ctx.showTips = [this] {
        // The tips window's check box decides whether it shows at the next start.
        connect(FormTipps::showTips(), &FormTipps::tippsChanged, this, &Program::setTipps);
    };

    loadStack();
    calc.SaveLastStack();
    applySkinFromSettings(); // a missing picture keeps the built-in face

    form->setDisplayColours(colourSetting(QStringLiteral("BackColor")), colourSetting(QStringLiteral("ForeColor")));
    tipps_ = AppSettings::value(QStringLiteral("Tipps"));
    calc.RefreshDisplay();

    // Unknown stored values fall back as the settings table says (case matters).
    const QString winkel = AppSettings::value(QStringLiteral("WinkelF"));
    form->setAngleUnit(winkel == QLatin1String("DEG") || winkel == QLatin1String("GRAD") ? winkel : QStringLiteral("RAD"));

    QString base = AppSettings::value(QStringLiteral("ZBasis"));
    if (base != QLatin1String("HEX") && base != QLatin1String("OCT") && base != QLatin1String("BIN")) base = QStringLiteral("DEC");
    calc.setZBasis(base.toStdString()); // the file holds the stack in that base already

    const QString vmode = AppSettings::value(QStringLiteral("VMode"));
    calc.setVMode(vmode == QLatin1String("WIN") ? "WIN" : "XYZ");

    if (AppSettings::value(QStringLiteral("KalkMode")) == QLatin1String("RPN"))
        form->OptionRPN();
    else
        form->OptionALG();

    const QString lang = AppSettings::value(QStringLiteral("LangMode"));
    setLanguage(lang == QLatin1String("Deu") ? lang : QStringLiteral("Eng"));

    const QString tri = AppSettings::value(QStringLiteral("TriMode"));
    if (tri == QLatin1String("True") && base == QLatin1String("DEC"))
        options->hyperbolicLayout();
    else if (base == QLatin1String("DEC"))
        options->normalLayout();
    else
        AppSettings::setValue(QStringLiteral("TriMode"), QStringLiteral("False"));

    form->applyButtonColor(colourSetting(QStringLiteral("AktButtonColor")));
    form->applyMouseOvrColor(colourSetting(QStringLiteral("AktButtonMouseOVRColor")));
    form->applyOvrFrameColor(colourSetting(QStringLiteral("AktButtonOvrFrameColor")));

    options->loadConstants();
    options->syncFromCalculator();

    form->ApplyBaseLayout();
    calc.RefreshDisplay();
    form->syncFromModel();

    bool ok = false;
    const int transp = AppSettings::value(QStringLiteral("CalcTransp")).toInt(&ok);
    form->setCalcTransp(ok ? transp : 255);

    connect(form, &FormRechner::stateChanged, this, &Program::scheduleSave);
    connect(form, &FormRechner::closing, this, [this] {
        shutdown();
        emit finished();
    });
    form->show();
    if (!options->lastLoadProblem().isEmpty())
        showMessage(form, options->lastLoadProblem(), QCoreApplication::translate("Program", "Calculator"), MessageIcon::Information);
    tipsTimer_.start();
}

void Program::scheduleSave()
{
    if (running_ && !saveTimer_.isActive()) saveTimer_.start();
}

void Program::saveState()
{
    if (!calculator_) return;
    saveTimer_.stop();
    const Calculator& calc = calculator_->model();
    writeFileAtomically(dataFile(kStackFile), QByteArray::fromStdString(writeStackFile(calc.stack())));
    AppSettings::setValue(QStringLiteral("WinkelF"), QString::fromStdString(calc.winkelF()));
    AppSettings::setValue(QStringLiteral("VMode"), QString::fromStdString(calc.vMode()));
    AppSettings::setValue(QStringLiteral("KalkMode"), QString::fromStdString(calc.kalkMode()));
    AppSettings::setValue(QStringLiteral("Tipps"), tipps_);
    AppSettings::setValue(QStringLiteral("CalcTransp"), QString::number(calculator_->calcTransp()));
    AppSettings::sync();
}

void Program::shutdown()
{
    if (!running_) return;
    running_ = false;
    tipsTimer_.stop();
    saveState();
    AppContext& ctx = AppContext::instance();
    ctx.setCalculator(nullptr);
    ctx.showPopupMenu = nullptr;
    ctx.showOptions = nullptr;
    ctx.dockWindows = nullptr;
    ctx.exitProgram = nullptr;
    ctx.showHelp = nullptr;
    ctx.showAbout = nullptr;
    ctx.showTips = nullptr;
    ctx.showFormulaCollection = nullptr;
    ctx.showSkinChooser = nullptr;
    ctx.showSkinDesigner = nullptr;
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
void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] auto n = ::write(signalPipe[1], &c, 1);
}
} // namespace

void Program::handleTerminationSignals()
{
    // The handler only writes a byte; the shutdown runs on the GUI thread.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char c;
        [[maybe_unused]] auto n = ::read(signalPipe[0], &c, 1);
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
