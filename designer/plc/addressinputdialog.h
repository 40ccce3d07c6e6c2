#pragma once

#include "plc/addresscontext.h"
#include "plc/addrinfo.h"

#include <QDialog>
#include <memory>

class DialogScaler;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The address entry dialog of an address field: storage (internal memory or
// a port), protocol, register area and number, typed or entered on the
// keypad. Accepted only after the input check passed; the target record then
// holds the address. Rejected leaves the target as it was.
class AddressInputDialog : public QDialog
{
    Q_OBJECT
public:
    AddressInputDialog(AddrInfo* target, const QString& text, int kind, QWidget* parent = nullptr);
    // `hideDwordAreas`: the word list of the FX-family models leaves out
    // their double-word areas.
    AddressInputDialog(
        AddrInfo* target, const QString& text, int kind, bool hideDwordAreas, QWidget* parent);
    // `doubleWord`: the word field holds a 32-bit value, so the double-word
    // areas are offered too.
    AddressInputDialog(AddrInfo* target, const QString& text, int kind, bool hideDwordAreas,
        bool doubleWord, QWidget* parent);
    // Starts from the target's own fields, for a kind the opener chose.
    AddressInputDialog(AddrInfo* target, int kind, QWidget* parent);
    ~AddressInputDialog() override;

    // The input check: a result code of the address checks.
    int checkInput() const;
    int checkAddrFromLib(int portNumber, int protocolRow, int registerRow) const;
    // The message the dialog shows for a result code.
    static QString inputMessage(int code);

    QLineEdit* edit() const { return m_edit; }
    QComboBox* storageCombo() const { return m_storage; }
    QComboBox* protocolCombo() const { return m_protocol; }
    QComboBox* registerCombo() const { return m_register; }
    QLabel* radixLabel() const { return m_radixIndex; }
    QLabel* rangeLabel() const { return m_rangeIndex; }
    const AddrInfo& workingAddress() const { return m_addr; }

public slots:
    void on_comboBox_storage_currentIndexChanged(int row);
    void on_comboBox_protocol_currentIndexChanged(const QString& name);
    void on_comboBox_register_currentIndexChanged(int row);
    void on_addressinputdialog_address_lineedit_textChanged(const QString& text);
    void on_pushbtnintput_clicked();
    void on_pushbtnquit_clicked();
    void on_pushbtnback_clicked();
    void on_pushbtnclear_clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildForm();
    void fillStorage();
    void fillInternalRegisters();
    void fillProtocolRegisters(const ProtocolInfo& protocol);
    void startFromText(const QString& text);
    void startFromRecord();
    void updateDisplay();
    int storageRowOfSource(int source) const;
    // The first port named as the storage list's current text, or -1.
    int currentPortIndex() const;
    void insertKey(const QString& key);

    AddrInfo* m_pTarget = nullptr;
    AddrInfo m_addr;
    int m_nKind = 0;
    bool m_bHideDwordAreas = false;
    bool m_bDoubleWord = false;
    AddressContext m_context;
    std::unique_ptr<DialogScaler> m_pScaler;

    QComboBox* m_storage = nullptr;
    QComboBox* m_register = nullptr;
    QComboBox* m_protocol = nullptr;
    QLineEdit* m_edit = nullptr;
    QLabel* m_radixIndex = nullptr;
    QLabel* m_rangeIndex = nullptr;
};
