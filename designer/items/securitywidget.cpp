/*
 * Shows one permission record in a form and builds a record back from the widgets. init() copies
 * the record twice, as the result that save() overwrites and as the original to fall back on,
 * takes six working addresses from it and notes in m_shown what the widgets really display. The
 * slots then keep dependent fields and validators in step with the user's choices, while the
 * address dialogs work on the working addresses. save() checks the addresses in use first, then
 * writes the two condition sections, the notice and the press time. Its fallback to original
 * values works only after init() has run.
 */
#include "items/securitywidget.h"

#include "base/doublevalidator.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "items/qvisableitem.h"
#include "plc/addresscheck.h"
#include "plc/addressinputdialog.h"
#include "ui_securitywidget.h"

#include <QIntValidator>

namespace {

// Positions in the two comparison lists. The position is also the compare code init() reads and
// save() writes, so reordering the lists would change what stored records mean.
constexpr int kEqual = 2;
constexpr int kNotEqual = 3;

// Takes a list position, not a stored code. No selection (-1) answers false, which hides the
// tolerance field.
bool hasTolerance(int compare)
{
    return compare == kEqual || compare == kNotEqual;
}

} // namespace

SecurityWidget::SecurityWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SecurityWidget)
{
    ui->setupUi(this);
    ui->GroupV->setChecked(false);
    ui->groupBox_Notice->setChecked(false);
    ui->groupBox_Touch->setChecked(false);
    ui->comboBox_Touch_UserLevel->setCurrentIndex(1);
    // Called by hand because setChecked() emits no clicked(). It preselects a notice state and
    // hides the fields of both notice targets until the group is switched on.
    on_groupBox_Notice_clicked(false);
    ui->check_Press->setChecked(false);
    ui->spin_time->hide();
    ui->label_delay->hide();
    // One validator serves both tolerance fields and stays the same for every data type, since
    // setValueValidator() is applied only to the value fields.
    auto* tolerance = new DoubleValidator(-2147483648.0, 2147483647.0, 4, this);
    ui->lineEdit_errT->setValidator(tolerance);
    ui->lineEdit_errV->setValidator(tolerance);
    // The same range that setValueValidator() gives for list position 0, which stands for code 4,
    // the data type of a new record. A line edit takes no ownership of its validator, so the page
    // is the parent.
    for (QLineEdit* edit : { ui->lineEdit_ValueNw, ui->lineEdit_valueT, ui->lineEdit_valueV })
        edit->setValidator(new QIntValidator(0, 65535, this));
    // A combo box signals only a change of its index, so a list already standing at 0 would leave
    // its tolerance field visible without these calls.
    on_comboBox_ComparaT_currentIndexChanged(0);
    on_comboBox_cpV_currentIndexChanged(0);
}

SecurityWidget::~SecurityWidget()
{
    delete ui;
}

// Turns a list position into the record's data type code: 1 gives 5, 4 gives 8. Positions outside
// 0 to 4, including -1 for no selection, fall back to 4, so save() has to test for -1 before it
// asks. The order must match dataTypeIndex() and the cases of setValueValidator().
int SecurityWidget::dataTypeCode(int index)
{
    static const int codes[] = { 4, 5, 2, 3, 8 };
    return index >= 0 && index < 5 ? codes[index] : 4;
}

// Inverse of dataTypeCode() for its five codes. Any other code lands on position 0, just like 4,
// so a plain round trip would turn 7 into 4; kept() is what preserves the 7.
int SecurityWidget::dataTypeIndex(int code)
{
    switch (code) {
    case 2:
        return 2;
    case 3:
        return 3;
    case 5:
        return 1;
    case 8:
        return 4;
    default:
        return 0;
    }
}

// Compares positions, not edits. With shown 0, original 7 and fresh 4, a current position of 0
// returns 7. Moving to another entry and back to 0 therefore returns 7 as well. kNotShown means
// init() did not fill the widget, so there is nothing to preserve and the fresh value wins.
int SecurityWidget::kept(int current, int shown, int original, int fresh)
{
    return shown != kNotShown && current == shown ? original : fresh;
}

