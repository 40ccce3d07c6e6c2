#pragma once

#include "controls/trendrecords/trendrecords.h"

#include <QList>
#include <QWidget>

class DataLogRecord;
class QComboBox;
class QLineEdit;
class QPushButton;
struct HisTrendSettings;

// The "General" page of the history trend dialog: the data log, the curve
// count and, curve by curve, the data item, line style, colour and display
// range; also the background and chart-area colours. The curves are edited
// in the page's own list and written on save.
class QHisTrendDisplayGenDlg : public QWidget
{
    Q_OBJECT
public:
    // `log`: the data log whose items the curves draw; the project's first
    // history data log when none is given.
    explicit QHisTrendDisplayGenDlg(QWidget* parent = nullptr, const DataLogRecord* log = nullptr);

    // With no control the defaults. A control with more curves than the data
    // log has items has its count lowered to the item count.
    void loadItem(HisTrendSettings* control);
    void saveItem(HisTrendSettings* control);

    QList<HisTrendCurve> curves;

    QComboBox* currentChannel = nullptr;
    QComboBox* dataSource = nullptr;
    QComboBox* lineStyle = nullptr;
    QPushButton* showColor = nullptr;
    QPushButton* backColor = nullptr;
    QPushButton* bottomColor = nullptr;
    QComboBox* dataLogger = nullptr;
    QComboBox* curveCount = nullptr;
    QLineEdit* minEdit = nullptr;
    QLineEdit* maxEdit = nullptr;

    void dataSourceChanged(const QString& name);
    void lineStyleChanged(int index);
    void maxEdited();
    void minEdited();
    void curveCountChanged(int index);
    void channelChanged(int index);
    void setCurveColour(const QColor& colour);

private:
    HisTrendCurve* currentCurve();

    int m_itemCount = 0;
};
