// The move track, the QR code, the flow block and the recipe table made
// from the palette through their dialogs, placed, saved, reopened and
// compiled; a second recipe table is refused.
#include "app/mainwindow.h"
#include "base/prompter.h"
#include "commands_fixture.h"
#include "controls/flowblock/flowblockdlg.h"
#include "controls/flowblock/flowblockitem.h"
#include "controls/movetrack/movetrackdlg.h"
#include "controls/movetrack/movetrackitem.h"
#include "controls/qrcode/qrcodedlg.h"
#include "controls/qrcode/qrcodeitem.h"
#include "controls/recipetable/recipetabledlg.h"
#include "controls/recipetable/recipetableitem.h"
#include "document/projectsession.h"
#include "editor/projectgraphdlg.h"
#include "editor/zuddrawscene.h"
#include "items/gallerypaths.h"
#include "items/qrectitem.h"
#include "items/securitywidget.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"
#include "shared/controlwindow_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QGraphicsSvgItem>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QtEndian>
#include <QtTest>

using CommandsFixture::Editor;
using namespace ControlWindow;

// Drives the control dialogs of the designer and checks what reaches the scene, the saved project
// and the compiled files. Each test builds an Editor over its own temporary directory, then either
// constructs a dialog directly and clicks its buttons or lets createControl open it and answers
// through a handler installed in Prompter. Those handlers are shared state that outlives a test
// function, so cleanup() resets them. The tests that compile save first, because the compile works
// from the path of the project file. Closing a project comes before reopening it, and items are
// then looked up again in the scene.
class TestPlacedWindow : public QObject
{
    Q_OBJECT
private slots:
    // Handlers here capture locals of the test function by reference, so one left installed would
    // point at dead variables when the next test opens a dialog.
    void cleanup() { Prompter::reset(); }

