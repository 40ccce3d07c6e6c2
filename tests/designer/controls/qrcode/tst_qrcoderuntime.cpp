// A QR code compiled and run by the panel runtime: with no text in its
// words the panel shows the symbol of the description, module by module as
// the encoder makes it.
#include "base/uilanguage.h"
#include "controls/qrcode/qrcodeitem.h"
#include "editor/zuddrawscene.h"
#include "shared/panelrun_fixture.h"

#include <rt_testapi.h>

#include <qrencode.h>

#include <QTemporaryDir>
#include <QtTest>

using namespace PanelRun;

class TestQRcodeRuntime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { bEnglishUi = 1; }
    void cleanup() { rt_test_stop(); }

    void frameShowsTheEncodedDescription()
    {
        auto* scene = mainScene();
        auto* qr = new QRcodeItem;
        qr->buildDefaultChildren();
        QRcodeAttr a = qr->attributes();
        a.monitorAddr.setDefault(true);
        a.monitorAddr.sText = QStringLiteral("LW200");
        a.sMonitorAddr = a.monitorAddr.sText;
        a.sDescription = QStringLiteral("PanelWeft QR 52");
        qr->setAttributes(a);
        qr->setPos(100, 100);
        scene->addSceneItem(qr, 1);

        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1));
        rt_test_advance(500);

        const QByteArray text = a.sDescription.toLatin1();
        QRinput* in = QRinput_new2(2, QR_ECLEVEL_M);
        QVERIFY(in);
        QCOMPARE(QRinput_append(in, QR_MODE_8, text.size(),
                     reinterpret_cast<const unsigned char*>(text.constData())),
            0);
        QRcode* symbol = QRcode_encodeInput(in);
        QRinput_free(in);
        QVERIFY(symbol);
        const int mods = symbol->width;
        // 100 pixels of 25 modules: 4 a module, from the control's corner.
        const int m = 100 / mods;
        QVERIFY(m >= 2);
        int wrong = 0;
        for (int r = 0; r < mods; ++r)
            for (int k = 0; k < mods; ++k) {
                const bool dark = symbol->data[r * mods + k] & 1;
                const QColor c(QRgb(rt_test_pixel(100 + k * m + m / 2, 100 + r * m + m / 2)));
                if ((c.lightness() < 128) != dark)
                    ++wrong;
            }
        QRcode_free(symbol);
        QCOMPARE(wrong, 0);
    }
};

QTEST_MAIN(TestQRcodeRuntime)
#include "tst_qrcoderuntime.moc"
