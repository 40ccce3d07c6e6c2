#pragma once

#include "controls/historydata/historydataitem.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The general page of the history data display dialog: colours, grid,
// rows, the time and date columns with their titles per language, and the
// header font. It edits the dialog's working copy only.
class QHisRecordDisplayGenDlg : public QWidget
{
    Q_OBJECT
public:
    explicit QHisRecordDisplayGenDlg(QWidget* parent = nullptr);

    // Fills the page from the dialog's working copy, or with the defaults
    // of a new display when there is none.
    void loadItem(const QHistoryDataShowAttr* working);
    void setDefaults();
    void saveToItem(QHistoryDataShowAttr* control) const;

    QPushButton* m_fontcolorbtn = nullptr;
    QSpinBox* m_rowspin = nullptr;
    QCheckBox* m_verticalcheck = nullptr;
    QCheckBox* m_horizontalcheck = nullptr;
    QPushButton* m_linecolorbtn = nullptr;
    QComboBox* lanCombox = nullptr;
    QCheckBox* m_datecheck = nullptr;
    QLineEdit* m_dateedit = nullptr;
    QComboBox* m_tfontcmb = nullptr;
    QComboBox* m_tfontsizecmb = nullptr;
    QPushButton* BG_Color = nullptr;
    QPushButton* Text_Color = nullptr;
    QPushButton* FG_Color = nullptr;
    QPushButton* Frame_Color = nullptr;
    QCheckBox* m_timecheck = nullptr;
    QLineEdit* m_timeedit = nullptr;

    // One record per project language.
    QVector<HisDataLanguageTitle> titles;

signals:
    void sendCurLan(int language);

public slots:
    void getCurLan(int language);

private:
    void languageChosen(int index);
    void fontSizeChosen(int index);
    HisDataLanguageTitle* currentTitles();

    bool m_loaded = false;
};
