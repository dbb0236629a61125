#pragma once
// The options window: the calculator's modes, look and constants on three tabs, docked
// against the calculator's left edge. It also owns the calculator's popup menu mnuPopUp1
// with the constants submenu.
#include "core/CalculatorModes.h"
#include "formula/ScriptEngine.h"
#include "options/Constants.h"

#include <QWidget>

#include <array>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QTableWidget;

namespace vuvovo {

class FormRechner;
class GridCellEditor;

class FormOptionen : public QWidget {
    Q_OBJECT
public:
    explicit FormOptionen(QWidget* parent = nullptr);
    ~FormOptionen() override;

    // --- popup menu ----------------------------------------------------------------------
    QMenu* popupMenu() const { return popup_; }
    // Refreshes the constants entries, then opens the menu there.
    void showPopupMenu(const QPoint& globalPos);
    // mnuKonst k shows exactly when name k is not empty, with the name as its caption.
    void refreshConstantsMenu();
    // The choice of mnuKonst k (1..40): evaluates value k and pushes it onto the stack.
    void pushConstant(int k);

    // --- window --------------------------------------------------------------------------
    // Shows the window beside the calculator (the popup's "Options" and the key O).
    void showOptions();
    // Top = calculator top - 20 twips, left = calculator left - own width + 30 twips.
    void placeBesideCalculator();
    // The option buttons, the check box, the colour samples and the slider show the
    // calculator's current modes and look.
    void syncFromCalculator();
    // Changes the base as a click on its button does (stack, button, layout lock, setting).
    void restoreBase(Base base);

    // The two key layouts; start-up applies the stored "TriMode" through them.
    void normalLayout();
    void hyperbolicLayout();

    // --- constants -----------------------------------------------------------------------
    ConstantsTable& constants() { return constants_; }
    const ConstantsTable& constants() const { return constants_; }
    // Reads Constant.dat into the table and the grid. A missing or damaged file gives what
    // could be read; lastLoadProblem() then describes it ("" when the file was sound).
    void loadConstants();
    QString lastLoadProblem() const { return loadProblem_; }
    // "Exit": the grid becomes the table and is written to Constant.dat; the window hides.
    // On a write failure a message shows and the window stays. False then.
    bool saveConstants();
    GridCellEditor* cellEditor() const { return editor_; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    enum class KeyColour { Face, Hover, HoverFrame };

    void buildSettingsTab(QWidget* page);
    void buildConstantsTab(QWidget* page);
    void buildLookTab(QWidget* page);
    void buildPopupMenu();
    void applyRoundedShape();
    void retranslate();
    void refreshLook();
    void fillGridFromTable();

    void onBase(Base base);
    void onHypClicked(bool checked);
    // The base buttons with their bases.
    std::array<std::pair<QRadioButton*, Base>, 4> baseButtons() const;
    // Enables the base buttons and the Hyp box as the calculator's mode locks allow.
    void applyModeLocks();
    void onLanguage(const QString& mode);
    void chooseDisplayColour(bool back);
    void chooseKeyColour(KeyColour which);

    static FormRechner* calculator();

    ConstantsTable constants_;
    ScriptEngine engine_; // ScriptControl1: the constants' own engine
    QString loadProblem_;

    QTabWidget* tabs_ = nullptr;
    QPushButton* exit_ = nullptr;
    QGroupBox* frameModus_ = nullptr;
    QRadioButton* optionAlg_ = nullptr;
    QRadioButton* optionRpn_ = nullptr;
    QCheckBox* checkHyp_ = nullptr;
    QRadioButton* optionDeu_ = nullptr;
    QRadioButton* optionEng_ = nullptr;
    QRadioButton* optionDec_ = nullptr;
    QRadioButton* optionHex_ = nullptr;
    QRadioButton* optionOct_ = nullptr;
    QRadioButton* optionBin_ = nullptr;
    QRadioButton* deg_ = nullptr;
    QRadioButton* rad_ = nullptr;
    QRadioButton* grad_ = nullptr;

    QTableWidget* fg2_ = nullptr;
    GridCellEditor* editor_ = nullptr;

    QPushButton* command3_ = nullptr;
    QPushButton* commandSkin_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QSlider* slider_ = nullptr;
    QPushButton* ovrFrameCol_ = nullptr;
    QPushButton* mouseOvr_ = nullptr;
    QPushButton* buttonColor_ = nullptr;
    QPushButton* hintergrund_ = nullptr;
    QPushButton* schriftFarbe_ = nullptr;
    QLabel* labelFarbe1_ = nullptr;
    QLabel* labelFarbe2_ = nullptr;
    QLabel* labelFarbe3_ = nullptr;

    QMenu* popup_ = nullptr;
    QMenu* mnuFile_ = nullptr;
    QMenu* mnuKonstante_ = nullptr;
    QMenu* mnuEinstellungen_ = nullptr;
    QMenu* mnuFragezeichen_ = nullptr;
    QAction* mnuExit_ = nullptr;
    QAction* mnuOptionen_ = nullptr;
    QAction* mnuSkins_ = nullptr;
    QAction* mnuFormelnFunktionen_ = nullptr;
    QAction* mnuMatrizen_ = nullptr;
    QAction* mnuHelp_ = nullptr;
    QAction* mnuAbout_ = nullptr;
    QAction* mnuKonst_[ConstantsTable::kRows] = {};
};

} // namespace vuvovo
