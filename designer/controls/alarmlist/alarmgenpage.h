#pragma once

#include "controls/alarmlist/alarmdisplaysettings.h"

#include <QWidget>

class AlarmListItem;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The general page of the alarm lists' dialog: colours, font size, rows,
// the time and date columns and, language by language, the headings.
class QAlarmControlGenDlg : public QWidget
{
    Q_OBJECT
public:
    explicit QAlarmControlGenDlg(QWidget* parent = nullptr);

    // Shows a control's settings, or the defaults of a new control (null).
    void loadFromItem(const AlarmListItem* item);
    void setDefaults();
    // Writes the widgets and the headings into `settings`.
    void storeSettings();

    AlarmDisplaySettings settings;
    // The headings being edited, one entry per project language.
    QVector<AlarmColumnTexts> columns;

    QComboBox* lanCombox = nullptr;
    QPushButton* m_tbackcolorbtn = nullptr;
    QPushButton* m_ttextcolorbtn = nullptr;
    QComboBox* fontCombox = nullptr;
    QComboBox* fontSize = nullptr;
    QLineEdit* m_msgedit = nullptr;
    QPushButton* m_fframcolorbtn = nullptr;
    QPushButton* m_fbackcolorbtn = nullptr;
    QPushButton* m_fontcolorbtn = nullptr;
    QSpinBox* m_rowspin = nullptr;
    QCheckBox* m_timecheck = nullptr;
    QLabel* m_timelable = nullptr;
    QLineEdit* m_timeedit = nullptr;
    QCheckBox* m_datecheck = nullptr;
    QLabel* m_datalable = nullptr;
    QLineEdit* m_dateedit = nullptr;

private:
    void build();
    void languageChanged(int index);
    void fontSizeChanged(int index);
    void followChecks();
    AlarmColumnTexts* current();
    // Entries added or cut until there is one per project language.
    void fitColumns(QVector<AlarmColumnTexts>& list) const;
    void selectFontSize(int size);

    bool m_initialised = false;
};
