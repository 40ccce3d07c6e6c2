/*
 * Turns a help topic into a page shown in a browser. open loads the help library, asks its
 * exported function for a relative page name, lets resolvePage turn that into an existing file
 * inside the help folder, and passes the file's URL to the installed opener or to the desktop. The
 * opener is process-wide state and must be set before the open call it is meant to catch.
 */
#include "base/helplauncher.h"

#include "base/apppaths.h"
#include "base/prompter.h"
#include "base/uilanguage.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QUrl>

namespace {

using HelpDocFunction = QString (*)(int topic, int language, const QString& baseName);

const QString kProductWord = QStringLiteral("PanelWeft");

// Returned by reference so that setUrlOpener can replace it; it starts empty, which selects the
// desktop.
HelpLauncher::UrlOpener& urlOpener()
{
    static HelpLauncher::UrlOpener opener;
    return opener;
}

void warn(QWidget* parent, const QString& text, const QString& button)
{
    PromptRequest request;
    request.icon = QMessageBox::Warning;
    request.text = text;
    request.buttons = QMessageBox::Ok;
    request.buttonTexts.insert(QMessageBox::Ok, button);
    Prompter::ask(parent, request);
}

} // namespace

QString HelpLauncher::helpDir()
{
    return AppPaths::programFile(QStringLiteral("help"));
}

QString HelpLauncher::libraryPath()
{
    return AppPaths::programFile(QStringLiteral("%1_HelpDoc.so").arg(kProductWord));
}

QString HelpLauncher::resolvePage(const QString& relative)
{
    // Page names may carry URL escapes ("%20" for a blank).
    const QString name = QUrl::fromPercentEncoding(relative.toUtf8());
    // The tests run on the decoded name, so "%2E%2E/" is seen as "../". An empty result stands for
    // every refusal.
    if (name.isEmpty() || QDir::isAbsolutePath(name) || name.contains(QLatin1Char('\\')))
        return QString();
    // Cleaning folds inner steps first: "a/../b.html" becomes "b.html" and is accepted, while
    // "a/../../b.html" becomes "../b.html" and is refused below.
    const QString cleaned = QDir::cleanPath(name);
    if (cleaned == QLatin1String("..") || cleaned.startsWith(QLatin1String("../")))
        return QString();

    const QFileInfo page(QDir(helpDir()).filePath(cleaned));
    if (!page.isFile())
        return QString();
    // A link inside the folder may still point out of it.
    const QString root = QFileInfo(helpDir()).canonicalFilePath();
    // Canonical paths have symbolic links resolved. The slash added to the root in the comparison
    // keeps a sibling folder such as "help2" from matching "help" as a prefix.
    const QString target = page.canonicalFilePath();
    if (root.isEmpty() || !target.startsWith(root + QLatin1Char('/')))
        return QString();
    return page.absoluteFilePath();
}

void HelpLauncher::setUrlOpener(UrlOpener opener)
{
    urlOpener() = std::move(opener);
}

void HelpLauncher::open(QWidget* parent, int topic)
{
    // Destroying a QLibrary does not unload the file, so the library stays in memory after this
    // function returns.
    QLibrary library(libraryPath());
    if (!library.load()) {
        warn(parent,
            bEnglishUi
                ? QStringLiteral("The help library %1_HelpDoc.so is missing.").arg(kProductWord)
                : QStringLiteral("帮助库%1_HelpDoc.so不存在。").arg(kProductWord),
            bEnglishUi ? QStringLiteral("OK") : QStringLiteral("确定"));
        return;
    }
    // resolve only finds an address by its unmangled name; nothing checks the signature. The
    // library's function must match HelpDocFunction exactly, including the QString it takes and
    // returns.
    auto pageOf = reinterpret_cast<HelpDocFunction>(library.resolve("PanelWeft_HelpDoc"));
    if (!pageOf) {
        qWarning("Help library without its export: %s", qPrintable(libraryPath()));
        return;
    }
    const QString relative = pageOf(topic, bEnglishUi, kProductWord);
    qDebug() << "Help page" << relative;

    const QString page = resolvePage(relative);
    if (page.isEmpty()) {
        warn(parent,
            bEnglishUi ? QStringLiteral("The help page \"%1\" is missing.").arg(relative)
                       : QStringLiteral("找不到帮助页面“%1”。").arg(relative),
            bEnglishUi ? QStringLiteral("OK") : QStringLiteral("确定"));
        return;
    }
    const QUrl url = QUrl::fromLocalFile(page);
    // An installed opener's result is treated like the desktop's: false leads to the warning.
    const bool shown = urlOpener() ? urlOpener()(url) : QDesktopServices::openUrl(url);
    if (!shown) {
        warn(parent,
            bEnglishUi ? QStringLiteral("No web browser could show the help page \"%1\".").arg(page)
                       : QStringLiteral("没有浏览器能打开帮助页面“%1”。").arg(page),
            bEnglishUi ? QStringLiteral("OK") : QStringLiteral("确定"));
    }
}
