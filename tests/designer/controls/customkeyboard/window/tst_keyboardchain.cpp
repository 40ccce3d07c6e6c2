// A custom keyboard from the stock file to a compiled control, through the
// paths a user takes: added to one project from the tree, resized through its
// property dialog, exported, added to another project of the same user, bound
// to a numeric display made from the palette, and compiled.
#include "app/controlpalette.h"
#include "app/mainwindow.h"
#include "app/projecttreecontroller.h"
#include "base/prompter.h"
#include "commands_fixture.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/datadisplay/qvaluebasedlg.h"
#include "controls/datadisplay/qvaluedlg.h"
#include "controls/datadisplay/valueotherwidget.h"
#include "document/projectsession.h"
#include "editor/projecttree.h"
#include "editor/userkeyboard.h"
#include "editor/userkeyboardproperty.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "plc/addressinputdialog.h"
#include "shared/controlwindow_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <QtEndian>
#include <QtTest>

using CommandsFixture::Editor;
using namespace ControlWindow;

namespace {

// Runs the entry `text` of the tree menu of `node`; false when it has none.
bool runMenuEntry(MainWindow* w, QTreeWidgetItem* node, const QString& text)
{
    bool ran = false;
    for (const auto& entry : w->treeController()->menuEntries(node)) {
        if (entry.text == text) {
            entry.run();
            ran = true;
        }
    }
    return ran;
}

// The import window: the files it offers, and only the first keyboard of
// the first file ticked before OK.
struct ImportWindow
{
    QStringList files;
    int keyboards = -1;

    void handle()
    {
        Prompter::setDialogHandler([this](QDialog& d) {
            auto* window = qobject_cast<UserKeyboard*>(&d);
            if (!window)
                return int(QDialog::Rejected);
            auto* list = window->findChild<QComboBox*>(QStringLiteral("comboBox"));
            for (int i = 0; list && i < list->count(); ++i)
                files << list->itemText(i);
            keyboards = window->keyboardCount();
            for (int i = 0; i < keyboards; ++i)
                window->setTicked(i, i == 0);
            window->accept();
            return window->result();
        });
    }
};

// The keyboard scenes of the window's project.
QList<ZudDrawScene*> keyboards(MainWindow* w)
{
    QList<ZudDrawScene*> out;
    for (ZudDrawScene* s : std::as_const(w->session().scenes()))
        if (s->m_sceneKind == 2)
            out << s;
    return out;
}

// The keyboard's items by their place relative to its width, in item order.
QList<QRectF> layout(ZudDrawScene* keyboard)
{
    const qreal width = keyboard->sceneRect().width();
    QList<QRectF> out;
    for (QGraphicsItem* item : keyboard->topLevelItems()) {
        const QRectF r = item->sceneBoundingRect();
        out << QRectF(r.x() / width, r.y() / width, r.width() / width, r.height() / width);
    }
    return out;
}

} // namespace

