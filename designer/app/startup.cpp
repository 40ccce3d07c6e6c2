/*
 * Reads and writes the interface language in language.ini, publishes the result through two
 * globals and supplies small start-up helpers for the splash text, fonts, meta types and command
 * line. readLanguageIni only returns a Settings value; the globals change when applySettings
 * copies it into them. writeInterfaceLanguage goes through withLanguage, which edits the file's
 * text line by line, and leaves the globals as they are.
 */
#include "app/startup.h"

#include "app/mainwindow.h"
#include "base/apppaths.h"
#include "base/designerconstants.h"
#include "base/filewrite.h"
#include "base/fontfallback.h"
#include "items/qitemgroup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QSettings>
#include <cerrno>

QTranslator* appTranslator = nullptr;
QString sCurType;

namespace Startup {

bool isChineseLanguage(const QString& value)
{
    // The comparison is case-sensitive, so "Chinese" or a missing value counts as English.
    return value == QLatin1String("chinese") || value == QLatin1String("ChineseTrad");
}

Settings readLanguageIni()
{
    Settings settings;
    const QString candidates[] = {
        AppPaths::workFile(QStringLiteral("language.ini")),
        AppPaths::programFile(QStringLiteral("language.ini")),
    };
    // The first file that opens and parses supplies all values; the two are not merged. A work
    // file without curtype/type therefore gives an empty model even when the shipped file names
    // one.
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

namespace {

// The ini text with "language" of section [language] set to `value`; every
// other line kept as it stands.
QByteArray withLanguage(const QByteArray& ini, const QByteArray& value)
{
    QList<QByteArray> lines = ini.split('\n');
    // A final newline leaves an empty last element, dropped here because the join below adds one
    // newline itself. An empty text becomes an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const QByteArray entry = "language=" + value;
    int section = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        if (line.startsWith('[')) {
            // Another header ends the section, so a "language" key further down is left alone.
            if (section >= 0)
                break;
            if (line == "[language]")
                section = i;
            continue;
        }
        // The 8 letters of the key are skipped and an equals sign must follow: "language =
        // english" matches, "languages=1" does not.
        if (section >= 0 && line.startsWith("language") && line.mid(8).trimmed().startsWith('=')) {
            lines[i] = entry;
            return lines.join('\n') + '\n';
        }
    }
    if (section >= 0)
        lines.insert(section + 1, entry);
    else
        lines << "[language]" << entry;
    return lines.join('\n') + '\n';
}

} // namespace

bool writeInterfaceLanguage(bool chinese, QString* why)
{
    const QString work = AppPaths::workFile(QStringLiteral("language.ini"));
    const QString shipped = AppPaths::programFile(QStringLiteral("language.ini"));
    // A first write starts from the shipped default, so that its other keys
    // are kept.
    const QString from = QFileInfo::exists(work) ? work : shipped;
    QByteArray ini;
    QFile source(from);
    if (QFileInfo(from).isReadable() && source.open(QIODevice::ReadOnly))
        ini = source.read(64 * 1024);
    FileWrite::Failure failure;
    // The work folder may not exist yet, and mkpath also succeeds when it does.
    if (!QDir().mkpath(AppPaths::workDir())) {
        failure = { work, errno != 0 ? errno : ENOENT, true };
    } else if (FileWrite::replace(FileWrite::Site::LanguageSetting, work,
                   withLanguage(ini, chinese ? "chinese" : "english"), &failure)) {
        return true;
    }
    if (why)
        *why = FileWrite::describe(failure);
    return false;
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
    // Element 0 is the program itself.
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
    // A queued connection can only carry types known to the meta-type system, so this has to run
    // before the first such signal.
    qRegisterMetaType<MSG_TYPE>("MSG_TYPE");
    qRegisterMetaType<QItemGroup*>("QItemGroup*");
}

bool isProcessElevated()
{
    return true;
}

} // namespace Startup