// A null item fails the cast just as another kind of item does; in both cases the state of an
// earlier init() stays in force.
void SecurityWidget::loadFromItem(QGraphicsItem* item)
{
    if (auto* control = dynamic_cast<QVisableItem*>(item))
        init(control->m_security);
}

void SecurityWidget::init(const SecurityProperty& r)
{
    m_security = r;
    m_original = r;
    // Cleared first, so that positions noted by an earlier call cannot make save() restore a value
    // that this call did not display.
    m_shown = Shown();
    m_shown.valid = true;
    m_shown.touch = r.bTouch;
    m_shown.visable = r.bVisable;
    // Addresses keep all of their fields while their text is unchanged.
    m_touchBit = r.addrTouchBit;
    m_visableBit = r.addrVisableBit;
    m_noticeBit = r.addrNoticeBit;
    m_touchWord = r.addrTouchWord;
    m_visableWord = r.addrVisableWord;
    m_noticeWord = r.addrNoticeWord;

    ui->groupBox_Touch->setChecked(r.bTouch);
    ui->GroupV->setChecked(r.bVisable);
    ui->groupBox_Notice->setChecked(r.bNotice);
    ui->check_Press->setChecked(r.bPress);
    ui->spin_time->setValue(r.nPressTime);
    // Read back instead of copied from the record, because a spin box clamps to its range. save()
    // compares against the number really displayed and so recognises an untouched box even when
    // the stored time did not fit.
    m_shown.pressTime = ui->spin_time->value();
    // The setChecked() calls above emit no clicked(), so both slots are run directly to bring the
    // time and notice fields in line with the record.
    on_check_Press_clicked(r.bPress);
    on_groupBox_Notice_clicked(r.bNotice);

    // Lets one loop fill the show and the touch section. The references point into the record and
    // the last three pointers into m_shown, where the loop leaves the displayed positions. The
    // rows are positional: a new member needs its value at the same place in both.
    struct Section
    {
        bool on;
        int mask;
        QGroupBox *byBit, *byWord, *byLevel;
        QLineEdit *bitEdit, *wordEdit, *valueEdit, *errorEdit;
        QRadioButton *one, *zero;
        QComboBox *type, *compare, *level;
        const AddrInfo &bit, &word;
        int bitState, dataType, compareCode, levelIndex;
        const QString &value, &error;
        int *shownType, *shownCompare, *shownLevel;
    };
    const Section sections[] = {
        { r.bVisable, r.eVisable, ui->groupBox_ShowByBit, ui->groupBox_ShowByWord,
            ui->groupBox_showlevel, ui->edit_ctlAddrV, ui->edit_ctlAddrwV, ui->lineEdit_valueV,
            ui->lineEdit_errV, ui->radioButton_5, ui->radioButton_6, ui->comboBox_DataTypeV,
            ui->comboBox_cpV, ui->comboBox_Show_UserLevel, r.addrVisableBit, r.addrVisableWord,
            r.nVisableBitState, r.nVisableDataType, r.nVisableCompare, r.nVisableLevel,
            r.sVisableValue, r.sVisableError, &m_shown.visableType, &m_shown.visableCompare,
            &m_shown.visableLevel },
        { r.bTouch, r.eTouch, ui->groupBox_TouchByBit, ui->groupBox_TouchByW,
            ui->groupBox_touchlevel, ui->edit_ctlAddrT, ui->edit_ctlAddrwT, ui->lineEdit_valueT,
            ui->lineEdit_errT, ui->radioButton_1, ui->radioButton_2, ui->comboBox_dataT,
            ui->comboBox_ComparaT, ui->comboBox_Touch_UserLevel, r.addrTouchBit, r.addrTouchWord,
            r.nTouchBitState, r.nTouchDataType, r.nTouchCompare, r.nTouchLevel, r.sTouchValue,
            r.sTouchError, &m_shown.touchType, &m_shown.touchCompare, &m_shown.touchLevel },
    };
    for (const Section& s : sections) {
        // The conditions of a section that is off are not displayed and its noted positions stay
        // kNotShown. If the user switches it on, save() takes the widgets' values instead of the
        // original codes.
        if (!s.on) {
            s.one->setChecked(true);
            s.zero->setChecked(false);
            continue;
        }
        // The mask is tested flag by flag: 5 is ByBit plus ByLevel, so the bit and level parts are
        // filled and the word part is skipped.
        if (s.mask & SecurityProperty::ByBit) {
            s.byBit->setChecked(true);
            s.bitEdit->setText(s.bit.sText);
            (s.bitState == 1 ? s.one : s.zero)->setChecked(true);
        }
        if (s.mask & SecurityProperty::ByWord) {
            s.byWord->setChecked(true);
            s.type->setCurrentIndex(dataTypeIndex(s.dataType));
            // Needed although the type list has its own slot: when the index does not change, no
            // signal arrives and the field would keep the validator it had.
            setValueValidator(s.valueEdit, s.type->currentIndex());
            *s.shownType = s.type->currentIndex();
            s.wordEdit->setText(s.word.sText);
            // A code without an entry leaves the list at -1. Noting that -1 lets save() see an
            // untouched list and write the stored code back instead of -1. The level list below is
            // handled in the same way.
            s.compare->setCurrentIndex(s.compareCode);
            *s.shownCompare = s.compare->currentIndex();
            const bool tolerance = hasTolerance(s.compare->currentIndex());
            s.valueEdit->setText(s.value);
            s.errorEdit->setText(s.error);
            s.errorEdit->setVisible(tolerance);
        }
        if (s.mask & SecurityProperty::ByLevel) {
            s.byLevel->setChecked(true);
            s.level->setCurrentIndex(s.levelIndex);
            *s.shownLevel = s.level->currentIndex();
        }
    }
    // The loop sets only the tolerance edits of displayed word conditions. These calls bring the
    // labels along and also cover sections the loop skipped.
    on_comboBox_ComparaT_currentIndexChanged(ui->comboBox_ComparaT->currentIndex());
    on_comboBox_cpV_currentIndexChanged(ui->comboBox_cpV->currentIndex());

    // noticeType stays kNotShown on this path, and save() carries the original eNotice over as
    // long as the notice remains off.
    if (!r.bNotice) {
        ui->radioButton_3->setChecked(true);
        ui->radioButton_4->setChecked(false);
        return;
    }
    // The slot is called for its side effects: it unchecks the word target, hides the word fields
    // and shows the bit fields.
    if (r.eNotice & SecurityProperty::NoticeBit) {
        ui->checkBox_NoteB->setChecked(true);
        on_checkBox_NoteB_clicked(true);
        ui->edit_noticeAddrB->setText(r.addrNoticeBit.sText);
        (r.nNoticeBitState == 1 ? ui->radioButton_3 : ui->radioButton_4)->setChecked(true);
    } else {
        ui->radioButton_3->setChecked(true);
        ui->radioButton_4->setChecked(false);
    }
    // With eNotice 3 the bit part above has already run; the word slot now unchecks and hides it
    // again, which is why the bit target is restored afterwards.
    if (r.eNotice & SecurityProperty::NoticeWord) {
        ui->checkBox_NoteW->setChecked(true);
        on_checkBox_NoteW_clicked(true);
        if (r.eNotice & SecurityProperty::NoticeBit) {
            // Both targets: show both rather than drop the bit on save.
            ui->checkBox_NoteB->setChecked(true);
            showNoticeBit(true);
        }
        ui->edit_noticeAddrW->setText(r.addrNoticeWord.sText);
        ui->comboBox_NoteW->setCurrentIndex(dataTypeIndex(r.nNoticeDataType));
        // Set before the value, for the same reason as in the sections: an unchanged index
        // triggers no slot.
        setValueValidator(ui->lineEdit_ValueNw, ui->comboBox_NoteW->currentIndex());
        m_shown.noticeType = ui->comboBox_NoteW->currentIndex();
        ui->lineEdit_ValueNw->setText(r.sNoticeValue);
    }
}

