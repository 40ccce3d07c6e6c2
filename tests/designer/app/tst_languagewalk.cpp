// The language walk: in a project of three languages, every setting a
// dialog keeps per language, and every text of every kind, stays in its own
// language. Rows come from the system's own lists: the per-language records'
// members (each must have a row, checked against the record's stream) and
// the registered kinds. Dialogs are driven through their windows.
#include "../shared/dialoginput.h"
#include "../shared/richproject.h"
#include "../shared/textlistinput.h"
#include "../shared/userinput.h"
#include "app/editorcontroller.h"
#include "app/mainwindowparts.h"
#include "app/messagepane.h"
#include "app/textlistcsv.h"
#include "app/textviewer.h"
#include "base/gb2312.h"
#include "controls/alarmlist/alarmgenpage.h"
#include "controls/alarmlist/alarmlistdlg.h"
#include "controls/alarmlist/alarmlistitem.h"
#include "controls/common/exteriorwidget.h"
#include "controls/common/statedcontrol.h"
#include "controls/common/staterecords.h"
#include "controls/historydata/historydatadlg.h"
#include "controls/historydata/historydatagenpage.h"
#include "controls/historydata/historydataitem.h"
#include "controls/message/messageshowitem.h"
#include "controls/message/qmessageshow.h"
#include "controls/message/qmessageshowone.h"
#include "controls/mfbtn/mfbtndlg.h"
#include "controls/statictext/statictextdlg.h"
#include "controls/statictext/statictextitem.h"
#include "controls/statictext/statictexts.h"
#include "controls/switch/switchdlg.h"
#include "items/qsimpletextitem.h"
#include "shared/panelpicture_fixture.h"

#include <rt_globals.h>
#include <rt_testapi.h>

#include <QBitArray>
#include <QColorDialog>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QtEndian>
#include <QtTest>

