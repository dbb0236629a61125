#include "ui/TypedComboBox.h"

#include <QComboBox>
#include <QLineEdit>

namespace vuvovo {

void makeTypedComboBox(QComboBox* box) {
    box->setEditable(true);
    // The default completer writes the rest of the first matching entry into the text.
    box->setCompleter(nullptr);
    // Enter must neither add the text to the list nor jump to an entry that matches it.
    box->setInsertPolicy(QComboBox::NoInsert);
    // When editing ends (Enter, focus leaving) the box looks the text up in its list and, on a
    // match, makes that entry current and reports it as activated: a typed text is no pick.
    QObject::disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
}

} // namespace vuvovo
