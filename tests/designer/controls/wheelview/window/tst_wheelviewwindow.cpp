// The wheel selector in the designer: made from the palette command
// through its dialog, placed, saved, reopened and compiled; the page's
// defaults and checks, and the preview drawing the rows the shape draws.
#include "app/mainwindow.h"
#include "base/prompter.h"
#include "commands_fixture.h"
#include "controls/wheelview/wheelviewdlg.h"
#include "controls/wheelview/wheelviewitem.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/qsimpletextitem.h"
#include "shared/controlwindow_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using CommandsFixture::Editor;
using namespace ControlWindow;

namespace {

QStringList rowTexts(WheelViewItem* wheel)
{
    QStringList out;
    for (QGraphicsItem* c : wheel->childItems())
        if (auto* t = dynamic_cast<QSimpleTextItem*>(c))
            out << t->text();
    return out;
}

} // namespace

class TestWheelViewWindow : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { Prompter::reset(); }

    void createdSavedReopenedCompiled()
    {
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        Prompter::setDialogHandler([&](QDialog& d) {
            auto* dlg = qobject_cast<WheelView*>(&d);
            if (!dlg)
                return int(QDialog::Rejected);
            WheelViewGeneralDlg* g = dlg->generalPage();
            g->m_addredit->setText(QStringLiteral("LW33"));
            g->m_maxedit->setText(QStringLiteral("20"));
            g->m_mainscalspin->setValue(5);
            g->m_roll->click();
            dlg->accept->click();
            return dlg->result();
        });
        ZudDrawScene* scene = editor.scene();
        QVERIFY(w->editor().createControl(ItemIds::KindWheelView));
        QVERIFY(w->editor().pendingItem());
        place(w, scene, QPointF(60, 60));
        auto* made = only<WheelViewItem>(scene);
        QVERIFY(made);
        QCOMPARE(made->wheelViewAttr().writeAddr.sText, QStringLiteral("LW33"));
        QCOMPARE(made->wheelViewAttr().nCurrentNumber, 5);
        QCOMPARE(rowTexts(made), (QStringList { "8", "9", "10", "11", "12" }));

        w->createsavedlg();
        const QString path = projectFileIn(home.path());
        QVERIFY(!path.isEmpty());
        w->closeProject();
        w->createopenprodlg(path);
        QVERIFY2(editor.boxes.isEmpty(), qPrintable(editor.boxes.join('\n')));
        auto* again = only<WheelViewItem>(editor.scene());
        QVERIFY(again);
        QCOMPARE(again->wheelViewAttr().sMax, QStringLiteral("20"));
        QCOMPARE(again->wheelViewAttr().bRoll, quint8(1));

        Compile compile;
        QVERIFY2(compile.run(w, path), qPrintable(compile.messages.join('\n')));
        const QByteArray r = compile.file("ControlPara.dat");
        QCOMPARE(r.size(), 640);
        QCOMPARE(int(r.at(0)), 51);
        QCOMPARE(qFromLittleEndian<double>(r.constData() + 284), 20.0);
        QCOMPARE(int(r.at(257)), 1);
    }

    void defaultsPreviewAndChecks()
    {
        QTemporaryDir home;
        Editor editor(home);
        WheelView d(nullptr, editor.window.get());
        WheelViewGeneralDlg* g = d.generalPage();
        QCOMPARE(g->Alpha->value(), 255);
        QCOMPARE(g->m_mainscalspin->value(), 3);
        QCOMPARE(g->lowLightSize_comboBox->currentText(), QStringLiteral("16"));
        QCOMPARE(g->highLightSize_comboBox->currentText(), QStringLiteral("24"));
        QCOMPARE(g->m_addredit->text(), QStringLiteral("LW0"));
        QVERIFY(!g->m_roll->isChecked());
        QCOMPARE(g->spinBox_sen->value(), 20);
        // The preview draws the rows the shape draws, at the scene origin.
        WheelViewItem* shown = d.resultItem();
        QVERIFY(shown);
        QCOMPARE(rowTexts(shown), (QStringList { "49", "50", "51" }));
        QCOMPARE(shown->sceneBoundingRect().topLeft(), QPointF(0, 0));
        g->m_spaceedit->setText(QStringLiteral("5"));
        QCOMPARE(rowTexts(d.resultItem()), (QStringList { "45", "50", "55" }));

        QStringList told;
        Prompter::setBoxHandler([&told](const PromptRequest& r) {
            told << r.text;
            return QMessageBox::Ok;
        });
        g->m_spaceedit->setText(QStringLiteral("200"));
        d.accept->click();
        g->m_spaceedit->setText(QStringLiteral("1"));
        g->m_minedit->setText(QStringLiteral("10"));
        g->m_maxedit->setText(QStringLiteral("5"));
        d.accept->click();
        QCOMPARE(told,
            (QStringList { "The step value cannot be greater than the maximum value",
                "The minimum value cannot be greater than the maximum value" }));
        QCOMPARE(d.result(), 0);
    }

    // A size the list lacks is kept, never stored as another one.
    void storedSizeKept()
    {
        QTemporaryDir home;
        Editor editor(home);
        WheelViewItem item;
        WheelViewAttr a;
        a.nShowNumber = 1;
        a.nCurrentNumber = 3;
        a.sMin = QStringLiteral("0");
        a.sMax = QStringLiteral("9");
        a.sStep = QStringLiteral("1");
        a.nHighFontSize = 20;
        a.nLowFontSize = 16;
        a.writeAddr.setDefault(true);
        item.setWheelViewAttr(a);
        item.buildShape(QRectF(0, 0, 120, 60));
        WheelView d(&item, editor.window.get());
        QCOMPARE(d.generalPage()->highLightSize_comboBox->currentText(), QStringLiteral("20"));
        d.accept->click();
        QVERIFY(d.resultItem());
        QCOMPARE(d.resultItem()->wheelViewAttr().nHighFontSize, 20);
        QCOMPARE(item.wheelViewAttr().nHighFontSize, 20);
    }
};

QTEST_MAIN(TestWheelViewWindow)
#include "tst_wheelviewwindow.moc"
