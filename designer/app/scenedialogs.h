#pragma once

#include "base/dialogscaler.h"
#include "editor/sceneproperties.h"
#include "project/piclibinfo.h"

#include <QColor>
#include <QDialog>
#include <QGraphicsScene>
#include <QHash>
#include <QList>
#include <QSize>
#include <QVector>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QGraphicsView;
class ZudDrawScene;

// What the screen and window dialogs read of the open project. The main
// window fills it once; the dialogs never reach the window itself.
struct SceneDialogContext
{
    std::function<const QVector<ZudDrawScene*>&()> scenes;
    std::function<int()> currentIndex;
    std::function<QSize()> panelSize;
    std::function<int()> projectDirection; // 1..4
    std::function<bool()> perScreenDirection;
    std::function<bool()> english;
    // Tells the user and answers true when a scene already has the name.
    std::function<bool(const QString&)> nameTaken;
    // Fills a combo with the thirteen fill patterns.
    std::function<void(QComboBox*)> fillPatterns;
    // The project picture library entry of a name (empty when none).
    std::function<PicLibInfo(const QString&)> libraryPicture;
    // Lets the user pick a background: from the project library (source 0,
    // a library name) or the system gallery (source 1, a path). False when
    // the user cancelled.
    std::function<bool(QWidget*, int source, QString* name)> choosePicture;
    // The script binding dialog on the project's macros: edits one binding,
    // new or existing; false when cancelled. Unset: the binding dialog on
    // no macros of a project.
    std::function<bool(QWidget*, ScreenScript& script, bool newBinding)> editScript;
    // Picks a colour starting at `initial`; false when cancelled.
    std::function<bool(QWidget*, const QColor& initial, QColor* picked)> chooseColor;
};

// Shared parts of the screen and window dialogs: background, colours,
// pattern, picture, scripts table, number and name.
class SceneDialogBase : public QDialog
{
    Q_OBJECT
public:
    explicit SceneDialogBase(bool window, QWidget* parent);

    void setContext(const SceneDialogContext* context) { m_context = context; }
    bool newMode() const { return m_newMode; }
    SceneForm form() const;

    // The number each dialog would propose (for tests and the handlers).
    static int proposeNumber(const QVector<ZudDrawScene*>& scenes);
    static QString proposeName(const QString& base, const QVector<ZudDrawScene*>& scenes);

    QSpinBox* spinBox = nullptr;
    QLineEdit* nameEdit = nullptr;
    QRadioButton* newscreen_silence_radiobutton = nullptr;
    QRadioButton* newscreen_picture_radiobutton = nullptr;
    QLineEdit* newscreen_picture_lineedit = nullptr;
    QPushButton* newscreen_picture_pushButton = nullptr;
    QPushButton* newscreen_sYspicture_pushButton = nullptr;
    QLabel* backLabel = nullptr;
    QPushButton* backButton = nullptr;
    QLabel* label_frontcolor = nullptr;
    QPushButton* newscreen_pushButton_frontcolor = nullptr;
    QLabel* label_style = nullptr;
    QComboBox* newscreen_style_combobox = nullptr;
    QTableWidget* tableWidget = nullptr;
    QPushButton* okButton = nullptr;
    QGraphicsView* graphicsView = nullptr;

public slots:
    void on_pushButton_new_clicked();
    void on_pushButton_ch_clicked();
    void on_pushButton_del_clicked();
    void setCurrentBKColor(const QColor& color);
    void setCurrentFrontColor(const QColor& color);
    void on_newscreen_silence_radiobutton_clicked();
    void on_newscreen_picture_radiobutton_clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    QString text(const char* english, const char* chinese) const;
    // A form text through the dialog's catalogue context; the source is kept
    // so that the language switch can translate the shown text again.
    QString sourced(const char* source);
    void retranslateTexts();
    bool english() const;
    const QVector<ZudDrawScene*>& scenes() const;
    ZudDrawScene* currentScene() const;
    void refillPatterns();
    void prepareCommon(bool newMode, ZudDrawScene* scene);
    void showColourWidgets(bool colour);
    void pickColour(QPushButton* button);
    void choosePicture(int source);
    // Adds the picture to the preview at its fixed size; false only for a
    // vector picture the renderer cannot read.
    bool previewLibraryPicture(const PicLibInfo& picture);
    void previewGalleryPicture(const QString& path);
    void fillScriptRows();
    // Appends the table row of binding `index`; rewrites the texts of row
    // `row` from its binding.
    void appendScriptRow(int index);
    void updateScriptRow(int row);
    QString scriptCell(const ScreenScript& script, int column) const;
    // One binding through the binding dialog; false when cancelled.
    bool editScript(ScreenScript& script, bool newBinding);
    // The number rule both dialogs share; shows its message on a clash.
    bool checkNumber();
    // The panel's range of screen and window numbers; says it when passed.
    bool checkNumberFits();
    bool checkPicture();
    bool checkNameFree();
    void errorBox(const QString& message);
    virtual void drawPreview() { }