    // A project picture chosen for a move track counts as used once the
    // dialog is confirmed; a cancelled dialog counts nothing.
    void chosenPictureCountsOnOk_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void chosenPictureCountsOnOk()
    {
        QFETCH(bool, confirmed);
        // Declared before the editor, so it is destroyed after it and the directory outlasts the
        // window that works in it.
        QTemporaryDir home;
        Editor editor(home);
        ProjectSession& session = editor.window->session();
        PicLibInfo picture;
        picture.sName = QStringLiteral("Arrow");
        picture.sType = QStringLiteral("SVG");
        picture.data = "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>";
        session.systemParameters()->pictures = { picture };
        // The picture goes into both the stored parameters and the session's own picture table,
        // under the same name the dialog is expected to report below.
        session.pictures().insert(picture.sName, picture);
        // Answers the library dialog that the button click below opens: pressing its OK picks the
        // picture without choosing one, as the project holds just this one. Another kind of dialog
        // would be left untouched and return its current result.
        Prompter::setDialogHandler([](QDialog& d) {
            if (auto* library = qobject_cast<ProjectGraphDlg*>(&d))
                library->buttonBox()->button(QDialogButtonBox::Ok)->click();
            return d.result();
        });
        moveTrackDlg d(nullptr, nullptr);
        d.general->libraryButton->click();
        QCOMPARE(d.general->picture.sPicName, QStringLiteral("Arrow"));
        // The choice is already in the dialog's own picture here but not yet in the session's
        // uses. Recording it at this point would leave a use behind after Cancel.
        QVERIFY(!session.pictureUses().contains(QStringLiteral("Arrow")));
        (confirmed ? d.accept : d.cancel)->click();
        QCOMPARE(d.result(), confirmed ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(session.pictureUses().contains(QStringLiteral("Arrow")), confirmed);
    }

    void fourControlsFromThePalette()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        RecipeRecord recipe;
        recipe.sRecipeName = QStringLiteral("Mix");
        recipe.recipeNames = { "A" };
        recipe.elementNames = { "E1", "E2", "E3", "E4" };
        // The recipe is there before the palette is used. The dialog handler never picks one, so
        // the table's "Mix" further down shows that the dialog takes it by itself.
        w->session().systemParameters()->recipes << recipe;
        QStringList told;
        int recipeDialogs = 0;
        QList<int> seen; // encodings, longest text; pattern, segments before and after
        QString firstDirection;
        // Collects the message texts in the order they appear; the comparison after the loop
        // depends on that order.
        Prompter::setBoxHandler([&told](const PromptRequest& r) {
            told << r.text;
            return QMessageBox::Ok;
        });
        // One handler serves the four dialogs and tells them apart by type. In three of them it
        // first confirms an input that must be refused, then corrects it and confirms again on the
        // same dialog, which works only if the refusal leaves the dialog open.
        Prompter::setDialogHandler([&](QDialog& d) {
            if (auto* m = qobject_cast<moveTrackDlg*>(&d)) {
                m->general->minEdit->setText(QStringLiteral("51"));
                m->general->maxEdit->setText(QStringLiteral("50"));
                m->accept->click(); // the minimum above the maximum
                // The maximum stays at 50 from the refused attempt, so -5 to 50 is a valid range
                // and also covers a negative minimum.
                m->general->minEdit->setText(QStringLiteral("-5"));
                m->general->writeAddrEdit->setText(QStringLiteral("LW12"));
                m->general->directionCombo->setCurrentIndex(1);
                m->accept->click();
                return m->result();
            }
            if (auto* q = qobject_cast<QRcodeDlg*>(&d)) {
                seen << q->general->codeBox->count() << q->general->lengthBox->maximum();
                // Leading, trailing and repeated spaces: the item must end up with "two words".
                q->general->descriptionEdit->setText(QStringLiteral("  two   words "));
                q->general->addressEdit->setText(QStringLiteral("LW40"));
                q->accept->click();
                return q->result();
            }
            if (auto* f = qobject_cast<qFlowBlock*>(&d)) {
                // Switching to vertical comes before reading the first direction, since the
                // direction list follows the orientation: its first entry must then be "turnUp".
                f->page->vertical->click();
                firstDirection = f->page->directionBox->itemText(0);
                // Read before the count changes. The pattern index is 3 and the preview holds 9
                // child items; with the count set to 4 it holds 12, which shows that the preview
                // is rebuilt at once and not on OK.
                seen << f->page->patternBox->currentIndex()
                     << int(f->resultItem()->childItems().size());
                f->page->countBox->setValue(4);
                seen << int(f->resultItem()->childItems().size());
                f->page->triggerEdit->clear();
                f->accept->click(); // no trigger bit
                f->page->triggerEdit->setText(QStringLiteral("LB3"));
                f->page->high->setChecked(true);
                f->accept->click();
                return f->result();
            }
            if (auto* r = qobject_cast<RecipeTableDlg*>(&d)) {
                ++recipeDialogs;
                r->page->editGroup->setChecked(true);
                // setChecked() does not emit clicked(), so the slot that reacts to a user's click
                // is called by hand.
                r->page->on_groupBox_edit_clicked(true);
                // This project has no keyboard scene, so asking for a custom keyboard leaves
                // nothing to select and the first OK must be refused.
                r->page->customKeyboard->setChecked(true);
                r->buttonBox->button(QDialogButtonBox::Ok)->click(); // no keyboard
                r->page->customKeyboard->setChecked(false);
                r->buttonBox->button(QDialogButtonBox::Ok)->click();
                return r->result();
            }
            // A dialog of another type is rejected, so it cannot add a control unnoticed.
            return int(QDialog::Rejected);
        });
        // This order fixes the order of the entries in both seen and told. QR code before flow
        // block gives 2, 99 and then 3, 9, 12.
        const int kinds[] = { ItemIds::KindMoveTrack, ItemIds::KindQRcode, ItemIds::KindFlowBlock,
            ItemIds::KindRecipeTable };
        for (int i = 0; i < 4; ++i) {
            // createControl runs the dialog through the handler and leaves the confirmed control
            // pending; place() then puts it in the scene. The x positions are 20, 170, 320 and
            // 470.
            QVERIFY(w->editor().createControl(kinds[i]));
            QVERIFY(w->editor().pendingItem());
            place(w, editor.scene(), QPointF(20 + 150 * i, 60));
        }
        QCOMPARE(seen, (QList<int> { 2, 99, 3, 9, 12 }));
        QCOMPARE(firstDirection, QStringLiteral("turnUp"));
        QCOMPARE(told,
            (QStringList { "The maximum value cannot be less than the minimum value.",
                "Trigger address the input address cannot be empty!",
                "Custom keyboard cannot be empty." }));
        auto* table = only<RecipeTableItem>(editor.scene());
        QVERIFY(table);
        QCOMPARE(table->attr.sRecipe, QStringLiteral("Mix"));
        QVERIFY(!table->childItems().isEmpty());
        QCOMPARE(only<QRcodeItem>(editor.scene())->sDescription, QStringLiteral("two words"));

        // One recipe table per project.
        told.clear();
        w->editor().createControl(ItemIds::KindRecipeTable);
        QCOMPARE(told.size(), 1);
        // The count is still 1 from the loop above: the second table is refused with one message
        // before its dialog opens.
        QCOMPARE(recipeDialogs, 1);

        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        w->closeProject();
        w->createopenprodlg(path);
        // Fetched from the reopened scene, so the values checked below have been through the file.
        // The table pointer from before the close is not used again.
        auto* track = only<moveTrackItem>(editor.scene());
        auto* flow = only<FlowBlockItem>(editor.scene());
        QVERIFY(track && flow && only<QRcodeItem>(editor.scene())
            && only<RecipeTableItem>(editor.scene()));
        QCOMPARE(track->attr.sMinValue, QStringLiteral("-5"));
        QCOMPARE(flow->attr.nBlockCount, qint16(4));
        QCOMPARE(flow->attr.nSpeed, 5);

        Compile compile;
        QVERIFY2(compile.run(w, path), qPrintable(compile.messages.join('\n')));
        const QByteArray r = compile.file("ControlPara.dat");
        // One record of 640 bytes for each of the four controls.
        QCOMPARE(r.size(), 4 * 640);
        QList<int> compiled;
        for (int at = 0; at < r.size(); at += 640)
            compiled << quint8(r.at(at));
        // The first byte of a record is the control's kind. Sorting drops the order of the
        // records, which this test leaves open.
        std::sort(compiled.begin(), compiled.end());
        QCOMPARE(compiled, (QList<int> { 21, 30, 50, 52 }));
    }

