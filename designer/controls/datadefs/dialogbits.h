#pragma once

#include <QString>
#include <QWidget>
#include <functional>

class AddrInfo;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// Pieces every definition dialog shares.
namespace DialogBits {

// A widget of class W with its object name, the name of the record member
// it edits.
template <typename W> W* named(QWidget* parent, const char* name)
{
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}
enum class Align { Left, Right };
// A label with a form text: the Chinese source, looked up in the catalogue
// under the class name of the dialog it belongs to. The alignment is no bool,
// so that a second text passed by mistake does not compile.
QLabel* label(QWidget* parent, const char* name, const char* source, Align align = Align::Left);
// A label whose texts stand in the code, shown in the interface language.
QLabel* label(QWidget* parent, const char* name, const char* en, const char* zh, Align align);
// A line edit that shows what the user cannot type into, and looks it.
QLineEdit* readOnlyField(QWidget* parent, const char* name);
// A table that takes no typing, beside the field that edits its current
// cell: a key typed on the table goes to that field, after `showCurrent`
// has loaded the current cell into it.
void typeIntoField(QTableWidget* table, QLineEdit* field, std::function<void()> showCurrent);

// The flat button without text that opens the address entry dialog.
QPushButton* addressButton(QWidget* parent, const char* name);

// OK, Cancel and (with a topic) Help in the interface language; OK runs the
// dialog's accept, Cancel its reject, Help the manual page of the topic.
QDialogButtonBox* buttons(QWidget* dialog, int helpTopic);
// For an address that OK does not check (its switch is off): a text typed or
// imported into its field is taken when it is a valid address of the kind;
// anything else leaves the working address as it was, without a message.
void takeUncheckedAddress(AddrInfo& working, const QLineEdit* field, int kind);
// False, after saying so, when an edit makes the alarm texts grow past what
// the panel holds (`opened` and `now` in bytes); an older project already
// past it may still shrink.
bool alarmTextsFit(QWidget* parent, qint64 opened, qint64 now);
// The "Prompt" question of a change that loses definitions; true for OK.
bool confirm(QWidget* parent, const char* en, const char* zh);

} // namespace DialogBits
