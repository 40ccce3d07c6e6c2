#pragma once

#include <QGraphicsScene>
#include <QWizardPage>

class DialogScaler;
namespace Ui {
class QNewProStartScreen;
}

// Third page of the new project dialog: the model's start picture and how
// long it is shown.
class QNewProStartScreen : public QWizardPage
{
    Q_OBJECT
public:
    explicit QNewProStartScreen(QWidget* parent = nullptr);
    ~QNewProStartScreen() override;

    Ui::QNewProStartScreen* form() const { return ui; }
    QGraphicsScene& previewScene() { return m_scene; }

public slots:
    // The panel model chosen on the project page.
    void receiveData(const QString& model);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Ui::QNewProStartScreen* ui = nullptr;
    QGraphicsScene m_scene;
    QString m_pictureFolder;
    DialogScaler* m_scaler = nullptr;
};
