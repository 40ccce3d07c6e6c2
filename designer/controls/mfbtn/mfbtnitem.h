#pragma once

#include "controls/common/statedcontrol.h"

// One operation of a multi-function button.
struct MfBtnOperation
{
    enum Kind : qint16 { Coil = 1, Word = 2, Screen = 3 };

    qint16 kind = 0;
    AddrInfo bitAddress;
    qint32 coilAction = 0; // 1 set, 2 reset, 3 toggle, 4 momentary
    bool executeType = false;
    AddrInfo wordAddress;
    qint32 wordAction = 0; // 1 user input, 2 set data
    qint32 dataType = 0; // 1..7
    double value = 0;
    bool constFromAddress = false;
    AddrInfo constAddress;
    qint32 screenAction = 0; // 1 jump, 2 back, 3 open window, 4 close window
    qint32 screenPosition = 0; // not stored
    QString screenName;
    bool checkBoxFlag = false;
    bool autoUpload = false;

    bool operator==(const MfBtnOperation& o) const;
    // Words of a data type code: 2 for the 32-bit codes 2, 4, 6 and 7.
    static int wordsOf(int dataType);
};

// The multi-function button (kind 38): at most seven coil, word and screen
// operations run by one touch, and optionally a macro.
class MfBtnItem : public StatedControl
{
public:
    static constexpr int kMaxOperations = 7;
    // The most a record read from a file may carry.
    static constexpr int kMaxStoredOperations = 16;

    // The button only carries its monitor record: a new one holds no
    // states in it.
    MfBtnItem() { stateMonitor.stateCount = 0; }

    int kindId() const override { return ItemIds::KindMfBtn; }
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
    int stateCount() const override { return 1 + (pressEffect ? 1 : 0); }

    void createDefaultAppearance();
    void setStateMonitor(const StateMonitorAttr& r) { stateMonitor = r; }
    // (highest, lowest) of a data type code.
    static QPair<double, double> dataTypeRange(int dataType);

    // The pictures the compile renders per language: the pressed look when
    // the button has one, then the normal look, each with its second
    // picture when its flicker is 1.
    bool showsPressedLook() const { return pressEffect && statePictures.size() >= 2; }
    bool flickers(int state) const
    {
        return state < statePictures.size() && statePictures.at(state).flicker == 1;
    }
    int picturesPerLanguage() const;

    QByteArray compileRecord(const ControlCompileInput& in) const;

    QVector<MfBtnOperation> operations;
    qint32 reservedValue = 0;
};
