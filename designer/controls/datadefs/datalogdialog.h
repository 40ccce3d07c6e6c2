#pragma once

#include "controls/datadefs/definitionproject.h"
#include "plc/addrinfo.h"
#include "project/systemparameters.h"

#include <QDialog>
#include <QVector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;

// The project's history data log: its name, how and when a sample is taken,
// how many items a sample holds and how many samples the panel keeps, what
// happens when the log is full, and each item's name, type and format;
// checked against the panel model's limits. The record changes only when
// OK passes every check.
class HisdatalogPropertyDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kNameBytes = 48;

    HisdatalogPropertyDialog(
        QWidget* parent, DataLogRecord* record, int index, const DefinitionProject& project);

    // The estimate as shown: kilobytes, truncated.
    static QString memoryText(qint64 bytes);

public slots:
    void accept() override;

private:
    void updateSampleMemorySize();
    void handleSampleLenChanged(int n);
    void handleSampleSizeChanged(int n);
    void updateTable();
    void handleRowChanged(int row);
    QTableWidgetItem* currentItem() const;
    void editItem(const std::function<void(DataLogItem&)>& change);
    DataLogRecord collect() const;
    static QByteArray recordBytes(const DataLogRecord& record);
    QByteArray shownBytes() const;

    DataLogRecord* m_record;
    int m_index;
    DefinitionProject m_project;
    QVector<DataLogItem> m_items;
    AddrInfo m_triggerAddr;
    AddrInfo m_sampleAddr;
    AddrInfo m_noticeAddr;
    bool m_loadingRow = false;
    // The record did not match its counts or the project's languages: OK
    // stores the repaired form even when nothing was edited.
    bool m_repair = false;
    QByteArray m_opened; // shownBytes() as the dialog opened

    QTabWidget* m_tabs = nullptr;
    QLineEdit* m_name = nullptr;
    QCheckBox* m_upload = nullptr;
    QSpinBox* m_sampleLen = nullptr;
    QSpinBox* m_sampleSize = nullptr;
    QLineEdit* m_memory = nullptr;
    QLabel* m_limitLabel = nullptr;
    QLineEdit* m_sampleField = nullptr;
    QButtonGroup* m_sampleType = nullptr;
    QSpinBox* m_interval = nullptr;
    QLineEdit* m_triggerField = nullptr;
    QSpinBox* m_triggerTime = nullptr;
    QCheckBox* m_fullStop = nullptr;
    QCheckBox* m_fullNotice = nullptr;
    QLineEdit* m_noticeField = nullptr;
    QSpinBox* m_noticePercent = nullptr;
    QTableWidget* m_table = nullptr;
    QLineEdit* m_dataAddr = nullptr;
    QLineEdit* m_itemName = nullptr;
    QSpinBox* m_digits = nullptr;
    QSpinBox* m_decimals = nullptr;
    QComboBox* m_dataType = nullptr;
    QComboBox* m_showType = nullptr;
    QCheckBox* m_zoom = nullptr;
    QLineEdit* m_gain = nullptr;
    QLineEdit* m_offset = nullptr;
};