class TestKeyboardChain : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { Prompter::reset(); }

    void stockKeyboardToCompiledDisplay()
    {
        // The user's work folder, where the export writes and the import
        // looks first, is the same for both projects.
        QTemporaryDir user;
        QList<QRectF> resizedLayout;
        qreal resizedAspect = 0;
        {
            Editor a(user);
            MainWindow* w = a.window.get();
            ImportWindow import;
            import.handle();
            QVERIFY(runMenuEntry(
                w, w->tree()->node(ProjectTree::Keyboards), QStringLiteral("Add Custom Keyboard")));
            // Nothing exported yet: the stock file's four keyboards.
            QCOMPARE(import.files, QStringList { QStringLiteral("Standard") });
            QCOMPARE(import.keyboards, 4);
            QCOMPARE(keyboards(w).size(), 1);
            ZudDrawScene* keyboard = keyboards(w).first();
            QCOMPARE(keyboard->m_name, QStringLiteral("Decimal"));
            QCOMPARE(w->tree()->node(ProjectTree::Keyboards)->childCount(), 1);
            QTreeWidgetItem* node = w->tree()->node(ProjectTree::Keyboards)->child(0);
            QCOMPARE(node->text(0), keyboard->m_number + QStringLiteral(":Decimal"));
            const QRectF before = keyboard->sceneRect();
            QVERIFY(before.width() > 100);
            const int keyCount = int(keyboard->topLevelItems().size());
            QVERIFY(keyCount > 10);

            // Half as wide and less than half as high through the property
            // dialog, so that its shape tells it in the other project. (The
            // stock keyboard comes in taller than this panel, and the dialog's
            // height box holds no more than the panel's height.)
            const int width = int(before.width() / 2);
            const int height = qRound(before.height() * 0.4);
            bool accepted = false;
            Prompter::setDialogHandler([&](QDialog& d) {
                auto* dialog = qobject_cast<UserKeyboardProperty*>(&d);
                if (!dialog)
                    return int(QDialog::Rejected);
                dialog->spinBox_KeyW->setValue(width);
                dialog->spinBox_KeyH->setValue(height);
                dialog->buttonBox->button(QDialogButtonBox::Ok)->click();
                accepted = dialog->result() == QDialog::Accepted;
                return dialog->result();
            });
            QVERIFY(runMenuEntry(w, node, QStringLiteral("Property(&P)")));
            QVERIFY2(accepted, qPrintable(a.boxes.join('\n')));
            QCOMPARE(keyboard->sceneRect(), QRectF(0, 0, width, height));
            QCOMPARE(int(keyboard->topLevelItems().size()), keyCount);
            // The keys follow the keyboard: all inside it.
            for (QGraphicsItem* item : keyboard->topLevelItems())
                QVERIFY(keyboard->sceneRect()
                            .adjusted(-1, -1, 1, 1)
                            .contains(item->sceneBoundingRect()));
            resizedLayout = layout(keyboard);
            resizedAspect = keyboard->sceneRect().height() / keyboard->sceneRect().width();
            QVERIFY(qAbs(resizedAspect - before.height() / before.width()) > 0.1);

            a.boxes.clear();
            QVERIFY(runMenuEntry(w, w->tree()->node(ProjectTree::Keyboards),
                QStringLiteral("Export Custom Keyboards")));
            QVERIFY2(QFileInfo::exists(QDir(user.path()).filePath("KeyBoardFile/KeyBoardFile.dat")),
                qPrintable(a.boxes.join('\n')));
        }

        // Another project, in a folder of its own, of the same user.
        QTemporaryDir second;
        Editor b(second);
        qputenv("PANELWEFT_HOME", user.path().toUtf8());
        MainWindow* w = b.window.get();
        ImportWindow import;
        import.handle();
        QVERIFY(runMenuEntry(
            w, w->tree()->node(ProjectTree::Keyboards), QStringLiteral("Add Custom Keyboard")));
        // The exported file comes first, holding the one keyboard.
        QVERIFY(!import.files.isEmpty());
        QCOMPARE(import.files.first(), QStringLiteral("KeyBoardFile"));
        QCOMPARE(import.keyboards, 1);
        QCOMPARE(keyboards(w).size(), 1);
        ZudDrawScene* keyboard = keyboards(w).first();
        QCOMPARE(keyboard->m_name, QStringLiteral("Decimal"));
        // Fitted to this panel as a whole: the resized layout, scaled.
        const qreal aspect = keyboard->sceneRect().height() / keyboard->sceneRect().width();
        QVERIFY2(qAbs(aspect - resizedAspect) < 0.02,
            qPrintable(QStringLiteral("%1 against %2").arg(aspect).arg(resizedAspect)));
        const QList<QRectF> fitted = layout(keyboard);
        QCOMPARE(fitted.size(), resizedLayout.size());
        for (int i = 0; i < fitted.size(); ++i) {
            const QRectF& f = fitted.at(i);
            const QRectF& r = resizedLayout.at(i);
            QVERIFY2(qAbs(f.x() - r.x()) < 0.02 && qAbs(f.y() - r.y()) < 0.02
                    && qAbs(f.width() - r.width()) < 0.02,
                qPrintable(QStringLiteral("item %1").arg(i)));
        }
        const QString reference = w->tree()->node(ProjectTree::Keyboards)->child(0)->text(0);
        QCOMPARE(reference, keyboard->m_number + QStringLiteral(":Decimal"));

        // A numeric display from the palette, its keyboard chosen on the
        // dialog's keyboard page as the tree titles it.
        QStringList offered;
        Prompter::setDialogHandler([&](QDialog& d) {
            if (auto* a = qobject_cast<AddressInputDialog*>(&d)) {
                a->registerCombo()->setCurrentText(QStringLiteral("LW"));
                a->edit()->setText(QStringLiteral("10"));
                a->findChild<QPushButton*>(QStringLiteral("pushbtnintput"))->click();
                return a->result();
            }
            auto* v = qobject_cast<QValueDlg*>(&d);
            if (!v)
                return int(QDialog::Rejected);
            v->basePage()->Monitor_Address_EntryBtn->click();
            ValueOtherWidget* page = v->otherPage();
            if (!page->checkBox_useKeyBoard->isChecked())
                page->checkBox_useKeyBoard->click();
            for (int i = 0; i < page->comboBox_KeyIId->count(); ++i)
                offered << page->comboBox_KeyIId->itemText(i);
            page->comboBox_KeyIId->setCurrentText(reference);
            v->m_okBtn->click();
            return v->result();
        });
        ZudDrawScene* screen = b.scene();
        w->controlPalette().action(ItemIds::KindDataDisplay)->trigger();
        QVERIFY(w->editor().pendingItem());
        place(w, screen, QPointF(40, 60));
        QCOMPARE(offered, QStringList { reference });
        DataDisplayItem* display = nullptr;
        for (QGraphicsItem* item : screen->topLevelItems())
            if (auto* d = dynamic_cast<DataDisplayItem*>(item))
                display = d;
        QVERIFY2(display, qPrintable(b.boxes.join('\n')));
        QCOMPARE(display->kindId(), 12);
        QCOMPARE(display->numericAttr.bUseKeyBoard, quint8(1));
        QCOMPARE(display->numericAttr.sKeyBoard, reference);

        w->createsavedlg();
        const QString path = projectFileIn(second.path());
        QVERIFY(!path.isEmpty());
        Compile compile;
        QVERIFY2(compile.run(w, path), qPrintable(compile.messages.join('\n')));
        const QByteArray r = compile.file("ControlPara.dat");
        const int keyboardAt = int(w->session().scenes().indexOf(keyboard));
        QVERIFY(keyboardAt > 0);
        // The display's record, known by its place on the screen.
        const QRectF box = display->sceneBoundingRect();
        int found = 0;
        for (int at = 0; at + 640 <= r.size(); at += 640) {
            if (quint8(r.at(at)) != 12
                || qFromLittleEndian<qint16>(r.constData() + at + 4) != qint16(box.x() + 0.5)
                || qFromLittleEndian<qint16>(r.constData() + at + 6) != qint16(box.y() + 0.5))
                continue;
            ++found;
            QCOMPARE(int(r.at(at + 282)), 1);
            QCOMPARE(int(qFromLittleEndian<qint16>(r.constData() + at + 284)), keyboardAt);
        }
        QCOMPARE(found, 1);
    }
};

QTEST_MAIN(TestKeyboardChain)
#include "tst_keyboardchain.moc"
