// The static text dialog's appearance page.
#include "controls/statictext/statictextdlg.h"

#include "base/projectstream.h"
#include "controls/common/colourswatch.h"
#include "controls/common/scaledform.h"
#include "controls/common/storedchoice.h"
#include "controls/statictext/statictextitem.h"
#include "editor/editorhost.h"
#include "editor/formtools.h"
#include "items/fillpatterns.h"
#include "items/itemhandle.h"
#include "project/projectsettings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QIntValidator>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

using namespace FormTools;

// The form's texts; those the dialog sets in code are picked by language.
static const FormText ui("StaticTextDlg");

namespace {

// Null when there is no editor host or the host has no project settings; the constructor then
// falls back to one language.
const ProjectSettings* settings()
{
    return editorHost() ? editorHost()->projectSettings() : nullptr;
}

// Red, green and blue as "r+g+b".
QString rgbText(const QColor& c)
{
    return QStringLiteral("%1+%2+%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

} // namespace

// Turns a row of the alignment list into the code an item's entry stores: 1 gives 4, 2 gives 6,
// and anything else, 0 included, gives 5 (centred).
int alignmentCode(int position)
{
    switch (position) {
    case 1:
        return 4;
    case 2:
        return 6;
    default:
        return 5;
    }
}

// The reverse of alignmentCode() for the codes 4, 5 and 6. The caller picks the result for other
// codes; with `otherwise` 0 they count as centred.
int alignmentPosition(int code, int otherwise)
{
    switch (code) {
    case 5:
        return 0;
    case 4:
        return 1;
    case 6:
        return 2;
    default:
        return otherwise;
    }
}

// buildForm() has already connected the slots, so filling the lists here fires them. They do
// nothing because `loaded` stays false until initDefaults() or loadAttr() has run.
StaticTextDlg::StaticTextDlg(QWidget* parent)
    : QWidget(parent)
{
    buildForm();
    // The sizes 5..256; 16 is the panel's usual size.
    for (int size = 5; size <= 256; ++size)
        FontSize->addItem(QString::number(size));
    // The list must be editable before it gets a validator, since the validator belongs to its
    // edit field. Row and size are tied by row = size - 5, so 16 stands at row 11.
    FontSize->setEditable(true);
    FontSize->setValidator(new QIntValidator(5, 256, FontSize));
    FontSize->setCurrentIndex(FontSize->findText(QStringLiteral("16")));
    const ProjectSettings* s = settings();
    QStringList names = s ? s->languageNames : QStringList();
    if (names.isEmpty())
        names.append(text("Language 1", "语言1"));
    // One entry per row of lanCombox, in the same order; the row number is the index into `texts`.
    // As `names` is never empty here, there is at least one entry.
    texts.resize(names.size());
    lanCombox->addItems(names);
    // A stored language beyond the list is pulled to its last row: 5 with three names selects row
    // 2.
    lanCombox->setCurrentIndex(s ? qBound(0, int(s->currentLanguage), int(names.size()) - 1) : 0);
    selectFamily(defaultFamily(), true);
    FillPatterns::fillCombo(Pattern, bEnglishUi != 0);
    plainTextEdit->setFocus();
    ScaledForm::hook(this);
}

StaticTextDlg::~StaticTextDlg() = default;

// Creates the controls at fixed places and connects them. The sizes and languages are filled in by
// the constructor, which needs these controls to exist.
void StaticTextDlg::buildForm()
{
    setObjectName(QStringLiteral("StaticTextDlg"));
    resize(552, 450);
    plainTextEdit = place<QPlainTextEdit>(this, "plainTextEdit", 10, 10, 531, 111);
    plainTextEdit->setFrameShape(QFrame::WinPanel);
    groupBox_4 = place<QGroupBox>(this, "groupBox_4", 10, 130, 261, 81);
    IfItalic = place<QCheckBox>(groupBox_4, "IfItalic", 20, 15, 100, 22);
    IfItalic->setText(ui("斜体"));
    IfBold = place<QCheckBox>(groupBox_4, "IfBold", 140, 15, 100, 22);
    IfBold->setText(ui("粗体"));
    adaptText = place<QCheckBox>(groupBox_4, "adaptText", 20, 48, 100, 22);
    adaptText->setText(ui("自适应"));
    m_underlinecheck = place<QCheckBox>(groupBox_4, "m_underlinecheck", 140, 48, 100, 22);
    m_underlinecheck->setText(ui("下划线"));
    groupBox_2 = place<QGroupBox>(this, "groupBox_2", 280, 130, 261, 81);
    lanLabel_2 = label(groupBox_2, "lanLabel_2", 10, 12, 81, 25, ui("透明度："), true);
    Alpha = place<QSpinBox>(groupBox_2, "Alpha", 100, 12, 141, 25);
    Alpha->setRange(0, 255);
    Alpha->setValue(255);
    lanLabel = label(groupBox_2, "lanLabel", 10, 45, 81, 25, ui("语 言："), true);
    lanCombox = place<QComboBox>(groupBox_2, "lanCombox", 100, 45, 141, 25);
    // Font, spacing, size, alignment; then text colour, fill colours, pattern.
    groupBox = place<QGroupBox>(this, "groupBox", 10, 220, 261, 221);
    groupBox->setTitle(ui("属性"));
    label_7 = label(groupBox, "label_7", 10, 30, 71, 25, ui("字 体："), true);
    font = place<QComboBox>(groupBox, "font", 90, 30, 161, 25);
    // Filled before the constructor calls defaultFamily(), which searches this list.
    font->addItems(QFontDatabase::families());
    // A family the list lacks (one the panel has) can be typed.
    font->setEditable(true);
    label_6 = label(groupBox, "label_6", 10, 75, 71, 25, ui("字 距："), true);
    WordInterval = place<QSpinBox>(groupBox, "WordInterval", 90, 75, 161, 25);
    // The same upper limit as StaticTextAttr::kMaxWordInterval, the largest value read() accepts
    // for the later languages.
    WordInterval->setRange(0, 99);
    label_4 = label(groupBox, "label_4", 10, 120, 71, 25, ui("大 小："), true);
    FontSize = place<QComboBox>(groupBox, "FontSize", 90, 120, 161, 25);
    label_type_5 = label(groupBox, "label_type_5", 10, 165, 71, 25, ui("对 齐："), true);
    combo_Alignment = place<QComboBox>(groupBox, "combo_Alignment", 90, 165, 161, 25);
    // The row order is a rule: centred, left, right are the positions 0, 1, 2 that alignmentCode()
    // and alignmentPosition() work with.
    fill(combo_Alignment, ui({ "居中", "左对齐", "右对齐" }));
    groupBox_3 = place<QGroupBox>(this, "groupBox_3", 280, 220, 261, 221);
    groupBox_3->setTitle(ui("填充"));
    // Narrower labels leave the pattern list room for its longest name
    // beside its picture.
    label_5 = label(groupBox_3, "label_5", 5, 30, 56, 25, ui("颜  色："), true);
    FontColor = place<QPushButton>(groupBox_3, "FontColor", 65, 30, 186, 25);
    label_11 = label(groupBox_3, "label_11", 5, 75, 56, 25, ui("背景色："), true);
    BackColor = place<QPushButton>(groupBox_3, "BackColor", 65, 75, 186, 25);
    label_13 = label(groupBox_3, "label_13", 5, 120, 56, 25, ui("前景色："), true);
    FrontColor = place<QPushButton>(groupBox_3, "FrontColor", 65, 120, 186, 25);
    label_10 = label(groupBox_3, "label_10", 5, 165, 56, 25, ui("样  式："), true);
    Pattern = place<QComboBox>(groupBox_3, "Pattern", 65, 165, 193, 25);
    // Without a focus policy a click on a colour button leaves the keyboard focus where it was,
    // for example in the text field.
    for (QPushButton* b : { FontColor, BackColor, FrontColor })
        b->setFocusPolicy(Qt::NoFocus);
    // Links each slot named on_<object>_<signal> to the child with that object name, so it must
    // come after the controls are made. Renaming a control or its slot alone drops the link
    // without a build error.
    QMetaObject::connectSlotsByName(this);
}

QString StaticTextDlg::defaultFamily() const
{
    // The panel's usual family, by its English name where the machine lacks
    // it; a family it lacks is drawn by a substitute.
    const QString yahei = QCoreApplication::translate("StaticTextDlg", "微软雅黑");
    if (font->findText(yahei, Qt::MatchExactly) >= 0)
        return yahei;
    return QCoreApplication::translate("StaticTextDlg", "Microsoft YaHei");
}

// Shows a family without storing it. An empty family is replaced by the default one only when
// `fallBack` is set; otherwise the field is left empty.
void StaticTextDlg::selectFamily(const QString& family, bool fallBack)
{
    const QString shown = family.isEmpty() && fallBack ? defaultFamily() : family;
    // Only shown: the entry keeps its family, also one the list lacks, which
    // stands in the edit field.
    const QSignalBlocker block(font);
    const int i = font->findText(shown, Qt::MatchExactly);
    // For a family not in the list the index is -1, which clears the edit field, so the name has
    // to be written after this call.
    font->setCurrentIndex(i);
    if (i < 0)
        font->setEditText(shown);
}

// Size and alignment, with their labels, are open to the user only while fitting is off.
void StaticTextDlg::setFitEnabled(bool fit)
{
    for (QWidget* w : { static_cast<QWidget*>(FontSize), static_cast<QWidget*>(label_4),
             static_cast<QWidget*>(combo_Alignment), static_cast<QWidget*>(label_type_5) })
        w->setEnabled(!fit);
}

// The entry that edits go to, or null when no language is selected, so that nothing is written to
// a wrong one. currentEntry() is for reading and falls back to the first entry instead. The
// pointer holds as long as `texts` is not resized.
StaticLangText* StaticTextDlg::entry()
{
    const int i = lanCombox->currentIndex();
    return i >= 0 && i < texts.size() ? &texts[i] : nullptr;
}

const StaticLangText* StaticTextDlg::currentEntry() const
{
    if (texts.isEmpty())
        return nullptr;
    const int i = lanCombox->currentIndex();
    return &texts.at(i >= 0 && i < texts.size() ? i : 0);
}

QColor StaticTextDlg::fontColor() const
{
    const StaticLangText* e = currentEntry();
    return e ? QColor(e->sFontColor) : QColor(Qt::black);
}

// Sets up the page for a new text: every language gets the same entry. The controls are set first
// and the entries last, so whatever the slots might store on the way is overwritten.
void StaticTextDlg::initDefaults()
{
    plainTextEdit->setPlainText(QStringLiteral("TEXT"));
    FontSize->setCurrentIndex(FontSize->findText(QStringLiteral("16")));
    selectFamily(defaultFamily(), true);
    combo_Alignment->setCurrentIndex(0);
    for (QCheckBox* b : { IfBold, IfItalic, adaptText, m_underlinecheck })
        b->setChecked(false);
    WordInterval->setValue(0);
    Alpha->setValue(255);
    Pattern->setCurrentIndex(0);
    ColourSwatch::show(FontColor, QColor(Qt::black));
    ColourSwatch::show(BackColor, QColor(Qt::white));
    ColourSwatch::show(FrontColor, QColor(Qt::red));
    StaticLangText e;
    e.sText = QStringLiteral("TEXT");
    e.nFontSize = 16;
    e.nFontSizeIndex = FontSize->currentIndex();
    // Taken from the list after selectFamily(), so the entries name the family that is really
    // shown; its index is -1 if the list lacks it.
    e.sFontName = font->currentText();
    e.nFontIndex = font->currentIndex();
    // Entries of the page hold positions, so 0 means centred here; the struct's own default of 5
    // is an item code.
    e.nAlignment = 0;
    for (StaticLangText& t : texts)
        t = e;
    setFitEnabled(false);
    // From here on the slots store what the user changes.
    loaded = true;
}

// Brings the item to `n` entries: surplus ones are cut from the end, missing ones are appended
// with default values. It works on a copy of the attributes and hands that back in one call. A
// negative `n` counts as 0.
void StaticTextDlg::resizeItemLanguages(StaticTextItem* item, int n)
{
    StaticTextAttr attr = item->textAttr();
    n = qMax(0, n);
    if (attr.vLanguages.size() > n)
        attr.vLanguages.resize(n);
    if (attr.vLanguages.size() < n) {
        // Also changes the family shown on the page. loadAttr() selects the right one afterwards.
        selectFamily(defaultFamily(), true);
        StaticLangText e;
        e.sFontName = font->currentText();
        e.nFontIndex = font->currentIndex();
        // Code 0 is none of 4, 5 and 6, so loadAttr() turns it into position 0, centred.
        e.nAlignment = 0;
        while (attr.vLanguages.size() < n)
            attr.vLanguages.append(e);
    }
    attr.nLanguageCount = int(attr.vLanguages.size());
    item->setTextAttr(attr);
}

// Fills the page from an item, or with defaults when `copy` is null. The item itself is changed
// too: its entries are brought to the project's number of languages.
void StaticTextDlg::loadAttr(StaticTextItem* copy)
{
    if (!copy) {
        initDefaults();
        return;
    }
    const QString name = copy->name();
    const int languages = int(texts.size());
    // If the item was stored with another number of languages, its selected language is dropped
    // and the first one is shown. The test must come before the resize, which overwrites
    // nLanguageCount.
    if (copy->textAttr().nLanguageCount != languages) {
        StaticTextAttr attr = copy->textAttr();
        attr.nCurrentLanguage = 0;
        copy->setTextAttr(attr);
    }
    resizeItemLanguages(copy, languages);
    // Read after the resize, so there is an entry for each index below `languages`.
    const StaticTextAttr& a = copy->textAttr();
    for (int i = 0; i < languages; ++i) {
        StaticLangText e = a.vLanguages.at(i);
        // From codes to the page's positions, so that nAlignment can be used directly as a row;
        // saveAttr() turns it back.
        e.nAlignment = alignmentPosition(e.nAlignment, 0);
        texts[i] = e;
    }
    const int current = qBound(0, int(a.nCurrentLanguage), qMax(0, languages - 1));
    // Items with these names show the record's own text and look fields rather than an entry.
    // Those fields already hold an alignment position, and their font colour goes through the
    // "r+g+b" reader. The selected language is left alone.
    if (name == QLatin1String("TEXT") || name == QLatin1String("MIN")
        || name == QLatin1String("MAX")) {
        FontSize->setCurrentIndex(a.nFontSizeIndex);
        selectFamily(a.sFontName, true);
        plainTextEdit->setPlainText(a.sText);
        combo_Alignment->setCurrentIndex(a.nAlignment);
        ColourSwatch::show(FontColor, ItemHandle::colorFromText(a.sFontColor));
        adaptText->setChecked(a.bFitSize);
        IfBold->setChecked(a.bBold);
        IfItalic->setChecked(a.bItalic);
        m_underlinecheck->setChecked(a.bUnderline);
    } else {
        // A reference, so the family replaced below is changed in the entry itself and saved with
        // it.
        StaticLangText& c = texts[current];
        if (ProjectStream::openedFileVersion() <= 111
            && c.sFontName == QLatin1String("Droid Sans Fallback"))
            c.sFontName = QCoreApplication::translate("StaticTextDlg", "宋体");
        lanCombox->setCurrentIndex(current);
        FontSize->setCurrentIndex(c.nFontSizeIndex);
        // No fallback: an entry without a family shows an empty field here, unlike after a change
        // of language.
        selectFamily(c.sFontName, false);
        plainTextEdit->setPlainText(c.sText);
        combo_Alignment->setCurrentIndex(c.nAlignment);
        ColourSwatch::show(FontColor, QColor(c.sFontColor));
        adaptText->setChecked(c.bFitSize);
        IfBold->setChecked(c.bBold);
        IfItalic->setChecked(c.bItalic);
        m_underlinecheck->setChecked(c.bUnderline);
    }
    const StaticLangText& c = texts[current];
    // Set by hand, because setChecked() does not send clicked() and on_adaptText_clicked()
    // therefore does not run.
    setFitEnabled(c.bFitSize);
    // The fill of the language shown: each language keeps its own.
    WordInterval->setValue(c.nWordInterval);
    StoredChoice::select(Pattern, c.nPattern);
    Alpha->setValue(c.nAlpha);
    ColourSwatch::show(BackColor, QColor(c.sBackColor));
    ColourSwatch::show(FrontColor, QColor(c.sFrontColor));
    WordInterval->setEnabled(true);
    groupBox->setEnabled(true);
    // Last, so that on a first load none of the setters above writes back into the entries or asks
    // for a redraw.
    loaded = true;
}

// Writes the page into `out` in three steps: the controls, then the shown language's entry over
// them, then all entries. Fields that the page has no value for keep what `out` came with.
void StaticTextDlg::saveAttr(StaticTextAttr& out) const
{
    out.bFitSize = adaptText->isChecked();
    out.nAlpha = Alpha->value();
    out.nCurrentLanguage = lanCombox->currentIndex();
    out.nLanguageCount = lanCombox->count();
    out.nStyle = qint16((IfBold->isChecked() ? 1 : 0) | (IfItalic->isChecked() ? 2 : 0)
        | (m_underlinecheck->isChecked() ? 8 : 0));
    out.nFontIndex = qint16(font->currentIndex());
    out.nWordInterval = qint16(WordInterval->value());
    out.sBackColor = rgbText(ColourSwatch::colour(BackColor));
    out.sFrontColor = rgbText(ColourSwatch::colour(FrontColor));
    out.sFontColor = rgbText(ColourSwatch::colour(FontColor));
    out.nPattern = qint16(StoredChoice::index(Pattern));
    out.sText = plainTextEdit->toPlainText();
    // The entry wins over the controls, for instance for the family, where the list may show a
    // default in place of an empty name. The font colour thus ends as a "#rrggbb" name, while the
    // fill colours stay "r+g+b".
    if (const StaticLangText* c = currentEntry()) {
        out.sFontName = c->sFontName;
        out.nFontIndex = qint16(c->nFontIndex);
        out.nFontSize = qint16(c->nFontSize);
        out.nFontSizeIndex = qint16(c->nFontSizeIndex);
        out.nAlignment = qint16(c->nAlignment);
        out.sFontColor = c->sFontColor;
        out.bFitSize = c->bFitSize;
        out.bBold = c->bBold;
        out.bItalic = c->bItalic;
        out.bUnderline = c->bUnderline;
    }
    // A valid row of the list has the last word; with no row selected the entry's position stands.
    if (combo_Alignment->currentIndex() >= 0 && combo_Alignment->currentIndex() <= 2)
        out.nAlignment = qint16(combo_Alignment->currentIndex());
    // The entries are appended, so `out` must arrive with an empty vLanguages. Each copy goes back
    // to item codes, position 1 becoming 4, while `texts` keeps its positions.
    for (const StaticLangText& t : texts) {
        StaticLangText e = t;
        e.nAlignment = alignmentCode(t.nAlignment);
        out.vLanguages.append(e);
    }
}

void StaticTextDlg::changed()
{
    emit DrawTextView();
}

// Shows the entry of the newly selected language. The old language needs no saving, as each edit
// was stored when it was made.
void StaticTextDlg::on_lanCombox_currentIndexChanged(int index)
{
    if (!loaded || index < 0 || index >= texts.size())
        return;
    // A copy on purpose: the list already points to the new language, so the setters below fire
    // slots that write into this same entry. The copy keeps the values steady until all are shown.
    const StaticLangText e = texts.at(index);
    combo_Alignment->setCurrentIndex(e.nAlignment >= 0 && e.nAlignment <= 2 ? e.nAlignment : 0);
    plainTextEdit->setPlainText(e.sText);
    FontSize->setCurrentIndex(e.nFontSizeIndex);
    selectFamily(e.sFontName, true);
    // An entry without a family takes the one it is shown with.
    if (e.sFontName.isEmpty()) {
        // selectFamily() blocks the list's signals, so on_font_currentIndexChanged() has not
        // stored the family.
        texts[index].sFontName = font->currentText();
        texts[index].nFontIndex = font->currentIndex();
    }
    adaptText->setChecked(e.bFitSize);
    ColourSwatch::show(FrontColor, QColor(e.sFrontColor));
    ColourSwatch::show(FontColor, QColor(e.sFontColor));
    ColourSwatch::show(BackColor, QColor(e.sBackColor));
    // The check boxes react to clicked(), which setChecked() does not send, so the enabled state
    // has to follow here.
    setFitEnabled(e.bFitSize);
    WordInterval->setValue(e.nWordInterval);
    Alpha->setValue(e.nAlpha);
    StoredChoice::select(Pattern, e.nPattern);
    IfBold->setChecked(e.bBold);
    IfItalic->setChecked(e.bItalic);
    m_underlinecheck->setChecked(e.bUnderline);
    changed();
}

// As in the other edit slots, nothing is stored before the page is loaded or while no language is
// selected.
void StaticTextDlg::on_plainTextEdit_textChanged()
{
    if (StaticLangText* e = loaded ? entry() : nullptr) {
        e->sText = plainTextEdit->toPlainText();
        changed();
    }
}

// Index and name are stored together. The name is what counts for a family that other machines
// list at another place.
void StaticTextDlg::on_font_currentIndexChanged(int index)
{
    if (StaticLangText* e = loaded ? entry() : nullptr) {
        e->nFontIndex = index;
        e->sFontName = font->currentText();
        changed();
    }
}

void StaticTextDlg::on_FontSize_currentIndexChanged(int index)
{
    if (StaticLangText* e = loaded ? entry() : nullptr) {
        e->nFontSizeIndex = index;
        // The size is read from the text of the row: row 11 shows "16" and stores 16.
        e->nFontSize = FontSize->currentText().toInt();
        changed();
    }
}

void StaticTextDlg::on_combo_Alignment_currentIndexChanged(int index)
{
    if (StaticLangText* e = loaded ? entry() : nullptr) {
        e->nAlignment = index;
        changed();
    }
}

void StaticTextDlg::on_adaptText_clicked(bool on)
{
    if (StaticLangText* e = loaded ? entry() : nullptr) {
        e->bFitSize = on;
        setFitEnabled(on);
        // A fitted text is centred. Changing the row runs
        // on_combo_Alignment_currentIndexChanged(), which stores the 0 in the entry; this works
        // although the list has just been disabled.
        if (on)
            combo_Alignment->setCurrentIndex(0);
        changed();
    }
}

void StaticTextDlg::on_IfBold_clicked(bool on)
{
    if (StaticLangText* e = loaded ? entry() : nullptr) {
        e->bBold = on;
        changed();
    }
}

void StaticTextDlg::on_IfItalic_clicked(bool on)
{
    if (StaticLangText* e = loaded ? entry() : nullptr) {
        e->bItalic = on;
        changed();
    }
}

void StaticTextDlg::on_m_underlinecheck_clicked(bool on)
{
    if (StaticLangText* e = loaded ? entry() : nullptr) {
        e->bUnderline = on;
        changed();
    }
}

void StaticTextDlg::on_WordInterval_valueChanged(int value)
{
    if (StaticLangText* e = loaded ? entry() : nullptr) {
        e->nWordInterval = value;
        changed();
    }
}

void StaticTextDlg::on_Alpha_valueChanged(int value)
{
    if (StaticLangText* e = loaded ? entry() : nullptr) {
        e->nAlpha = value;
        changed();
    }
}

void StaticTextDlg::on_Pattern_currentIndexChanged(int index)
{
    // No entry shown (a stored pattern the list lacks) is no choice.
    if (StaticLangText* e = loaded && index >= 0 ? entry() : nullptr) {
        e->nPattern = index;
        changed();
    }
}

void StaticTextDlg::on_FontColor_clicked()
{
    if (!loaded)
        return;
    QColor c;
    // The colour is taken over only if choose() returns true; otherwise entry and button stay as
    // they are.
    if (ColourSwatch::choose(FontColor, this, &c))
        setCurrentFontColor(c);
}

void StaticTextDlg::on_BackColor_clicked()
{
    if (!loaded)
        return;
    QColor c;
    if (ColourSwatch::choose(BackColor, this, &c))
        setCurrentBKColor(c);
}

void StaticTextDlg::on_FrontColor_clicked()
{
    if (!loaded)
        return;
    QColor c;
    if (ColourSwatch::choose(FrontColor, this, &c))
        setCurrentFrontColor(c);
}

// Can also be called from outside the page. The entry is changed even before loading is done, but
// a redraw is asked for only afterwards.
void StaticTextDlg::setCurrentFontColor(const QColor& colour)
{
    ColourSwatch::show(FontColor, colour);
    // name() gives "#rrggbb" without an alpha part; the opacity is kept apart in nAlpha.
    if (StaticLangText* e = entry())
        e->sFontColor = colour.name();
    if (loaded)
        changed();
}

void StaticTextDlg::setCurrentBKColor(const QColor& colour)
{
    ColourSwatch::show(BackColor, colour);
    if (StaticLangText* e = entry())
        e->sBackColor = colour.name();
    if (loaded)
        changed();
}

void StaticTextDlg::setCurrentFrontColor(const QColor& colour)
{
    ColourSwatch::show(FrontColor, colour);
    if (StaticLangText* e = entry())
        e->sFrontColor = colour.name();
    if (loaded)
        changed();
}
