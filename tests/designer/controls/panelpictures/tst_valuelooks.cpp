// Every look that a dialog makes depend on a value or a state, as the panel
// draws it. A row sets a look in the dialogs of a new project as a user
// does (the alarm definitions, a control's pages), places the control,
// compiles the project with the designer's compiler and runs it on the
// panel; then it gives the panel's memory values below, at, inside and
// above each limit the look names and compares the panel's frame with what
// the dialog says for each: the text, the colour, the state's picture.
//
// The kinds come from the registry (every kind with a compiled record),
// each with its looks or the reason it has none; a kind without an entry
// fails. The display conditions of the permission page are walked for
// every kind whose dialog has that page.
#include "app/mainwindow.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "commands_fixture.h"
#include "controls/datadefs/condalarmdialog.h"
#include "editor/controlpreviewdialog.h"
#include "editor/projecttree.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "plc/addressinputdialog.h"
#include "project/systemparameters.h"
#include "shared/controlwindow_fixture.h"
#include "shared/panelpicture_fixture.h"

#include <pkit.h>
#include <rt_bytes.h>
#include <rt_drawers.h>
#include <rt_globals.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

using CommandsFixture::Editor;
using namespace ControlWindow;
using namespace PanelPicture;

namespace {

// ------------------------------------------------------------ the panel run

// The running panel of a row: the placed control's part and what the
// designer shows of it.
struct Run
{
    MainWindow* window = nullptr;
    ZudDrawScene* scene = nullptr;
    QItemGroup* control = nullptr;
    int part = -1;
};

// One value given to the panel and what its frame must show then; an empty
// answer when it does.
struct Step
{
    QString what;
    std::function<void()> feed;
    std::function<QString(const Run&)> shows;
};

// A look of a kind: what its row sets in the project's and the control's
// dialogs, and the values it walks.
struct Look
{
    QString name;
    int code = -1;
    // Definitions the control shows (alarms...), made in their dialogs.
    std::function<void(MainWindow*)> project;
    // The control's dialog, after a new user's choices, before OK.
    std::function<void(ControlPreviewDialog&)> dialog;
    QSize size = QSize(300, 200);
    QList<Step> steps;
    // A fault another change mends: the row is expected to fail, for this.
    QString knownFault;
};

// The panel's value for a 16-bit word.
void setWord(int word, int value)
{
    LocalWord[word] = uint16_t(value);
}

// ----------------------------------------------------- the answers to dialogs

// The address entry dialog takes "<area><number>".
int answerAddress(AddressInputDialog& a, const QString& area, const QString& number)
{
    a.registerCombo()->setCurrentText(area);
    a.edit()->setText(number);
    if (auto* ok = a.findChild<QPushButton*>(QStringLiteral("pushbtnintput")))
        ok->click();
    return a.result();
}

// A double click on a node of the project tree.
void openTreeNode(MainWindow* w, ProjectTree::Node node)
{
    QVERIFY(QMetaObject::invokeMethod(
        w, "treeItemLDclick0", Q_ARG(QTreeWidgetItem*, w->tree()->node(node)), Q_ARG(int, 0)));
}

// Types a text into a field as a user does: the field's edit signals go.
void typeInto(QLineEdit* field, const QString& text)
{
    QVERIFY(field);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// Presses OK of a dialog's button box.
int pressDialogOk(QDialog& d)
{
    d.setResult(QDialog::Rejected);
    if (auto* box = d.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok))
            ok->click();
    return d.result();
}

// ------------------------------------------------------- texts on the frame

// Empty when the part's region shows exactly these texts over its compiled
// picture, each drawn in its rectangle (relative to the part) as the kit
// draws it with the panel's font of `size` in `colour` (0xBBGGRR); else
// what differs. Only the pixels where the picture is not already of the
// text's colour are compared.
QString partShowsTexts(
    int part, const QList<QPair<QRect, QByteArray>>& texts, int align, int size, uint32_t colour)
{
    const QRect r = partRect(part);
    const QImage picture = partPicture(part);
    if (picture.isNull())
        return QStringLiteral("the part has no picture");
    const int top = 480;
    if (r.height() > rt_test_fb_side() - top)
        return QStringLiteral("the part is too high for the reference below the screen");
    pkit_hwin_t win
        = pkit_create_window(0, top, r.width(), r.height(), 0, PKIT_CF_SHOW, nullptr, 0);
    pkit_hwin_t old = pkit_select_window(win);
    pkit_set_bk_color(~colour & 0xFFFFFF);
    pkit_clear();
    SelectFontBySize(size);
    pkit_set_color(colour);
    pkit_set_text_mode(PKIT_TM_TRANS);
    for (const auto& [box, text] : texts) {
        pkit_rect_t k = { int16_t(box.left()), int16_t(box.top()), int16_t(box.right()),
            int16_t(box.bottom()) };
        pkit_disp_string_in_rect(text.constData(), &k, align);
    }
    QVector<quint32> reference(r.width() * r.height());
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            reference[y * r.width() + x] = rt_test_pixel(x, top + y);
    pkit_select_window(old);
    pkit_delete_window(win);
    // the colour as the frame shows it
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF)));
    const QRgb inkColour = panelPixels(one).pixel(0, 0) & 0xFFFFFF;
    int missing = 0, extra = 0;
    QString first;
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) {
            const QRgb under = picture.pixel(x, y) & 0xFFFFFF;
            if (under == inkColour)
                continue;
            const bool want = (reference[y * r.width() + x] & 0xFFFFFF) == inkColour;
            const QRgb shown = rt_test_pixel(r.x() + x, r.y() + y) & 0xFFFFFF;
            const bool drawn = shown != under;
            if (want == drawn && (!want || shown == inkColour))
                continue;
            if (want)
                ++missing;
            else
                ++extra;
            if (first.isEmpty())
                first = QStringLiteral("(%1, %2) of the part").arg(x).arg(y);
        }
    if (!missing && !extra)
        return {};
    QStringList said;
    for (const auto& t : texts)
        said << QStringLiteral("\"%1\"").arg(QString::fromLatin1(t.second));
    return QStringLiteral("%1 text pixels missing, %2 pixels drawn besides, first at %3; "
                          "the texts wanted: %4")
        .arg(missing)
        .arg(extra)
        .arg(first)
        .arg(said.isEmpty() ? QStringLiteral("none") : said.join(QStringLiteral(", ")));
}

