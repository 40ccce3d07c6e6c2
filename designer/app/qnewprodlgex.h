#pragma once

#include <QDialog>

class DialogScaler;
class QNewLinkWizard;
class QNewProStartScreen;
class QNewProjectWizard;
namespace Ui {
class qNewProDlgEx;
}

// The new project dialog: project page, connection page and start screen
// page, one at a time. Done fills the main window's project records.
class qNewProDlgEx : public QDialog
{
    Q_OBJECT
public:
    explicit qNewProDlgEx(QWidget* parent = nullptr);
    ~qNewProDlgEx() override;

    QNewProjectWizard* projectPage() const { return m_projectPage; }
    QNewLinkWizard* linkPage() const { return m_linkPage; }
    QNewProStartScreen* startPage() const { return m_startPage; }
    Ui::qNewProDlgEx* form() const { return ui; }

    // Makes a picture file the only entry of the start-up image list and
    // returns the entry's name, or an empty text.
    QString getPicInfo(const QString& path);

signals:
    void sendData(const QString& model);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void on_pushButton_Next_clicked();
    void on_pushButton_Pre_clicked();
    void on_pushButton_Done_clicked();
    void on_pushButton_Cancel_clicked();

private:
    void showPage(int page);
    void applyDisplayDefaults();
    void applyLanguageDefaults();
    void applyNetLinkDefaults();
    bool probeFolder(const QString& folder, const QString& name) const;

    QNewProjectWizard* m_projectPage = nullptr;
    QNewLinkWizard* m_linkPage = nullptr;
    QNewProStartScreen* m_startPage = nullptr;
    bool bProjectPage = true;
    bool bBackToProject = true;
    bool bReplaceConfirmed = false;
    Ui::qNewProDlgEx* ui = nullptr;
    DialogScaler* m_scaler = nullptr;
};