void SecurityWidget::warn(const QString& text)
{
    PromptRequest request;
    request.icon = QMessageBox::Warning;
    request.text = text;
    request.buttons = QMessageBox::Ok;
    request.buttonTexts.insert(
        QMessageBox::Ok, bEnglishUi ? QStringLiteral("OK") : QStringLiteral("确定"));
    Prompter::ask(this, request);
}

// Works in two stages: all addresses in use are checked before the record is touched, then the
// fields are written one by one as they are read. A failure in the second stage leaves m_security
// partly updated, so record() is meaningful only after true. A repeated call builds the masks
// anew, so nothing adds up across attempts.
bool SecurityWidget::save()
{
    const bool en = bEnglishUi;
    // The structs below hold references to these texts, so they have to be named locals that
    // outlive both arrays.
    const QString n0 = en ? tr("Touch control bit address") : tr("触控控制位地址");
    const QString n1 = en ? tr("Touch control word address") : tr("触控控制字地址");
    const QString n2 = en ? tr("Display Control Bit Address") : tr("显现控制位地址");
    const QString n3 = en ? tr("Display Control Word Address") : tr("显现控制字地址");
    const QString n4 = en ? tr("Unlock notification bit address") : tr("解锁通知位地址");
    const QString n5 = en ? tr("Unlock notification address") : tr("解锁通知字地址");
    const QString m6 = en ? tr("Permission control touch word control data type cannot be empty")
                          : tr("权限控制触控字控制数据类型不能为空");
    const QString m7 = en ? tr("Permission control touch word control numerical format error")
                          : tr("权限控制触控字控制数值格式错误");
    const QString m8 = en ? tr("Permission control touch word control number error difference "
                               "format error")
                          : tr("权限控制触控字控制数误差值格式错误");
    const QString m9 = en ? tr("The permission control word display control data type cannot "
                               "be empty")
                          : tr("权限控制字显现控制数据类型不能为空");
    const QString m10 = en ? tr("Permission control display word control numerical format error")
                           : tr("权限控制显现字控制数值格式错误");
    const QString m11 = en ? tr("Permission control display word control number error "
                                "difference format error")
                           : tr("权限控制显现字控制数误差值格式错误");
    const QString m12 = en ? tr("The permission control word notification data type cannot be "
                                "empty")
                           : tr("权限控制字通知数据类型不能为空");
    const QString m13 = en ? tr("The numerical format of the permission control notification "
                                "word is incorrect")
                           : tr("权限控制通知字数值格式错误");

    // A row counts only if both its group and its condition are checked, so an address left over
    // in an unused field cannot block saving. Kind 0 marks the bit addresses and 1 the word
    // addresses, as in askAddress().
    struct Check
    {
        bool on;
        AddrInfo& address;
        const QString& name;
        QLineEdit* edit;
        int kind;
    };
    const Check checks[] = {
        { ui->groupBox_Touch->isChecked() && ui->groupBox_TouchByBit->isChecked(), m_touchBit, n0,
            ui->edit_ctlAddrT, 0 },
        { ui->groupBox_Touch->isChecked() && ui->groupBox_TouchByW->isChecked(), m_touchWord, n1,
            ui->edit_ctlAddrwT, 1 },
        { ui->GroupV->isChecked() && ui->groupBox_ShowByBit->isChecked(), m_visableBit, n2,
            ui->edit_ctlAddrV, 0 },
        { ui->GroupV->isChecked() && ui->groupBox_ShowByWord->isChecked(), m_visableWord, n3,
            ui->edit_ctlAddrwV, 1 },
        { ui->groupBox_Notice->isChecked() && ui->checkBox_NoteB->isChecked(), m_noticeBit, n4,
            ui->edit_noticeAddrB, 0 },
        { ui->groupBox_Notice->isChecked() && ui->checkBox_NoteW->isChecked(), m_noticeWord, n5,
            ui->edit_noticeAddrW, 1 },
    };
    for (const Check& c : checks) {
        if (c.on && !checkAddressField(this, c.address, c.name, c.edit, c.kind)) {
            c.edit->setFocus();
            return false;
        }
    }
    // Bit addresses enter the record with this count. Word addresses in use get their real count
    // further down, once the data type is known, so this reset must come first.
    for (AddrInfo* a :
        { &m_touchBit, &m_visableBit, &m_noticeBit, &m_touchWord, &m_visableWord, &m_noticeWord })
        a->nCount = 1;

    SecurityProperty& r = m_security;
    const Shown& shown = m_shown;
    // The plain references bind to fields of m_security and to the working addresses, so
    // assignments in the loop write straight into the result. The original values come from
    // m_original, because an earlier save() may already have changed the same fields in
    // m_security.
    struct Section
    {
        QGroupBox *group, *byBit, *byWord, *byLevel;
        bool& on;
        qint32& mask;
        bool wasOn;
        qint32 originalMask;
        AddrInfo &bit, &word, &workBit, &workWord;
        qint32& bitState;
        QRadioButton* one;
        QComboBox *type, *compare, *level;
        qint32& dataType;
        qint8& compareCode;
        qint32& levelIndex;
        QString &value, &error;
        QLineEdit *valueEdit, *errorEdit;
        const QString &noType, &badValue, &badError;
        int shownType, shownCompare, shownLevel;
        qint32 originalType, originalLevel;
        qint8 originalCompare;
    };
    Section sections[] = {
        { ui->groupBox_Touch, ui->groupBox_TouchByBit, ui->groupBox_TouchByW,
            ui->groupBox_touchlevel, r.bTouch, r.eTouch, shown.touch, m_original.eTouch,
            r.addrTouchBit, r.addrTouchWord, m_touchBit, m_touchWord, r.nTouchBitState,
            ui->radioButton_1, ui->comboBox_dataT, ui->comboBox_ComparaT,
            ui->comboBox_Touch_UserLevel, r.nTouchDataType, r.nTouchCompare, r.nTouchLevel,
            r.sTouchValue, r.sTouchError, ui->lineEdit_valueT, ui->lineEdit_errT, m6, m7, m8,
            shown.touchType, shown.touchCompare, shown.touchLevel, m_original.nTouchDataType,
            m_original.nTouchLevel, m_original.nTouchCompare },
        { ui->GroupV, ui->groupBox_ShowByBit, ui->groupBox_ShowByWord, ui->groupBox_showlevel,
            r.bVisable, r.eVisable, shown.visable, m_original.eVisable, r.addrVisableBit,
            r.addrVisableWord, m_visableBit, m_visableWord, r.nVisableBitState, ui->radioButton_5,
            ui->comboBox_DataTypeV, ui->comboBox_cpV, ui->comboBox_Show_UserLevel,
            r.nVisableDataType, r.nVisableCompare, r.nVisableLevel, r.sVisableValue,
            r.sVisableError, ui->lineEdit_valueV, ui->lineEdit_errV, m9, m10, m11,
            shown.visableType, shown.visableCompare, shown.visableLevel,
            m_original.nVisableDataType, m_original.nVisableLevel, m_original.nVisableCompare },
    };
    for (Section& s : sections) {
        // Example with an original mask of 5: off at init() and still off keeps 5, on at init()
        // and now off gives 0. The other fields of a section that is off are left as they were.
        s.on = s.group->isChecked();
        // A section that stays off keeps its conditions for when it is
        // switched on again.
        s.mask = (!s.on && shown.valid && !s.wasOn) ? s.originalMask : 0;
        if (!s.on)
            continue;
        // The mask is 0 for a section that is on, and each flag is added at most once, so adding
        // equals combining bits: bit and word give 4 + 2 = 6.
        if (s.byBit->isChecked()) {
            s.mask += SecurityProperty::ByBit;
            s.bit = s.workBit;
            s.bitState = s.one->isChecked() ? 1 : 0;
        }
        if (s.byWord->isChecked()) {
            s.mask += SecurityProperty::ByWord;
            // Has to come before dataTypeCode(), which would silently turn the missing selection
            // into code 4.
            if (s.type->currentIndex() < 0) {
                warn(s.noType);
                return false;
            }
            s.dataType = kept(s.type->currentIndex(), s.shownType, s.originalType,
                dataTypeCode(s.type->currentIndex()));
            // Must precede the copy in the next line, or the record would get a count of 1 for a
            // two-word type. Codes 3, 5 and 8 give 2 here.
            s.workWord.nCount = SecurityProperty::wordsOfDataType(s.dataType);
            s.word = s.workWord;
            s.compareCode = qint8(kept(s.compare->currentIndex(), s.shownCompare, s.originalCompare,
                s.compare->currentIndex()));
            s.value = s.valueEdit->text();
            s.error = s.errorEdit->text();
            // Tests against the validator of the selected type: 40000 passes for position 0, but
            // fails for position 2, whose upper limit is 32767.
            if (!s.valueEdit->hasAcceptableInput()) {
                warn(s.badValue);
                s.valueEdit->setFocus();
                return false;
            }
            // For other comparisons the tolerance field is hidden, and the user could not correct
            // a text that is refused there.
            if (hasTolerance(s.compare->currentIndex()) && !s.errorEdit->hasAcceptableInput()) {
                warn(s.badError);
                s.errorEdit->setFocus();
                return false;
            }
        }
        if (s.byLevel->isChecked()) {
            s.mask += SecurityProperty::ByLevel;
            s.levelIndex = kept(
                s.level->currentIndex(), s.shownLevel, s.originalLevel, s.level->currentIndex());
        }
    }

    r.bNotice = ui->groupBox_Notice->isChecked();
    // Rebuilt from the two boxes: bit alone gives 1, word alone 2, both 3. Both can occur when
    // init() displayed a record with both targets and the user left the boxes alone.
    r.eNotice = 0;
    if (r.bNotice) {
        if (ui->checkBox_NoteB->isChecked()) {
            r.eNotice += SecurityProperty::NoticeBit;
            r.addrNoticeBit = m_noticeBit;
            r.nNoticeBitState = ui->radioButton_3->isChecked() ? 1 : 0;
        }
        if (ui->checkBox_NoteW->isChecked()) {
            r.eNotice += SecurityProperty::NoticeWord;
            if (ui->comboBox_NoteW->currentIndex() < 0) {
                warn(m12);
                return false;
            }
            r.nNoticeDataType = kept(ui->comboBox_NoteW->currentIndex(), shown.noticeType,
                m_original.nNoticeDataType, dataTypeCode(ui->comboBox_NoteW->currentIndex()));
            // Sized by the type just stored and copied only after the value has passed, so a
            // refused value leaves the record's notice word address unchanged.
            m_noticeWord.nCount = SecurityProperty::wordsOfDataType(r.nNoticeDataType);
            if (!ui->lineEdit_ValueNw->hasAcceptableInput()) {
                warn(m13);
                ui->lineEdit_ValueNw->setFocus();
                return false;
            }
            r.addrNoticeWord = m_noticeWord;
            r.sNoticeValue = ui->lineEdit_ValueNw->text();
        }
    } else if (shown.valid && !m_original.bNotice) {
        // A notice that was off and stays off keeps its targets; one the user has switched off
        // ends with 0.
        r.eNotice = m_original.eNotice;
    }
    r.bPress = ui->check_Press->isChecked();
    // The time is stored whether or not the press option is on. While the box still shows the
    // number init() noted, the original time is written, also when it lies outside the box's
    // range.
    r.nPressTime = shown.valid ? kept(ui->spin_time->value(), shown.pressTime,
                       m_original.nPressTime, ui->spin_time->value())
                               : ui->spin_time->value();
    return true;
}

