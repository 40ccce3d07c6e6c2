// A project holding one control of each kind of the second control set and
// the carried kinds: saved, read back and saved again, the two files are the
// same byte for byte and the screen holds the same kinds in the same order.
#include "base/uilanguage.h"
#include "document/projectdocument.h"
#include "editor/zuddrawscene.h"
#include "everykind_fixture.h"
#include "items/qitemgroup.h"
#include "project/projectsettings.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace EveryKind;

class TestEveryKindFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { bEnglishUi = 1; }

    void oneScreenOfEveryKind()
    {
        QTemporaryDir dir;
        ProjectDocument doc;
        doc.resetToDefaults();
        setModelTexts(doc.settings());
        addRecipe(*doc.systemParameters());
        auto* screen = new ZudDrawScene;
        screen->m_sceneKind = 0;
        QList<int> codes;
        int id = 1;
        for (const Kind& k : all()) {
            auto* item = dynamic_cast<QItemGroup*>(k.make());
            QVERIFY2(item, k.name);
            QCOMPARE(item->kindId(), k.code);
            // As a scene reader leaves it.
            item->setStateAndLanguage(0, 0);
            item->setPos(20 + 50 * (id % 4), 30 * id);
            screen->addSceneItem(item, id++);
            codes << k.code;
        }
        QCOMPARE(codes.size(), 13);
        std::sort(codes.begin(), codes.end());
        QCOMPARE(codes, QList<int>({ 14, 21, 23, 27, 29, 30, 31, 36, 37, 41, 44, 50, 52 }));
        const QList<int> order = kindsIn(screen);
        doc.scenes().append(screen);

        const TwoSaves saves = saveReopenSave(doc, dir.path(), [&](ProjectDocument& back) {
            QCOMPARE(back.scenes().size(), 1);
            QCOMPARE(kindsIn(back.scenes().first()), order);
        });
        QVERIFY2(saves.error.isEmpty(), qPrintable(saves.error));
        QVERIFY(!saves.first.isEmpty());
        if (saves.second != saves.first) {
            int at = 0;
            while (at < saves.first.size() && at < saves.second.size()
                && saves.first.at(at) == saves.second.at(at))
                ++at;
            QFAIL(qPrintable(QStringLiteral("files differ from byte %1 (sizes %2, %3)")
                                 .arg(at)
                                 .arg(saves.first.size())
                                 .arg(saves.second.size())));
        }
    }
};

QTEST_MAIN(TestEveryKindFile)
#include "tst_everykindfile.moc"