    // Overlapping controls over a shape: each control picture shows the
    // control alone over the shapes, the flow block in each of its phases,
    // byte for byte as before; a second compile writes the same bytes and
    // leaves every item shown.
    void overlappingControlsPicturedAlone()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        ZudDrawScene* scene = editor.scene();
        auto* shape = new QRectItem(QRectF(0, 0, 300, 200), nullptr);
        shape->setBackColor(QColor(30, 120, 200));
        shape->setPattern(1);
        shape->setPos(10, 10);
        scene->addSceneItem(shape, -1);
        QList<QGraphicsItem*> controls;
        // Two move tracks, two QR codes and two flow blocks, alternating. The steps of 25 and 15
        // pixels, from (20, 30) to (145, 105), are small enough for neighbours to overlap at half
        // scale.
        for (int k = 0; k < 6; ++k) {
            QItemGroup* control = nullptr;
            if (k % 3 == 0) {
                auto* track = new moveTrackItem;
                track->buildDefaultChildren();
                track->attr.writeAddr.setDefault(true);
                control = track;
            } else if (k % 3 == 1) {
                auto* qr = new QRcodeItem;
                qr->buildDefaultChildren();
                qr->monitorAddr.setDefault(true);
                // The text carries the index, "code 1" and "code 4", so the two QR codes differ
                // and a picture taken from the wrong one changes the bytes.
                qr->sDescription = QStringLiteral("code %1").arg(k);
                control = qr;
            } else {
                auto* flow = new FlowBlockItem;
                auto* seg = new QRectItem(QRectF(0, 0, 90, 18), nullptr);
                seg->setName(QStringLiteral("Flow0"));
                flow->addToGroup(seg);
                flow->setState(0, 0);
                control = flow;
            }
            control->setScale(0.5);
            control->setPos(20 + 25 * k, 30 + 15 * k);
            scene->addSceneItem(control, -1);
            controls << control;
        }
        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        QByteArray pictures;
        // The first run stores its bytes, so the comparison below only has force in the second.
        // Both runs use the same open scene, and an item left hidden by the first would alter the
        // second's pictures.
        for (int run = 0; run < 2; ++run) {
            Compile compile;
            QVERIFY2(compile.run(w, path), qPrintable(compile.messages.join('\n')));
            QCOMPARE(compile.file("ControlPara.dat").size(), 6 * 640);
            const QByteArray bytes = compile.file("ControlPixel.dat");
            QVERIFY(!bytes.isEmpty());
            if (run == 0)
                pictures = bytes;
            QCOMPARE(bytes, pictures);
            QVERIFY(shape->isVisible());
            for (QGraphicsItem* control : std::as_const(controls))
                QVERIFY(control->isVisible());
        }
        // Pins the exact bytes of the pictures. Two equal runs prove only repeatability; the hash
        // also catches a change in drawing that affects both alike, so a deliberate change needs a
        // new value here.
        QCOMPARE(QCryptographicHash::hash(pictures, QCryptographicHash::Sha1).toHex(),
            QByteArray("277cc1af4902844b6e244526e46e1e2323fa81eb"));
    }

    // The recipe table dialog: the defaults of a new table, the editing
    // widgets and the permission page's touch groups following "Edit recipe",
    // the keyboards and screen size of the project, and a stored font size
    // no longer offered brought onto the list instead of stored empty.
    void recipeTableDialog()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        RecipeRecord mix;
        mix.sRecipeName = QStringLiteral("Mix");
        RecipeRecord other = mix;
        other.sRecipeName = QStringLiteral("Other");
        w->session().systemParameters()->recipes << mix << other;
        // A scene of this kind is what the dialog offers as a keyboard. Its entry joins number and
        // name: "003" and "Pad" give "003:Pad".
        auto* keyboard = new ZudDrawScene;
        keyboard->m_sceneKind = 2;
        keyboard->m_number = QStringLiteral("003");
        keyboard->m_name = QStringLiteral("Pad");
        w->session().scenes().append(keyboard);

        RecipeTableDlg d(nullptr, nullptr);
        RecipeTableGenWidget* page = d.page;
        QCOMPARE(page->recipeBox->count(), 2);
        QCOMPARE(page->keyboardBox->count(), 1);
        QCOMPARE(page->keyboardBox->itemText(0), QStringLiteral("003:Pad"));
        // Both position boxes share the larger screen dimension as their limit, so a screen of 800
        // x 480 gives 800 for y as well as for x.
        const int most
            = qMax(w->session().settings()->nScreenWidth, w->session().settings()->nScreenHeight);
        QCOMPARE(page->xBox->maximum(), most);
        QCOMPARE(page->yBox->maximum(), most);
        auto* touch = d.security->findChild<QWidget*>(QStringLiteral("groupBox_Touch"));
        QVERIFY(touch);
        // The dialog is never shown, so isVisible() would be false for everything in it.
        // isHidden() tells whether the widget itself was hidden.
        QVERIFY(touch->isHidden());
        QVERIFY(page->customKeyboard->isHidden());
        page->editGroup->setChecked(true);
        page->on_groupBox_edit_clicked(true);
        QVERIFY(!touch->isHidden());
        QVERIFY(!page->customKeyboard->isHidden());
        // Allowing edits reveals the keyboard check box but not yet the keyboard list, which waits
        // for that box to be checked.
        QVERIFY(page->keyboardBox->isHidden());
        page->customKeyboard->click();
        QVERIFY(!page->keyboardBox->isHidden());
        // Unchecks the box again, so the OK below stores a table with the editing options off and
        // the defaults can be compared.
        page->customKeyboard->click();
        page->editGroup->setChecked(false);
        page->on_groupBox_edit_clicked(false);
        QVERIFY(touch->isHidden());
        d.buttonBox->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        const RecipeTableAttr& a = d.resultItem()->attr;
        QCOMPARE(a.sRecipe, QStringLiteral("Mix"));
        // Adding the flags checks three at once: the sum is 0 only when none is set. The title and
        // grid flags below must add up to 3 in the same way.
        QCOMPARE(a.bAllowEdit + a.bUseCustomKeyboard + a.bUseKeyboardPos, 0);
        QCOMPARE(a.sKeyboard, QString());
        QCOMPARE(a.sFontFamily, QStringLiteral("宋体"));
        QCOMPARE(a.sFontSize, QStringLiteral("16"));
        QCOMPARE(a.nAlign, qint8(1));
        QCOMPARE(a.nRows, qint8(5));
        QCOMPARE(a.nColumns, qint8(5));
        QCOMPARE(a.bUseTitle + a.bUseTitleBack + a.bUseGridColor, 3);
        QCOMPARE(a.colTitleBack, QColor(0xFF, 0x66, 0x66));
        QCOMPARE(a.colTitleText, QColor(0, 0, 0xFF));
        QCOMPARE(a.colText, QColor(Qt::black));
        QCOMPARE(a.colBack, QColor(Qt::white));
        QCOMPARE(a.colGrid, QColor(Qt::black));
        QCOMPARE(a.colFrame, QColor(Qt::black));

        // Starts from the defaults just confirmed and changes two values: the second recipe in the
        // list, so a dialog that merely showed the first would fail, and a font size of 64, which
        // must come back as 48.
        RecipeTableItem stored;
        stored.attr = a;
        stored.attr.sRecipe = QStringLiteral("Other");
        stored.attr.sFontSize = QStringLiteral("64");
        stored.addToGroup(new QRectItem(QRectF(0, 0, 100, 100), nullptr));
        RecipeTableDlg edit(&stored, nullptr);
        QCOMPARE(edit.page->recipeBox->currentText(), QStringLiteral("Other"));
        edit.buttonBox->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(edit.resultItem()->attr.sFontSize, QStringLiteral("48"));
    }

    // The flow block dialog: OK a little narrower than Cancel and Help, and
    // Tab through the page from the pattern to the trigger address, the
    // display type, the direction, the count and the outline.
    void flowBlockFormOrder()
    {
        QTemporaryDir home;
        Editor editor(home);
        qFlowBlock d(nullptr, nullptr);
        // The three buttons share one row at y 490. OK ends at 531 and Cancel starts at 550;
        // Cancel ends at 625 and Help starts at 640.
        QCOMPARE(d.accept->geometry(), QRect(460, 490, 71, 30));
        QCOMPARE(d.cancel->geometry(), QRect(550, 490, 75, 30));
        QCOMPARE(d.help->geometry(), QRect(640, 490, 75, 30));
        const QStringList order { "m_patterncmb", "Monitor_Address", "Monitor_Address_Btn",
            "m_Hradio", "m_Vradio", "m_drectioncmb", "m_countspinBox", "m_noframcheck" };
        QWidget* first = d.page->findChild<QWidget*>(order.first());
        QVERIFY(first);
        QStringList tabbed;
        // Follows the focus chain, a ring through the window's widgets, starting at the pattern
        // box. Widgets outside the list are passed over, so others may sit between the named ones;
        // only their relative order counts. The walk ends once as many names are collected as are
        // expected.
        for (QWidget* w = first; tabbed.size() < order.size(); w = w->nextInFocusChain()) {
            if (order.contains(w->objectName()) && !tabbed.contains(w->objectName()))
                tabbed << w->objectName();
        }
        QCOMPARE(tabbed, order);
    }

    // The QR code dialog's OK reads "确认" in Chinese, unlike the others'.
    void qrcodeOkText_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("text");
        QTest::newRow("Chinese") << false << QStringLiteral("确认");
        QTest::newRow("English") << true << QStringLiteral("OK");
    }
    void qrcodeOkText()
    {
        QFETCH(bool, english);
        QFETCH(QString, text);
        QTemporaryDir home;
        Editor editor(home);
        // The language is set before the dialog is constructed, so the button gets its text in
        // that language from the start.
        if (english)
            editor.window->ChangetoEnglish();
        else
            editor.window->ChangetoChinese();
        QRcodeDlg d(nullptr, nullptr);
        QCOMPARE(d.accept->text(), text);
        // Goes back to English so that the Chinese row does not leave its language behind.
        editor.window->ChangetoEnglish();
    }

    // A gallery picture this installation lacks (a project moved from
    // another machine): the move track opens, shows the default switch
    // picture and compiles; its stored path stays for a machine that has
    // the file.
    void aMissingGalleryPictureShowsTheStandIn()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        // An absolute path as another machine would have stored it. It must survive loading
        // unchanged, even though a different picture is shown.
        const QString stored = QStringLiteral("C:/Other/PanelWeft/Extern/lamp/lamp_9.tpx");
        auto* track = new moveTrackItem;
        track->buildDefaultChildren();
        track->attr.writeAddr.setDefault(true);
        track->attr.picture.sPicName = stored;
        track->setPos(40, 40);
        editor.scene()->addSceneItem(track, 1);
        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        QVERIFY(!path.isEmpty());
        w->closeProject();
        w->createopenprodlg(path);
        // Opening must raise no message: a lacking gallery file is not an error to the user.
        QVERIFY2(editor.boxes.isEmpty(), qPrintable(editor.boxes.join('\n')));
        // The earlier pointer belonged to the project that was closed, so it is replaced by the
        // item read from the file.
        track = only<moveTrackItem>(editor.scene());
        QVERIFY(track);
        QCOMPARE(track->attr.picture.sPicName, stored);
        QCOMPARE(track->attr.picture.nPicSource, 1);
        // The cast gives null if the picture is not an SVG item, so this also checks the type. A
        // renderer that loaded nothing would be invalid.
        auto* shown = dynamic_cast<QGraphicsSvgItem*>(track->pictureItem());
        QVERIFY(shown && shown->renderer()->isValid());
        QSvgRenderer standIn(GalleryPaths::kDefaultSwitchPicture);
        // The picture is recognised by its view box, compared with that of the default switch
        // picture loaded separately.
        QCOMPARE(shown->renderer()->viewBoxF(), standIn.viewBoxF());

        Compile compile;
        QVERIFY2(compile.run(w, path), qPrintable(compile.messages.join('\n')));
        const QByteArray r = compile.file("ControlPara.dat");
        // One control gives one record of 640 bytes, and its first byte names the kind, so the
        // track was compiled and not skipped for its picture.
        QCOMPARE(r.size(), 640);
        QCOMPARE(quint8(r.at(0)), quint8(ItemIds::KindMoveTrack));
    }
};

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPlacedWindow)
#include "tst_placedwindow.moc"
