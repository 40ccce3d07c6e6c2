// The general page of the history data display dialog.
#include "controls/historydata/historydatagenpage.h"

#include "controls/common/colourswatch.h"
#include "controls/common/scaledform.h"
#include "editor/editorhost.h"
#include "editor/formtools.h"
#include "project/projectsettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

using namespace FormTools;

// The form's texts; those the dialog sets in code are picked by language.
static const FormText ui("QHisRecordDisplayGenDlg");

namespace {

// The order is that of the rows in m_tfontsizecmb, and fontSizeChosen() indexes this array by row.
// Its bound of 4 must change together with the number of entries.
const int kFontSizes[] = { 12, 16, 24, 48 };

// The button is also the context object of the connection, so the handler goes away with it. The
// window is looked up at click time, when the page already sits in its dialog.
QPushButton* swatch(QWidget* parent, const char* name, int x, int y)
{
    auto* b = place<QPushButton>(parent, name, x, y, 71, 23);
    b->setFocusPolicy(Qt::NoFocus);
    QObject::connect(b, &QPushButton::clicked, b, [b] { ColourSwatch::choose(b, b->window()); });
    return b;
}

// Gives at least one name: without a host, settings or names the list is just "1". Together with
// the cut at kMaxStoredLanguages this matches projectLanguageCount(), so the rows of lanCombox and
// the records of the working copy agree in number.
QStringList projectLanguageNames()
{
    const ProjectSettings* s = editorHost() ? editorHost()->projectSettings() : nullptr;
    QStringList names = s ? s->languageNames : QStringList();
    if (names.isEmpty())
        names << QStringLiteral("1");
    return names.mid(0, QHistoryDataShowAttr::kMaxStoredLanguages);
}

} // namespace

// m_loaded is false until setDefaults() at the end sets it, so nothing the constructor puts into
// the widgets is taken for user input.
QHisRecordDisplayGenDlg::QHisRecordDisplayGenDlg(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QHisRecordDisplayGenDlg"));
    resize(514, 393);

    auto* text = place<QGroupBox>(this, "groupBox", 10, 10, 241, 91);
    label(text, "label_6", 15, 25, 81, 23, ui("文 本 色："));
    m_fontcolorbtn = swatch(text, "m_fontcolorbtn", 100, 25);
    label(text, "label_7", 15, 58, 81, 23, ui("行    数："));
    m_rowspin = place<QSpinBox>(text, "m_rowspin", 100, 58, 91, 23);
    // The spin box clamps whatever is put into it later: a display with 25 rows would be shown,
    // and saved, with 20. The range also keeps the cast to qint16 in saveToItem() lossless.
    m_rowspin->setRange(0, 20);
    m_rowspin->setValue(5);

    auto* grid = place<QGroupBox>(this, "groupBox_3", 10, 110, 241, 91);
    grid->setTitle(ui("格线"));
    m_verticalcheck = place<QCheckBox>(grid, "m_verticalcheck", 15, 25, 101, 20);
    m_verticalcheck->setText(ui("垂直"));
    m_horizontalcheck = place<QCheckBox>(grid, "m_horizontalcheck", 120, 25, 111, 20);
    m_horizontalcheck->setText(ui("水平"));
    label(grid, "label_4", 15, 58, 81, 23, ui("颜    色："));
    m_linecolorbtn = swatch(grid, "m_linecolorbtn", 100, 58);

    label(this, "lanLabel", 25, 215, 71, 23, ui("语   言："));
    lanCombox = place<QComboBox>(this, "lanCombox", 110, 215, 141, 23);

    auto* date = place<QGroupBox>(this, "groupBox_5", 10, 250, 241, 101);
    m_datecheck = place<QCheckBox>(date, "m_datecheck", 15, 20, 201, 20);
    m_datecheck->setText(ui("日期显示"));
    m_datecheck->setFocusPolicy(Qt::NoFocus);
    label(date, "m_datalable", 15, 58, 81, 23, ui("日    期："));
    m_dateedit = place<QLineEdit>(date, "m_dateedit", 100, 58, 131, 23);

    auto* title = place<QGroupBox>(this, "groupBox_4", 262, 10, 241, 141);
    title->setTitle(ui("标题列"));
    label(title, "label_18", 15, 25, 81, 23, ui("字    体："));
    m_tfontcmb = place<QComboBox>(title, "m_tfontcmb", 100, 25, 131, 23);
    label(title, "label_17", 15, 55, 81, 23, ui("字体大小："));
    m_tfontsizecmb = place<QComboBox>(title, "m_tfontsizecmb", 100, 55, 131, 23);
    for (int size : kFontSizes)
        m_tfontsizecmb->addItem(QString::number(size));
    label(title, "label_16", 15, 85, 81, 23, ui("背 景 色："));
    BG_Color = swatch(title, "BG_Color", 100, 85);
    label(title, "label_19", 15, 112, 81, 23, ui("文字颜色："));
    Text_Color = swatch(title, "Text_Color", 100, 112);

    auto* fill = place<QGroupBox>(this, "groupBox_2", 262, 160, 241, 81);
    fill->setTitle(ui("填充"));
    label(fill, "label_2", 15, 22, 81, 23, ui("前 景 色："));
    FG_Color = swatch(fill, "FG_Color", 100, 22);
    label(fill, "label_8", 15, 50, 81, 23, ui("边 框 色："));
    Frame_Color = swatch(fill, "Frame_Color", 100, 50);

    auto* time = place<QGroupBox>(this, "groupBox_6", 262, 250, 241, 101);
    m_timecheck = place<QCheckBox>(time, "m_timecheck", 15, 20, 201, 20);
    m_timecheck->setText(ui("时间显示"));
    m_timecheck->setFocusPolicy(Qt::NoFocus);
    label(time, "m_timelable", 15, 58, 81, 23, ui("时    间："));
    m_timeedit = place<QLineEdit>(time, "m_timeedit", 100, 58, 131, 23);
    // Puts the row count directly after the header font size in the tab order, against the order
    // in which the two were created.
    setTabOrder(m_tfontsizecmb, m_rowspin);

    // Has to be filled before setDefaults(), which makes one title record for each row of this
    // list.
    lanCombox->addItems(projectLanguageNames());
    // The single font on offer, so the family that saveToItem() stores is this one, whatever
    // family the loaded records name.
    m_tfontcmb->addItem(historyDataDefaultFont());

    connect(
        lanCombox, &QComboBox::currentIndexChanged, this, &QHisRecordDisplayGenDlg::languageChosen);
    connect(m_tfontsizecmb, &QComboBox::currentIndexChanged, this,
        &QHisRecordDisplayGenDlg::fontSizeChosen);
    // Typed text goes straight into the record of the current language, so switching languages
    // needs no separate save step. While m_loaded is false, text set by code is not written back.
    connect(m_timeedit, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (HisDataLanguageTitle* r = m_loaded ? currentTitles() : nullptr)
            r->timeTitle = t;
    });
    connect(m_dateedit, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (HisDataLanguageTitle* r = m_loaded ? currentTitles() : nullptr)
            r->dateTitle = t;
    });
    setDefaults();
    ScaledForm::hook(this);
}

