// The copy buttons of the appearance page of every kind whose dialog has
// one: each names the state it copies from, in both interface languages, and
// is shown only while that state exists. Walked over the registry on a new
// control and on a placed one, through every choice of the dialog's radio
// buttons and the page's pressed look, for every state.
#include "app/mainwindow.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "commands_fixture.h"
#include "controls/common/exteriorwidget.h"
#include "editor/controlpreviewdialog.h"
#include "items/controlkind.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

using CommandsFixture::Editor;

namespace {

// The state number a label names, or -1 when it is not the button's text.
int namedState(const QString& label, bool english, bool text)
{
    const QString pattern = english ? (text ? QStringLiteral("^Copy text from state (\\d+)$")
                                            : QStringLiteral("^Copy pic from state (\\d+)$"))
                                    : (text ? QStringLiteral("^从(\\d+)状态复制文字$")
                                            : QStringLiteral("^从(\\d+)状态复制外形$"));
    const QRegularExpressionMatch m = QRegularExpression(pattern).match(label);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Every state of the page as the page stands: its labels, whether they show,
// and that a click copies the text of the state named. Faults go to `found`.
void checkStates(ExteriorWidget& page, bool english, const QString& where, QStringList& found)
{
    const int states = int(page.m_texts.size());
    // Each state gets a text of its own, typed as a user does.
    for (int s = 0; s < states && page.spin_StatusIndex->isEnabled(); ++s) {
        page.spin_StatusIndex->setValue(s);
        page.edit_text->setPlainText(QStringLiteral("S%1").arg(s));
    }
    for (int s = 0; s < qMax(1, states); ++s) {
        page.spin_StatusIndex->setValue(s);
        const QString at
            = QStringLiteral("%1, %2 states, state %3: ").arg(where).arg(states).arg(s);
        const int fromText = namedState(page.btn_copyText->text(), english, true);
        const int fromPic = namedState(page.btn_copyPic->text(), english, false);
        // Shown with its page: hidden only by the page itself.
        const bool shown = !page.btn_copyText->isHidden();
        if (shown != !page.btn_copyPic->isHidden())
            found << at + QStringLiteral("one copy button shown, the other not");
        if (!shown) {
            if (states >= 2)
                found << at + QStringLiteral("no copy button with another state to copy");
            continue;
        }
        if (fromText < 0 || fromPic < 0 || fromText != fromPic) {
            found << at
                    + QStringLiteral("labels \"%1\" / \"%2\"")
                          .arg(page.btn_copyText->text(), page.btn_copyPic->text());
            continue;
        }
        if (fromText == s || fromText >= states) {
            found << at
                    + QStringLiteral("copies from state %1, which it is or which is not there")
                          .arg(fromText);
            continue;
        }
        if (!page.btn_copyText->isEnabled())
            continue;
        page.btn_copyText->click();
        const QString expected = QStringLiteral("S%1").arg(fromText);
        if (page.edit_text->toPlainText() != expected)
            found << at
                    + QStringLiteral("\"%1\" copied \"%2\"")
                          .arg(page.btn_copyText->text(), page.edit_text->toPlainText());
        page.edit_text->setPlainText(QStringLiteral("S%1").arg(s));
    }
}

// The page as it opens, then after each radio button of the dialog and the
// pressed look are chosen, as a user may.
QStringList walkDialog(QDialog& d, bool english)
{
    QStringList found;
    auto* page = d.findChild<ExteriorWidget*>();
    if (!page)
        return { QStringLiteral("no appearance page") };
    checkStates(*page, english, QStringLiteral("as opened"), found);
    const auto radios = d.findChildren<QRadioButton*>();
    for (QRadioButton* radio : radios) {
        if (!radio->isEnabled() || !radio->isVisibleTo(&d) || radio->isChecked())
            continue;
        radio->click();
        checkStates(*page, english, radio->text(), found);
    }
    if (page->checkBox_Press->isVisibleTo(&d)) {
        for (int i = 0; i < 2; ++i) {
            page->checkBox_Press->click();
            checkStates(*page, english,
                page->checkBox_Press->isChecked() ? QStringLiteral("pressed look")
                                                  : QStringLiteral("no pressed look"),
                found);
        }
    }
    return found;
}

// The kinds whose dialog, opened for a new control, holds the page.
QList<int> kindsWithThePage()
{
    QList<int> kinds;
    Prompter::setDialogHandler([](QDialog& d) {
        d.reject();
        return d.result();
    });
    for (int code : ControlKinds::codes()) {
        const ControlKind* kind = ControlKinds::find(code);
        if (!kind || !kind->propertyDialog || code > 0xffff)
            continue;
        bool has = false;
        Prompter::setDialogHandler([&has](QDialog& d) {
            has = d.findChild<ExteriorWidget*>() != nullptr;
            d.reject();
            return d.result();
        });
        QGraphicsItem* made = nullptr;
        kind->propertyDialog(nullptr, &made);
        delete made;
        if (has)
            kinds << code;
    }
    Prompter::setDialogHandler(nullptr);
    return kinds;
}

} // namespace

class TestCopyButtons : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        m_editor = std::make_unique<Editor>(*m_home);
    }
    void cleanup()
    {
        m_editor.reset();
        m_home.reset();
        bEnglishUi = 1;
    }

    void copyButtonsNameTheirState_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("english");
        QTemporaryDir home;
        Editor editor(home);
        const QList<int> kinds = kindsWithThePage();
        QVERIFY2(kinds.size() >= 2, "the switch and the multi-function button have the page");
        for (int code : kinds) {
            for (bool english : { true, false })
                QTest::addRow("%d %s, %s", code, ControlKinds::find(code)->englishName,
                    english ? "English" : "Chinese")
                    << code << english;
        }
    }
    void copyButtonsNameTheirState()
    {
        QFETCH(int, kind);
        QFETCH(bool, english);
        bEnglishUi = english ? 1 : 0;
        const ControlKind* k = ControlKinds::find(kind);
        // The control its dialog makes as it opens, opened again; then a
        // new control.
        Prompter::setDialogHandler([](QDialog& d) {
            if (auto* preview = qobject_cast<ControlPreviewDialog*>(&d))
                preview->accept->click();
            return d.result();
        });
        QGraphicsItem* made = nullptr;
        k->propertyDialog(nullptr, &made);
        std::unique_ptr<QGraphicsItem> control(made);
        QVERIFY2(control, "its dialog, confirmed, made no control");
        QStringList found;
        Prompter::setDialogHandler([&found, english](QDialog& d) {
            found << walkDialog(d, english);
            d.reject();
            return d.result();
        });
        QGraphicsItem* answer = nullptr;
        k->propertyDialog(control.get(), &answer);
        delete answer;
        answer = nullptr;
        k->propertyDialog(nullptr, &answer);
        delete answer;
        Prompter::setDialogHandler(nullptr);
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

private:
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<Editor> m_editor;
};

QTEST_MAIN(TestCopyButtons)
#include "tst_copybuttons.moc"
