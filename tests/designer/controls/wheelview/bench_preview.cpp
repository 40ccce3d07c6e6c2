// Times one rebuild of the wheel dialog's preview: a change on the general
// page rebuilds the drawn wheel and puts it in the preview scene. Run by
// hand; the goal is under 10 ms per rebuild.
//   wheelview_bench_preview [rebuilds]   (1000)
#include "controls/wheelview/wheelviewdlg.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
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
    std::sort(ms.begin(), ms.end());
    std::printf("wheel preview rebuild, %d runs: median %.3f ms, 95th %.3f ms, max %.3f ms\n",
        rebuilds, ms[ms.size() / 2], ms[ms.size() * 95 / 100], ms.back());
    return 0;
}
