#pragma once

#include <QString>

class AddrInfo;
class QLineEdit;
class QWidget;
struct AddressContext;

// Result codes shared by the checks, the entry dialog and the address
// libraries.
enum AddrCheckResult : int {
    AddrCheckValid = 1,
    AddrCheckBitAreaAsWord = 2,
    AddrCheckWordAreaAsBit = 3,
    AddrCheckBadCharacter = 4,
    AddrCheckOutOfRange = 5,
    AddrCheckKindMismatch = 6,
    AddrCheckBadNumber = 7,
    AddrCheckNotServed = 8,
    AddrCheckNoProtocol = 9,
    AddrCheckTooLong = 10,
    AddrCheckFormat = 11,
    // The address is valid, but the block of units the field names from it
    // passes the last address of its area.
    AddrCheckBlockPastEnd = 12,
};

// Checks an address text of a kind (0 bit, 1 word) against the project and,
// when it is valid, fills the record: internal registers against the panel
// model's range, PLC addresses "[connection]address" against the connection,
// the maker rules and the address library. The record keeps its count and
// gets the canonical area name ("lw10" becomes LW10). On any other result
// the record is left as it was. No user interface: the macro build calls it
// from its worker thread.
int checkAddressText(
    const AddressContext& context, AddrInfo& address, const QString& text, int kind);
// The same against the open project.
int checkAddressText(AddrInfo& address, const QString& text, int kind);

// A field that names a block of consecutive units from its address (the two
// words of a 32-bit value, a length of words or bits, the channels of a
// curve): `units` counts bits in a bit field and 16-bit words in a word
// field. After the checks above, the whole block must lie in the address's
// area, else AddrCheckBlockPastEnd, the record left as it was.
int checkAddressText(
    const AddressContext& context, AddrInfo& address, const QString& text, int kind, int units);

// Where a block of `units` units from a checked address stands in its area.
// The panel's own areas end at the panel model's range (a model the
// catalogue does not know bounds no block); a PLC area ends where the range
// its driver gives ends (an area without a readable range is not bounded
// here, and the block fits).
struct AddressBlockEnd
{
    bool fits = true;
    QString lastAddress; // the area's last address as it is written; empty: unbounded
};
AddressBlockEnd addressBlockEnd(
    const AddressContext& context, const AddrInfo& address, int kind, int units);

// What is wrong with a valid address whose block passes its area's end
// ("2 words from LW4095 go past the area's last address LW4095"), in the
// interface language; empty when the text is no valid address or its block
// fits.
QString addressBlockFault(const AddressContext& context, const QString& text, int kind, int units);

// checkAddressText against the open project, answered as the reason in the
// interface language (empty when the text is a valid address).
QString parseAddressText(const QString& text, int kind, AddrInfo& address);

// The PLC branch of checkAddressText.
int checkExternAddr(
    const AddressContext& context, AddrInfo& address, const QString& text, int kind);

// True when a maker rule refuses the address part for that maker and model.
bool makerRuleRefuses(const QString& maker, const QString& model, const QString& addressPart);

// The message of a check result, to follow a field caption directly.
QString addressCheckMessage(int code);

// Checks the text of an address field. On success the record's word flag is
// the kind, the field shows the record's text and the result is true. On
// failure a warning names the field and the reason, the field gets the focus
// with its text selected, and the result is false.
// A field naming a block of `units` units is refused when the block passes
// its area's end; the warning names the area's last address.
bool checkAddressField(QWidget* window, AddrInfo& address, const QString& fieldName,
    QLineEdit* edit, int kind, int units = 1);

// The compile's yes-or-no form against the open project.
bool isAddressCheckRightInCompile(const QString& text, int kind);

// Why a PLC address text of the open project cannot be looked at: the
// address library its connection's maker needs is missing from the program
// folder or cannot be loaded, named with its file, in the interface
// language. Empty when the library serves or the text names no such
// connection.
QString addressLibraryFault(const QString& text);
// The same for a maker key.
QString addressLibraryFaultForMaker(const QString& maker);