namespace {

constexpr int kLanguages = 3;
// The message boxes shown, as their texts.
QStringList g_boxes;
const QStringList kLanguageNames { QStringLiteral("English"), QStringLiteral("Deutsch"),
    QStringLiteral("Francais") };

// ---- the project ------------------------------------------------------------

// The project's three languages, through its language dialog.
bool setLanguages(MainWindow& w)
{
    RichProject::confirmWith([](QDialog& d) {
        auto* dialog = qobject_cast<Zud_MulLanguageDlg*>(&d);
        if (!dialog)
            return;
        dialog->findChild<QComboBox*>(QStringLiteral("lanComboBox"))
            ->setCurrentIndex(kLanguages - 1);
        for (int i = 0; i < kLanguages; ++i)
            dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_%1").arg(i + 1))
                ->setText(kLanguageNames.at(i));
        dialog->findChild<QComboBox*>(QStringLiteral("curLanComboBox"))->setCurrentIndex(0);
    });
    w.treeController()->openNodeDialog(ProjectTree::Languages);
    Prompter::setDialogHandler(nullptr);
    return w.session().settings()->languageNames == kLanguageNames;
}

void interfaceIn(MainWindow& w, bool english)
{
    (english ? w.form().action_english : w.form().action_chinese)->trigger();
}

// A new control's every list on its last entry, then its OK; where the
// dialog refuses that, its lists go back to where they were (OK follows).
void lastEntries(ControlPreviewDialog& d)
{
    QList<QPair<QComboBox*, int>> was;
    for (QComboBox* box : d.findChildren<QComboBox*>()) {
        if (!box->isEnabled() || box->isEditable() || box->count() < 2)
            continue;
        was << qMakePair(box, box->currentIndex());
        box->setCurrentIndex(box->count() - 1);
    }
    const QStringList boxesBefore = g_boxes;
    d.accept->click();
    if (d.result() == QDialog::Accepted)
        return;
    g_boxes = boxesBefore;
    for (auto it = was.crbegin(); it != was.crend(); ++it)
        it->first->setCurrentIndex(it->second);
}

// A saved project of three languages holding one item of every registered
// kind, each made by its palette command in the interface language given:
// with its dialog's defaults, or with every list on its last entry where
// the dialog takes that. Answers what went wrong.
// With `languagesLater` the controls are placed in a project of one
// language, and the languages come after, as a user adds them to a project
// under way.
QString makeProject(const QString& folder, bool english, bool lastListEntries, bool languagesLater)
{
    MainWindow w;
    interfaceIn(w, english);
    if (!RichProject::newProject(w, folder))
        return QStringLiteral("the New command made no project");
    if (!languagesLater && !setLanguages(w))
        return QStringLiteral("the languages were not set");
    RichProject::addProjectData(w);
    QVector<ZudDrawScene*> screens { w.session().scenes().first() };
    // Eight kinds a screen: their pictures in three languages fit the
    // screen's memory.
    for (int i = 0; i < 7; ++i) {
        ZudDrawScene* screen = RichProject::newScreen(w);
        if (!screen)
            return QStringLiteral("no new screen");
        screens << screen;
    }
    const QStringList missing = RichProject::placeEveryKind(
        w, screens, 8, lastListEntries ? RichProject::ControlChoices(lastEntries) : nullptr);
    if (!missing.isEmpty())
        return QStringLiteral("kinds not placed: ") + missing.join(QStringLiteral(", "));
    if (languagesLater && !setLanguages(w))
        return QStringLiteral("the languages were not set");
    const QByteArray bytes = RichProject::saved(w, RichProject::fileIn(folder));
    if (bytes.startsWith("not "))
        return QString::fromUtf8(bytes);
    return QString();
}

// A copy of the project folder `from` in `to`, opened in the window.
QString openCopy(MainWindow& w, const QString& from, const QString& to)
{
    const QString source = QFileInfo(RichProject::fileIn(from)).absolutePath();
    const QString target = QFileInfo(RichProject::fileIn(to)).absolutePath();
    QDirIterator it(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString copy = QDir(target).filePath(QDir(source).relativeFilePath(path));
        QFile::remove(copy);
        if (!QDir().mkpath(QFileInfo(copy).absolutePath()) || !QFile::copy(path, copy))
            return QStringLiteral("not copied: ") + path;
    }
    w.createopenprodlg(RichProject::fileIn(to));
    if (!w.session().isOpen())
        return QStringLiteral("the copied project did not open");
    w.editor().undoStack()->clear();
    return QString();
}

// The project's one item of the kind.
RichProject::Placed placed(MainWindow& w, int code)
{
    for (const RichProject::Placed& p : RichProject::placedItems(w))
        if (p.code == code)
            return p;
    return { code, QString(), nullptr, nullptr };
}

// The control as the screen draws it, without what else stands there.
QImage picture(QGraphicsItem* item)
{
    const QRectF r = item->sceneBoundingRect().adjusted(-1, -1, 1, 1);
    QList<QGraphicsItem*> hidden;
    for (QGraphicsItem* other : item->scene()->items(r)) {
        if (other->isVisible() && other != item && !item->isAncestorOf(other)
            && !other->parentItem()) {
            other->hide();
            hidden << other;
        }
    }
    QImage image(r.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    item->scene()->render(&painter, QRectF(image.rect()), r);
    painter.end();
    for (QGraphicsItem* other : std::as_const(hidden))
        other->show();
    return image;
}

// The texts the control's children draw, top to bottom.
QStringList drawnTexts(QGraphicsItem* item)
{
    QStringList texts;
    for (QGraphicsItem* child : item->childItems()) {
        if (auto* text = dynamic_cast<QSimpleTextItem*>(child); text && child->isVisible())
            texts << text->text();
        texts << drawnTexts(child);
    }
    return texts;
}

using DialogInput::pressOk;
using DialogInput::showPage;

// ---- the per-language records and their members ---------------------------

// One member of a per-language record: two values of one stored length, and
// the member streamed alone.
template <typename R> struct Member
{
    QString name;
    std::function<void(R&, int)> set; // value 0 or 1
    std::function<QByteArray(const R&)> alone;
};

template <typename T> QByteArray streamed(const T& value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    ProjectStream::prepare(out);
    out << value;
    return bytes;
}

template <typename R, typename T> Member<R> member(const char* name, T R::*field, T a, T b)
{
    return { QString::fromLatin1(name), [field, a, b](R& r, int v) { r.*field = v ? b : a; },
        [field](const R& r) { return streamed(r.*field); } };
}

QColor colourOf(int v)
{
    return v ? QColor(4, 5, 6) : QColor(1, 2, 3);
}

const QList<Member<MessageStateText>>& messageMembers()
{
    using T = MessageStateText;
    static const QList<Member<T>> members {
        member("nState", &T::nState, qint16(1), qint16(2)),
        member("sText", &T::sText, QStringLiteral("a"), QStringLiteral("b")),
        member("sFont", &T::sFont, QStringLiteral("a"), QStringLiteral("b")),
        member("nFontIndex", &T::nFontIndex, qint32(1), qint32(2)),
        member("nFontSize", &T::nFontSize, qint16(1), qint16(2)),
        member("textColor", &T::textColor, colourOf(0), colourOf(1)),
        member("frameColor", &T::frameColor, colourOf(0), colourOf(1)),
        member("foreColor", &T::foreColor, colourOf(0), colourOf(1)),
        member("backColor", &T::backColor, colourOf(0), colourOf(1)),
        member("nPattern", &T::nPattern, qint32(1), qint32(2)),
    };
    return members;
}

const QList<Member<LanguageText>>& languageTextMembers()
{
    using T = LanguageText;
    static const QList<Member<T>> members {
        member("fontFamily", &T::fontFamily, QStringLiteral("a"), QStringLiteral("b")),
        member("text", &T::text, QStringLiteral("a"), QStringLiteral("b")),
        member("fontSize", &T::fontSize, qint32(1), qint32(2)),
        member("textColor", &T::textColor, colourOf(0), colourOf(1)),
        member("styleBits", &T::styleBits, qint32(1), qint32(2)),
    };
    return members;
}

const QList<Member<StaticLangText>>& staticTextMembers()
{
    using T = StaticLangText;
    const QString a = QStringLiteral("#000001"), b = QStringLiteral("#000002");
    static const QList<Member<T>> members {
        member("sText", &T::sText, QStringLiteral("a"), QStringLiteral("b")),
        member("nFontSize", &T::nFontSize, qint32(1), qint32(2)),
        member("nFontSizeIndex", &T::nFontSizeIndex, qint32(1), qint32(2)),
        member("sFontName", &T::sFontName, QStringLiteral("a"), QStringLiteral("b")),
        member("nFontIndex", &T::nFontIndex, qint32(1), qint32(2)),
        member("nAlignment", &T::nAlignment, qint32(1), qint32(2)),
        member("sFontColor", &T::sFontColor, a, b),
        member("bFitSize", &T::bFitSize, false, true),
        member("bBold", &T::bBold, false, true),
        member("bItalic", &T::bItalic, false, true),
        member("bUnderline", &T::bUnderline, false, true),
        member("sSpare", &T::sSpare, QStringLiteral("a"), QStringLiteral("b")),
        member("nPattern", &T::nPattern, qint32(1), qint32(2)),
        member("nAlpha", &T::nAlpha, qint32(1), qint32(2)),
        member("nWordInterval", &T::nWordInterval, qint32(1), qint32(2)),
        member("sBackColor", &T::sBackColor, a, b),
        member("sFrontColor", &T::sFrontColor, a, b),
    };
    return members;
}

const QList<Member<AlarmColumnTexts>>& alarmHeadingMembers()
{
    using T = AlarmColumnTexts;
    static const QList<Member<T>> members {
        member("fontSize", &T::fontSize, 1, 2),
        member("fontName", &T::fontName, QStringLiteral("a"), QStringLiteral("b")),
        member("timeText", &T::timeText, QStringLiteral("a"), QStringLiteral("b")),
        member("dateText", &T::dateText, QStringLiteral("a"), QStringLiteral("b")),
        member("messageText", &T::messageText, QStringLiteral("a"), QStringLiteral("b")),
        member("clearTimeText", &T::clearTimeText, QStringLiteral("a"), QStringLiteral("b")),
        member("clearDateText", &T::clearDateText, QStringLiteral("a"), QStringLiteral("b")),
    };
    return members;
}

const QList<Member<HisDataLanguageTitle>>& historyTitleMembers()
{
    using T = HisDataLanguageTitle;
    static const QList<Member<T>> members {
        member("timeTitle", &T::timeTitle, QStringLiteral("a"), QStringLiteral("b")),
        member("dateTitle", &T::dateTitle, QStringLiteral("a"), QStringLiteral("b")),
        member("fontSize", &T::fontSize, qint16(1), qint16(2)),
    };
    return members;
}

// The project record of a history data display whose titles are `texts`.
QByteArray historyTitleRecord(const QVector<HisDataLanguageTitle>& texts)
{
    QHistoryDataShowAttr item;
    item.languageTitles = texts;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    ProjectStream::prepare(out);
    item.save(out);
    return bytes;
}

// The project record of an alarm display whose headings are `texts`.
QByteArray alarmHeadingRecord(const QVector<AlarmColumnTexts>& texts)
{
    AlarmItem item;
    item.settings.columns = texts;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    ProjectStream::prepare(out);
    item.save(out);
    return bytes;
}

// The project record of a message display whose one state holds `texts`.
QByteArray messageRecord(const QVector<MessageStateText>& texts)
{
    QMessageShowAttr item;
    MessageState st;
    st.texts = texts;
    item.states = { st };
    item.nStateCount = 1;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    ProjectStream::prepare(out);
    item.save(out);
    return bytes;
}

QByteArray languageTextRecord(const QVector<LanguageText>& texts)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    ProjectStream::prepare(out);
    StateRecords::writeTexts(out, { texts });
    return bytes;
}

QByteArray staticTextRecord(const QVector<StaticLangText>& texts)
{
    StaticTextAttr attr;
    attr.vLanguages = texts;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    ProjectStream::prepare(out);
    attr.write(out, ProjectStream::formatVersion());
    return bytes;
}

int differing(const QByteArray& a, const QByteArray& b)
{
    int n = 0;
    for (int i = 0; i < qMin(a.size(), b.size()); ++i)
        n += a.at(i) != b.at(i) ? 1 : 0;
    return n;
}

// Empty when the members account for every byte an entry adds to its
// record, each as often as the record writes it; else what is missing.
template <typename R>
QString membersCoverRecord(
    const QList<Member<R>>& members, const std::function<QByteArray(const QVector<R>&)>& record)
{
    R base;
    for (const Member<R>& m : members)
        m.set(base, 0);
    const QByteArray one = record({ base });
    const int entry = int(record({ base, base }).size() - one.size());
    int accounted = 0;
    for (const Member<R>& m : members) {
        R flipped = base;
        m.set(flipped, 1);
        const QByteArray changed = record({ flipped });
        if (changed.size() != one.size())
            return m.name + QStringLiteral(": its two values differ in length");
        const int inRecord = differing(one, changed);
        const int alone = differing(m.alone(base), m.alone(flipped));
        if (inRecord == 0 || alone == 0 || inRecord % alone != 0)
            return m.name + QStringLiteral(": not found in the record");
        accounted += int(m.alone(base).size()) * (inRecord / alone);
    }
    if (accounted != entry)
        return QStringLiteral("the entry takes %1 bytes, the rows account for %2: a member "
                              "without a row")
            .arg(entry)
            .arg(accounted);
    return QString();
}

// ---- the dialogs' steps ----------------------------------------------------

// A colour the next colour dialog takes.
QColor g_pendingColour;

QColor stepColour(int language, int salt)
{
    return QColor(40 * language + salt, 200 - 30 * language, 17 * salt % 256);
}

// Every dialog: a colour dialog takes the pending colour, any other is
// driven by `steps` and closed with OK.
void answerDialogs(const std::function<void(QDialog&)>& steps)
{
    Prompter::setDialogHandler([steps](QDialog& d) {
        if (auto* colours = qobject_cast<QColorDialog*>(&d)) {
            colours->setCurrentColor(g_pendingColour);
            colours->accept();
            return colours->result();
        }
        if (!UserInput::shown(&d))
            return int(QDialog::Rejected);
        if (steps)
            steps(d);
        return pressOk(d);
    });
}

// A value of the member for each language, as the entry shows it.
struct Setting
{
    QString record;
    QString member;
    int kind;
    // With the dialog shown on its language `l`: sets the member there
    // through its widgets; answers the member as the entry then shows it.
    std::function<QString(QDialog&, int)> step;
    // The member of an entry of the control, as text.
    std::function<QString(QGraphicsItem*, int state, int language)> read;
    // Every state takes the value (a look shared by a language's states),
    // or only the state shown.
    bool everyState = false;
};

QString colourName(const QColor& c)
{
    return c.name();
}

template <typename F> QString readMessage(QGraphicsItem* item, int state, int language, F f)
{
    auto* m = dynamic_cast<QMessageShowAttr*>(item);
    if (!m || state >= m->states.size() || language >= m->states.at(state).texts.size())
        return QStringLiteral("(none)");
    return f(m->states.at(state).texts.at(language));
}

template <typename F> QString readStated(QGraphicsItem* item, int state, int language, F f)
{
    auto* s = dynamic_cast<StatedControl*>(item);
    if (!s || state >= s->stateTexts.size() || language >= s->stateTexts.at(state).size())
        return QStringLiteral("(none)");
    return f(s->stateTexts.at(state).at(language));
}

template <typename F> QString readStatic(QGraphicsItem* item, int, int language, F f)
{
    auto* s = dynamic_cast<StaticTextItem*>(item);
    if (!s || language >= s->textAttr().vLanguages.size())
        return QStringLiteral("(none)");
    return f(s->textAttr().vLanguages.at(language));
}

template <typename F> QString readAlarm(QGraphicsItem* item, int, int language, F f)
{
    auto* a = dynamic_cast<AlarmListItem*>(item);
    if (!a || language >= a->settings.columns.size())
        return QStringLiteral("(none)");
    return f(a->settings.columns.at(language));
}

QAlarmControlGenDlg* alarmPage(QDialog& d)
{
    auto* a = qobject_cast<AlarmListDlg*>(&d);
    return a ? a->page() : nullptr;
}

template <typename F> QString readHistory(QGraphicsItem* item, int, int language, F f)
{
    auto* h = dynamic_cast<QHistoryDataShowAttr*>(item);
    if (!h || language >= h->languageTitles.size())
        return QStringLiteral("(none)");
    return f(h->languageTitles.at(language));
}

QHisRecordDisplayGenDlg* historyPage(QDialog& d)
{
    auto* h = qobject_cast<QHistoryDataShow*>(&d);
    return h ? h->generalPage() : nullptr;
}

qMessageShowOne* messagePage(QDialog& d)
{
    auto* m = qobject_cast<qMessageShow*>(&d);
    return m ? m->page() : nullptr;
}

ExteriorWidget* exteriorPage(QDialog& d)
{
    if (auto* s = qobject_cast<SwitchDlg*>(&d))
        return s->m_exterior;
    if (auto* b = qobject_cast<MFBtnDlg*>(&d))
        return b->exteriorPage;
    return nullptr;
}

StaticTextDlg* staticPage(QDialog& d)
{
    auto* s = qobject_cast<StaticTexts*>(&d);
    return s ? s->appearancePage() : nullptr;
}

using DialogInput::retype;

// A colour button clicked with the colour the dialog then takes.
QString pickColour(QPushButton* button, const QColor& c)
{
    g_pendingColour = c;
    UserInput::click(button);
    return c.name();
}

// A spin box raised by `steps` presses of the up key.
QString raise(QSpinBox* box, int steps)
{
    UserInput::click(box);
    for (int i = 0; i < steps; ++i)
        UserInput::key(Qt::Key_Up);
    return QString::number(box->value());
}

// A spin box lowered by `steps` presses of the down key.
QString lower(QSpinBox* box, int steps)
{
    UserInput::click(box);
    for (int i = 0; i < steps; ++i)
        UserInput::key(Qt::Key_Down);
    return QString::number(box->value());
}

QString choice(QComboBox* box, int index)
{
    UserInput::choose(box, qMin(index, box->count() - 1));
    return box->currentText();
}

QList<Setting> settings()
{
    const int message = ItemIds::KindMessageShow;
    const int text = ItemIds::KindStaticText;
    QList<Setting> rows;
    const QString m = QStringLiteral("MessageStateText");
    auto msg = [&](const char* name, auto step, auto read, bool every) {
        rows << Setting { m, QString::fromLatin1(name), message, step,
            [read](QGraphicsItem* item, int s, int l) { return readMessage(item, s, l, read); },
            every };
    };
    msg(
        "sText",
        [](QDialog& d, int l) {
            qMessageShowOne* p = messagePage(d);
            UserInput::clickCell(p->tableWidget, 0, 1);
            const QString t = QStringLiteral("Msg %1").arg(l + 1);
            retype(p->plainTextEdit, t);
            return t;
        },
        [](const MessageStateText& e) { return e.sText; }, false);
    msg(
        "nFontSize",
        [](QDialog& d, int l) { return choice(messagePage(d)->fontSize, l == 1 ? 4 : 2); },
        [](const MessageStateText& e) { return QString::number(e.nFontSize); }, true);
    msg(
        "textColor",
        [](QDialog& d, int l) {
            return pickColour(messagePage(d)->pushButton_fontColor, stepColour(l, 1));
        },
        [](const MessageStateText& e) { return colourName(e.textColor); }, true);
    msg(
        "frameColor",
        [](QDialog& d, int l) {
            return pickColour(messagePage(d)->pushButton_frameColor, stepColour(l, 2));
        },
        [](const MessageStateText& e) { return colourName(e.frameColor); }, true);
    msg(
        "foreColor",
        [](QDialog& d, int l) {
            return pickColour(messagePage(d)->pushButton_foreColor, stepColour(l, 3));
        },
        [](const MessageStateText& e) { return colourName(e.foreColor); }, true);
    msg(
        "backColor",
        [](QDialog& d, int l) {
            return pickColour(messagePage(d)->pushButton_bkColor, stepColour(l, 4));
        },
        [](const MessageStateText& e) { return colourName(e.backColor); }, true);
    msg(
        "nPattern",
        [](QDialog& d, int l) {
            UserInput::choose(messagePage(d)->comboBox_style, l + 2);
            return QString::number(messagePage(d)->comboBox_style->currentIndex());
        },
        [](const MessageStateText& e) { return QString::number(e.nPattern); }, true);

    const QString lt = QStringLiteral("LanguageText");
    for (int kind : { int(ItemIds::KindSwitch), int(ItemIds::KindMfBtn) }) {
        auto stated = [&](const char* name, auto step, auto read) {
            rows << Setting { lt, QString::fromLatin1(name), kind, step,
                [read](QGraphicsItem* item, int s, int l) { return readStated(item, s, l, read); },
                false };
        };
        stated(
            "text",
            [](QDialog& d, int l) {
                const QString t = QStringLiteral("Sw %1").arg(l + 1);
                retype(exteriorPage(d)->edit_text, t);
                return t;
            },
            [](const LanguageText& e) { return e.text; });
        stated(
            "fontFamily",
            [](QDialog& d, int l) {
                // Families that draw apart where they are installed.
                QComboBox* box = exteriorPage(d)->combo_Font;
                const int at = box->findText(
                    l == 1 ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans Mono"));
                return choice(box, at >= 0 ? at : l);
            },
            [](const LanguageText& e) { return e.fontFamily; });
        stated(
            "fontSize", [](QDialog& d, int l) { return raise(exteriorPage(d)->spin_Size, 2 * l); },
            [](const LanguageText& e) { return QString::number(e.fontSize); });
        stated(
            "textColor",
            [](QDialog& d, int l) {
                return pickColour(exteriorPage(d)->btn_color, stepColour(l, 5));
            },
            [](const LanguageText& e) { return colourName(e.textColor); });
        stated(
            "styleBits",
            [](QDialog& d, int l) {
                ExteriorWidget* p = exteriorPage(d);
                UserInput::click(l == 1 ? p->btn_bold : p->btn_Italic);
                if (l == 2)
                    UserInput::click(p->btn_underline);
                UserInput::choose(p->combo_Alignment, l);
                const int bits = (l == 1 ? 1 : 2 | 8) | (l << 4);
                return QString::number(bits);
            },
            [](const LanguageText& e) { return QString::number(e.styleBits); });
    }

    const QString st = QStringLiteral("StaticLangText");
    auto stat = [&](const char* name, auto step, auto read) {
        rows << Setting { st, QString::fromLatin1(name), text, step,
            [read](QGraphicsItem* item, int s, int l) { return readStatic(item, s, l, read); },
            false };
    };
    stat(
        "sText",
        [](QDialog& d, int l) {
            const QString t = QStringLiteral("Label %1").arg(l + 1);
            retype(staticPage(d)->plainTextEdit, t);
            return t;
        },
        [](const StaticLangText& e) { return e.sText; });
    stat(
        "nFontSize", [](QDialog& d, int l) { return choice(staticPage(d)->FontSize, 12 + 3 * l); },
        [](const StaticLangText& e) { return QString::number(e.nFontSize); });
    stat(
        "sFontName", [](QDialog& d, int l) { return choice(staticPage(d)->font, l + 1); },
        [](const StaticLangText& e) { return e.sFontName; });
    stat(
        "nAlignment",
        [](QDialog& d, int l) {
            UserInput::choose(staticPage(d)->combo_Alignment, l);
            return QString::number(l == 1 ? 4 : 6);
        },
        [](const StaticLangText& e) { return QString::number(e.nAlignment); });
    stat(
        "sFontColor",
        [](QDialog& d, int l) { return pickColour(staticPage(d)->FontColor, stepColour(l, 6)); },
        [](const StaticLangText& e) { return e.sFontColor; });
    stat(
        "bFitSize",
        [](QDialog& d, int l) {
            if (l == 1)
                UserInput::click(staticPage(d)->adaptText);
            return QString::number(l == 1);
        },
        [](const StaticLangText& e) { return QString::number(e.bFitSize); });
    stat(
        "bBold",
        [](QDialog& d, int l) {
            if (l == 2)
                UserInput::click(staticPage(d)->IfBold);
            return QString::number(l == 2);
        },
        [](const StaticLangText& e) { return QString::number(e.bBold); });
    stat(
        "bItalic",
        [](QDialog& d, int l) {
            if (l == 1)
                UserInput::click(staticPage(d)->IfItalic);
            return QString::number(l == 1);
        },
        [](const StaticLangText& e) { return QString::number(e.bItalic); });
    stat(
        "bUnderline",
        [](QDialog& d, int l) {
            if (l == 2)
                UserInput::click(staticPage(d)->m_underlinecheck);
            return QString::number(l == 2);
        },
        [](const StaticLangText& e) { return QString::number(e.bUnderline); });
    stat(
        "nPattern",
        [](QDialog& d, int l) {
            UserInput::choose(staticPage(d)->Pattern, l + 1);
            return QString::number(staticPage(d)->Pattern->currentIndex());
        },
        [](const StaticLangText& e) { return QString::number(e.nPattern); });
    // The back and front colours show through a pattern: one is chosen
    // first.
    const auto patterned = [](QDialog& d) { UserInput::choose(staticPage(d)->Pattern, 2); };
    stat(
        "nAlpha", [](QDialog& d, int l) { return lower(staticPage(d)->Alpha, 3 * l); },
        [](const StaticLangText& e) { return QString::number(e.nAlpha); });
    stat(
        "nWordInterval",
        [](QDialog& d, int l) { return raise(staticPage(d)->WordInterval, l + 1); },
        [](const StaticLangText& e) { return QString::number(e.nWordInterval); });
    stat(
        "sBackColor",
        [patterned](QDialog& d, int l) {
            patterned(d);
            return pickColour(staticPage(d)->BackColor, stepColour(l, 7));
        },
        [](const StaticLangText& e) { return e.sBackColor; });
    stat(
        "sFrontColor",
        [patterned](QDialog& d, int l) {
            patterned(d);
            return pickColour(staticPage(d)->FrontColor, stepColour(l, 8));
        },
        [](const StaticLangText& e) { return e.sFrontColor; });
    const QString ah = QStringLiteral("AlarmColumnTexts");
    for (int kind : { int(ItemIds::KindAlarm), int(ItemIds::KindHisAlarm) }) {
        auto heading = [&](const char* name, QLineEdit* QAlarmControlGenDlg::*edit,
                           QString AlarmColumnTexts::*field) {
            rows << Setting { ah, QString::fromLatin1(name), kind,
                [edit](QDialog& d, int l) {
                    const QString t = QStringLiteral("H%1").arg(l + 1);
                    retype(alarmPage(d)->*edit, t);
                    return t;
                },
                [field](QGraphicsItem* item, int s, int l) {
                    return readAlarm(
                        item, s, l, [field](const AlarmColumnTexts& e) { return e.*field; });
                },
                false };
        };
        heading("timeText", &QAlarmControlGenDlg::m_timeedit, &AlarmColumnTexts::timeText);
        heading("dateText", &QAlarmControlGenDlg::m_dateedit, &AlarmColumnTexts::dateText);
        heading("messageText", &QAlarmControlGenDlg::m_msgedit, &AlarmColumnTexts::messageText);
    }
    const QString ht = QStringLiteral("HisDataLanguageTitle");
    auto title = [&](const char* name, QLineEdit* QHisRecordDisplayGenDlg::*edit,
                     QString HisDataLanguageTitle::*field) {
        rows << Setting { ht, QString::fromLatin1(name), ItemIds::KindHistoryData,
            [edit](QDialog& d, int l) {
                const QString t = QStringLiteral("T%1").arg(l + 1);
                retype(historyPage(d)->*edit, t);
                return t;
            },
            [field](QGraphicsItem* item, int s, int l) {
                return readHistory(
                    item, s, l, [field](const HisDataLanguageTitle& e) { return e.*field; });
            },
            false };
    };
    title("timeTitle", &QHisRecordDisplayGenDlg::m_timeedit, &HisDataLanguageTitle::timeTitle);
    title("dateTitle", &QHisRecordDisplayGenDlg::m_dateedit, &HisDataLanguageTitle::dateTitle);
    return rows;
}

// Members no dialog row sets, each with what holds it instead.
const QMap<QString, QString>& membersWithoutStep()
{
    static const QMap<QString, QString> members {
        { "MessageStateText.nState", "the state's own number" },
        { "MessageStateText.sFont", "the page offers one font, the same in every language" },
        { "MessageStateText.nFontIndex", "the place of that one font" },
        { "StaticLangText.nFontSizeIndex", "follows nFontSize" },
        { "StaticLangText.nFontIndex", "follows sFontName" },
        { "StaticLangText.sSpare", "no widget: kept as stored" },
        { "AlarmColumnTexts.fontSize", "one size for every language of the display, by design" },
        { "AlarmColumnTexts.fontName", "the page offers one font, the same in every language" },
        { "AlarmColumnTexts.clearTimeText",
            "no widget, and no column shows it, in the designer or on the panel: kept as stored" },
        { "AlarmColumnTexts.clearDateText",
            "no widget, and no column shows it, in the designer or on the panel: kept as stored" },
        { "HisDataLanguageTitle.fontSize",
            "one size for every language of the display, by design" },
    };
    return members;
}

// The compile folder's files; the compile's own words when it fails.
QMap<QString, QByteArray> compiledProject(MainWindow& w, QStringList* messages)
{
    const QMap<QString, QByteArray> files = RichProject::compiled(w, messages);
    if (files.isEmpty())
        for (int r = 0; r < w.messages().rowCount(); ++r)
            *messages << w.messages().rowText(r);
    return files;
}

// A compiled file of the compile folder by its name (not the archive's copy).
QByteArray compiledFile(const QMap<QString, QByteArray>& files, const QString& name)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        if (QFileInfo(it.key()).fileName() == name && !it.key().contains(QLatin1String(".zud/")))
            return it.value();
    return QByteArray();
}

// Empty when the compiled record and message block of the project's one
// message display hold, for each language, what the display holds there.
QString compiledMessages(const QMap<QString, QByteArray>& files, QGraphicsItem* item)
{
    auto* m = dynamic_cast<QMessageShowAttr*>(item);
    if (!m)
        return QStringLiteral("no message display");
    const QByteArray para = compiledFile(files, QStringLiteral("ControlPara.dat"));
    const QByteArray block = compiledFile(files, QStringLiteral("Message.dat"));
    // Every display's block, in the order of their numbers; this one's
    // record stands where the display does (another screen may hold one at
    // the same place) with its count of states.
    QByteArray record;
    QMap<int, int> blockBytes; // by the display's number
    const QRect place = m->sceneBoundingRect().toRect();
    for (int at = 0; at + 640 <= para.size(); at += 640) {
        if (quint8(para.at(at)) != ItemIds::KindMessageShow)
            continue;
        const QByteArray r = para.mid(at, 640);
        blockBytes.insert(quint8(r.at(257)),
            qFromLittleEndian<qint16>(r.constData() + 258) * kLanguages
                * QMessageShowAttr::kEntrySize);
        if (qFromLittleEndian<qint16>(r.constData() + 4) == qint16(place.x())
            && qFromLittleEndian<qint16>(r.constData() + 6) == qint16(place.y())
            && qFromLittleEndian<qint16>(r.constData() + 258) == m->nStateCount)
            record = r;
    }
    if (record.isEmpty())
        return QStringLiteral("no record of kind 35 at the display's place");
    int start = 0;
    for (auto it = blockBytes.cbegin();
         it != blockBytes.cend() && it.key() < quint8(record.at(257)); ++it)
        start += it.value();
    const int n = int(m->states.size());
    if (block.size() < start + n * kLanguages * QMessageShowAttr::kEntrySize)
        return QStringLiteral("the message block holds %1 bytes, this display's starts at %2 "
                              "(%3 states; blocks %4)")
            .arg(block.size())
            .arg(start)
            .arg(n)
            .arg(QStringList([&] {
                QStringList all;
                for (auto it = blockBytes.cbegin(); it != blockBytes.cend(); ++it)
                    all << QStringLiteral("%1:%2").arg(it.key()).arg(it.value());
                return all;
            }())
                     .join(QLatin1Char(' ')));
    for (int l = 0; l < kLanguages; ++l) {
        const int size = qFromLittleEndian<qint32>(record.constData() + 324 + 4 * l);
        if (size != m->states.first().texts.at(l).nFontSize)
            return QStringLiteral("language %1: size %2 compiled").arg(l + 1).arg(size);
        for (int s = 0; s < n; ++s) {
            const MessageStateText& e = m->states.at(s).texts.at(l);
            const char* entry
                = block.constData() + start + (l * n + s) * QMessageShowAttr::kEntrySize;
            const QColor c = e.textColor;
            const quint32 colour
                = quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
            if (qFromLittleEndian<quint32>(entry) != colour)
                return QStringLiteral("language %1, state %2: another text colour")
                    .arg(l + 1)
                    .arg(s);
            const QByteArray text = Gb2312::panelEncode(e.sText);
            if (QByteArray(entry + 4, int(text.size()) + 1) != text + '\0')
                return QStringLiteral("language %1, state %2: another text").arg(l + 1).arg(s);
        }
    }
    return QString();
}

// ---- the panel ---------------------------------------------------------------

// Members whose values the designer and the panel draw alike, and why.
const QMap<QString, QString>& drawnAlike()
{
    static const QMap<QString, QString> members {
        { "StaticLangText.nAlpha",
            "goes to the text's own fill colours, which the text does not paint: no pixel "
            "shows it, in the designer or on the panel" },
    };
    return members;
}

// The panel's language register and the register that shows its screen's
// number.
constexpr int kLanguageRegister = 4003;
constexpr int kScreenNumberRegister = 3919;

// The pixels of the place where two pictures differ, row by row.
QBitArray differing(const QImage& a, const QImage& b, const QRect& place)
{
    QBitArray out(place.width() * place.height());
    const QRect r = place & a.rect() & b.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF))
                out.setBit((y - place.top()) * place.width() + x - place.left());
    return out;
}

