#pragma once

#include "controls/datadefs/definitionproject.h"
#include "plc/addrinfo.h"
#include "project/systemparameters.h"

#include <QDialog>
#include <QVector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTableWidget;

// The project's condition alarm zone: up to 31 values read from consecutive
// words, each watched against four limits (Low Low, Low, High, High High)
// with a flag and a message per language. Works on copies; the zone changes
// only when OK passes every check.
class CondAlarmDialog : public QDialog
{
    Q_OBJECT
public:
    CondAlarmDialog(QWidget* parent, CondAlarmSet* zone, const DefinitionProject& project);

    // The limit names of messages and rows, in the interface language.
    static QString limitName(int limit);

public slots:
    void accept() override;

private:
    void handleReadLenChanged(int count);
    void handleCellChanged(int row);
    void handleMessageEdited(const QString& text);
    void handleLimitEdited(const QString& text);
    void handleDataTypeChanged(int type);
    void handleLanguageChanged(int language);
    void handleUseToggled(int row, int column);
    void refreshTable();
    void updateTableAddress();
    void setLimitValidator(int type);
    int adjustDataType(int type) const;
    // One data type for the zone, in every alarm, language and limit.
    void storeDataType(int type);
    int currentRow() const;
    int language() const;
    int zoneType() const;
    CondAlarmSet collect() const;
    static QByteArray zoneBytes(const CondAlarmSet& zone);

    CondAlarmSet* m_zone;
    DefinitionProject m_project;
    AddrInfo m_readAddr;
    // Per alarm, one record per project language.
    QVector<QVector<CondAlarmRecord>> m_alarms;
    bool m_loading = true;
    // The record did not match its counts or the project's languages: OK
    // stores the repaired form even when nothing was edited.
    bool m_repair = false;
    QByteArray m_opened;

    QLineEdit* m_addressField = nullptr;
    QComboBox* m_count = nullptr;
    QSpinBox* m_scanTime = nullptr;
    QComboBox* m_language = nullptr;
    QCheckBox* m_upload = nullptr;
    QTableWidget* m_table = nullptr;
    QLineEdit* m_condAddr = nullptr;
    QLineEdit* m_condType = nullptr;
    QComboBox* m_dataType = nullptr;
    QLineEdit* m_limit = nullptr;
    QLineEdit* m_message = nullptr;
};