// The index is a position in a data type list, not a code. Positions 1 to 4 stand for codes 5, 2,
// 3 and 8; position 0 and no selection share the range 0 to 65535. The text already in the field
// is not altered, so after a change of type it may be unacceptable until edited, which save()
// detects.
void SecurityWidget::setValueValidator(QLineEdit* edit, int index)
{
    QValidator* v = nullptr;
    switch (index) {
    case 1:
        v = new DoubleValidator(0.0, 4294967295.0, 0, this);
        break;
    case 2:
        v = new QIntValidator(-32768, 32767, this);
        break;
    case 3:
        v = new DoubleValidator(-2147483648.0, 2147483647.0, 0, this);
        break;
    case 4:
        v = new DoubleValidator(-2147483648.0, 2147483647.0, 4, this);
        break;
    default:
        v = new QIntValidator(0, 65535, this);
        break;
    }
    edit->setValidator(v);
}

void SecurityWidget::showNoticeBit(bool visible)
{
    for (QWidget* w : std::initializer_list<QWidget*> { ui->btn_noticeAddrB, ui->edit_noticeAddrB,
             ui->label_BN, ui->radioButton_3, ui->radioButton_4 })
        w->setVisible(visible);
}

void SecurityWidget::showNoticeWord(bool visible)
{
    for (QWidget* w : std::initializer_list<QWidget*> { ui->btn_noticeAddrW, ui->edit_noticeAddrW,
             ui->label_dataTypeWN, ui->comboBox_NoteW, ui->label_WN, ui->lineEdit_ValueNw })
        w->setVisible(visible);
}