// Empty when the panel shows the control in each of its languages as the
// designer draws it in that language (the main window's language selector
// on it) wherever the designer draws the languages apart, and when the
// languages are drawn apart wherever `differ` says they differ. The other
// controls of the rich project that overlap the control are deleted first
// (selected on its screen, the Delete command), and the project compiled
// through the window. What the panel draws alike in every language (live
// values, alarm rows) is the panel pictures walk's. Else what is wrong.
QString panelShowsEachLanguage(MainWindow& w, int code, const std::function<bool(int, int)>& differ)
{
    const RichProject::Placed p = placed(w, code);
    w.editor().setCurrentSceneIndex(int(w.session().scenes().indexOf(p.scene)));
    w.showSceneInView(p.scene);
    p.scene->clearSelection();
    bool overlapped = false;
    for (QGraphicsItem* other : p.scene->topLevelItems()) {
        if (other != p.item && other->isVisible()
            && other->sceneBoundingRect().intersects(p.item->sceneBoundingRect())) {
            other->setSelected(true);
            overlapped = true;
        }
    }
    if (overlapped)
        w.form().action_delete->trigger();
    p.scene->clearSelection();
    QStringList messages;
    if (compiledProject(w, &messages).isEmpty())
        return messages.join('\n');

    const QSize size(w.session().settings()->nScreenWidth, w.session().settings()->nScreenHeight);
    const int selected = w.parts().languageCombo->currentIndex();
    QImage designer[kLanguages];
    QRect place;
    for (int l = 0; l < kLanguages; ++l) {
        if (!UserInput::choose(w.parts().languageCombo, l))
            return QStringLiteral("the language selector takes no language %1").arg(l + 1);
        designer[l] = PanelPicture::designerPicture(p.scene);
        place |= PanelPicture::footprint(p.scene, p.item);
    }
    UserInput::choose(w.parts().languageCombo, selected);
    // The panel draws a part in its rectangle only.
    place &= p.item->sceneBoundingRect().toRect();
    QStringList found;
    QBitArray apart(place.width() * place.height());
    for (int a = 0; a < kLanguages; ++a)
        for (int b = a + 1; b < kLanguages; ++b) {
            const QBitArray d = differing(designer[a], designer[b], place);
            if (differ(a, b) && d.count(true) == 0)
                found << QStringLiteral("the designer draws languages %1 and %2 alike")
                             .arg(a + 1)
                             .arg(b + 1);
            apart |= d;
        }

    const QString root = w.build().compileThread()->folder().root();
    if (rt_test_start(root.toUtf8().constData(), qgetenv("PANELWEFT_PROGRAM_DIR").constData(),
            size.width(), size.height(), 0)
        != 1)
        return QStringLiteral("the panel did not start on the compiled project");
    // The control's screen, as the project's screen control asks for it.
    const int number = p.scene->m_number.toInt();
    system_parameter[0x20] = 1;
    system_parameter[0x21] = quint8(number);
    for (int i = 0; i < 50 && rt_test_local_word(kScreenNumberRegister) != number; ++i)
        rt_test_advance(200);
    if (rt_test_local_word(kScreenNumberRegister) != number) {
        rt_test_stop();
        return QStringLiteral("the panel does not show screen %1").arg(number);
    }
    for (int l : { 1, 2, 0 }) {
        LocalWord[kLanguageRegister] = quint16(l);
        rt_test_advance(2000);
        const QImage panel = PanelPicture::panelFrame(size);
        const QString name = QStringLiteral("language-%1-%2").arg(code).arg(l + 1);
        PanelPicture::saveSideBySide(name, designer[l], panel, place.adjusted(-2, -2, 2, 2));
        const QBitArray wrong = differing(designer[l], panel, place) & apart;
        if (const int pixels = int(wrong.count(true))) {
            QRect box;
            for (int i = 0; i < wrong.size(); ++i)
                if (wrong.testBit(i))
                    box |= QRect(
                        place.left() + i % place.width(), place.top() + i / place.width(), 1, 1);
            found << QStringLiteral("language %1: %2 pixels of the language's own differ in "
                                    "(%3, %4, %5 x %6)")
                         .arg(l + 1)
                         .arg(pixels)
                         .arg(box.x())
                         .arg(box.y())
                         .arg(box.width())
                         .arg(box.height());
        }
    }
    rt_test_stop();
    return found.join(QStringLiteral("; "));
}

