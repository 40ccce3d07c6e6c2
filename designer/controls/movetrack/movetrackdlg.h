#pragma once

#include "controls/movetrack/movetrackitem.h"
#include "editor/controlpreviewdialog.h"

class QAbstractButton;
class QComboBox;
class QGraphicsScene;
class QLineEdit;
class QSpinBox;
class SecurityWidget;

// The move track's general page: range, write address, direction, travel
// and picture. A chosen picture shows on the dialog's control at once.
class moveTrackGeneral : public QWidget
{
    Q_OBJECT
public:
    explicit moveTrackGeneral(QWidget* parent = nullptr);

    void loadFromItem(const moveTrackItem& control);
    // The control the chosen pictures are applied to; a new one gets the
    // defaults of a new move track.
    void bindItem(moveTrackItem* control, bool isNew);
    // Fills the record; false (after its message, focus on the field) when
    // the page is incomplete.
    bool saveTo(MoveTrackAttr& record);
    void on_lib_btn_clicked();
    void on_btn_picture_clicked();
    void on_range_Combox_currentIndexChanged(int index);
    // Counts one use of the project picture chosen on the page, for OK.
    void countChosenPicture() const;

    QComboBox* rangeCombo = nullptr;
    QLineEdit* maxEdit = nullptr;
    QLineEdit* maxAddrEdit = nullptr;
    QAbstractButton* maxAddrButton = nullptr;
    QLineEdit* minEdit = nullptr;
    QLineEdit* minAddrEdit = nullptr;
    QAbstractButton* minAddrButton = nullptr;
    QLineEdit* writeAddrEdit = nullptr;
    QAbstractButton* writeButton = nullptr;
    QComboBox* directionCombo = nullptr;
    QSpinBox* distanceBox = nullptr;
    QPushButton* galleryButton = nullptr;
    QPushButton* libraryButton = nullptr;
    ControlPicture picture;

private:
    void applyPicture();
    void warnBox(const char* en, const char* zh);

    AddrInfo writeAddr;
    AddrInfo minAddr;
    AddrInfo maxAddr;
    moveTrackItem* item = nullptr;
    bool m_projectPictureChosen = false;
};

// The move track's property dialog: the general page, the permissions and
// a 100 x 100 preview of the dialog's own control.
class moveTrackDlg : public ControlPreviewDialog
{
    Q_OBJECT
public:
    moveTrackDlg(QGraphicsItem* control, QWidget* parent);
    ~moveTrackDlg() override;

    moveTrackItem* resultItem() const { return item; }
    moveTrackGeneral* general = nullptr;
    SecurityWidget* security = nullptr;

protected:
    void acceptForm() override;

private:
    QGraphicsScene* previewScene = nullptr;
    moveTrackItem* item = nullptr;
    MoveTrackAttr attr;
};

bool runMoveTrackDialog(QGraphicsItem* item, QGraphicsItem** result);
