// The dynamic alarm bar: its project record, copies, compiled record and
// its dialog for a new and an edited bar.
#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "controls/alarmbar/alarmbar.h"
#include "controls/alarmbar/alarmbardlg.h"
#include "controls/common/colourswatch.h"
#include "items/controlrecord.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/securitywidget.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QtEndian>
#include <QtTest>
#include <memory>

namespace {

// A bar with its child items and with values that mostly differ from field to field, so a swap in
// the record shows. The items have to be there: without them Clone returns null and the compile
// refuses the bar.
std::unique_ptr<AlarmBar> filledBar()
{
    auto bar = std::make_unique<AlarmBar>();
    bar->createDefaultItems();
    bar->nExtra1 = 11;
    bar->frameColor = QColor(1, 2, 3);
    bar->backColor = QColor(4, 5, 6);
    bar->frontColor = QColor(7, 8, 9);
    bar->fontColor = QColor(10, 11, 12);
    bar->nPattern = 3;
    bar->nFontSize = 48;
    bar->bKeepList = true;
    bar->nExtra2 = 22;
    bar->nExtra3 = 33;
    bar->nSpeed = 0;
    bar->nDirection = 2;
    bar->nOrder = 2;
    bar->textList = { "x", "y" };
    return bar;
}

// The saved bytes also serve as the test for equality: two bars count as equal when their records
// match byte for byte. The stream settings have to be the same as in loaded().
QByteArray saved(AlarmBar& bar)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    ProjectStream::prepare(s);
    bar.save(s);
    return bytes;
}

// ok asks for a good stream and for its end, so a load that leaves bytes unread counts as failed
// too. The bar is returned in either case, which lets a test look at what a failed load left in
// it.
std::unique_ptr<AlarmBar> loaded(const QByteArray& bytes, bool* ok)
{
    auto bar = std::make_unique<AlarmBar>();
    QDataStream s(bytes);
    ProjectStream::prepare(s);
    bar->load(s);
    *ok = s.status() == QDataStream::Ok && s.atEnd();
    return bar;
}

// Looks only at direct children, by the name kept in their item data, and returns null if none has
// it.
QGraphicsItem* child(QGraphicsItem* group, const char* name)
{
    for (QGraphicsItem* c : group->childItems())
        if (c->data(ItemIds::NameKey).toString() == QLatin1String(name))
            return c;
    return nullptr;
}

qint32 i32(const QByteArray& r, int at)
{
    return qFromLittleEndian<qint32>(r.constData() + at);
}

// Stands in for the compiler: addresses become 36 zero bytes and reports go to the caller's list,
// or nowhere without one. The pointer is kept in the callback, so the list has to outlive the
// returned input.
ControlCompileInput input(QStringList* reports = nullptr)
{
    ControlCompileInput in;
    in.compileAddress = [](const AddrInfo&, int, int) { return QByteArray(36, '\0'); };
    in.report = [reports](const QString& text, int) {
        if (reports)
            *reports << text;
    };
    return in;
}

} // namespace

class TestAlarmBar : public QObject
{
    Q_OBJECT
private slots:
    // Set before any bar exists, since later slots compare the sample text with its English
    // wording.
    void initTestCase() { bEnglishUi = 1; }

    void recordRoundTrip()
    {
        auto bar = filledBar();
        bool ok = false;
        auto back = loaded(saved(*bar), &ok);
        QVERIFY(ok);
        QCOMPARE(back->nExtra1, 11);
        QCOMPARE(back->nExtra2, 22);
        QCOMPARE(back->nExtra3, 33);
        QCOMPARE(back->fontColor, QColor(10, 11, 12));
        QCOMPARE(back->textList, (QStringList { "x", "y" }));
        QCOMPARE(back->nDirection, 2);
        QCOMPARE(back->childItems().size(), 3);
        // Covers the fields not compared one by one above.
        QCOMPARE(saved(*back), saved(*bar));

        std::unique_ptr<AlarmBar> copy(dynamic_cast<AlarmBar*>(bar->Clone()));
        QVERIFY(copy);
        QCOMPARE(saved(*copy), saved(*bar));
        AlarmBar empty;
        QVERIFY(!empty.Clone());

        // Cut or mutated records fail the stream without a crash and keep
        // the bar's fields.
        const QByteArray good = saved(*bar);
        // The full record holds the texts x and y, so an empty list shows that a cut record is not
        // taken over in part.
        for (int cut : { 1, 5, 30 }) {
            auto b = loaded(good.left(good.size() - cut), &ok);
            QVERIFY(!ok);
            QCOMPARE(b->nSpeed, 0);
            QVERIFY(b->textList.isEmpty());
        }
        // A fixed seed gives the same 1500 changed records on every run, so a crash can be
        // repeated.
        QRandomGenerator random(19);
        for (int round = 0; round < 1500; ++round) {
            QByteArray bad = good;
            bad[int(random.bounded(bad.size()))] = char(random.bounded(256));
            // The result is ignored: a changed byte, in a colour for instance, may still leave a
            // readable record. The load only has to return.
            loaded(bad, &ok);
        }
    }

