// The graphics library browser offscreen: its tree in both languages, the
// gallery and picture a picker's path opens on, picking and cancelling, and
// the custom galleries' import and delete.
#include "base/apppaths.h"
#include "base/browsestate.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "editor/imagelibrarydialog.h"
#include "items/gallerypaths.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

// Two folders serve the tests: m_program holds the delivered galleries and is filled once, m_work
// is the user's home and is new for each test and row. Dialogs run without being shown to anyone,
// because Prompter handlers answer in their place.
class TestImageLibraryDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tree_data();
    void tree();
    void opensOnThePicker_data();
    void opensOnThePicker();
    void pickAndCancel();
    void categoryWithoutFolder();
    void changeColour();
    void importAndDeleteFile();
    void importAndDeleteFolder();

private:
    // The cleaned form is needed for the comparisons, which match paths as text.
    QString prog(const QString& rel) const { return QDir::cleanPath(m_program.filePath(rel)); }
    // The root is asked for on each call and not kept, because init() moves the home folder for
    // every test.
    QString custom(const QString& rel) const
    {
        return QDir(GalleryPaths::customRoot()).filePath(rel);
    }
    // Reads the selected category back from the tree as "root/category", the form used in the data
    // rows.
    QString shownCategory(ImageLibraryDialog& dialog) const;
    QTemporaryDir m_program;
    // A pointer, so that init() can replace the folder; the old one is removed from disk at that
    // moment.
    std::unique_ptr<QTemporaryDir> m_work;
    QByteArray m_oldHome;
};

// The content of the test pictures whatever their file name ends in, a small green rectangle that
// needs no file from outside.
static const QByteArray kSvg
    = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\">"
      "<rect width=\"40\" height=\"30\" fill=\"green\"/></svg>";

// Makes the missing parent folders and replaces a file that exists. A failing QVERIFY leaves this
// helper but not its caller: the test is marked as failed and still runs on.
static void touch(const QString& file, const QByteArray& data = kSvg)
{
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Writes the pictures and the layout that places them in one row, 120 apart: two files get x = 10
// and x = 130. The names go into the XML as they are, so they must be free of characters that need
// escaping there.
static void gallery(const QString& folder, const QStringList& files)
{
    QString layout = "<layout width=\"700\" height=\"800\">";
    int k = 0;
    for (const QString& f : files) {
        touch(folder + '/' + f);
        layout += QStringLiteral("<item src=\"%1\" x=\"%2\" y=\"10\"/>").arg(f).arg(10 + 120 * k++);
    }
    touch(folder + "/layout.xml", (layout + "</layout>").toUtf8());
}

void TestImageLibraryDialog::initTestCase()
{
    // Just a few of the categories get a folder. The others appear in the tree without one, and
    // categoryWithoutFolder() depends on that.
    gallery(m_program.filePath("extern_En/Push button"),
        { "Push button1_1.tpx", "Push button2_1.tpx" });
    gallery(m_program.filePath(QString::fromUtf8("extern/推钮")),
        { QString::fromUtf8("推钮一_1.tpx") });
    gallery(m_program.filePath("extern_En/valve"), { "valve_1.tpx" });
    // Several names are contained in others, such as "button" in "Push button" and "air
    // conditioner" in "air conditioner2". A search that matched part of a name would open the
    // wrong gallery.
    for (const char* c :
        { "button", "Push button", "Rotary button", "air conditioner", "air conditioner2" })
        gallery(
            m_program.filePath(QStringLiteral("externadd_En/") + c), { QStringLiteral("x_1.tpx") });
    // Has to be set before the first dialog is built, since the tree takes its folders from the
    // program directory.
    AppPaths::setProgramDirOverride(m_program.path());
}

void TestImageLibraryDialog::init()
{
    m_work = std::make_unique<QTemporaryDir>();
    m_oldHome = qgetenv("PANELWEFT_HOME");
    // Points the custom galleries at the empty folder of this test, so imports of one test never
    // meet those of another.
    qputenv("PANELWEFT_HOME", m_work->path().toUtf8());
    bEnglishUi = 1;
    // Both are static and would otherwise carry the last picture and folder into the next test.
    // The calls return references, so clearing works on the stored values.
    BrowseState::libraryPicturePath().clear();
    BrowseState::lastBrowseFolder().clear();
}

void TestImageLibraryDialog::cleanup()
{
    // Several handlers hold local variables of their test by reference, so none may stay in place
    // once the test has returned.
    Prompter::reset();
    qputenv("PANELWEFT_HOME", m_oldHome);
    bEnglishUi = 1;
}

// Goes through the children of the three roots and takes the first selected one that has a folder.
// A selected category without a folder does not count, and with nothing found the result is an
// empty string.
QString TestImageLibraryDialog::shownCategory(ImageLibraryDialog& dialog) const
{
    for (QTreeWidgetItem* root : { dialog.externalRoot, dialog.extendedRoot, dialog.customRoot }) {
        for (int i = 0; i < root->childCount(); ++i) {
            const QString path = root->child(i)->data(0, Qt::UserRole).toString();
            if (root->child(i)->isSelected() && !path.isEmpty())
                return root->text(0) + '/' + root->child(i)->text(0);
        }
    }
    return QString();
}

void TestImageLibraryDialog::tree_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("roots");
    QTest::addColumn<QString>("firstCategory");
    QTest::addColumn<QString>("colourButton");
    QTest::newRow("English") << true
                             << QStringList { "External Graphics Library",
                                    "Extended Graphics Library", "Custom Graphics Library" }
                             << "Push button"
                             << "Change gallery color";
    QTest::newRow("Chinese") << false
                             << QStringList { QString::fromUtf8("外部图库"),
                                    QString::fromUtf8("扩展图库"), QString::fromUtf8("自定义图库") }
                             << QString::fromUtf8("推钮") << QString::fromUtf8("修改图库底色");
}