// ----------------------------------------------------------------- alarms

// The messages of the four bands as the rows type them.
const char* const kBandMessages[4]
    = { "Level far too low", "Level low", "Level high", "Level far too high" };
const int kBandLimits[4] = { 100, 200, 800, 900 };

// The band the dialog's limits name for a value, with the bands in use:
// Low Low below its limit; Low below its own and not below an outer Low
// Low's; High above its own and not above an outer High High's; High High
// above its limit. -1: none.
int bandFor(int value, const bool on[4])
{
    if (on[0] && value < kBandLimits[0])
        return 0;
    if (on[1] && value < kBandLimits[1] && (!on[0] || value >= kBandLimits[0]))
        return 1;
    if (on[3] && value > kBandLimits[3])
        return 3;
    if (on[2] && value > kBandLimits[2] && (!on[3] || value <= kBandLimits[3]))
        return 2;
    return -1;
}

// One condition alarm on LW20, a 16-bit signed value, with the bands of
// `mask` in use, made in the condition alarm dialog as a user does.
void conditionAlarm(MainWindow* w, int mask)
{
    Prompter::setDialogHandler([mask](QDialog& d) {
        if (auto* a = qobject_cast<AddressInputDialog*>(&d))
            return answerAddress(*a, QStringLiteral("LW"), QStringLiteral("20"));
        if (!qobject_cast<CondAlarmDialog*>(&d))
            return int(QDialog::Rejected);
        d.findChild<QComboBox*>(QStringLiteral("nReadLen"))->setCurrentIndex(1);
        d.findChild<QPushButton*>(QStringLiteral("pushButton_addrBegin"))->click();
        d.findChild<QComboBox*>(QStringLiteral("nDataType"))->setCurrentIndex(2);
        auto* table = d.findChild<QTableWidget*>(QStringLiteral("CondAlarmTable"));
        // a band not in use keeps the limit and message it starts with
        for (int b = 0; b < 4; ++b) {
            table->setCurrentCell(b, 1);
            const bool on = mask & (1 << b);
            table->item(b, 0)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
            if (!on)
                continue;
            typeInto(
                d.findChild<QLineEdit*>(QStringLiteral("sLimit")), QString::number(kBandLimits[b]));
            typeInto(d.findChild<QLineEdit*>(QStringLiteral("sMessage")),
                QString::fromLatin1(kBandMessages[b]));
        }
        return pressDialogOk(d);
    });
    openTreeNode(w, ProjectTree::ConditionAlarms);
    Prompter::reset();
    const CondAlarmSet& c = w->session().systemParameters()->condAlarms;
    QCOMPARE(c.nReadLen, 1);
    QCOMPARE(c.sReadAddr.sText, QStringLiteral("LW20"));
    for (int b = 0; b < 4; ++b)
        QCOMPARE(int(c.records.value(0).entries[b].bFlag), mask & (1 << b) ? 1 : 0);
}

