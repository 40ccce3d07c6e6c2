#pragma once

#include "controls/message/messagestate.h"
#include "items/qvisableitem.h"

struct ControlCompileInput;

// The message display (kind 35): one message per state, the state chosen
// by a monitored word, a text per state and language. Drawn by the
// children "mFramRect", "mBackRect" and "mText".
class QMessageShowAttr : public QVisableItem
{
public:
    static constexpr int kMaxStates = 128;
    // The most a stored record may carry.
    static constexpr qint32 kMaxStoredStates = 1024;
    static constexpr qint32 kMaxStoredTexts = 64;
    static constexpr int kEntrySize = 104;
    static constexpr int kTextBytes = 100;
    static constexpr int kFontLanguages = 6;
    // The panel finds a display's messages by a 16-bit block size.
    static constexpr int kMaxBlockBytes = 0xffff;

    // The states whose messages fit one block in that many languages.
    static int maxStates(int languages);

    explicit QMessageShowAttr(QGraphicsItem* parent = nullptr);

    int kindId() const override { return ItemIds::KindMessageShow; }
    QGraphicsItem* Clone() override;
    void save(QDataStream& stream) override;
    void load(QDataStream& stream) override;
    QList<AddrInfo> addressRecords() override;
    void setAddressRecords(const QList<AddrInfo>& records) override;
    void setLanguage(int language) override;
    // The project's language count changed: every state gets a text in each
    // new language.
    void setLanguageCount(int count) override;
    void setStateAndLanguage(int state, int language) override;
    void setState(int state, int language) override;
    int currentState() const override { return nCurState; }
    int currentLanguage() const override { return nCurLanguage; }
    QString displayName() const override;
    QStringList stateNames() const override;
    QStringList variableReferences() const override { return {}; }
    QVector<ItemAddressEntry> addressList() override;
    ItemTextTable textTable() const override;
    void setTableText(int language, int state, const QString& text) override;

    // Brings every state to `languages` texts; new ones show the state's
    // number with the look of state 0's first text.
    void resizeLanguageTexts(int ignored, int languages);
    static void resizeLanguages(QVector<MessageState>& states, int languages);
    // The nearest font size the panel has, rounding down.
    static int snapFontSize(int pixels);
    // A panel model change: every message text's size divided by `scale`,
    // truncated and snapped.
    void scaleFonts(double scale);

    // The 640-byte record; the message block goes out through the input.
    QByteArray compileRecord(const ControlCompileInput& in) const;
    // The message block: one 104-byte entry per language and state; `in`,
    // when given, hears of the characters the panel cannot show.
    QByteArray messageBlock(int projectLanguages, const ControlCompileInput* in = nullptr) const;

    QString sReserved;
    bool b32Bit = false;
    AddrInfo monitorAddr;
    qint16 nStateCount = 0;
    qint16 nCurLanguage = 0;
    qint16 nMoveMode = 0; // 0 none, 1 left, 2 right
    qint16 nMoveSpeed = 0;
    QVector<MessageState> states;
    qint32 nCurState = 0;

private:
    void show(int language, bool withText);
    void convertOldStates();
    int projectLanguageCount() const;

    mutable ItemTextTable m_textTable; // what textTable() answered last
};
