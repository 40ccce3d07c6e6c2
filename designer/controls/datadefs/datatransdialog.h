#pragma once

#include "plc/addrinfo.h"
#include "project/systemparameters.h"

#include <QDialog>
#include <QVector>

class QButtonGroup;
class QComboBox;
class QFrame;
class QLineEdit;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

// One data transfer: what to copy (bits, words or double words, how many),
// from where to where, and when (every few seconds or on a trigger bit).
// The record changes only when OK passes.
class DataTransPropertyDialog : public QDialog
{
    Q_OBJECT
public:
    DataTransPropertyDialog(QWidget* parent, DataTransferRecord* record);

public slots:
    void accept() override;

private:
    void handleDataTypeChanged(int type);

    DataTransferRecord* m_record;
    AddrInfo m_trigger;
    AddrInfo m_source;
    AddrInfo m_target;
    QButtonGroup* m_triggerType = nullptr;
    QSpinBox* m_interval = nullptr;
    QLineEdit* m_triggerField = nullptr;
    QComboBox* m_dataType = nullptr;
    QSpinBox* m_length = nullptr;
    QLineEdit* m_sourceField = nullptr;
    QLineEdit* m_targetField = nullptr;
};

// The project's list of data transfers (at most 20): new, change, delete.
// The list is replaced only when OK closes the dialog.
class DataTransDialog : public QDialog
{
    Q_OBJECT
public:
    DataTransDialog(QWidget* parent, QVector<DataTransferRecord>* list);

    // The five column texts of a transfer's row.
    static QStringList columnTexts(const DataTransferRecord& record);

public slots:
    void accept() override;

private:
    void handleNew();
    void handleEdit();
    void handleDelete();
    void setRow(QTreeWidgetItem* item, const DataTransferRecord& record);

    QVector<DataTransferRecord>* m_list;
    QVector<DataTransferRecord> m_rows; // the working list, one per tree row
    QTreeWidget* m_tree = nullptr;
};