// What the alarm display's rows show: the active alarms' texts one a row
// from its first, with neither date nor time.
QString alarmRowsShow(const Run& run, const QList<QByteArray>& texts)
{
    const uint8_t* p = rt_part(run.part);
    const QRect part = partRect(run.part);
    const QRect rows(
        rt_i32(p, 256) - part.x(), rt_i32(p, 260) - part.y(), rt_i32(p, 264), rt_i32(p, 268));
    const int n = qMax(1, rt_i32(p, 288));
    const int rh = rows.height() / n;
    QList<QPair<QRect, QByteArray>> placed;
    for (int k = 0; k < texts.size(); ++k)
        placed << qMakePair(QRect(rows.x(), rows.y() + k * rh, rows.width(), rh), texts.at(k));
    return partShowsTexts(run.part, placed, PKIT_TA_LEFT | PKIT_TA_VCENTER, rt_i32(p, 280),
        uint32_t(rt_i32(p, 284)) & 0xFFFFFF);
}

// The alarm display as a new user makes it, with neither date nor time.
void textOnlyAlarmRows(ControlPreviewDialog& d)
{
    for (const char* name : { "m_datecheck", "m_timecheck" })
        if (auto* box = d.findChild<QCheckBox*>(QLatin1String(name)); box && box->isChecked())
            box->click();
}

QString bandSetName(int mask)
{
    QStringList names;
    for (int b = 0; b < 4; ++b)
        if (mask & (1 << b))
            names << CondAlarmDialog::limitName(b);
    return names.join(QStringLiteral(" + "));
}

// Every set of bands of a condition alarm, alone and together, with the
// values below, at and above each of the four limits and between them.
QList<Look> conditionAlarmLooks()
{
    QList<int> values;
    for (int limit : kBandLimits)
        values << limit - 1 << limit << limit + 1;
    values << -500 << 150 << 500 << 850 << 2000 << 0;
    std::sort(values.begin(), values.end());
    // up, then down again: a band raised on the way up ends on the way down
    QList<int> walk = values;
    for (int i = values.size() - 2; i >= 0; --i)
        walk << values.at(i);
    QList<Look> looks;
    for (int mask = 1; mask < 16; ++mask) {
        Look l;
        l.name = QStringLiteral("condition alarm, %1").arg(bandSetName(mask));
        l.code = ItemIds::KindAlarm;
        l.project = [mask](MainWindow* w) { conditionAlarm(w, mask); };
        l.dialog = textOnlyAlarmRows;
        bool on[4];
        for (int b = 0; b < 4; ++b)
            on[b] = mask & (1 << b);
        for (int v : walk) {
            const int band = bandFor(v, on);
            Step s;
            s.what = QStringLiteral("LW20 = %1").arg(v);
            s.feed = [v] { setWord(20, v); };
            s.shows = [band](const Run& run) {
                return alarmRowsShow(run,
                    band < 0 ? QList<QByteArray>() : QList<QByteArray> { kBandMessages[band] });
            };
            l.steps << s;
        }
        looks << l;
    }
    return looks;
}

