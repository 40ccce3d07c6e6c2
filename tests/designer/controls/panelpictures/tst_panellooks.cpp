// Every look a user sets for what the panel draws itself shows on the panel
// as the designer shows it. The kinds come from the registry (those marked
// as drawing a value or text of their own), the looks from each kind's own
// dialog: every font size of its list, every alignment and style, its text
// colour and background. Each is chosen in the dialog of a new control,
// placed, compiled and run on the panel with a known value or text; the
// text the panel draws (what differs from the compiled picture) is compared
// with the designer's sample in the same place: its height as the panel's
// font of that size draws digits, its place by the alignment, its colour
// and a background chosen for it exactly. A marked kind without a row here
// fails until it has one; where the panel's own tables give another size
// than the designer shows, the row says so and holds the panel's.
#include "app/mainwindow.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "commands_fixture.h"
#include "controls/common/colourswatch.h"
#include "controls/datadisplay/qvaluebasedlg.h"
#include "controls/datadisplay/qvaluedlg.h"
#include "controls/datadisplay/qvalueshowdlg.h"
#include "editor/controlpreviewdialog.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "items/qsimpletextitem.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"
#include "shared/controlwindow_fixture.h"
#include "shared/panelpicture_fixture.h"

#include <pkit.h>
#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_drawers.h>
#include <rt_globals.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using CommandsFixture::Editor;
using namespace ControlWindow;
using namespace PanelPicture;

