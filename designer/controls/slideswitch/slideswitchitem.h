#pragma once

#include "items/qvisableitem.h"
#include "plc/addrinfo.h"

#include <QColor>

struct ControlCompileInput;

// The slide switch (kind 33): the operator drags a slider along a rail to
// set a PLC word between a minimum and a maximum. The editor shows a frame,
// the rail in two parts and the slider; the panel draws rail and slider
// from the record over the frame's picture.
class SlideSwitchItem : public QVisableItem
{
public:
    // Files of this version and older hold no slide switch record.
    static constexpr int kFirstVersion = 121;

    explicit SlideSwitchItem(QGraphicsItem* parent = nullptr);

    int kindId() const override { return ItemIds::KindSlideSwitch; }
    QGraphicsItem* Clone() override;
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    QList<AddrInfo> addressRecords() override;
    void setAddressRecords(const QList<AddrInfo>& records) override;
    // State 0 shows rail and slider; any other state hides them.
    void setStateAndLanguage(int state, int language) override;
    // How the macro lists see the switch's macro.
    int scriptReference(QString& name) override;
    bool macroEnabled() const override { return bUseMacro != 0; }
    QString displayName() const override;
    QVector<ItemAddressEntry> addressList() override;
    QList<AddrInfo*> keptAddresses() override;

    QByteArray compileRecord(const ControlCompileInput& in) const;
    // Replaces the children with frame, rail, fill and slider for `rect`.
    void buildShape(const QRectF& rect);
    // Where buildShape puts the rail for `rect`; empty when it draws none.
    QRectF railRect(const QRectF& rect) const;
    // Every setting, for comparisons; children, name and permissions aside.
    bool sameSettings(const SlideSwitchItem& o) const;
    void copySettings(const SlideSwitchItem& from);
    bool horizontal() const { return nPointTo == 0 || nPointTo == 1; }
    static bool isDoubleWord(int dataType) { return dataType != 0 && dataType != 2; }

    quint8 nDataType = 0; // 0 u16, 1 u32, 2 i16, 3 i32, 4 float
    AddrInfo addrWrite = word(0);
    bool bAlarm = false;
    bool bAlarmDynamic = false;
    QString sAlarmValue = QStringLiteral("80");
    AddrInfo addrAlarm = word(1);
    QColor colorAlarm = QColor(255, 0, 0);
    QColor colorFrameBack = QColor(240, 240, 240);
    QColor colorFrameBorder = QColor(0, 0, 0);
    bool bFrameBackTrans = false;
    bool bFrameBorderTrans = false;
    bool bUseSlide = true;
    QColor colorSlideBack = QColor(0, 255, 0);
    QColor colorSlideBorder = QColor(0, 240, 240);
    QColor colorSlideFill = QColor(0, 240, 240);
    qint32 nSlideHeight = 10;
    bool bSlideBackTrans = false;
    bool bSlideBorderTrans = false;
    QColor colorSliderBack = QColor(200, 210, 220);
    QColor colorSliderBorder = QColor(0, 0, 0);
    quint8 nSliderStyle = 1; // 0 circle, 1 rectangle, 2 one-way, 3 two-way pointer
    qint32 nSliderWidth = 10;
    qint32 nSliderHeight = 50;
    bool bUseMacro = false;
    QString sMacroName;
    bool bShowScale = false;
    bool bShowAxis = false;
    quint8 nPointTo = 0; // 0 up, 1 down (horizontal rail), 2 left, 3 right
    quint8 nDirection = 1; // 0 value grows to the left / upwards
    qint32 nMainScaleCount = 5;
    QColor colorMainScale = QColor(0, 0, 0);
    qint32 nMainScaleLen = 10;
    qint32 nMainScaleWidth = 1;
    qint32 nSubScaleCount = 1;
    QColor colorSubScale = QColor(0, 0, 0);
    qint32 nSubScaleLen = 5;
    qint32 nSubScaleWidth = 1;
    bool bShowScaleText = false;
    QColor colorScaleText = QColor(0, 0, 0);
    QString sFontSize = QStringLiteral("16");
    qint32 nTotalDigits = 5;
    qint32 nDecimalDigits = 0;
    bool bDynamicRange = false;
    AddrInfo addrMin = word(2);
    AddrInfo addrMax = word(3);
    QString sMaxValue = QStringLiteral("100");
    QString sMinValue = QStringLiteral("0");

private:
    static AddrInfo word(int n);
};