// Bit alarms of one kind of the dialog's list (0 consecutive bits, 1 bits
// of consecutive words, 2 the value of a word), `count` of them read from
// `address`, each in use but those of `unused`, made in the bit alarm
// dialog as a user does. Alarm i says "Pump <i> halted".
void bitAlarms(MainWindow* w, int type, const QString& area, const QString& number, int count,
    const QList<int>& unused)
{
    Prompter::setBoxHandler([](const PromptRequest&) { return QMessageBox::Ok; });
    Prompter::setDialogHandler([=](QDialog& d) {
        if (auto* a = qobject_cast<AddressInputDialog*>(&d))
            return answerAddress(*a, area, number);
        if (d.objectName() != QLatin1String("BitAlarmDialog"))
            return int(QDialog::Rejected);
        d.findChild<QComboBox*>(QStringLiteral("nAlarmType"))->setCurrentIndex(type);
        d.findChild<QComboBox*>(QStringLiteral("nReadLen"))->setCurrentIndex(count);
        d.findChild<QPushButton*>(QStringLiteral("pushButton_addrBegin"))->click();
        auto* table = d.findChild<QTableWidget*>(QStringLiteral("BitAlarmTable"));
        for (int i = 0; i < count; ++i) {
            table->setCurrentCell(i, 2);
            table->item(i, 1)->setCheckState(unused.contains(i) ? Qt::Unchecked : Qt::Checked);
            typeInto(d.findChild<QLineEdit*>(QStringLiteral("sMessage")),
                QStringLiteral("Pump %1 halted").arg(i));
        }
        return pressDialogOk(d);
    });
    openTreeNode(w, ProjectTree::BitAlarms);
    Prompter::reset();
    const BitAlarmSet& b = w->session().systemParameters()->bitAlarms;
    QCOMPARE(int(b.BitAlarmType), type);
    QCOMPARE(int(b.nReadLen), count);
    QCOMPARE(b.sReadAddr.sText, area + number);
}

// A step of bit alarm values: words or bits set, and the alarms that then
// show, in the order they were raised.
struct AlarmStep
{
    QList<QPair<int, int>> set; // bit or word, value
    QList<int> shown;
};

Look bitAlarmLook(const QString& name, int type, const QString& area, const QString& number,
    int count, const QList<int>& unused, const QList<AlarmStep>& steps)
{
    Look l;
    l.name = name;
    l.code = ItemIds::KindAlarm;
    l.project = [=](MainWindow* w) { bitAlarms(w, type, area, number, count, unused); };
    l.dialog = textOnlyAlarmRows;
    const bool bits = area == QLatin1String("LB");
    for (const AlarmStep& a : steps) {
        Step s;
        QStringList what;
        for (const auto& [at, v] : a.set)
            what << QStringLiteral("%1%2 = %3").arg(area).arg(at).arg(v);
        s.what = what.isEmpty() ? QStringLiteral("as it starts") : what.join(QStringLiteral(", "));
        const auto set = a.set;
        s.feed = [bits, set] {
            for (const auto& [at, v] : set) {
                if (bits)
                    LocalBit[at] = uint8_t(v);
                else
                    setWord(at, v);
            }
        };
        QList<QByteArray> texts;
        for (int i : a.shown)
            texts << QStringLiteral("Pump %1 halted").arg(i).toLatin1();
        s.shows = [texts](const Run& run) { return alarmRowsShow(run, texts); };
        l.steps << s;
    }
    return l;
}

QList<Look> alarmDisplayLooks()
{
    QList<Look> looks = conditionAlarmLooks();
    // Alarm 1 not in use: its bit raises nothing.
    looks << bitAlarmLook(QStringLiteral("bit alarms on consecutive bits"), 0, "LB", "30", 3, { 1 },
        {
            { {}, {} },
            { { { 30, 1 } }, { 0 } },
            { { { 31, 1 } }, { 0 } },
            { { { 32, 1 } }, { 0, 2 } },
            { { { 30, 0 } }, { 2 } },
            { { { 30, 1 } }, { 2, 0 } },
            { { { 30, 0 }, { 31, 0 }, { 32, 0 } }, {} },
        });
    // 18 alarms: bits 0 to 15 of LW40, then bits 0 and 1 of LW41; alarm 3 not in use.
    looks << bitAlarmLook(QStringLiteral("bit alarms on the bits of words"), 1, "LW", "40", 18,
        { 3 },
        {
            { {}, {} },
            { { { 40, 0x0001 } }, { 0 } },
            { { { 40, 0x0009 } }, { 0 } },
            { { { 40, 0x8001 } }, { 0, 15 } },
            { { { 41, 0x0002 } }, { 0, 15, 17 } },
            { { { 40, 0 } }, { 17 } },
            { { { 41, 0 } }, {} },
        });
    // The word's value is the number of the alarm that shows.
    looks << bitAlarmLook(QStringLiteral("bit alarms on the value of a word"), 2, "LW", "50", 3, {},
        {
            { {}, { 0 } },
            { { { 50, 1 } }, { 1 } },
            { { { 50, 2 } }, { 2 } },
            { { { 50, 3 } }, {} },
            { { { 50, 0 } }, { 0 } },
            { { { 50, 65535 } }, {} },
        });
    return looks;
}

