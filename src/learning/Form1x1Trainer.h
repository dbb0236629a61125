#pragma once
// The multiplication trainer: ten tasks from the chosen factor range, answers typed into the
// boxes beside them, and a check that marks each answer with a tick or a cross.
#include "collection/ToolWindow.h"
#include "learning/Trainer.h"

#include <QList>

#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace vuvovo {

class FieldFlash;

class Form1x1Trainer : public ToolWindow {
    Q_OBJECT
public:
    explicit Form1x1Trainer(QWidget* parent = nullptr);

    const std::array<TrainerTask, kTrainerTasks>& tasks() const { return tasks_; }

    void Generieren();
    void Kontrollieren();

    // The mark pictures, drawn by the program (30 x 26 pixels).
    static QPixmap tickPicture();
    static QPixmap crossPicture();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int chosenOption() const;

    std::array<QRadioButton*, 3> options_{};
    QList<QLabel*> taskLabels_;
    QList<QLineEdit*> answers_;
    QList<QLabel*> marks_;
    QLabel* tick_;
    QLabel* cross_;
    QLabel* empty_;
    FieldFlash* flash_;
    std::array<TrainerTask, kTrainerTasks> tasks_{};
};

} // namespace vuvovo
