// What the control kinds share: the picture choice (nothing counted before
// OK), the colour buttons, the macro choice, the screen operation block and
// the one dialog frame, in a main window with a project.
#include "../../shared/pictureanswers.h"
#include "app/mainwindow.h"
#include "base/apppaths.h"
#include "base/dialogscaler.h"
#include "base/prompter.h"
#include "commands_fixture.h"
#include "controls/common/colourswatch.h"
#include "controls/common/exteriorwidget.h"
#include "controls/common/macropicker.h"
#include "controls/common/macrosource.h"
#include "controls/common/picturechooser.h"
#include "controls/common/scaledform.h"
#include "controls/common/screenoperationblock.h"
#include "controls/datadisplay/qvaluedlg.h"
#include "controls/message/qmessageshow.h"
#include "controls/mfbtn/mfbtndlg.h"
#include "controls/statictext/statictexts.h"
#include "controls/switch/switchdlg.h"
#include "editor/formtools.h"
#include "editor/imagelibrarydialog.h"
#include "editor/projectgraphdlg.h"
#include "editor/zuddrawscene.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using CommandsFixture::Editor;

namespace {

// A project library with a good picture, one without bytes and a GIF. The
// good one is a vector picture: a bitmap child counts a use of its own
// whenever it is made (QPixmapItem), which is not the dialog's count.
void addPictures(MainWindow* w)
{
    const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                           "<rect width='10' height='10' fill='red'/></svg>";
    w->session().pictures().insert("good", PicLibInfo { "good", "good.svg", "SVG", 10, 10, svg });
    w->session().pictures().insert("empty", PicLibInfo { "empty", "empty.png", "PNG", 4, 3, {} });
    w->session().pictures().insert(
        "anim", PicLibInfo { "anim", "anim.gif", "GIF", 4, 3, "GIF89a" });
}

// Answers the picture question with `name` (an empty name cancels).
void answerPicture(const QString& name)
{
    Prompter::setDialogHandler([name](QDialog& d) {
        const int result = PictureAnswers::answerProjectPicture(d, name);
        return result < 0 ? int(QDialog::Rejected) : result;
    });
}

int uses(MainWindow* w, const QString& name)
{
    return w->session().pictureUses().contains(name)
        ? w->session().pictureUses().value(name).nUseCount
        : 0;
}

} // namespace

