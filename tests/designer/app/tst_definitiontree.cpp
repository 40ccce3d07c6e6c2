// The definition dialogs open from the project tree of the real window:
// the alarm and transfer nodes, the recipe and data-log commands, the
// data-log scan of the controls and the start screen entry.
#include "../shared/pictureanswers.h"
#include "app/mainwindow.h"
#include "app/mainwindowproject.h"
#include "app/projecttreecontroller.h"
#include "base/apppaths.h"
#include "base/browsestate.h"
#include "base/projectstream.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "controls/historydata/historydataitem.h"
#include "controls/recipetable/recipetableitem.h"
#include "editor/mygraphicsview.h"
#include "editor/projecttree.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "project/projectinfo.h"
#include "project/projectsettings.h"
#include "project/projectsettingsstream.h"
#include "project/systemparameters.h"

#include <QGraphicsView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Turns the system parameters into the bytes the project would store. Comparing two such arrays
// finds a change in any stored field without naming the fields; it says nothing about state that
// is not written.
QByteArray recordBytes(const SystemParameters* system)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    writeSystemParameters(out, system);
    return bytes;
}

// The same idea for one scene. ProjectStream::prepare() has to come before the write, as it sets
// up the stream the scene is written to.
QByteArray sceneBytes(ZudDrawScene* scene)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    ProjectStream::prepare(out);
    writeScene(out, scene);
    return bytes;
}

// A project of one screen on a panel model with a data collection memory.
void project(MainWindow& w)
{
    // The name and the catalogue key below must agree, or the model would not be found. Tests of
    // the start screen replace this name with another model.
    w.session().settings()->sPanelModel = QStringLiteral("Test");
    PanelModelInfo model;
    model.collectMaxsize = 1000;
    model.collectMaxlength = 32;
    model.collectMen = 0x80000;
    w.session().catalogues().panelModelInfos.insert(QStringLiteral("Test"), model);
    auto* scene = new ZudDrawScene;
    scene->m_name = QStringLiteral("Main");
    w.session().scenes().append(scene);
    // Sets the project open but does not mark it saved; a test that looks at isModified() calls
    // markSaved() itself once its own set-up is done.
    w.session().setOpen(true);
}

// Start settings of one picture on a panel model the catalogue knows.
void startSettings(ProjectSettings* settings)
{
    settings->sPanelModel = QStringLiteral("PW-070W");
    settings->nStartMode = 1;
    settings->nPictureSource = 4;
    // Names the entry of startImages to show, so it has to equal the name of the single picture in
    // the list below.
    settings->sStartPicture = QStringLiteral("logo");
    settings->startImages = { PicLibInfo { "logo", "logo.png", "PNG", 8, 8, "bytes" } };
}

// A start screen the user has set up otherwise than a new one is made.
void userStartScreen(ZudDrawScene* logo)
{
    // Fills a scene with fixed values only. One test calls it twice, for the real scene and for
    // the expected one, and relies on both giving the same bytes.
    logo->setSceneRect(0, 0, 800, 480);
    logo->m_name = QStringLiteral("Start");
    logo->m_number = QStringLiteral("000");
    logo->m_sceneKind = 3;
    logo->m_backPictureSource = 4;
    logo->m_backPicture = QStringLiteral("logo");
    logo->m_backColor = QColor(0, 0, 128);
    logo->m_foreColor = QColor(200, 0, 0);
    logo->m_backStyle = 2;
    logo->m_closeButton = true;
    // A new start screen has sliding on with a distance of 1. Off and 50 here make it visible if
    // an edit rebuilds the scene instead of changing it.
    logo->m_slideEnabled = false;
    logo->m_slideDistance = 50;
    ScreenScript script;
    script.scriptName = QStringLiteral("boot");
    script.entryName = QStringLiteral("main");
    script.period = 3;
    logo->m_scripts = { script };
}

// Bytes of the project settings as stored, for comparing a whole settings object with an expected
// copy.
QByteArray settingsBytes(const ProjectSettings& settings)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    ProjectStream::prepare(out);
    writeProjectSettings(out, &settings);
    return bytes;
}

} // namespace