    void sampleTextFollowsTheState()
    {
        auto bar = filledBar();
        auto* text = dynamic_cast<QSimpleTextItem*>(child(bar.get(), "mText"));
        bar->setState(0, 0);
        QCOMPARE(text->text(), QString());
        bar->setStateAndLanguage(3, 2);
        QCOMPARE(text->text(), QStringLiteral("Sample Message"));
        QCOMPARE(bar->data(ItemIds::NameKey).toString(), QStringLiteral("mMain"));
        // Sizes go down, not up: 15 gives 12 and 23 gives 16, while 100 ends at 64.
        QCOMPARE(AlarmBar::fitFontSize(15), 12);
        QCOMPARE(AlarmBar::fitFontSize(23), 16);
        QCOMPARE(AlarmBar::fitFontSize(100), 64);
    }

    // The text rectangle rounded and kept to 16 bits; the header rectangle
    // is the bar's own, without a margin.
    void compiledRecord_data()
    {
        QTest::addColumn<QRectF>("text");
        QTest::addColumn<QList<qint32>>("fields");
        QTest::newRow("rounded") << QRectF(14.2, 24.6, 92, 92.5)
                                 << QList<qint32> { 14, 25, 92, 93 };
        // -3.7 + 0.5 is cut to -3, and its low 16 bits are 0xFFFD. The 32-bit field holds 65533,
        // as the sign is not extended.
        QTest::newRow("negative") << QRectF(-3.7, 10, 50, 20)
                                  << QList<qint32> { 0xFFFD, 10, 50, 20 };
    }
    void compiledRecord()
    {
        QFETCH(QRectF, text);
        QFETCH(QList<qint32>, fields);
        auto bar = filledBar();
        auto* t = dynamic_cast<QSimpleTextItem*>(child(bar.get(), "mText"));
        t->setRect(QRectF(QPointF(0, 0), text.size()));
        // The item's own bounding rectangle need not start at (0, 0), so its corner is taken off.
        // The next check proves that the text really lies where the row says before anything is
        // compiled.
        t->setPos(text.topLeft() - t->boundingRect().topLeft());
        bar->setPos(0, 0);
        QCOMPARE(t->sceneBoundingRect(), text);
        const QByteArray r = bar->compileRecord(input());
        QCOMPARE(r.size(), 640);
        QCOMPARE(quint8(r.at(0)), quint8(19));
        const QRectF b = bar->sceneBoundingRect();
        QCOMPARE(
            qFromLittleEndian<quint16>(r.constData() + 4), quint16(qint16(qint64(b.x() + 0.5))));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(i32(r, 256 + 4 * i), fields.at(i));
        QCOMPARE(i32(r, 272), 0);
        // Colours have red in the lowest byte: (1, 2, 3) becomes 0x030201.
        QCOMPARE(i32(r, 276), 0x030201);
        QCOMPARE(i32(r, 280), 0x060504);
        QCOMPARE(i32(r, 284), 0x090807);
        QCOMPARE(i32(r, 288), 0x0C0B0A);
        QCOMPARE(i32(r, 292), 48);
        QCOMPARE(i32(r, 296), 0);
        QCOMPARE(i32(r, 300), 2);
        QCOMPARE(i32(r, 304), 2);
        QCOMPARE(r.mid(308), QByteArray(332, '\0'));
    }

