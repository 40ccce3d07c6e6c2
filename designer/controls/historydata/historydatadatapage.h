#pragma once

#include "controls/historydata/historydataitem.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The data page of the history data display dialog: which items of the
// project's first data log have a column, and their names per language.
// It edits the dialog's working copy only.
class QHisRecordDisplaydataDlg : public QWidget
{
    Q_OBJECT
public:
    explicit QHisRecordDisplaydataDlg(QWidget* parent = nullptr);

    void loadItem(const QHistoryDataShowAttr* working);
    void saveToItem(QHistoryDataShowAttr* control) const;
    // One list of the data log's names per project language.
    void buildDefaultNames();

    QTableWidget* HisDataTable = nullptr;
    QComboBox* lanCombox = nullptr;
    QLineEdit* sDataNameEdit = nullptr;
    QPushButton* pushButton_synCLan = nullptr;
    QPushButton* pushButton_synALan = nullptr;

    // One list per project language, one entry per data item.
    QVector<QVector<HisDataItemTitle>> names;
    // One flag per data item: the item has a column.
    QVector<bool> shown;

signals:
    void sendCurLan(int language);

public slots:
    void getCurLan(int language);

private:
    void showLanguage(int index);
    void rowChanged(int row);
    void nameEdited(const QString& text);
    void cellClicked(int row, int column);
    void copyFirstLanguage(bool all);
    QVector<HisDataItemTitle>* currentNames();

    QStringList m_logNames;
    bool m_loaded = false;
};
