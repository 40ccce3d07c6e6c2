#pragma once

#include <QDialog>
#include <memory>

class DialogScaler;

namespace Ui {
class AboutDlg;
}

// The about box: product and version, a one-line description, the copying
// warning and the build date, in the interface language in force when it is
// built.
class AboutDlg : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDlg(QWidget* parent = nullptr);
    ~AboutDlg() override;

    // The size of the box as designed, before it follows the screen's DPI.
    static constexpr int kDesignWidth = 489;
    static constexpr int kDesignHeight = 209;

    // "2026-7-14": year, month and day without padding.
    static QString releaseDateText();

    Ui::AboutDlg* ui = nullptr;

private slots:
    void on_OKBtn_clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<DialogScaler> m_scaler;
};