// Opens the definition dialogs through the window's own slots and signals and plays the user in a
// Prompter dialog handler: the handler gets the dialog, finds its controls by object name, edits
// them and returns the result. Since that happens inside the call that opens the dialog, the
// outcome can be checked on the next line. Where nothing may change, the tests compare stored
// bytes from before and after; elsewhere they look at the session, the tree and the scene items.
class TestDefinitionTree : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_home = new QTemporaryDir;
        qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
        bEnglishUi = 1;
        // Drops a dialog handler left from before, so a test without one of its own does not run
        // on another's answers.
        Prompter::reset();
        Prompter::setBoxHandler([this](const PromptRequest& r) {
            m_boxes << r.text;
            return QMessageBox::Ok;
        });
    }
    void cleanup()
    {
        Prompter::reset();
        // Removes the directory and its content; the window of the test has already been
        // destroyed, being a local there.
        delete m_home;
    }

    // A double click opens the node's dialog; OK without an edit leaves the
    // records as they were, Cancel too.
    void nodesOpenTheirDialogs_data()
    {
        QTest::addColumn<int>("node");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("accept");
        // Three nodes, each with OK and Cancel, give six rows. The node travels as an int and is
        // turned back into ProjectTree::Node in the test.
        for (bool accept : { true, false }) {
            const char* how = accept ? "OK" : "Cancel";
            QTest::addRow("bit alarms, %s", how)
                << int(ProjectTree::BitAlarms) << "BitAlarmDialog" << accept;
            QTest::addRow("condition alarms, %s", how)
                << int(ProjectTree::ConditionAlarms) << "CondAlarmDialog" << accept;
            QTest::addRow("data transfer, %s", how)
                << int(ProjectTree::DataTransfer) << "DataTransDialog" << accept;
        }
    }
    void nodesOpenTheirDialogs()
    {
        QFETCH(int, node);
        QFETCH(QString, dialog);
        QFETCH(bool, accept);
        MainWindow w;
        project(w);
        // Taken after project() has set everything up, so a difference can only come from the
        // dialog.
        const QByteArray before = recordBytes(w.session().systemParameters());
        QStringList shown;
        // Captures a local by reference, which works because the handler runs during the
        // invokeMethod call below, while that local is alive.
        Prompter::setDialogHandler([&shown, accept](QDialog& d) {
            shown << QString::fromLatin1(d.metaObject()->className());
            // Both calls set the dialog's result, which is then returned as exec() would return
            // it.
            accept ? d.accept() : d.reject();
            return d.result();
        });
        // Calls the double-click slot with the node's item and column 0. invokeMethod finds it by
        // name and gives false if no slot fits the name and arguments.
        QVERIFY(QMetaObject::invokeMethod(&w, "treeItemLDclick0",
            Q_ARG(QTreeWidgetItem*, w.tree()->node(ProjectTree::Node(node))), Q_ARG(int, 0)));
        // Compares the whole list, so a wrong dialog, none at all or a second one fails.
        QCOMPARE(shown, QStringList { dialog });
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
        QCOMPARE(recordBytes(w.session().systemParameters()), before);
    }

    // New recipe and data log: the dialog runs on a fresh record, and an
    // accepted one joins the list and the tree under its name.
    void newDefinitions()
    {
        MainWindow w;
        project(w);
        // One handler serves both commands. The dialog's object name decides which name field is
        // filled; both records end up being called first.
        Prompter::setDialogHandler([](QDialog& d) {
            const char* field
                = d.objectName() == "RecipePropertyDialog" ? "sRecipeName" : "sHisdatalogName";
            d.findChild<QLineEdit*>(QLatin1String(field))->setText("first");
            d.accept();
            return d.result();
        });
        QVERIFY(QMetaObject::invokeMethod(&w, "handleCreateRecipe"));
        QVERIFY(QMetaObject::invokeMethod(&w, "handleCreateHisdatalog"));
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
        QCOMPARE(w.session().systemParameters()->recipes.size(), 1);
        QCOMPARE(w.session().systemParameters()->recipes.first().sRecipeName, QString("first"));
        QCOMPARE(w.tree()->node(ProjectTree::Recipes)->child(0)->text(0), QString("first"));
        QCOMPARE(w.session().systemParameters()->dataLogs.size(), 1);
        // The name was the only thing typed, so this item was put into the new log by the program
        // and not by the user.
        QCOMPARE(w.session().systemParameters()->dataLogs.first().items.first().sAddrName,
            QString("data_0"));
    }

    // The data-log scan brings every configured history data display to the
    // log's items and the project's languages.
    void dataLogScanRefreshesHistoryDisplays_data()
    {
        // The Before columns describe what the display holds, the After columns what the log and
        // the project hold when the scan runs. shownLanguage is a zero-based index and has to be
        // below languagesBefore.
        QTest::addColumn<int>("itemsBefore");
        QTest::addColumn<int>("itemsAfter");
        QTest::addColumn<int>("languagesBefore");
        QTest::addColumn<int>("languagesAfter");
        QTest::addColumn<int>("shownLanguage");
        // A display in a group made by the Group command is compiled as the
        // control it is: it follows the log as well.
        QTest::addColumn<bool>("grouped");
        QTest::newRow("items 3 to 5") << 3 << 5 << 1 << 1 << 0 << false;
        QTest::newRow("items 5 to 2") << 5 << 2 << 1 << 1 << 0 << false;
        QTest::newRow("a language more") << 3 << 3 << 1 << 2 << 0 << false;
        // The display shows index 2, which no longer exists with two languages; the index is
        // expected to fall back to 0.
        QTest::newRow("languages 3 to 2, showing the third") << 2 << 2 << 3 << 2 << 2 << false;
        QTest::newRow("languages 2 to 3, items 2 to 4") << 2 << 4 << 2 << 3 << 1 << false;
        QTest::newRow("grouped, items 3 to 5") << 3 << 5 << 1 << 1 << 0 << true;
        QTest::newRow("grouped, a language more") << 3 << 3 << 1 << 2 << 0 << true;
    }
    void dataLogScanRefreshesHistoryDisplays()
    {
        QFETCH(int, itemsBefore);
        QFETCH(int, itemsAfter);
        QFETCH(int, languagesBefore);
        QFETCH(int, languagesAfter);
        QFETCH(int, shownLanguage);
        QFETCH(bool, grouped);
        MainWindow w;
        project(w);
        QStringList languages;
        for (int k = 0; k < languagesAfter; ++k)
            languages << QStringLiteral("L%1").arg(k);
        // The length of this list is the project's language count the display is to be brought to;
        // the display itself still has languagesBefore.
        w.session().settings()->languageNames = languages;
        DataLogRecord log;
        log.nSampleLen = itemsAfter;
        for (int j = 0; j < itemsAfter; ++j) {
            DataLogItem item;
            item.sAddrName = QStringLiteral("item%1").arg(j);
            log.items.append(item);
        }
        w.session().systemParameters()->dataLogs = { log };

        // Two displays go onto the scene: one configured by the loop below and one left as
        // constructed. The scan has to update the first and pass over the second.
        auto* display = new QHistoryDataShowAttr;
        auto* blank = new QHistoryDataShowAttr; // placed but never set up
        // From here on the display is given a consistent old state: one header and one row of
        // columns per language, and one entry per item in each row and in itemShown.
        display->languageCount = languagesBefore;
        display->currentLanguageIndex = shownLanguage;
        for (int k = 0; k < languagesBefore; ++k) {
            HisDataLanguageTitle header;
            header.timeTitle = QStringLiteral("time%1").arg(k);
            // The size differs per language (10, 11, 12), so the checks can tell which language a
            // header was copied from.
            header.fontSize = qint16(10 + k);
            display->languageTitles.append(header);
            QVector<HisDataItemTitle> columns(itemsBefore);
            for (int j = 0; j < itemsBefore; ++j) {
                columns[j].title = QStringLiteral("typed%1.%2").arg(k).arg(j);
                // A non-zero marker. Columns kept by the scan still carry 7, newly made ones have
                // 0.
                columns[j].reserved = 7;
                columns[j].shown = 1;
            }
            display->itemTitles.append(columns);
        }
        // All old items are shown; items added by the scan are expected as not shown, so old and
        // new can be told apart.
        display->itemShown = QVector<bool>(itemsBefore, true);
        ZudDrawScene* scene = w.session().scenes().first();
        if (grouped) {
            auto* group = new QItemGroup;
            // Marks the group as one made by the user; it is this role that the grouped rows are
            // about.
            group->setData(ItemIds::CodeKey, int(ItemIds::RoleUserGroup));
            // The display reaches the scene only inside its group, so a scan that looked at
            // top-level items alone would miss it.
            group->addToGroup(display);
            scene->addSceneItem(group, -1);
        } else {
            scene->addSceneItem(display, -1);
        }
        scene->addSceneItem(blank, -1);
        // A copy taken before the scan, as the list in the item may be changed by it.
        const QVector<HisDataLanguageTitle> blankTitles = blank->languageTitles;

        QVERIFY(QMetaObject::invokeMethod(&w, "scan_ControlData", Q_ARG(int, 0)));
        QCOMPARE(display->languageCount, languagesAfter);
        // An index still in range stays: 1 of 3 languages remains 1. One beyond the end becomes 0,
        // as with index 2 of 2 languages.
        QCOMPARE(display->currentLanguageIndex, shownLanguage < languagesAfter ? shownLanguage : 0);
        QCOMPARE(display->itemShown.size(), itemsAfter);
        // From 3 to 5 items the first three stay shown and items 3 and 4 come in hidden; from 5 to
        // 2 the two that are left stay shown.
        for (int j = 0; j < itemsAfter; ++j)
            QCOMPARE(display->itemShown.at(j), j < itemsBefore);
        QCOMPARE(display->languageTitles.size(), languagesAfter);
        QCOMPARE(display->itemTitles.size(), languagesAfter);
        for (int k = 0; k < languagesAfter; ++k) {
            const int from = k < languagesBefore ? k : 0; // a new one copies the first
            QCOMPARE(display->languageTitles.at(k).timeTitle, QStringLiteral("time%1").arg(from));
            QCOMPARE(display->languageTitles.at(k).fontSize, qint16(10 + from));
            const QVector<HisDataItemTitle>& columns = display->itemTitles.at(k);
            QCOMPARE(columns.size(), itemsAfter);
            for (int j = 0; j < itemsAfter; ++j) {
                // A column is kept only if both its language and its item existed before. A column
                // in an added language counts as new even though that language's header is a copy.
                const bool kept = k < languagesBefore && j < itemsBefore;
                // The first language and added ones take the log's item names, even over typed
                // titles. Other old languages keep what was typed and get an empty title for a new
                // item. With languages 2 to 3 and items 2 to 4: language 1 has typed1.1 at item 1
                // and nothing at item 3, language 2 has item3 there.
                QString title = QStringLiteral("item%1").arg(j);
                if (k > 0 && k < languagesBefore)
                    title
                        = j < itemsBefore ? QStringLiteral("typed%1.%2").arg(k).arg(j) : QString();
                QCOMPARE(columns.at(j).title, title);
                QCOMPARE(columns.at(j).reserved, kept ? 7 : 0);
                QCOMPARE(int(columns.at(j).shown), kept ? 1 : 0);
            }
        }
        // The display that was never set up has to come out as it went in: no columns, the same
        // number of headers and one language.
        QVERIFY(blank->itemTitles.isEmpty());
        QCOMPARE(blank->languageTitles.size(), blankTitles.size());
        QCOMPARE(blank->languageCount, 1);
    }

    // A recipe opened from the tree: an OK with nothing edited leaves the
    // recipe display drawn from it as stored and the project unmodified; a
    // renamed recipe is shown by the display under its new name.
    void recipeOpenedFromTheTree_data()
    {
        QTest::addColumn<bool>("renamed");
        QTest::newRow("nothing changed") << false;
        QTest::newRow("renamed") << true;
    }
    void recipeOpenedFromTheTree()
    {
        QFETCH(bool, renamed);
        MainWindow w;
        project(w);
        RecipeRecord recipe;
        recipe.sRecipeName = QStringLiteral("first");
        recipe.recipeNames = { QStringLiteral("RECIPE1") };
        recipe.elementNames = { "RWI:1", "RWI:2", "RWI:3", "RWI:4" };
        // One row per recipe name and one value per element name, so a single row of four.
        recipe.values = { { "0", "0", "0", "0" } };
        // Stored before the table shape is built below, since that call gets the system parameters
        // and looks the recipe up by the name in attr.sRecipe.
        w.session().systemParameters()->recipes = { recipe };
        ZudDrawScene* scene = w.session().scenes().first();
        auto* table = new RecipeTableItem;
        table->attr.sRecipe = recipe.sRecipeName;
        table->buildRecipeTableShape(QRectF(0, 0, 300, 200), w.session().systemParameters());
        scene->addSceneItem(table, -1);
        // Placed away from the scene's origin, as a click places it.
        table->setPos(40, 30);
        // Taken after the item has its final shape and position, so that the comparison at the end
        // covers both.
        const QByteArray before = sceneBytes(scene);
        w.session().markSaved();
        Prompter::setDialogHandler([renamed](QDialog& d) {
            if (renamed)
                d.findChild<QLineEdit*>(QStringLiteral("sRecipeName"))->setText("second");
            d.accept();
            return d.result();
        });
        // Sends the tree's request directly, without a click; the last argument, 0, is the index
        // of the only recipe.
        emit w.treeController()->requested(ProjectTreeController::Request::OpenRecipe, nullptr, 0);
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
        // OK alone must not mark the project as modified; only the rename does. The display refers
        // to the recipe by name, so it has to follow the new name or lose its recipe.
        QCOMPARE(w.session().isModified(), renamed);
        QCOMPARE(table->attr.sRecipe, renamed ? QString("second") : QString("first"));
        if (!renamed)
            QCOMPARE(sceneBytes(scene), before);
    }

    // The start screen entry: an accepted dialog with a start picture makes
    // the start-up logo scene, its background that picture, and shows it; a
    // cancelled one changes nothing.
    void startScreenFromTheTree_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }
    void startScreenFromTheTree()
    {
        QFETCH(bool, accept);
        MainWindow w;
        project(w);
        ProjectSettings* settings = w.session().settings();
        // Replaces the Test model, whose entry gives no screen size. The accepted case expects a
        // scene of 800 by 480.
        settings->sPanelModel = QStringLiteral("PW-070W");
        w.session().markSaved();
        // Does the dialog's work directly on the settings instead of using its controls. Any other
        // dialog is rejected. The results are cast to int so that all returns of the lambda have
        // one type.
        Prompter::setDialogHandler([settings, accept](QDialog& d) {
            if (d.objectName() != QLatin1String("MidifyLogo"))
                return int(QDialog::Rejected);
            if (!accept)
                return int(QDialog::Rejected);
            // Written only on the accepting path, so a cancelled dialog leaves the settings as
            // they were and nothing can be made from them.
            settings->nStartMode = 1;
            settings->sStartPicture = QStringLiteral("logo");
            settings->startImages = { PicLibInfo { "logo", "logo.png", "PNG", 8, 8, "bytes" } };
            return int(QDialog::Accepted);
        });
        QVERIFY(QMetaObject::invokeMethod(&w, "tree_modifylogoscreen"));
        QTreeWidgetItem* start = w.tree()->node(ProjectTree::StartScreen);
        ZudDrawScene* logo = w.session().logoScene();
        QCOMPARE(w.session().isModified(), accept);
        if (!accept) {
            // Without a logo scene there are no fields to look at, so the cancelled case ends
            // after checking that neither scene nor tree entry was made.
            QVERIFY(!logo);
            QCOMPARE(start->childCount(), 0);
            return;
        }
        QVERIFY(logo);
        QCOMPARE(start->childCount(), 1);
        QCOMPARE(start->child(0)->text(0), QString("Start"));
        QCOMPARE(logo->m_name, QString("Start"));
        QCOMPARE(logo->m_number, QString("000"));
        QCOMPARE(int(logo->m_sceneKind), 3);
        QCOMPARE(logo->m_backMode, 1);
        QCOMPARE(logo->m_backPicture, QString("logo"));
        QCOMPARE(logo->m_sceneRect, QRectF(0, 0, 800, 480));
        // The new scene is not just stored but is the one the main view now displays.
        QCOMPARE(w.parts().mainView->scene(), logo);
    }

    // An accepted dialog on a start screen that exists: each setting it
    // offers, changed alone, changes only what that setting stores; the
    // start screen the user set up keeps all else, and an unchanged OK
    // leaves the project unmodified.
    void startScreenEditedFromTheTree_data()
    {
        // edit names the one action the handler takes, with an empty text for a plain OK. time is
        // the stored display time; 0 lies outside the 1 to 60 the control offers. broken swaps in
        // a picture that cannot be drawn.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("time");
        QTest::addColumn<bool>("broken");
        QTest::newRow("nothing changed") << "" << 5 << false;
        QTest::newRow("display time") << "time" << 5 << false;
        QTest::newRow("project picture") << "library" << 5 << false;
        QTest::newRow("gallery picture") << "gallery" << 5 << false;
        QTest::newRow("nothing changed, picture that does not draw") << "" << 5 << true;
        QTest::newRow("display time, picture that does not draw") << "time" << 5 << true;
        QTest::newRow("nothing changed, time beyond its range") << "" << 0 << false;
        QTest::newRow("display time from beyond its range") << "time" << 0 << false;
        QTest::newRow("chosen mode clicked again") << "reclick" << 5 << false;
    }
    void startScreenEditedFromTheTree()
    {
        QFETCH(QString, edit);
        QFETCH(int, time);
        QFETCH(bool, broken);
        MainWindow w;
        project(w);
        ProjectSettings* settings = w.session().settings();
        startSettings(settings);
        settings->nDisplayTime = quint16(time);
        // The data stops in the middle of a tag, so it is not well-formed XML and no SVG can be
        // read from it. The name stays logo, so the settings still refer to it.
        if (broken)
            settings->startImages.first() = PicLibInfo { "logo", "logo.svg", "SVG", 8, 8, "<svg" };
        const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                               "<rect width='10' height='10' fill='red'/></svg>";
        const PicLibInfo other { "other", "other.svg", "SVG", 10, 10, svg };
        // Entered in the project's stored picture list and in the session's lookup by name, so the
        // library dialog has a second picture to choose.
        w.session().systemParameters()->pictures.append(other);
        w.session().pictures().insert(other.sName, other);
        QTemporaryDir program;
        // Builds a gallery under a temporary program directory and returns its path, or an empty
        // string on failure, which the next check catches. The directory object has to live until
        // the command is done.
        const QString valve
            = PictureAnswers::makeValveGallery(program.path(), program.filePath("out.svg"), svg);
        QVERIFY(!valve.isEmpty());
        // Set before the dialog opens so that the gallery is found in the temporary directory and
        // not in the real program directory.
        AppPaths::setProgramDirOverride(program.path());
        BrowseState::libraryPicturePath() = QDir::cleanPath(valve + "/valve_1.tpx");
        auto* logo = new ZudDrawScene;
        userStartScreen(logo);
        w.session().setLogoScene(logo);
        w.session().markSaved();
        // A copy of the settings before the edit. Further down only the fields the chosen edit may
        // touch are changed in it, so the comparison finds any other change.
        ProjectSettings expected = *settings;
        auto* expectedLogo = new ZudDrawScene;
        userStartScreen(expectedLogo);
        QPoint timeControl;
        // Runs nested: clicking a picture button below opens another dialog, which comes back to
        // this same handler while the outer call is still waiting. The two picture helpers
        // therefore go first; a negative answer means the dialog is not theirs.
        Prompter::setDialogHandler([&](QDialog& d) {
            const int library = PictureAnswers::answerProjectPicture(d, QStringLiteral("other"));
            if (library >= 0)
                return library;
            const int browser
                = PictureAnswers::answerGalleryPicture(d, valve + QStringLiteral("/valve_1.tpx"));
            if (browser >= 0)
                return browser;
            if (d.objectName() != QLatin1String("MidifyLogo"))
                return int(QDialog::Rejected);
            auto* spin = d.findChild<QSpinBox*>(QStringLiteral("spinBox"));
            // Records the range only if the control is enabled. A disabled one leaves the point at
            // (0, 0), which then fails against (1, 60) below.
            timeControl = spin->isEnabled() ? QPoint(spin->minimum(), spin->maximum()) : QPoint();
            // 7 is within the range and differs from both stored times, 5 and 0, so the change
            // shows in either row.
            if (edit == QLatin1String("time"))
                spin->setValue(7);
            else if (edit == QLatin1String("library"))
                d.findChild<QPushButton*>(QStringLiteral("newscreen_picture_pushButton"))->click();
            else if (edit == QLatin1String("gallery"))
                d.findChild<QPushButton*>(QStringLiteral("newscreen_sYspicture_pushButton"))
                    ->click();
            else if (edit == QLatin1String("reclick"))
                d.findChild<QAbstractButton*>(QStringLiteral("radioButton"))->click();
            // Ends the dialog through its own OK button, so the code behind that button decides
            // what is stored.
            d.findChild<QPushButton*>(QStringLiteral("pushButton_sure"))->click();
            return d.result();
        });
        QVERIFY(QMetaObject::invokeMethod(&w, "tree_modifylogoscreen"));
        // Both overrides are undone right after the command and before the checks: a failing check
        // returns from the test, and later tests would be left with a path into a removed
        // directory.
        AppPaths::setProgramDirOverride(QString());
        BrowseState::libraryPicturePath().clear();
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join('\n')));
        // The display time can be set, in seconds, whatever the picture.
        QCOMPARE(timeControl, QPoint(1, 60));
        if (edit == QLatin1String("time")) {
            expected.nDisplayTime = 7;
        } else if (edit == QLatin1String("library")) {
            expected.startImages = { other };
            expected.sStartPicture = other.sName;
        } else if (edit == QLatin1String("gallery")) {
            // The gallery file comes in under a name of its own.
            QCOMPARE(settings->startImages.size(), 1);
            // The name given to the imported picture cannot be known here, so file name and
            // content are checked first and the stored entry is then taken over as expected.
            QCOMPARE(settings->startImages.first().sFileName, QString("valve_1.tpx"));
            QCOMPARE(settings->startImages.first().data, svg);
            expected.startImages = settings->startImages;
            expected.sStartPicture = settings->startImages.first().sName;
        }
        // The background follows the start picture. For edits that do not choose a picture this
        // assigns the same name again, logo.
        expectedLogo->m_backPicture = expected.sStartPicture;
        // The existing scene must be edited in place; a new scene with equal content would fail
        // here.
        QCOMPARE(w.session().logoScene(), logo);
        // For a stored time of 0 this also shows that OK keeps the 0, although the control cannot
        // hold it, unless the time itself is edited.
        QCOMPARE(settingsBytes(*settings), settingsBytes(expected));
        QCOMPARE(sceneBytes(logo), sceneBytes(expectedLogo));
        // Neither a plain OK nor a click on the mode already chosen counts as a change.
        QCOMPARE(w.session().isModified(), !edit.isEmpty() && edit != QLatin1String("reclick"));
        // This scene was never handed to a session, so the test deletes it itself.
        delete expectedLogo;
    }

    // A start screen made with a new project and one made from the tree's
    // start screen entry are set up alike.
    void startScreenMadeEitherWay()
    {
        MainWindow w;
        project(w);
        startSettings(w.session().settings());
        // Two different colours, so the check of the back colour shows that it comes from the
        // first.
        w.session().info()->firstColor = QColor(197, 222, 255);
        w.session().info()->secondColor = QColor(10, 20, 30);
        ProjectCommands::makeLogoScene(w);
        ZudDrawScene* wizard = w.session().logoScene();
        QVERIFY(wizard);
        QCOMPARE(wizard->m_sceneKind, qint8(3));
        QCOMPARE(wizard->m_number, QString("000"));
        QCOMPARE(wizard->m_backColor, QColor(197, 222, 255));
        QCOMPARE(wizard->m_backMode, 1);
        QCOMPARE(wizard->m_backPictureSource, 4);
        QCOMPARE(wizard->m_backPicture, QString("logo"));
        QVERIFY(wizard->m_slideEnabled);
        QCOMPARE(wizard->m_slideDistance, 1);
        QCOMPARE(wizard->m_reservedInt1, 1);
        QCOMPARE(wizard->m_reservedInt2, 1);
        // Kept as bytes because the scene is taken out of the session on the next line; the
        // pointer is not used after that.
        const QByteArray made = sceneBytes(wizard);
        // Without a logo scene the tree command has to make one, where it would otherwise edit the
        // one already there.
        w.session().setLogoScene(nullptr);
        Prompter::setDialogHandler([](QDialog& d) {
            if (d.objectName() != QLatin1String("MidifyLogo"))
                return int(QDialog::Rejected);
            d.findChild<QPushButton*>(QStringLiteral("pushButton_sure"))->click();
            return d.result();
        });
        QVERIFY(QMetaObject::invokeMethod(&w, "tree_modifylogoscreen"));
        QVERIFY(w.session().logoScene());
        // Equality of all stored bytes covers the fields checked one by one above and the rest of
        // the scene too.
        QCOMPARE(sceneBytes(w.session().logoScene()), made);
    }

private:
    // Created in init() and deleted in cleanup(), so files written by one test are gone before the
    // next.
    QTemporaryDir* m_home = nullptr;
    // Texts of the boxes that came up; tests expecting none print them in the failure message,
    // which tells what the program complained about.
    QStringList m_boxes;
};

QTEST_MAIN(TestDefinitionTree)
#include "tst_definitiontree.moc"