// ---- the text list ---------------------------------------------------------

// The kinds whose texts are of one language only, and why: none now; the
// drop-down list's further languages go to the panel's file of list texts.
const QMap<int, QString>& oneLanguageKinds()
{
    static const QMap<int, QString> kinds {};
    return kinds;
}

// The kinds whose texts reach the panel drawn into the control's pictures
// rather than as text bytes of a compiled file.
const QMap<int, QString>& drawnTextKinds()
{
    static const QMap<int, QString> kinds {
        { ItemIds::KindSwitch, "drawn into each state's picture, language by language" },
        { ItemIds::KindMfBtn, "drawn into each state's picture, language by language" },
        { ItemIds::KindStaticText, "drawn into the control's picture, language by language" },
        { ItemIds::KindAlarm, "headings drawn into the picture of each language" },
        { ItemIds::KindHisAlarm, "headings drawn into the picture of each language" },
        { ItemIds::KindHistoryData, "titles drawn into the picture of each language" },
        { ItemIds::KindMessageBoard, "no record: painted into the screen's background" },
        { ItemIds::KindScheduler, "no record: painted into the screen's background" },
    };
    return kinds;
}

// The drawn kinds whose languages the panel does not show apart yet, and why.
const QMap<int, QString>& oneLanguageOnThePanel()
{
    static const QMap<int, QString> kinds {
        { ItemIds::KindMessageBoard,
            "painted into the screen's background in the language the designer shows at the "
            "compile: the panel shows that language whatever its language register says" },
        { ItemIds::KindScheduler,
            "painted into the screen's background in the language the designer shows at the "
            "compile; the carried schedule draws its text in the colour of its box" },
    };
    return kinds;
}

