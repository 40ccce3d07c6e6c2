#pragma once

#include "controls/trendrecords/histrendsettings.h"
#include "items/qvisableitem.h"

struct ControlCompileInput;
class DataLogRecord;

// The history trend (kind 47): up to eight curves of the project's history
// data log over a clock axis. The panel draws the curves and the clock
// texts; the frame reaches it as the control's picture.
class QHistrendAttr : public QVisableItem, public HisTrendSettings
{
public:
    QHistrendAttr();

    int kindId() const override;
    QGraphicsItem* Clone() override;
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    // The axis texts show whole again at the new size.
    void childrenScaled() override;
    // Shows the preview curves and clock texts in every state but 0.
    void setState(int state, int language) override;
    QString displayName() const override;

    // The 640-byte record; the data item indexes come from `log` (the
    // project's first history data log; none gives index 0).
    QByteArray compileRecord(const ControlCompileInput& in, const DataLogRecord* log) const;
    // The position of `name` among the log's items; their count when none
    // has it, 0 without items.
    static qint32 dataItemIndex(const QString& name, const DataLogRecord* log);

    static int fitFontSize(int pixels);
    // After a panel model change: the axis and child text sizes by 1/scale.
    void scaleFonts(double scale);
};
