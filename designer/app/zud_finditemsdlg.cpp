#include "app/zud_finditemsdlg.h"

#include "app/mainwindow.h"
#include "app/messagepane.h"
#include "base/dialogscaler.h"
#include "base/uilanguage.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "ui_zud_finditemsdlg.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>

namespace {

constexpr int kKeyboardScene = 2;

bool isKeyboard(const ZudDrawScene* scene)
{
    return !scene || scene->m_sceneKind == kKeyboardScene;
}

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

Zud_FindItemsDlg::Zud_FindItemsDlg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::Zud_FindItemsDlg)
{
    ui->setupUi(this);
    m_ready = false;
    setFixedSize(870, 542);
    const bool en = bEnglishUi;
    setWindowTitle(en ? tr("Control Usage Table") : tr("控件使用一览表"));
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(en ? tr("OK") : tr("确定"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(en ? tr("Cancel") : tr("取消"));
    if (pMainWindow)
        pMainWindow->collectAddressUse();
    ui->m_radio1->setChecked(true);
    ui->m_sheetcmb->hide();
    if (pMainWindow) {
        for (ZudDrawScene* scene : std::as_const(pMainWindow->session().scenes())) {
            if (!isKeyboard(scene))
                ui->m_sheetcmb->addItem(scene->m_name);
        }
    }
    ui->m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_mode = 0;
    m_messageTotal = 0;
    if (pMainWindow) {
        for (ZudDrawScene* scene : std::as_const(pMainWindow->session().scenes())) {
            if (isKeyboard(scene))
                continue;
            const auto items = scene->topLevelItems();
            for (QGraphicsItem* item : items) {
                const ControlKind* kind = ControlKinds::of(item);
                if (item->type() == ItemIds::GroupType && kind && kind->messageBlock)
                    ++m_messageTotal;
            }
        }
    }
    fillTable();
    m_ready = true;
    ui->label_info->setText(totalText(true));
    QFont font;
    font.setPixelSize(16);
    ui->label_info->setFont(font);
    m_scaler = std::make_unique<DialogScaler>(this);
    m_scaler->setOptions(0x17f);
    m_scaler->recordWidgets();
}

Zud_FindItemsDlg::~Zud_FindItemsDlg()
{
    delete ui;
}

QString Zud_FindItemsDlg::totalText(bool) const
{
    QString text;
    if (bEnglishUi)
        text = tr("  Total number of message display controls in the project:%1");
    else
        text = tr("  工程中消息显示器控件总数:%1");
    return text.arg(m_messageTotal);
}

void Zud_FindItemsDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (!m_scaler)
        return;
    m_scaler->applyGeometry();
    m_scaler->refreshButtonIcons();
    if (m_scaler->isActive()) {
        const float f = m_scaler->dpiFactor();
        setFixedSize(int(f * 870), int(f * 542));
    }
}

QString Zud_FindItemsDlg::itemKindName(QGraphicsItem* item)
{
    if (!item)
        return QString();
    const bool en = bEnglishUi;
    switch (item->type()) {
    case ItemIds::RectType:
    case ItemIds::RectBasicType:
        return en ? tr("Rect") : tr("矩形");
    case ItemIds::ElipseType:
    case ItemIds::ElipseBasicType:
        return en ? tr("Ellipse") : tr("椭圆");
    case ItemIds::LineType:
    case ItemIds::LineBasicType:
        return en ? tr("Line") : tr("直线");
    case ItemIds::PolygonType:
    case ItemIds::PolygonBasicType:
        return en ? tr("Polygon") : tr("多边形");
    case ItemIds::FoldLineType:
    case ItemIds::FoldLineBasicType:
        return en ? tr("PolyLine") : tr("折线");
    case ItemIds::FreeLineType:
    case ItemIds::FreeLineBasicType:
        return en ? tr("FreeLine") : tr("自由直线");
    case ItemIds::LineCircleType:
    case ItemIds::LineCircleBasicType:
        return en ? tr("Curve") : tr("曲线");
    case ItemIds::RoundedRectType:
    case ItemIds::RoundedRectBasicType:
        return en ? tr("RoundRect") : tr("圆角矩形");
    case ItemIds::ArcType:
    case ItemIds::ArcBasicType:
        return en ? tr("BasicArc") : tr("基本扇形");
    case ItemIds::GroupType:
        if (auto* group = dynamic_cast<QItemGroup*>(item))
            return group->displayName();
        return QString();
    default:
        return QString();
    }
}

void Zud_FindItemsDlg::fillTable()
{
    QTableWidget* table = ui->m_table;
    const float f = DialogScaler(nullptr).dpiFactor();
    table->setColumnCount(3);
    table->setColumnWidth(0, int(150 * f));
    table->setColumnWidth(1, int(150 * f));
    table->setColumnWidth(2, int(500 * f));
    table->setRowCount(0);
    if (pMainWindow)
        pMainWindow->messages().targets().clear();
    table->clear();
    const bool en = bEnglishUi;
    table->setHorizontalHeaderLabels({ en ? tr("ScreenName") : tr("画面名称"),
        en ? tr("CtrlName") : tr("控件名称"), en ? tr("Info") : tr("控件信息") });
    if (!pMainWindow)
        return;

    QList<int> shown;
    const auto& scenes = pMainWindow->session().scenes();
    for (int i = 0; i < scenes.size(); ++i) {
        if (isKeyboard(scenes.at(i)))
            continue;
        if (m_mode == 0) {
            shown.append(i);
        } else if (scenes.at(i)->m_name == ui->m_sheetcmb->currentText()) {
            shown.append(i);
            break;
        }
    }
    int rows = 0;
    for (int i : std::as_const(shown))
        rows += scenes.at(i)->topLevelItems().size();
    table->setRowCount(rows);

    const QString left = en ? tr("Left: ") : tr("左：");
    const QString top = en ? tr("Top: ") : tr("上：");
    const QString width = en ? tr("Width: ") : tr("宽：");
    const QString height = en ? tr("Height: ") : tr("高：");
    int row = 0;
    for (int i : std::as_const(shown)) {
        ZudDrawScene* scene = scenes.at(i);
        const auto items = scene->topLevelItems();
        for (QGraphicsItem* item : items) {
            const QRectF sceneRect = item->sceneBoundingRect();
            const QRectF own = item->boundingRect();
            QString info;
            if (m_mode == 0)
                info = left + number(sceneRect.left()) + "\t" + top + number(sceneRect.top()) + "\t"
                    + width + number(own.width()) + "\t" + height + number(own.height());
            else
                info = left + number(sceneRect.left()) + "\t  " + top + number(sceneRect.top())
                    + " \t" + width + number(own.width()) + "\t  " + height + number(own.height());
            table->setItem(row, 0, new QTableWidgetItem(scene->m_name));
            table->setItem(row, 1, new QTableWidgetItem(itemKindName(item)));
            table->setItem(row, 2, new QTableWidgetItem(info));
            pMainWindow->messages().targets().set(row, scene, item);
            ++row;
        }
    }
}

int Zud_FindItemsDlg::countSameKind(
    int sceneIndex, QGraphicsItem* clicked, const QString& kindName) const
{
    if (!pMainWindow || sceneIndex < 0 || sceneIndex >= pMainWindow->session().scenes().size())
        return 0;
    int count = 0;
    const auto items = pMainWindow->session().scenes().at(sceneIndex)->topLevelItems();
    for (QGraphicsItem* item : items) {
        if (clicked->type() != ItemIds::GroupType) {
            if (item->type() == clicked->type())
                ++count;
        } else if (item->type() == ItemIds::GroupType) {
            auto* group = dynamic_cast<QItemGroup*>(item);
            if (group && group->displayName() == kindName)
                ++count;
        }
    }
    return count;
}

void Zud_FindItemsDlg::on_m_table_cellClicked(int row, int column)
{
    if (!pMainWindow || !ui->m_table->item(row, column))
        return;
    const MessageTargets::Resolved target = pMainWindow->messages().targets().resolve(row);
    if (!target.item || !target.scene)
        return;
    const int sceneIndex = pMainWindow->session().scenes().indexOf(target.scene);
    if (sceneIndex < 0)
        return;
    pMainWindow->editor().setCurrentSceneIndex(sceneIndex);
    if (pMainWindow->parts().screenTabs) {
        int position = 0;
        if (pMainWindow->parts().screenCombo) {
            position = pMainWindow->parts().screenCombo->findText(
                target.scene->m_name, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (position < 0)
                position = 0;
        }
        pMainWindow->parts().screenTabs->setCurrentIndex(position);
    }
    pMainWindow->showSceneInView(target.scene);
    target.scene->clearSelection();
    target.item->setSelected(true);

    const QString kind = itemKindName(target.item);
    const int n = countSameKind(sceneIndex, target.item, kind);
    const bool en = bEnglishUi;
    ui->label_info->setText(target.scene->m_name + (en ? tr(" have: ") : tr("有："))
        + QString::number(n) + (en ? tr(" ") : tr("个")) + kind + totalText(false));
    QFont font = ui->label_info->font();
    font.setPixelSize(16);
    ui->label_info->setFont(font);
}

void Zud_FindItemsDlg::on_m_sheetcmb_currentTextChanged(const QString&)
{
    if (!m_ready)
        return;
    m_mode = 1;
    fillTable();
}

void Zud_FindItemsDlg::on_m_radio1_clicked()
{
    if (!m_ready)
        return;
    m_mode = 0;
    fillTable();
    ui->m_sheetcmb->hide();
}

void Zud_FindItemsDlg::on_m_radio2_clicked()
{
    if (!m_ready)
        return;
    m_mode = 1;
    fillTable();
    ui->m_sheetcmb->show();
}
