#pragma once

#include <QDialog>

class AddrInfo;
class QLineEdit;

// The address entry dialog of an address field. The full dialog with its
// keypad belongs to the address entry; this one takes the address as text
// and, when accepted, leaves the parsed address in the given record.
class AddressInputDialog : public QDialog
{
    Q_OBJECT
public:
    AddressInputDialog(
        AddrInfo* address, const QString& currentText, int kind, QWidget* parent = nullptr);
    ~AddressInputDialog() override;

    QLineEdit* edit() const { return m_edit; }

public slots:
    void accept() override;

private:
    AddrInfo* m_address;
    int m_kind;
    QLineEdit* m_edit;
};
