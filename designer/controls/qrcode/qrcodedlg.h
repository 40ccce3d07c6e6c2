#pragma once

#include "controls/qrcode/qrcodeitem.h"
#include "editor/controlpreviewdialog.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGraphicsScene;
class QLineEdit;
class QSpinBox;
class SecurityWidget;

// The QR code's general page: monitor address, encoding, byte swap, length
// and description.
class QRcodeGeneral : public QWidget
{
    Q_OBJECT
public:
    explicit QRcodeGeneral(QWidget* parent = nullptr);

    void loadItem(const QRcodeItem& item);
    // Fills the record; false (after the address check's message) when the
    // monitor address is refused.
    bool checkAndSave(QRcodeAttr& record);

    QLineEdit* addressEdit = nullptr;
    QAbstractButton* addressButton = nullptr;
    QComboBox* codeBox = nullptr;
    QCheckBox* swapBox = nullptr;
    QSpinBox* lengthBox = nullptr;
    QLineEdit* descriptionEdit = nullptr;
    ControlPicture picture;

private:
    AddrInfo m_address;
};

// The QR code's property dialog: the general page, the permissions and a
// preview of the dialog's own control.
class QRcodeDlg : public ControlPreviewDialog
{
    Q_OBJECT
public:
    QRcodeDlg(QGraphicsItem* item, QWidget* parent);
    ~QRcodeDlg() override;

    QRcodeItem* resultItem() const { return m_item; }
    QRcodeGeneral* general = nullptr;
    SecurityWidget* security = nullptr;

protected:
    void acceptForm() override;

private:
    QGraphicsScene* m_scene = nullptr;
    QRcodeItem* m_item = nullptr;
};

bool runQRcodeDialog(QGraphicsItem* item, QGraphicsItem** result);
