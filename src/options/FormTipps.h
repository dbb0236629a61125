#pragma once
// The tips window: one of ten short hints about the calculator, "Next >>" for another one,
// and the check box that decides whether the window opens at the next start. Its texts are
// chosen when it loads, the hint's language each time a hint is shown.
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;

namespace vuvovo {

class Button;

class FormTipps : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTipCount = 10;

    explicit FormTipps(QWidget* parent = nullptr);

    // Loads a tips window centred on the screen and shows it, not modal. Closing it ("OK" or
    // the close box) unloads it.
    static FormTipps* showTips();

    // The number of the tip on show, 1 to 10.
    int tipNumber() const { return tip_; }
    // Tip 1 to 10 in the current language.
    static QString tipText(int number);

    // Uniform numbers in [0, 1) for drawing a tip: by default the program's one random
    // source; tests install a fixed sequence. An empty function brings the default back.
    using RandomSource = std::function<double()>;
    static void setRandomSource(RandomSource source);

    // Draws a tip other than the one on show and shows it ("Next >>").
    void showTip();

signals:
    // Whether the tips show at the next start, after every click on the check box. The value
    // is also written to the settings store; whoever saves "Tipps" at shutdown must take it from
    // here, or it would write back the value read at start-up.
    void tippsChanged(bool show);

private:
    QLabel* picture_ = nullptr;
    QLabel* labelTipp_ = nullptr;
    Button* next_ = nullptr;
    Button* ok_ = nullptr;
    QCheckBox* checkTipps_ = nullptr;
    int tip_ = 0;
};

} // namespace vuvovo
