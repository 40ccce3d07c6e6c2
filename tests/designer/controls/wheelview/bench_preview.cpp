// Times one rebuild of the wheel dialog's preview: a change on the general
// page rebuilds the drawn wheel and puts it in the preview scene. Run by
// hand; the goal is under 10 ms per rebuild. Beside it, the peer: the same
// rows' texts drawn straight into a picture of the wheel's size.
//   wheelview_bench_preview [rebuilds]   (1000)
#include "controls/wheelview/wheelviewdlg.h"

#include "items/itemhandle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int rebuilds = argc > 1 ? std::max(1, atoi(argv[1])) : 1000;
    WheelView dialog(nullptr, nullptr);
    WheelViewGeneralDlg* page = dialog.generalPage();
    page->m_mainscalspin->setValue(5);
    std::vector<double> ms;
    ms.reserve(size_t(rebuilds));
    for (int i = 0; i < rebuilds; ++i) {
        QElapsedTimer t;
        t.start();
        page->m_spaceedit->setText(QString::number(1 + i % 7)); // one rebuild per change
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    // The last change must have been drawn: step 1 + (rebuilds - 1) % 7.
    WheelViewItem* shown = dialog.resultItem();
    const int step = 1 + (rebuilds - 1) % 7;
    if (!shown || wheelRowTexts(shown->wheelViewAttr()).value(3) != QString::number(50 + step)) {
        std::fprintf(stderr, "the preview did not follow the changes\n");
        return 1;
    }
    WheelViewAttr attr = shown->wheelViewAttr();
    const QSize size = shown->boundingRect().size().toSize().expandedTo(QSize(1, 1));
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> peer;
    peer.reserve(size_t(rebuilds));
    qsizetype drawn = 0;
    for (int i = 0; i < rebuilds; ++i) {
        QElapsedTimer t;
        t.start();
        attr.sStep = QString::number(1 + i % 7);
        const QStringList rows = wheelRowTexts(attr);
        canvas.fill(ItemHandle::colorFromText(attr.sBackColor));
        QPainter painter(&canvas);
        const int half = int(rows.size() - 1) / 2;
        const double rowHeight = double(size.height()) / qMax<qsizetype>(1, rows.size());
        for (int r = 0; r < rows.size(); ++r) {
            QFont font(QString::fromUtf8("宋体"));
            font.setPixelSize(qMax(1, int(r == half ? attr.nHighFontSize : attr.nLowFontSize)));
            painter.setFont(font);
            painter.setPen(ItemHandle::colorFromText(r == half ? attr.sHighColor : attr.sLowColor));
            painter.drawText(
                QRectF(0, r * rowHeight, size.width(), rowHeight), Qt::AlignCenter, rows.at(r));
        }
        painter.end();
        drawn += rows.size();
        peer.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::sort(peer.begin(), peer.end());
    std::printf("wheel preview rebuild (goal under 10 ms), %d runs: median %.3f ms, 95th %.3f ms, "
                "max %.3f ms\n",
        rebuilds, ms[ms.size() / 2], ms[ms.size() * 95 / 100], ms.back());
    std::printf("peer: the same %lld rows' texts drawn into a %dx%d picture, %d runs: median %.3f "
                "ms, 95th %.3f ms, max %.3f ms\n",
        static_cast<long long>(drawn / rebuilds), size.width(), size.height(), rebuilds,
        peer[peer.size() / 2], peer[peer.size() * 95 / 100], peer.back());
    return drawn > 0 ? 0 : 1;
}