// Changes visibility only. save() looks at the check marks, so a hidden group that is checked
// still goes into the record.
void SecurityWidget::setTouchGroupsVisible(bool visible)
{
    ui->groupBox_Touch->setVisible(visible);
    ui->groupBox_TouchByBit->setVisible(visible);
    ui->groupBox_Notice->setVisible(visible);
}

void SecurityWidget::setNoticeVisible(bool visible)
{
    ui->groupBox_Notice->setVisible(visible);
}

// Hiding also unchecks both groups, so save() records touch control and notice as off. Showing
// them again does not restore the marks.
void SecurityWidget::setTouch(bool visible)
{
    ui->groupBox_Touch->setVisible(visible);
    ui->groupBox_Notice->setVisible(visible);
    if (!visible) {
        ui->groupBox_Touch->setChecked(false);
        ui->groupBox_Notice->setChecked(false);
    }
}

// Disabling clears the two group marks before greying the widgets out; enabling does not bring the
// marks back.
void SecurityWidget::setTouchEnabled(bool enabled)
{
    if (!enabled) {
        ui->groupBox_Touch->setChecked(false);
        ui->groupBox_Notice->setChecked(false);
    }
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->groupBox_Touch, ui->groupBox_Notice, ui->check_Press, ui->spin_time })
        w->setEnabled(enabled);
}