void TestImageLibraryDialog::tree()
{
    QFETCH(bool, english);
    QFETCH(QStringList, roots);
    QFETCH(QString, firstCategory);
    QFETCH(QString, colourButton);
    // Set before the dialog is built, because the tree is filled and labelled in the constructor.
    bEnglishUi = english;
    // The English interface takes the form's texts from its catalogue.
    QTranslator catalogue;
    // The translator is local and removes itself from the application when destroyed, so the
    // Chinese row is not affected by the English one. It is declared before the dialog and
    // therefore outlives it.
    if (english) {
        QVERIFY(catalogue.load(QStringLiteral(":/language/images/language/En.qm")));
        QCoreApplication::installTranslator(&catalogue);
    }
    touch(custom("own.tpx"));
    touch(custom("layout.xml"));
    ImageLibraryDialog dialog;
    QCOMPARE(dialog.libraryBrowser->topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(dialog.libraryBrowser->topLevelItem(i)->text(0), roots.at(i));
    // The categories are listed whether or not their folder exists: the test made folders for very
    // few of them and still expects 27 and 44.
    QCOMPARE(dialog.externalRoot->childCount(), 27);
    QCOMPARE(dialog.extendedRoot->childCount(), 44);
    QCOMPARE(dialog.customRoot->childCount(), 1); // "layout.xml" is no entry
    QCOMPARE(dialog.customRoot->child(0)->text(0), QStringLiteral("own.tpx"));
    QCOMPARE(dialog.externalRoot->child(0)->text(0), firstCategory);
    QCOMPARE(dialog.externalRoot->child(0)->data(0, Qt::UserRole).toString(),
        english ? prog("extern_En/Push button") : prog(QString::fromUtf8("extern/推钮")));
    // The second category has no folder, and the tree shows this by leaving its path unset instead
    // of storing an empty one.
    QVERIFY(!dialog.externalRoot->child(1)->data(0, Qt::UserRole).isValid());
    QCOMPARE(dialog.changecolor->text(), colourButton);
    QVERIFY(dialog.label->text().contains(english ? "right-click" : QString::fromUtf8("右键")));
    QVERIFY(dialog.addmenu->isHidden() && dialog.pushButton->isHidden());
    QCOMPARE(dialog.windowTitle(), english ? QStringLiteral("Library") : QString::fromUtf8("图库"));
}

void TestImageLibraryDialog::opensOnThePicker_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("selected"); // file name of the selected picture
    QTest::newRow("the picture itself") << prog("extern_En/Push button/Push button2_1.tpx")
                                        << "External Graphics Library/Push button"
                                        << "Push button2_1.tpx";
    // The stored path belongs to another place and differs in case. The gallery is still found by
    // its folder names, and since the file is gone the first picture is selected.
    QTest::newRow("stored elsewhere") << "D:/old/Extern_En/Push button/gone.tpx"
                                      << "External Graphics Library/Push button"
                                      << "Push button1_1.tpx";
    QTest::newRow("rotary button")
        << prog("externadd_En/Rotary button/x_1.tpx") << "Extended Graphics Library/Rotary button"
        << "x_1.tpx";
    // Both libraries have a "Push button", so the library's folder in the path has to decide
    // between them.
    QTest::newRow("push button of the extended gallery") << "C:/x/ExternAdd_En/Push button/x_1.tpx"
                                                         << "Extended Graphics Library/Push button"
                                                         << "x_1.tpx";
    QTest::newRow("numbered category") << prog("externadd_En/air conditioner2/x_1.tpx")
                                       << "Extended Graphics Library/air conditioner2"
                                       << "x_1.tpx";
    QTest::newRow("no gallery") << ""
                                << "External Graphics Library/Push button"
                                << "Push button1_1.tpx";
    // The library is known but the category is not, which leads to the same start as having no
    // path at all.
    QTest::newRow("unknown category") << "/x/Extern_En/nothing/a.tpx"
                                      << "External Graphics Library/Push button"
                                      << "Push button1_1.tpx";
    // This function runs before init() has made the home folder of the row, so a custom path
    // cannot be worked out yet. The prefix marks it for the test to complete.
    QTest::newRow("custom entry named whole") << "CUSTOM:abc/p.tpx"
                                              << "Custom Graphics Library/abc"
                                              << "p.tpx";
}

