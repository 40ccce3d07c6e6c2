/*
 * Edits the look of a control with several states: one text entry per state and language in
 * m_texts, and one picture per state in m_pictures. The state spin box and the language list
 * select the entry on show; the handlers write a change into that entry and pass most changes on
 * to m_item, when one is set, as a preview. showText and showPicture work the other way and fill
 * the widgets from the stored entry. Filling a widget can raise the same signals as the user does,
 * which is why m_bReady, signal blockers and a copied entry appear below. loadFromItem connects
 * the page to a control.
 */
#include "controls/common/exteriorwidget.h"

#include "controls/common/colourswatch.h"
#include "controls/common/picturechooser.h"
#include "controls/common/scaledform.h"
#include "controls/common/statedcontrol.h"
#include "editor/editorhost.h"
#include "editor/formtools.h"
#include "project/projectsettings.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

using namespace FormTools;

// The form's texts; those the code sets are picked by language.
static const FormText ui("ExteriorWidget");

namespace {

QStringList projectLanguages()
{
    // Both the host and its settings may be null; the list then falls back to a single language,
    // so m_texts has at least one column.
    const ProjectSettings* s = editorHost() ? editorHost()->projectSettings() : nullptr;
    QStringList names = s ? s->languageNames : QStringList();
    // A page shows a text only in a language: a project without names has one.
    if (names.isEmpty())
        names.append(text("Language 1", "语言1"));
    return names;
}

} // namespace

