/*
 * Edits the look of an alarm list and its column headings, which exist once per project language.
 * The headings, fonts and sizes are written into the page's own columns as the user types, always
 * into the entry of the language selected in the list. The other values stay in their widgets
 * until storeSettings collects everything into settings. loadFromItem fills the page and does not
 * change the item. Many setters fire the same handlers as the user's edits, so the columns must be
 * in place before the widgets are filled.
 */
#include "controls/alarmlist/alarmgenpage.h"

#include "base/projectstream.h"
#include "controls/alarmlist/alarmlistitem.h"
#include "controls/common/colourswatch.h"
#include "editor/editorhost.h"
#include "editor/formtools.h"
#include "project/projectsettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

using namespace FormTools;

// The form's texts; those the dialog sets in code are picked by language.
static const FormText ui("QAlarmControlGenDlg");

namespace {

// There is always at least one name, even without an editor host or project settings. The language
// list is therefore never empty, and fitColumns always leaves at least one entry.
QStringList projectLanguages()
{
    const ProjectSettings* s = editorHost() ? editorHost()->projectSettings() : nullptr;
    if (s && !s->languageNames.isEmpty())
        return s->languageNames;
    return { text("Language 1", "语言1") };
}

// The index is returned as the project holds it. setDefaults limits it to the rows of the language
// list.
int projectCurrentLanguage()
{
    const ProjectSettings* s = editorHost() ? editorHost()->projectSettings() : nullptr;
    return s ? s->currentLanguage : 0;
}

QPushButton* swatch(QWidget* parent, const char* name, int x, int y)
{
    auto* b = place<QPushButton>(parent, name, x, y, 111, 23);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

// Adding the first rows to a combo box selects one and fires its handler. m_initialised is still
// false then, so current and languageChanged ignore these signals while columns is empty.
QAlarmControlGenDlg::QAlarmControlGenDlg(QWidget* parent)
    : QWidget(parent)
{
    build();
    lanCombox->addItems(projectLanguages());
    fontCombox->addItem(AlarmLists::defaultFont());
    fontCombox->setCurrentIndex(0);
    m_initialised = true;
}

void QAlarmControlGenDlg::build()
{
    setObjectName(QStringLiteral("QAlarmControlGenDlg"));
    setWindowTitle(QStringLiteral("Form"));
    resize(584, 357);

    auto* title = place<QGroupBox>(this, "groupBox_4", 10, 10, 281, 231);
    title->setTitle(ui("标题填充"));
    label(title, "lanLabel", 10, 25, 81, 23, ui("语   言："), true);
    lanCombox = place<QComboBox>(title, "lanCombox", 100, 25, 161, 23);
    label(title, "label_16", 10, 58, 81, 23, ui("背 景 色："), true);
    m_tbackcolorbtn = swatch(title, "m_tbackcolorbtn", 100, 58);
    label(title, "label_19", 10, 91, 81, 23, ui("文字颜色："), true);
    m_ttextcolorbtn = swatch(title, "m_ttextcolorbtn", 100, 91);
    label(title, "fontLabel", 10, 124, 81, 23, ui("字    体："), true);
    fontCombox = place<QComboBox>(title, "fontCombox", 100, 124, 161, 23);
    label(title, "fontSizeLabel", 10, 157, 81, 23, ui("大    小："), true);
    fontSize = place<QComboBox>(title, "fontSize", 100, 157, 161, 23);
    // The rows keep the order of AlarmLists::fontSizes, because fontSizeChanged uses the row
    // number as an index into that list.
    for (int size : AlarmLists::fontSizes())
        fontSize->addItem(QString::number(size));
    fontSize->setEditable(false);
    fontSize->setInputMethodHints(Qt::ImhDigitsOnly);
    label(title, "label_20", 10, 190, 81, 23, ui("消    息："), true);
    m_msgedit = place<QLineEdit>(title, "m_msgedit", 100, 190, 161, 23);

    auto* dateBox = place<QGroupBox>(this, "groupBox_5", 10, 250, 281, 91);
    m_datecheck = place<QCheckBox>(dateBox, "m_datecheck", 10, 15, 181, 23);
    m_datecheck->setText(ui("日期显示"));
    m_datalable = label(dateBox, "m_datalable", 10, 50, 81, 23, ui("日    期："), true);
    m_dateedit = place<QLineEdit>(dateBox, "m_dateedit", 100, 50, 161, 23);

    auto* border = place<QGroupBox>(this, "groupBox_2", 300, 10, 271, 91);
    border->setTitle(ui("边框填充"));
    label(border, "label_8", 10, 25, 81, 23, ui("边框色："), true);
    m_fframcolorbtn = swatch(border, "m_fframcolorbtn", 100, 25);
    label(border, "label_9", 10, 58, 81, 23, ui("背景色:"), true);
    m_fbackcolorbtn = swatch(border, "m_fbackcolorbtn", 100, 58);

    auto* textBox = place<QGroupBox>(this, "groupBox", 300, 110, 271, 131);
    textBox->setTitle(ui("文本属性"));
    label(textBox, "label_6", 10, 30, 81, 23, ui("文 本 色："), true);
    m_fontcolorbtn = swatch(textBox, "m_fontcolorbtn", 100, 30);
    label(textBox, "label_7", 10, 75, 81, 23, ui("行    数："), true);
    m_rowspin = place<QSpinBox>(textBox, "m_rowspin", 100, 75, 111, 23);
    // The box limits what it is given, so a stored count of 50 shows as 20 and is stored as 20.
    m_rowspin->setRange(AlarmLists::kMinRows, AlarmLists::kMaxRows);
    m_rowspin->setValue(5);

    auto* timeBox = place<QGroupBox>(this, "groupBox_3", 300, 250, 271, 91);
    m_timecheck = place<QCheckBox>(timeBox, "m_timecheck", 10, 15, 181, 23);
    m_timecheck->setText(ui("时间显示"));
    m_timelable = label(timeBox, "m_timelable", 10, 50, 81, 23, ui("时    间："), true);
    m_timeedit = place<QLineEdit>(timeBox, "m_timeedit", 100, 50, 161, 23);

    setTabOrder(m_timeedit, m_dateedit);
    setTabOrder(m_dateedit, m_msgedit);
    setTabOrder(m_msgedit, m_fontcolorbtn);
    setTabOrder(m_fontcolorbtn, m_rowspin);

    connect(lanCombox, qOverload<int>(&QComboBox::currentIndexChanged), this,
        [this](int i) { languageChanged(i); });
    connect(fontSize, qOverload<int>(&QComboBox::currentIndexChanged), this,
        [this](int i) { fontSizeChanged(i); });
    connect(fontCombox, &QComboBox::currentTextChanged, this, [this](const QString& s) {
        if (AlarmColumnTexts* e = current())
            e->fontName = s;
    });
    // Connects one edit field to one member of AlarmColumnTexts. The entry is looked up at each
    // change, not when connecting, so the same connection serves whichever language is selected.
    const auto heading = [this](QLineEdit* edit, QString AlarmColumnTexts::*field) {
        connect(edit, &QLineEdit::textChanged, this, [this, field](const QString& s) {
            if (AlarmColumnTexts* e = current())
                e->*field = s;
        });
    };
    heading(m_timeedit, &AlarmColumnTexts::timeText);
    heading(m_dateedit, &AlarmColumnTexts::dateText);
    heading(m_msgedit, &AlarmColumnTexts::messageText);
    // clicked is sent for the user's clicks but not for setChecked. Code that sets these boxes
    // must call followChecks itself, as setDefaults and loadFromItem do.
    connect(m_timecheck, &QCheckBox::clicked, this, [this] { followChecks(); });
    connect(m_datecheck, &QCheckBox::clicked, this, [this] { followChecks(); });
    for (QPushButton* b :
        { m_tbackcolorbtn, m_ttextcolorbtn, m_fontcolorbtn, m_fframcolorbtn, m_fbackcolorbtn })
        connect(b, &QPushButton::clicked, this, [this, b] { ColourSwatch::choose(b, this); });
}

// Returns the entry of the selected language, or null before the page is ready or when the row has
// no entry. The pointer leads into columns, so it must not be kept across a change of that list's
// length or contents.
AlarmColumnTexts* QAlarmControlGenDlg::current()
{
    if (!m_initialised)
        return nullptr;
    const int i = lanCombox->currentIndex();
    return i >= 0 && i < columns.size() ? &columns[i] : nullptr;
}

// Makes the list as long as the language list. With three languages, a list of one entry at size
// 24 gets two default entries at size 24, and a list of five loses its last two.
void QAlarmControlGenDlg::fitColumns(QVector<AlarmColumnTexts>& list) const
{
    const int languages = lanCombox->count();
    const int size = list.isEmpty() ? 16 : list.first().fontSize;
    while (list.size() < languages)
        list << AlarmLists::defaultColumn(false, size);
    list.resize(languages);
}

// A size that is not offered gives row -1, which clears the selection. fontSizeChanged ignores
// that row, so the stored sizes stay.
void QAlarmControlGenDlg::selectFontSize(int size)
{
    fontSize->setCurrentIndex(fontSize->findText(QString::number(size)));
}

void QAlarmControlGenDlg::setDefaults()
{
    settings = AlarmDisplaySettings();
    // The list is emptied first because fitColumns keeps the entries it finds, and headings from
    // an earlier item would otherwise remain.
    columns.clear();
    fitColumns(columns);
    fontCombox->setCurrentIndex(0);
    selectFontSize(16);
    ColourSwatch::show(m_fbackcolorbtn, QColor(224, 224, 224));
    ColourSwatch::show(m_fframcolorbtn, QColor(0, 0, 0));
    ColourSwatch::show(m_tbackcolorbtn, QColor(255, 255, 0));
    ColourSwatch::show(m_ttextcolorbtn, QColor(0, 0, 0));
    ColourSwatch::show(m_fontcolorbtn, QColor(0, 0, 0));
    // With three languages, a project index of 7 becomes row 2 and a negative one becomes row 0.
    const int shown = qBound(0, projectCurrentLanguage(), lanCombox->count() - 1);
    // Selecting the row that is already current sends no signal, so the fields are then filled by
    // a direct call.
    if (lanCombox->currentIndex() == shown)
        languageChanged(shown);
    else
        lanCombox->setCurrentIndex(shown);
    m_timecheck->setChecked(true);
    m_datecheck->setChecked(true);
    followChecks();
    // The edits reach only the language shown: it takes the headings of the
    // interface language, the others keep the Chinese ones.
    const AlarmColumnTexts interfaceTexts = AlarmLists::defaultColumn(bEnglishUi != 0);
    // Setting the text fires the heading handlers, and these write the new headings into the entry
    // of the selected language.
    m_timeedit->setText(interfaceTexts.timeText);
    m_dateedit->setText(interfaceTexts.dateText);
    m_msgedit->setText(interfaceTexts.messageText);
}

void QAlarmControlGenDlg::loadFromItem(const AlarmListItem* item)
{
    if (!item) {
        setDefaults();
        return;
    }
    // The page works on this copy. The item keeps its old values whatever is edited here.
    settings = item->settings;
    // The first alarm list edited after a project of an older format was
    // opened takes the default font size, once for the project. Its
    // headings were typed by the user and stay.
    if (ProjectStream::takeOpenedFileUpgrade()) {
        // Only the display's size is set here. The fontSizeChanged call further down passes it on
        // to every language.
        settings.fontSize = 16;
        for (AlarmColumnTexts& c : settings.columns)
            c.fontName = AlarmLists::defaultFont();
    }
    // One entry per project language, whatever count the control stored.
    fitColumns(settings.columns);
    settings.fontName = AlarmLists::defaultFont();
    // The working list is set before the widgets below, since their handlers write into it.
    columns = settings.columns;
    ColourSwatch::show(m_fframcolorbtn, settings.frameColor);
    ColourSwatch::show(m_fbackcolorbtn, settings.frameBackColor);
    ColourSwatch::show(m_tbackcolorbtn, settings.titleBackColor);
    ColourSwatch::show(m_ttextcolorbtn, settings.titleTextColor);
    ColourSwatch::show(m_fontcolorbtn, settings.textColor);
    fontCombox->setCurrentIndex(0);
    {
        // The signal is held back only inside this block, so the direct call that follows is the
        // one place where the size is spread.
        const QSignalBlocker quiet(fontSize);
        selectFontSize(settings.fontSize);
    }
    // Every language takes the display's size, also when the list already
    // stood on it and so sent no change.
    fontSizeChanged(fontSize->currentIndex());
    m_timecheck->setChecked(settings.showTime);
    m_datecheck->setChecked(settings.showDate);
    m_rowspin->setValue(settings.rowCount);
    followChecks();
    // A stored language index counts only if the project still has as many languages as when the
    // list was stored. With a stored count of 3, index 2 and now four languages, the page starts
    // at language 0.
    if (settings.languageCount != lanCombox->count() || settings.currentLanguage < 0
        || settings.currentLanguage >= lanCombox->count())
        settings.currentLanguage = 0;
    // The signal is blocked and languageChanged is called directly, so the fields are filled
    // exactly once, also when the row does not change.
    const QSignalBlocker quiet(lanCombox);
    lanCombox->setCurrentIndex(settings.currentLanguage);
    languageChanged(settings.currentLanguage);
}

void QAlarmControlGenDlg::languageChanged(int index)
{
    if (!m_initialised || index < 0 || index >= columns.size())
        return;
    // The entry is copied because the setters below fire handlers that write into columns. The
    // language list already stands on this row, so they write the same entry that is being shown.
    const AlarmColumnTexts e = columns.at(index);
    selectFontSize(e.fontSize);
    const int font = fontCombox->findText(e.fontName);
    // A font the list does not offer falls back to the first row.
    fontCombox->setCurrentIndex(font >= 0 ? font : 0);
    m_timeedit->setText(e.timeText);
    m_dateedit->setText(e.dateText);
    m_msgedit->setText(e.messageText);
}

// Takes a row of the size list, not a size. Row -1, sent when nothing is selected, is ignored.
void QAlarmControlGenDlg::fontSizeChanged(int index)
{
    AlarmColumnTexts* e = current();
    if (!e || index < 0 || index >= AlarmLists::fontSizes().size())
        return;
    e->fontSize = AlarmLists::fontSizes().at(index);
    // All languages share one size.
    const int size = e->fontSize;
    for (AlarmColumnTexts& c : columns)
        c.fontSize = size;
}

// Unchecking a box only greys out its heading. The text stays in the field and in columns, so it
// is there again when the box is checked.
void QAlarmControlGenDlg::followChecks()
{
    m_timeedit->setEnabled(m_timecheck->isChecked());
    m_timelable->setEnabled(m_timecheck->isChecked());
    m_dateedit->setEnabled(m_datecheck->isChecked());
    m_datalable->setEnabled(m_datecheck->isChecked());
}

// Writes into settings only; passing them on to a control is left to the caller. Values without a
// widget, such as extraValue, extraFlag and textList, keep what was loaded.
void QAlarmControlGenDlg::storeSettings()
{
    settings.frameColor = ColourSwatch::colour(m_fframcolorbtn);
    settings.frameBackColor = ColourSwatch::colour(m_fbackcolorbtn);
    settings.titleBackColor = ColourSwatch::colour(m_tbackcolorbtn);
    settings.titleTextColor = ColourSwatch::colour(m_ttextcolorbtn);
    settings.textColor = ColourSwatch::colour(m_fontcolorbtn);
    settings.fontSize = fontSize->currentText().toInt();
    settings.fontName = fontCombox->currentText();
    settings.rowCount = m_rowspin->value();
    settings.showTime = m_timecheck->isChecked();
    settings.showDate = m_datecheck->isChecked();
    settings.currentLanguage = lanCombox->currentIndex();
    // The number of languages is stored with the selected index so that a later loadFromItem can
    // tell whether that index still fits the project.
    settings.languageCount = lanCombox->count();
    settings.columns = columns;
}
