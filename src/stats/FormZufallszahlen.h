#pragma once
// Random whole numbers between two bounds, with or without repetition, listed as texts.
#include "collection/ToolWindow.h"

class QLineEdit;
class QListWidget;
class QRadioButton;

namespace vuvovo {

class FormZufallszahlen : public ToolWindow {
    Q_OBJECT
public:
    explicit FormZufallszahlen(QWidget* parent = nullptr);

    void Calculate(); // `CommandBerechnen`

private:
    QLineEdit* max_;
    QLineEdit* min_;
    QLineEdit* count_;
    QRadioButton* repeat_[2];
    QListWidget* list_;
};

} // namespace vuvovo
