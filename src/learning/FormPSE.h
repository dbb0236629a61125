#pragma once
// The periodic table: the elements 1 to 109 as cells in the long-period layout, the name of
// the element under the mouse in large letters, and a click that opens the element's data in
// the detail window.
#include "collection/ToolWindow.h"
#include "learning/PseTable.h"

#include <QPointer>

#include <memory>

class QLabel;
class QTimer;

namespace vuvovo {

class Element;

// The element's data, a window of its own: the navigator deletes the table but an open
// detail window stays until the user closes it.
class FormPSEDetail : public QWidget {
    Q_OBJECT
public:
    FormPSEDetail(std::shared_ptr<const PseTable> table, int element, int colour, QWidget* owner);
    ~FormPSEDetail() override;

    // The window while it is loaded, else nullptr: its being there freezes the hover name.
    static FormPSEDetail* loaded();
    int element() const { return element_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill(const PseTable& table);
    void flash(QLabel* label);
    void endFlash();

    std::shared_ptr<const PseTable> table_;
    int element_;
    QList<QLabel*> pushable_; // Label1, Label3, Label5, Label6, Label7
    QTimer* timer_;
};

class FormPSE : public ToolWindow {
    Q_OBJECT
public:
    explicit FormPSE(QWidget* parent = nullptr);

    const PseTable& table() const { return *table_; }

    // What the cells and the background report.
    void hoverElement(int z);
    void clickElement(int z);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void readTable();

    std::shared_ptr<PseTable> table_;
    QList<Element*> cells_;
    QLabel* elementName_;
};

void registerLearningWindows();

} // namespace vuvovo