// The kinds whose texts reach neither a compiled file nor a picture, and why:
// the walk holds them to the text list, the save and the reopen.
const QMap<int, QString>& unshownTextKinds()
{
    static const QMap<int, QString> kinds {
        { ItemIds::KindFunctionSelect,
            "no record, painted into the screen's background with a fixed label" },
    };
    return kinds;
}

// The kinds whose children an edit draws anew in the interface language,
// and what they draw.
const QMap<int, QString>& redrawnInTheInterfaceLanguage()
{
    static const QMap<int, QString> kinds {
        { ItemIds::KindRecipeTable, "the table's titles the designer shows" },
    };
    return kinds;
}

// A text for a state and language, short enough for every field and for
// the narrowest cell that draws it whole.
QString walkText(int, int state, int language, const QString& prefix = QString())
{
    return QStringLiteral("%3%1s%2").arg(prefix).arg(state).arg(language + 1);
}

// The texts the walk gives the item's rows: `languages` of each, then "-".
QStringList walkTexts(int code, int states, int languages, const QString& prefix = QString())
{
    QStringList texts;
    for (int s = 0; s < states; ++s)
        for (int l = 0; l < kLanguages; ++l)
            texts << (l < languages ? walkText(code, s, l, prefix) : QStringLiteral("-"));
    return texts;
}

} // namespace

