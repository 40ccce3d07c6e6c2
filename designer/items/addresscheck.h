#pragma once

#include <QString>

class AddrInfo;
class QWidget;
class QLineEdit;

// Checks the text of an address field as an address of a kind (0 bit,
// 1 word) and parses it into the record. On success the record's word flag
// is the kind, the field shows the record's text and the result is 1. On
// failure a warning names the field and the reason, the field gets the focus
// with its text selected, and the result is 0.
//
// The internal forms are checked here (LB and LW_Bit bits, LW and RWI
// words); a PLC address "[connection]address" is taken by its form. A text
// that equals the record's own text keeps the record as it is.
int checkAddressField(
    QWidget* parent, AddrInfo& address, const QString& fieldName, QLineEdit* edit, int kind);

// Parses an address text of a kind into the record; an empty text on
// success, else the reason in the interface language.
QString parseAddressText(const QString& text, int kind, AddrInfo& address);
