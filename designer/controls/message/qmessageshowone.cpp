// The messages page of the message display dialog.
#include "controls/message/qmessageshowone.h"

#include "base/projectstream.h"
#include "controls/common/colourswatch.h"
#include "controls/common/scaledform.h"
#include "controls/message/messageshowitem.h"
#include "editor/editorhost.h"
#include "editor/formtools.h"
#include "items/fillpatterns.h"
#include "project/projectsettings.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTableWidget>

using namespace FormTools;

// The form's texts; those the dialog sets in code are picked by language.
static const FormText ui("qMessageShowOne");

// The rows of the size box in the same order, so a row number is an index here.
// on_fontSize_currentIndexChanged() relies on that and on there being 7 entries.
const int kMessageFontSizes[7] = { 12, 16, 24, 48, 64, 96, 192 };

namespace {

// Null when there is no editor host; callers must check.
const ProjectSettings* settings()
{
    return editorHost() ? editorHost()->projectSettings() : nullptr;
}

// At least 1, so the clamps and divisions made with it hold even without a project.
int projectLanguages()
{
    const ProjectSettings* s = settings();
    return s && !s->languageNames.isEmpty() ? int(s->languageNames.size()) : 1;
}

} // namespace

// The widgets must exist before the boxes are filled. With no language names the box gets a single
// entry, which agrees with projectLanguages() returning 1, so box rows and text indices match.
qMessageShowOne::qMessageShowOne(QWidget* parent)
    : QWidget(parent)
{
    monitorAddr = AddrInfo();
    buildForm();
    nCurLanguage = 0;
    initCombos();
    lanCombox->clear();
    const ProjectSettings* s = settings();
    QStringList names = s ? s->languageNames : QStringList();
    if (names.isEmpty())
        names.append(text("Language 1", "语言1"));
    lanCombox->addItems(names);
    lanCombox->setCurrentIndex(s ? qBound(0, int(s->currentLanguage), int(names.size()) - 1) : 0);
    font->clear();
    font->addItem(QCoreApplication::translate("qMessageShowOne", "宋体"));
    ScaledForm::hook(this);
}

qMessageShowOne::~qMessageShowOne() = default;

