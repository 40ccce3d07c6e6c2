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
class MoveTrackGeneral : public QWidget
{
    Q_OBJECT
public:
    explicit MoveTrackGeneral(QWidget* parent = nullptr);

    void loadFromItem(const MoveTrackItem& item);
    // The control the chosen pictures are applied to; a new one gets the
    // defaults of a new move track.
    void bindItem(MoveTrackItem* item, bool isNew);
    // Fills the record; false (after its message, focus on the field) when
    // the page is incomplete.
    bool saveTo(MoveTrackAttr& record);
    void chooseGalleryPicture();
    void chooseProjectPicture();
    void onRangeType(int index);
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

    AddrInfo m_writeAddr;
    AddrInfo m_minAddr;
    AddrInfo m_maxAddr;
    MoveTrackItem* m_item = nullptr;
    bool m_projectPictureChosen = false;
};

// The move track's property dialog: the general page, the permissions and
// a 100 x 100 preview of the dialog's own control.
class MoveTrackDlg : public ControlPreviewDialog
{
    Q_OBJECT
public:
    MoveTrackDlg(QGraphicsItem* item, QWidget* parent);
    ~MoveTrackDlg() override;

    MoveTrackItem* resultItem() const { return m_item; }
    MoveTrackGeneral* general = nullptr;
    SecurityWidget* security = nullptr;

protected:
    void acceptForm() override;

private:
    QGraphicsScene* m_scene = nullptr;
    MoveTrackItem* m_item = nullptr;
    MoveTrackAttr m_attr;
};

bool runMoveTrackDialog(QGraphicsItem* item, QGraphicsItem** result);
