#pragma once
#include <QAbstractButton>

class QPainter;
class QTimer;

namespace vuvovo {

// The owner-drawn key used on the calculator face and in some dialogs. It paints its
// normal, pressed and disabled looks line by line from its face colour.
//
// An "&" in the caption marks the access key (Alt and the letter), as on a push button; "&&"
// shows one "&". The access key, and Enter on the default key of a window, click the key and
// show it pressed for 300 ms.
//
// Qt's button does the mouse click on release over the key, the focus and the disabled
// state; the key keeps what its rules do differently: Space clicks on the press (and repeats),
// the access key clicks at once, the default key works outside a dialog, a double click
// clicks on its second press, and the right button never clicks.
class Button : public QAbstractButton {
    Q_OBJECT
public:
    enum Look { Normal = 0, Pressed = 2 };

    explicit Button(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& text);

    // Colours are colour numbers (red + 256*green + 65536*blue).
    int btnColor() const { return btnColor_; }
    void setBtnColor(int c);
    int btnHlColor() const { return btnHlColor_; }
    void setBtnHlColor(int c) { btnHlColor_ = c; }
    int btnHlFrameColor() const { return btnHlFrameColor_; }
    void setBtnHlFrameColor(int c) { btnHlFrameColor_ = c; }
    int foreColor() const { return foreColor_; }
    void setForeColor(int c) { foreColor_ = c; }

    bool btnRun() const { return btnRun_; }
    void setBtnRun(bool on);

    // The keyboard handling of a window shows a key pressed and released through these.
    bool keyDownFlag() const { return keyDownFlag_; }
    void setKeyDownFlag(bool down);
    bool keyUpFlag() const { return keyUpFlag_; }
    void setKeyUpFlag(bool up);

    // The default key of its window takes Enter (Return and the keypad's Enter).
    bool isDefault() const { return default_; }
    void setDefault(bool on);

    Look look() const { return look_; }
    bool isHovered() const { return hover_; }

    // Redraws in the normal look (the name is the control's historic one).
    void Refesh();

    // Drops the hover look when the pointer is no longer over the key (a popup menu or a
    // layout change can take the pointer away without a leave event).
    void syncHoverWithCursor();

    // The region covered by the normal look: the whole key less its cut corners. It is the
    // key's mask while BtnRun is on, so the skin behind shows through the corners.
    QRegion fRegionFromBitmap() const;

    // The colour number of the ring drawn around the key that has the keyboard focus.
    static int focusColor();

    QSize sizeHint() const override;

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseOut();
    void keyDown(int key, Qt::KeyboardModifiers modifiers);
    void keyUp(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setLook(Look look);
    void paintLook(QPainter& painter, Look look, bool enabled, bool caption = true) const;
    bool captionMayLeaveFace() const;
    void press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void enterHover();
    void leaveHover();
    void reshape();
    void accessKey();

    QString caption_;
    int btnColor_ = 12632256;
    int btnHlColor_ = 16777152;
    int btnHlFrameColor_ = 33023;
    int foreColor_ = 0;
    bool btnRun_ = false;
    bool keyDownFlag_ = false;
    bool keyUpFlag_ = false;
    bool hover_ = false;
    bool leftDown_ = false;
    bool focus_ = false;
    Look look_ = Normal;
    Qt::MouseButton lastButton_ = Qt::LeftButton;
    bool default_ = false;
    // The cursor is looked at once, when the key is first shown.
    bool shownOnce_ = false;
    int accessKeyId_ = 0;
    int returnKeyId_ = 0;
    int enterKeyId_ = 0;
    // Ends the pressed look that an access key shows.
    QTimer* timerEnterKeyReset_ = nullptr;
    // What the current shape was made from: the first show's resize repeats the size that
    // BtnRun already shaped the key for.
    QSize shapedSize_;
    QString shapedCaption_;
    QFont shapedFont_;
};

// The cell of the periodic table: a reduced key with a square frame, a two-line caption
// ("symbol*rest" draws the symbol above the rest), a fixed orange hover frame, and no
// keyboard, focus ring or shape. Its hover is always on; entering it also reports a
// mouseMove with no button at (0, 0), which the table takes as "the mouse is on this cell".
class Element : public QAbstractButton {
    Q_OBJECT
public:
    explicit Element(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& text);
    // Colour numbers (red + 256*green + 65536*blue); both start as the system's button text.
    int btnColor() const { return btnColor_; }
    void setBtnColor(int c);
    int foreColor() const { return foreColor_; }
    void setForeColor(int c) { foreColor_ = c; }

    Button::Look look() const { return look_; }
    bool isHovered() const { return hover_; }

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseMove(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseOut();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setLook(Button::Look look);
    void press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void enterHover();

    QString caption_;
    int btnColor_;
    int foreColor_;
    bool hover_ = false;
    bool leftDown_ = false;
    bool shownOnce_ = false;
    Button::Look look_ = Button::Normal;
    Qt::MouseButton lastButton_ = Qt::LeftButton;
};

} // namespace vuvovo
