#pragma once

#include "controls/wheelview/wheelviewitem.h"
#include "editor/controlpreviewdialog.h"

#include <QWidget>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGraphicsScene;
class QLineEdit;
class QPushButton;
class QSpinBox;
class SecurityWidget;
class Zud_WheelViewPicDlg;

// The appearance page of the wheel dialog: write address, roll-back,
// sensitivity, rows, range and step, text sizes and colours, background
// and the highlight picture. Numbers only: the picture display is not
// offered.
class WheelViewGeneralDlg : public QWidget
{
    Q_OBJECT
public:
    explicit WheelViewGeneralDlg(QWidget* parent = nullptr);

    void initDefaults();
    void load(const WheelViewAttr& a);
    // Writes the page into the record, then checks it; false after a message.
    bool writeAttr(WheelViewAttr& a);
    // The page as it stands, for the preview.
    void showInto(WheelViewAttr& a) const;
    // On the dialog's OK: one use of a project picture picked here and kept.
    void countPickedPicture() const;

    QLineEdit* m_addredit = nullptr;
    QAbstractButton* m_addrbtn = nullptr;
    QCheckBox* m_roll = nullptr;
    QSpinBox* spinBox_sen = nullptr;
    QPushButton* BackColor = nullptr;
    QSpinBox* Alpha = nullptr;
    QLineEdit* m_minedit = nullptr;
    QLineEdit* m_maxedit = nullptr;
    QLineEdit* m_spaceedit = nullptr;
    QLineEdit* m_currentedit = nullptr;
    QSpinBox* m_mainscalspin = nullptr;
    QPushButton* btn_color = nullptr;
    QComboBox* lowLightSize_comboBox = nullptr;
    QPushButton* btn_highcolor = nullptr;
    QComboBox* highLightSize_comboBox = nullptr;
    QPushButton* m_deletehighbtn = nullptr;
    QPushButton* m_SelectLibhighBtn = nullptr;
    QPushButton* m_SelectPichighBtn = nullptr;

signals:
    void ReDrawWheelView();

private:
    void changed();
    // "Extern Picture": a picture of the project's library; false, after
    // saying why, when none is taken.
    bool chooseProjectPicture();
    void warn(const char* en, const char* zh);
    bool refuse(QLineEdit* field, const char* en, const char* zh);
    static void selectSize(QComboBox* box, int size);

    bool m_ready = false;
    AddrInfo m_write;
    QString m_picPath;
    QString m_picName;
    qint32 m_picType = 3;
    qint16 m_picIndex = 0;
    // A project picture picked in this dialog; its use counts only on OK.
    QString m_picked;
};

// The wheel selector's property dialog: the appearance page, the
// permissions and a preview drawn as the panel shows the numbers. The
// picture entries page is filled and written back but not offered.
class WheelView : public ControlPreviewDialog
{
    Q_OBJECT
public:
    WheelView(QGraphicsItem* item, QWidget* parent);
    ~WheelView() override;

    WheelViewItem* resultItem() const { return m_shown; }
    WheelViewGeneralDlg* generalPage() const { return m_general; }
    Zud_WheelViewPicDlg* picturePage() const { return m_pictures.get(); }
    // The wheel drawn for the carrier's settings at 120 pixels wide.
    static WheelViewItem* drawWheel(const WheelViewAttr& carrier);

protected:
    void acceptForm() override;

private:
    void redraw();

    WheelViewAttr m_attr;
    WheelViewGeneralDlg* m_general = nullptr;
    SecurityWidget* m_security = nullptr;
    std::unique_ptr<Zud_WheelViewPicDlg> m_pictures;
    QGraphicsScene* m_scene = nullptr;
    WheelViewItem* m_shown = nullptr;
};

bool runWheelViewDialog(QGraphicsItem* item, QGraphicsItem** result);
