#pragma once

#include "controls/trendrecords/trendaxispage.h"

class QRegularExpressionValidator;

// The data group's "DisplaySet" page: the trend axis page with the Y range
// type and range edits typed by the channel data type. It keeps no copy:
// loadAxisSettings fills the widgets, saveAxisSettings checks and writes them.
class QDataGroupChartXYDlg : public QXYTrendChartXYDlg
{
    Q_OBJECT
public:
    explicit QDataGroupChartXYDlg(QWidget* parent = nullptr);

    // The X axis counts sample points: no range or digits.
    void hideXRangeRows();
    void loadAxisSettings(const TrendAxisSettings& settings);
    // False after its message when a range check fails; the record is then
    // left as it was. The Y maximum's address is never changed.
    bool saveAxisSettings(TrendAxisSettings& settings);
    bool checkRanges();

    // The whole-text pattern of a range edit for a data type code; every
    // pattern also takes an empty text or one tab. A code outside 0..6 takes
    // nothing else, so that a type must be chosen first.
    static QString entryPattern(int dataType);

    QComboBox* m_LimitSourcecbBox = nullptr;

public slots:
    // Re-types the four range edits; texts already in them stay.
    void setDataType(int dataType);

private:
    bool matches(const QLineEdit* edit) const;
    bool refuse(const char* en, const char* zh, QLineEdit* focus);
    void on_m_LimitSourcecbBox_currentIndexChanged(int index);

    QRegularExpressionValidator* m_validator = nullptr;
};