void TestImageLibraryDialog::opensOnThePicker()
{
    QFETCH(QString, current);
    QFETCH(QString, category);
    QFETCH(QString, selected);
    // "ab" comes first and is the beginning of "abc". A comparison by prefix would open this
    // gallery instead of the right one.
    touch(custom("ab/q.tpx"));
    touch(custom("abc/p.tpx"));
    // The prefix is 7 characters long; what follows is a path below the custom root, which is
    // known by now.
    if (current.startsWith("CUSTOM:"))
        current = custom(current.mid(7));
    BrowseState::libraryPicturePath() = current;
    QString shown;
    QString picture;
    // Runs where the dialog would wait for the user. What the dialog shows is copied into local
    // variables, because the dialog cannot be asked once chooseLibraryImage() has returned.
    Prompter::setDialogHandler([&](QDialog& d) {
        auto& dialog = static_cast<ImageLibraryDialog&>(d);
        shown = shownCategory(dialog);
        const auto items = dialog.pictureScene.selectedItems();
        picture = items.isEmpty()
            ? QString()
            : QFileInfo(items.first()->data(Qt::UserRole).toString()).fileName();
        return int(QDialog::Rejected);
    });
    QCOMPARE(chooseLibraryImage(nullptr, current), QString());
    QCOMPARE(shown, category);
    QCOMPARE(picture, selected);
    QCOMPARE(BrowseState::libraryPicturePath(), current); // a cancel keeps it
}