// ------------------------------------------------------------ the registry

// Each kind with a compiled record: its looks, or why its dialog sets none.
struct KindEntry
{
    int code;
    std::function<QList<Look>()> looks;
    const char* none = nullptr;
};

const QList<KindEntry>& kindEntries()
{
    static const QList<KindEntry> all = {
        { ItemIds::KindAlarm, alarmDisplayLooks },
    };
    return all;
}

const KindEntry* entryOf(int code)
{
    for (const KindEntry& e : kindEntries())
        if (e.code == code)
            return &e;
    return nullptr;
}

QItemGroup* placedControl(ZudDrawScene* scene, int code)
{
    for (QGraphicsItem* item : scene->topLevelItems())
        if (auto* group = dynamic_cast<QItemGroup*>(item); group && group->kindId() == code)
            return group;
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Look)

class TestValueLooks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { bEnglishUi = 1; }
    void cleanup()
    {
        rt_test_stop();
        Prompter::reset();
    }

    void panelShowsTheLookOfTheValue_data()
    {
        QTest::addColumn<Look>("look");
        int kinds = 0;
        for (int code : ControlKinds::codes()) {
            const ControlKind* kind = ControlKinds::find(code);
            if (!kind || !kind->compileRecord)
                continue;
            ++kinds;
            const KindEntry* e = entryOf(code);
            if (!e) {
                Look none;
                none.code = code;
                QTest::addRow("%d %s: no entry", code, kind->englishName) << none;
                continue;
            }
            if (!e->looks)
                continue;
            for (const Look& l : e->looks())
                QTest::addRow("%d %s, %s", code, kind->englishName, qPrintable(l.name)) << l;
        }
        QVERIFY(kinds > 20);
    }
    void panelShowsTheLookOfTheValue()
    {
        QFETCH(Look, look);
        QVERIFY2(!look.steps.isEmpty(),
            "the kind's dialog may set a look by value: it needs an entry in this walk");
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        ZudDrawScene* scene = editor.scene();
        if (look.project)
            look.project(w);
        if (QTest::currentTestFailed())
            return;
        Prompter::setDialogHandler([&look](QDialog& d) {
            return acceptAsUser(d, 0, [&look](ControlPreviewDialog& c) {
                newUserChoices(look.code, c);
                if (look.dialog)
                    look.dialog(c);
            });
        });
        QVERIFY2(w->editor().createControl(look.code), qPrintable(editor.boxes.join('\n')));
        scene->m_dragOrigin = scene->m_pressPos = QPointF(40, 40);
        scene->m_releasePos = QPointF(40 + look.size.width(), 40 + look.size.height());
        w->AddItemToScene();
        Prompter::reset();
        Run run;
        run.window = w;
        run.scene = scene;
        run.control = placedControl(scene, look.code);
        QVERIFY2(run.control, "the create command placed no control of the kind");

        w->createsavedlg();
        Compile compile;
        QVERIFY2(
            compile.run(w, projectFileIn(home.path())), qPrintable(compile.messages.join('\n')));
        rt_test_set_clock(1709634030);
        QCOMPARE(rt_test_start(compile.out.path().toUtf8().constData(),
                     qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 0),
            1);
        rt_test_advance(5000); // past the alarm task's start
        const QRect place = run.control->sceneBoundingRect().toAlignedRect();
        for (int i = 0; i < PartCount && run.part < 0; ++i)
            if (partRect(i).intersects(place))
                run.part = i;
        QVERIFY2(run.part >= 0, "the panel holds no part in the control's place");

        QStringList wrong;
        for (const Step& s : look.steps) {
            if (s.feed)
                s.feed();
            rt_test_advance(1000);
            const QString why = s.shows(run);
            if (!why.isEmpty()) {
                wrong << s.what + QStringLiteral(": ") + why;
                save(QStringLiteral("valuelooks-%1-%2")
                         .arg(QString::fromLatin1(QTest::currentDataTag()), s.what)
                         .replace(QLatin1Char(' '), QLatin1Char('_')));
            }
        }
        if (!look.knownFault.isEmpty())
            QEXPECT_FAIL("", qPrintable(look.knownFault), Continue);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestValueLooks)
#include "tst_valuelooks.moc"