namespace {

// How the panel's fonts draw a digit: the glyph file's fonts, the kit's
// ASCII fonts and the plain digits stand 10/16 of their size (the design
// they are scaled from); the seven-segment digits fill their size but a
// sixteenth above and below.
enum class Design { Glyphs, Segments };

int digitHeight(Design d, int pixels)
{
    if (d == Design::Segments)
        return pixels - 2 * qMax(1, pixels / 16);
    return pixels * 10 / 16;
}

// One appearance choice, as the user makes it in the dialog of a new
// control, and what the panel does with it.
struct Look
{
    QString name;
    std::function<void(ControlPreviewDialog&)> choose;
    int designerPixels = 16; // the size the designer shows
    int panelPixels = 16; // the size the panel draws
    Design design = Design::Glyphs;
    Qt::Alignment align = Qt::AlignHCenter;
    QColor colour; // the text's colour; invalid: the kind's own default
    QColor background; // the background chosen; invalid: the kind's own
    QString note; // why the panel's size differs from the designer's
    int code = -1; // the size code chosen; -1: the dialog's first
};

// A kind that draws a value or text itself: how a new one is made, what the
// panel is given to show, and the looks its dialog offers.
struct KindLooks
{
    int code;
    QSize size; // the placing drag
    // Steps of every look's dialog before its choice (the form, a one-line
    // sample the panel's text can be compared with).
    std::function<void(ControlPreviewDialog&)> prepare;
    // The looks, read from a dialog of a new control after `prepare`.
    std::function<QList<Look>(ControlPreviewDialog&)> looks;
    // The known value or text, given to the running panel.
    std::function<void()> feed;
    QColor defaultColour;
    // Where the panel's text stands, by the record of the running part (its
    // index) and the look: the text is placed in it by the alignment. None:
    // it stands where the designer's sample does.
    std::function<QRect(int part, const Look&)> band;
    // The designer shows a sample of the text (in the band, when there is one).
    bool sample = true;
    // Where the designer's sample stands, when not in the band.
    std::function<QRect(int part)> sampleArea;
    // The designer's sample lies among other things left out of the
    // compiled picture (the row frames of a wheel): its pixels near the
    // text's colour are the sample.
    bool sampleByColour = false;
    // The kind draws its own widget over its picture: its text is told by
    // its exact colour.
    bool byColour = false;
    // What the project holds for the kind (alarms, recipes, a data log).
    std::function<void(SystemParameters&)> project;
    // Where the panel places the text otherwise than the designer shows it.
    QString note;
    // What the placed control makes of the look where it has no room for it.
    std::function<void(QItemGroup*, Look&)> placed;
};

KindLooks kindOf(int code, QSize size, std::function<QList<Look>(ControlPreviewDialog&)> looks,
    QColor colour = Qt::black)
{
    KindLooks k;
    k.code = code;
    k.size = size;
    k.looks = std::move(looks);
    k.defaultColour = colour;
    return k;
}

// A rectangle of the running part's record: i32 x, y, width, height on the
// screen from `at`.
QRect recordRect(int part, int at)
{
    const uint8_t* p = rt_part(part);
    return QRect(rt_i32(p, at), rt_i32(p, at + 4), rt_i32(p, at + 8), rt_i32(p, at + 12));
}

QRect windowRect(pkit_hwin_t h)
{
    if (!h)
        return {};
    pkit_rect_t r;
    pkit_window_rect(h, &r);
    return QRect(QPoint(r.x0, r.y0), QPoint(r.x1, r.y1));
}

// A text of the panel's own memory: two characters a word, the first low.
void putText(int word, const QByteArray& text)
{
    for (int i = 0; i < text.size(); i += 2)
        LocalWord[word + i / 2] = uint16_t(uchar(text.at(i)))
            | uint16_t(i + 1 < text.size() ? uchar(text.at(i + 1)) : 0) << 8;
}

// The colour dialog that a colour button opens answers with `colour`.
QColor pickedColour;

// Clicks a colour button; its colour dialog takes `colour`.
void chooseColour(QPushButton* button, const QColor& colour)
{
    pickedColour = colour;
    if (button)
        button->click();
    pickedColour = QColor();
}

int answer(QDialog& d, const std::function<void(ControlPreviewDialog&)>& steps)
{
    if (auto* colours = qobject_cast<QColorDialog*>(&d)) {
        if (!pickedColour.isValid())
            return int(QDialog::Rejected);
        colours->setCurrentColor(pickedColour);
        colours->accept();
        return colours->result();
    }
    return acceptAsUser(d, 0, steps);
}

// A distinct colour no kind starts with.
const QColor kTextColour(200, 30, 120);
const QColor kBackColour(40, 180, 90);

// Every item of a combo box as a look, by its text.
template <typename F>
QList<Look> eachItem(QComboBox* box, const QString& what, const char* name, F&& describe)
{
    QList<Look> out;
    for (int i = 0; box && i < box->count(); ++i) {
        Look l;
        l.name = QStringLiteral("%1 %2").arg(what, box->itemText(i));
        const QString objectName = QLatin1String(name);
        l.choose = [objectName, i](ControlPreviewDialog& d) {
            // as a user's pick: the index changes and the item is activated
            if (auto* b = d.findChild<QComboBox*>(objectName)) {
                b->setCurrentIndex(i);
                emit b->activated(i);
            }
        };
        describe(l, i, box->itemText(i));
        out << l;
    }
    return out;
}

// The alignments of a combo box, item by item.
QList<Look> alignLooks(QComboBox* box, const char* name, const QList<Qt::Alignment>& meaning)
{
    QList<Look> looks
        = eachItem(box, QStringLiteral("align"), name, [&](Look& l, int i, const QString&) {
              l.align = meaning.value(i, Qt::AlignHCenter);
              l.name = QStringLiteral("align %1")
                           .arg(l.align & Qt::AlignLeft       ? QStringLiteral("left")
                                   : l.align & Qt::AlignRight ? QStringLiteral("right")
                                                              : QStringLiteral("centre"));
          });
    return looks;
}

Look colourLook(const std::function<QPushButton*(ControlPreviewDialog&)>& button)
{
    Look l;
    l.name = QStringLiteral("text colour");
    l.colour = kTextColour;
    l.choose = [button](ControlPreviewDialog& d) { chooseColour(button(d), kTextColour); };
    return l;
}

Look backgroundLook(const std::function<QPushButton*(ControlPreviewDialog&)>& button)
{
    Look l;
    l.name = QStringLiteral("background");
    l.background = kBackColour;
    l.choose = [button](ControlPreviewDialog& d) { chooseColour(button(d), kBackColour); };
    return l;
}

// ---------------------------------------------------------- data displays

QValueShowDlg* showPage(ControlPreviewDialog& d)
{
    auto* v = qobject_cast<QValueDlg*>(&d);
    return v ? v->showPage() : nullptr;
}

// The display page's alignments, value colour and background.
QList<Look> placeAndColours(QValueShowDlg* show)
{
    QList<Look> looks = alignLooks(show->m_AligentCbBox, "m_AligentCbBox",
        { Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignRight });
    looks << colourLook([](ControlPreviewDialog& dlg) {
        QValueShowDlg* s = showPage(dlg);
        return s ? s->m_DataColorBtn : nullptr;
    });
    looks << backgroundLook([](ControlPreviewDialog& dlg) {
        QValueShowDlg* s = showPage(dlg);
        return s ? s->m_DataBackColorBtn : nullptr;
    });
    return looks;
}

// The designer shows the address under a value; the panel only the value.
void oneLine(ControlPreviewDialog& d)
{
    if (auto* v = qobject_cast<QValueDlg*>(&d))
        if (v->basePage()->showAddrBox->isChecked())
            v->basePage()->showAddrBox->click();
}

// The numeric display's digit fonts: the size list by the style list (its
// first style the plain digits, its second the seven-segment ones, its
// third the text fonts); 96 is 95 in the first style, 192 the glyph file's.
QList<Look> numericLooks(ControlPreviewDialog& d)
{
    QValueShowDlg* show = showPage(d);
    if (!show)
        return {};
    auto digits = [](Look& l, int style, int pixels) {
        l.designerPixels = l.panelPixels = pixels;
        l.design = style == 1 && pixels != 192 ? Design::Segments : Design::Glyphs;
        if (style == 0 && pixels == 96) {
            l.panelPixels = 95;
            l.note = QStringLiteral("the plain digits' largest size is 95");
        }
    };
    QList<Look> looks = eachItem(show->m_fontSizecbBox, QStringLiteral("size"), "m_fontSizecbBox",
        [&](Look& l, int, const QString& t) { digits(l, 0, t.toInt()); });
    looks << eachItem(show->m_fontCbBox, QStringLiteral("style"), "m_fontCbBox",
        [&](Look& l, int style, const QString&) {
            // at 40 pixels, where the families differ most
            auto pick = l.choose;
            l.choose = [pick](ControlPreviewDialog& dlg) {
                pick(dlg);
                if (QValueShowDlg* s = showPage(dlg))
                    s->m_fontSizecbBox->setCurrentIndex(3);
            };
            digits(l, style, 40);
        });
    return looks + placeAndColours(show);
}

// The text display's fonts: the ASCII list (16, 24 and 40 of the kit's
// ASCII fonts, the others the glyph file's), and, for a GB2312 text, the
// glyph file's list of 12 to 192.
QList<Look> textLooks(ControlPreviewDialog& d, bool chinese)
{
    QValueShowDlg* show = showPage(d);
    auto* v = qobject_cast<QValueDlg*>(&d);
    if (!show || !v)
        return {};
    QList<Look> looks;
    if (chinese) {
        // the list of a GB2312 text (the form shows the choice where the
        // project's panel model takes GB2312 texts)
        v->basePage()->comboBox_Code->setCurrentIndex(1);
        looks = eachItem(show->m_fontSizecbBox, QStringLiteral("GB2312, size"), "m_fontSizecbBox",
            [](Look& l, int, const QString& t) { l.designerPixels = l.panelPixels = t.toInt(); });
        for (Look& l : looks) {
            auto pick = l.choose;
            l.choose = [pick](ControlPreviewDialog& dlg) {
                auto* vd = qobject_cast<QValueDlg*>(&dlg);
                QComboBox* code = vd ? vd->basePage()->comboBox_Code : nullptr;
                QVERIFY2(code && code->isVisibleTo(vd), "the form offers no GB2312 text");
                code->setCurrentIndex(1);
                pick(dlg);
            };
        }
        return looks;
    }
    looks = eachItem(show->m_fontSizecbBox, QStringLiteral("size"), "m_fontSizecbBox",
        [](Look& l, int, const QString& t) { l.designerPixels = l.panelPixels = t.toInt(); });
    return looks + placeAndColours(show);
}

// The date display's fonts: without the weekday the kit's ASCII fonts of
// 12, 16 and 24 pixels, the glyph file's of 48 to 192.
QList<Look> dateLooks(ControlPreviewDialog& d)
{
    QValueShowDlg* show = showPage(d);
    if (!show)
        return {};
    QList<Look> looks = eachItem(show->m_fontSizecbBox, QStringLiteral("size"), "m_fontSizecbBox",
        [](Look& l, int i, const QString& t) {
            l.designerPixels = l.panelPixels = t.toInt();
            l.code = i;
        });
    return looks + placeAndColours(show);
}

void showTimeOnly(ControlPreviewDialog& d)
{
    auto* v = qobject_cast<QValueDlg*>(&d);
    if (!v)
        return;
    // the time on before the date off: one of them stays shown
    if (!v->basePage()->m_TimeckBox->isChecked())
        v->basePage()->m_TimeckBox->click();
    if (v->basePage()->m_DateckBox->isChecked())
        v->basePage()->m_DateckBox->click();
}

// Every item of a size list, drawn at the size it names.
QList<Look> sizeLooks(QWidget& d, const char* name)
{
    return eachItem(d.findChild<QComboBox*>(QLatin1String(name)), QStringLiteral("size"), name,
        [](Look& l, int i, const QString& t) {
            l.designerPixels = l.panelPixels = t.toInt();
            l.code = i;
        });
}

std::function<QPushButton*(ControlPreviewDialog&)> button(const char* name)
{
    const QString n = QLatin1String(name);
    return [n](ControlPreviewDialog& d) { return d.findChild<QPushButton*>(n); };
}

// The project's one bit alarm (LB10) says "8888", its recipe's first value
// is 88, its data log samples every second.
void alarmProject(SystemParameters& sys)
{
    addBitAlarm(sys, QStringLiteral("8888"));
}

void recipeProject(SystemParameters& sys)
{
    addRecipe(sys, QStringLiteral("88"));
}

void dataLogProject(SystemParameters& sys)
{
    addDataLog(sys, 1);
}

KindLooks dataDisplay(int code, std::function<void(ControlPreviewDialog&)> prepare,
    std::function<QList<Look>(ControlPreviewDialog&)> looks, std::function<void()> feed)
{
    KindLooks k = kindOf(code, QSize(700, 420), std::move(looks));
    k.prepare = std::move(prepare);
    k.feed = std::move(feed);
    return k;
}

// The first row of the alarm lists: date, time and text, from the left.
QRect firstAlarmRow(int part, const Look&)
{
    const QRect rows = recordRect(part, 256);
    const int n = qMax(1, rt_i32(rt_part(part), 288));
    return QRect(rows.x(), rows.y(), rows.width(), rows.height() / n);
}

KindLooks alarmList(int code)
{
    KindLooks k = kindOf(code, QSize(700, 420), [](ControlPreviewDialog& d) {
        QList<Look> looks = sizeLooks(d, "fontSize");
        for (Look& l : looks)
            l.align = Qt::AlignLeft;
        Look c = colourLook(button("m_fontcolorbtn"));
        c.align = Qt::AlignLeft;
        return looks << c;
    });
    // one row under the heading, tall enough for the largest size
    k.prepare = [](ControlPreviewDialog& d) {
        if (auto* rows = d.findChild<QSpinBox*>(QStringLiteral("m_rowspin")))
            rows->setValue(rows->minimum());
    };
    k.project = alarmProject;
    k.feed = [] { LocalBit[10] = 1; };
    k.band = firstAlarmRow;
    k.sample = false;
    k.note = QStringLiteral("the designer shows no alarm rows; the panel's first row stands in "
                            "the first row under the heading");
    return k;
}

const QList<KindLooks>& kindLooks()
{
    static const QList<KindLooks> all = {
        dataDisplay(ItemIds::KindDataDisplay, oneLine, numericLooks, [] { LocalWord[0] = 8888; }),
        dataDisplay(
            ItemIds::KindDataDisplayText, oneLine,
            [](ControlPreviewDialog& d) {
                QList<Look> looks = textLooks(d, false);
                return looks + textLooks(d, true);
            },
            [] { putText(0, "8888"); }),
        // The time alone (the panel's clock shows 10:20): a date the panel
        // follows with a blank, for a time after it, which the sample has not.
        dataDisplay(ItemIds::KindDataDisplayTime, showTimeOnly, dateLooks, nullptr),
        alarmList(ItemIds::KindAlarm),
        alarmList(ItemIds::KindHisAlarm),
        [] {
            // still: no speed, so that the line stands where it begins
            KindLooks k
                = kindOf(ItemIds::KindAlarmBar, QSize(700, 300), [](ControlPreviewDialog& d) {
                      QList<Look> looks = sizeLooks(d, "FontSize");
                      looks << colourLook(button("Text_Color"));
                      for (Look& l : looks)
                          l.align = Qt::AlignLeft;
                      return looks;
                  });
            k.prepare = [](ControlPreviewDialog& d) {
                if (auto* speed = d.findChild<QSpinBox*>(QStringLiteral("Speed")))
                    speed->setValue(0);
            };
            k.project = alarmProject;
            k.feed = [] { LocalBit[10] = 1; };
            k.band = [](int part, const Look&) { return recordRect(part, 256); };
            k.note = QStringLiteral("a still bar begins its line at its left edge, where it "
                                    "scrolls from; the designer centres its sample");
            return k;
        }(),
        [] {
            KindLooks k
                = kindOf(ItemIds::KindMessageShow, QSize(700, 420), [](ControlPreviewDialog& d) {
                      QList<Look> looks = sizeLooks(d, "fontSize");
                      looks << colourLook(button("pushButton_fontColor"))
                            << backgroundLook(button("pushButton_bkColor"));
                      return looks;
                  });
            return k;
        }(),
        [] {
            KindLooks k = kindOf(
                ItemIds::KindDropDownList, QSize(500, 300),
                [](ControlPreviewDialog& d) {
                    // its size box: the sizes where the panel's list font changes
                    QList<Look> looks;
                    for (int v : { 8, 12, 13, 16, 17, 24, 25, 32, 33, 40 }) {
                        auto* box = d.findChild<QSpinBox*>(QStringLiteral("fontSize_spinBox"));
                        if (!box || v < box->minimum() || v > box->maximum())
                            continue;
                        Look l;
                        l.name = QStringLiteral("size %1").arg(v);
                        l.choose = [v](ControlPreviewDialog& dlg) {
                            if (auto* b
                                = dlg.findChild<QSpinBox*>(QStringLiteral("fontSize_spinBox")))
                                b->setValue(v);
                        };
                        l.designerPixels = v;
                        l.panelPixels = v <= 12 ? 12
                            : v <= 16           ? 16
                            : v <= 24           ? 24
                            : v <= 32           ? 32
                                                : 48;
                        if (l.panelPixels != v)
                            l.note
                                = QStringLiteral("the panel's list fonts are of 12, 16, 24, 32 and "
                                                 "48 pixels: up to each, the size takes it");
                        looks << l;
                    }
                    looks << alignLooks(
                        d.findChild<QComboBox*>(QStringLiteral("alignment_comboBox")),
                        "alignment_comboBox", { Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter });
                    looks << colourLook(button("text_color_btn"))
                          << backgroundLook(button("back_color_btn"));
                    return looks;
                },
                Qt::white);
            // Its first item reads 8888; the panel shows it for the value 0.
            k.prepare = [](ControlPreviewDialog& d) {
                if (auto* t = d.findChild<QTableWidget*>(QStringLiteral("tableWidget")))
                    if (QTableWidgetItem* cell = t->item(0, 2))
                        cell->setText(QStringLiteral("8888"));
            };
            k.band = [](int part, const Look&) {
                QRect r = windowRect(rt_dropdown_window(part));
                // the text stands left of the arrow button, the right 24 of 108 pixels
                return r.adjusted(3, 0, -(r.width() - r.width() * 84 / 108) - 2, 0);
            };
            k.sample = false;
            k.byColour = true;
            k.note = QStringLiteral("the panel shows its own list box in the control's place");
            return k;
        }(),
        [] {
            KindLooks k
                = kindOf(ItemIds::KindRecipeTable, QSize(700, 420), [](ControlPreviewDialog& d) {
                      QList<Look> looks = sizeLooks(d, "comboBox_fontSize");
                      looks << alignLooks(d.findChild<QComboBox*>(QStringLiteral("comboBox_align")),
                          "comboBox_align", { Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight });
                      looks << colourLook(button("pbtn_textColor"));
                      return looks;
                  });
            k.project = recipeProject;
            // the first recipe's first value, 88
            k.band = [](int, const Look&) { return windowRect(rt_recipe_cell(1, 2)); };
            k.sample = false;
            k.byColour = true;
            k.note = QStringLiteral("the panel draws the whole table itself; its designer shows "
                                    "the headings only");
            return k;
        }(),
        [] {
            // Its rows take no size of the dialog (the panel's data size is
            // fixed, the dialog's size list is the headings'): the rows as
            // it opens, and their colour.
            KindLooks k
                = kindOf(ItemIds::KindHistoryData, QSize(700, 420), [](ControlPreviewDialog&) {
                      Look opened;
                      opened.name = QStringLiteral("as it opens");
                      opened.choose = [](ControlPreviewDialog&) {};
                      return QList<Look> { opened, colourLook(button("m_fontcolorbtn")) };
                  });
            k.project = dataLogProject;
            k.feed = [] { LocalWord[200] = 8888; };
            // the first row's first cell (its time), the columns of one width
            k.band = [](int part, const Look&) {
                const uint8_t* p = rt_part(part);
                const QRect rows = recordRect(part, 256);
                const int n = qMax(1, int(rt_i16(p, 276)));
                const int columns = p[272] + p[273] + p[288];
                return QRect(
                    rows.x(), rows.y(), rows.width() / qMax(1, columns), rows.height() / n);
            };
            k.sample = false;
            k.note = QStringLiteral("the designer shows no rows; the panel's first row stands in "
                                    "the first row under the headings, each cell centred");
            return k;
        }(),
        [] {
            // wide enough for times of 48 pixels between its divisions
            KindLooks k
                = kindOf(ItemIds::KindHisTrend, QSize(740, 400), [](ControlPreviewDialog& d) {
                      QList<Look> looks = sizeLooks(d, "X_Font");
                      looks << colourLook(button("X_Axis_Color"));
                      return looks;
                  });
            // its fewest divisions, so that times of 48 pixels fit between them
            k.prepare = [](ControlPreviewDialog& d) {
                if (auto* major = d.findChild<QSpinBox*>(QStringLiteral("X_Major")))
                    major->setValue(major->minimum());
            };
            k.project = dataLogProject;
            // The times under the chart, from its first division to its last:
            // 15 pixels under it, or on the part's bottom edge when it has no room.
            k.band = [](int part, const Look&) {
                const uint8_t* p = rt_part(part);
                const QRect chart = recordRect(part, 276);
                const int divisions = qMax(1, int(rt_i16(p, 268)));
                const int size = rt_i16(p, 264);
                const QRect whole = partRect(part);
                const int top = qMin(chart.bottom() + 1 + 15, whole.bottom() + 1 - size);
                return QRect(chart.x(), top, divisions * (chart.width() / divisions), size);
            };
            // the designer's times, from their tops (14 of the 40 units under
            // the plot) down: the Y axis's "0" ends above them
            k.sampleArea = [](int part) {
                const QRect chart = recordRect(part, 276);
                const QRect whole = partRect(part);
                const int top = chart.bottom() + (whole.bottom() - chart.bottom()) * 14 / 40;
                return QRect(whole.x(), top, whole.width(), whole.bottom() - top);
            };
            k.note = QStringLiteral("the panel draws its times 15 pixels under the chart, the "
                                    "designer its samples closer under the ticks");
            // Times too big for the room under the chart show smaller; the panel
            // draws them at the largest of its sizes (12, 16, 24, 48) not above that.
            k.placed = [](QItemGroup* control, Look& l) {
                int shown = l.designerPixels;
                for (QGraphicsItem* c : control->childItems())
                    if (c->type() == ItemIds::SimpleTextType
                        && c->data(ItemIds::NameKey).toString().startsWith(QLatin1String("HTxt")))
                        shown = static_cast<QSimpleTextItem*>(c)->font().pixelSize();
                if (shown >= l.designerPixels)
                    return;
                l.designerPixels = shown;
                l.panelPixels = shown >= 48 ? 48 : shown >= 24 ? 24 : shown >= 16 ? 16 : 12;
                l.note = QStringLiteral("the chart has no room for these times: the designer shows "
                                        "them at %1 pixels, the panel at %2")
                             .arg(shown)
                             .arg(l.panelPixels);
            };
            return k;
        }(),
        [] {
            KindLooks k
                = kindOf(ItemIds::KindWheelView, QSize(400, 300), [](ControlPreviewDialog& d) {
                      QList<Look> current = eachItem(
                          d.findChild<QComboBox*>(QStringLiteral("highLightSize_comboBox")),
                          QStringLiteral("current row, size"), "highLightSize_comboBox",
                          [](Look& l, int i, const QString& t) {
                              l.designerPixels = l.panelPixels = t.toInt();
                              l.code = i;
                          });
                      QList<Look> others = eachItem(
                          d.findChild<QComboBox*>(QStringLiteral("lowLightSize_comboBox")),
                          QStringLiteral("other rows, size"), "lowLightSize_comboBox",
                          [](Look& l, int i, const QString& t) {
                              l.designerPixels = l.panelPixels = t.toInt();
                              l.code = 100 + i; // the row under the current one
                          });
                      // as the dialog opens: the rows' colours and sizes
                      auto shown = [&d](const char* name) {
                          auto* b = d.findChild<QComboBox*>(QLatin1String(name));
                          return b ? b->currentText().toInt() : 16;
                      };
                      const QColor highColour = ColourSwatch::colour(button("btn_highcolor")(d));
                      const QColor lowColour = ColourSwatch::colour(button("btn_color")(d));
                      for (Look& l : current)
                          l.colour = highColour;
                      for (Look& l : others)
                          l.colour = lowColour;
                      Look high = colourLook(button("btn_highcolor"));
                      high.name = QStringLiteral("current row, colour");
                      high.designerPixels = high.panelPixels = shown("highLightSize_comboBox");
                      Look low = colourLook(button("btn_color"));
                      low.name = QStringLiteral("other rows, colour");
                      low.designerPixels = low.panelPixels = shown("lowLightSize_comboBox");
                      low.code = 100;
                      return current + others + QList<Look> { high, low };
                  });
            k.sampleByColour = true;
            // The current row (the middle one), or the one under it.
            k.band = [](int part, const Look& l) {
                const uint8_t* p = rt_part(part);
                const QRect whole = partRect(part);
                const int rows = qMax(1, int(rt_i16(p, 262)));
                const int rh = whole.height() / rows;
                const int row = qMax((rows - 1) / 2, 1) + (l.code >= 100 ? 1 : 0);
                return QRect(whole.x(), whole.y() + row * rh, whole.width(), rh);
            };
            return k;
        }(),
    };
    return all;
}

const KindLooks* looksOf(int code)
{
    for (const KindLooks& k : kindLooks())
        if (k.code == code)
            return &k;
    return nullptr;
}

// The looks of a kind, from a dialog of a new control; a message it shows
// meanwhile goes to `boxes`.
QList<Look> dialogLooks(const KindLooks& k, QStringList* boxes)
{
    const ControlKind* kind = ControlKinds::find(k.code);
    QList<Look> looks;
    Prompter::setBoxHandler([boxes](const PromptRequest& r) {
        *boxes << r.text;
        return QMessageBox::Ok;
    });
    Prompter::setDialogHandler([&](QDialog& d) {
        if (auto* c = qobject_cast<ControlPreviewDialog*>(&d)) {
            newUserChoices(k.code, *c);
            if (k.prepare)
                k.prepare(*c);
            looks = k.looks(*c);
        }
        return int(QDialog::Rejected);
    });
    QGraphicsItem* made = nullptr;
    if (kind && kind->propertyDialog)
        kind->propertyDialog(nullptr, &made);
    delete made;
    Prompter::reset();
    return looks;
}

QItemGroup* placedControl(ZudDrawScene* scene, int code)
{
    for (QGraphicsItem* item : scene->topLevelItems())
        if (auto* group = dynamic_cast<QItemGroup*>(item); group && group->kindId() == code)
            return group;
    return nullptr;
}

// Where a picture differs from the compiled picture of the part: the text
// drawn over it.
struct Ink
{
    QRect box;
    int pixels = 0;
    int ofColour = 0; // of them, those of exactly the colour looked for
    int nearColour = 0; // and those near it (a smoothed text's)
};

bool near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) < 48 && qAbs(qGreen(a) - qGreen(b)) < 48
        && qAbs(qBlue(a) - qBlue(b)) < 48;
}

