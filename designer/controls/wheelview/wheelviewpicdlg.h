#pragma once

#include "controls/wheelview/wheelviewitem.h"

#include <QSet>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGraphicsScene;
class QGraphicsView;
class QModelIndex;
class QPushButton;
class QSpinBox;
class QTableWidget;

// The picture display's entries of a wheel selector: per project language
// a block of rows, each with a low-light and a high-light picture. The
// wheel dialog fills it from the control and writes it back on OK; it is
// not one of the dialog's tabs, as the general page offers numbers only.
class Zud_WheelViewPicDlg : public QWidget
{
    Q_OBJECT
public:
    explicit Zud_WheelViewPicDlg(QWidget* parent = nullptr);

    // Fills the page from the control (defaults without one). A damaged
    // record is repaired on the page: row count, languages, current
    // language and the list's length all fit together afterwards.
    void InitParament(WheelViewItem* control);
    // Writes the page into the record; false after a message.
    bool writeAttr(WheelViewAttr& attr);

    int currentNumber() const;
    int totalNumber() const;
    int currentLanguage() const;
    bool isSameLanguage() const;
    int languageCount() const { return m_lanCount; }
    const QVector<WheelPicture>& entries() const { return m_PicInfo; }
    // The control shown by the page's own preview, or none.
    WheelViewItem* previewControl() const { return m_preview; }

    // Picks pictures for the current cell: 0 picture files, 1 the gallery.
    void selectPictures(int mode);
    static QString lastPathPart(const QString& path);

    QPushButton* m_deletepicbtn = nullptr;
    QPushButton* m_SelectLibpushBtn = nullptr;
    QPushButton* m_SelectPicpushBtn = nullptr;
    QCheckBox* sameLancheckBox = nullptr;
    QComboBox* lan_comboBox = nullptr;
    QSpinBox* m_total = nullptr;
    QSpinBox* m_current = nullptr;
    QGraphicsView* MainView = nullptr;
    QTableWidget* m_tableWidget = nullptr;

signals:
    void ReDrawWheelView();

public slots:
    void OnReceivedSta(int rows) { m_defaultRows = rows; }

private:
    void on_lan_change(int index);
    void on_sameLancheckBox_clicked();
    void on_m_total_valueChanged(int);
    void on_m_current_valueChanged(int);
    void on_m_tableWidget_clicked(const QModelIndex& index);
    void onTableNumChange(int rows);
    void onItemchange(int row, int column);
    // The table shows `count` entries of the list from `first`.
    void resetTable(int rows);
    void fillTable(int first, int count);
    void setCell(int entry, int row);
    int blockStart() const;
    // The page's preview: the picture of an entry, or nothing when it
    // cannot be drawn (no control is left without its picture).
    void showPreview(const WheelPicture& entry, int index);
    QString previewFile(const QString& path) const;

    QVector<WheelPicture> m_PicInfo;
    bool m_ready = false;
    bool m_sameLan = false;
    int m_curLan = 0;
    int m_lanCount = 1;
    int m_defaultRows = 3;
    QGraphicsScene* m_scene = nullptr;
    WheelViewItem* m_preview = nullptr;
    // Files the user chose here; stored paths are read only from the gallery.
    QSet<QString> m_chosenFiles;
};

// The list of picture entries laid out for `rows` rows per language block
// (`languages` blocks), moved from a list laid out for `oldRows`: each
// block keeps its first rows; rows gained are empty, a short list is padded.
QVector<WheelPicture> relayoutWheelPictures(
    const QVector<WheelPicture>& list, int oldRows, int rows, int languages);
