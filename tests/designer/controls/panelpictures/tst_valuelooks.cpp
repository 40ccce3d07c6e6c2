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
// every kind whose dialog has that page, the locked look for every kind the
// operator touches. A second walk opens each kind's dialog for each of its
// rows and lists the settings that may give a look for a value or a state
// (colour and picture buttons, fields of limits and ranges, blinking, the
// display conditions): each must be changed by a row, or be listed with
// why it gives one look whatever the value.
#include "app/mainwindow.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "commands_fixture.h"
#include "controls/chart/donutdlg.h"
#include "controls/chart/qchartcmcolor.h"
#include "controls/chart/qchartcommon.h"
#include "controls/chart/qchartmecolor.h"
#include "controls/chart/qchartmeter.h"
#include "controls/common/exteriorwidget.h"
#include "controls/datadefs/condalarmdialog.h"
#include "controls/datadisplay/qvaluebasedlg.h"
#include "controls/datadisplay/qvaluedlg.h"
#include "controls/datadisplay/qvalueshowdlg.h"
#include "controls/gif/gifdlg.h"
#include "controls/picture/imageshowdlg.h"
#include "controls/switch/monitorwidget.h"
#include "controls/switch/qmstatebtn.h"
#include "controls/switch/switchdlg.h"
#include "controls/switch/switchitem.h"
#include "editor/controlpreviewdialog.h"
#include "editor/projectgraphdlg.h"
#include "editor/projecttree.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "items/securitywidget.h"
#include "plc/addressinputdialog.h"
#include "project/piclibinfo.h"
#include "project/systemparameters.h"
#include "shared/controlwindow_fixture.h"
#include "shared/libraryhost_fixture.h"
#include "shared/panelpicture_fixture.h"

#include <pkit.h>
#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_drawers.h>
#include <rt_globals.h>
#include <rt_loader.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>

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
    // Pictures of the project library, in its rows: a PNG of each colour,
    // then, with `gif`, a GIF of three frames.
    QList<QColor> pictures;
    bool gif = false;
    QList<Step> steps;
};

Look lookOf(const QString& name, int code)
{
    Look l;
    l.name = name;
    l.code = code;
    return l;
}

// The panel's value for a 16-bit word.
void setWord(int word, int value)
{
    LocalWord[word] = uint16_t(value);
}

// ----------------------------------------------------- the answers to dialogs

// What the dialogs a control's dialog opens answer: the picture library the
// picture of this row, the colour dialog this colour.
int g_pictureRow = 0;
QColor g_colour;

// Clicks a colour button; its colour dialog takes `colour`.
void chooseColour(QAbstractButton* button, const QColor& colour)
{
    QVERIFY(button);
    g_colour = colour;
    button->click();
    g_colour = QColor();
}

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