    void compileEdges()
    {
        // A bar at (5, 5) gets no margin; one narrower than a unit width 1.
        auto bar = filledBar();
        bar->setPos(5, 5);
        QByteArray r = bar->compileRecord(input());
        QCOMPARE(qFromLittleEndian<quint16>(r.constData() + 4), quint16(5));
        AlarmBar thin;
        thin.createDefaultItems();
        // The scale takes the 100 wide default bar down to about half a unit.
        thin.setTransform(QTransform::fromScale(0.005, 1));
        r = thin.compileRecord(input());
        QCOMPARE(qFromLittleEndian<quint16>(r.constData() + 8), quint16(1));
        // A bar without its text area fails the compile, naming it.
        AlarmBar broken;
        broken.addToGroup(new QRectItem(QRectF(0, 0, 10, 10), nullptr));
        QStringList reports;
        QVERIFY(broken.compileRecord(input(&reports)).isEmpty());
        QCOMPARE(reports.size(), 1);
    }

    // A new bar accepted unchanged, and the pattern choice on the preview.
    void newBarDefaults()
    {
        AlarmbarDlg dialog;
        QDynAlarmBarGenDlg* page = dialog.page();
        AlarmBar* preview = page->previewItem();
        // The checks below use the preview's children without testing for null, so a missing
        // preview has to stop the test here.
        QVERIFY(preview && preview->scene());
        auto* frame = dynamic_cast<QRectItem*>(child(preview, "mFramRect"));
        auto* back = dynamic_cast<QRectItem*>(child(preview, "mBackRect"));
        // A pattern other than 0 goes to the background while the frame stays at 1; pattern 0
        // takes both down to 0.
        page->Pattern->setCurrentIndex(2);
        QCOMPARE(back->pattern(), 2);
        QCOMPARE(frame->pattern(), 1);
        page->Pattern->setCurrentIndex(0);
        QCOMPARE(back->pattern(), 0);
        QCOMPARE(frame->pattern(), 0);
        auto* text = dynamic_cast<QSimpleTextItem*>(child(preview, "mText"));
        QCOMPARE(text->text(), QStringLiteral("Sample Message"));
        QCOMPARE(text->fontPixelSize(), 16);
        page->Speed->setValue(0);
        // Goes through the button, as a user would, before asking for the result.
        dialog.accept->click();
        AlarmBar* bar = dialog.resultItem();
        QVERIFY(bar);
        QCOMPARE(bar->frameColor, QColor(224, 224, 224));
        QCOMPARE(bar->backColor, QColor(192, 192, 192));
        QCOMPARE(bar->frontColor, QColor(0, 0, 0));
        QCOMPARE(bar->fontColor, QColor(0, 0, 0));
        QCOMPARE(bar->nPattern, 0);
        QCOMPARE(bar->nFontSize, 16);
        QCOMPARE(bar->nSpeed, 0);
        QCOMPARE(bar->nDirection, 1);
        QCOMPARE(bar->nOrder, 1);
        QVERIFY(bar->bKeepList);
        QVERIFY(bar->textList.isEmpty());
    }

    // An edited bar shows its settings; Cancel leaves it, OK keeps them.
    void editedBar()
    {
        auto bar = filledBar();
        bar->setPos(30, 40);
        const QByteArray before = saved(*bar);
        {
            AlarmbarDlg dialog(bar.get());
            QCOMPARE(dialog.page()->FontSize->currentText(), QStringLiteral("48"));
            QCOMPARE(dialog.page()->direction->checkedId(), 2);
            QCOMPARE(ColourSwatch::colour(dialog.page()->BG_Color), QColor(4, 5, 6));
            dialog.page()->setTextColor(QColor(200, 0, 0));
            dialog.reject();
        }
        // The colour change was made in the dialog only, so after Cancel the bar still saves to
        // the same bytes.
        QCOMPARE(saved(*bar), before);
        AlarmbarDlg dialog(bar.get());
        dialog.accept->click();
        AlarmBar* result = dialog.resultItem();
        QVERIFY(result);
        QCOMPARE(result->nFontSize, 48);
        QCOMPARE(result->nExtra3, 33);
        QCOMPARE(result->textList, bar->textList);
        QCOMPARE(result->sceneBoundingRect().size(), QSizeF(100, 100));
        // Even OK doesn't touch the bar that was handed in: the changes are in resultItem(), and
        // the caller has to put that in its place.
        QCOMPARE(saved(*bar), before);
    }
};

// Dialogs are widgets and need a QApplication, which this macro creates.
QTEST_MAIN(TestAlarmBar)
#include "tst_alarmbar.moc"
