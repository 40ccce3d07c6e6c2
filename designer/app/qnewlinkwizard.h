#pragma once

#include <QWizardPage>

class DialogScaler;
namespace Ui {
class QNewLinkWizard;
}

// Second page of the new project dialog: maker, driver and name of the first
// PLC connection, offered from the serial driver catalogue.
class QNewLinkWizard : public QWizardPage
{
    Q_OBJECT
public:
    explicit QNewLinkWizard(QWidget* parent = nullptr);
    ~QNewLinkWizard() override;

    Ui::QNewLinkWizard* form() const { return ui; }

public slots:
    // The maker display text of a maker key.
    QString GetRealStr(const QString& key) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on_newlinkwizard_linkport_combobox_2_currentTextChanged(const QString& text);
    void on_newlinkwizard_linkport_combobox_3_currentTextChanged(const QString& text);

private:
    Ui::QNewLinkWizard* ui = nullptr;
    DialogScaler* m_scaler = nullptr;
};
