#pragma once

#include "macros/macrovariable.h"

#include <QDialog>
#include <QStringList>
#include <QVector>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Variable set": creates one macro variable, edits one, or creates a batch
// with consecutive names and addresses. It checks the name, the address and
// the 25-variable limit and hands the result back; it changes no record.
class varSettingWidget : public QDialog
{
    Q_OBJECT
public:
    // Parses an address text of a kind (0 bit, 1 word) into the record; an
    // empty text on success, else the reason.
    using AddressParser = std::function<QString(const QString& text, int kind, AddrInfo& addr)>;

    varSettingWidget(QWidget* parent, bool multi, const AddressParser& parser);

    // The macro's variables and the names of the other tables that a new
    // name must not take; var is shown.
    void loadVariables(const QVector<MacroVariable>& macroVars, const MacroVariable& var,
        const QStringList& otherNames = QStringList());

    MacroVariable m_varInfo;
    QVector<MacroVariable> m_varInfoList;

    QLineEdit* nameEdit = nullptr;
    QComboBox* typeBox = nullptr;
    QLineEdit* lengthEdit = nullptr;
    QComboBox* rwBox = nullptr;
    QLineEdit* addrEdit = nullptr;
    QSpinBox* countBox = nullptr;
    QPushButton* okButton = nullptr;

    // "temp" and 2 give "temp2", "a9" and 1 "a10", "t007" and 2 "t9".
    static QString incrementNameSuffix(const QString& name, int i);
    // The address and count - 1 followers, step words apart.
    static QVector<AddrInfo> batchAddresses(const AddrInfo& a, int step, int count);

public slots:
    void addrInput();
    void setDataTypeIndex(int index);
    void noSaveRecord();
    void saveVarInfo();

private:
    bool m_bMulti = false;
    MacroVariable m_oldVarInfo;
    AddrInfo m_addrInfo;
    QStringList m_varNames;
    int m_ownVariables = 0; // of the macro itself: the 25 are counted on them
    AddressParser m_parser;
};