Ink inkNear(const QImage& shown, const QImage& picture, const QRect& place, QRgb colour)
{
    Ink ink;
    for (int y = 0; y < place.height(); ++y)
        for (int x = 0; x < place.width(); ++x) {
            const QRgb s = shown.pixel(place.x() + x, place.y() + y);
            if ((s & 0xFFFFFF) == (picture.pixel(x, y) & 0xFFFFFF) || !near(s, colour))
                continue;
            ink.box |= QRect(place.x() + x, place.y() + y, 1, 1);
            ++ink.pixels;
            ink.ofColour += (s & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
            ++ink.nearColour;
        }
    return ink;
}

Ink inkOver(const QImage& shown, const QImage& picture, const QRect& place, QRgb colour)
{
    Ink ink;
    for (int y = 0; y < place.height(); ++y)
        for (int x = 0; x < place.width(); ++x) {
            const QRgb s = shown.pixel(place.x() + x, place.y() + y) & 0xFFFFFF;
            if (s == (picture.pixel(x, y) & 0xFFFFFF))
                continue;
            ink.box |= QRect(place.x() + x, place.y() + y, 1, 1);
            ++ink.pixels;
            ink.ofColour += s == (colour & 0xFFFFFF) ? 1 : 0;
            ink.nearColour += near(s, colour) ? 1 : 0;
        }
    return ink;
}

QString rect(const QRect& r)
{
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

Q_DECLARE_METATYPE(Look)

class TestPanelLooks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { bEnglishUi = 1; }
    void cleanup()
    {
        rt_test_stop();
        Prompter::reset();
    }

    void panelDrawsTheLookTheDesignerShows_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<Look>("look");
        int kinds = 0;
        for (int code : ControlKinds::codes()) {
            const ControlKind* kind = ControlKinds::find(code);
            if (!kind || !kind->panelText)
                continue;
            ++kinds;
            const KindLooks* k = looksOf(code);
            if (!k) {
                QTest::addRow("%d %s: no looks", code, kind->englishName) << code << Look();
                continue;
            }
            QStringList boxes;
            const QList<Look> looks = dialogLooks(*k, &boxes);
            if (looks.isEmpty() || !boxes.isEmpty()) {
                QTest::addRow("%d %s: its dialog offers none%s", code, kind->englishName,
                    qPrintable(boxes.isEmpty() ? QString()
                                               : QStringLiteral(", it says ") + boxes.join(' ')))
                    << code << Look();
                continue;
            }
            for (const Look& l : looks)
                QTest::addRow("%d %s, %s", code, kind->englishName, qPrintable(l.name))
                    << code << l;
        }
        QVERIFY(kinds >= 10);
    }
    void panelDrawsTheLookTheDesignerShows()
    {
        QFETCH(int, code);
        QFETCH(Look, look);
        const KindLooks* k = looksOf(code);
        QVERIFY2(k, "the kind draws its own text and has no looks in this test");
        QVERIFY2(look.choose, "the kind's dialog offers no look this test knows");
        QTemporaryDir home;
        Editor editor(home);
        MainWindow* w = editor.window.get();
        ZudDrawScene* scene = editor.scene();
        if (k->project)
            k->project(*w->session().systemParameters());
        Prompter::setDialogHandler([k, look](QDialog& d) {
            return answer(d, [k, look](ControlPreviewDialog& c) {
                newUserChoices(k->code, c);
                if (k->prepare)
                    k->prepare(c);
                look.choose(c);
            });
        });
        QVERIFY2(w->editor().createControl(code), qPrintable(editor.boxes.join('\n')));
        scene->m_dragOrigin = scene->m_pressPos = QPointF(50, 30);
        scene->m_releasePos = QPointF(50 + k->size.width(), 30 + k->size.height());
        w->AddItemToScene();
        QItemGroup* control = placedControl(scene, code);
        QVERIFY(control);
        if (k->placed)
            k->placed(control, look);
        const QImage designer = designerPicture(scene);

        w->createsavedlg();
        Compile compile;
        QVERIFY2(
            compile.run(w, projectFileIn(home.path())), qPrintable(compile.messages.join('\n')));
        rt_test_set_clock(1709634030);
        QCOMPARE(rt_test_start(compile.out.path().toUtf8().constData(),
                     qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 0),
            1);
        rt_test_advance(2000);
        if (k->feed)
            k->feed();
        rt_test_advance(3000);
        const QImage panel = panelFrame(QSize(800, 480));

        int part = -1;
        const QRect place = control->sceneBoundingRect().toAlignedRect();
        for (int i = 0; i < PartCount && part < 0; ++i)
            if (partRect(i).intersects(place))
                part = i;
        QVERIFY2(part >= 0, "the panel holds no part in the control's place");
        const QRect r = partRect(part);
        QImage picture = partPicture(part);
        if (picture.isNull()) {
            // a kind with no picture of its own: the screen's behind it
            picture = QImage(r.size(), QImage::Format_RGB32);
            picture.fill(Qt::black);
        }
        // a colour as the panel's frame shows it
        const auto onPanel = [](const QColor& c) {
            QImage one(1, 1, QImage::Format_RGB32);
            one.fill(c);
            return panelPixels(one).pixel(0, 0);
        };
        const QRgb colour = onPanel(look.colour.isValid() ? look.colour : k->defaultColour);
        const QRect band = k->band ? k->band(part, look) : QRect();
        const QRect region = band.isEmpty() ? r : band & r;
        // The panel's text: what it draws over the compiled picture, or, over
        // a widget of its own, the pixels of its colour.
        Ink drawn;
        if (k->byColour) {
            for (int y = region.top(); y <= region.bottom(); ++y)
                for (int x = region.left(); x <= region.right(); ++x)
                    if ((panel.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
                        drawn.box |= QRect(x, y, 1, 1);
                        ++drawn.pixels;
                        ++drawn.ofColour;
                    }
        } else {
            const QImage inPlace = picture.copy(region.translated(-r.topLeft()));
            drawn = inkOver(panel, inPlace, region, colour);
        }
        const QRect shownIn = k->sampleArea ? k->sampleArea(part) & r : region;
        const QImage under = picture.copy(shownIn.translated(-r.topLeft()));
        const Ink sample = !k->sample ? Ink()
            : k->sampleByColour       ? inkNear(designer, under, shownIn, colour)
                                      : inkOver(designer, under, shownIn, colour);
        const QString name = QStringLiteral("looks-%1").arg(QTest::currentDataTag());
        saveSideBySide(name, designer, panel, r.adjusted(-2, -2, 2, 2));

        QStringList wrong;
        const QString where = QStringLiteral("sample %1, panel %2, in %3")
                                  .arg(rect(sample.box), rect(drawn.box), rect(region));
        if (k->sample && sample.pixels == 0)
            wrong << QStringLiteral("the designer shows no sample over the compiled picture");
        if (drawn.pixels == 0)
            wrong << QStringLiteral("the panel draws no text there");
        if (wrong.isEmpty()) {
            const int want = digitHeight(look.design, look.panelPixels);
            const int tolerance = 1 + look.panelPixels / 32;
            if (qAbs(drawn.box.height() - want) > tolerance)
                wrong << QStringLiteral("the panel's text is %1 pixels high, a %2-pixel font's "
                                        "digits %3")
                             .arg(drawn.box.height())
                             .arg(look.panelPixels)
                             .arg(want);
            const int shown = sample.box.height();
            if (k->sample
                && (shown < look.designerPixels * 0.55 || shown > look.designerPixels * 1.1))
                wrong << QStringLiteral("the designer's sample is %1 pixels high for %2 pixels")
                             .arg(shown)
                             .arg(look.designerPixels);
            // Against the band the panel places it in, or the designer's sample.
            const QRect ref = band.isEmpty() ? sample.box : band;
            const int placeTolerance = qMax(4, look.panelPixels / 6);
            int off = 0;
            const char* edge = "middle";
            if (look.align & Qt::AlignLeft) {
                off = drawn.box.left() - ref.left();
                edge = "left edge";
            } else if (look.align & Qt::AlignRight) {
                off = drawn.box.right() - ref.right();
                edge = "right edge";
            } else {
                off = drawn.box.center().x() - ref.center().x();
            }
            // A text wider than the control is cut at both sides alike.
            const bool cut = drawn.box.width() >= region.width() - 4
                && (!band.isEmpty() || sample.box.width() >= region.width() - 4);
            if (qAbs(off) > placeTolerance && !cut)
                wrong << QStringLiteral("the panel's text has its %1 %2 pixels off the %3's")
                             .arg(QLatin1String(edge))
                             .arg(off)
                             .arg(band.isEmpty() ? QStringLiteral("sample")
                                                 : QStringLiteral("band"));
            const int down = drawn.box.center().y() - ref.center().y();
            if (qAbs(down) > placeTolerance)
                wrong << QStringLiteral("the panel's text stands %1 pixels below the %2's")
                             .arg(down)
                             .arg(band.isEmpty() ? QStringLiteral("sample")
                                                 : QStringLiteral("band"));
            if (drawn.ofColour * 10 < drawn.pixels * 9)
                wrong << QStringLiteral("%1 of the panel's %2 text pixels are of the colour")
                             .arg(drawn.ofColour)
                             .arg(drawn.pixels);
            if (k->sample && sample.nearColour == 0)
                wrong << QStringLiteral("the designer's sample shows none of the colour");
        }
        // A background chosen fills the text's place, on the panel exactly.
        if (look.background.isValid()) {
            const QRgb back = onPanel(look.background);
            int shownBack = 0, designedBack = 0;
            for (int y = region.top(); y <= region.bottom(); ++y)
                for (int x = region.left(); x <= region.right(); ++x) {
                    shownBack += (panel.pixel(x, y) & 0xFFFFFF) == (back & 0xFFFFFF) ? 1 : 0;
                    designedBack += near(designer.pixel(x, y), look.background.rgb()) ? 1 : 0;
                }
            const int all = region.width() * region.height();
            if (shownBack * 2 < all)
                wrong << QStringLiteral("%1 of the panel's %2 pixels there are of the background")
                             .arg(shownBack)
                             .arg(all);
            if (designedBack * 2 < all)
                wrong << QStringLiteral("%1 of the designer's %2 pixels there are of the "
                                        "background")
                             .arg(designedBack)
                             .arg(all);
        }
        QString notes = look.note;
        if (!k->note.isEmpty())
            notes += (notes.isEmpty() ? QString() : QStringLiteral("; ")) + k->note;
        QVERIFY2(wrong.isEmpty(),
            qPrintable(where + QLatin1Char('\n') + wrong.join(QLatin1Char('\n'))
                + (notes.isEmpty() ? QString() : QStringLiteral("\n(") + notes + ')')));
    }
};

QTEST_MAIN(TestPanelLooks)
#include "tst_panellooks.moc"