// Returns a pointer into titles, or null when the list has no current row or no record for it.
// Resizing or reassigning titles invalidates the pointer, so fetch it anew for each use.
HisDataLanguageTitle* QHisRecordDisplayGenDlg::currentTitles()
{
    const int i = lanCombox->currentIndex();
    return i >= 0 && i < titles.size() ? &titles[i] : nullptr;
}

// Clears m_loaded for the whole run, because the setters below fire the same signals as the user
// does. Setting it again at the end is what brings the handlers to life.
void QHisRecordDisplayGenDlg::setDefaults()
{
    m_loaded = false;
    ColourSwatch::show(FG_Color, QColor(224, 224, 224));
    ColourSwatch::show(Frame_Color, QColor(0, 0, 0));
    ColourSwatch::show(m_linecolorbtn, QColor(0, 192, 0));
    ColourSwatch::show(BG_Color, QColor(255, 255, 0));
    ColourSwatch::show(Text_Color, QColor(0, 0, 0));
    ColourSwatch::show(m_fontcolorbtn, QColor(0, 0, 0));
    m_verticalcheck->setChecked(true);
    m_horizontalcheck->setChecked(true);
    m_timecheck->setChecked(true);
    m_datecheck->setChecked(true);
    m_rowspin->setValue(5);
    const QString time = FormTools::text("Time", "时间");
    const QString date = FormTools::text("Date", "日期");
    m_timeedit->setText(time);
    m_dateedit->setText(date);
    m_tfontcmb->setCurrentIndex(m_tfontcmb->findText(historyDataDefaultFont()));
    lanCombox->setCurrentIndex(0);
    titles.clear();
    // One record per row of lanCombox, so currentTitles() finds a record for whichever language is
    // chosen.
    for (int i = 0; i < lanCombox->count(); ++i) {
        HisDataLanguageTitle t;
        t.timeTitle = time;
        t.dateTitle = date;
        titles << t;
    }
    // Row 1 is size 16. As m_loaded is still false, fontSizeChosen() does not run through, and the
    // records keep the size they were constructed with.
    m_tfontsizecmb->setCurrentIndex(1);
    m_loaded = true;
}

