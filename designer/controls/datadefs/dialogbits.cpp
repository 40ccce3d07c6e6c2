/*
 * Builds the small widgets and answers the shared questions of the definition dialogs, so that
 * they look and behave alike. Most functions create a named child, set its text or look and return
 * it, leaving ownership to the Qt parent. The others pass typing from a table to its edit field,
 * take over an address without a message, or ask and warn through Prompter.
 */
#include "controls/datadefs/dialogbits.h"

#include "base/helplauncher.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "plc/addresscheck.h"
#include "plc/addrinfo.h"
#include "project/systemparameters.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Watches the table's events and hands printable keys to the edit field. It is a child of the
// table and goes with it; the field is held by plain pointer and has to live as long as the table
// takes keys.
class TypingRedirect : public QObject
{
public:
    TypingRedirect(QTableWidget* table, QLineEdit* field, std::function<void()> showCurrent)
        : QObject(table)
        , m_table(table)
        , m_field(field)
        , m_showCurrent(std::move(showCurrent))
    {
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Arrows have no text and Enter or Tab give control characters, so these keep their
        // meaning in the table, as do shortcuts. A disabled or read-only field, or a table without
        // a current row, also leaves the key where it was.
        if (text.isEmpty() || !text.at(0).isPrint()
            || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            || !m_field->isEnabled() || m_field->isReadOnly() || m_table->currentRow() < 0)
            return false;
        // The cell is loaded before the key is sent; the other way round, loading would overwrite
        // the typed character. The key goes out as a new event to the field, and returning true
        // keeps the table from handling it as well.
        m_showCurrent();
        m_field->setFocus(Qt::OtherFocusReason);
        QKeyEvent typed(QEvent::KeyPress, key->key(), key->modifiers(), text, key->isAutoRepeat(),
            ushort(key->count()));
        QCoreApplication::sendEvent(m_field, &typed);
        return true;
    }

private:
    QTableWidget* m_table;
    QLineEdit* m_field;
    std::function<void()> m_showCurrent;
};

} // namespace

namespace DialogBits {

QLabel* label(QWidget* parent, const char* name, const char* source, Align align)
{
    auto* l = named<QLabel>(parent, name);
    // The class name of the nearest enclosing dialog is the context that tr() uses there too, so
    // the parent must already sit inside its dialog when the label is made. With no dialog above
    // it the source text is shown untranslated.
    const QWidget* dialog = parent;
    while (dialog && !qobject_cast<const QDialog*>(dialog))
        dialog = dialog->parentWidget();
    l->setText(dialog ? QCoreApplication::translate(dialog->metaObject()->className(), source)
                      : QString::fromUtf8(source));
    if (align == Align::Right)
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLabel* label(QWidget* parent, const char* name, const char* en, const char* zh, Align align)
{
    auto* l = named<QLabel>(parent, name);
    l->setText(UiLanguage::pick(en, zh));
    if (align == Align::Right)
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLineEdit* readOnlyField(QWidget* parent, const char* name)
{
    auto* field = named<QLineEdit>(parent, name);
    field->setReadOnly(true);
    // Painting the base in the window colour makes the field look like part of the dialog's
    // background.
    QPalette look = field->palette();
    look.setColor(QPalette::Base, look.color(QPalette::Window));
    field->setPalette(look);
    return field;
}

void typeIntoField(QTableWidget* table, QLineEdit* field, std::function<void()> showCurrent)
{
    table->installEventFilter(new TypingRedirect(table, field, std::move(showCurrent)));
}

QPushButton* addressButton(QWidget* parent, const char* name)
{
    auto* b = named<QPushButton>(parent, name);
    b->setFlat(true);
    b->setIcon(QIcon(QStringLiteral(":/addressintput/images/address.bmp")));
    return b;
}

QDialogButtonBox* buttons(QWidget* dialog, int helpTopic)
{
    QDialogButtonBox::StandardButtons which = QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
    if (helpTopic > 0)
        which |= QDialogButtonBox::Help;
    auto* box = new QDialogButtonBox(which, dialog);
    box->setObjectName(QStringLiteral("buttonBox"));
    box->button(QDialogButtonBox::Ok)->setText(UiLanguage::pick("OK", "确定"));
    box->button(QDialogButtonBox::Cancel)->setText(UiLanguage::pick("Cancel", "取消"));
    // Connecting to QDialog::accept still reaches an override such as a dialog's own checks,
    // because the slot is virtual. For a widget that is no QDialog, OK and Cancel stay
    // unconnected.
    if (auto* d = qobject_cast<QDialog*>(dialog)) {
        QObject::connect(box, &QDialogButtonBox::accepted, d, &QDialog::accept);
        QObject::connect(box, &QDialogButtonBox::rejected, d, &QDialog::reject);
    }
    if (helpTopic > 0) {
        box->button(QDialogButtonBox::Help)->setText(UiLanguage::pick("Help", "帮助"));
        QObject::connect(box, &QDialogButtonBox::helpRequested, dialog,
            [dialog, helpTopic] { openHelpTopic(dialog, helpTopic); });
    }
    return box;
}

void takeUncheckedAddress(AddrInfo& working, const QLineEdit* field, int kind)
{
    // Text equal to the working address is not parsed again, and the result of the check is
    // ignored, as nothing is reported here.
    if (field->text() != working.sText)
        checkAddressText(working, field->text(), kind);
}

bool alarmTextsFit(QWidget* parent, qint64 opened, qint64 now)
{
    // Exactly the limit still fits. A project opened at 100 bytes over the limit may be saved at
    // 50 over, but not at 150 over.
    if (now <= kAlarmTextBytes || now <= opened)
        return true;
    Prompter::warning(parent,
        UiLanguage::pick("The alarm texts take %1 bytes; the panel holds at most %2, please "
                         "delete some alarms or languages",
            "报警文本占用%1字节，下位最多支持%2字节，请适当删除报警或语言")
            .arg(now)
            .arg(kAlarmTextBytes));
    return false;
}

bool confirm(QWidget* parent, const char* en, const char* zh)
{
    PromptRequest r;
    r.icon = QMessageBox::Information;
    r.title = UiLanguage::pick("Prompt", "提示");
    r.text = UiLanguage::pick(en, zh);
    r.buttons = QMessageBox::Ok | QMessageBox::Cancel;
    r.buttonTexts = { { QMessageBox::Ok, UiLanguage::pick("OK", "确定") },
        { QMessageBox::Cancel, UiLanguage::pick("Cancel", "取消") } };
    // An answer other than OK counts as a refusal.
    return Prompter::ask(parent, r) == QMessageBox::Ok;
}

} // namespace DialogBits
