#pragma once
// A count typed into a text box with up and down buttons beside it. Unlike a QSpinBox it
// takes any text and rewrites it: leaving the box, a button or apply() turn the text into
// the count the window's rule makes of it ("1" becomes "2", "500" becomes "200").
#include <QWidget>

#include <functional>

class QLineEdit;
class QToolButton;

namespace vuvovo {

class CountBox : public QWidget {
    Q_OBJECT
public:
    // The rule: the count a text stands for, within the window's range, for any text.
    using Rule = std::function<int(const QString& text)>;

    // The line edit is named `editName`, the pair of buttons `upDownName` and the buttons
    // `upDownName`Up and `upDownName`Down; the box starts with `initial`.
    CountBox(const QString& editName, const QString& upDownName, Rule rule, const QString& initial,
             QWidget* parent = nullptr);

    QLineEdit* lineEdit() const { return edit_; }
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

    // The text a typed text is to show at once; the text itself where it may stand.
    using Rewrite = std::function<QString(const QString& text)>;
    // Applies the rule at every change of the text, typing included, and rewrites the text
    // by `rewrite` instead of the count (a window whose rule holds while the user types).
    void setRewriteWhileTyping(Rewrite rewrite);

    // The count the text stands for; the text is rewritten with it (or by the rewrite while
    // typing), and applied() follows.
    int apply();
    // Up (+1) or down (-1) from the count the text stands for, then apply().
    void step(int delta);

signals:
    void applied(int count);

private:
    Rule rule_;
    Rewrite rewrite_;
    QLineEdit* edit_;
    QToolButton* up_;
    QToolButton* down_;
};

} // namespace vuvovo