void qMessageShowOne::buildForm()
{
    setObjectName(QStringLiteral("qMessageShowOne"));
    resize(642, 518);
    groupBox = place<QGroupBox>(this, "groupBox", 10, 10, 301, 206);
    groupBox->setTitle(ui("数据"));
    label(groupBox, "label_6", 10, 25, 91, 25, ui("数据类别："), true);
    comboBox_dataType = place<QComboBox>(groupBox, "comboBox_dataType", 110, 25, 171, 25);
    label(groupBox, "label_7", 10, 60, 91, 25, ui("总状态数："), true);
    spinBox_total = place<QSpinBox>(groupBox, "spinBox_total", 110, 60, 171, 25);
    spinBox_total->setRange(1, QMessageShowAttr::kMaxStates);
    spinBox_total->setValue(2);
    label(groupBox, "label_8", 10, 95, 91, 25, ui("监视地址："), true);
    lineEdit_addr = place<QLineEdit>(groupBox, "lineEdit_addr", 110, 95, 141, 25);
    pushButton_addr
        = static_cast<QPushButton*>(addressButton(groupBox, "pushButton_addr", 255, 95, 26, 25));
    label(groupBox, "label_10", 10, 130, 91, 25, ui("走 马 灯："), true);
    // The speed has a row of its own, so that both fit in English.
    comboBox_move = place<QComboBox>(groupBox, "comboBox_move", 110, 130, 171, 25);
    label_9 = label(groupBox, "label_9", 10, 165, 91, 25, ui("移动速度："), true);
    spinBox = place<QSpinBox>(groupBox, "spinBox", 110, 165, 171, 25);
    spinBox->setRange(1, 10);
    spinBox->setValue(5);
    groupBox_2 = place<QGroupBox>(this, "groupBox_2", 320, 10, 311, 306);
    groupBox_2->setTitle(ui("填充"));
    label(groupBox_2, "lanLabel", 10, 25, 91, 25, ui("语    言："), true);
    lanCombox = place<QComboBox>(groupBox_2, "lanCombox", 110, 25, 181, 25);
    label(groupBox_2, "label_13", 10, 60, 91, 25, ui("字    体："), true);
    font = place<QComboBox>(groupBox_2, "font", 110, 60, 181, 25);
    label(groupBox_2, "label_12", 10, 95, 91, 25, ui("字体大小："), true);
    fontSize = place<QComboBox>(groupBox_2, "fontSize", 110, 95, 181, 25);
    // Filled before the slots are connected at the end, so these first values reach no slot.
    for (int size : kMessageFontSizes)
        fontSize->addItem(QString::number(size));
    fontSize->setCurrentIndex(0);
    label(groupBox_2, "label_14", 10, 130, 91, 25, ui("字体颜色："), true);
    pushButton_fontColor
        = place<QPushButton>(groupBox_2, "pushButton_fontColor", 110, 130, 181, 25);
    label(groupBox_2, "label_3", 10, 165, 91, 25, ui("前 景 色："), true);
    pushButton_foreColor
        = place<QPushButton>(groupBox_2, "pushButton_foreColor", 110, 165, 181, 25);
    label(groupBox_2, "label_4", 10, 200, 91, 25, ui("背 景 色："), true);
    pushButton_bkColor = place<QPushButton>(groupBox_2, "pushButton_bkColor", 110, 200, 181, 25);
    label(groupBox_2, "label_2", 10, 235, 91, 25, ui("边 框 色："), true);
    pushButton_frameColor
        = place<QPushButton>(groupBox_2, "pushButton_frameColor", 110, 235, 181, 25);
    label(groupBox_2, "label_5", 10, 270, 91, 25, ui("样   式："), true);
    // Wide enough for the longest pattern name beside its picture.
    comboBox_style = place<QComboBox>(groupBox_2, "comboBox_style", 110, 270, 193, 25);
    tableWidget = place<QTableWidget>(this, "tableWidget", 10, 325, 301, 186);
    tableWidget->setColumnCount(2);
    tableWidget->setHorizontalHeaderLabels({ ui("列"), ui("文本") });
    plainTextEdit = place<QPlainTextEdit>(this, "plainTextEdit", 320, 325, 311, 186);
    pushButton_waixing = place<QPushButton>(this, "pushButton_waixing", 10, 240, 91, 30);
    pushButton_waixing->setText(ui("外形"));
    // Connects by name: a slot on_X_signal is tied to the child whose object name is X. It must
    // come after all the widgets are made, and renaming a widget or a slot on one side only breaks
    // the link without a compile error.
    QMetaObject::connectSlotsByName(this);
}

// The row order carries meaning. Data type row 0 is 16 bit and row 1 is 32 bit, and the rows of
// the movement box are the values of nMoveMode: 0 still, 1 left, 2 right.
void qMessageShowOne::initCombos()
{
    FillPatterns::fillCombo(comboBox_style, bEnglishUi != 0);
    fill(comboBox_dataType,
        { "16-Bit Unsigned Int", "16位正整数", "32-Bit Unsigned Int", "32位正整数" });
    pushButton_waixing->hide();
    tableWidget->verticalHeader()->hide();
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->horizontalHeader()->setStretchLastSection(true);
    fill(comboBox_move,
        { "Do not move", "不移动", "Move left", "向左移动", "Move right", "向右移动" });
}

