#include "controls/switch/qmultistategenelcunstomdlg.h"

#include "base/dialogscaler.h"
#include "base/doublevalidator.h"
#include "editor/formtools.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>

using namespace FormTools;

// The form's texts; those the code sets are picked by language.
static const FormText ui("QMultiStateGenelCunstomDlg");

namespace {

const QColor kMarked(125, 0, 0);
const QColor kPlain(255, 255, 255);

} // namespace

QMultiStateGenelCunstomDlg::QMultiStateGenelCunstomDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("QMultiStateGenelCunstomDlg"));
    resize(273, 399);
    label(this, "label", 20, 10, 54, 21, ui("设定值："));
    sData = place<QLineEdit>(this, "sData", 100, 10, 151, 20);
    pushButton_up = place<QPushButton>(this, "pushButton_up", 10, 40, 111, 23);
    pushButton_up->setText(ui("往上移"));
    pushButton_down = place<QPushButton>(this, "pushButton_down", 140, 40, 111, 23);
    pushButton_down->setText(ui("往下移"));
    tableWidget = place<QTableWidget>(this, "tableWidget", 10, 80, 251, 281);
    tableWidget->setColumnCount(2);
    tableWidget->setHorizontalHeaderLabels({ QStringLiteral("S#"), ui("值") });
    tableWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    tableWidget->setFrameShape(QFrame::WinPanel);
    tableWidget->setFrameShadow(QFrame::Sunken);
    // The form's three sample states, which every caller replaces.
    tableWidget->setRowCount(3);
    for (int i = 0; i < 3; ++i) {
        tableWidget->setVerticalHeaderItem(i, new QTableWidgetItem(QString::number(i + 1)));
        tableWidget->setItem(i, 0, new QTableWidgetItem(QString::number(i)));
        tableWidget->setItem(i, 1, new QTableWidgetItem(QString::number(i)));
    }
    auto* ok = place<QPushButton>(this, "pushButton_ok", 70, 370, 91, 21);
    ok->setText(ui("确定"));
    auto* cancel = place<QPushButton>(this, "pushButton_cancle", 170, 370, 91, 21);
    cancel->setText(ui("取消"));
    // Return under the table is OK with the value typed; without a default
    // the dialog would take its first button, Up, and move the state.
    ok->setDefault(true);
    QMetaObject::connectSlotsByName(this);
    setFixedSize(size());
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(224, 237, 254));
    setPalette(p);
    setAutoFillBackground(true);
    setWindowTitle(text("Custom status value", "自定状态值"));
    tableWidget->verticalHeader()->hide();
    const double factor = DialogScaler::screenDpiFactor();
    tableWidget->setColumnWidth(0, int(40 * factor));
    tableWidget->setColumnWidth(1, int(140 * factor));
    pushButton_up->setEnabled(false);
    pushButton_down->setEnabled(false);
    tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableWidget->setCurrentCell(0, 1);
    connect(tableWidget, &QTableWidget::cellClicked, this, &QMultiStateGenelCunstomDlg::setBtn);
}

void QMultiStateGenelCunstomDlg::fill(const QStringList& values, bool numbersOnly)
{
    const int rows = qMin(int(values.size()), kMaxRows);
    tableWidget->setRowCount(rows);
    for (int i = 0; i < rows; ++i) {
        tableWidget->setItem(i, 0, new QTableWidgetItem(QString::number(i)));
        tableWidget->setItem(
            i, 1, new QTableWidgetItem(numbersOnly ? QString::number(i) : values.at(i)));
    }
    if (rows > 0) {
        setBtn(0, 1);
    } else {
        m_nCurRow = 0;
        sData->clear();
    }
}

void QMultiStateGenelCunstomDlg::setValues(const QVector<int>& values, bool numbersOnly)
{
    QStringList texts;
    for (int v : values)
        texts.append(QString::number(v));
    fill(texts, numbersOnly);
}

