#pragma once
// The shared body of the collection's solver windows: a blue title, a hint, a figure,
// fields `Text(1)` ... `Text(n)` that are input and result, `CommandBerechnen` and
// `CommandLosch`, optionally a drawing area `PictureGrafik` with `LabelKoordinaten`. A second
// group of fields (`Text2(i)`, `CommandBerechnen2`, `CommandLosch2`, `Timer2`) stands below
// the first where the declaration has one.
//
// What computes is the declaration (collection/Solver.h) with its formula, in the
// subsystem's model files; the window only lays out, reads and writes the fields, colours
// them, pushes them and flashes:
//   class FormQuadrat : public SolverWindow {
//   public:
//       FormQuadrat() : SolverWindow("FormQuadrat", squareDeclaration()) {
//           setTexts(tr("Square"), tr("Given one of the elements ..."));
//       }
//   };
#include "collection/Solver.h"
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
class FieldFlash;

class SolverWindow : public ToolWindow {
    Q_OBJECT
public:
    SolverWindow(const QString& formName, SolverDeclaration declaration, QWidget* parent = nullptr);
    ~SolverWindow() override;

    const SolverDeclaration& declaration() const { return declaration_; }
    int groupCount() const;

    // The first group's fields; `group` 1 is the second group.
    int fieldCount(int group = 0) const;
    QLineEdit* field(int index, int group = 0) const; // `Text(index)`, 1-based
    QLabel* symbolLabel(int index, int group = 0) const;
    QPushButton* calculateButton(int group = 0) const;
    QPushButton* resetButton(int group = 0) const;
    FieldFlash* flash(int group = 0) const;
    QTimer* flashTimer(int group = 0) const;

    QLabel* titleLabel() const { return title_; }
    QLabel* hintLabel() const { return hint_; }
    QLabel* figureLabel() const { return figure_; }
    DrawingArea* drawingArea() const { return drawing_; }
    QLabel* coordinatesLabel() const { return coordinates_; }

    // `CommandBerechnen`: solve the group's declaration over its fields, write back, colour
    // the given fields, show the verdict's message.
    void Calculate(int group = 0);
    // `CommandLosch`: empty the fields, give them the window colour, clear the drawing.
    void Reset(int group = 0);
    // The double click on a field: push its text onto the calculator stack and flash it.
    virtual void pushField(int index, int group = 0);

    // A field's value: commas read as points, then the leading number ("12abc" is 12,
    // "abc" is 0). Throws CalcError for a number beyond the double range.
    static double readField(const QString& text);
    // A number in the general format with the user's decimal separator.
    static QString formatResult(double value);
    static QString formatCoordinate(double value); // "####0.0#"
    static QColor givenColour();
    static QColor fieldColour();
    // The flash colour &H0080C0FF (red 255, green 192, blue 128).
    static QColor flashColour();
    static constexpr int kFlashMs = 500;

    QColor fieldBackground(int index, int group = 0) const;
    void setFieldBackground(int index, const QColor& colour, int group = 0);

protected:
    void setTexts(const QString& title, const QString& hint);
    // Defaults: "Calculate" / "Reset inputs".
    void setButtonTexts(const QString& calculate, const QString& reset);
    // Defaults: "Too few inputs", "Too many inputs", "Input fault" (German by translation).
    void setMessageTexts(const QString& tooFew, const QString& tooMany, const QString& inputFault);
    void setFigure(const QPixmap& picture);
    // Adds `PictureGrafik` (size in twips) and `LabelKoordinaten` below the fields.
    DrawingArea* addDrawingArea(int widthTwips, int heightTwips);
    // Reset empties the drawing too, unless a window piles its drawings up until a reset
    // of its own.
    void setResetClearsDrawing(bool on) { resetClearsDrawing_ = on; }
    // The first group's grid of symbol labels (column 0) and fields (column 1).
    QGridLayout* fieldGrid() const;
    // Room for the window's own controls, below the buttons.
    QVBoxLayout* extraLayout() const { return extra_; }

    // At the start of Calculate, before the fields are read.
    virtual void calculating(int /*group*/) {}
    // After a calculation that the formula finished (drawing, numbers kept for a push).
    virtual void solved(const SolverOutcome&, int /*group*/) {}
    // Called by Reset after the fields are emptied (hide result labels and the like).
    virtual void resetExtras(int /*group*/) {}

    void showError(const QString& text);
    QString tooFewText() const { return tooFew_; }
    QString tooManyText() const { return tooMany_; }
    QString inputFaultText() const { return inputFault_; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Group;
    void addGroup(const SolverDeclaration& declaration, QVBoxLayout* into);

    SolverDeclaration declaration_;
    std::vector<Group> groups_;
    QLabel* title_;
    QLabel* hint_;
    QLabel* figure_;
    QVBoxLayout* extra_;
    QVBoxLayout* drawingBox_;
    DrawingArea* drawing_ = nullptr;
    QLabel* coordinates_ = nullptr;
    QString tooFew_, tooMany_, inputFault_;
    bool resetClearsDrawing_ = true;
};

} // namespace vuvovo