// Takes the values from a message display, or sets up a new one when the item is null or of
// another type. Both ways end in the same clamps and the same filling of the widgets. bReady stays
// false until the end, so the slots that test it do not take the filling for edits.
void qMessageShowOne::loadFromItem(QGraphicsItem* item)
{
    bReady = false;
    const int languages = projectLanguages();
    auto* control = dynamic_cast<QMessageShowAttr*>(item);
    if (control) {
        nCurState = control->nCurState;
        sReservedText = control->sReserved;
        b32Bit = control->b32Bit;
        monitorAddr = control->monitorAddr;
        states = control->states;
        // Counted from the list itself, not from the control's stored number. An empty list gives
        // 1, and a blank state is added below to match.
        nStateCount = qint16(qBound(1, int(states.size()), QMessageShowAttr::kMaxStates));
        nMoveMode = control->nMoveMode;
        nMoveSpeed = control->nMoveSpeed;
        nCurLanguage = control->nCurLanguage;
        if (states.isEmpty())
            states.append(MessageState());
        states.resize(nStateCount);
        const int have = states.at(qBound(0, int(nCurState), int(nStateCount) - 1)).texts.size();
        if (have != languages) {
            nCurLanguage = qint16(lanCombox->currentIndex());
            // State 0's first text lends its font, size and colours to the texts that are added.
            MessageStateText look;
            if (!states.first().texts.isEmpty())
                look = states.first().texts.first();
            for (int i = 0; i < states.size(); ++i) {
                MessageState& st = states[i];
                if (st.texts.size() > languages) {
                    st.texts.resize(languages);
                    continue;
                }
                if (st.texts.size() == languages)
                    continue;
                // The look kept on the state goes back to the defaults for a state that gains
                // texts.
                st.frameColor = QColor(224, 224, 224);
                st.foreColor = Qt::white;
                st.backColor = Qt::white;
                st.nPattern = 1;
                MessageStateText e = look;
                e.nState = qint16(i);
                // Added texts show the state's number. In a project with 3 languages, state 4 with
                // one text keeps it and gets two more reading "4".
                e.sText = QString::number(i);
                while (st.texts.size() < languages)
                    st.texts.append(e);
            }
        }
    } else {
        nCurState = 0;
        sReservedText.clear();
        b32Bit = false;
        monitorAddr.setDefault(true);
        monitorAddr.sText = QStringLiteral("LW0");
        nStateCount = 2;
        nMoveMode = 0;
        nMoveSpeed = 5;
        nCurLanguage = qint16(qMax(0, lanCombox->currentIndex()));
        states.clear();
        // A new display starts with two states reading "0" and "1", the same in every language.
        for (int i = 0; i < 2; ++i) {
            MessageState st;
            MessageStateText e;
            e.nState = qint16(i);
            e.sText = QString::number(i);
            e.sFont = font->itemText(0);
            e.nFontIndex = 0;
            for (int l = 0; l < languages; ++l)
                st.texts.append(e);
            st.textsCopy = st.texts;
            states.append(st);
        }
    }
    // Both indices are brought into range before the list accesses below, which need a valid state
    // and language. A stored state 7 in a display of 3 states becomes 2.
    nCurState = qBound(0, int(nCurState), int(nStateCount) - 1);
    nCurLanguage = qint16(qBound(0, int(nCurLanguage), languages - 1));
    // A control made before languages were added keeps its states until
    // the user lowers them; OK then asks for it.
    spinBox_total->setMaximum(qMax(int(nStateCount), QMessageShowAttr::maxStates(languages)));
    spinBox_total->setValue(nStateCount);
    // The data type slot does not test bReady, but the row comes from b32Bit, so it only writes
    // the same value back.
    comboBox_dataType->setCurrentIndex(b32Bit ? 1 : 0);
    lineEdit_addr->setText(monitorAddr.sText);
    comboBox_move->setCurrentIndex(nMoveMode);
    spinBox->setValue(qBound(1, int(nMoveSpeed), 10));
    // The speed row matters only for moving text, so it is hidden when the text stands still.
    label_9->setVisible(nMoveMode != 0);
    spinBox->setVisible(nMoveMode != 0);
    const MessageStateText& e = states.at(nCurState).texts.at(nCurLanguage);
    showEntry(e, true);
    tableWidget->setRowCount(nStateCount);
    for (int r = 0; r < nStateCount; ++r)
        setRow(r);
    plainTextEdit->setPlainText(e.sText);
    tableWidget->setCurrentCell(nCurState, 1);
    lanCombox->setCurrentIndex(nCurLanguage);
    bReady = true;
}