// The time field needs both conditions: the option must be visible and checked. Otherwise a delay
// would show without the option it belongs to.
void SecurityWidget::setPressVisible(bool visible)
{
    ui->check_Press->setVisible(visible);
    const bool timeShown = visible && ui->check_Press->isChecked();
    ui->spin_time->setVisible(timeShown);
    ui->label_delay->setVisible(timeShown);
}

void SecurityWidget::setTouchVisible(bool visible)
{
    ui->groupBox_Touch->setVisible(visible);
    ui->check_Press->setVisible(visible);
    const bool timeShown = visible && ui->check_Press->isChecked();
    ui->spin_time->setVisible(timeShown);
    ui->label_delay->setVisible(timeShown);
}

// Takes the opposite sense of setTouchEnabled() and keeps the check marks, so the greyed-out
// settings are still saved.
void SecurityWidget::setTouchDisabled(bool disabled)
{
    ui->groupBox_Touch->setEnabled(!disabled);
    ui->groupBox_Notice->setEnabled(!disabled);
}

void SecurityWidget::setAllChecked(bool checked)
{
    ui->GroupV->setChecked(checked);
    ui->groupBox_Notice->setChecked(checked);
    ui->groupBox_Touch->setChecked(checked);
}

// Makes sure one of the two states is chosen. save() reads only radioButton_1, so with neither
// selected it would store 0 without the user having picked it. Like the other on_ slots it is
// connected by name in setupUi(), so renaming the widget or the slot breaks the link.
void SecurityWidget::on_groupBox_TouchByBit_clicked(bool)
{
    if (!ui->radioButton_1->isChecked() && !ui->radioButton_2->isChecked())
        ui->radioButton_1->setChecked(true);
}

