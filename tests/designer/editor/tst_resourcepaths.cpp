// Every resource path the designer names loads: each one its sources write
// out (read from the sources themselves, so a new one is covered), and the
// icons of the project tree's nodes, of every kind's palette entry and of
// the main window's tool bars, with no icon theme to stand in for them.
#include "app/mainwindow.h"
#include "commands_fixture.h"
#include "editor/projecttree.h"
#include "items/controlkind.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QDirIterator>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWidgetAction>
#include <QtTest>

namespace {

// Why the resource does not load, or empty when it does. A folder must hold
// something, a name with "%1" in it must match one of its folder's files.
QString loadFailure(const QString& path)
{
    if (path.endsWith(QLatin1Char('/'))) {
        return QDir(path).isEmpty() ? QStringLiteral("no such folder, or an empty one") : QString();
    }
    const int slash = int(path.lastIndexOf(QLatin1Char('/')));
    const QString name = path.mid(slash + 1);
    if (name.contains(QLatin1String("%1"))) {
        const QStringList parts = name.split(QLatin1String("%1"));
        QStringList escaped;
        for (const QString& part : parts)
            escaped << QRegularExpression::escape(part);
        const QRegularExpression pattern(
            QRegularExpression::anchoredPattern(escaped.join(QLatin1String(".+"))));
        const QStringList files = QDir(path.left(slash)).entryList(QDir::Files);
        for (const QString& file : files) {
            if (pattern.match(file).hasMatch())
                return QString();
        }
        return QStringLiteral("no file of the folder fits the name");
    }
    if (!QFileInfo::exists(path))
        return QStringLiteral("missing");
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("svg") || suffix == QLatin1String("tpx"))
        return QSvgRenderer(path).isValid() ? QString() : QStringLiteral("not an SVG drawing");
    if (suffix == QLatin1String("qm")) {
        QTranslator catalogue;
        return catalogue.load(path) ? QString() : QStringLiteral("not a catalogue");
    }
    static const QStringList pictures { "png", "ico", "jpg", "jpeg", "gif", "bmp" };
    if (pictures.contains(suffix))
        return QImage(path).isNull() ? QStringLiteral("not a picture") : QString();
    return QFileInfo(path).size() > 0 ? QString() : QStringLiteral("empty");
}

// The icon shows something at a tool bar's size.
bool shows(const QIcon& icon)
{
    return !icon.isNull() && !icon.pixmap(QSize(16, 16)).isNull();
}

// Which file and line of the designer's sources name each resource path.
QMap<QString, QStringList> pathsInTheSources()
{
    // In code a quoted text that starts with ":/"; in a form the text of an
    // element. A path goes up to the quote or the tag's end.
    static const QRegularExpression inCode(QStringLiteral("\":(/[^\"./][^\"]*)\""));
    static const QRegularExpression inForm(QStringLiteral(">:(/[^<./][^<]*)<"));
    const QString root = QStringLiteral(PW_DESIGNER_SOURCES);
    QMap<QString, QStringList> found;
    QDirIterator it(root, { "*.cpp", "*.h", "*.ui" }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        const QRegularExpression& literal = file.endsWith(QLatin1String(".ui")) ? inForm : inCode;
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            auto matches = literal.globalMatch(lines.at(i));
            while (matches.hasNext()) {
                const QString path = QLatin1Char(':') + matches.next().captured(1);
                found[path]
                    << QStringLiteral("%1:%2").arg(QDir(root).relativeFilePath(file)).arg(i + 1);
            }
        }
    }
    return found;
}

} // namespace

class TestResourcePaths : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

