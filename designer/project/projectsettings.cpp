/*
 * Fills in the settings of a new project, answers lookups across its ports and protocols, and
 * compares settings by their stored bytes. The constructor takes passwords from the installation's
 * defaults and one language name from the current interface language, so two fresh objects can
 * differ if either changed in between.
 */
#include "project/projectsettings.h"

#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "project/projectdefaults.h"
#include "project/projectsettingsstream.h"

#include <QCoreApplication>
#include <QIODevice>
#include <cstring>

ProjectSettings::ProjectSettings()
{
    // Option n sits at index n - 1, so the 10 in fourth place is option 4.
    static const quint8 defaults[34] = { 0, 0, 1, 10, 0, 1, 0, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 1, 0,
        0, 0, 0, 0, 1, 0, 0, 1, 1, 1, 1, 0, 0, 0, 1 };
    std::memcpy(options, defaults, sizeof options);

    const QStringList passwords = ProjectDefaults::userPasswords();
    for (int n = 1; n <= kUserCount; ++n) {
        UserInfo& u = users[n - 1];
        u.sName = QStringLiteral("user%1").arg(n);
        // value() gives an empty password when the list is too short.
        u.sPassword = passwords.value(n - 1);
        // User n gets the first n level flags: user 3 has 1, 1, 1, 0, 0, 0, 0, 0.
        for (int j = 1; j <= 8; ++j)
            u.levels[j - 1] = j <= n ? 1 : 0;
    }
    textAttributes = { QStringLiteral("0"), QStringLiteral("255+255+255"), QStringLiteral("0+0+0"),
        QStringLiteral("宋体"), QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("0"),
        QStringLiteral("0") };
    firstColor = QColor(0, 0, 0, 255);
    secondColor = QColor(255, 0, 0, 255);
    languageNames = { bEnglishUi ? QStringLiteral("Chinese")
                                 : QCoreApplication::translate("ProjectSettings", "中文") };
    sGeneralAddress = QStringLiteral("0.0.0.0");
    sGeneralPort = QStringLiteral("8000");
}

// "ABC(7.0)" gives "ABC"; a text without a bracket is returned whole.
QString ProjectSettings::modelTextForFile() const
{
    const int cut = sModelText.indexOf(QLatin1Char('('));
    return cut < 0 ? sModelText : sModelText.left(cut);
}

// Repeated and empty keys are kept, so the list has one entry per protocol.
QStringList ProjectSettings::protocolModels() const
{
    QStringList models;
    for (const LinkPort& port : vLinkPorts) {
        for (const ProtocolInfo& p : port.vProtocols)
            models.append(p.sModel);
    }
    return models;
}

// An empty result means either no such protocol or one whose model key is empty.
QString ProjectSettings::protocolModel(const QString& name) const
{
    for (const LinkPort& port : vLinkPorts) {
        for (const ProtocolInfo& p : port.vProtocols) {
            if (p.sName == name)
                return p.sModel;
        }
    }
    return QString();
}

// Rows beyond a capped list's limit are not written, so they count only through the stored row
// count.
bool ProjectSettings::storedEquals(const ProjectSettings& o) const
{
    const auto bytes = [](const ProjectSettings& s) {
        QByteArray data;
        QDataStream out(&data, QIODevice::WriteOnly);
        ProjectStream::prepare(out);
        writeProjectSettings(out, &s);
        return data;
    };
    return bytes(*this) == bytes(o);
}
