#pragma once

#include <QDialog>
#include <memory>

class DialogScaler;
namespace Ui {
class Zud_CloudPropertyDlg;
}

// The project's cloud protocol: the default one or one of six numbered
// protocols. OK stores the index in the system parameters and the project
// settings.
class Zud_CloudPropertyDlg : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kProtocols = 7;

    Zud_CloudPropertyDlg(QWidget* parent, int* cloudIndex);
    ~Zud_CloudPropertyDlg() override;

    Ui::Zud_CloudPropertyDlg* ui = nullptr;

public slots:
    void accept() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on_cloudComboBox_currentIndexChanged(int index);
    void on_buttonBox_helpRequested();

private:
    int* m_cloudIndex;
    std::unique_ptr<DialogScaler> m_scaler;
};