private slots:
    void initTestCase()
    {
        // The resources must stand on their own, as on a desktop without a
        // theme: no theme has any icon.
        QIcon::setThemeSearchPaths({});
        QIcon::setFallbackSearchPaths({});
        QIcon::setThemeName(QStringLiteral("none"));
        QIcon::setFallbackThemeName(QStringLiteral("none"));
    }

    void everyPathOfTheSourcesLoads()
    {
        const QMap<QString, QStringList> paths = pathsInTheSources();
        // The scan finds the designer's resources at all.
        QVERIFY(paths.size() > 100);
        QStringList failed;
        for (auto it = paths.cbegin(); it != paths.cend(); ++it) {
            const QString why = loadFailure(it.key());
            if (!why.isEmpty())
                failed << QStringLiteral("%1 (%2): %3").arg(it.key(), it.value().join(", "), why);
        }
        // Each on a line of its own: the test's message is cut short.
        for (const QString& f : std::as_const(failed))
            qWarning().noquote() << f;
        QVERIFY2(failed.isEmpty(), qPrintable(QStringLiteral("%1 do not load").arg(failed.size())));
    }

    // Every node of a new project's tree, and the nodes its records add,
    // shows its icon; scenes, their controls and the start item have none.
    void everyTreeNodeShowsItsIcon()
    {
        CommandsFixture::Editor editor(m_home);
        MainWindow* w = editor.window.get();
        ProjectTree* tree = w->tree();
        tree->buildRecipes({ QStringLiteral("Mix") });
        tree->buildDataLogs({ QStringLiteral("Boiler") });
        const QList<ProjectTree::Node> withoutIcons { ProjectTree::Screens, ProjectTree::Windows,
            ProjectTree::Keyboards, ProjectTree::StartScreen };
        QStringList without;
        int nodes = 0;
        auto under = [&](QTreeWidgetItem* node) {
            for (QTreeWidgetItem* up = node->parent(); up; up = up->parent()) {
                if (withoutIcons.contains(tree->fixedNode(up)))
                    return true;
            }
            return false;
        };
        for (QTreeWidgetItemIterator it(tree->widget()); *it; ++it) {
            QTreeWidgetItem* node = *it;
            if (under(node))
                continue;
            ++nodes;
            if (!shows(node->icon(0)))
                without << node->text(0);
        }
        QVERIFY(nodes > 20);
        QVERIFY2(without.isEmpty(), qPrintable(without.join(", ")));
    }

    // The palette's buttons and actions of every registered kind.
    void everyPaletteEntryShowsItsIcon()
    {
        CommandsFixture::Editor editor(m_home);
        MainWindow* w = editor.window.get();
        QStringList without;
        for (int code : ControlKinds::codes()) {
            const PaletteEntry& entry = ControlKinds::find(code)->palette;
            if (entry.actionName) {
                auto* action = w->findChild<QAction*>(QLatin1String(entry.actionName));
                if (!action || !shows(action->icon()))
                    without << QString::fromLatin1(entry.actionName);
            }
            if (entry.buttonName) {
                auto* button = w->findChild<QAbstractButton*>(QLatin1String(entry.buttonName));
                if (!button || !shows(button->icon()))
                    without << QString::fromLatin1(entry.buttonName);
            }
        }
        QVERIFY2(without.isEmpty(), qPrintable(without.join(", ")));
    }

    // Every command of every tool bar, and of the menus its buttons open.
    void everyToolBarCommandShowsItsIcon()
    {
        CommandsFixture::Editor editor(m_home);
        MainWindow* w = editor.window.get();
        QStringList without;
        int commands = 0;
        const auto bars = w->findChildren<QToolBar*>();
        for (QToolBar* bar : bars) {
            QList<QAction*> actions = bar->actions();
            for (int i = 0; i < actions.size(); ++i) {
                QAction* action = actions.at(i);
                if (action->isSeparator() || qobject_cast<QWidgetAction*>(action))
                    continue;
                if (action->menu())
                    actions += action->menu()->actions();
                ++commands;
                if (!shows(action->icon()))
                    without << bar->objectName() + ": "
                            + (action->objectName().isEmpty() ? action->text()
                                                              : action->objectName());
            }
        }
        QVERIFY(commands > 50);
        QVERIFY2(without.isEmpty(), qPrintable(without.join('\n')));
    }
};

QTEST_MAIN(TestResourcePaths)
#include "tst_resourcepaths.moc"
