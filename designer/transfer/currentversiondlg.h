/*
 * Declares a dialog that compares nothing itself: it shows the designer's version beside the one
 * the panel reports.
 */
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TransferDialogScale;
class UsbLink;

// Shows the designer's version and asks the panel on USB for its firmware version.
class CurrentVersionDlg : public QDialog
{
    Q_OBJECT
public:
    CurrentVersionDlg(int usbType, bool english, QWidget* parent = nullptr);
    ~CurrentVersionDlg() override;

    // Static, so the version can be had without opening the dialog; the leading blank is part of
    // the text.
    static QString designerVersion() { return QStringLiteral(" V5.2.011.123"); }

    QPushButton* ok_Btn = nullptr;
    QLabel* VersionLabel = nullptr;
    QLabel* VersionLabel_2 = nullptr;

public slots:
    void on_ok_Btn_clicked();

private:
    QString text(const char* en, const char* zh) const;
    void showAnswer(const QString& answer);
    TransferDialogScale* m_scale = nullptr;
    bool m_english = true;
    // Created in the constructor, deleted in the destructor.
    UsbLink* m_link = nullptr;
};