void QMultiStateGenelCunstomDlg::setRealValues(const QVector<double>& values, bool numbersOnly)
{
    QStringList texts;
    for (double v : values)
        texts.append(QString::number(v, 'g', 10));
    fill(texts, numbersOnly);
}

void QMultiStateGenelCunstomDlg::setDataType(int t)
{
    double low = -2147483648.0, high = 2147483647.0;
    int decimals = 0;
    switch (t) {
    case 0:
        low = 0;
        high = 65535;
        break;
    case 1:
        low = 0;
        high = 4294967295.0;
        break;
    case 2:
        low = -32768;
        high = 32767;
        break;
    case 4:
        decimals = 10;
        break;
    default:
        break;
    }
    auto* v = new DoubleValidator(low, high, decimals, this);
    v->setNotation(QDoubleValidator::StandardNotation);
    sData->setValidator(v);
}

void QMultiStateGenelCunstomDlg::paintRow(int row, bool marked)
{
    if (QTableWidgetItem* cell = tableWidget->item(row, 1))
        cell->setBackground(marked ? kMarked : kPlain);
}

void QMultiStateGenelCunstomDlg::setBtn(int row, int column)
{
    m_nCurRow = row;
    const int rows = tableWidget->rowCount();
    if (column == 0) {
        for (int i = 0; i < rows; ++i)
            paintRow(i, i == row);
        pushButton_up->setEnabled(row != 0);
        pushButton_down->setEnabled(row != rows - 1);
    } else {
        for (int i = 0; i < rows; ++i)
            paintRow(i, false);
        pushButton_up->setEnabled(false);
        pushButton_down->setEnabled(false);
    }
    if (QTableWidgetItem* cell = tableWidget->item(row, 1))
        sData->setText(cell->text());
    sData->setFocus();
}

void QMultiStateGenelCunstomDlg::on_sData_textChanged(const QString& text)
{
    if (QTableWidgetItem* cell = tableWidget->item(m_nCurRow, 1))
        cell->setText(text);
}

void QMultiStateGenelCunstomDlg::on_pushButton_down_clicked()
{
    const int from = m_nCurRow, to = m_nCurRow + 1;
    QTableWidgetItem* a = tableWidget->item(from, 1);
    QTableWidgetItem* b = tableWidget->item(to, 1);
    if (!a || !b)
        return;
    const QString t = a->text();
    a->setText(b->text());
    b->setText(t);
    m_nCurRow = to;
    for (int i = 0; i < tableWidget->rowCount(); ++i)
        paintRow(i, i == to);
    pushButton_down->setEnabled(to != tableWidget->rowCount() - 1);
    pushButton_up->setEnabled(true);
}

void QMultiStateGenelCunstomDlg::on_pushButton_up_clicked()
{
    const int from = m_nCurRow, to = m_nCurRow - 1;
    QTableWidgetItem* a = tableWidget->item(from, 1);
    QTableWidgetItem* b = tableWidget->item(to, 1);
    if (!a || !b)
        return;
    const QString t = a->text();
    a->setText(b->text());
    b->setText(t);
    m_nCurRow = to;
    for (int i = 0; i < tableWidget->rowCount(); ++i)
        paintRow(i, i == to);
    pushButton_up->setEnabled(to != 0);
    pushButton_down->setEnabled(true);
}

QVector<double> QMultiStateGenelCunstomDlg::realValues() const
{
    QVector<double> out;
    for (int i = 0; i < tableWidget->rowCount(); ++i) {
        if (QTableWidgetItem* cell = tableWidget->item(i, 1))
            out.append(toNumber(cell->text()));
    }
    return out;
}

void QMultiStateGenelCunstomDlg::on_pushButton_ok_clicked()
{
    m_values.clear();
    for (double v : realValues()) {
        // Cut toward zero; values beyond 32 bits stop at its bounds.
        const double cut = std::trunc(v);
        m_values.append(int(qBound(-2147483648.0, cut, 2147483647.0)));
    }
    accept();
}

void QMultiStateGenelCunstomDlg::on_pushButton_cancle_clicked()
{
    reject();
}
