#pragma once

#include "controls/picture/imageitem.h"
#include "editor/controlpreviewdialog.h"

class QAbstractButton;
class QGraphicsScene;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class SecurityWidget;

// The picture display's property dialog: one picture or several switched
// by time, a bit or a word value, the picture of every state (from the
// project picture library or a gallery) and the permissions. Every preview
// builds the dialog's item anew; OK writes the settings into it.
class QImageShowDlg : public ControlPreviewDialog
{
    Q_OBJECT
public:
    QImageShowDlg(QGraphicsItem* item, QWidget* parent);
    ~QImageShowDlg() override;

    // After OK, the edited display; before, the preview's.
    ImageItem* resultItem() const { return m_answer ? m_answer : m_item; }
    const QVector<PictureState>& stateList() const { return m_states; }

    QRadioButton* singleButton = nullptr;
    QRadioButton* multiButton = nullptr;
    QGroupBox* conditionGroup = nullptr;
    QRadioButton* timeButton = nullptr;
    QRadioButton* valueButton = nullptr;
    QRadioButton* bitButton = nullptr;
    QSpinBox* stateCountBox = nullptr;
    QLineEdit* monitorAddress = nullptr;
    QAbstractButton* addressButton = nullptr;
    QSpinBox* intervalBox = nullptr;
    QPushButton* deletePictureButton = nullptr;
    QPushButton* galleryButton = nullptr;
    QPushButton* libraryButton = nullptr;
    QTableWidget* table = nullptr;

    void onSingle(bool checked);
    void onMulti();
    void onGroup();
    void onTime();
    void onBit();
    void onValue();
    // Mode 0: a picture of the project library; 1: a gallery file.
    void choosePicture(int mode);
    void deletePicture();
    void showStatePreview(int state);

protected:
    void acceptForm() override;

private:
    void initFromItem(ImageItem* item);
    void setStateCount(int count);
    void setCountRange(int low, int high, bool enabled);
    void setAddressWidgetsEnabled(bool on);
    void setIntervalWidgetsEnabled(bool on);
    void previewFirstChosen();
    void setPreviewItem(ImageItem* made, QGraphicsItem* picture);
    int currentRow() const;
    void setCell(int row, const QString& text);
    QString cellText(const PictureState& state) const;
    bool writeDisplaySettings(ImageItem* target);
    void warnBox(const QString& text);

    QVector<PictureState> m_states;
    ImageItem* m_item = nullptr;
    // The edited display as it is stored: OK writes into it while every
    // state keeps its picture, so that what OK does not set stays.
    std::unique_ptr<ImageItem> m_stored;
    ImageItem* m_answer = nullptr;
    QGraphicsScene* m_scene = nullptr;
    SecurityWidget* m_security = nullptr;
    QLabel* m_intervalLabel = nullptr;
    QLabel* m_intervalUnit = nullptr;
    QLabel* m_addressLabel = nullptr;
    AddrInfo m_wordAddress;
    AddrInfo m_bitAddress;
    QString m_bitAddressText = QStringLiteral("LB0");
    QString m_wordAddressText = QStringLiteral("LW0");
    QString m_name;
    bool m_ready = false;
};

bool runImageDialog(QGraphicsItem* item, QGraphicsItem** result);
