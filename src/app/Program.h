#pragma once
// Start-up and shutdown: the calculator window with the state of the last run, and the
// stack and settings written back so that nothing the user did is lost.
#include "calc/FormRechner.h"
#include "options/FormOptionen.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

namespace vuvovo {

class Program : public QObject {
    Q_OBJECT
public:
    Program();
    ~Program() override;

    // Creates the calculator with the stored state and shows it.
    void start();
    // Writes the stack file and the settings, closes the windows. Safe to call twice.
    void shutdown();

    FormRechner* calculator() const { return calculator_; }
    FormOptionen* options() const { return options_; }
    bool tipsWanted() const { return tipps_; }
    // The tips window's check box: saved with the state, soon.
    void setTipps(bool show) {
        tipps_ = show;
        scheduleSave();
    }

    // Saves now what the coalescing timer would save (the driver and tests use it too).
    // False when the stack file or the settings could not be written: the first failure
    // after a successful save is shown once, and the next change and the shutdown try again.
    bool saveState();

    // Routes SIGTERM and SIGINT to the normal shutdown.
    static void handleTerminationSignals();
    // True once such a signal came: start-up may have been inside a message box then, and
    // the main loop must not begin.
    static bool terminationRequested();

signals:
    void finished();

private:
    void scheduleSave();
    void loadStack();
    void applyCalcTransp();
    void registerWindows(FormRechner* form, FormOptionen* options);
    bool saveStackFile(QString* problem);

    // The base that the settings file on disk holds; the stack file is always written in it,
    // so that the next start reads the stack in the base it was saved in.
    Base storedBase_ = Base::DEC;
    bool saveFailureShown_ = false;
    bool saving_ = false;
    bool closing_ = false; // the save of shutdown()

    QPointer<FormRechner> calculator_;
    QPointer<FormOptionen> options_;
    QPointer<QObject> registrations_;
    QTimer saveTimer_;
    QTimer tipsTimer_;
    bool tipps_ = true;
    bool running_ = false;
};

} // namespace vuvovo
