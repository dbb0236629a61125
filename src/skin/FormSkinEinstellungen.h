#pragma once
// The skin designer's tool window, caption "Skin Designer": opens and saves the canvas picture
// and runs the effects on it. The effects themselves are the plain picture operations of
// SkinEffects.h; this window only reads its fields and hands the canvas picture over.
#include <QColor>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace vuvovo {

class FormSkinDesigner;

class FormSkinEinstellungen : public QWidget {
    Q_OBJECT
public:
    explicit FormSkinEinstellungen(QWidget* parent = nullptr);

    // The canvas belongs to this window.
    FormSkinDesigner* canvas() const { return canvas_; }

    QColor colour1() const { return colour1_; }
    QColor colour2() const { return colour2_; }

    // The buttons' actions.
    void CommandOpen();
    void CommandSave();
    void CommandGradient();
    void CommandFrame();
    void CommandExit();

    // Shows the canvas beside this window (200 twips to its right, centred against it).
    void placeCanvas();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void checkDesktopDepth();
    // Takes the canvas picture, changes it, and puts it back.
    template <class Effect> void onCanvas(Effect effect);
    void colourShiftChanged();
    void pickColour(QLabel* label, QColor& colour);
    void showColour(QLabel* label, const QColor& colour);

    FormSkinDesigner* canvas_ = nullptr;
    QLabel* labelXpos_ = nullptr;
    QLabel* labelYpos_ = nullptr;
    QLabel* labelFarbe1_ = nullptr;
    QLabel* labelFarbe2_ = nullptr;
    QLineEdit* txtAngle_ = nullptr;
    QLineEdit* textFrameWidth_ = nullptr;
    QLineEdit* textFrameColStep_ = nullptr;
    QLineEdit* textFrameColSteShadow_ = nullptr;
    QScrollBar* shift_[3] = {}; // HSColorShift(0) blue, (1) green, (2) red
    QColor colour1_{0, 0, 255};
    QColor colour2_{0, 0, 192};
    bool exiting_ = false;
};

// The options window's "Skin Designer" button: hides the calculator, the formula collection
// and the options window and shows the canvas with its tool window (made on first use).
void openSkinDesigner();

// The designer's tool window, if it has been made.
FormSkinEinstellungen* skinDesignerWindow();

} // namespace vuvovo