// Types a text into a field as a user does, then moves on: the field's edit
// signals go, and its editing ends.
void typeInto(QLineEdit* field, const QString& text)
{
    QVERIFY(field);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    emit field->editingFinished();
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
int bandFor(double value, const bool on[4])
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

// One condition alarm on LW20 with the bands of `mask` in use, its value of
// the dialog's data type `type` (2: a 16-bit signed value), made in the
// condition alarm dialog as a user does.
void conditionAlarm(MainWindow* w, int mask, int type = 2)
{
    Prompter::setDialogHandler([mask, type](QDialog& d) {
        if (auto* a = qobject_cast<AddressInputDialog*>(&d))
            return answerAddress(*a, QStringLiteral("LW"), QStringLiteral("20"));
        if (!qobject_cast<CondAlarmDialog*>(&d))
            return int(QDialog::Rejected);
        d.findChild<QComboBox*>(QStringLiteral("nReadLen"))->setCurrentIndex(1);
        d.findChild<QPushButton*>(QStringLiteral("pushButton_addrBegin"))->click();
        d.findChild<QComboBox*>(QStringLiteral("nDataType"))->setCurrentIndex(type);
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
// from its first, with neither date nor time: each in the row's cell, right
// of the frame that lies 2 pixels inside the rows' rectangle.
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
        placed << qMakePair(
            QRect(rows.x() + 3, rows.y() + k * rh, rows.width() - 6, rh), texts.at(k));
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

// The words LW20 (and LW21) of a value in each data type of the condition
// alarm dialog's list: 16-bit and 32-bit unsigned and signed, 4 and 8 BCD
// digits, a float; the low word first.
void setTypedValue(int type, double v)
{
    uint32_t raw = 0;
    switch (type) {
    case 4:
    case 5: {
        uint32_t n = uint32_t(v), shift = 0;
        for (; n; n /= 10, shift += 4)
            raw |= (n % 10) << shift;
        break;
    }
    case 6: {
        const float f = float(v);
        memcpy(&raw, &f, sizeof raw);
        break;
    }
    default:
        raw = uint32_t(int64_t(v));
    }
    setWord(20, int(raw & 0xFFFF));
    setWord(21, int(raw >> 16));
}

// All four bands on a value of each data type: values below, at and above
// each limit as the type reads them, and those only the type can hold (a
// word read unsigned above all limits, a negative one below them, a 32-bit
// value past 16 bits, a fraction past a limit).
QList<Look> alarmDataTypeLooks()
{
    const char* const names[] = { "16-bit unsigned", "32-bit unsigned", "16-bit signed",
        "32-bit signed", "4 BCD digits", "8 BCD digits", "float" };
    QList<Look> looks;
    for (int type = 0; type < 7; ++type) {
        QList<double> values;
        for (int limit : kBandLimits)
            values << limit - 1 << limit << limit + 1;
        values << 0 << 150 << 500 << 850 << 2000;
        if (type == 0)
            values << 65535; // what -1 is, read unsigned
        if (type == 2 || type == 3 || type == 6)
            values << -1 << -70000 * (type != 2) - 1;
        if (type == 1 || type == 3 || type == 5)
            values << 70000;
        if (type == 6)
            values << 899.5 << 900.5 << 99.5 << 100.5;
        values << 500;
        const bool on[4] = { true, true, true, true };
        Look l = lookOf(
            QStringLiteral("condition alarm, all bands, %1").arg(QLatin1String(names[type])),
            ItemIds::KindAlarm);
        l.project = [type](MainWindow* w) { conditionAlarm(w, 15, type); };
        l.dialog = textOnlyAlarmRows;
        for (double v : values) {
            const int band = bandFor(v, on);
            Step s;
            s.what = QStringLiteral("LW20 = %1").arg(v);
            s.feed = [type, v] { setTypedValue(type, v); };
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

QList<Look> alarmDisplayLooks()
{
    QList<Look> looks = conditionAlarmLooks() + alarmDataTypeLooks();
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

// ------------------------------------------------------- states by value

// Empty when the panel shows the control in its place as the designer
// shows it in `state`: the picture the dialog gave that state.
QString showsState(const Run& run, int state)
{
    const QRect place = footprint(run.scene, run.control);
    // a control without states of its own: its one look as the designer shows it
    const int states = qMax(1, int(run.control->stateNames().size()));
    if (state >= states)
        return QStringLiteral("the control has %1 states, not %2").arg(states).arg(state + 1);
    QVector<QImage> pictures;
    if (run.control->stateNames().isEmpty()) {
        pictures << designerPicture(run.scene);
    } else {
        for (int k = 0; k < states; ++k) {
            run.control->setStateAndLanguage(k, 0);
            pictures << designerPicture(run.scene);
        }
        run.control->setStateAndLanguage(0, 0);
    }
    const QImage& designer = pictures.at(state);
    for (int k = 0; k < states; ++k)
        if (k != state && compare(designer, pictures.at(k), place).pixels == 0)
            return QStringLiteral("states %1 and %2 look alike in the designer").arg(state).arg(k);
    const QImage panel = panelFrame(QSize(800, 480));
    const Difference d = compare(designer, panel, place);
    if (d.pixels == 0)
        return {};
    // which state it shows instead, if any
    QString instead;
    for (int k = 0; k < states && instead.isEmpty(); ++k)
        if (k != state && compare(pictures.at(k), panel, place).pixels == 0)
            instead = QStringLiteral(", it shows state %1").arg(k);
    return QStringLiteral("not state %1: %2 pixels differ%3").arg(state).arg(d.pixels).arg(instead);
}

QList<QImage> framesShown(const Run& run, int ms);

Step stateStep(const QString& what, std::function<void()> feed, int state)
{
    Step s;
    s.what = what;
    s.feed = std::move(feed);
    s.shows = [state](const Run& run) { return showsState(run, state); };
    return s;
}

Step bitStep(int bit, int value, int state)
{
    return stateStep(
        QStringLiteral("LB%1 = %2").arg(bit).arg(value),
        [bit, value] { LocalBit[bit] = uint8_t(value); }, state);
}

Step wordStep(int word, int value, int state)
{
    return stateStep(
        QStringLiteral("LW%1 = %2").arg(word).arg(value), [word, value] { setWord(word, value); },
        state);
}

// The appearance page gives each of the first `states` states a text of its
// own, so that no two look alike.
void stateTexts(ControlPreviewDialog& d, int states)
{
    auto* page = d.findChild<ExteriorWidget*>();
    QVERIFY(page);
    for (int k = 0; k < states; ++k) {
        page->spin_StatusIndex->setValue(k);
        page->edit_text->setPlainText(QStringLiteral("S%1").arg(k));
    }
}

QList<Look> switchLooks()
{
    const int code = ItemIds::KindSwitch;
    QList<Look> looks;
    {
        // a new bit switch shows the state of its own bit, LB0
        Look l = lookOf(QStringLiteral("bit switch, state of its bit"), code);
        l.dialog = [](ControlPreviewDialog& d) { stateTexts(d, 2); };
        l.size = QSize(100, 100);
        l.steps = { bitStep(0, 0, 0), bitStep(0, 1, 1), bitStep(0, 0, 0) };
        looks << l;
    }
    {
        // state 0 a picture of the library and a text colour, state 1 no
        // picture but a background colour and another text colour
        Look l = lookOf(QStringLiteral("bit switch, each state's picture and colours"), code);
        l.pictures = { QColor(200, 40, 40) };
        l.dialog = [](ControlPreviewDialog& d) {
            stateTexts(d, 2);
            auto* page = d.findChild<ExteriorWidget*>();
            QVERIFY(page);
            page->spin_StatusIndex->setValue(0);
            g_pictureRow = 0;
            page->findChild<QPushButton*>(QStringLiteral("btn_picture"))->click();
            chooseColour(page->btn_color, QColor(250, 250, 0));
            page->spin_StatusIndex->setValue(1);
            page->findChild<QPushButton*>(QStringLiteral("btn_no"))->click();
            chooseColour(page->btn_backcolor, QColor(20, 60, 200));
            chooseColour(page->btn_color, QColor(255, 255, 255));
        };
        l.size = QSize(100, 100);
        l.steps = { bitStep(0, 0, 0), bitStep(0, 1, 1), bitStep(0, 0, 0) };
        looks << l;
    }
    {
        // state 1 blinks: its look and another in turn; state 0 stands still
        Look l = lookOf(QStringLiteral("bit switch, state 1 blinks"), code);
        l.dialog = [](ControlPreviewDialog& d) {
            stateTexts(d, 2);
            auto* page = d.findChild<ExteriorWidget*>();
            QVERIFY(page);
            page->spin_StatusIndex->setValue(1);
            if (!page->check_Flick->isChecked())
                page->check_Flick->click();
        };
        l.size = QSize(100, 100);
        const auto blinks = [](int value, bool blinking) {
            Step s;
            s.what = QStringLiteral("LB0 = %1").arg(value);
            s.feed = [value] { LocalBit[0] = uint8_t(value); };
            s.shows = [value, blinking](const Run& run) {
                const QList<QImage> shown = framesShown(run, 3000);
                if (!blinking)
                    return shown.size() > 1
                        ? QStringLiteral("it moves through %1 looks").arg(shown.size())
                        : showsState(run, value);
                if (shown.size() < 2)
                    return QStringLiteral("it stands still");
                // at some moment of the blink the state's own look
                for (int t = 0; t < 30; ++t) {
                    if (showsState(run, value).isEmpty())
                        return QString();
                    rt_test_advance(100);
                }
                return QStringLiteral("it never shows state %1: ").arg(value)
                    + showsState(run, value);
            };
            return s;
        };
        l.steps = { blinks(0, false), blinks(1, true), blinks(0, false) };
        looks << l;
    }
    {
        Look l = lookOf(QStringLiteral("bit switch, state of bit 3 of a word"), code);
        l.dialog = [](ControlPreviewDialog& d) {
            auto* m = d.findChild<Monitorwidget*>();
            QVERIFY(m);
            if (m->check_sameBit->isChecked())
                m->check_sameBit->click();
            m->comboBox_bitAddr->setCurrentIndex(1);
            typeInto(m->edit_bitAddr, QStringLiteral("LW60"));
            m->spinBox_bitIndex->setValue(3);
            stateTexts(d, 2);
        };
        l.size = QSize(100, 100);
        l.steps = { wordStep(60, 0, 0), wordStep(60, 0x0008, 1), wordStep(60, 0x0007, 0),
            wordStep(60, 0xFFFF, 1), wordStep(60, 0xFFF7, 0) };
        looks << l;
    }
    {
        Look l = lookOf(QStringLiteral("screen switch, state of a bit"), code);
        l.dialog = [](ControlPreviewDialog& d) {
            auto* s = qobject_cast<SwitchDlg*>(&d);
            QVERIFY(s);
            s->buttonGroup->button(SwitchItem::Screen)->click();
            auto* m = s->m_monitor;
            if (!m->groupBox->isChecked())
                m->groupBox->setChecked(true);
            m->on_groupBox_clicked(true);
            if (!m->group_bit->isChecked())
                m->group_bit->setChecked(true);
            m->on_group_bit_clicked(true);
            typeInto(m->edit_bitAddr, QStringLiteral("LB7"));
            stateTexts(d, 2);
        };
        l.size = QSize(100, 100);
        l.steps = { bitStep(7, 0, 0), bitStep(7, 1, 1), bitStep(7, 0, 0) };
        looks << l;
    }
    {
        Look l = lookOf(QStringLiteral("lamp, state of a bit"), code);
        l.dialog = [](ControlPreviewDialog& d) {
            auto* s = qobject_cast<SwitchDlg*>(&d);
            QVERIFY(s);
            s->buttonGroup->button(SwitchItem::Indicator)->click();
            typeInto(s->m_monitor->edit_bitAddr, QStringLiteral("LB8"));
            stateTexts(d, 2);
        };
        l.size = QSize(100, 100);
        l.steps = { bitStep(8, 0, 0), bitStep(8, 1, 1), bitStep(8, 0, 0) };
        looks << l;
    }
    {
        // value k shows state k; a value past the last state holds the last
        Look l = lookOf(QStringLiteral("lamp, four states by a word's value"), code);
        l.dialog = [](ControlPreviewDialog& d) {
            auto* s = qobject_cast<SwitchDlg*>(&d);
            QVERIFY(s);
            s->buttonGroup->button(SwitchItem::Indicator)->click();
            auto* m = s->m_monitor;
            m->group_word->setChecked(true);
            m->on_group_word_clicked(true);
            typeInto(m->edit_wordAddr, QStringLiteral("LW70"));
            m->spin_statusCount->setValue(4);
            stateTexts(d, 4);
        };
        l.size = QSize(100, 100);
        l.steps = { wordStep(70, 0, 0), wordStep(70, 1, 1), wordStep(70, 2, 2), wordStep(70, 3, 3),
            wordStep(70, 4, 3), wordStep(70, 65535, 3), wordStep(70, 1, 1) };
        looks << l;
    }
    {
        Look l = lookOf(QStringLiteral("multi-state switch, three states by its word"), code);
        l.dialog = [](ControlPreviewDialog& d) {
            auto* s = qobject_cast<SwitchDlg*>(&d);
            QVERIFY(s);
            s->buttonGroup->button(SwitchItem::MultiState)->click();
            typeInto(s->m_multi->LE_Monitor, QStringLiteral("LW80"));
            stateTexts(d, 3);
        };
        l.size = QSize(100, 100);
        l.steps = { wordStep(80, 0, 0), wordStep(80, 1, 1), wordStep(80, 2, 2), wordStep(80, 3, 2),
            wordStep(80, 0, 0) };
        looks << l;
    }
    return looks;
}

// ------------------------------------------------------ picture displays

// A picture display switching its pictures by a bit or a word's value, a
// picture of the library for each state.
Look pictureLook(
    const QString& name, bool bit, int states, const QString& address, const QList<Step>& steps)
{
    Look l = lookOf(name, ItemIds::KindImage);
    l.pictures = { QColor(200, 40, 40), QColor(40, 160, 40), QColor(40, 40, 200) };
    l.dialog = [bit, states, address](ControlPreviewDialog& d) {
        auto* p = qobject_cast<QImageShowDlg*>(&d);
        QVERIFY(p);
        p->multiButton->click();
        (bit ? p->bitButton : p->valueButton)->click();
        p->stateCountBox->setValue(states);
        typeInto(p->monitorAddress, address);
        emit p->monitorAddress->editingFinished();
        for (int k = 0; k < states; ++k) {
            p->table->setCurrentCell(k, 0);
            g_pictureRow = k;
            p->libraryButton->click();
        }
        g_pictureRow = 0;
    };
    l.size = QSize(64, 48);
    l.steps = steps;
    return l;
}

QList<Look> pictureDisplayLooks()
{
    return {
        pictureLook(QStringLiteral("two pictures by a bit"), true, 2, QStringLiteral("LB12"),
            { bitStep(12, 0, 0), bitStep(12, 1, 1), bitStep(12, 0, 0) }),
        // value k shows picture k; past the last the last, below 0 the first
        pictureLook(QStringLiteral("three pictures by a word's value"), false, 3,
            QStringLiteral("LW90"),
            { wordStep(90, 0, 0), wordStep(90, 1, 1), wordStep(90, 2, 2), wordStep(90, 3, 2),
                wordStep(90, 1, 1), wordStep(90, 65535, 2), wordStep(90, 0, 0) }),
    };
}

// ------------------------------------------------- what moves by a bit

// The frames the panel shows in the control's place over `ms`, one a
// 100 ms, as far as they differ from each other.
QList<QImage> framesShown(const Run& run, int ms)
{
    const QRect place = footprint(run.scene, run.control);
    QList<QImage> shown;
    for (int t = 0; t < ms; t += 100) {
        rt_test_advance(100);
        const QImage now = panelFrame(QSize(800, 480)).copy(place);
        if (shown.isEmpty() || !shown.contains(now))
            shown << now;
    }
    return shown;
}

// The control stands still in its first look, or moves through several.
Step movesStep(const QString& what, std::function<void()> feed, bool moves)
{
    Step s;
    s.what = what;
    s.feed = std::move(feed);
    s.shows = [moves](const Run& run) {
        const QList<QImage> shown = framesShown(run, 2000);
        if (moves)
            return shown.size() > 1 ? QString() : QStringLiteral("it stands still");
        if (shown.size() > 1)
            return QStringLiteral("it moves through %1 looks").arg(shown.size());
        return showsState(run, 0);
    };
    return s;
}

Look gifLook(const QString& name, bool runsAtOne)
{
    Look l = lookOf(name, ItemIds::KindGif);
    l.gif = true;
    l.dialog = [runsAtOne](ControlPreviewDialog& d) {
        auto* g = qobject_cast<QStaticPictureDlg*>(&d);
        QVERIFY(g);
        g->pathButton->click();
        g->bitControl->click();
        typeInto(g->controlBit, QStringLiteral("LB14"));
        (runsAtOne ? g->valid1 : g->valid0)->setChecked(true);
    };
    l.size = QSize(16, 12);
    const int run = runsAtOne ? 1 : 0;
    l.steps = { movesStep(
                    QStringLiteral("LB14 = %1").arg(1 - run),
                    [run] { LocalBit[14] = uint8_t(1 - run); }, false),
        movesStep(
            QStringLiteral("LB14 = %1").arg(run), [run] { LocalBit[14] = uint8_t(run); }, true),
        movesStep(
            QStringLiteral("LB14 = %1").arg(1 - run), [run] { LocalBit[14] = uint8_t(1 - run); },
            false) };
    return l;
}

QList<Look> gifLooks()
{
    return { gifLook(QStringLiteral("runs while its bit is 1"), true),
        gifLook(QStringLiteral("runs while its bit is 0"), false) };
}

QList<Look> flowBlockLooks()
{
    Look l = lookOf(QStringLiteral("flows while its bit is 1"), ItemIds::KindFlowBlock);
    l.dialog = [](ControlPreviewDialog& d) {
        typeInto(
            d.findChild<QLineEdit*>(QStringLiteral("Monitor_Address")), QStringLiteral("LB16"));
    };
    l.size = QSize(200, 40);
    l.steps = { movesStep(
                    QStringLiteral("LB16 = 0"), [] { LocalBit[16] = 0; }, false),
        movesStep(
            QStringLiteral("LB16 = 1"), [] { LocalBit[16] = 1; }, true),
        movesStep(
            QStringLiteral("LB16 = 0"), [] { LocalBit[16] = 0; }, false) };
    return { l };
}

// ------------------------------------------------------ message displays

const QColor kTextColour(200, 30, 120);

// The message the display shows: its text, centred in the record's text
// rectangle, in the size and colour of the dialog.
QString messageShown(const Run& run, const QByteArray& text)
{
    const uint8_t* p = rt_part(run.part);
    const QRect part = partRect(run.part);
    const QRect box(
        rt_i32(p, 272) - part.x(), rt_i32(p, 276) - part.y(), rt_i32(p, 280), rt_i32(p, 284));
    const uint32_t colour = uint32_t(kTextColour.red()) | uint32_t(kTextColour.green()) << 8
        | uint32_t(kTextColour.blue()) << 16;
    return partShowsTexts(run.part, { qMakePair(box, text) }, PKIT_TA_HCENTER | PKIT_TA_VCENTER,
        rt_i32(p, 324), colour);
}

QList<Look> messageLooks()
{
    Look l = lookOf(QStringLiteral("a message a value"), ItemIds::KindMessageShow);
    l.dialog = [](ControlPreviewDialog& d) {
        auto* total = d.findChild<QSpinBox*>(QStringLiteral("spinBox_total"));
        QVERIFY(total);
        total->setValue(3);
        typeInto(d.findChild<QLineEdit*>(QStringLiteral("lineEdit_addr")), QStringLiteral("LW100"));
        auto* table = d.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
        auto* text = d.findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit"));
        QVERIFY(table && text);
        for (int k = 0; k < 3; ++k) {
            table->setCurrentCell(k, 0);
            emit table->cellClicked(k, 0);
            text->setPlainText(QStringLiteral("Message %1").arg(k));
            chooseColour(
                d.findChild<QPushButton*>(QStringLiteral("pushButton_fontColor")), kTextColour);
        }
    };
    // value k shows message k; past the last the last
    for (int v : { 0, 1, 2, 3, 65535, 1, 0 }) {
        const QByteArray want = QStringLiteral("Message %1").arg(qMin(v, 2)).toLatin1();
        Step s;
        s.what = QStringLiteral("LW100 = %1").arg(v);
        s.feed = [v] { setWord(100, v); };
        s.shows = [want](const Run& run) { return messageShown(run, want); };
        l.steps << s;
    }
    return { l };
}

// ---------------------------------------------- what a range scales

// A colour as the panel's frame shows it.
QRgb onPanel(const QColor& c)
{
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(c);
    return panelPixels(one).pixel(0, 0) & 0xFFFFFF;
}

// The pixels of the frame in `box` of exactly that colour: their number and
// their centre.
struct Ink
{
    int pixels = 0;
    QPointF centre;
};

Ink inkOf(const QRect& box, const QColor& colour)
{
    const QImage frame = panelFrame(QSize(800, 480));
    const QRgb want = onPanel(colour);
    Ink ink;
    double sx = 0, sy = 0;
    const QRect r = box & frame.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((frame.pixel(x, y) & 0xFFFFFF) == want) {
                ++ink.pixels;
                sx += x;
                sy += y;
            }
    if (ink.pixels)
        ink.centre = QPointF(sx / ink.pixels, sy / ink.pixels);
    return ink;
}

// A look a range scales: each value's share of the dialog's range (cut to
// 0..1) and what the frame measures then; the measures of the shares 0 and
// 1 bound the others, which must lie in between as their shares say, within
// `tolerance` of the distance between the bounds.
struct Scaled
{
    QList<int> values;
    double lo = 0, hi = 100;
    std::function<double(const Run&)> measure;
    QString what; // what is measured
    double tolerance = 0.03;
};

QList<Step> scaledSteps(int word, const Scaled& sc)
{
    auto measured = std::make_shared<QVector<double>>();
    QList<Step> steps;
    for (int i = 0; i < sc.values.size(); ++i) {
        const int v = sc.values.at(i);
        Step s;
        s.what = QStringLiteral("LW%1 = %2").arg(word).arg(v);
        s.feed = [word, v] { setWord(word, v); };
        const bool last = i == sc.values.size() - 1;
        s.shows = [sc, measured, last](const Run& run) {
            measured->append(sc.measure(run));
            if (!last)
                return QString();
            auto share = [&sc](int v) { return qBound(0.0, (v - sc.lo) / (sc.hi - sc.lo), 1.0); };
            double at0 = 0, at1 = 0;
            bool have0 = false, have1 = false;
            for (int k = 0; k < sc.values.size(); ++k) {
                if (share(sc.values.at(k)) == 0 && !have0) {
                    at0 = measured->at(k);
                    have0 = true;
                }
                if (share(sc.values.at(k)) == 1 && !have1) {
                    at1 = measured->at(k);
                    have1 = true;
                }
            }
            QStringList seen;
            for (int k = 0; k < sc.values.size(); ++k)
                seen << QStringLiteral("%1: %2")
                            .arg(sc.values.at(k))
                            .arg(measured->at(k), 0, 'f', 1);
            const QString all
                = sc.what + QStringLiteral(" by value ") + seen.join(QStringLiteral(", "));
            if (!have0 || !have1 || qAbs(at1 - at0) < 5)
                return QStringLiteral("the range's ends look alike: ") + all;
            QStringList wrong;
            for (int k = 0; k < sc.values.size(); ++k) {
                const double want = at0 + share(sc.values.at(k)) * (at1 - at0);
                if (qAbs(measured->at(k) - want) > sc.tolerance * qAbs(at1 - at0) + 1)
                    wrong << QStringLiteral("%1 where %2 is %3, not %4")
                                 .arg(sc.what)
                                 .arg(sc.values.at(k))
                                 .arg(measured->at(k), 0, 'f', 1)
                                 .arg(want, 0, 'f', 1);
            }
            return wrong.isEmpty()
                ? QString()
                : wrong.join(QStringLiteral("; ")) + QStringLiteral(" (") + all + ')';
        };
        steps << s;
    }
    return steps;
}

// The values walked for a range of 20 to 220: below, at, inside and above
// each end.
const QList<int> kRangeValues = { 0, 19, 20, 21, 70, 120, 219, 220, 221, 300, 120 };

const QColor kBarColour(30, 200, 60);

QList<Look> chartLooks()
{
    const int code = ItemIds::KindChart;
    QList<Look> looks;
    {
        Look l = lookOf(QStringLiteral("bar filled by its range"), code);
        l.dialog = [](ControlPreviewDialog& d) {
            auto* common = d.findChild<QChartCommon*>();
            auto* colours = d.findChild<QChartCmColor*>();
            QVERIFY(common && colours);
            typeInto(common->Monitor_Address, QStringLiteral("LW120"));
            typeInto(common->min_numEdit, QStringLiteral("20"));
            typeInto(common->max_numEdit, QStringLiteral("220"));
            chooseColour(colours->m_showcolorbtn, kBarColour);
            // a solid fill, as a new bar starts with
            colours->m_patterncmbox->setCurrentIndex(1);
        };
        l.size = QSize(60, 200);
        Scaled sc;
        sc.values = kRangeValues;
        sc.lo = 20;
        sc.hi = 220;
        sc.what = QStringLiteral("the bar's pixels");
        sc.measure
            = [](const Run& run) { return double(inkOf(partRect(run.part), kBarColour).pixels); };
        l.steps = scaledSteps(120, sc);
        looks << l;
    }
    {
        // the range's ends read from two words, which then move
        Look l = lookOf(QStringLiteral("bar filled by a range read from words"), code);
        l.dialog = [](ControlPreviewDialog& d) {
            auto* common = d.findChild<QChartCommon*>();
            auto* colours = d.findChild<QChartCmColor*>();
            QVERIFY(common && colours);
            typeInto(common->Monitor_Address, QStringLiteral("LW120"));
            common->range_Combox->setCurrentIndex(1);
            typeInto(common->m_sMinlineEdit, QStringLiteral("LW126"));
            typeInto(common->m_sMaxlineEdit, QStringLiteral("LW128"));
            chooseColour(colours->m_showcolorbtn, kBarColour);
            colours->m_patterncmbox->setCurrentIndex(1);
        };
        l.size = QSize(60, 200);
        Scaled sc;
        sc.values = kRangeValues;
        sc.lo = 20;
        sc.hi = 220;
        sc.what = QStringLiteral("the bar's pixels");
        sc.measure
            = [](const Run& run) { return double(inkOf(partRect(run.part), kBarColour).pixels); };
        l.steps = scaledSteps(120, sc);
        for (Step& s : l.steps) {
            const auto feed = s.feed;
            s.feed = [feed] {
                setWord(126, 20);
                setWord(128, 220);
                feed();
            };
        }
        // the ends move past a value that stays: the bar empties, then fills
        const auto ends = [](int lo, int hi, int v, bool full) {
            Step s;
            s.what = QStringLiteral("LW126 = %1, LW128 = %2, LW120 = %3").arg(lo).arg(hi).arg(v);
            s.feed = [lo, hi, v] {
                setWord(126, lo);
                setWord(128, hi);
                setWord(120, v);
            };
            s.shows = [full](const Run& run) {
                const int pixels = inkOf(partRect(run.part), kBarColour).pixels;
                if (full
                        ? pixels * 10 < partRect(run.part).width() * partRect(run.part).height() * 5
                        : pixels != 0)
                    return QStringLiteral("%1 pixels of the bar, %2 wanted")
                        .arg(pixels)
                        .arg(full ? QStringLiteral("most of the part") : QStringLiteral("none"));
                return QString();
            };
            return s;
        };
        l.steps << ends(150, 300, 120, false) << ends(0, 100, 120, true);
        looks << l;
    }
    {
        // two poles: the bar fills between its midpoint, 120, and the value
        Look l = lookOf(QStringLiteral("bar of two poles from its midpoint"), code);
        l.dialog = [](ControlPreviewDialog& d) {
            auto* common = d.findChild<QChartCommon*>();
            auto* colours = d.findChild<QChartCmColor*>();
            QVERIFY(common && colours);
            typeInto(common->Monitor_Address, QStringLiteral("LW120"));
            typeInto(common->min_numEdit, QStringLiteral("20"));
            typeInto(common->max_numEdit, QStringLiteral("220"));
            if (!common->twopoles_checkBox->isChecked())
                common->twopoles_checkBox->click();
            typeInto(common->twopoles_numEdit, QStringLiteral("120"));
            chooseColour(colours->m_showcolorbtn, kBarColour);
            colours->m_patterncmbox->setCurrentIndex(1);
        };
        l.size = QSize(60, 200);
        // the bar's pixels by |share(v) - share(120)|, measured against those of 220
        auto measured = std::make_shared<QMap<int, int>>();
        const QList<int> values = { 220, 0, 19, 20, 21, 70, 119, 120, 121, 170, 219, 221, 300 };
        for (int v : values) {
            Step s;
            s.what = QStringLiteral("LW120 = %1").arg(v);
            s.feed = [v] { setWord(120, v); };
            s.shows = [v, measured](const Run& run) {
                const int pixels = inkOf(partRect(run.part), kBarColour).pixels;
                measured->insert(v, pixels);
                const int full = measured->value(220);
                if (full < 20)
                    return QStringLiteral("the bar at 220 has %1 pixels").arg(full);
                const double share = qAbs(qBound(20, v, 220) - 120) / 100.0;
                const double want = full * share;
                return qAbs(pixels - want) <= 0.04 * full + 1
                    ? QString()
                    : QStringLiteral("%1 pixels, not %2").arg(pixels).arg(want, 0, 'f', 0);
            };
            l.steps << s;
        }
        looks << l;
    }
    {
        Look l = lookOf(QStringLiteral("ring drawn by its range"), code);
        l.dialog = [](ControlPreviewDialog& d) {
            d.findChild<QRadioButton*>(QStringLiteral("m_DonutBtn"))->click();
            auto* ring = d.findChild<DonutDlg*>();
            QVERIFY(ring);
            typeInto(ring->Monitor_Address, QStringLiteral("LW122"));
            typeInto(ring->min_spinBox, QStringLiteral("20"));
            typeInto(ring->max_spinBox, QStringLiteral("220"));
            chooseColour(ring->LineColorBtn, kBarColour);
        };
        l.size = QSize(200, 200);
        Scaled sc;
        sc.values = kRangeValues;
        sc.lo = 20;
        sc.hi = 220;
        sc.what = QStringLiteral("the ring's pixels");
        sc.tolerance = 0.05;
        sc.measure
            = [](const Run& run) { return double(inkOf(partRect(run.part), kBarColour).pixels); };
        l.steps = scaledSteps(122, sc);
        looks << l;
    }
    {
        Look l = lookOf(QStringLiteral("meter's needle by its range"), code);
        l.dialog = [](ControlPreviewDialog& d) {
            d.findChild<QRadioButton*>(QStringLiteral("m_MeterButton_2"))->click();
            auto* meter = d.findChild<QChartMeter*>();
            auto* colours = d.findChild<QChartMeColor*>();
            QVERIFY(meter && colours);
            typeInto(meter->Monitor_Address, QStringLiteral("LW124"));
            typeInto(meter->min_spinBox, QStringLiteral("20"));
            emit meter->min_spinBox->editingFinished();
            typeInto(meter->max_spinBox, QStringLiteral("220"));
            emit meter->max_spinBox->editingFinished();
            chooseColour(colours->m_showcolorbtn, kBarColour);
            // a dial of less than a turn, so that its ends point apart
            colours->m_load_shape->setCurrentIndex(0);
        };
        l.size = QSize(200, 200);
        Scaled sc;
        sc.values = kRangeValues;
        sc.lo = 20;
        sc.hi = 220;
        sc.what = QStringLiteral("the needle's angle");
        sc.tolerance = 0.04;
        // the needle's direction from the dial's centre, in degrees
        sc.measure = [](const Run& run) {
            const uint8_t* p = rt_part(run.part);
            const QPointF centre(rt_f64(p, 312), rt_f64(p, 320));
            const Ink ink = inkOf(partRect(run.part), kBarColour);
            if (!ink.pixels)
                return -1000.0;
            const QPointF d = ink.centre - centre;
            return qRadiansToDegrees(std::atan2(-d.y(), d.x()));
        };
        l.steps = scaledSteps(124, sc);
        looks << l;
    }
    return looks;
}

QList<Look> slideSwitchLooks()
{
    Look l = lookOf(QStringLiteral("knob placed by its range"), ItemIds::KindSlideSwitch);
    l.dialog = [](ControlPreviewDialog& d) {
        typeInto(
            d.findChild<QLineEdit*>(QStringLiteral("lineEdit_waddr")), QStringLiteral("LW130"));
        typeInto(d.findChild<QLineEdit*>(QStringLiteral("lineEdit_Min")), QStringLiteral("20"));
        typeInto(d.findChild<QLineEdit*>(QStringLiteral("lineEdit_Max")), QStringLiteral("220"));
        chooseColour(d.findChild<QPushButton*>(QStringLiteral("pbtn_sliderbColor")), kBarColour);
    };
    l.size = QSize(300, 80);
    Scaled sc;
    sc.values = kRangeValues;
    sc.lo = 20;
    sc.hi = 220;
    sc.what = QStringLiteral("the knob's centre");
    sc.measure = [](const Run& run) {
        const Ink ink = inkOf(partRect(run.part), kBarColour);
        return ink.pixels ? ink.centre.x() : -1000.0;
    };
    l.steps = scaledSteps(130, sc);
    return { l };
}

QList<Look> moveTrackLooks()
{
    Look l = lookOf(QStringLiteral("picture moved by its range"), ItemIds::KindMoveTrack);
    l.pictures = { kBarColour };
    l.dialog = [](ControlPreviewDialog& d) {
        typeInto(
            d.findChild<QLineEdit*>(QStringLiteral("writeAddr_lineEdit")), QStringLiteral("LW140"));
        typeInto(d.findChild<QLineEdit*>(QStringLiteral("min_lineEdit")), QStringLiteral("20"));
        typeInto(d.findChild<QLineEdit*>(QStringLiteral("max_lineEdit")), QStringLiteral("220"));
        d.findChild<QComboBox*>(QStringLiteral("direction_comboBox"))->setCurrentIndex(3);
        d.findChild<QSpinBox*>(QStringLiteral("moveDistance_spinBox"))->setValue(400);
        g_pictureRow = 0;
        d.findChild<QPushButton*>(QStringLiteral("btn_picture"))->click();
    };
    l.size = QSize(40, 30);
    Scaled sc;
    sc.values = kRangeValues;
    sc.lo = 20;
    sc.hi = 220;
    sc.what = QStringLiteral("the picture's centre");
    sc.measure = [](const Run&) {
        const Ink ink = inkOf(QRect(0, 0, 800, 480), kBarColour);
        return ink.pixels ? ink.centre.x() : -1000.0;
    };
    l.steps = scaledSteps(140, sc);
    // the same range read from two words
    Look a = l;
    a.name = QStringLiteral("picture moved by a range read from words");
    const auto dialog = l.dialog;
    a.dialog = [dialog](ControlPreviewDialog& d) {
        dialog(d);
        d.findChild<QComboBox*>(QStringLiteral("range_Combox"))->setCurrentIndex(1);
        typeInto(
            d.findChild<QLineEdit*>(QStringLiteral("minAddr_lineEdit")), QStringLiteral("LW142"));
        typeInto(
            d.findChild<QLineEdit*>(QStringLiteral("maxAddr_lineEdit")), QStringLiteral("LW144"));
    };
    a.steps = scaledSteps(140, sc); // measures of its own
    for (Step& s : a.steps) {
        const auto feed = s.feed;
        s.feed = [feed] {
            setWord(142, 20);
            setWord(144, 220);
            feed();
        };
    }
    return { l, a };
}

// ------------------------------------------------------ texts chosen by value

// The pixels of exactly `colour` in a box of the frame, cut to where they
// lie (1 for a pixel of the colour).
QImage inkMask(const QImage& picture, const QRect& box, QRgb colour)
{
    QRect found;
    const QRect r = box & picture.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((picture.pixel(x, y) & 0xFFFFFF) == colour)
                found |= QRect(x, y, 1, 1);
    QImage mask(found.size().isEmpty() ? QSize(1, 1) : found.size(), QImage::Format_Mono);
    mask.fill(0);
    for (int y = found.top(); y <= found.bottom() && !found.isEmpty(); ++y)
        for (int x = found.left(); x <= found.right(); ++x)
            if ((picture.pixel(x, y) & 0xFFFFFF) == colour)
                mask.setPixel(x - found.x(), y - found.y(), 1);
    return found.isEmpty() ? QImage() : mask;
}

// The wheel's fonts by size, as the panel keeps them: 12 and 24 the glyph
// file's, 8, 16, 32, 40 and 48 the kit's own, any other the kit's 16.
const pkit_font_t* wheelFont(int size)
{
    switch (size) {
    case 8:
        return &pkit_font_ascii8;
    case 12:
        return &RtFont12;
    case 24:
        return &RtFont24;
    case 32:
        return &pkit_font_digits32;
    case 40:
        return &pkit_font_ascii40;
    case 48:
        return &pkit_font_digits48;
    default:
        return &pkit_font_ascii16;
    }
}

// Empty when the box of the frame shows, in `colour`, exactly the text as
// the kit draws it in `font` (wherever it stands in the box).
QString boxShowsText(
    const QRect& box, const QColor& colour, const QByteArray& text, const pkit_font_t* font)
{
    const QRgb ink = onPanel(colour);
    const QImage shown = inkMask(panelFrame(QSize(800, 480)), box, ink);
    const int top = 480, h = qMin(box.height(), rt_test_fb_side() - top);
    pkit_hwin_t win = pkit_create_window(0, top, box.width(), h, 0, PKIT_CF_SHOW, nullptr, 0);
    pkit_hwin_t old = pkit_select_window(win);
    const uint32_t kit
        = uint32_t(colour.red()) | uint32_t(colour.green()) << 8 | uint32_t(colour.blue()) << 16;
    pkit_set_bk_color(~kit & 0xFFFFFF);
    pkit_clear();
    pkit_set_font(font);
    pkit_set_color(kit);
    pkit_set_text_mode(PKIT_TM_TRANS);
    pkit_disp_string_at(text.constData(), 2, 2);
    QImage drawn(box.width(), h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < box.width(); ++x)
            drawn.setPixel(x, y, rt_test_pixel(x, top + y) | 0xFF000000u);
    pkit_select_window(old);
    pkit_delete_window(win);
    const QImage want = inkMask(drawn, drawn.rect(), ink);
    if (shown == want)
        return {};
    return QStringLiteral(
        "the box does not show \"%1\" (%2 x %3 pixels of its colour, the text %4 x %5)")
        .arg(QString::fromLatin1(text))
        .arg(shown.width())
        .arg(shown.height())
        .arg(want.width())
        .arg(want.height());
}

QList<Look> dropDownLooks()
{
    Look l = lookOf(QStringLiteral("an item a value"), ItemIds::KindDropDownList);
    const QList<QPair<int, QByteArray>> items
        = { { 10, "Ten" }, { 20, "Twenty" }, { 30, "Thirty" } };
    l.dialog = [items](ControlPreviewDialog& d) {
        d.findChild<QSpinBox*>(QStringLiteral("spinBox"))->setValue(int(items.size()));
        typeInto(
            d.findChild<QLineEdit*>(QStringLiteral("edit_operatingAddr")), QStringLiteral("LW150"));
        auto* table = d.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
        QVERIFY(table && table->rowCount() == items.size());
        for (int i = 0; i < items.size(); ++i) {
            table->item(i, 1)->setText(QString::number(items.at(i).first));
            table->item(i, 2)->setText(QString::fromLatin1(items.at(i).second));
        }
        chooseColour(d.findChild<QPushButton*>(QStringLiteral("text_color_btn")), kTextColour);
    };
    l.size = QSize(200, 40);
    // the item of the value; a value no item has shows the first
    for (const auto& [v, text] : QList<QPair<int, QByteArray>> { { 10, "Ten" }, { 20, "Twenty" },
             { 30, "Thirty" }, { 15, "Ten" }, { 0, "Ten" }, { 65535, "Ten" }, { 20, "Twenty" } }) {
        Step s;
        s.what = QStringLiteral("LW150 = %1").arg(v);
        s.feed = [v = v] { setWord(150, v); };
        s.shows = [text = text](const Run& run) {
            pkit_hwin_t box = rt_dropdown_window(run.part);
            if (!box)
                return QStringLiteral("the panel shows no list box");
            pkit_rect_t r;
            pkit_window_rect(box, &r);
            // left of the arrow button, a square of the box's height
            const QRect place(QPoint(r.x0, r.y0), QPoint(r.x1 - (r.y1 - r.y0 + 1), r.y1));
            // the list's font: the panel's glyph font of the size, at most 48
            const int size = rt_glyph_size_at_least(rt_i32(rt_part(run.part), 308));
            return boxShowsText(place, kTextColour, text, rt_glyph_font(qMin(size, 48)));
        };
        l.steps << s;
    }
    return { l };
}

// ----------------------------------------------- numeric display ranges

const QColor kLowColour(255, 0, 0), kHighColour(0, 255, 255); // the dialog's own
// Colours a user chooses instead.
const QColor kChosenLow(200, 0, 160), kChosenHigh(0, 120, 255);

// The numeric display's background: in the low colour below its low limit,
// the high colour above its high limit, its own in between, as the designer
// shows the display in its states 2, 1 and 0. `band`: -1 low, 1 high, 0 none.
QString numericRangeShown(const Run& run, int band, const QColor& lowColour = kLowColour,
    const QColor& highColour = kHighColour)
{
    const QRect place = footprint(run.scene, run.control);
    // the look the compile renders for the state
    const auto designed = [&](int state, const QColor& c) {
        run.control->setState(state, 0);
        const QImage d = designerPicture(run.scene);
        run.control->setStateAndLanguage(0, 0);
        int n = 0;
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                n += (d.pixel(x, y) & 0xFFFFFF) == onPanel(c);
        return n;
    };
    const int wantLow = band < 0 ? designed(2, lowColour) : 0;
    const int wantHigh = band > 0 ? designed(1, highColour) : 0;
    if (band != 0 && wantLow + wantHigh == 0)
        return QStringLiteral("the designer shows no colour for the range");
    const int low = inkOf(place, lowColour).pixels, high = inkOf(place, highColour).pixels;
    // the panel's digits cover some of the background
    const auto near = [](int shown, int want) {
        return want == 0 ? shown == 0 : shown >= want * 8 / 10 && shown <= want;
    };
    if (near(low, wantLow) && near(high, wantHigh))
        return {};
    return QStringLiteral("%1 pixels of the low colour (the designer %2), %3 of the high colour "
                          "(the designer %4)")
        .arg(low)
        .arg(wantLow)
        .arg(high)
        .arg(wantHigh);
}

QList<Look> numericLooks()
{
    Look l = lookOf(QStringLiteral("background in chosen colours by its low and high limits"),
        ItemIds::KindDataDisplay);
    l.dialog = [](ControlPreviewDialog& d) {
        auto* v = qobject_cast<QValueDlg*>(&d);
        QVERIFY(v);
        // the value alone, without its address under it
        if (v->basePage()->showAddrBox->isChecked())
            v->basePage()->showAddrBox->click();
        typeInto(v->basePage()->Monitor_Address, QStringLiteral("LW160"));
        QValueShowDlg* show = v->showPage();
        show->groupBox_Range->setChecked(true);
        typeInto(show->m_nLowerNumberspBox, QStringLiteral("100"));
        typeInto(show->m_nHightNumberspBox, QStringLiteral("200"));
        chooseColour(show->m_LowColorBtn, kChosenLow);
        chooseColour(show->m_HightColorBtn, kChosenHigh);
    };
    l.size = QSize(200, 60);
    for (const auto& [v, band] : QList<QPair<int, int>> { { 150, 0 }, { 50, -1 }, { 99, -1 },
             { 100, 0 }, { 101, 0 }, { 199, 0 }, { 200, 0 }, { 201, 1 }, { 300, 1 }, { 150, 0 } }) {
        Step s;
        s.what = QStringLiteral("LW160 = %1").arg(v);
        s.feed = [v = v] { setWord(160, v); };
        s.shows = [band = band](const Run& run) {
            return numericRangeShown(run, band, kChosenLow, kChosenHigh);
        };
        l.steps << s;
    }
    Look a
        = lookOf(QStringLiteral("background by limits read from words"), ItemIds::KindDataDisplay);
    a.dialog = [](ControlPreviewDialog& d) {
        auto* v = qobject_cast<QValueDlg*>(&d);
        QVERIFY(v);
        if (v->basePage()->showAddrBox->isChecked())
            v->basePage()->showAddrBox->click();
        typeInto(v->basePage()->Monitor_Address, QStringLiteral("LW160"));
        QValueShowDlg* show = v->showPage();
        show->groupBox_Range->setChecked(true);
        show->m_LimitSourcecbBox->setCurrentIndex(1);
        typeInto(show->m_LowLimitlineEdit, QStringLiteral("LW162"));
        typeInto(show->m_HighLimitlineEdit, QStringLiteral("LW164"));
    };
    a.size = QSize(200, 60);
    const auto limitsStep = [](int low, int high, int v, int band) {
        Step s;
        s.what = QStringLiteral("LW162 = %1, LW164 = %2, LW160 = %3").arg(low).arg(high).arg(v);
        s.feed = [low, high, v] {
            setWord(162, low);
            setWord(164, high);
            setWord(160, v);
        };
        s.shows = [band](const Run& run) { return numericRangeShown(run, band); };
        return s;
    };
    a.steps = { limitsStep(100, 200, 150, 0), limitsStep(100, 200, 99, -1),
        limitsStep(100, 200, 100, 0), limitsStep(100, 200, 200, 0), limitsStep(100, 200, 201, 1),
        // the limits move past a value that stays
        limitsStep(100, 140, 150, 1), limitsStep(160, 300, 150, -1), limitsStep(100, 200, 150, 0) };
    return { l, a };
}

// ------------------------------------- the other alarm lists, the wheel

// A condition alarm with High and High High in use, walked up and down.
struct AlarmWalkStep
{
    int value;
    QList<int> bands; // what the list shows then, in its order
};

Look alarmListLook(int code, const QString& name, const QList<AlarmWalkStep>& walk,
    const std::function<QString(const Run&, const QList<QByteArray>&)>& shows, int mask = 4 | 8)
{
    Look l = lookOf(name, code);
    l.project = [mask](MainWindow* w) { conditionAlarm(w, mask); };
    l.dialog = [code](ControlPreviewDialog& d) {
        if (code != ItemIds::KindAlarmBar)
            textOnlyAlarmRows(d);
        // a still bar: its line stands where it begins
        if (auto* speed = d.findChild<QSpinBox*>(QStringLiteral("Speed")))
            speed->setValue(0);
    };
    for (const AlarmWalkStep& a : walk) {
        Step s;
        s.what = QStringLiteral("LW20 = %1").arg(a.value);
        s.feed = [v = a.value] { setWord(20, v); };
        QList<QByteArray> texts;
        for (int b : a.bands)
            texts << kBandMessages[b];
        s.shows = [shows, texts](const Run& run) { return shows(run, texts); };
        l.steps << s;
    }
    return l;
}

QList<Look> historyAlarmLooks()
{
    // every band raised stays in the history, oldest first
    QList<Look> looks = { alarmListLook(ItemIds::KindHisAlarm,
        QStringLiteral("condition alarm, High + High High"),
        { { 500, {} }, { 850, { 2 } }, { 950, { 2, 3 } }, { 500, { 2, 3 } }, { 901, { 2, 3, 3 } },
            { 900, { 2, 3, 3, 2 } } },
        alarmRowsShow) };
    // The panel starts with LW20 = 0, in the Low Low band (or the Low band
    // without it): the history begins with that band.
    const auto fromStart = [](int mask, QList<AlarmWalkStep> walk) {
        bool on[4];
        for (int b = 0; b < 4; ++b)
            on[b] = mask & (1 << b);
        if (const int first = bandFor(0, on); first >= 0)
            for (AlarmWalkStep& a : walk)
                a.bands.prepend(first);
        return walk;
    };
    // each band alone, entered twice; at its limit the value is out of it
    const int inside[4] = { 50, 150, 850, 950 };
    for (int b = 0; b < 4; ++b) {
        const int in = inside[b], limit = kBandLimits[b];
        looks << alarmListLook(ItemIds::KindHisAlarm,
            QStringLiteral("condition alarm, %1").arg(bandSetName(1 << b)),
            fromStart(1 << b,
                { { 500, {} }, { limit, {} }, { in, { b } }, { 500, { b } }, { in, { b, b } },
                    { limit, { b, b } } }),
            alarmRowsShow, 1 << b);
    }
    // all four, each entered once on the way down and up
    looks << alarmListLook(ItemIds::KindHisAlarm, QStringLiteral("condition alarm, all bands"),
        fromStart(15,
            { { 500, {} }, { 150, { 1 } }, { 50, { 1, 0 } }, { 500, { 1, 0 } },
                { 850, { 1, 0, 2 } }, { 950, { 1, 0, 2, 3 } }, { 500, { 1, 0, 2, 3 } } }),
        alarmRowsShow, 15);
    return looks;
}

QList<Look> alarmBarLooks()
{
    // the active alarms' texts in one line, each followed by two blanks
    const auto bar = [](const Run& run, const QList<QByteArray>& texts) {
        const uint8_t* p = rt_part(run.part);
        const QRect box(rt_i32(p, 256), rt_i32(p, 260), rt_i32(p, 264), rt_i32(p, 268));
        QByteArray line;
        for (const QByteArray& t : texts)
            line += t + "  ";
        const QColor colour(
            rt_i32(p, 288) & 0xFF, rt_i32(p, 288) >> 8 & 0xFF, rt_i32(p, 288) >> 16 & 0xFF);
        if (line.isEmpty())
            return inkOf(box, colour).pixels == 0 ? QString()
                                                  : QStringLiteral("the bar shows a text");
        return boxShowsText(box, colour, line.trimmed(), rt_glyph_font(rt_i32(p, 292)));
    };
    // every set of bands, alone and together, walked up and down past each
    // limit: the bar shows the one band the value is in
    QList<int> values;
    for (int limit : kBandLimits)
        values << limit - 1 << limit << limit + 1;
    values << -500 << 150 << 500 << 850 << 2000;
    std::sort(values.begin(), values.end());
    QList<int> walk = values;
    for (int i = values.size() - 2; i >= 0; --i)
        walk << values.at(i);
    QList<Look> looks;
    for (int mask = 1; mask < 16; ++mask) {
        bool on[4];
        for (int b = 0; b < 4; ++b)
            on[b] = mask & (1 << b);
        QList<AlarmWalkStep> steps;
        for (int v : walk) {
            const int band = bandFor(v, on);
            steps << AlarmWalkStep { v, band < 0 ? QList<int>() : QList<int> { band } };
        }
        looks << alarmListLook(ItemIds::KindAlarmBar,
            QStringLiteral("condition alarm, %1").arg(bandSetName(mask)), steps, bar, mask);
    }
    return looks;
}

// The wheel's rows: the current one (the middle one, at least the second)
// shows the value, each row above it what a turn down from the row below
// gives, each row below what a turn up gives: a step, stopping at the
// range's end; past the end the rows stay empty. Without wrapping.
const QColor kWheelRows(0, 0, 160), kWheelCurrent(200, 0, 0);

QList<Look> wheelLooks()
{
    Look l = lookOf(QStringLiteral("rows by the value and the range"), ItemIds::KindWheelView);
    l.dialog = [](ControlPreviewDialog& d) {
        typeInto(d.findChild<QLineEdit*>(QStringLiteral("m_addredit")), QStringLiteral("LW180"));
        typeInto(d.findChild<QLineEdit*>(QStringLiteral("m_minedit")), QStringLiteral("20"));
        typeInto(d.findChild<QLineEdit*>(QStringLiteral("m_maxedit")), QStringLiteral("220"));
        typeInto(d.findChild<QLineEdit*>(QStringLiteral("m_spaceedit")), QStringLiteral("10"));
        d.findChild<QSpinBox*>(QStringLiteral("m_mainscalspin"))->setValue(5);
        if (auto* wrap = d.findChild<QCheckBox*>(QStringLiteral("m_roll"));
            wrap && wrap->isChecked())
            wrap->click();
        // the rows' colour, and the current row's
        chooseColour(d.findChild<QPushButton*>(QStringLiteral("btn_color")), kWheelRows);
        chooseColour(d.findChild<QPushButton*>(QStringLiteral("btn_highcolor")), kWheelCurrent);
    };
    l.size = QSize(120, 200);
    for (int v : { 20, 21, 120, 210, 220, 20 }) {
        Step s;
        s.what = QStringLiteral("LW180 = %1").arg(v);
        s.feed = [v] { setWord(180, v); };
        s.shows = [v](const Run& run) {
            const uint8_t* p = rt_part(run.part);
            const QRect part = partRect(run.part);
            const int rows = qMax(1, int(rt_i16(p, 262)));
            const int rh = part.height() / rows, cur = qBound(1, (rows - 1) / 2, rows - 1);
            // the rows' values, -1 for an empty row
            QVector<int> shown(rows, -1);
            shown[cur] = v;
            for (int r = cur - 1; r >= 0; --r)
                shown[r] = shown[r + 1] <= 20 ? -1 : qMax(20, shown[r + 1] - 10);
            for (int r = cur + 1; r < rows; ++r)
                shown[r]
                    = shown[r - 1] < 0 || shown[r - 1] >= 220 ? -1 : qMin(220, shown[r - 1] + 10);
            QStringList wrong;
            for (int r = 0; r < rows; ++r) {
                const int u = shown.at(r);
                const QRect box(part.x(), part.y() + r * rh, part.width(), rh);
                const bool current = r == cur;
                const QColor c = current ? kWheelCurrent : kWheelRows;
                QString why;
                if (u < 0)
                    why = inkOf(box, c).pixels == 0 ? QString() : QStringLiteral("not empty");
                else
                    why = boxShowsText(
                        box, c, QByteArray::number(u), wheelFont(rt_i16(p, current ? 354 : 356)));
                if (!why.isEmpty())
                    wrong << QStringLiteral("row %1: %2").arg(r).arg(why);
            }
            return wrong.join(QStringLiteral("; "));
        };
        l.steps << s;
    }
    return { l };
}

// ---------------------------------------------------------- trend charts

// A trend chart of one channel on LW190, sampled every second while LB22 is
// 1, the channel's range 20 to 220 on an axis of 0 to 300: the newest
// point's height follows the value cut to the channel's range.
QList<Look> trendLooks()
{
    Look l = lookOf(QStringLiteral("curve cut to its channel's range"), ItemIds::KindTrend);
    l.dialog = [](ControlPreviewDialog& d) {
        typeInto(d.findChild<QLineEdit*>(QStringLiteral("LE_TriggerAddr")), QStringLiteral("LB22"));
        typeInto(d.findChild<QLineEdit*>(QStringLiteral("LE_ReadAddr")), QStringLiteral("LW190"));
        d.findChild<QSpinBox*>(QStringLiteral("spinTime"))->setValue(1);
        d.findChild<QSpinBox*>(QStringLiteral("spinLength"))->setValue(10);
        typeInto(d.findChild<QLineEdit*>(QStringLiteral("LE_Min")), QStringLiteral("20"));
        typeInto(d.findChild<QLineEdit*>(QStringLiteral("LE_Max")), QStringLiteral("220"));
        chooseColour(d.findChild<QPushButton*>(QStringLiteral("PB_showColor")), kBarColour);
        typeInto(d.findChild<QLineEdit*>(QStringLiteral("Y_Min")), QStringLiteral("0"));
        typeInto(d.findChild<QLineEdit*>(QStringLiteral("Y_Max")), QStringLiteral("300"));
    };
    l.size = QSize(400, 300);
    Scaled sc;
    sc.values = kRangeValues;
    sc.lo = 20;
    sc.hi = 220;
    sc.what = QStringLiteral("the newest point's height");
    sc.measure = [](const Run& run) {
        // three samples of the value, then the curve's right end
        rt_test_advance(3000);
        const uint8_t* p = rt_part(run.part);
        const QRect plot(rt_i32(p, 256), rt_i32(p, 260), rt_i32(p, 264), rt_i32(p, 268));
        // the newest point: at the left end when the chart draws to the right
        const int newest = rt_i32(p, 284) == 1 ? plot.left() : plot.right() - 8;
        const Ink ink = inkOf(QRect(newest, plot.top(), 8, plot.height()), kBarColour);
        return ink.pixels ? -ink.centre.y() : 1000.0;
    };
    l.steps = scaledSteps(190, sc);
    l.steps.first().feed = [] {
        LocalBit[22] = 1;
        setWord(190, 0);
    };
    return { l };
}

// An X-Y curve of one channel on LW192 (X) and LW193 (Y), drawn while LB22
// is 1: its newest point stands by its values within the axes' ranges, 20
// to 220 each, and at their ends beyond them. One axis walks, the other
// stays inside.
QList<Look> xyLooks()
{
    QList<Look> looks;
    for (bool walksY : { true, false }) {
        Look l = lookOf(walksY ? QStringLiteral("point's height by the Y axis's range")
                               : QStringLiteral("point's place across by the X axis's range"),
            ItemIds::KindXYTrend);
        l.dialog = [](ControlPreviewDialog& d) {
            typeInto(
                d.findChild<QLineEdit*>(QStringLiteral("LE_TriggerAddr")), QStringLiteral("LB22"));
            typeInto(
                d.findChild<QLineEdit*>(QStringLiteral("LE_ReadAddr")), QStringLiteral("LW192"));
            typeInto(
                d.findChild<QLineEdit*>(QStringLiteral("LE_ClearAddr")), QStringLiteral("LB23"));
            d.findChild<QSpinBox*>(QStringLiteral("spinTime"))->setValue(1);
            chooseColour(d.findChild<QPushButton*>(QStringLiteral("PB_showColor")), kBarColour);
            for (const char* name : { "X_Min", "Y_Min" })
                typeInto(d.findChild<QLineEdit*>(QLatin1String(name)), QStringLiteral("20"));
            for (const char* name : { "X_Max", "Y_Max" })
                typeInto(d.findChild<QLineEdit*>(QLatin1String(name)), QStringLiteral("220"));
        };
        l.size = QSize(400, 300);
        Scaled sc;
        sc.values = kRangeValues;
        sc.lo = 20;
        sc.hi = 220;
        sc.what = walksY ? QStringLiteral("the newest point's height")
                         : QStringLiteral("the newest point's place across");
        // the curve of two pairs at the value, the kept axis at 100 and 140:
        // a line across the walked axis where the value stands. Each pair
        // is waited for until the curve holds it.
        const int walked = walksY ? 193 : 192, kept = walksY ? 192 : 193;
        const auto held = [](const Run& run) {
            const int rec = FindCurveRecord(run.part);
            return rec >= 0 && rec < RT_MAX_CURVES ? int(CurveCounters[rec][0]) : -1;
        };
        const auto waitFor = [held](const Run& run, int pairs) {
            for (int t = 0; t < 100 && held(run) != pairs; ++t)
                rt_test_advance(100);
            return held(run) == pairs;
        };
        sc.measure = [walksY, kept, waitFor](const Run& run) {
            if (!waitFor(run, 1))
                return 2000.0;
            setWord(kept, 140);
            if (!waitFor(run, 2))
                return 3000.0;
            rt_test_advance(2500); // drawn with both
            const uint8_t* p = rt_part(run.part);
            const QRect plot(rt_i32(p, 256), rt_i32(p, 260), rt_i32(p, 264), rt_i32(p, 268));
            const Ink ink = inkOf(plot, kBarColour);
            // the next value's curve starts anew: the clear bit rises
            LocalBit[23] = 1;
            if (!waitFor(run, 0))
                return 4000.0;
            LocalBit[23] = 0;
            rt_test_advance(500);
            if (!ink.pixels)
                return 1000.0;
            return walksY ? -ink.centre.y() : ink.centre.x();
        };
        l.steps = scaledSteps(walked, sc);
        for (Step& s : l.steps) {
            const auto feed = s.feed;
            s.feed = [feed, kept] {
                LocalBit[22] = 1;
                setWord(kept, 100);
                feed();
            };
        }
        looks << l;
    }
    return looks;
}

// A data group reading five words from LW200 when LB24 rises, its axis 20
// to 220: the curve of the block stands at its values cut to the axis.
QList<Look> dataGroupLooks()
{
    Look l = lookOf(QStringLiteral("curve cut to its axis's range"), ItemIds::KindDataGroup);
    l.dialog = [](ControlPreviewDialog& d) {
        typeInto(d.findChild<QLineEdit*>(QStringLiteral("LE_TriggerAddr")), QStringLiteral("LB24"));
        typeInto(d.findChild<QLineEdit*>(QStringLiteral("LE_ReadAddr")), QStringLiteral("LW200"));
        d.findChild<QSpinBox*>(QStringLiteral("m_SampleNum_SpinBox"))->setValue(5);
        chooseColour(d.findChild<QPushButton*>(QStringLiteral("PB_showColor")), kBarColour);
        typeInto(d.findChild<QLineEdit*>(QStringLiteral("Y_Min")), QStringLiteral("20"));
        typeInto(d.findChild<QLineEdit*>(QStringLiteral("Y_Max")), QStringLiteral("220"));
    };
    l.size = QSize(400, 300);
    Scaled sc;
    sc.values = kRangeValues;
    sc.lo = 20;
    sc.hi = 220;
    sc.what = QStringLiteral("the curve's height");
    sc.measure = [](const Run& run) {
        LocalBit[24] = 1; // a block is read
        rt_test_advance(2000);
        const uint8_t* p = rt_part(run.part);
        const QRect plot(rt_i32(p, 256), rt_i32(p, 260), rt_i32(p, 264), rt_i32(p, 268));
        const Ink ink = inkOf(plot, kBarColour);
        LocalBit[24] = 0;
        rt_test_advance(1000);
        return ink.pixels ? -ink.centre.y() : 1000.0;
    };
    l.steps = scaledSteps(200, sc);
    for (Step& s : l.steps) {
        const auto feed = s.feed;
        s.feed = [feed] {
            feed();
            for (int i = 1; i < 5; ++i)
                LocalWord[200 + i] = LocalWord[200];
        };
    }
    return { l };
}

// A history trend of the data log's one item (LW200 every second), the
// curve's range 20 to 220 on an axis of 0 to 300: the newest sample stands
// at its value cut to the curve's range.
QList<Look> historyTrendLooks()
{
    Look l = lookOf(QStringLiteral("curve cut to its display range"), ItemIds::KindHisTrend);
    l.project = [](MainWindow* w) { addDataLog(*w->session().systemParameters(), 1); };
    l.dialog = [](ControlPreviewDialog& d) {
        chooseColour(d.findChild<QPushButton*>(QStringLiteral("PB_showColor")), kBarColour);
        typeInto(d.findChild<QLineEdit*>(QStringLiteral("LE_Min")), QStringLiteral("20"));
        typeInto(d.findChild<QLineEdit*>(QStringLiteral("LE_Max")), QStringLiteral("220"));
        typeInto(d.findChild<QLineEdit*>(QStringLiteral("Y_Min")), QStringLiteral("0"));
        typeInto(d.findChild<QLineEdit*>(QStringLiteral("Y_Max")), QStringLiteral("300"));
        // two minutes across, so that the samples of a value stand apart
        d.findChild<QSpinBox*>(QStringLiteral("X_Hour"))->setValue(0);
        d.findChild<QSpinBox*>(QStringLiteral("X_Minute"))->setValue(2);
    };
    l.size = QSize(400, 300);
    Scaled sc;
    sc.values = kRangeValues;
    sc.lo = 20;
    sc.hi = 220;
    sc.what = QStringLiteral("the newest sample's height");
    sc.measure = [](const Run& run) {
        rt_test_advance(3000); // three samples of the value
        const uint8_t* p = rt_part(run.part);
        const QRect plot(rt_i32(p, 276), rt_i32(p, 280), rt_i32(p, 284), rt_i32(p, 288));
        // the curve's newest end: its last few columns
        const QImage frame = panelFrame(QSize(800, 480));
        const QRgb curve = onPanel(kBarColour);
        int last = -1;
        for (int x = plot.right(); x >= plot.left() && last < 0; --x)
            for (int y = plot.top(); y <= plot.bottom() && last < 0; ++y)
                if ((frame.pixel(x, y) & 0xFFFFFF) == curve)
                    last = x;
        if (last < 0)
            return 1000.0;
        const Ink ink = inkOf(QRect(last - 3, plot.top(), 4, plot.height()), kBarColour);
        return -ink.centre.y();
    };
    l.steps = scaledSteps(200, sc);
    return { l };
}

// ------------------------------------------------- display conditions

// Checks a checkable group box as a click does.
void checkGroup(QWidget* page, const char* name)
{
    auto* box = page->findChild<QGroupBox*>(QLatin1String(name));
    QVERIFY2(box, name);
    if (!box->isChecked()) {
        box->setChecked(true);
        emit box->clicked(true);
    }
}

// The control shown in its place, or the screen as the designer shows it
// without the control.
QString shownOrHidden(const Run& run, bool shown)
{
    const QRect place = footprint(run.scene, run.control);
    const QImage with = designerPicture(run.scene);
    run.control->hide();
    const QImage without = designerPicture(run.scene);
    run.control->show();
    const QImage panel = panelFrame(QSize(800, 480));
    if (!shown) {
        const Difference d = compare(without, panel, place);
        return d.pixels == 0
            ? QString()
            : QStringLiteral("not hidden: %1 pixels differ from the screen without it")
                  .arg(d.pixels);
    }
    // the pixels where the designer's control differs from what is under
    // it; a drop-down list shows the panel's own list box instead, all of it
    QRect box;
    if (pkit_hwin_t list = rt_dropdown_window(run.part)) {
        pkit_rect_t r;
        pkit_window_rect(list, &r);
        box = QRect(QPoint(r.x0, r.y0), QPoint(r.x1, r.y1));
    }
    int control = 0, drawn = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x) {
            const bool ofControl = box.isNull()
                ? (with.pixel(x, y) & 0xFFFFFF) != (without.pixel(x, y) & 0xFFFFFF)
                : box.contains(x, y);
            if (!ofControl)
                continue;
            ++control;
            drawn += (panel.pixel(x, y) & 0xFFFFFF) != (without.pixel(x, y) & 0xFFFFFF);
        }
    if (control == 0)
        return QStringLiteral("the designer shows nothing of the control");
    return drawn * 2 >= control
        ? QString()
        : QStringLiteral("not shown: %1 of the control's %2 pixels drawn").arg(drawn).arg(control);
}

Step shownStep(const QString& what, std::function<void()> feed, bool shown)
{
    Step s;
    s.what = what;
    s.feed = std::move(feed);
    s.shows = [shown](const Run& run) { return shownOrHidden(run, shown); };
    return s;
}

// What every create command may ask of the project, as the kinds' rows of
// the walk over every kind give it: a bit alarm, a recipe, a data log and
// pictures for the picture and GIF displays.
void everyKindsData(Look& l)
{
    l.pictures = { QColor(200, 60, 20) };
    l.gif = true;
    const auto before = l.project;
    l.project = [before](MainWindow* w) {
        addBitAlarm(*w->session().systemParameters(), QStringLiteral("Pump halted"));
        addRecipe(*w->session().systemParameters(), QStringLiteral("10"));
        addDataLog(*w->session().systemParameters(), 5);
        if (before)
            before(w);
    };
}

// The display conditions of the permission page for a kind whose dialog
// has the page: shown while a bit is 1, or 0; from a user level on; and,
// with `compares`, while a word compares with a value in each way the page
// offers.
QList<Look> displayConditionLooks(int code, bool compares)
{
    const auto page = [](ControlPreviewDialog& d) {
        // a GIF display needs its GIF, the library's second picture
        if (auto* gif = qobject_cast<QStaticPictureDlg*>(&d)) {
            g_pictureRow = 1;
            gif->pathButton->click();
            g_pictureRow = 0;
        }
        auto* w = d.findChild<SecurityWidget*>();
        if (w)
            checkGroup(w, "GroupV");
        return w;
    };
    QList<Look> looks;
    for (int state : { 1, 0 }) {
        Look l = lookOf(QStringLiteral("shown while LB20 is %1").arg(state), code);
        everyKindsData(l);
        l.dialog = [page, state](ControlPreviewDialog& d) {
            SecurityWidget* w = page(d);
            QVERIFY2(w, "the dialog has no permission page");
            checkGroup(w, "groupBox_ShowByBit");
            typeInto(
                w->findChild<QLineEdit*>(QStringLiteral("edit_ctlAddrV")), QStringLiteral("LB20"));
            w->findChild<QRadioButton*>(state ? "radioButton_5" : "radioButton_6")
                ->setChecked(true);
        };
        l.steps = { shownStep(
                        QStringLiteral("LB20 = %1").arg(1 - state),
                        [state] { LocalBit[20] = uint8_t(1 - state); }, false),
            shownStep(
                QStringLiteral("LB20 = %1").arg(state), [state] { LocalBit[20] = uint8_t(state); },
                true),
            shownStep(
                QStringLiteral("LB20 = %1").arg(1 - state),
                [state] { LocalBit[20] = uint8_t(1 - state); }, false) };
        looks << l;
    }
    {
        // levels are the page's list from 1; the panel's user level is set as a login sets it
        Look l = lookOf(QStringLiteral("shown from user level 3"), code);
        everyKindsData(l);
        l.dialog = [page](ControlPreviewDialog& d) {
            SecurityWidget* w = page(d);
            QVERIFY2(w, "the dialog has no permission page");
            checkGroup(w, "groupBox_showlevel");
            w->findChild<QComboBox*>(QStringLiteral("comboBox_Show_UserLevel"))->setCurrentIndex(2);
        };
        for (const auto& [level, shown] : QList<QPair<int, bool>> { { 1, false }, { 2, false },
                 { 3, true }, { 4, true }, { 8, true }, { 2, false } }) {
            l.steps << shownStep(
                QStringLiteral("user level %1").arg(level),
                [level = level] { rt_set_user_level(level); }, shown);
        }
        looks << l;
    }
    if (!compares)
        return looks;
    {
        // touch from user level 2 on: before that login the button shows its
        // locked look in its place, afterwards its own
        Look l = lookOf(QStringLiteral("locked below user level 2"), code);
        everyKindsData(l);
        l.dialog = [](ControlPreviewDialog& d) {
            auto* w = d.findChild<SecurityWidget*>();
            QVERIFY2(w, "the dialog has no permission page");
            checkGroup(w, "groupBox_Touch");
            checkGroup(w, "groupBox_touchlevel");
            w->findChild<QComboBox*>(QStringLiteral("comboBox_Touch_UserLevel"))
                ->setCurrentIndex(1);
        };
        const auto locked = [](bool isLocked) {
            return [isLocked](const Run& run) {
                const QString drawn = shownOrHidden(run, true);
                if (!drawn.isEmpty())
                    return drawn;
                const QString own = showsState(run, 0);
                if (isLocked && own.isEmpty())
                    return QStringLiteral("it shows its own look, not the locked one");
                return isLocked ? QString() : own;
            };
        };
        for (const auto& [level, isLocked] :
            QList<QPair<int, bool>> { { 1, true }, { 2, false }, { 1, true } }) {
            Step s;
            s.what = QStringLiteral("user level %1").arg(level);
            s.feed = [level = level] { rt_set_user_level(level); };
            s.shows = locked(isLocked);
            l.steps << s;
        }
        // the first step is the look from the start, before any login
        l.steps.first().feed = nullptr;
        l.steps.first().what = QStringLiteral("as it starts");
        looks << l;
    }
    // the page's comparisons, in its list's order, of LW170 with 100
    const char* const names[] = { "<", ">", "==", "<>", "<=", ">=" };
    const std::function<bool(int)> holds[]
        = { [](int v) { return v < 100; }, [](int v) { return v > 100; },
              [](int v) { return v == 100; }, [](int v) { return v != 100; },
              [](int v) { return v <= 100; }, [](int v) { return v >= 100; } };
    for (int c = 0; c < 6; ++c) {
        Look l
            = lookOf(QStringLiteral("shown while LW170 %1 100").arg(QLatin1String(names[c])), code);
        everyKindsData(l);
        l.dialog = [page, c](ControlPreviewDialog& d) {
            SecurityWidget* w = page(d);
            QVERIFY2(w, "the dialog has no permission page");
            checkGroup(w, "groupBox_ShowByWord");
            typeInto(w->findChild<QLineEdit*>(QStringLiteral("edit_ctlAddrwV")),
                QStringLiteral("LW170"));
            w->findChild<QComboBox*>(QStringLiteral("comboBox_cpV"))->setCurrentIndex(c);
            typeInto(
                w->findChild<QLineEdit*>(QStringLiteral("lineEdit_valueV")), QStringLiteral("100"));
        };
        for (int v : { 50, 99, 100, 101, 200, 100, 0 })
            l.steps << shownStep(
                QStringLiteral("LW170 = %1").arg(v), [v] { setWord(170, v); }, holds[c](v));
        looks << l;
    }
    return looks;
}

// The kinds the operator touches, besides the switch: each has a locked look
// below the touch's user level.
const QList<int> kTouchedKinds = { ItemIds::KindDataDisplay, ItemIds::KindDataDisplayText,
    ItemIds::KindSlideSwitch, ItemIds::KindMfBtn, ItemIds::KindDropDownList, ItemIds::KindMoveTrack,
    ItemIds::KindWheelView };

// Touch from user level 2 on: from the start, before any login, the control
// is drawn in a look of its own that a login to level 2 changes, and a
// logout to level 1 brings back.
Look lockedLook(int code)
{
    Look l = lookOf(QStringLiteral("locked below user level 2"), code);
    everyKindsData(l);
    l.dialog = [](ControlPreviewDialog& d) {
        auto* w = d.findChild<SecurityWidget*>();
        QVERIFY2(w, "the dialog has no permission page");
        checkGroup(w, "groupBox_Touch");
        checkGroup(w, "groupBox_touchlevel");
        w->findChild<QComboBox*>(QStringLiteral("comboBox_Touch_UserLevel"))->setCurrentIndex(1);
    };
    auto frames = std::make_shared<QMap<int, QImage>>();
    const auto place = [](const Run& run) {
        return panelFrame(QSize(800, 480)).copy(footprint(run.scene, run.control));
    };
    Step start;
    start.what = QStringLiteral("as it starts");
    start.shows = [frames, place](const Run& run) {
        frames->insert(0, place(run));
        return shownOrHidden(run, true);
    };
    Step in;
    in.what = QStringLiteral("user level 2");
    in.feed = [] { rt_set_user_level(2); };
    in.shows = [frames, place](const Run& run) {
        frames->insert(2, place(run));
        const QString drawn = shownOrHidden(run, true);
        if (!drawn.isEmpty())
            return drawn;
        return frames->value(2) == frames->value(0) ? QStringLiteral("it looks as it did locked")
                                                    : QString();
    };
    Step out;
    out.what = QStringLiteral("user level 1");
    out.feed = [] { rt_set_user_level(1); };
    out.shows = [frames, place](const Run& run) {
        return place(run) == frames->value(0)
            ? QString()
            : QStringLiteral("it does not look as it did locked at the start");
    };
    Step back = in;
    back.shows = [frames, place](const Run& run) {
        return place(run) == frames->value(2) ? QString()
                                              : QStringLiteral("it does not look as at level 2");
    };
    l.steps = { start, in, out, back };
    return l;
}

// Whether the kind's dialog, opened for a new control, has the permission
// page.
bool hasPermissionPage(int code)
{
    const ControlKind* kind = ControlKinds::find(code);
    if (!kind || !kind->propertyDialog)
        return false;
    bool found = false;
    Prompter::setBoxHandler([](const PromptRequest&) { return QMessageBox::Ok; });
    Prompter::setDialogHandler([&found](QDialog& d) {
        found = found || d.findChild<SecurityWidget*>() != nullptr;
        return int(QDialog::Rejected);
    });
    QGraphicsItem* made = nullptr;
    kind->propertyDialog(nullptr, &made);
    delete made;
    Prompter::reset();
    return found;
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
        { ItemIds::KindSwitch, switchLooks },
        { ItemIds::KindChart, chartLooks },
        { ItemIds::KindDataDisplay, numericLooks },
        { ItemIds::KindImage, pictureDisplayLooks },
        { ItemIds::KindDataDisplayText, nullptr,
            "it shows the text its words hold, in the one look its dialog gives" },
        { ItemIds::KindDataDisplayTime, nullptr, "it shows the panel's clock, in one look" },
        { ItemIds::KindAlarm, alarmDisplayLooks },
        { ItemIds::KindAlarmBar, alarmBarLooks },
        { ItemIds::KindHisAlarm, historyAlarmLooks },
        { ItemIds::KindStaticText, nullptr, "a text in one look" },
        { ItemIds::KindRecipeTable, nullptr, "it shows the recipes, in one look" },
        { ItemIds::KindHistoryData, nullptr,
            "it shows the data log's samples, in one look (the data log's own test walks them)" },
        { ItemIds::KindMfBtn, nullptr,
            "its dialog gives it no state to show: its look follows the press alone" },
        { ItemIds::KindWheelView, wheelLooks },
        { ItemIds::KindQRcode, nullptr, "it shows the symbol of its text, in one look" },
        { ItemIds::KindTrend, trendLooks },
        { ItemIds::KindXYTrend, xyLooks },
        { ItemIds::KindDataGroup, dataGroupLooks },
        { ItemIds::KindHisTrend, historyTrendLooks },
        { ItemIds::KindFlowBlock, flowBlockLooks },
        { ItemIds::KindGif, gifLooks },
        { ItemIds::KindSlideSwitch, slideSwitchLooks },
        { ItemIds::KindMessageShow, messageLooks },
        { ItemIds::KindDropDownList, dropDownLooks },
        { ItemIds::KindMoveTrack, moveTrackLooks },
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

// The project library's pictures a look asks for: a PNG of each of its
// colours, then its GIF.
void addLookPictures(MainWindow* w, const Look& look)
{
    for (int i = 0; i < look.pictures.size(); ++i) {
        PicLibInfo png;
        png.sName = QStringLiteral("png%1").arg(i).leftJustified(16, QLatin1Char('1'));
        png.sType = QStringLiteral("PNG");
        png.sFileName = QStringLiteral("state%1.png").arg(i);
        png.nWidth = 32;
        png.nHeight = 24;
        png.data = LibraryHost::png({ 32, 24 }, look.pictures.at(i));
        addLibraryPicture(w, png);
    }
    if (look.gif) {
        PicLibInfo gif;
        gif.sName = QStringLiteral("gif1111111111111");
        gif.sType = QStringLiteral("GIF");
        gif.sFileName = QStringLiteral("run.gif");
        gif.nWidth = 16;
        gif.nHeight = 12;
        gif.data = LibraryHost::frames({ 16, 12 }, { Qt::red, Qt::green, Qt::blue });
        addLibraryPicture(w, gif);
    }
    // A walk of minutes would meet the screen saver; a user turns it off
    // in the system parameters.
    w->session().systemParameters()->nScreensaver = 0;
}

QItemGroup* placedControl(ZudDrawScene* scene, int code)
{
    for (QGraphicsItem* item : scene->topLevelItems())
        if (auto* group = dynamic_cast<QItemGroup*>(item); group && group->kindId() == code)
            return group;
    return nullptr;
}

// ------------------------------------------------ the dialogs' looks

// The rows of a kind: its entry's looks, and the display conditions of its
// permission page (the comparisons of a word on the switch alone).
QList<Look> rowsOf(int code)
{
    QList<Look> rows;
    if (const KindEntry* e = entryOf(code); e && e->looks)
        rows = e->looks();
    if (hasPermissionPage(code)) {
        rows += displayConditionLooks(code, code == ItemIds::KindSwitch);
        if (kTouchedKinds.contains(code))
            rows << lockedLook(code);
    }
    return rows;
}

// A setting of a control dialog that may give a look for a value or a
// state: a colour button, a picture button, a field of a limit or a range,
// a display condition of the permission page. By object name; `what` is
// which of these.
struct LookSetting
{
    QString name;
    QString what;
    QPointer<QWidget> widget;
};

// The text of the label a field stands beside: its buddy, else the nearest
// label of its parent ending left of it on its line.
QString labelOf(const QWidget* field)
{
    const QLabel* best = nullptr;
    for (const QLabel* l :
        field->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (l->buddy() == field)
            return l->text();
        const QRect g = l->geometry(), f = field->geometry();
        if (g.right() <= f.left() + 2 && g.bottom() >= f.top() && g.top() <= f.bottom()
            && (!best || g.right() > best->geometry().right()))
            best = l;
    }
    return best ? best->text() : QString();
}

// A widget the dialog hides from the user (not one of its pages that are not
// shown now).
bool hiddenInDialog(const QWidget* w, const QDialog& d)
{
    for (const QWidget* x = w; x && x != &d; x = x->parentWidget())
        if (x->isHidden() && !qobject_cast<QStackedWidget*>(x->parentWidget()))
            return true;
    return false;
}

QList<LookSetting> lookSettings(QDialog& d)
{
    static const QRegularExpression picture(QStringLiteral("pic|image|img|lib|path|gif|bmp|bitmap"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression limit(
        QStringLiteral("min|max|limit|low|high|upper|lower|range|alarm|warn|pole|mid"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression blink(
        QStringLiteral("flick|blink|flash"), QRegularExpression::CaseInsensitiveOption);
    QList<LookSetting> found;
    QSet<QString> names;
    const auto add = [&](QWidget* w, const char* what) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || names.contains(name))
            return;
        names.insert(name);
        found << LookSetting { name, QLatin1String(what), w };
    };
    for (QWidget* w : d.findChildren<QWidget*>()) {
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            if (b->property("swatchColour").isValid())
                add(w, "colour");
            else if (!b->isCheckable() && picture.match(b->objectName()).hasMatch())
                add(w, "picture");
        } else if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w))
            && w->parentWidget()
            && (limit.match(w->objectName()).hasMatch() || limit.match(labelOf(w)).hasMatch())) {
            add(w, "limit");
        } else if (qobject_cast<QCheckBox*>(w) && blink.match(w->objectName()).hasMatch()) {
            add(w, "blink");
        } else if (auto* g = qobject_cast<QGroupBox*>(w);
                   g && g->isCheckable() && qobject_cast<SecurityWidget*>(g->parentWidget())) {
            add(w, "display condition");
        }
    }
    return found;
}

// What a setting holds now, to tell whether a row changed it.
QString settingState(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w))
        return s->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    if (auto* b = qobject_cast<const QPushButton*>(w))
        return b->property("swatchColour").toString();
    return {};
}

// Settings that give the control one look whatever the value, or a look
// walked elsewhere, each with why; by object name for every kind, or by
// "<kind code>:<name>" for one.
const QHash<QString, QString>& notByValue()
{
    static const QHash<QString, QString> all = [] {
        QHash<QString, QString> h;
        const auto one = [&h](const QString& why, std::initializer_list<const char*> names,
                             int code = -1) {
            for (const char* n : names)
                h.insert(
                    code < 0 ? QLatin1String(n) : QStringLiteral("%1:%2").arg(code).arg(n), why);
        };
        one(QStringLiteral("asks the operator to confirm before the control acts: a touch, "
                           "not a look"),
            { "groupBox_Notice" });
        // kinds the operator does not touch: a touch limit gives them no look
        for (int code : { ItemIds::KindChart, ItemIds::KindDataGroup, ItemIds::KindImage,
                 ItemIds::KindDataDisplayTime, ItemIds::KindAlarm, ItemIds::KindAlarmBar,
                 ItemIds::KindHisAlarm, ItemIds::KindFlowBlock, ItemIds::KindStaticText,
                 ItemIds::KindHistoryData, ItemIds::KindGif, ItemIds::KindMessageShow,
                 ItemIds::KindXYTrend, ItemIds::KindHisTrend, ItemIds::KindQRcode,
                 ItemIds::KindTrend })
            one(QStringLiteral("a touch limit: the kind acts on no touch"), { "groupBox_Touch" },
                code);
        one(QStringLiteral("the frame, background and axes of the chart: one look"),
            { "PB_BackGroundColor", "PB_BottomColor", "PB_FrameColor", "X_Axis_Color",
                "X_Grid_Color", "Y_Axis_Color", "Y_Grid_Color", "BGColor" });
        for (int code : { ItemIds::KindTrend, ItemIds::KindHisTrend, ItemIds::KindDataGroup })
            one(QStringLiteral("the axis's labels: written the same whatever the value (the axis "
                               "labels' test walks them)"),
                { "X_Min", "X_Max", "Y_Min", "Y_Max" }, code);
        for (int code : { ItemIds::KindDataDisplay, ItemIds::KindDataDisplayText,
                 ItemIds::KindDataDisplayTime }) {
            one(QStringLiteral("the value's text colour and background: one look (the panel "
                               "looks test walks them)"),
                { "m_DataColorBtn", "m_DataBackColorBtn" }, code);
            one(QStringLiteral("the display's frame picture: one look"),
                { "m_SelectPicpushBtn", "m_deletepicbtn", "m_SelectLibpushBtn" }, code);
            one(QStringLiteral("the limits an entry takes: a keypad refuses past them, the "
                               "display's look does not follow them"),
                { "m_MaxLimitspBox", "m_MinLimitspBox", "m_MaxLimitlineEdit",
                    "m_MinLimitlineEdit" },
                code);
        }
        for (int code : { ItemIds::KindAlarm, ItemIds::KindHisAlarm })
            one(QStringLiteral("the list's frame, title and text colours: one look whatever "
                               "alarm is active (the alarm rows are walked by their texts)"),
                { "m_fbackcolorbtn", "m_fframcolorbtn", "m_fontcolorbtn", "m_tbackcolorbtn",
                    "m_ttextcolorbtn" },
                code);
        for (int code : { ItemIds::KindAlarmBar, ItemIds::KindHistoryData })
            one(QStringLiteral("the bar's or the table's colours: one look"),
                { "BG_Color", "FG_Color", "Frame_Color", "Text_Color", "m_fontcolorbtn",
                    "m_linecolorbtn" },
                code);
        one(QStringLiteral("the pipe's and the flow's colours: one look (the flow rows walk its "
                           "run bit)"),
            { "m_flowbackcolorbtn", "m_flowfrontcolorbtn", "m_framcolorbtn", "m_pipebackcolorbtn",
                "m_pipefrontcolorbtn" },
            ItemIds::KindFlowBlock);
        one(QStringLiteral("a text in one look"), { "BackColor", "FontColor", "FrontColor" },
            ItemIds::KindStaticText);
        one(QStringLiteral("the table's colours: one look"),
            { "pbtn_TitlebColor", "pbtn_TtextColor", "pbtn_backColor", "pbtn_frameColor",
                "pbtn_gridColor", "pbtn_textColor" },
            ItemIds::KindRecipeTable);
        one(QStringLiteral("the slot's and the knob's colours: one look (the knob's place is "
                           "walked)"),
            { "pbtn_bColor", "pbtn_fColor", "pbtn_slidebColor", "pbtn_slidefColor",
                "pbtn_slidefmColor", "pbtn_sliderfColor" },
            ItemIds::KindSlideSwitch);
        one(QStringLiteral("the display's colours: one look (the message rows walk its texts)"),
            { "pushButton_bkColor", "pushButton_foreColor", "pushButton_frameColor" },
            ItemIds::KindMessageShow);
        one(QStringLiteral("a button without states of a value: its one look (the every-kind "
                           "walk compares it)"),
            { "btn_backcolor", "btn_color", "btn_picture", "btn_copyPic", "btn_lib",
                "pushButton_pic" },
            ItemIds::KindMfBtn);
        one(QStringLiteral("the list's background: one look (the list's rows are walked by "
                           "their texts)"),
            { "back_color_btn" }, ItemIds::KindDropDownList);
        one(QStringLiteral("the wheel's background and the picture behind its current row: "
                           "where they stand does not follow the value"),
            { "BackColor", "m_SelectPichighBtn", "m_SelectLibhighBtn", "m_deletehighbtn",
                "m_SelectPicpushBtn", "m_SelectLibpushBtn", "m_deletepicbtn" },
            ItemIds::KindWheelView);
        one(QStringLiteral("copies a state's picture to the other state: the pictures it gives "
                           "are those the state rows walk"),
            { "btn_copyPic" }, ItemIds::KindSwitch);
        one(QStringLiteral("a state's picture from the gallery: the same compiled state "
                           "picture as a picture of the library, which a row walks"),
            { "btn_lib" }, ItemIds::KindSwitch);
        one(QStringLiteral("takes a state's picture away before another is chosen"),
            { "m_deletepicbtn" }, ItemIds::KindImage);
        one(QStringLiteral("the bar's background and pattern colours: one look"),
            { "m_backgroudcolorbtn", "m_shapecolorbtn" }, ItemIds::KindChart);
        one(QStringLiteral("the source range's constants: kept with the control, not compiled; "
                           "designer and panel fill the bar by the display range (walked)"),
            { "min_Spinbox", "max_Spinbox" }, ItemIds::KindChart);
        for (int code : { ItemIds::KindDataDisplayText, ItemIds::KindDataDisplayTime })
            one(QStringLiteral("disabled for texts and the clock: the range colours serve "
                               "numbers"),
                { "m_LowColorBtn", "m_HightColorBtn" }, code);
        one(QStringLiteral("a picture from the gallery: the same compiled picture as one of "
                           "the library, which the rows walk"),
            { "m_SelectLibpushBtn" }, ItemIds::KindImage);
        one(QStringLiteral("a picture from the gallery: the same compiled picture as one of "
                           "the library, which the rows walk"),
            { "lib_btn" }, ItemIds::KindMoveTrack);
        one(QStringLiteral("blinks whatever the value"), { "check_Flick" }, ItemIds::KindMfBtn);
        one(QStringLiteral("the pen's range: the curve is drawn while its maximum exceeds its "
                           "minimum; its points stand by the axes' ranges (walked)"),
            { "LE_Min", "LE_Max" }, ItemIds::KindXYTrend);
        one(QStringLiteral("the chart's background: one look"), { "BackColor" },
            ItemIds::KindHisTrend);
        one(QStringLiteral("a touch limit: the panel's recipe table draws no lock mark (its "
                           "refresh has no lock rule); a refused touch asks for the password"),
            { "groupBox_Touch" }, ItemIds::KindRecipeTable);
        return h;
    }();
    return all;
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
            for (const Look& l : rowsOf(code))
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
        addLookPictures(w, look);
        if (look.project)
            look.project(w);
        if (QTest::currentTestFailed())
            return;
        Prompter::setDialogHandler([&look](QDialog& d) {
            if (auto* colours = qobject_cast<QColorDialog*>(&d)) {
                if (!g_colour.isValid())
                    return int(QDialog::Rejected);
                colours->setCurrentColor(g_colour);
                colours->accept();
                return colours->result();
            }
            return acceptAsUser(d, g_pictureRow, [&look](ControlPreviewDialog& c) {
                newUserChoices(look.code, c);
                g_pictureRow = 0;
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
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // Every setting of a kind's dialog that may give a look for a value or
    // a state is changed by a row of the walk, or is listed with why it
    // gives one look whatever the value: a setting without either fails.
    void everyLookOfTheDialogsHasARow_data()
    {
        QTest::addColumn<int>("code");
        for (int code : ControlKinds::codes()) {
            const ControlKind* kind = ControlKinds::find(code);
            if (kind && kind->compileRecord && kind->propertyDialog)
                QTest::addRow("%d %s", code, kind->englishName) << code;
        }
    }
    void everyLookOfTheDialogsHasARow()
    {
        QFETCH(int, code);
        QList<Look> rows = rowsOf(code);
        // the settings as a new control's dialog has them, then each row's
        rows.prepend(lookOf(QStringLiteral("a new control"), code));
        QMap<QString, QString> settings; // name: what
        QSet<QString> changed;
        for (const Look& row : rows) {
            QTemporaryDir home;
            Editor editor(home);
            MainWindow* w = editor.window.get();
            // what any create command may ask of the project, unless the row
            // makes its own
            Look look = row;
            if (!look.project)
                everyKindsData(look);
            if (look.pictures.isEmpty())
                look.pictures = { QColor(200, 60, 20) };
            look.gif = true;
            addLookPictures(w, look);
            look.project(w);
            bool opened = false;
            Prompter::setBoxHandler([](const PromptRequest&) { return QMessageBox::Ok; });
            Prompter::setDialogHandler([&](QDialog& d) {
                if (auto* colours = qobject_cast<QColorDialog*>(&d)) {
                    if (!g_colour.isValid())
                        return int(QDialog::Rejected);
                    colours->setCurrentColor(g_colour);
                    colours->accept();
                    return colours->result();
                }
                if (auto* picker = qobject_cast<ProjectGraphDlg*>(&d))
                    return acceptPicture(*picker, g_pictureRow);
                auto* c = qobject_cast<ControlPreviewDialog*>(&d);
                if (!c || opened)
                    return int(QDialog::Rejected);
                opened = true;
                newUserChoices(code, *c);
                g_pictureRow = 0;
                const QList<LookSetting> found = lookSettings(*c);
                QHash<QString, QString> before;
                QSet<QString> clicked;
                QList<QMetaObject::Connection> watching;
                for (const LookSetting& s : found) {
                    if (!hiddenInDialog(s.widget, *c))
                        settings.insert(s.name, s.what);
                    before.insert(s.name, settingState(s.widget));
                    if (auto* b = qobject_cast<QAbstractButton*>(s.widget.data()))
                        watching << QObject::connect(b, &QAbstractButton::clicked, c,
                            [&clicked, name = s.name] { clicked.insert(name); });
                }
                if (look.dialog)
                    look.dialog(*c);
                for (const LookSetting& s : found) {
                    if (s.widget && !hiddenInDialog(s.widget, *c))
                        settings.insert(s.name, s.what);
                    if (clicked.contains(s.name)
                        || (s.widget && settingState(s.widget) != before.value(s.name)))
                        changed.insert(s.name);
                }
                for (const QMetaObject::Connection& k : watching)
                    QObject::disconnect(k);
                return int(QDialog::Rejected);
            });
            w->editor().createControl(code);
            Prompter::reset();
            QVERIFY2(
                opened, qPrintable(QStringLiteral("%1: the dialog did not open").arg(row.name)));
            if (QTest::currentTestFailed())
                return;
        }
        QStringList missing;
        for (auto it = settings.cbegin(); it != settings.cend(); ++it) {
            if (changed.contains(it.key()) || notByValue().contains(it.key())
                || notByValue().contains(QStringLiteral("%1:%2").arg(code).arg(it.key())))
                continue;
            missing << QStringLiteral("%1 (%2)").arg(it.key(), it.value());
        }
        QVERIFY2(missing.isEmpty(),
            qPrintable(
                QStringLiteral("settings without a row: ") + missing.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestValueLooks)
#include "tst_valuelooks.moc"