void SecurityWidget::on_groupBox_ShowByBit_clicked(bool)
{
    if (!ui->radioButton_5->isChecked() && !ui->radioButton_6->isChecked())
        ui->radioButton_5->setChecked(true);
}

void SecurityWidget::on_groupBox_touchlevel_clicked(bool) { }

void SecurityWidget::on_groupBox_showlevel_clicked(bool) { }

// Also called directly by the constructor and init(). Fields appear only for a target whose own
// box is checked, so switching the group off and on brings back the same view.
void SecurityWidget::on_groupBox_Notice_clicked(bool checked)
{
    if (!ui->radioButton_3->isChecked() && !ui->radioButton_4->isChecked())
        ui->radioButton_3->setChecked(true);
    showNoticeBit(checked && ui->checkBox_NoteB->isChecked());
    showNoticeWord(checked && ui->checkBox_NoteW->isChecked());
}

// Makes the two targets exclusive for user clicks. setChecked() emits no clicked(), so unchecking
// the other box does not run its slot and its fields must be hidden here.
void SecurityWidget::on_checkBox_NoteB_clicked(bool checked)
{
    if (checked) {
        ui->checkBox_NoteW->setChecked(false);
        showNoticeWord(false);
    }
    showNoticeBit(checked);
}

void SecurityWidget::on_checkBox_NoteW_clicked(bool checked)
{
    if (checked) {
        ui->checkBox_NoteB->setChecked(false);
        showNoticeBit(false);
    }
    showNoticeWord(checked);
}

