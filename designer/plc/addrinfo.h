#pragma once

#include <QDataStream>
#include <QMetaType>
#include <QString>
#include <functional>

// The address value of one control field: an internal register of the panel
// ("LB0", "LW100", "RWI3", "LW_Bit12.05") or a register of a PLC reached
// through one of the project's connections ("[Mitsubishi_Fx3U]D100").
// A plain value, copied freely.
class AddrInfo
{
public:
    AddrInfo() = default;

    quint8 nSource = 0; // 0 internal register, nonzero PLC address
    quint8 nArea = 0;
    quint8 nExtra = 0;
    quint8 bWord = 0; // 0 bit, 1 word
    QString sText = QStringLiteral("LB0");
    QString sNumber = QStringLiteral("0");
    QString sArea = QStringLiteral("LB");
    QString sConnection = QLatin1String(""); // empty, not null: streams as length 0
    qint32 nCount = 1;

    // Resets to the internal default of a kind: "LW0" (word) or "LB0" (bit).
    void setDefault(bool word);
    // sText from the connection, area and number.
    void rebuildText();
    // Rewrites the number of an internal LW address in hexadecimal or decimal.
    void convertLwRadix(bool toHex);
    // A copy that spans `count` words or bits, as a compile reads it; the
    // field itself keeps its own count.
    AddrInfo counted(qint32 count) const
    {
        AddrInfo a = *this;
        a.nCount = count;
        return a;
    }

    // Starting values of address fields. Note the kinds: 0 is a word in the
    // first ("LW0", every flag byte 0, bWord too) and any other kind "LB0";
    // in the second 0 is "LB0", 1 "LW0" and any other kind an empty text.
    static AddrInfo defaultInternalAddrInfo(int kind);
    static QString defaultAddress(int kind);
    // A text key of the address: its text, the three flag bytes, the number,
    // the area and the word flag, each followed by "#" ("LB0#0#0#0#0#LB#0#").
    // The connection and the count take no part.
    static QString addressKey(const AddrInfo& addr);

    bool operator==(const AddrInfo& other) const;
    bool operator!=(const AddrInfo& other) const { return !(*this == other); }

    // The model key of the protocol that a connection name stands for in
    // the project being read (empty when none does). The reader converts the
    // addresses of some models by it; the project installs the provider.
    using ConnectionModelProvider = std::function<QString(const QString& connection)>;
    static void setConnectionModelProvider(ConnectionModelProvider provider);
    static QString connectionModel(const QString& connection);
};

QDataStream& operator<<(QDataStream& out, const AddrInfo& addr);
QDataStream& operator>>(QDataStream& in, AddrInfo& addr);
Q_DECLARE_METATYPE(AddrInfo)
