#pragma once
// The solution of A · x = b by Cramer's rule, in the formula collection's frame: per unknown
// the fraction Di over D and its value xi, each with a button that pushes xi onto the stack.
// The window works whenever it is activated: from the matrix window's "xn" button, or when
// it becomes the frame's active window again.
#include "collection/ToolWindow.h"

#include <QList>
#include <QPointer>

class QLabel;
class QLineEdit;
class QMdiSubWindow;
class QPushButton;
class QToolButton;

namespace vuvovo {

class FormMatrize;

class FormDetNxN : public ToolWindow {
    Q_OBJECT
public:
    explicit FormDetNxN(QWidget* parent = nullptr);

    // Opens the window in the formula collection's frame (a frame of its own: the navigator's
    // frame is closed first), or brings it up, and lets it work on the matrix window's A and b.
    static FormDetNxN* showFor(FormMatrize* matrix);
    // The window while it is open, else nullptr.
    static FormDetNxN* current();

    // The work of an activation: texts, frame, n, D, and D1 ... Dn with x1 ... xn.
    void activate();
    void copyToStack(int i);

    int unknowns() const { return n_; }
    double d() const { return d_; }
    QLineEdit* textD(int i) const { return textD_.value(i - 1); }
    QLineEdit* textDA(int i) const { return textDA_.value(i - 1); }
    QLineEdit* textX(int i) const { return textx_.value(i - 1); }
    QPushButton* toStack(int i) const { return toStack_.value(i - 1); }

private:
    void applyTexts();
    void clearRows();

    QPointer<FormMatrize> matrix_;
    QList<QLineEdit*> textD_;
    QList<QLineEdit*> textDA_;
    QList<QLineEdit*> textx_;
    QList<QPushButton*> toStack_;
    QToolButton* commandExit_;
    QPointer<QMdiSubWindow> lastActive_;
    int n_ = 0;
    double d_ = 0;
};

} // namespace vuvovo