class TestShared : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        Prompter::reset();
        MacroSource::install({});
        DialogScaler::setFactorOverride(0);
    }

    // A form's scaler takes a widget of a class it leaves out when asked
    // to (a separator line), and keeps a widget the form moves to another
    // place of its design at that place, scaled, through later resizes.
    void scaledFormTakesLinesAndMovedWidgets()
    {
        DialogScaler::setFactorOverride(1.5);
        QWidget form;
        form.resize(200, 100);
        auto* line = new QFrame(&form);
        line->setGeometry(10, 50, 100, 4);
        auto* frame = new QFrame(&form);
        frame->setGeometry(10, 60, 100, 4);
        auto* box = new QGroupBox(&form);
        box->setGeometry(10, 10, 50, 20);
        ScaledForm::hook(&form, nullptr, 0x17f, { line });
        const auto resize = [&form] {
            QResizeEvent event(form.size(), form.size());
            QCoreApplication::sendEvent(&form, &event);
        };
        resize();
        QCOMPARE(form.size(), QSize(300, 150));
        QCOMPARE(line->geometry(), QRect(15, 75, 150, 6));
        QCOMPARE(frame->geometry(), QRect(10, 60, 100, 4));
        QCOMPARE(box->geometry(), QRect(15, 15, 75, 30));
        ScaledForm::place(box, QRect(21, 31, 50, 20));
        QCOMPARE(box->geometry(), QRect(31, 46, 75, 30));
        resize();
        QCOMPARE(box->geometry(), QRect(31, 46, 75, 30));
        // What no scaler records just takes the place.
        ScaledForm::place(frame, QRect(1, 2, 3, 4));
        resize();
        QCOMPARE(frame->geometry(), QRect(1, 2, 3, 4));
    }

    void projectPictureChoice_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<QString>("message");
        QTest::newRow("a picture") << "good" << true << "";
        QTest::newRow("cancelled") << "" << false << "";
        QTest::newRow("no bytes") << "empty" << false << "Image corrupted";
        QTest::newRow("GIF") << "anim" << false << "GIF images can only";
    }

    // Refusals say why and change nothing; no choice counts a use.
    void projectPictureChoice()
    {
        QFETCH(QString, answer);
        QFETCH(bool, taken);
        QFETCH(QString, message);
        QTemporaryDir home;
        Editor editor(home);
        addPictures(editor.window.get());
        editor.boxes.clear();
        answerPicture(answer);
        QString name = "before";
        QCOMPARE(PictureChooser::chooseProjectPicture(nullptr, QString(), &name), taken);
        QCOMPARE(name, taken ? answer : QString("before"));
        if (message.isEmpty())
            QVERIFY(editor.boxes.isEmpty());
        else
            QVERIFY(editor.boxes.size() == 1 && editor.boxes.first().contains(message));
        QCOMPARE(uses(editor.window.get(), answer), 0);
    }

    // Only a picture inside a gallery folder is taken: the one picked in the
    // graphics library browser, never a file that a link in a gallery leads
    // out to; a cancelled browser keeps the old picture.
    void galleryChoiceStaysInGallery()
    {
        QTemporaryDir home;
        Editor editor(home);
        QTemporaryDir program;
        QTemporaryDir outside;
        const QString valve
            = PictureAnswers::makeValveGallery(program.path(), outside.filePath("secret.tpx"),
                "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>");
        QVERIFY(!valve.isEmpty());
        AppPaths::setProgramDirOverride(program.path());
        QString answer;
        Prompter::setDialogHandler([&answer](QDialog& d) {
            const int result = PictureAnswers::answerGalleryPicture(d, answer);
            return result < 0 ? int(QDialog::Rejected) : result;
        });
        QString path = "kept";
        const QString start = QDir::cleanPath(valve + "/valve_1.tpx");
        answer.clear();
        QVERIFY(!PictureChooser::chooseGalleryPicture(nullptr, start, &path));
        QCOMPARE(path, QString("kept"));
        answer = QDir::cleanPath(valve + "/out.tpx");
        editor.boxes.clear();
        QVERIFY(!PictureChooser::chooseGalleryPicture(nullptr, start, &path));
        QCOMPARE(path, QString("kept"));
        QVERIFY(editor.boxes.size() == 1 && editor.boxes.first().contains("gallery"));
        answer = start;
        QVERIFY(PictureChooser::chooseGalleryPicture(nullptr, start, &path));
        QCOMPARE(path, answer);
        AppPaths::setProgramDirOverride(QString());
    }

    // The appearance page counts the project pictures its states keep when
    // the dialog is confirmed, never when it is cancelled.
    void picturesCountedOnOkOnly()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        addPictures(w);
        for (const bool confirm : { false, true }) {
            SwitchDlg dialog;
            auto* choose = dialog.m_exterior->findChild<QPushButton*>("btn_picture");
            QVERIFY(choose);
            answerPicture("good");
            choose->click();
            choose->click(); // chosen twice for the same state: still one use
            QCOMPARE(uses(w, "good"), 0);
            Prompter::reset();
            Prompter::setBoxHandler([](const PromptRequest&) { return QMessageBox::Ok; });
            if (confirm)
                dialog.buttonBox->button(QDialogButtonBox::Ok)->click();
            else
                dialog.buttonBox->button(QDialogButtonBox::Cancel)->click();
            QCOMPARE(dialog.result(), confirm ? int(QDialog::Accepted) : int(QDialog::Rejected));
            QCOMPARE(uses(w, "good"), confirm ? 1 : 0);
        }
        // A state whose picture was taken away again counts nothing.
        SwitchDlg dialog;
        answerPicture("good");
        dialog.m_exterior->findChild<QPushButton*>("btn_picture")->click();
        dialog.m_exterior->findChild<QPushButton*>("btn_no")->click();
        dialog.m_exterior->countChosenPictures();
        QCOMPARE(uses(w, "good"), 1);
    }

    void colourSwatch()
    {
        QPushButton swatch;
        ColourSwatch::show(&swatch, QColor(10, 20, 30, 100));
        QCOMPARE(ColourSwatch::colour(&swatch), QColor(10, 20, 30));
        QCOMPARE(swatch.styleSheet(), QString("background:#0a141e"));
        // A colour taken in the dialog shows; a cancelled dialog changes nothing.
        QColor offered(1, 2, 3);
        QColor startedAt;
        Prompter::setDialogHandler([&offered, &startedAt](QDialog& d) {
            auto* colours = qobject_cast<QColorDialog*>(&d);
            if (!colours)
                return int(QDialog::Rejected);
            startedAt = colours->currentColor();
            if (!offered.isValid()) {
                d.reject();
                return d.result();
            }
            colours->setCurrentColor(offered);
            d.accept();
            return d.result();
        });
        QColor chosen;
        QVERIFY(ColourSwatch::choose(&swatch, nullptr, &chosen));
        QCOMPARE(startedAt, QColor(10, 20, 30));
        QCOMPARE(chosen, QColor(1, 2, 3));
        QCOMPARE(ColourSwatch::colour(&swatch), QColor(1, 2, 3));
        ColourSwatch::show(&swatch, QColor(10, 20, 30));
        offered = QColor();
        QVERIFY(!ColourSwatch::choose(&swatch, nullptr, &chosen));
        QCOMPARE(ColourSwatch::colour(&swatch), QColor(10, 20, 30));
    }

    void macroPicker()
    {
        QStringList compiled { "a", "b" };
        QStringList asked;
        ControlMacros macros;
        macros.compiledNames = [&compiled] { return compiled; };
        macros.writeMacro = [&](QWidget*, const QString& title) {
            asked << title;
            compiled << "new";
            return true;
        };
        QCOMPARE(MacroSource::reference("a"), -1); // nothing installed yet
        MacroSource::install(macros);
        QComboBox box;
        MacroPicker picker(&box);
        picker.refill();
        QCOMPARE(box.count(), 2);
        picker.select("b");
        QCOMPARE(picker.chosen(), QString("b"));
        // "Write Macro" offers the new macro and keeps the choice.
        picker.addMacro(nullptr);
        QCOMPARE(asked, QStringList { "Add Marco" });
        QCOMPARE(box.count(), 3);
        QCOMPARE(picker.chosen(), QString("b"));
        // A macro that is gone selects nothing.
        picker.select("gone");
        QCOMPARE(box.currentIndex(), -1);
        QVERIFY(picker.chosen().isEmpty());
    }

    void screenOperationBlock()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        w->session().scenes().first()->m_name = "Main";
        for (const auto& [name, kind] : { std::pair { "Win", 1 }, std::pair { "Second", 0 } }) {
            auto* scene = new ZudDrawScene;
            scene->m_name = QString::fromLatin1(name);
            scene->m_sceneKind = qint8(kind);
            w->session().scenes().append(scene);
        }
        QWidget page;
        auto* operations = new QComboBox(&page);
        auto* scenes = new QComboBox(&page);
        auto* caption = new QLabel(&page);
        // In the words of a page whose form lists the operations.
        ScreenOperationBlock::fillOperations(operations, FormTools::FormText("ScreenWidget"));
        QCOMPARE(operations->count(), 4);
        QCOMPARE(operations->itemText(2), QString("Open Window"));
        const auto listed = [scenes] {
            QStringList names;
            for (int i = 0; i < scenes->count(); ++i)
                names << scenes->itemText(i);
            return names;
        };
        ScreenOperationBlock::showScenesFor(0, scenes, caption);
        QCOMPARE(listed(), (QStringList { "Main", "Second" }));
        QVERIFY(!scenes->isHidden() && !caption->isHidden());
        ScreenOperationBlock::showScenesFor(2, scenes, caption);
        QCOMPARE(listed(), QStringList { "Win" });
        ScreenOperationBlock::showScenesFor(3, scenes, caption);
        QVERIFY(scenes->isHidden() && caption->isHidden());
        QCOMPARE(ScreenOperationBlock::allSceneNames(), (QStringList { "Main", "Win", "Second" }));
        QCOMPARE(ScreenOperationBlock::scenePosition("Second"), 2);
        QCOMPARE(ScreenOperationBlock::scenePosition("Gone"), -1);
    }

    void dialogFrames_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("ok");
        QTest::newRow("switch") << 0 << "SwitchDlg" << QSize(820, 577) << "View"
                                << "buttonBox";
        QTest::newRow("button") << 1 << "MFBtnDlg" << QSize(821, 578) << "view"
                                << "buttonBox";
        QTest::newRow("data display") << 2 << "QValueDlg" << QSize(776, 587) << "MainView"
                                      << "m_okBtn";
        QTest::newRow("message") << 3 << "qMessageShow" << QSize(850, 629) << "graphicsView"
                                 << "accept";
        QTest::newRow("static text") << 4 << "StaticTexts" << QSize(812, 550) << "MainView"
                                     << "accept";
    }

    // Every control dialog is the one frame, with its own names: pages in
    // tabs, the preview, OK, Cancel and Help; Cancel rejects.
    void dialogFrames()
    {
        QFETCH(int, dialog);
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(QString, view);
        QFETCH(QString, ok);
        QTemporaryDir home;
        Editor editor(home);
        std::unique_ptr<ControlPreviewDialog> d;
        switch (dialog) {
        case 0:
            d = std::make_unique<SwitchDlg>();
            break;
        case 1:
            d = std::make_unique<MFBtnDlg>();
            break;
        case 2:
            d = std::make_unique<QValueDlg>();
            break;
        case 3:
            d = std::make_unique<qMessageShow>();
            break;
        default:
            d = std::make_unique<StaticTexts>();
            break;
        }
        QCOMPARE(d->objectName(), name);
        QCOMPARE(d->size(), size);
        QCOMPARE(d->findChild<QGraphicsView*>(view), d->previewView);
        QVERIFY(d->previewView->parentWidget()->inherits("QGroupBox"));
        QVERIFY(d->tabWidget->count() >= 2);
        QVERIFY(d->findChild<QWidget*>(ok));
        QCOMPARE(d->accept->text(), QString("OK"));
        QCOMPARE(d->cancel->text(), QString("Cancel"));
        QCOMPARE(d->help->text(), QString("Help"));
        d->setResult(QDialog::Accepted);
        d->cancel->click();
        QCOMPARE(d->result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestShared)
#include "tst_shared.moc"
