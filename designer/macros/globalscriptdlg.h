#pragma once

#include "macros/macrobinding.h"
#include "project/projectsettings.h"

#include <QDialog>
#include <QVector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;

// One global macro: which macro the panel runs, how often, how many times,
// and the bit that may control it.
class newGlobalScriptDlg : public QDialog
{
    Q_OBJECT
public:
    // mode 1 appends an entry, mode 2 changes the entry at index.
    newGlobalScriptDlg(int mode, int index, QVector<GlobalMacroInfo>& list,
        const MacroBinding& binding, QWidget* parent = nullptr);

    QComboBox* libcmb = nullptr;
    QSpinBox* ratespin = nullptr;
    QSpinBox* m_ScriptCount = nullptr;
    QCheckBox* bctrlcheck = nullptr;
    QGroupBox* ctrlgroupBox = nullptr;
    QComboBox* typecmb = nullptr;
    QLineEdit* addredit = nullptr;

public slots:
    void on_Ok_clicked();
    void on_btn_new_clicked();
    void on_bctrlcheck_clicked(bool checked);
    void on_addrbtn_clicked();

private:
    int m_mode;
    int m_index;
    QVector<GlobalMacroInfo>& m_list;
    MacroBinding m_binding;
    AddrInfo m_address;
};

// The list of the project's global macros, changed in place.
class globalScriptDlg : public QDialog
{
    Q_OBJECT
public:
    globalScriptDlg(
        QVector<GlobalMacroInfo>& list, const MacroBinding& binding, QWidget* parent = nullptr);

    QTableWidget* table = nullptr;
    // Asked to open the help page of the macro lists.
    std::function<void()> openHelp;

public slots:
    void on_newadd_clicked();
    void on_alterbtn_clicked();
    void on_deletebtn_clicked();
    void on_table_itemPressed(QTableWidgetItem* item);
    void openScriptLib();

private:
    void appendRow(int i);
    void writeRow(int i);

    QVector<GlobalMacroInfo>& m_list;
    MacroBinding m_binding;
};

// The list of the project's initialisation macros (at most 16).
class newInitScriptDlg : public QDialog
{
    Q_OBJECT
public:
    newInitScriptDlg(int mode, int index, QVector<InitMacroInfo>& list, const MacroBinding& binding,
        QWidget* parent = nullptr);

    QComboBox* libcmb = nullptr;

public slots:
    void on_Ok_clicked();
    void on_btn_new_clicked();

private:
    int m_mode;
    int m_index;
    QVector<InitMacroInfo>& m_list;
    MacroBinding m_binding;
};

class initScriptDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxEntries = 16;

    initScriptDlg(
        QVector<InitMacroInfo>& list, const MacroBinding& binding, QWidget* parent = nullptr);

    QTableWidget* table = nullptr;
    std::function<void()> openHelp;

public slots:
    void on_newadd_clicked();
    void on_alterbtn_clicked();
    void on_deletebtn_clicked();
    void on_table_itemPressed(QTableWidgetItem* item);

private:
    void appendRow(int i);

    QVector<InitMacroInfo>& m_list;
    MacroBinding m_binding;
};
