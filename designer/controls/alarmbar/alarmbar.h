#pragma once

#include "items/qvisableitem.h"

#include <QColor>
#include <QStringList>

struct ControlCompileInput;

// The dynamic alarm bar (kind 19): the texts of the active alarms scroll
// through a framed bar. The designer keeps its look and scrolling; the
// panel fills the line. Children "mFramRect", "mBackRect" and "mText"; the
// text child's rectangle is where the panel scrolls.
class AlarmBar : public QVisableItem
{
public:
    AlarmBar();

    // The three framed children, the text empty; the bar is named "mMain".
    void createDefaultItems();

    int kindId() const override { return ItemIds::KindAlarmBar; }
    QGraphicsItem* Clone() override;
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    // The editor shows the sample text; setState shows none.
    void setStateAndLanguage(int state, int language) override;
    void setState(int state, int language) override;
    QString displayName() const override;
    QVector<ItemAddressEntry> addressList() override;

    QByteArray compileRecord(const ControlCompileInput& in) const;
    static int fitFontSize(int size);
    static QString sampleText();

    qint32 nExtra1 = 0;
    QColor frameColor;
    QColor backColor;
    QColor frontColor;
    QColor fontColor;
    qint32 nPattern = 0;
    qint32 nFontSize = 0;
    bool bKeepList = false;
    qint32 nExtra2 = 0;
    qint32 nExtra3 = 0;
    qint32 nSpeed = 0;
    qint32 nDirection = 0;
    qint32 nOrder = 0;
    QStringList textList;

private:
    QGraphicsItem* textChild() const;
};
