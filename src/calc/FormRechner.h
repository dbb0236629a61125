#pragma once
// The calculator window: a borderless pocket-calculator face. It maps clicks and keys to
// the Calculator model and shows the display text, selection and caret the model computes.
#include "calc/Calculator.h"
#include "calc/KeyboardMap.h"
#include "services/AppContext.h"

#include <QHash>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QTimer;

namespace vuvovo {

class Button;
class StateImage;

class FormRechner : public QWidget, public CalculatorLink {
    Q_OBJECT
public:
    explicit FormRechner(QWidget* parent = nullptr);

    Calculator& model() { return calc_; }

    // The link the tool windows push through.
    void PushText(const QString& text) override;
    QString CleanNumberText(const QString& text) const override;
    void PushComplex(const QString& re, const QString& im) override;
    Button* key(const QString& name) const { return keys_.value(name); }
    const QHash<QString, Button*>& keys() const { return keys_; }

    // Key-down and key-up of a classic key code, as the keyboard delivers them.
    void GetKeyPress(int code, bool shift = false, bool otherModifiers = false);
    void GetKeyRelease(int code, bool shift = false, bool otherModifiers = false);
    // True while the key held down may not repeat yet (until the next timer tick).
    bool keyThrottled() const { return throttled_; }
    // Drops the hover look of keys the pointer is no longer over.
    void syncHover();

    // Mode handlers; the options window's controls run the very same code.
    void OptionRPN();
    void OptionALG();
    void setAngleUnit(Calculator::AngleUnit unit);
    // Converts the stack and lays out the keypad. Refused while the hyperbolic layout is on
    // (the calculator's lock).
    bool selectBase(Calculator::Base base);
    // The hyperbolic key layout; refused outside decimal.
    bool setHypLayout(bool on);
    // Puts the keys where the current base and layout want them, with their captions.
    void ApplyBaseLayout();

    // Display colours (colour numbers); the caller saves them.
    void setDisplayColours(int back, int fore);
    int displayBackColor() const;
    int displayForeColor() const;
    // The key colour apply operations: every key of the face takes the colour, and the
    // colour is saved ("AktButtonColor", "AktButtonMouseOVRColor", "AktButtonOvrFrameColor").
    void applyButtonColor(int colour);
    void applyMouseOvrColor(int colour);
    void applyOvrFrameColor(int colour);
    // The face's background picture (the skin); a null picture brings back the built-in face.
    void setSkinPicture(const QPixmap& picture);
    QPixmap skinPicture() const { return skin_; }

    // Window opacity 20..255 (clamped).
    void setCalcTransp(int value);
    int calcTransp() const { return calcTransp_; }

    // Re-applies the texts of the current language (the keys' tool tips).
    void ApplyLanguageTexts();

    // The popup menu at a screen position (after its constants are refreshed).
    void showPopupMenu(const QPoint& globalPos);

    // Runs the key with this control name, as its click does.
    void runKey(const QString& name);
    // Shows what the model holds: display text, error label, selection, caret, focus.
    void syncFromModel();
    // Ctrl+C / Ctrl+V: level 1 to the clipboard, a number from it as a new entry.
    void clipboardKey(bool copy);

signals:
    // Something the user may want kept changed (a key, a mode, the opacity).
    void stateChanged();
    // The window is being closed by the user (close image or Exit).
    void closing();
    // Last wants the stack back in this base.
    void baseRestoreRequested(Calculator::Base base);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildKeys();
    void buildImages();
    void applyRoundedShape();
    void resetImages();
    static int classicKeyCode(const QKeyEvent* event);
    std::optional<KeyAction> keyAction(int code, bool shift, bool otherModifiers) const;
    // Leaves the selection and edit modes as every window key does; true when it did.
    bool anyCursorModeToLeave();

    Calculator calc_;
    QPlainTextEdit* display_ = nullptr;
    QLabel* labelError_ = nullptr;
    QLabel* image1_ = nullptr;
    StateImage* image4_ = nullptr;
    StateImage* image5_ = nullptr;
    QTimer* timerKeyBord_ = nullptr;
    QHash<QString, Button*> keys_;
    bool throttled_ = false;
    int heldCode_ = 0; // the key held down, 0 when none
    struct HeldKey {
        int code;
        bool shift, other;
    };
    QHash<quint32, HeldKey> pressedKeys_; // by the keyboard's scan code
    int calcTransp_ = 255;
    QPixmap skin_;
    bool pressed_ = false;  // left button down on the free surface
    bool dragging_ = false; // moving the window ourselves
    QPoint pressPos_;
    QPoint dragOffset_;
};

// The calculator window of this run, for the windows that set its modes and looks.
inline FormRechner* calculatorForm() {
    return qobject_cast<FormRechner*>(AppContext::instance().calculatorWindow());
}

} // namespace vuvovo