// Builds the widgets first, then connects the named slots, then fills lists and defaults.
// setStateCount comes late because it copies the default text and picture once per new state and
// needs the language count.
ExteriorWidget::ExteriorWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ExteriorWidget"));
    resize(591, 468);
    label(this, "label_type_3", 10, 10, 91, 30, ui("选择状态"), true);
    spin_StatusIndex = place<QSpinBox>(this, "spin_StatusIndex", 110, 10, 181, 30);
    check_Flick = place<QCheckBox>(this, "check_Flick", 110, 40, 100, 30);
    check_Flick->setText(ui("文本闪烁"));
    checkBox_Press = place<QCheckBox>(this, "checkBox_Press", 210, 46, 141, 21);
    checkBox_Press->setText(ui("按下效果"));
    label(this, "lanLabel", 390, 10, 70, 30, ui("语 言："));
    lanCombox = place<QComboBox>(this, "lanCombox", 460, 10, 111, 30);
    checkBox_sameLan = place<QCheckBox>(this, "checkBox_sameLan", 390, 50, 171, 20);
    checkBox_sameLan->setText(ui("使用同一种语言"));
    auto* group = place<QGroupBox>(this, "group_text", 10, 70, 571, 381);
    group->setTitle(ui("文本属性"));
    edit_text = place<QPlainTextEdit>(group, "edit_text", 20, 20, 531, 121);
    edit_text->setFrameShape(QFrame::WinPanel);
    edit_text->setPlainText(ui("输入文本"));
    btn_bold = place<QPushButton>(group, "btn_bold", 30, 150, 31, 23);
    btn_Italic = place<QPushButton>(group, "btn_Italic", 90, 150, 31, 23);
    btn_underline = place<QPushButton>(group, "btn_underline", 150, 150, 31, 23);
    const char* styleTexts[] = { "B", "I", "U" };
    int n = 0;
    for (QPushButton* b : { btn_bold, btn_Italic, btn_underline }) {
        b->setText(QString::fromLatin1(styleTexts[n]));
        b->setCheckable(true);
        QFont f = b->font();
        f.setPointSize(11);
        f.setBold(n == 0);
        f.setItalic(n == 1);
        f.setUnderline(n == 2);
        b->setFont(f);
        ++n;
    }
    label(group, "label_type_4", 15, 190, 60, 25, ui("字  体："));
    combo_Font = place<QComboBox>(group, "combo_Font", 80, 190, 111, 25);
    label(group, "label_type_12", 15, 230, 60, 30, ui("大  小："));
    spin_Size = place<QSpinBox>(group, "spin_Size", 80, 230, 111, 30);
    spin_Size->setRange(1, 128);
    label(group, "label_type_5", 15, 270, 60, 25, ui("对  齐："));
    combo_Alignment = place<QComboBox>(group, "combo_Alignment", 80, 270, 111, 25);
    // This order is stored as an index in the style bits and also selects the code in
    // on_combo_Alignment_currentIndexChanged, so the three places have to agree.
    fill(combo_Alignment, ui({ "居中", "左对齐", "右对齐" }));
    label(group, "label_type_6", 15, 310, 64, 16, ui("文本色："));
    btn_color = place<QPushButton>(group, "btn_color", 80, 310, 111, 25);
    btn_copyText = place<QPushButton>(group, "btn_copyText", 30, 350, 161, 25);
    btn_copyText->setText(ui("从0状态复制文字"));
    auto* pic = place<QGroupBox>(group, "group_Pic", 210, 150, 351, 231);
    pic->setTitle(ui("外形属性"));
    label(pic, "label", 10, 30, 72, 23, ui("图库路径："));
    edit_path = place<QLineEdit>(pic, "edit_path", 90, 30, 231, 23);
    edit_path->setEnabled(false);
    auto* lib = place<QPushButton>(pic, "btn_lib", 5, 63, 151, 30);
    lib->setText(ui("从图库导入图片"));
    checkBox_3D = place<QCheckBox>(pic, "checkBox_3D", 170, 63, 171, 25);
    checkBox_3D->setText(ui("终端3D按钮效果"));
    auto* picture = place<QPushButton>(pic, "btn_picture", 5, 110, 151, 30);
    picture->setText(ui("从文件导入图片"));
    checkBox_Trans = place<QCheckBox>(pic, "checkBox_Trans", 170, 110, 161, 20);
    checkBox_Trans->setText(ui("使用透明效果"));
    auto* none = place<QPushButton>(pic, "btn_no", 5, 150, 151, 30);
    none->setText(ui("不使用图片"));
    auto* back = place<QGroupBox>(pic, "groupBox", 165, 140, 171, 81);
    label_color = label(back, "label_color", 5, 10, 71, 21, ui("背景色："), true);
    btn_backcolor = place<QPushButton>(back, "btn_backcolor", 90, 10, 71, 21);
    label_Trans = label(back, "label_Trans", 5, 40, 71, 30, ui("透明度："), true);
    spin_Trans = place<QSpinBox>(back, "spin_Trans", 90, 40, 71, 30);
    spin_Trans->setRange(0, 255);
    spin_Trans->setValue(255);
    btn_copyPic = place<QPushButton>(pic, "btn_copyPic", 5, 190, 159, 30);
    btn_copyPic->setText(ui("从0状态复制外形"));
    // Connects the slots named on_<object>_<signal> by object name, so it has to run after the
    // widgets exist, and renaming a widget silently cuts its slot off.
    QMetaObject::connectSlotsByName(this);

    const QStringList families = QFontDatabase::families();
    combo_Font->addItems(families);
    // The font may be listed under either of two names, and the list is searched by exact text, so
    // the name that is present is taken.
    m_defaultFamily = families.contains(QString::fromUtf8("微软雅黑"))
        ? QString::fromUtf8("微软雅黑")
        : QStringLiteral("Microsoft YaHei");
    // Where the panel's usual family is not installed the list still shows one.
    if (!families.contains(m_defaultFamily))
        m_defaultFamily = families.contains(font().family()) ? font().family() : families.value(0);
    combo_Font->setCurrentIndex(combo_Font->findText(m_defaultFamily, Qt::MatchExactly));
    m_defaultText.fontFamily = m_defaultFamily;
    m_defaultText.text = QStringLiteral("ON");
    m_defaultPicture = StatePicture { 1, StatedControl::kOnPicture, 0, 255, QColor(160, 160, 160) };
    const QStringList languages = projectLanguages();
    m_nLanguageCount = int(languages.size());
    lanCombox->addItems(languages);
    spin_Size->setValue(16);
    // The handlers that test m_bReady act on changes from here on; the lists were filled before
    // this without storing anything.
    m_bReady = true;
    setStateCount(1);
    checkBox_3D->setChecked(false);
    checkBox_Trans->setChecked(false);
    // These two slots do not follow the naming pattern of connectSlotsByName and need their own
    // connections. They come after the default size is set, so that setting it does not reach the
    // handler.
    connect(edit_text, &QPlainTextEdit::textChanged, this, &ExteriorWidget::on_textChanged);
    connect(
        spin_Size, qOverload<int>(&QSpinBox::valueChanged), this, &ExteriorWidget::textSizeChange);
    ScaledForm::hook(this);
}

