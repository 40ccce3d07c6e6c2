#pragma once

#include "transfer/paneltarget.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SerialDownLoadTrd;
class UsbLink;

// The firmware upgrade: sends a firmware image to the panel over USB or a
// serial port, inside the start button's click.
class UpGradeDlg : public QDialog
{
    Q_OBJECT
public:
    // modelName empty: the project names no panel model. serialLine: the
    // line settings of the project's first port.
    UpGradeDlg(const QString& modelName, const PanelTarget& model, const SerialLine& serialLine,
        const QString& lastPath, bool english, QWidget* parent = nullptr);
    ~UpGradeDlg() override;

    // The path to remember after a successful upgrade, or a chosen file's folder.
    QString rememberedPath;

    QLineEdit* EditFileName = nullptr;
    QPushButton* FilePathBTN = nullptr;
    QRadioButton* USB_radioButton = nullptr;
    QRadioButton* Serial_radioButton_2 = nullptr;
    QLabel* Serial_label_3 = nullptr;
    QComboBox* Serial_comboBox = nullptr;
    QPushButton* UpGradeBtn = nullptr;
    QLabel* label = nullptr;
    QLabel* label_3 = nullptr;

    // The serial rule: the row of codes that the model name matches, and
    // whether the file name carries one of them. -1: no row matches.
    static int serialRow(const QString& modelName);
    static bool serialFileMatches(const QString& modelName, const QString& fileName);
    bool firmwareMatchesModel(const QString& path, int device) const;

public slots:
    void on_UpGradeBtn_clicked();
    void on_FilePathBTN_clicked();
    void on_USB_radioButton_click();
    void on_Serial_radioButton_2_click();

private:
    QString text(const char* en, const char* zh) const;
    void box(const QString& message);
    void upgradeOverUsb();
    void upgradeOverSerial();
    // The image; false, said in the status line, when empty or unreadable.
    bool readImage(const QString& path, QByteArray& image);

    bool m_english = true;
    QString m_modelName;
    int usbType = -1;
    int deviceNumber = -1;
    QString firmwareFileName;
    bool busy = false;
    UsbLink* m_usb = nullptr;
    SerialDownLoadTrd* m_serial = nullptr;
};
