#pragma once

#include "editor/controlpreviewdialog.h"
#include "plc/addrinfo.h"
#include "project/piclibinfo.h"

#include <QByteArrayList>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QGraphicsItem;
class QGraphicsPixmapItem;
class QGraphicsScene;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStaticPictureItem;
class QTimer;
class SecurityWidget;

// The GIF display's property dialog: a GIF of the project picture library
// (chosen in the library window), a test run of its frames, the control bit
// and the permissions. It builds a new item; the edited one stays as it was.
class QStaticPictureDlg : public ControlPreviewDialog
{
    Q_OBJECT
public:
    QStaticPictureDlg(QGraphicsItem* item, QWidget* parent);
    ~QStaticPictureDlg() override;

    QStaticPictureItem* resultItem() const { return m_result; }

    QPushButton* runButton = nullptr;
    QPushButton* pathButton = nullptr;
    QCheckBox* bitControl = nullptr;
    QLineEdit* controlBit = nullptr;
    QAbstractButton* addressButton = nullptr;
    QRadioButton* valid1 = nullptr;
    QRadioButton* valid0 = nullptr;
    QTimer* runTimer = nullptr;
    int frameIndex = 0;
    int loadedFrameCount = 0;

    void choosePicture();
    void toggleRun();
    void showNextFrame();

protected:
    void acceptForm() override;
    void reject() override;

private:
    void setBitWidgetsEnabled(bool on);
    void loadFrames(const PicLibInfo& entry);
    void showFirstFrame(const QString& name);
    void warnBox(const char* en, const char* zh);

    QList<QWidget*> m_bitWidgets;
    SecurityWidget* m_security = nullptr;
    QGraphicsScene* m_scene = nullptr;
    QGraphicsPixmapItem* m_preview = nullptr;
    QByteArrayList m_frames;
    PicLibInfo m_chosen;
    AddrInfo m_address;
    QStaticPictureItem* m_result = nullptr;
    std::unique_ptr<QStaticPictureItem> m_resultOwner;
};

bool runGifDialog(QGraphicsItem* item, QGraphicsItem** result);