void TestImageLibraryDialog::pickAndCancel()
{
    const QString second = prog("extern_En/Push button/Push button2_1.tpx");
    Prompter::setDialogHandler([&](QDialog& d) {
        auto& dialog = static_cast<ImageLibraryDialog&>(d);
        // The other pictures are deselected by hand, since the dialog opens with the first one
        // selected and setSelected() on one item does not clear the rest.
        for (QGraphicsItem* item : dialog.pictureScene.items()) {
            if (item->data(Qt::UserRole).toString() == second)
                item->setSelected(true);
            else
                item->setSelected(false);
        }
        // The grid always keeps one picture: the last one chosen.
        dialog.pictureScene.clearSelection();
        // QCOMPARE leaves with a plain return when it fails, which a handler returning int cannot
        // contain. The inner lambda gives it a function without a result to return from.
        [&] { QCOMPARE(dialog.pictureScene.selectedItems().size(), 1); }();
        dialog.accept();
        return dialog.result();
    });
    QCOMPARE(chooseLibraryImage(nullptr, QString()), second);
    QCOMPARE(BrowseState::libraryPicturePath(), second);
    // The second round starts from the picked picture and cancels: the caller gets an empty path
    // while the remembered one stays.
    Prompter::setDialogHandler([](QDialog&) { return int(QDialog::Rejected); });
    QCOMPARE(chooseLibraryImage(nullptr, second), QString());
    QCOMPARE(BrowseState::libraryPicturePath(), second);
}

void TestImageLibraryDialog::categoryWithoutFolder()
{
    ImageLibraryDialog dialog;
    // Before any gallery was shown it changes nothing.
    dialog.handleLibraryChanged(dialog.externalRoot->child(1));
    QVERIFY(dialog.shownGallery.isEmpty());
    dialog.handleLibraryChanged(dialog.externalRoot->child(0));
    // One item for each picture that the layout names.
    QCOMPARE(dialog.pictureScene.items().size(), 2);
    dialog.handleLibraryChanged(dialog.externalRoot); // a root shows nothing
    QCOMPARE(dialog.shownGallery, prog("extern_En/Push button"));
    // Afterwards it empties the grid: nothing of the other category is picked.
    dialog.handleLibraryChanged(dialog.externalRoot->child(1));
    QVERIFY(dialog.shownGallery.isEmpty());
    QVERIFY(dialog.pictureScene.items().isEmpty());
    QVERIFY(dialog.externalRoot->child(1)->isSelected());
    // Accepting with an empty grid is allowed and yields an empty path, not the picture of the
    // category shown earlier.
    dialog.accept();
    QVERIFY(dialog.selectedPath.isEmpty());
}

void TestImageLibraryDialog::changeColour()
{
    ImageLibraryDialog dialog;
    Prompter::setDialogHandler([](QDialog& d) {
        auto* colours = qobject_cast<QColorDialog*>(&d);
        if (!colours)
            return int(QDialog::Rejected);
        // Checks the colour the chooser starts from, in an inner lambda because the handler itself
        // returns a value.
        [&] { QCOMPARE(colours->currentColor(), QColor(Qt::black)); }();
        colours->setCurrentColor(QColor(0x12, 0x34, 0x56));
        colours->accept();
        return colours->result();
    });
    dialog.on_changecolor_clicked();
    QCOMPARE(dialog.imageBrowser->styleSheet(), QStringLiteral("background:#123456"));
    Prompter::setDialogHandler([](QDialog&) { return int(QDialog::Rejected); });
    // Cancelling the chooser must leave the colour picked before, not fall back to the starting
    // one.
    dialog.on_changecolor_clicked();
    QCOMPARE(dialog.imageBrowser->styleSheet(), QStringLiteral("background:#123456"));
}

