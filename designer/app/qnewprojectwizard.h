#pragma once

#include <QStringList>
#include <QWizardPage>
#include <functional>

class DialogScaler;
namespace Ui {
class QNewProjectWizard;
}

// First page of the new project dialog: name, folder, panel model and
// direction. Every model and direction choice is written into the main
// window's project settings at once.
class QNewProjectWizard : public QWizardPage
{
    Q_OBJECT
public:
    explicit QNewProjectWizard(QWidget* parent = nullptr);
    ~QNewProjectWizard() override;

    Ui::QNewProjectWizard* form() const { return ui; }

    // Applies the chosen model to the project settings.
    void SetModelSettings();

    // The catalogue's sizes, in catalogue order, that `series` has models of
    // (the page offers these).
    static QStringList sizesOf(const QString& series);

    // Test hook: answers the folder chooser instead of a person.
    using FolderChooser = std::function<QString(QWidget* parent)>;
    static void setFolderChooser(FolderChooser chooser);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on_comboBox_size_currentTextChanged(const QString& size);
    void on_HMISeries_currentTextChanged(const QString& series);
    void on_showmodel_currentIndexChanged(int index);
    void on_HMImodel_currentTextChanged(const QString& model);
    void on_newpro_pushButton_clicked();
    void SetScreenSize();

private:
    void rebuildModels(const QString& series, const QString& size);

    Ui::QNewProjectWizard* ui = nullptr;
    DialogScaler* m_scaler = nullptr;
};
