/*
 * Builds the find and replace dialog, switches it between three kinds of search and hands over the
 * answers. A click on a radio button reaches selectType, which shows the widgets that kind needs.
 * OK copies the widgets into plain members and accepts, while Cancel leaves those members
 * untouched. options() reads the members and not the widgets, so it reflects the input only once
 * OK has run.
 */
#include "editor/findaddrdlg.h"

#include "base/dialogscaler.h"
#include "base/uilanguage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

namespace {
// Size at scale factor 1; resizeEvent multiplies it by the scaler's factor.
constexpr int kDesignWidth = 442;
constexpr int kDesignHeight = 205;
} // namespace

FindAddrDlg::FindAddrDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FindAddrDlg"));
    setMinimumSize(311, 161);
    resize(kDesignWidth, kDesignHeight);

    auto* group = new QGroupBox(tr("查找类型"), this);
    group->setObjectName(QStringLiteral("groupBox"));
    auto* radios = new QHBoxLayout(group);
    m_typeGroup = new QButtonGroup(this);
    const char* names[] = { "radioButton_1", "radioButton_2", "radioButton_3" };
    const QString texts[] = { tr("地址查找"), tr("文本查找"), tr("文本替换") };
    // The button id doubles as the find type that runFind tests, so the order of names and texts
    // must follow the FindOptions values.
    for (int id = 0; id < 3; ++id) {
        auto* r = new QRadioButton(texts[id], group);
        r->setObjectName(QLatin1String(names[id]));
        radios->addWidget(r);
        m_typeGroup->addButton(r, id);
    }

    auto* findLabel = new QLabel(tr("查找内容："), this);
    findLabel->setObjectName(QStringLiteral("label"));
    m_findEdit = new QLineEdit(this);
    m_findEdit->setObjectName(QStringLiteral("m_addrinputedit"));
    m_replaceLabel = new QLabel(tr("替换内容："), this);
    m_replaceLabel->setObjectName(QStringLiteral("replacelabel"));
    m_replaceEdit = new QLineEdit(this);
    m_replaceEdit->setObjectName(QStringLiteral("replaceEdit"));
    m_matchCase = new QCheckBox(tr("区分大小写"), this);
    m_matchCase->setObjectName(QStringLiteral("m_nocasecheck"));
    m_matchCase->setFocusPolicy(Qt::NoFocus);
    m_wholeMatch = new QCheckBox(tr("完全匹配"), this);
    m_wholeMatch->setObjectName(QStringLiteral("checkBox_same"));
    // Has no caption yet; selectType sets it to match the kind of search.
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("m_ok"));
    auto* cancel = new QPushButton(bEnglishUi ? QStringLiteral("Cancel") : tr("取消"), this);
    cancel->setObjectName(QStringLiteral("m_cancel"));

    auto* fields = new QGridLayout;
    fields->addWidget(findLabel, 0, 0);
    fields->addWidget(m_findEdit, 0, 1);
    fields->addWidget(m_replaceLabel, 1, 0);
    fields->addWidget(m_replaceEdit, 1, 1);
    auto* checks = new QVBoxLayout;
    checks->addWidget(m_matchCase);
    checks->addWidget(m_wholeMatch);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(checks);
    bottom->addStretch();
    bottom->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(fields);
    layout->addLayout(bottom);

    setFixedSize(kDesignWidth, kDesignHeight);
    setWindowTitle(bEnglishUi ? QStringLiteral("Find") : QStringLiteral("查找"));
    m_nFindType = 0;
    m_typeGroup->button(0)->setChecked(true);
    // idClicked follows clicks and not setChecked, so the direct selectType(0) below is what
    // brings the widgets into their first state.
    connect(m_typeGroup, &QButtonGroup::idClicked, this, &FindAddrDlg::selectType);
    connect(m_ok, &QPushButton::clicked, this, &FindAddrDlg::on_m_ok_clicked);
    connect(cancel, &QPushButton::clicked, this, &FindAddrDlg::on_m_cancel_clicked);
    selectType(0);
    m_findEdit->setFocus();
    // Created last, so that recordWidgets finds every widget already in place.
    m_scaler = std::make_unique<DialogScaler>(this);
    m_scaler->setOptions(0x17f);
    m_scaler->recordWidgets();
}

// Defined here because unique_ptr needs the complete DialogScaler to delete it, and the header
// only declares that class.
FindAddrDlg::~FindAddrDlg() = default;

void FindAddrDlg::selectType(int id)
{
    const bool en = bEnglishUi;
    if (id == 0 || id == 1) {
        m_replaceLabel->hide();
        m_replaceEdit->hide();
        m_ok->setText(en ? QStringLiteral("Find") : QStringLiteral("查找"));
        m_matchCase->show();
        m_wholeMatch->show();
    } else if (id == 2) {
        // The two check boxes go because a replace ignores them: findMatches then compares the
        // whole text with case.
        m_replaceLabel->show();
        m_replaceEdit->show();
        m_ok->setText(en ? QStringLiteral("Replace") : QStringLiteral("替换"));
        m_matchCase->hide();
        m_wholeMatch->hide();
    }
}

void FindAddrDlg::on_m_ok_clicked()
{
    m_strFindText = m_findEdit->text();
    m_bMatchCase = m_matchCase->isChecked() ? 1 : 0;
    m_bWholeMatch = m_wholeMatch->isChecked() ? 1 : 0;
    // The group is exclusive and starts with button 0 checked, so the id is 0, 1 or 2.
    m_nFindType = m_typeGroup->checkedId();
    m_strReplaceText = m_replaceEdit->text();
    accept();
}

void FindAddrDlg::on_m_cancel_clicked()
{
    reject();
}

FindOptions FindAddrDlg::options() const
{
    FindOptions o;
    o.findText = m_strFindText;
    o.replaceText = m_strReplaceText;
    o.type = m_nFindType;
    o.matchCase = m_bMatchCase != 0;
    o.wholeMatch = m_bWholeMatch != 0;
    return o;
}

void FindAddrDlg::resizeEvent(QResizeEvent*)
{
    // A resize before the constructor has made the scaler has nothing to scale.
    if (!m_scaler)
        return;
    m_scaler->applyGeometry();
    m_scaler->refreshButtonIcons();
    if (!m_scaler->isActive())
        return;
    const double f = m_scaler->dpiFactor();
    // The fraction is cut off: a factor of 1.25 gives 552 by 256 from 552.5 by 256.25.
    setFixedSize(int(std::trunc(f * kDesignWidth)), int(std::trunc(f * kDesignHeight)));
}
