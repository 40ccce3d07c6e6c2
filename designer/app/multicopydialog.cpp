/*
 * Asks for the size and spacing of a grid of copies and for an optional address step. The form is
 * built in code, and the answers stay in the widgets, from which grid() and addressStep() read
 * them on demand. OK first passes the dialog to the check set by setAcceptCheck, and a refusal
 * keeps it open for correction. The address fields appear only while their check box is ticked.
 */
#include "app/multicopydialog.h"

#include "base/dialogscaler.h"
#include "base/prompter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSpinBox>

namespace {

QSpinBox* spin(QWidget* parent, const char* name, int low, int high, int value)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    // The range goes first, because a spin box cuts a value to the range it has at that moment.
    box->setRange(low, high);
    box->setValue(value);
    return box;
}

} // namespace

QMultiCopy::QMultiCopy(bool english, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("QMultiCopy"));
    auto* type = new QGroupBox(tr("类型"), this);
    auto* interval = new QRadioButton(tr("间隔型"), type);
    // The only type on offer, so it is checked from the start.
    interval->setChecked(true);
    (new QHBoxLayout(type))->addWidget(interval);

    auto* x = new QGroupBox(tr("X方向属性"), this);
    auto* xl = new QFormLayout(x);
    Column = spin(x, "Column", 1, 99, 5);
    Column_Interval = spin(x, "Column_Interval", 0, 800, 10);
    xl->addRow(tr("X方向数量："), Column);
    xl->addRow(tr("X方向间隔："), Column_Interval);

    auto* y = new QGroupBox(tr("Y方向属性"), this);
    auto* yl = new QFormLayout(y);
    Row = spin(y, "Row", 1, 99, 5);
    Row_Interval = spin(y, "Row_Interval", 0, 480, 10);
    yl->addRow(tr("Y方向数量："), Row);
    yl->addRow(tr("Y方向间隔："), Row_Interval);

    auto* address = new QGroupBox(tr("地址设置"), this);
    auto* al = new QGridLayout(address);
    if_Increse_Address = new QCheckBox(tr("是否地址递增"), address);
    Increse_Interval = spin(address, "Increse_Interval", 0, 256, 1);
    m_stepLabel = new QLabel(tr("地址递增间隔："), address);
    m_stepLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Increse_Right = new QRadioButton(tr("地址右增"), address);
    Increse_Down = new QRadioButton(tr("地址下增"), address);
    Increse_Right->setChecked(true);
    m_direction = new QButtonGroup(this);
    // grid() tells the directions apart by these ids.
    m_direction->addButton(Increse_Right, 1);
    m_direction->addButton(Increse_Down, 2);
    al->addWidget(if_Increse_Address, 0, 0, 1, 2);
    al->addWidget(m_stepLabel, 1, 0);
    al->addWidget(Increse_Interval, 1, 1);
    al->addWidget(Increse_Right, 2, 0);
    al->addWidget(Increse_Down, 2, 1);
    connect(
        if_Increse_Address, &QCheckBox::clicked, this, &QMultiCopy::on_if_Increse_Address_clicked);
    // The clicked signal comes only from the user, so the starting state with hidden fields is set
    // by hand.
    on_if_Increse_Address_clicked(false);
    // Without an address advance for the project's PLCs, addresses stay.
    if_Increse_Address->setEnabled(bool(MultiCopy::addressAdvance()));

    auto* ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(QStringLiteral("OK"));
    auto* cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(ok, &QPushButton::clicked, this, &QMultiCopy::on_OK_clicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(x, 0, 0);
    grid->addWidget(type, 0, 1);
    grid->addWidget(y, 1, 0);
    grid->addWidget(address, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 2, 0, 1, 2);

    setWindowTitle(english ? QStringLiteral("Multiple replication") : QStringLiteral("多重复制"));
    resize(643, 344);
    m_scaler = std::make_unique<DialogScaler>(this);
    m_scaler->setOptions(0x17F);
    m_scaler->recordWidgets();
}

// Defined here, where DialogScaler is a complete type, which deleting it through a smart pointer
// requires.
QMultiCopy::~QMultiCopy() = default;

void QMultiCopy::on_if_Increse_Address_clicked(bool checked)
{
    for (QWidget* w : std::initializer_list<QWidget*> {
             Increse_Interval, m_stepLabel, Increse_Right, Increse_Down })
        w->setVisible(checked);
}

void QMultiCopy::setAcceptCheck(std::function<QString(const QMultiCopy&)> check)
{
    m_acceptCheck = std::move(check);
}

void QMultiCopy::on_OK_clicked()
{
    // An empty text means agreement, and so does having no check at all.
    const QString refusal = m_acceptCheck ? m_acceptCheck(*this) : QString();
    if (!refusal.isEmpty()) {
        Prompter::warning(this, refusal, QStringLiteral("PanelWeft"));
        return;
    }
    accept();
}

MultiCopy::Grid QMultiCopy::grid() const
{
    MultiCopy::Grid g;
    g.columns = Column->value();
    g.columnGap = Column_Interval->value();
    g.rows = Row->value();
    g.rowGap = Row_Interval->value();
    // Anything but the downward button counts as row by row.
    g.rowByRow = m_direction->checkedId() != 2;
    return g;
}

int QMultiCopy::addressStep() const
{
    // The hidden step keeps its number, so the tick decides: a step of 4 counts as 0 while the box
    // is clear.
    return if_Increse_Address->isChecked() ? Increse_Interval->value() : 0;
}

void QMultiCopy::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A resize event can find no scaler yet or an inactive one; the size is then left as it is.
    if (!m_scaler || !m_scaler->isActive())
        return;
    m_scaler->applyGeometry();
    m_scaler->refreshButtonIcons();
    // From the size first seen, so repeated resize events do not grow it.
    if (m_baseSize.isEmpty())
        m_baseSize = size();
    // A base of 643 by 344 at factor 1.5 gives 964 by 516, with the fraction dropped. Fixing the
    // size can cause another resize event, which computes the same numbers and so settles.
    const double f = m_scaler->dpiFactor();
    setFixedSize(int(m_baseSize.width() * f), int(m_baseSize.height() * f));
}
