#include "app/startup.h"

#include "app/mainwindow.h"
#include "base/apppaths.h"
#include "base/designerconstants.h"
#include "base/fontfallback.h"
#include "items/qitemgroup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QSettings>

QTranslator* appTranslator = nullptr;
QString sCurType;

namespace Startup {

bool isChineseLanguage(const QString& value)
{
    return value == QLatin1String("chinese") || value == QLatin1String("ChineseTrad");
}

Settings readLanguageIni()
{
    Settings settings;
    const QString candidates[] = {
        AppPaths::workFile(QStringLiteral("language.ini")),
        AppPaths::programFile(QStringLiteral("language.ini")),
    };
    for (const QString& path : candidates) {
        if (!QFileInfo(path).isReadable())
            continue;
        QSettings ini(path, QSettings::IniFormat);
        if (ini.status() != QSettings::NoError)
            continue;
        settings.englishUi
            = !isChineseLanguage(ini.value(QStringLiteral("language/language")).toString());
        settings.curType = ini.value(QStringLiteral("curtype/type")).toString();
        settings.sourceFile = path;
        break;
    }
    return settings;
}

bool writeInterfaceLanguage(bool chinese)
{
    const QString work = AppPaths::workFile(QStringLiteral("language.ini"));
    const QString shipped = AppPaths::programFile(QStringLiteral("language.ini"));
    if (!QFileInfo::exists(work)) {
        if (!QDir().mkpath(AppPaths::workDir()))
            return false;
        if (QFileInfo(shipped).isReadable())
            QFile::copy(shipped, work);
        // The program folder may be read-only: the copy must be writable.
        QFile(work).setPermissions(QFile(work).permissions() | QFileDevice::WriteOwner);
    }
    QSettings ini(work, QSettings::IniFormat);
    ini.setValue(QStringLiteral("language/language"),
        chinese ? QStringLiteral("chinese") : QStringLiteral("english"));
    ini.sync();
    return ini.status() == QSettings::NoError;
}

void applySettings(const Settings& settings)
{
    bEnglishUi = settings.englishUi ? 1 : 0;
    sCurType = settings.curType;
}

QString splashMessage(bool english)
{
    const QString word = english ? QStringLiteral("Versions") : QStringLiteral("版本");
    return word + QStringLiteral("  ") + QLatin1Char(' ') + DESIGNER_VERSION;
}

QString externPicture(bool english, const QString& name)
{
    return AppPaths::programFile(externFolder(english) + QLatin1Char('/') + name);
}

void openCommandLineProject(MainWindow& window, const QStringList& arguments)
{
    if (arguments.size() > 1)
        window.createopenprodlg(arguments.at(1));
}

void installFontSubstitutions()
{
    const QStringList cjk = FontFallback::cjkFamilies();
    QFont::insertSubstitutions(QStringLiteral("宋体"), cjk);
    QFont::insertSubstitutions(QStringLiteral("微软雅黑"), cjk);
    QFont::insertSubstitutions(QStringLiteral("Microsoft YaHei"), cjk);
    QFont::insertSubstitutions(QStringLiteral("SimSun"), cjk);
}

void registerMetaTypes()
{
    qRegisterMetaType<MSG_TYPE>("MSG_TYPE");
    qRegisterMetaType<QItemGroup*>("QItemGroup*");
}

bool isProcessElevated()
{
    return true;
}

} // namespace Startup