    const SceneDialogContext* m_context = nullptr;
    // Shown text to its source text, for retranslation.
    QHash<QString, QByteArray> m_sources;
    bool m_window = false;
    bool m_newMode = true;
    int m_pictureSource = 3;
    QString m_pictureName;
    PicLibInfo m_picture;
    QList<ScreenScript> m_scripts;
    QGraphicsScene m_preview;
    std::unique_ptr<DialogScaler> m_scaler;
    QSize m_baseSize;
    QList<int> m_baseColumns;
    class QGridLayout* m_topGrid = nullptr;
    QGroupBox* m_backgroundBox = nullptr;
    class QVBoxLayout* m_scriptsLayout = nullptr;
    class QHBoxLayout* m_buttonsLayout = nullptr;
};

// New screen and screen properties.
class QTreeCtrlNewScreenDlg : public SceneDialogBase
{
    Q_OBJECT
public:
    explicit QTreeCtrlNewScreenDlg(QWidget* parent = nullptr);
    void retranslate();
    // The whole form; the direction is the combo's, also while it is hidden.
    SceneForm form() const;

    QComboBox* comboBox_DisModel = nullptr;
    QLabel* label_3 = nullptr;
    QGroupBox* groupBox_slider = nullptr;
    QCheckBox* sideBoxes[4] = {};
    QComboBox* sideTargets[4] = {};
    QSpinBox* spinBox_sDistance = nullptr;

public slots:
    void InitScreenDlg();
    void InitScreenPropertyDlg();
    void on_pushButton_sure_clicked();
    void DrawStaticTexts();

protected:
    void drawPreview() override { DrawStaticTexts(); }
};

// New pop-up window and window properties.
class QNewWindowDlg : public SceneDialogBase
{
    Q_OBJECT
public:
    explicit QNewWindowDlg(QWidget* parent = nullptr);
    void retranslate();
    SceneForm form() const;

    QRadioButton* radioButton_center = nullptr;
    QRadioButton* radioButton_pos = nullptr;
    QSpinBox* spinBox_x = nullptr;
    QSpinBox* spinBox_y = nullptr;
    QLabel* label_x = nullptr;
    QLabel* label_y = nullptr;
    QCheckBox* radioButton_close = nullptr;
    QSpinBox* spinBox_w = nullptr;
    QSpinBox* spinBox_h = nullptr;

public slots:
    void InitWindowDlg();
    void InitWindowPropertyDlg();
    void on_pushButton_ok_clicked();
    void on_radioButton_center_clicked();
    void on_radioButton_pos_clicked();
};

// Asks for the name of a copied screen or window.
class SceneNameDialog : public QDialog
{
    Q_OBJECT
public:
    SceneNameDialog(bool window, QWidget* parent);
    void setContext(const SceneDialogContext* context) { m_context = context; }
    QLineEdit* lineEdit = nullptr;
    QString name() const;
    // The texts in the interface language; the screen's fixed size follows
    // them.
    void retranslate();

public slots:
    void on_pushButton_ok_clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const SceneDialogContext* m_context = nullptr;
    bool m_window = false;
    QLabel* m_label = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    std::unique_ptr<DialogScaler> m_scaler;
    QSize m_baseSize;
};

class QCopyScreenDlg : public SceneNameDialog
{
    Q_OBJECT
public:
    explicit QCopyScreenDlg(QWidget* parent = nullptr)
        : SceneNameDialog(false, parent)
    {
    }
};

class QCopyWindowDlg : public SceneNameDialog
{
    Q_OBJECT
public:
    explicit QCopyWindowDlg(QWidget* parent = nullptr)
        : SceneNameDialog(true, parent)
    {
    }
};
