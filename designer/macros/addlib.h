#pragma once

#include "macros/scriptrecord.h"

#include <QDialog>
#include <QStringList>
#include <QVector>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

// Asks for the name of a new macro or the new name of a record. Refuses a
// name that a record already has (any letter case), a reserved word, an
// empty name and a name outside the pattern, with the reason in the dialog.
class AddLib : public QDialog
{
    Q_OBJECT
public:
    AddLib(const QVector<ScriptRecord>& records, QWidget* parent = nullptr);

    // The accepted name.
    QString name;
    QLineEdit* nameEdit = nullptr;
    QLabel* messageLabel = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    static const QStringList& reservedWords();

public slots:
    void accepted();
    void onTextChanged(const QString& text);

private:
    QLabel* m_promptLabel = nullptr;
    QStringList m_existing;
};
