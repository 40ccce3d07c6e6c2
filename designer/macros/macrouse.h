#pragma once

#include "editor/addressusecollector.h"
#include "macros/scriptrecord.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVector>

class ProjectSettings;
class ZudDrawScene;
class QComboBox;
class QRadioButton;
class QTableWidget;

// One place where a macro is bound.
struct MacroUseRow
{
    QString place;
    QString kind;
    QString macroName;
    QString entryText;
};

namespace MacroUse {

// The macros run by the screens' top-level controls, the global and
// initialisation macros, then the macros of every screen and pop-up window,
// in project order.
QVector<MacroUseRow> collect(const QVector<ZudDrawScene*>& scenes, const ProjectSettings& settings);
// The texts naming each use of a macro (the every-macro entry matches all):
// the screens' controls, then the global and the initialisation macros.
QStringList find(
    const QString& name, const QVector<ZudDrawScene*>& scenes, const ProjectSettings& settings);
// The lookup dialog's first entry, standing for every macro.
QString everyMacro();
// A macro was renamed: every name of it that the scenes' controls (nested
// ones included, through their registrations), the screens' and windows'
// macros and the global and initialisation macros keep becomes the new
// one. Answers how many names changed.
int rename(const QVector<ZudDrawScene*>& scenes, ProjectSettings* settings, const QString& oldName,
    const QString& newName);
// The address records of every macro variable and controlled global macro,
// for the project-wide address-use list.
AddressUseCollector::MacroSources addressSources(
    QVector<ScriptRecord>& scripts, ProjectSettings* settings);

} // namespace MacroUse

// Picks the macro whose uses are looked up.
class MarcoFindDlg : public QDialog
{
    Q_OBJECT
public:
    MarcoFindDlg(const QVector<ScriptRecord>& records, QWidget* parent = nullptr);

    QComboBox* comboBox_lib = nullptr;
    QString m_strMacroName;

public slots:
    void on_m_Ok_clicked();
};

// Every place where a macro is bound, optionally of one scene only.
class MarcoUseDisplay : public QDialog
{
    Q_OBJECT
public:
    MarcoUseDisplay(
        const QVector<MacroUseRow>& rows, const QStringList& sceneNames, QWidget* parent = nullptr);

    QTableWidget* m_table = nullptr;
    QRadioButton* m_radio1 = nullptr;
    QRadioButton* m_radio2 = nullptr;
    QComboBox* m_sheetcmb = nullptr;

    void refreshTable();

public slots:
    void on_m_radio1_clicked();
    void on_m_radio2_clicked();
    void on_m_sheetcmb_currentIndexChanged();

private:
    QVector<MacroUseRow> m_rows;
    int m_mode = 0;
};