void TestImageLibraryDialog::importAndDeleteFile()
{
    const QString source = m_work->filePath("pictures/photo.png");
    QVERIFY(QDir().mkpath(QFileInfo(source).absolutePath()));
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(source));
    ImageLibraryDialog dialog;
    // Stands in for the file chooser and gives the same file each time, so the second import below
    // meets its own earlier result.
    Prompter::setOpenFileHandler([&](const QString&, const QString&, const QString& filter) {
        [&] { QCOMPARE(filter, QStringLiteral("Custom File (*.* )")); }();
        return source;
    });
    dialog.on_pushButton_clicked();
    // The folder of the chosen file is remembered with its closing slash.
    QCOMPARE(BrowseState::lastBrowseFolder(), m_work->filePath("pictures/"));
    QCOMPARE(dialog.customRoot->childCount(), 1);
    QTreeWidgetItem* entry = dialog.customRoot->child(0);
    // The import keeps the base name and gives the copy the gallery's own extension.
    QCOMPARE(entry->text(0), QStringLiteral("photo.tpx"));
    QVERIFY(QFileInfo(custom("photo.tpx")).isFile());
    // Importing it again fails: nothing is overwritten, no second entry.
    dialog.on_pushButton_clicked();
    QCOMPARE(dialog.customRoot->childCount(), 1);

    // Opening the entry makes it the one a deletion refers to and writes the layout file next to
    // it, in the custom root itself, since a single file has no folder of its own.
    dialog.handleLibraryChanged(entry);
    QCOMPARE(dialog.currentCustomEntry, custom("photo.tpx"));
    QCOMPARE(dialog.pictureScene.items().size(), 1);
    QVERIFY(QFileInfo(custom("layout.xml")).isFile());

    // Answering No must leave file and tree entry alone. The same call is then repeated with Yes,
    // so the answer is the one thing that differs.
    Prompter::setBoxHandler([](const PromptRequest&) { return QMessageBox::No; });
    dialog.handleDelFileLibrary();
    QVERIFY(QFileInfo(custom("photo.tpx")).isFile());
    QCOMPARE(dialog.customRoot->childCount(), 1);
    Prompter::setBoxHandler([](const PromptRequest&) { return QMessageBox::Yes; });
    dialog.handleDelFileLibrary();
    QVERIFY(!QFileInfo::exists(custom("photo.tpx")));
    QCOMPARE(dialog.customRoot->childCount(), 0);
    QCOMPARE(dialog.pictureScene.items().size(), 0);
    // With the last entry gone the custom root goes too, including the layout file that was
    // written when the entry was opened.
    QVERIFY(!QFileInfo::exists(GalleryPaths::customRoot()));
}

void TestImageLibraryDialog::importAndDeleteFolder()
{
    const QString folder = m_work->filePath("incoming/pumps");
    for (const char* name : { "a.svg", "b.svg" })
        touch(folder + '/' + name);
    // A file that is no picture, which the import has to pass over.
    touch(folder + "/notes.txt", "no picture");
    ImageLibraryDialog dialog;
    // The chooser is a real QFileDialog that is never run. Its selection is set to the folder
    // itself, and the accepted result is returned directly.
    Prompter::setDialogHandler([&](QDialog& d) {
        auto* chooser = qobject_cast<QFileDialog*>(&d);
        if (!chooser)
            return int(QDialog::Rejected);
        chooser->setDirectory(folder);
        chooser->selectFile(folder);
        return int(QDialog::Accepted);
    });
    dialog.on_addmenu_clicked();
    QCOMPARE(dialog.customRoot->childCount(), 1);
    QCOMPARE(dialog.customRoot->child(0)->text(0), QStringLiteral("pumps"));
    // The exact list shows three things: the pictures have the new extension, the text file was
    // left out, and no layout exists until the gallery is opened for the first time.
    QCOMPARE(QDir(custom("pumps")).entryList(QDir::Files), QStringList({ "a.tpx", "b.tpx" }));
    dialog.handleLibraryChanged(dialog.customRoot->child(0));
    QCOMPARE(dialog.pictureScene.items().size(), 2);
    QVERIFY(QFileInfo(custom("pumps/layout.xml")).isFile());

    Prompter::setBoxHandler([](const PromptRequest&) { return QMessageBox::Yes; });
    dialog.handleDelFileLibrary();
    // A gallery that is a folder is removed as a whole, with pictures and layout.
    QVERIFY(!QFileInfo::exists(custom("pumps")));
    QCOMPARE(dialog.customRoot->childCount(), 0);
    QVERIFY(QFileInfo(folder + "/a.svg").isFile()); // the source stays
}

QTEST_MAIN(TestImageLibraryDialog)
#include "tst_imagelibrarydialog.moc"
