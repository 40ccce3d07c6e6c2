#pragma once

#include "controls/common/statedcontrol.h"

// The switch control (kind 10): a button or lamp that writes a bit or a
// word, changes the screen, runs a panel function or steps a word through
// states, and shows the state of a monitored address.
class SwitchItem : public StatedControl
{
public:
    enum Mode : qint32 {
        Bit = 0,
        Word = 1,
        Screen = 2,
        Function = 3,
        Indicator = 4,
        MultiState = 5
    };

    SwitchItem() = default;

    int kindId() const override { return ItemIds::KindSwitch; }
    QGraphicsItem* Clone() override;
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    QList<AddrInfo> addressRecords() override;
    void setAddressRecords(const QList<AddrInfo>& records) override;
    int scriptReference(QString& name) override;
    bool macroEnabled() const override { return useMacro != 0; }
    QString displayName() const override;
    QStringList stateNames() const override;
    QVector<ItemAddressEntry> addressList() override;
    QList<AddrInfo*> keptAddresses() override;
    ItemTextTable textTable() const override;
    void setTableText(int language, int state, const QString& text) override;
    int stateCount() const override;

    // The grey 100 x 100 switch with the OFF picture and the text "OFF".
    void createDefaultAppearance();

    void setBitOperation(const BitOperation& r);
    void setWordOperation(const WordOperation& r);
    void setScreenOperation(const ScreenOperation& r);
    void setFunctionOperation(const FunctionOperation& r);
    void setIndicatorMode();
    void setMultiState(const MultiStateAttr& r);
    void setStateMonitor(const StateMonitorAttr& r) { stateMonitor = r; }
    void setAppearance(bool is3D, bool isTransparent, bool sameText, bool press,
        const StateTexts& texts, const QVector<StatePicture>& pictures);

    // The 640-byte compiled record; empty when it cannot be built.
    QByteArray compileRecord(const ControlCompileInput& in) const;

    qint32 mode = Bit;
    BitOperation bitOperation;
    WordOperation wordOperation;
    ScreenOperation screenOperation;
    FunctionOperation functionOperation;
    MultiStateAttr multiState;
    bool cloudUpload = false;
    qint8 autoUpload = 0;
    qint8 reservedByte = 0;
    bool reservedFlag = false;
    bool reservedMacroFlag = false;
    QString altMacroName;
    qint32 reservedValue = 0;

private:
    void fillModeBlock(QByteArray& r, const ControlCompileInput& in) const;
    void fillMonitorBlock(QByteArray& r, const ControlCompileInput& in) const;
    int projectLanguageCount() const;
};
