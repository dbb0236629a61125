#pragma once
// The shared body of the collection's solver windows: a blue title, a hint, a figure,
// fields `Text(1)` ... `Text(n)` that are input and result, `CommandBerechnen` and
// `CommandLosch`, optionally a drawing area `PictureGrafik` with `LabelKoordinaten`.
//
// A subclass only declares itself, in its constructor:
//   FormQuadrat() : SolverWindow("FormQuadrat") {
//       setTexts(tr("Square"), tr("Enter one value"));
//       addField("a"); addField("A"); addField("d"); addField("U");
//       setGivenRange(1, 1);                     // or override checkCount()
//   }
//   void calculate(SolverValues& v) override {   // the formula
//       const double a = v.given(1) ? v[1] : v.given(2) ? checkedSqrt(v[2]) : ...;
//       v.set(1, a); v.set(2, a * a); ...
//   }
// The base does the rest: reading with commas as points and the leading number, counting,
// the count messages, the tooltip colour of given fields, the input-fault message on any
// CalcError, the write-back of given fields, reset, the double-click push and its flash.
#include "collection/ToolWindow.h"

#include <QColor>
#include <QString>

#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPixmap;
class QPushButton;
class QTimer;
class QVBoxLayout;

namespace vuvovo {

class DrawingArea;
class SolverWindow;

// ---- result fields of the tool windows ----

// Writes a text into a field with its start in view: a text wider than the field shows its
// sign and leading digits, not its tail.
void writeField(QLineEdit* field, const QString& text);
// The widest text of the general format: sign, 15 digits, point and an exponent of three
// digits with its sign.
QString widestGeneralText();
// Widens a field, where needed, so that `sample` shows whole in it.
void fitFieldTo(QLineEdit* field, const QString& sample);

// What Calculate hands to the formula: the fields' values by their index (1 ... n).
class SolverValues {
public:
    double operator[](int index) const { return values_.at(static_cast<size_t>(index)); }
    double value(int index) const { return (*this)[index]; }
    bool given(int index) const { return given_.at(static_cast<size_t>(index)); }
    int givenCount() const;
    int fieldCount() const { return static_cast<int>(values_.size()) - 1; }
    // Writes a result into Text(index) at once, in the general format with the user's
    // decimal separator (the fields are wide enough for any such text); a value that is not
    // finite throws CalcError (input fault), and what was written before stays.
    void set(int index, double value);
    // Writes a text as it is (an "undefined" mark and the like), its start in view.
    void setText(int index, const QString& text);
    bool isSet(int index) const { return set_.at(static_cast<size_t>(index)); }

private:
    friend class SolverWindow;
    SolverWindow* window_ = nullptr;
    std::vector<double> values_; // [0] unused
    std::vector<bool> given_;
    std::vector<bool> set_;
};

class SolverWindow : public ToolWindow {
    Q_OBJECT
public:
    enum class CountVerdict { Enough, TooFew, TooMany };

    explicit SolverWindow(const QString& formName, QWidget* parent = nullptr);

    int fieldCount() const { return static_cast<int>(fields_.size()); }
    QLineEdit* field(int index) const;    // `Text(index)`, 1-based
    QLabel* symbolLabel(int index) const; // the label beside it
    QLabel* titleLabel() const { return title_; }
    QLabel* hintLabel() const { return hint_; }
    QLabel* figureLabel() const { return figure_; }
    QPushButton* calculateButton() const { return calculate_; }
    QPushButton* resetButton() const { return reset_; }
    DrawingArea* drawingArea() const { return drawing_; }
    QLabel* coordinatesLabel() const { return coordinates_; }
    QTimer* flashTimer() const { return timer1_; }

    // `CommandBerechnen`: count, check, compute, write back.
    void Calculate();
    // `CommandLosch`: empty the fields, give them the window colour, clear the drawing.
    void Reset();
    // The double click on Text(index): push its text onto the calculator stack and flash it.
    void pushField(int index);

    // A field's value: commas read as points, then the leading number ("12abc" is 12,
    // "abc" is 0). Throws CalcError for a number beyond the double range.
    static double readField(const QString& text);
    // A number in the general format with the user's decimal separator.
    static QString formatResult(double value);
    static QString formatCoordinate(double value); // "####0.0#"
    // The system's tooltip background, painted into given fields.
    static QColor givenColour();
    // The system's window (text box) background, given back by Reset.
    static QColor fieldColour();
    // The flash colour &H0080C0FF (red 255, green 192, blue 128).
    static QColor flashColour() { return QColor(255, 192, 128); }
    static constexpr int kFlashMs = 500;

    QColor fieldBackground(int index) const;
    void setFieldBackground(int index, const QColor& colour);

protected:
    // --- declarations, for the subclass's constructor ---
    // Adds Text(fieldCount()+1) with its symbol label (objectName `LabelSymbol(i)`), wide
    // enough for any number in the general format.
    QLineEdit* addField(const QString& symbol);
    void setTexts(const QString& title, const QString& hint);
    // Defaults: "Calculate" / "Reset inputs".
    void setButtonTexts(const QString& calculate, const QString& reset);
    // Defaults: "Too few inputs", "Too many inputs", "Input fault" (German by translation).
    void setMessageTexts(const QString& tooFew, const QString& tooMany, const QString& inputFault);
    // Count rule: fewer than `min` given fields is too few, more than `max` too many.
    void setGivenRange(int min, int max);
    void setFigure(const QPixmap& picture);
    // Adds `PictureGrafik` (size in twips) and `LabelKoordinaten` below the fields.
    DrawingArea* addDrawingArea(int widthTwips, int heightTwips);
    // Room for the window's own controls, below the buttons.
    QVBoxLayout* extraLayout() const { return extra_; }

    // --- behaviour ---
    virtual CountVerdict checkCount(int given) const;
    // The formula. Called only when the count fits. Throw CalcError (checkedDiv & co.) on
    // any arithmetic failure: the base shows the input-fault message.
    virtual void calculate(SolverValues& values) = 0;
    // Called by Reset after the fields are emptied (hide result labels and the like).
    virtual void resetExtras() {}

    void showError(const QString& text);
    QString tooFewText() const { return tooFew_; }
    QString tooManyText() const { return tooMany_; }
    QString inputFaultText() const { return inputFault_; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class SolverValues;
    void restoreColours();

    std::vector<QLineEdit*> fields_;
    std::vector<QLabel*> symbols_;
    std::vector<QColor> remembered_;
    QLabel* title_;
    QLabel* hint_;
    QLabel* figure_;
    QGridLayout* fieldGrid_;
    QVBoxLayout* extra_;
    QVBoxLayout* drawingBox_;
    QPushButton* calculate_;
    QPushButton* reset_;
    QTimer* timer1_;
    DrawingArea* drawing_ = nullptr;
    QLabel* coordinates_ = nullptr;
    QString tooFew_, tooMany_, inputFault_;
    int minGiven_ = 1;
    int maxGiven_ = 1 << 30;
};

} // namespace vuvovo