int ExteriorWidget::currentState() const
{
    // A value outside the picture list counts as state 0, so callers can index with the result as
    // long as one state exists.
    const int s = spin_StatusIndex->value();
    return s >= 0 && s < m_pictures.size() ? s : 0;
}

int ExteriorWidget::currentLanguage() const
{
    return qMax(0, lanCombox->currentIndex());
}

int ExteriorWidget::languageCount() const
{
    return lanCombox->count();
}

int ExteriorWidget::otherState() const
{
    // The state the copy buttons take from: state 0 copies from 1, and states 1, 2 and 3 copy from
    // 0.
    return spin_StatusIndex->value() == 0 ? 1 : 0;
}

// Null when the state or language on show has no entry. The pointer leads into m_texts and goes
// stale once the lists are resized or replaced, so use it at once and do not keep it.
LanguageText* ExteriorWidget::currentEntry()
{
    const int s = spin_StatusIndex->value(), l = lanCombox->currentIndex();
    if (s < 0 || s >= m_texts.size() || l < 0 || l >= m_texts.at(s).size())
        return nullptr;
    return &m_texts[s][l];
}

StatePicture* ExteriorWidget::currentPicture()
{
    const int s = spin_StatusIndex->value();
    return s >= 0 && s < m_pictures.size() ? &m_pictures[s] : nullptr;
}

void ExteriorWidget::setSwitchType(int type)
{
    m_nSwitchType = type;
    // Types 1, 3 and 6 have a second state only while the press effect is on, so copying between
    // states depends on that box. The box must hold its value before this is called.
    const bool pressTypes = type == 1 || type == 3 || type == 6;
    const bool copies = !pressTypes || checkBox_Press->isChecked();
    btn_copyText->setEnabled(copies);
    btn_copyPic->setEnabled(copies);
    checkBox_Press->setVisible(pressTypes);
}

// Grows both lists with defaults or cuts them from the end, so the texts and pictures of removed
// states are lost. A count of 0 or less is taken as 1.
void ExteriorWidget::setStateCount(int n)
{
    n = qMax(1, n);
    while (m_texts.size() < n) {
        m_texts.append(QVector<LanguageText>(m_nLanguageCount, m_defaultText));
        m_pictures.append(m_defaultPicture);
    }
    while (m_texts.size() > n) {
        m_texts.removeLast();
        m_pictures.removeLast();
    }
    m_pictures.resize(m_texts.size());
    // Lowering the maximum can change the current value and run its handler at once. The lists
    // already have their new size here, so the handler finds an entry for the new value.
    spin_StatusIndex->setMaximum(n - 1);
    // With a single state there is nothing to select, so the index is held at 0, unless the press
    // effect is ticked.
    if (n == 1 && !checkBox_Press->isChecked()) {
        spin_StatusIndex->setValue(0);
        spin_StatusIndex->setEnabled(false);
    } else {
        spin_StatusIndex->setEnabled(true);
    }
    // Flicker is locked for type 2 with more than one state and open in the other cases.
    check_Flick->setEnabled(!(m_nSwitchType == 2 && n != 1));
    labelCopyButtons();
}

void ExteriorWidget::labelCopyButtons()
{
    // A state copies from state 1 when it is state 0, else from state 0; a
    // control without that state has nothing to copy.
    const int from = otherState();
    btn_copyText->setText(text("Copy text from state %1", "从%1状态复制文字").arg(from));
    btn_copyPic->setText(text("Copy pic from state %1", "从%1状态复制外形").arg(from));
    const bool exists = from < m_texts.size();
    btn_copyText->setVisible(exists);
    btn_copyPic->setVisible(exists);
}

