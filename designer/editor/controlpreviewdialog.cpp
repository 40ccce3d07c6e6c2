#include "editor/controlpreviewdialog.h"

#include "base/helptopic.h"
#include "editor/formtools.h"
#include "items/controlkind.h"

#include <QGraphicsView>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

using namespace FormTools;

ControlPreviewDialog::ControlPreviewDialog(int kind, QWidget* parent)
    : QDialog(parent)
    , m_kind(kind)
{
}

void ControlPreviewDialog::buildFrame(const Frame& frame)
{
    setObjectName(QLatin1String(frame.name));
    resize(frame.size);
    tabWidget = place<QTabWidget>(
        this, "tabWidget", frame.tabs.x(), frame.tabs.y(), frame.tabs.width(), frame.tabs.height());
    const QRect& b = frame.previewBox;
    auto* box = place<QGroupBox>(this, "groupBox_preview", b.x(), b.y(), b.width(), b.height());
    box->setTitle(text("Preview", "预览"));
    previewView = place<QGraphicsView>(box, "previewView", 10, 20, b.width() - 20, b.height() - 30);
    previewView->setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 0);"));
    const QRect& f = frame.firstButton;
    auto button = [&](const char* name, int slot, const char* en, const char* zh) {
        auto* p = place<QPushButton>(
            this, name, f.x() + slot * frame.buttonStep, f.y(), f.width(), f.height());
        p->setText(text(en, zh));
        return p;
    };
    accept = button("accept", 0, "OK", "确定");
    cancel = button("cancel", frame.helpBeforeCancel ? 2 : 1, "Cancel", "取消");
    help = button("help", frame.helpBeforeCancel ? 1 : 2, "Help", "帮助");
    connect(accept, &QPushButton::clicked, this, [this] { acceptForm(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    connect(help, &QPushButton::clicked, this,
        [this] { HelpTopic::open(ControlKinds::helpTopic(m_kind)); });
    setFixedSize(frame.size);
}

void ControlPreviewDialog::finishForm()
{
    m_scaler = makeScaler(this);
}

void ControlPreviewDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    applyScaler(m_scaler);
}