void SecurityWidget::on_check_Press_clicked(bool checked)
{
    ui->spin_time->setVisible(checked);
    ui->label_delay->setVisible(checked);
    ui->spin_time->setEnabled(checked);
}

// The label and the edit change together, and only positions 2 and 3 show them. The text in a
// hidden edit is kept for when the comparison is changed back.
void SecurityWidget::on_comboBox_ComparaT_currentIndexChanged(int index)
{
    ui->label_errT->setVisible(hasTolerance(index));
    ui->lineEdit_errT->setVisible(hasTolerance(index));
}

void SecurityWidget::on_comboBox_cpV_currentIndexChanged(int index)
{
    ui->label_errV->setVisible(hasTolerance(index));
    ui->lineEdit_errV->setVisible(hasTolerance(index));
}

// Keeps the accepted range in line with the type while the user edits; init() does the same
// explicitly for an index that does not change.
void SecurityWidget::on_comboBox_dataT_currentIndexChanged(int index)
{
    setValueValidator(ui->lineEdit_valueT, index);
}

void SecurityWidget::on_comboBox_DataTypeV_currentIndexChanged(int index)
{
    setValueValidator(ui->lineEdit_valueV, index);
}

void SecurityWidget::on_comboBox_NoteW_currentIndexChanged(int index)
{
    setValueValidator(ui->lineEdit_ValueNw, index);
}

// The dialog gets a working address and the text now in the field, which the user may have typed
// over. The field is rewritten only on acceptance, and the record itself stays unchanged until
// save().
void SecurityWidget::askAddress(AddrInfo& address, QLineEdit* edit, int kind)
{
    AddressInputDialog dialog(&address, edit->text(), kind, this);
    if (Prompter::execDialog(dialog) == QDialog::Accepted)
        edit->setText(address.sText);
}

// The six button slots differ only in the address, field and kind they pass. Each trio must match
// its row in save(), or the address chosen would not be the one checked and stored.
void SecurityWidget::on_btn_ctlAddrT_clicked()
{
    askAddress(m_touchBit, ui->edit_ctlAddrT, 0);
}

void SecurityWidget::on_btn_ctlAddrV_clicked()
{
    askAddress(m_visableBit, ui->edit_ctlAddrV, 0);
}

void SecurityWidget::on_btn_noticeAddrB_clicked()
{
    askAddress(m_noticeBit, ui->edit_noticeAddrB, 0);
}

void SecurityWidget::on_btn_ctlAddrwT_clicked()
{
    askAddress(m_touchWord, ui->edit_ctlAddrwT, 1);
}

void SecurityWidget::on_btn_ctlAddrwV_clicked()
{
    askAddress(m_visableWord, ui->edit_ctlAddrwV, 1);
}

// The number of words is not settled here; save() derives it from the type selected in
// comboBox_NoteW.
void SecurityWidget::on_btn_noticeAddrW_clicked()
{
    askAddress(m_noticeWord, ui->edit_noticeAddrW, 1);
}