void ExteriorWidget::slotStatusCountChanged(int n)
{
    spin_StatusIndex->setEnabled(true);
    spin_StatusIndex->setMaximum(qMax(0, n - 1));
    // This may disable the index again when one state is left, undoing the enabling above.
    setStateCount(n);
    // Shown explicitly, because the spin box sends no signal when its value stays the same
    // although the entries behind it may have changed.
    showText(currentState(), currentLanguage());
    showPicture(currentState());
}

// Discards the entries held so far and starts again with two states, OFF as state 0 and ON as
// state 1, in each project language.
void ExteriorWidget::slotBitLamp()
{
    m_texts.clear();
    m_pictures.clear();
    LanguageText off = m_defaultText, on = m_defaultText;
    off.text = QStringLiteral("OFF");
    on.text = QStringLiteral("ON");
    StatePicture offPicture = m_defaultPicture;
    offPicture.pictureName = StatedControl::kOffPicture;
    StatePicture onPicture = m_defaultPicture;
    onPicture.pictureName = StatedControl::kOnPicture;
    m_texts = { QVector<LanguageText>(m_nLanguageCount, off),
        QVector<LanguageText>(m_nLanguageCount, on) };
    m_pictures = { offPicture, onPicture };
    {
        // Keeps the index change from showing a state before setStateCount has run; the handler is
        // called once by hand below, which also covers an index that was already 0.
        QSignalBlocker block(spin_StatusIndex);
        spin_StatusIndex->setMaximum(1);
        spin_StatusIndex->setValue(0);
    }
    setStateCount(2);
    on_spin_StatusIndex_valueChanged(0);
}

void ExteriorWidget::on_spin_StatusIndex_valueChanged(int s)
{
    if (!m_bReady)
        return;
    labelCopyButtons();
    showText(s, currentLanguage());
    showPicture(s);
}

void ExteriorWidget::on_lanCombox_currentIndexChanged(int l)
{
    if (m_bReady)
        showText(spin_StatusIndex->value(), l);
}

// Fits each state's row to the project's languages. A control saved with three languages and
// opened in a project with two loses the third; in the opposite case default texts are added.
void ExteriorWidget::resizeStatusText()
{
    for (auto& state : m_texts) {
        while (state.size() > m_nLanguageCount)
            state.removeLast();
        while (state.size() < m_nLanguageCount)
            state.append(m_defaultText);
    }
}

