#pragma once

#include "project/piclibinfo.h"

#include <QDialog>
#include <QGraphicsScene>
#include <QModelIndex>
#include <QVector>
#include <functional>

class DialogScaler;
namespace Ui {
class MidifyLogo;
}

// The start-up logo images dialog; the main window keeps one for its life.
// It works on a copy of the project's start-up settings and writes them back
// only when OK succeeds.
class MidifyLogo : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxImages = 128;

    explicit MidifyLogo(QWidget* parent = nullptr);
    ~MidifyLogo() override;

    // Sets the dialog's texts again after the interface language changed.
    void retranslate();

    Ui::MidifyLogo* form() const { return ui; }
    const QVector<PicLibInfo>& workingList() const { return m_list; }
    const PicLibInfo& currentPicture() const { return m_current; }
    QGraphicsScene& previewScene() { return m_preview; }

    // Test hook: answers the multi-file chooser instead of a person.
    using FilesChooser = std::function<QStringList(QWidget*, const QString& dir)>;
    static void setFilesChooser(FilesChooser chooser);

    // The mode switch; connected by the constructor to the mode buttons
    // (a plain member, so that the form's connect-by-name passes it over).
    void on_button_Type_clicked(int id);

public slots:
    void ModifyLogoScreenDlg();

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on_tableWidget_list_clicked(const QModelIndex& index);
    void on_pushButton_Pics_clicked();
    void on_pbtn_moveup_clicked();
    void on_pbtn_movedown_clicked();
    void on_pushButton_del_clicked();
    void on_newscreen_sYspicture_pushButton_clicked();
    void on_newscreen_picture_pushButton_clicked();
    void on_pushButton_sure_clicked();
    void on_pushButton_cancel_clicked();
    void on_pushButton_help_clicked();

private:
    void fillTable();
    void setRow(int row, const PicLibInfo& picture);
    void swapRows(int a, int b);
    // Draws a picture into the preview; false when SVG bytes do not parse.
    bool preview(const PicLibInfo& picture, bool scaleByDpi, bool smooth, bool formatFromContent);
    void message(bool critical, const char* english, const char* chinese);
    // Puts a picked picture into the working list; false when it is full.
    bool takePicture(const PicLibInfo& picture);

    Ui::MidifyLogo* ui = nullptr;
    QGraphicsScene m_preview;
    PicLibInfo m_current;
    QString m_currentName;
    QVector<PicLibInfo> m_list;
    // The stored mode and display time as loaded, and the time then shown.
    int m_loadedMode = -1;
    quint16 m_loadedTime = 0;
    int m_shownTime = -1;
    int m_shownMode = -1;
    DialogScaler* m_scaler = nullptr;
};
