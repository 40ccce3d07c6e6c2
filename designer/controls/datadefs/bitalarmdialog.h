#pragma once

#include "controls/datadefs/definitionproject.h"
#include "plc/addrinfo.h"
#include "project/systemparameters.h"

#include <QDialog>
#include <QVector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;

// The project's bit alarm zone: up to 511 alarms read from one start
// address, a message and a use flag per alarm and language, a screen to jump
// to when an alarm is triggered and one to return to when it clears. Works
// on copies; the zone changes only when OK passes.
class BitAlarmDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxAlarms = 511;

    BitAlarmDialog(QWidget* parent, BitAlarmSet* zone, const DefinitionProject& project);

public slots:
    void accept() override;

private:
    void handleReadLenChanged(int count);
    void handleAlarmTypeChanged(int type);
    void handleLanguageChanged(int language);
    void handleCellChanged(int row);
    void handleMessageEdited(const QString& text);
    void handleScreenChosen(int column, const QString& text);
    void handleUseToggled(int row, int column);
    void syncTableRows();
    void refreshAddressColumn();
    void refreshLanguageColumns();
    int currentRow() const;
    int language() const;
    QString columnZeroTitle(int type) const;
    BitAlarmSet collect() const;
    static QByteArray zoneBytes(const BitAlarmSet& zone);

    BitAlarmSet* m_zone;
    DefinitionProject m_project;
    AddrInfo m_readAddr;
    // Per alarm, one entry per project language in the project's order.
    QVector<QVector<BitAlarmRow>> m_entries;
    QStringList m_jumpScreens;
    QStringList m_backScreens;
    int m_readLen = 0;
    int m_alarmType = 0;
    bool m_loading = true;
    // The record did not match its counts or the project's languages: OK
    // stores the repaired form even when nothing was edited.
    bool m_repair = false;
    QByteArray m_opened; // the zone as the dialog would store it unedited

    QComboBox* m_type = nullptr;
    QLineEdit* m_addressField = nullptr;
    QCheckBox* m_upload = nullptr;
    QTableWidget* m_table = nullptr;
    QComboBox* m_language = nullptr;
    QComboBox* m_count = nullptr;
    QSpinBox* m_scanTime = nullptr;
    QLabel* m_rowLabel = nullptr;
    QLineEdit* m_rowField = nullptr;
    QLineEdit* m_message = nullptr;
    QComboBox* m_jump = nullptr;
    QComboBox* m_back = nullptr;
};
