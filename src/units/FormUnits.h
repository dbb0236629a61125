#pragma once
// The unit converter: converts stack level 1 in place between the units of one of twenty
// groups. Created hidden on first use, docked to the left of the calculator, only hidden by
// Done so that its choices stay for the next opening.
#include "units/UnitTable.h"

#include <QWidget>

class QComboBox;
class QLabel;

namespace vuvovo {

class Button;

class FormUnits : public QWidget {
    Q_OBJECT
public:
    explicit FormUnits(QWidget* parent = nullptr);

    const UnitConversion& conversion() const { return conversion_; }

    // Shows the window beside the calculator (the Unit key).
    void showUnits();
    // The docking: the calculator's top less 20 twips, its left edge less this window's
    // width plus 30 twips.
    void placeBesideCalculator();

    // The window of this run, or nullptr while it has not been needed.
    static FormUnits* loaded();

    void Umrechnen();
    void Fertig();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fillGroups();
    void chooseGroup(int index);

    QLabel* title_;
    QComboBox* groups_;
    QComboBox* from_;
    QComboBox* to_;
    Button* convert_;
    Button* done_;
    UnitConversion conversion_;
};

// Binds "FormUnits" to the converter in the window registry; called once at start-up.
void registerUnitsWindows();

} // namespace vuvovo