// Shows the settings of the working copy under the same m_loaded guard as setDefaults(). The page
// takes its own copy of the titles, so w need not outlive the call.
void QHisRecordDisplayGenDlg::loadItem(const QHistoryDataShowAttr* w)
{
    if (!w) {
        setDefaults();
        return;
    }
    m_loaded = false;
    ColourSwatch::show(FG_Color, w->fillColor);
    ColourSwatch::show(Frame_Color, w->frameColor);
    ColourSwatch::show(m_linecolorbtn, w->gridColor);
    ColourSwatch::show(BG_Color, w->titleBackColor);
    ColourSwatch::show(Text_Color, w->titleTextColor);
    ColourSwatch::show(m_fontcolorbtn, w->dataTextColor);
    m_verticalcheck->setChecked(w->verticalLines);
    m_horizontalcheck->setChecked(w->horizontalLines);
    m_timecheck->setChecked(w->showTime);
    m_datecheck->setChecked(w->showDate);
    m_rowspin->setValue(w->rowCount);
    // The working copy holds one record per project language.
    titles = w->languageTitles;
    // Makes the records match the rows of the list even if the two counts differ: surplus records
    // are dropped and missing ones get default values.
    titles.resize(lanCombox->count());
    // An index outside the records falls back to the first language: with two records, 1 is kept
    // while 2 or -1 becomes 0.
    const int language = w->currentLanguageIndex >= 0 && w->currentLanguageIndex < titles.size()
        ? w->currentLanguageIndex
        : 0;
    // Select the language first, since currentTitles() below goes by the current row.
    lanCombox->setCurrentIndex(language);
    if (const HisDataLanguageTitle* t = currentTitles()) {
        m_timeedit->setText(t->timeTitle);
        m_dateedit->setText(t->dateTitle);
        // The size is matched by its text: 24 selects row 2.
        m_tfontsizecmb->setCurrentIndex(m_tfontsizecmb->findText(QString::number(t->fontSize)));
    }
    m_loaded = true;
}

// Writes into the new display that acceptForm() builds. The security record, the item flags and
// the item names are filled in by the dialog and the other pages.
void QHisRecordDisplayGenDlg::saveToItem(QHistoryDataShowAttr* c) const
{
    c->fillColor = ColourSwatch::colour(FG_Color);
    c->frameColor = ColourSwatch::colour(Frame_Color);
    c->gridColor = ColourSwatch::colour(m_linecolorbtn);
    c->titleBackColor = ColourSwatch::colour(BG_Color);
    c->titleTextColor = ColourSwatch::colour(Text_Color);
    c->dataTextColor = ColourSwatch::colour(m_fontcolorbtn);
    c->horizontalLines = m_horizontalcheck->isChecked();
    c->verticalLines = m_verticalcheck->isChecked();
    c->showTime = m_timecheck->isChecked();
    c->showDate = m_datecheck->isChecked();
    c->rowCount = qint16(m_rowspin->value());
    c->titleFontFamily = m_tfontcmb->currentText();
    c->titleFontSize = qint16(m_tfontsizecmb->currentText().toInt());
    // A list without a current row reports -1, which is stored as the first language.
    c->currentLanguageIndex = qMax(0, lanCombox->currentIndex());
    c->languageCount = lanCombox->count();
    // Holds as many records as the languageCount stored above, because both setDefaults() and
    // loadItem() size it by the rows of lanCombox.
    c->languageTitles = titles;
}

// When this runs the list has already moved, so currentTitles() is the record of the new language.
// The texts of the previous one were stored while they were typed.
void QHisRecordDisplayGenDlg::languageChosen(int index)
{
    if (!m_loaded)
        return;
    if (const HisDataLanguageTitle* t = currentTitles()) {
        const bool was = m_loaded;
        // The two texts come from the record itself, so the edit handlers are held off while they
        // are shown.
        m_loaded = false;
        m_dateedit->setText(t->dateTitle);
        m_timeedit->setText(t->timeTitle);
        m_loaded = was;
    }
    // Tells the data page to follow. During loading the early return above suppresses this.
    emit sendCurLan(index);
}

// One size serves the headers of all languages: choosing row 3 writes 48 into every record. An
// index outside the four rows, such as -1 for no selection, gives 12.
void QHisRecordDisplayGenDlg::fontSizeChosen(int index)
{
    if (!m_loaded)
        return;
    const int size = index >= 0 && index < 4 ? kFontSizes[index] : 12;
    for (HisDataLanguageTitle& t : titles)
        t.fontSize = qint16(size);
}

// Selecting the row runs languageChosen(), which shows the titles and emits sendCurLan in turn.
// The comparison ends that exchange once both pages agree.
void QHisRecordDisplayGenDlg::getCurLan(int language)
{
    if (language != lanCombox->currentIndex())
        lanCombox->setCurrentIndex(language);
}
