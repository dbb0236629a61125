#pragma once
// What the equation-solver, zeros, p-q and integration windows share beyond the tool-window
// kit (collection/ToolKit.h): the formula models' messages in message boxes, and their
// registration with the navigator.
#include "collection/ToolKit.h"
#include "formula/FormulaTranslation.h"

class QWidget;

namespace vuvovo {

// Reports the model's messages in a message box with the information icon; a message without
// a title of its own gets the application's name as title. "No solution found" is shown in
// the user's language.
FormulaMessageSink messageBoxSink(QWidget* parent);

// Binds FormSolveEQN, FormNullstellen, FormpqFormel and FormSimpson to their navigator
// leaves, and lets the shared solver (ModuleGlobalSolver) show its messages in message boxes.
// Called once at start-up.
void registerFormulaWindows();

} // namespace vuvovo