void ExteriorWidget::showText(int s, int l)
{
    resizeStatusText();
    if (s < 0 || s >= m_texts.size() || l < 0 || l >= m_texts.at(s).size())
        return;
    // A copy, because setting the widgets below runs handlers that write into the stored entry
    // while part of the widgets still show the previous one.
    const LanguageText entry = m_texts.at(s).at(l);
    int font = combo_Font->findText(entry.fontFamily, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (font < 0)
        font = combo_Font->findText(m_defaultFamily, Qt::MatchExactly);
    {
        const bool ready = m_bReady;
        // The list may be showing a fallback for a family that is not installed. With the flag
        // off, the font handler does not store that fallback over the entry's own family.
        m_bReady = false;
        combo_Font->setCurrentIndex(font);
        m_bReady = ready;
    }
    ColourSwatch::show(btn_color, entry.textColor);
    btn_bold->setChecked(entry.bold());
    btn_Italic->setChecked(entry.italic());
    btn_underline->setChecked(entry.underline());
    spin_Size->setValue(entry.fontSize);
    edit_text->setPlainText(entry.text);
    if (entry.alignmentIndex() < combo_Alignment->count())
        combo_Alignment->setCurrentIndex(entry.alignmentIndex());
    // Puts back what the handlers overwrote. For a bold, left-aligned entry (1 + 16 = 17) shown
    // after a centred one, setting a new size stores 1, since the alignment list still stands at
    // 0; this line ensures 17 again.
    m_texts[s][l] = entry;
    if (m_item) {
        m_item->setFontBold(entry.bold());
        m_item->setFontUnderline(entry.underline());
        m_item->setFontSize(entry.fontSize);
        m_item->setFontItalic(entry.italic());
        m_item->setFontColor(entry.textColor);
        m_item->setFontFamily(entry.fontFamily.isEmpty() ? m_defaultFamily : entry.fontFamily);
        m_item->setText(entry.text);
    }
}

// Rebuilds the bits from the widgets: 1 for bold, 2 for italic, 8 for underline and 16 times the
// alignment index. Bold, underlined and right-aligned (index 2) gives 1 + 8 + 32 = 41. The widgets
// must hold their new values before the call.
void ExteriorWidget::updateStyleFlags()
{
    if (LanguageText* e = currentEntry())
        e->styleBits = int(btn_bold->isChecked()) + 2 * int(btn_Italic->isChecked())
            + 8 * int(btn_underline->isChecked()) + 16 * qMax(0, combo_Alignment->currentIndex());
}

void ExteriorWidget::on_textChanged()
{
    if (LanguageText* e = currentEntry())
        e->text = edit_text->toPlainText();
    if (m_item)
        m_item->setText(edit_text->toPlainText());
}

void ExteriorWidget::textSizeChange(int n)
{
    if (LanguageText* e = currentEntry())
        e->fontSize = n;
    updateStyleFlags();
    if (m_item)
        m_item->setFontSize(n);
}

void ExteriorWidget::on_combo_Font_currentTextChanged(const QString& family)
{
    // Skipped while showText selects a family, so only a change made outside it reaches the entry.
    if (!m_bReady)
        return;
    if (LanguageText* e = currentEntry())
        e->fontFamily = family;
    if (m_item)
        m_item->setFontFamily(family);
}

void ExteriorWidget::on_btn_bold_clicked(bool b)
{
    // Set before updateStyleFlags, which reads the button rather than the argument.
    btn_bold->setChecked(b);
    updateStyleFlags();
    if (m_item)
        m_item->setFontBold(b);
}

void ExteriorWidget::on_btn_Italic_clicked(bool b)
{
    btn_Italic->setChecked(b);
    updateStyleFlags();
    if (m_item)
        m_item->setFontItalic(b);
}

void ExteriorWidget::on_btn_underline_clicked(bool b)
{
    btn_underline->setChecked(b);
    updateStyleFlags();
    if (m_item)
        m_item->setFontUnderline(b);
}

void ExteriorWidget::on_combo_Alignment_currentIndexChanged(int i)
{
    updateStyleFlags();
    // Indexed by the list order: centred gives 5, left 4 and right 6. No selection (-1) falls back
    // to 5, in step with updateStyleFlags, which counts -1 as index 0.
    static const int codes[] = { 5, 4, 6 };
    if (m_item)
        m_item->setTextAlignment(i >= 0 && i < 3 ? codes[i] : 5);
}

void ExteriorWidget::on_btn_color_clicked()
{
    const LanguageText* e = currentEntry();
    QColor c;
    if (ColourSwatch::chooseColour(this, e ? e->textColor : QColor(Qt::black), &c))
        setTextColor(c);
}

void ExteriorWidget::setTextColor(const QColor& c)
{
    ColourSwatch::show(btn_color, c);
    if (LanguageText* e = currentEntry())
        e->textColor = c;
    updateStyleFlags();
    if (m_item)
        m_item->setFontColor(c);
}

void ExteriorWidget::on_btn_copyText_clicked()
{
    const int other = otherState(), l = lanCombox->currentIndex();
    LanguageText* e = currentEntry();
    // The other state can be absent, as with a single state, and the copy is then left undone.
    if (!e || other >= m_texts.size() || l < 0 || l >= m_texts.at(other).size())
        return;
    *e = m_texts.at(other).at(l);
    showText(spin_StatusIndex->value(), l);
}

void ExteriorWidget::on_btn_copyPic_clicked()
{
    StatePicture* p = currentPicture();
    // The whole picture record is copied below, flicker included, not just the image.
    if (!p || otherState() >= m_pictures.size())
        return;
    *p = m_pictures.at(otherState());
    showPicture(spin_StatusIndex->value());
}

// Fills the picture widgets from state `s` and passes the picture to the control. pictureChanged
// reads the state from the spin box, so `s` should be the state selected there.
void ExteriorWidget::showPicture(int s)
{
    if (s < 0 || s >= m_pictures.size())
        return;
    const StatePicture& p = m_pictures.at(s);
    edit_path->setText(QFileInfo(p.pictureName).fileName());
    {
        // Without the blocker, the alpha handler would call back into this function for a plain
        // background.
        QSignalBlocker block(spin_Trans);
        spin_Trans->setValue(p.alpha);
    }
    ColourSwatch::show(btn_backcolor, p.backColor);
    check_Flick->setChecked(p.flicker != 0);
    // Source 3 is a background without a picture. Colour and alpha can be edited only for it, and
    // the path field is enabled for the other sources.
    const bool plain = p.source == 3;
    edit_path->setEnabled(!plain);
    for (QWidget* w : { static_cast<QWidget*>(label_color), static_cast<QWidget*>(btn_backcolor),
             static_cast<QWidget*>(label_Trans), static_cast<QWidget*>(spin_Trans) })
        w->setEnabled(plain);
    pictureChanged();
    update();
}

void ExteriorWidget::pictureChanged()
{
    const StatePicture* p = currentPicture();
    if (m_item && p)
        m_item->SetPicture(p->pictureName, p->source, p->alpha, p->backColor);
}

// Stores the choice for the state on show. Only project pictures (source 0) are noted in
// m_chosenStates, and a later gallery choice for that state removes the note.
void ExteriorWidget::choosePicture(int source, const QString& name)
{
    if (StatePicture* p = currentPicture()) {
        p->source = source;
        p->pictureName = name;
        if (source == 0)
            m_chosenStates.insert(spin_StatusIndex->value());
        else
            m_chosenStates.remove(spin_StatusIndex->value());
        showPicture(spin_StatusIndex->value());
    }
}

void ExteriorWidget::countChosenPictures() const
{
    // States are noted rather than names, so choosing one picture and then another for the same
    // state counts just the last one.
    for (int state : m_chosenStates) {
        // A noted state may have been cut off or given another source since, for example by
        // setStateCount or a copy, so both are tested again.
        if (state >= 0 && state < m_pictures.size() && m_pictures.at(state).source == 0)
            PictureChooser::countUse(m_pictures.at(state).pictureName);
    }
}

void ExteriorWidget::on_btn_picture_clicked()
{
    const StatePicture* p = currentPicture();
    QString chosen;
    if (PictureChooser::chooseProjectPicture(this, p ? p->pictureName : QString(), &chosen))
        choosePicture(0, chosen);
}

void ExteriorWidget::on_btn_lib_clicked()
{
    const StatePicture* p = currentPicture();
    QString file;
    if (PictureChooser::chooseGalleryPicture(this, p ? p->pictureName : QString(), &file))
        choosePicture(1, file);
}

void ExteriorWidget::on_btn_no_clicked()
{
    if (StatePicture* p = currentPicture()) {
        // The picture name is kept; the source alone decides that no picture is used.
        p->source = 3;
        m_chosenStates.remove(spin_StatusIndex->value());
        showPicture(spin_StatusIndex->value());
    }
}

void ExteriorWidget::on_btn_backcolor_clicked()
{
    const StatePicture* p = currentPicture();
    QColor c;
    if (ColourSwatch::chooseColour(this, p ? p->backColor : QColor(160, 160, 160), &c))
        setBackColor(c);
}

void ExteriorWidget::setBackColor(const QColor& c)
{
    ColourSwatch::show(btn_backcolor, c);
    if (StatePicture* p = currentPicture()) {
        p->backColor = c;
        // The colour is stored for any source, but a redraw is needed just for a plain background.
        if (p->source == 3)
            showPicture(spin_StatusIndex->value());
    }
}

void ExteriorWidget::on_spin_Trans_valueChanged(int a)
{
    if (StatePicture* p = currentPicture()) {
        p->alpha = a;
        if (p->source == 3)
            showPicture(spin_StatusIndex->value());
    }
}

void ExteriorWidget::on_check_Flick_clicked(bool b)
{
    check_Flick->setChecked(b);
    if (StatePicture* p = currentPicture())
        p->flicker = b ? 1 : 0;
}

void ExteriorWidget::on_checkBox_3D_clicked()
{
    m_b3D = checkBox_3D->isChecked();
    if (m_b3D) {
        // 3D and transparent exclude each other. setChecked does not send `clicked`, so the other
        // box's handler does not run and its flag has to be cleared here;
        // on_checkBox_Trans_clicked does the same in reverse.
        checkBox_Trans->setChecked(false);
        m_bTrans = false;
    }
}

void ExteriorWidget::on_checkBox_Trans_clicked(bool b)
{
    if (b) {
        checkBox_3D->setChecked(false);
        m_b3D = false;
    }
    m_bTrans = b;
}

void ExteriorWidget::on_checkBox_sameLan_clicked(bool b)
{
    m_bSameLanguage = b;
    // The list is locked on the language it shows; the texts of the other languages are left
    // unchanged here.
    lanCombox->setEnabled(!b);
}

void ExteriorWidget::on_checkBox_Press_clicked(bool b)
{
    m_bPress = b;
    // For these types the press effect is just a flag and the state count stays. For types 1, 3
    // and 6 it decides between one state and two.
    if (m_nSwitchType == 0 || m_nSwitchType == 2 || m_nSwitchType == 4 || m_nSwitchType == 5)
        return;
    spin_StatusIndex->setMaximum(b ? 1 : 0);
    if (!b)
        spin_StatusIndex->setValue(0);
    // Unticking drops state 1 with its text and picture. Ticking again starts that state from the
    // defaults and does not bring the old content back.
    setStateCount(b ? 2 : 1);
    spin_StatusIndex->setEnabled(b);
    btn_copyPic->setEnabled(b);
    btn_copyText->setEnabled(b);
}

// Connects the page to a control. A new control takes over what the page holds; an existing one
// fills the page. Null disconnects the preview, and later edits then change the page's own lists
// alone.
void ExteriorWidget::loadFromItem(StatedControl* item, bool isNew)
{
    // Set before anything is shown, because showText and showPicture write through m_item.
    m_item = item;
    if (!item)
        return;
    if (isNew) {
        item->setFontFamily(m_defaultFamily);
        item->setFontSize(spin_Size->value());
        // The page shows the state it holds, text, picture and colours, so
        // that OK stores what was shown; the preview shows it too.
        showText(currentState(), currentLanguage());
        showPicture(currentState());
    } else {
        m_texts = item->stateTexts;
        m_pictures = item->statePictures;
        m_bSameLanguage = item->sameTextAllLanguages;
        m_bPress = item->pressEffect;
        // setChecked does not run the `clicked` handlers, so the flags and the lock on the
        // language list are set by hand.
        checkBox_sameLan->setChecked(item->sameTextAllLanguages);
        checkBox_3D->setChecked(item->button3D);
        checkBox_Trans->setChecked(item->transparent);
        checkBox_Press->setChecked(item->pressEffect);
        lanCombox->setEnabled(!item->sameTextAllLanguages);
        // An index saved for another number of languages may point at the wrong one, so the
        // control goes back to the first.
        if (item->languageCount != m_nLanguageCount)
            item->languageIndex = 0;
        // Kind 38 has two states with the press effect and one without it, whatever its own state
        // count says.
        const int states = item->kindId() == 38 ? (item->pressEffect ? 2 : 1) : item->stateCount();
        // Pictures and texts go together, whatever the file held.
        while (m_pictures.size() < m_texts.size())
            m_pictures.append(m_defaultPicture);
        m_pictures.resize(m_texts.size());
        // Brings both lists to the wanted number of states, so a control with too few entries is
        // filled up with defaults.
        slotStatusCountChanged(states);
        // The page starts on the state and language the control shows, as the
        // editor's selectors have it.
        lanCombox->setCurrentIndex(qBound(0, item->currentLanguage(), lanCombox->count() - 1));
        // A saved index past the end is moved to the last state: 5 with three states becomes 2.
        spin_StatusIndex->setValue(qBound(0, item->stateIndex, states - 1));
        // Repeated by hand, since an unchanged index or language sends no signal.
        showText(spin_StatusIndex->value(), currentLanguage());
        showPicture(spin_StatusIndex->value());
    }
    if (!m_texts.isEmpty() && m_texts.first().size() < m_nLanguageCount)
        resizeStatusText();
    // The flags are taken from the boxes for both kinds of control; for a new one they carry over
    // what the page shows.
    m_b3D = checkBox_3D->isChecked();
    m_bTrans = checkBox_Trans->isChecked();
    m_bSameLanguage = checkBox_sameLan->isChecked();
}