// The entry being edited, or null when the state or language is out of range. It points into the
// lists, so it must not be kept across a change to their size.
MessageStateText* qMessageShowOne::current()
{
    if (nCurState < 0 || nCurState >= states.size())
        return nullptr;
    auto& texts = states[nCurState].texts;
    return nCurLanguage >= 0 && nCurLanguage < texts.size() ? &texts[nCurLanguage] : nullptr;
}

// Fills one table row in the current language and leaves it alone when the state has no text
// there. The table owns the new cells and deletes those they replace.
void qMessageShowOne::setRow(int row)
{
    if (row < 0 || row >= states.size() || nCurLanguage >= states.at(row).texts.size())
        return;
    const MessageStateText& e = states.at(row).texts.at(nCurLanguage);
    tableWidget->setItem(row, 0, new QTableWidgetItem(QString::number(e.nState)));
    tableWidget->setItem(row, 1, new QTableWidgetItem(e.sText));
}

// Sets the look widgets, whose change signals reach the editing slots, so callers hold bReady
// false meanwhile. A font or size that its box lacks gives row -1, which shows no choice instead
// of a wrong one.
void qMessageShowOne::showEntry(const MessageStateText& e, bool fonts)
{
    ColourSwatch::show(pushButton_fontColor, e.textColor);
    ColourSwatch::show(pushButton_foreColor, e.foreColor);
    ColourSwatch::show(pushButton_bkColor, e.backColor);
    ColourSwatch::show(pushButton_frameColor, e.frameColor);
    comboBox_style->setCurrentIndex(e.nPattern);
    if (fonts)
        fontSize->setCurrentIndex(fontSize->findText(QString::number(e.nFontSize)));
    font->setCurrentIndex(font->findText(e.sFont, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Gives one field of the current entry to every state in the current language; other languages
// keep theirs. Callers change the current entry first, then spread from it.
template <typename F> void qMessageShowOne::spread(F field)
{
    const MessageStateText* e = current();
    if (!e)
        return;
    // A copy, because the loop also writes to the entry it came from.
    const MessageStateText source = *e;
    for (MessageState& st : states)
        if (nCurLanguage < st.texts.size())
            field(st.texts[nCurLanguage], source);
}

void qMessageShowOne::on_fontSize_currentIndexChanged(int index)
{
    if (!bReady)
        return;
    // Row 3 gives 48. A row outside the list leaves the size as it was.
    if (MessageStateText* e = current(); e && index >= 0 && index < 7)
        e->nFontSize = qint16(kMessageFontSizes[index]);
    spread([](MessageStateText& t, const MessageStateText& s) { t.nFontSize = s.nFontSize; });
    emit changeCondition();
}

void qMessageShowOne::on_comboBox_style_currentIndexChanged(int index)
{
    // No entry shown (a stored pattern the list lacks) is no choice.
    if (!bReady || index < 0)
        return;
    // The pattern is kept twice: on each state, where there is no language, and in each text of
    // the current language. The state's copy therefore holds the latest choice made in any
    // language.
    for (MessageState& st : states)
        st.nPattern = index;
    if (MessageStateText* e = current())
        e->nPattern = index;
    spread([](MessageStateText& t, const MessageStateText& s) { t.nPattern = s.nPattern; });
    emit changeCondition();
}

// Sets the colour on the states as well as on the current language's texts. The current entry has
// to be set before spread(), which reads the new colour from it.
void qMessageShowOne::set_pushButton_bkColor(const QColor& c)
{
    for (MessageState& st : states)
        st.backColor = c;
    ColourSwatch::show(pushButton_bkColor, c);
    if (MessageStateText* e = current())
        e->backColor = c;
    spread([](MessageStateText& t, const MessageStateText& s) { t.backColor = s.backColor; });
    emit changeCondition();
}

// Works like the background setter: the states first, then the current entry, then the other
// states' texts in this language.
void qMessageShowOne::set_pushButton_foreColor(const QColor& c)
{
    for (MessageState& st : states)
        st.foreColor = c;
    ColourSwatch::show(pushButton_foreColor, c);
    if (MessageStateText* e = current())
        e->foreColor = c;
    spread([](MessageStateText& t, const MessageStateText& s) { t.foreColor = s.foreColor; });
    emit changeCondition();
}

void qMessageShowOne::set_pushButton_frameColor(const QColor& c)
{
    for (MessageState& st : states)
        st.frameColor = c;
    ColourSwatch::show(pushButton_frameColor, c);
    if (MessageStateText* e = current())
        e->frameColor = c;
    spread([](MessageStateText& t, const MessageStateText& s) { t.frameColor = s.frameColor; });
    emit changeCondition();
}

// Unlike the other three colours, the text colour has no copy on the state, so only the texts of
// the current language change.
void qMessageShowOne::set_pushButton_fontColor(const QColor& c)
{
    ColourSwatch::show(pushButton_fontColor, c);
    if (MessageStateText* e = current())
        e->textColor = c;
    spread([](MessageStateText& t, const MessageStateText& s) { t.textColor = s.textColor; });
    emit changeCondition();
}

// Shared by the four colour buttons; the setter runs only when a colour was chosen, so a cancelled
// choice changes nothing.
void qMessageShowOne::pickColour(
    QPushButton* button, void (qMessageShowOne::*setter)(const QColor&))
{
    if (!bReady)
        return;
    QColor c;
    if (ColourSwatch::choose(button, this, &c))
        (this->*setter)(c);
}

void qMessageShowOne::on_pushButton_bkColor_clicked()
{
    pickColour(pushButton_bkColor, &qMessageShowOne::set_pushButton_bkColor);
}

void qMessageShowOne::on_pushButton_foreColor_clicked()
{
    pickColour(pushButton_foreColor, &qMessageShowOne::set_pushButton_foreColor);
}

void qMessageShowOne::on_pushButton_frameColor_clicked()
{
    pickColour(pushButton_frameColor, &qMessageShowOne::set_pushButton_frameColor);
}

void qMessageShowOne::on_pushButton_fontColor_clicked()
{
    pickColour(pushButton_fontColor, &qMessageShowOne::set_pushButton_fontColor);
}

// Sends no change signal, as the preview does not show the address.
void qMessageShowOne::on_pushButton_addr_clicked()
{
    if (bReady)
        enterAddress(this, monitorAddr, lineEdit_addr, 1);
}

void qMessageShowOne::on_comboBox_dataType_currentIndexChanged(int index)
{
    b32Bit = index != 0;
}

// Ignored while the page is loading, so a stored speed clamped for display does not overwrite
// nMoveSpeed.
void qMessageShowOne::on_spinBox_valueChanged(int v)
{
    if (bReady)
        nMoveSpeed = qint16(v);
}

void qMessageShowOne::on_comboBox_move_currentIndexChanged(int index)
{
    if (!bReady || index < 0)
        return;
    nMoveMode = qint16(index);
    label_9->setVisible(index != 0);
    spinBox->setVisible(index != 0);
    // Brings the kept speed back into view when movement is switched on.
    if (index != 0)
        spinBox->setValue(nMoveSpeed);
}

// Lowering the count drops the last states with their texts, and raising it again makes new ones.
// Going from 2 to 4 adds states 2 and 3 reading "2" and "3". The table gets its rows first, since
// setRow() fills the new ones.
void qMessageShowOne::on_spinBox_total_valueChanged(int n)
{
    if (!bReady)
        return;
    tableWidget->setRowCount(n);
    if (n != nStateCount) {
        nStateCount = qint16(n);
        if (n < states.size()) {
            states.resize(n);
            // The page edits the state it shows: one that went away gives
            // way to the last one left, which the page then shows.
            if (nCurState >= n)
                showState(n - 1);
        } else {
            // New states get as many texts as state 0 has, so the states keep matching in
            // languages.
            const int languages
                = states.isEmpty() ? projectLanguages() : int(states.first().texts.size());
            // The look is per language: a new state takes each language's
            // own, as state 0 has it there.
            for (int k = int(states.size()); k < n; ++k) {
                MessageState st;
                for (int l = 0; l < languages; ++l) {
                    MessageStateText e;
                    if (!states.isEmpty() && l < states.first().texts.size())
                        e = states.first().texts.at(l);
                    // The number and text are set after the copy, which would otherwise leave
                    // state 0's message in the new state.
                    e.nState = qint16(k);
                    e.sText = QString::number(k);
                    st.texts.append(e);
                }
                states.append(st);
                setRow(k);
            }
        }
    }
    emit changeCondition();
}

// Makes the row the edited state and shows it. The index is set before the check, because
// current() depends on it. No change signal is sent here; the calling slots do that.
void qMessageShowOne::showState(int row)
{
    nCurState = row;
    const MessageStateText* e = current();
    if (!e)
        return;
    const MessageStateText shown = *e;
    // Showing a state is no edit: the look widgets' slots stay out.
    const QScopedValueRollback<bool> showing(bReady, false);
    // When the opened file has an older format than the current one, the frame, fill colours and
    // pattern come from the state itself instead of from the text of the shown language.
    if (ProjectStream::openedFileVersion() < ProjectStream::formatVersion()) {
        const MessageState& st = states.at(row);
        ColourSwatch::show(pushButton_frameColor, st.frameColor);
        ColourSwatch::show(pushButton_foreColor, st.foreColor);
        ColourSwatch::show(pushButton_bkColor, st.backColor);
        comboBox_style->setCurrentIndex(st.nPattern);
        ColourSwatch::show(pushButton_fontColor, shown.textColor);
        font->setCurrentIndex(
            font->findText(shown.sFont, Qt::MatchExactly | Qt::MatchCaseSensitive));
    } else {
        font->setCurrentIndex(shown.nFontIndex);
        showEntry(shown, true);
    }
    plainTextEdit->setPlainText(shown.sText);
    // Moves the table's cursor only when the call did not come from a click on that row, as when
    // the shown state was removed.
    if (tableWidget->currentRow() != row)
        tableWidget->setCurrentCell(row, 1);
}

// The column does not matter. The text is selected and focused after it has been loaded, so typing
// at once replaces the old message.
void qMessageShowOne::on_tableWidget_cellClicked(int row, int)
{
    if (!bReady || row < 0 || row >= states.size())
        return;
    showState(row);
    if (!current())
        return;
    plainTextEdit->selectAll();
    plainTextEdit->setFocus();
    emit changeCondition();
}

// Stores each edit at once and updates the table row beside it. The bReady test keeps out the text
// that loading or showing a state puts in the box.
void qMessageShowOne::on_plainTextEdit_textChanged()
{
    if (!bReady)
        return;
    if (MessageStateText* e = current()) {
        e->sText = plainTextEdit->toPlainText();
        setRow(nCurState);
    }
    emit changeCondition();
}

void qMessageShowOne::on_lanCombox_currentIndexChanged(int index)
{
    if (!bReady || index < 0)
        return;
    // Box rows are language indices, so the row can be used directly. The shown state stays the
    // same; only the language of its text and look changes.
    nCurLanguage = qint16(index);
    const MessageStateText* e = current();
    if (!e)
        return;
    const MessageStateText shown = *e;
    {
        const QScopedValueRollback<bool> showing(bReady, false);
        showEntry(shown, true);
        // Each row shows the text of the current language, so the whole table is filled again.
        for (int r = 0; r < states.size(); ++r)
            setRow(r);
        plainTextEdit->setPlainText(shown.sText);
    }
    // Sent after the inner block, when bReady has its old value back and all the widgets agree.
    emit changeCondition();
}