class TestLanguageWalk : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        bEnglishUi = 1;
        Prompter::reset();
    }
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
        bEnglishUi = 1;
        Prompter::reset();
        g_boxes.clear();
        Prompter::setBoxHandler([this](const PromptRequest& r) {
            g_boxes << r.text;
            return QMessageBox::Ok;
        });
    }
    void cleanup()
    {
        rt_test_stop();
        Prompter::reset();
        m_home.reset();
    }

    // Every member of a per-language record has a row below, or a reason
    // why no dialog sets it; the record's stream is the list of members.
    void everyMemberHasARow()
    {
        QString gap = membersCoverRecord<MessageStateText>(
            messageMembers(), [](const QVector<MessageStateText>& t) { return messageRecord(t); });
        QVERIFY2(gap.isEmpty(), qPrintable("MessageStateText: " + gap));
        gap = membersCoverRecord<LanguageText>(languageTextMembers(),
            [](const QVector<LanguageText>& t) { return languageTextRecord(t); });
        QVERIFY2(gap.isEmpty(), qPrintable("LanguageText: " + gap));
        gap = membersCoverRecord<StaticLangText>(staticTextMembers(),
            [](const QVector<StaticLangText>& t) { return staticTextRecord(t); });
        QVERIFY2(gap.isEmpty(), qPrintable("StaticLangText: " + gap));
        gap = membersCoverRecord<AlarmColumnTexts>(alarmHeadingMembers(),
            [](const QVector<AlarmColumnTexts>& t) { return alarmHeadingRecord(t); });
        QVERIFY2(gap.isEmpty(), qPrintable("AlarmColumnTexts: " + gap));
        gap = membersCoverRecord<HisDataLanguageTitle>(historyTitleMembers(),
            [](const QVector<HisDataLanguageTitle>& t) { return historyTitleRecord(t); });
        QVERIFY2(gap.isEmpty(), qPrintable("HisDataLanguageTitle: " + gap));

        QStringList names;
        for (const auto& m : messageMembers())
            names << "MessageStateText." + m.name;
        for (const auto& m : languageTextMembers())
            names << "LanguageText." + m.name;
        for (const auto& m : staticTextMembers())
            names << "StaticLangText." + m.name;
        for (const auto& m : alarmHeadingMembers())
            names << "AlarmColumnTexts." + m.name;
        for (const auto& m : historyTitleMembers())
            names << "HisDataLanguageTitle." + m.name;
        QSet<QString> stepped;
        for (const Setting& s : settings())
            stepped << s.record + '.' + s.member;
        for (const QString& name : std::as_const(names))
            QVERIFY2(stepped.contains(name) || membersWithoutStep().contains(name),
                qPrintable(name + " has no row"));
        // Every kind whose controls hold one of these records has its rows.
        QSet<int> kinds;
        for (const Setting& s : settings())
            kinds << s.kind;
        for (int code : ControlKinds::codes()) {
            std::unique_ptr<QGraphicsItem> item(ControlKinds::find(code)->create());
            const bool holds = dynamic_cast<QMessageShowAttr*>(item.get())
                || dynamic_cast<StatedControl*>(item.get())
                || dynamic_cast<StaticTextItem*>(item.get())
                || dynamic_cast<AlarmListItem*>(item.get())
                || dynamic_cast<QHistoryDataShowAttr*>(item.get());
            QVERIFY2(!holds || kinds.contains(code), qPrintable(QString::number(code)));
        }
    }

    // Each setting set in the second and in the third language through the
    // dialog's language selector leaves the other languages as they were;
    // a state added while a language is shown takes that language's look;
    // the values stay through a save and a reopen.
    void settingStaysInItsLanguage_data()
    {
        QTest::addColumn<int>("row");
        const QList<Setting> rows = settings();
        for (int i = 0; i < rows.size(); ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 (kind %3)")
                                         .arg(rows.at(i).record, rows.at(i).member)
                                         .arg(rows.at(i).kind)))
                << i;
    }
    void settingStaysInItsLanguage()
    {
        QFETCH(int, row);
        const Setting setting = settings().at(row);
        const QString made = project(true);
        QVERIFY2(made.isEmpty(), qPrintable(made));
        MainWindow w;
        const QString opened = openCopy(w, projectFolder(true), m_home->path());
        QVERIFY2(opened.isEmpty(), qPrintable(opened));
        auto item = [&] { return placed(w, setting.kind).item; };
        QVERIFY(item());
        auto states = [&] {
            if (auto* m = dynamic_cast<QMessageShowAttr*>(item()))
                return int(m->states.size());
            if (auto* s = dynamic_cast<StatedControl*>(item()))
                return int(s->stateTexts.size());
            return 1;
        };
        auto values = [&] {
            QStringList all;
            for (int s = 0; s < states(); ++s)
                for (int l = 0; l < kLanguages; ++l)
                    all << setting.read(item(), s, l);
            return all;
        };
        const int statesBefore = states();
        const QStringList before = values();
        QString expected[kLanguages];
        for (int language = 1; language < kLanguages; ++language) {
            answerDialogs([&](QDialog& d) {
                QComboBox* selector = nullptr;
                QWidget* page = nullptr;
                if (qMessageShowOne* p = messagePage(d)) {
                    selector = p->lanCombox;
                    page = p;
                } else if (ExteriorWidget* p = exteriorPage(d)) {
                    selector = p->lanCombox;
                    page = p;
                } else if (StaticTextDlg* p = staticPage(d)) {
                    selector = p->lanCombox;
                    page = p;
                } else if (QAlarmControlGenDlg* p = alarmPage(d)) {
                    selector = p->lanCombox;
                    page = p;
                } else if (QHisRecordDisplayGenDlg* p = historyPage(d)) {
                    selector = p->lanCombox;
                    page = p;
                }
                if (!page || !showPage(page) || !UserInput::choose(selector, language))
                    return;
                expected[language] = setting.step(d, language);
                // A state more while this language is shown.
                if (qMessageShowOne* p = messagePage(d); p && language == 1)
                    raise(p->spinBox_total, 1);
            });
            w.editor().openItemProperties(item());
            Prompter::setDialogHandler(nullptr);
        }
        QVERIFY2(g_boxes.isEmpty(), qPrintable(g_boxes.join('\n')));
        auto check = [&](const char* when) {
            for (int s = 0; s < states(); ++s) {
                for (int l = 0; l < kLanguages; ++l) {
                    const QString shown = setting.read(item(), s, l);
                    const bool added = s >= statesBefore;
                    QString want
                        = added ? setting.read(item(), 0, l) : before.value(s * kLanguages + l);
                    if (l > 0 && (setting.everyState || s == 0))
                        want = expected[l];
                    if (added && !setting.everyState)
                        continue; // a new state's own text
                    QVERIFY2(shown == want,
                        qPrintable(QStringLiteral("%1: state %2, language %3: %4, not %5")
                                       .arg(QString::fromLatin1(when))
                                       .arg(s)
                                       .arg(l + 1)
                                       .arg(shown, want)));
                }
            }
        };
        QVERIFY2(expected[1] != before.value(1) || expected[2] != before.value(2),
            "the steps changed nothing");
        check("after the dialogs");
        if (QTest::currentTestFailed())
            return;
        const QString file = RichProject::fileIn(m_home->path());
        QVERIFY(!RichProject::saved(w, file).startsWith("not "));
        w.closeProject();
        w.createopenprodlg(file);
        QVERIFY(w.session().isOpen());
        check("after reopening");
        if (drawnTextKinds().contains(setting.kind)) {
            // The setting reaches the panel in the control's pictures: each
            // language shows its own, apart where the values differ.
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            const bool shows = !drawnAlike().contains(setting.record + '.' + setting.member);
            const QString onPanel = panelShowsEachLanguage(w, setting.kind, [&](int a, int b) {
                return shows && setting.read(item(), 0, a) != setting.read(item(), 0, b);
            });
            QVERIFY2(onPanel.isEmpty(), qPrintable(onPanel));
        }
        if (setting.kind != ItemIds::KindMessageShow)
            return;
        // The message display's record and message block carry each
        // language's own size, texts and text colours.
        QStringList messages;
        const QMap<QString, QByteArray> compiled = compiledProject(w, &messages);
        QVERIFY2(!compiled.isEmpty(), qPrintable(messages.join('\n')));
        QCOMPARE(compiledMessages(compiled, item()), QString());
    }

    // The text list of a project in three languages shows every text of
    // every kind in each language; a text typed into its cell and a text
    // imported from its file stay with the control, through a save and a
    // reopen, and reach the compiled files; after the reopen every control
    // shows the language the selector shows.
    void textsOfEveryLanguage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("languagesLater");
        for (const bool later : { false, true }) {
            for (int code : ControlKinds::codes()) {
                const ControlKind* kind = ControlKinds::find(code);
                QTest::newRow(qPrintable(
                    QStringLiteral("%1 %2%3")
                        .arg(code)
                        .arg(QString::fromUtf8(kind->englishName ? kind->englishName : ""))
                        .arg(later ? ", languages added after" : "")))
                    << code << later;
            }
        }
    }
    void textsOfEveryLanguage()
    {
        QFETCH(int, code);
        QFETCH(bool, languagesLater);
        const QString made = project(true, false, languagesLater);
        QVERIFY2(made.isEmpty(), qPrintable(made));
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QString opened
            = openCopy(w, projectFolder(true, false, languagesLater), m_home->path());
        QVERIFY2(opened.isEmpty(), qPrintable(opened));
        QGraphicsItem* item = placed(w, code).item;
        QVERIFY2(item, "the project holds no item of the kind");
        auto* control = dynamic_cast<QItemGroup*>(item);
        const ItemTextTable table = control ? control->textTable() : ItemTextTable();
        if (table.states.isEmpty()) {
            // No texts: the list shows no row of it.
            QCOMPARE(TextListInput::through(w, item, {}), QStringList());
            return;
        }
        int states = 0;
        for (qint32 s : table.states)
            states = qMax(states, int(s) + 1);
        // Texts of no language are the kinds' listed above; every other kind
        // takes a text in each language, also one it lacks so far.
        QCOMPARE(table.languages.isEmpty(), oneLanguageKinds().contains(code));
        const int languages = table.languages.isEmpty() ? 1 : kLanguages;

        // Typed into each cell.
        const QStringList typed = walkTexts(code, states, languages);
        QCOMPARE(TextListInput::through(w, item,
                     [&](TextViewer& list, const QList<int>& rows) {
                         QCOMPARE(rows.size(), states);
                         for (int s = 0; s < states; ++s)
                             for (int l = 0; l < languages; ++l)
                                 QVERIFY(TextListInput::typeIntoCell(
                                     list.tableWidget, rows.at(s), 3 + l, walkText(code, s, l)));
                     }),
            typed);
        QCOMPARE(TextListInput::through(w, item, {}), typed);

        // Imported from the list's own file, every language changed there.
        const QString csv = QDir(m_home->path()).filePath(QStringLiteral("texts.csv"));
        Prompter::setSaveFileHandler(
            [&csv](const QString&, const QString&, const QString&) { return csv; });
        Prompter::setOpenFileHandler(
            [&csv](const QString&, const QString&, const QString&) { return csv; });
        const QStringList imported = walkTexts(code, states, languages, QStringLiteral("i"));
        QCOMPARE(TextListInput::through(w, item,
                     [&](TextViewer& list, const QList<int>& rows) {
                         UserInput::click(list.btn_Export);
                         QFile file(csv);
                         QVERIFY(file.open(QIODevice::ReadOnly));
                         QVector<TextListCsv::Line> lines;
                         QVERIFY(TextListCsv::read(file.readAll(), &lines));
                         file.close();
                         for (int s = 0; s < states; ++s) {
                             TextListCsv::Line& line = lines[rows.at(s)];
                             QCOMPARE(line.texts.mid(0, languages),
                                 typed.mid(s * kLanguages, languages));
                             for (int l = 0; l < languages; ++l)
                                 line.texts[l] = walkText(code, s, l, QStringLiteral("i"));
                         }
                         QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                         file.write(TextListCsv::write(kLanguageNames, lines));
                         file.close();
                         UserInput::click(list.btn_Import);
                     }),
            imported);
        QVERIFY2(g_boxes.contains(QStringLiteral("The text imported successfully")),
            qPrintable(g_boxes.join('\n')));

        // The third language shown, saved, reopened.
        QVERIFY(UserInput::choose(w.parts().languageCombo, 2));
        const QString file = RichProject::fileIn(m_home->path());
        QVERIFY(!RichProject::saved(w, file).startsWith("not "));
        w.closeProject();
        w.createopenprodlg(file);
        QVERIFY(w.session().isOpen());
        const int selected = w.parts().languageCombo->currentIndex();
        QVERIFY(selected >= 0 && selected < kLanguages);
        item = placed(w, code).item;
        QVERIFY(item);
        // It shows the language the selector shows: showing that language
        // again changes no pixel.
        control = dynamic_cast<QItemGroup*>(item);
        const QImage shown = picture(item);
        control->setLanguage(selected);
        QVERIFY2(picture(item) == shown, "the control shows another language than the selector");
        QCOMPARE(TextListInput::through(w, item, {}), imported);

        // Each language's texts in the compiled files, unless drawn.
        QStringList messages;
        const QMap<QString, QByteArray> compiled = compiledProject(w, &messages);
        QVERIFY2(!compiled.isEmpty(), qPrintable(messages.join('\n')));
        if (unshownTextKinds().contains(code))
            return;
        if (drawnTextKinds().contains(code)) {
            // Each language draws its own texts: the texts the control's
            // children draw, language by language.
            QList<QStringList> languages;
            for (int l = 0; l < kLanguages && languages.size() == l; ++l) {
                control->setLanguage(l);
                const QStringList drawn = drawnTexts(item);
                QVERIFY2(!drawn.isEmpty() && !languages.contains(drawn),
                    qPrintable(
                        QStringLiteral("language %1 draws %2").arg(l + 1).arg(drawn.join(", "))));
                QVERIFY2(drawn.join(' ').contains(walkText(code, 0, l, QStringLiteral("i")))
                        || drawn.join(' ').contains(walkText(code, 1, l, QStringLiteral("i"))),
                    qPrintable(
                        QStringLiteral("language %1 draws %2").arg(l + 1).arg(drawn.join(", "))));
                languages << drawn;
            }
            control->setLanguage(selected);
            // Where the operator sees them: the panel shows each language's
            // own texts, as the designer draws them in that language.
            const QString onPanel = panelShowsEachLanguage(w, code, [](int, int) { return true; });
            const QByteArray notYet = oneLanguageOnThePanel().value(code).toUtf8();
            if (!notYet.isEmpty())
                QEXPECT_FAIL("", notYet.constData(), Abort);
            QVERIFY2(onPanel.isEmpty(), qPrintable(onPanel));
            return;
        }
        QByteArray all;
        for (const QByteArray& bytes : compiled)
            all += bytes;
        QStringList lost;
        for (const QString& text : imported)
            if (text != QLatin1String("-") && !all.contains(Gb2312::panelEncode(text)))
                lost << text;
        QVERIFY2(lost.isEmpty(), qPrintable("not compiled: " + lost.join(", ")));
    }

    // Every control made in one interface language keeps every setting, byte
    // for byte, when its dialog is opened in the other and closed with OK.
    void otherInterfaceKeepsEveryControl_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("madeInEnglish");
        QTest::addColumn<bool>("lastListEntries");
        for (bool last : { false, true }) {
            for (bool english : { false, true }) {
                for (int code : ControlKinds::codes()) {
                    const ControlKind* kind = ControlKinds::find(code);
                    if (!kind->propertyDialog)
                        continue;
                    const QString name
                        = QString::fromUtf8(kind->englishName ? kind->englishName : "");
                    QTest::newRow(qPrintable(
                        QStringLiteral("%1 %2, made in %3%4")
                            .arg(code)
                            .arg(name,
                                english ? QStringLiteral("English") : QStringLiteral("Chinese"),
                                last ? QStringLiteral(", lists on their last entry") : QString())))
                        << code << english << last;
                }
            }
        }
    }
    void otherInterfaceKeepsEveryControl()
    {
        QFETCH(int, code);
        QFETCH(bool, madeInEnglish);
        QFETCH(bool, lastListEntries);
        const QString made = project(madeInEnglish, lastListEntries);
        QVERIFY2(made.isEmpty(), qPrintable(made));
        bEnglishUi = madeInEnglish ? 0 : 1;
        MainWindow w;
        interfaceIn(w, !madeInEnglish);
        const QString opened
            = openCopy(w, projectFolder(madeInEnglish, lastListEntries), m_home->path());
        QVERIFY2(opened.isEmpty(), qPrintable(opened));
        const RichProject::Placed p = placed(w, code);
        QVERIFY2(p.item, "the project holds no item of the kind");
        const auto before = RichProject::parts(w);
        QStringList shown;
        Prompter::setDialogHandler([&shown](QDialog& d) {
            shown << QString::fromLatin1(d.metaObject()->className());
            return pressOk(d);
        });
        w.editor().setCurrentSceneIndex(int(w.session().scenes().indexOf(p.scene)));
        w.showSceneInView(p.scene);
        p.scene->clearSelection();
        p.item->setSelected(true);
        w.editor().openItemProperties(p.item);
        if (redrawnInTheInterfaceLanguage().contains(code)) {
            // What it draws follows the interface: once more in the language
            // it was made in, its settings are all that is left to compare.
            interfaceIn(w, madeInEnglish);
            w.editor().openItemProperties(placed(w, code).item);
        }
        Prompter::setDialogHandler(nullptr);
        QVERIFY2(!shown.isEmpty(), "no dialog opened");
        QVERIFY2(g_boxes.isEmpty(), qPrintable(g_boxes.join('\n')));
        const QString parted = RichProject::whereTheyPart(before, RichProject::parts(w));
        QVERIFY2(parted.isEmpty(), qPrintable(parted));
    }

private:
    // The project of every kind in three languages, made once for each
    // interface language.
    QString project(bool english, bool lastListEntries = false, bool languagesLater = false)
    {
        const int key = projectKey(english, lastListEntries, languagesLater);
        if (m_projects.contains(key))
            return QString();
        auto folder = std::make_shared<QTemporaryDir>();
        bEnglishUi = english ? 1 : 0;
        const QString failure
            = makeProject(folder->path(), english, lastListEntries, languagesLater);
        bEnglishUi = 1;
        // What the making said is no part of the row.
        g_boxes.clear();
        if (failure.isEmpty())
            m_projects.insert(key, folder);
        return failure;
    }
    QString projectFolder(
        bool english, bool lastListEntries = false, bool languagesLater = false) const
    {
        return m_projects.value(projectKey(english, lastListEntries, languagesLater))->path();
    }
    static int projectKey(bool english, bool lastListEntries, bool languagesLater)
    {
        return (english ? 1 : 0) + (lastListEntries ? 2 : 0) + (languagesLater ? 4 : 0);
    }

    std::unique_ptr<QTemporaryDir> m_home;
    QMap<int, std::shared_ptr<QTemporaryDir>> m_projects;
};

QTEST_MAIN(TestLanguageWalk)
#include "tst_languagewalk.moc"
