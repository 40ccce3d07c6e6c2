#pragma once

#include "editor/keyboardimport.h"

#include <QDialog>
#include <QList>
#include <QVector>
#include <memory>

class DialogScaler;
class QButtonGroup;
class QComboBox;
class QGraphicsView;
class QVBoxLayout;
class ZudDrawScene;

// The "Add Custom Keyboard" window: lists the keyboard files of its folders
// (the one the export writes first, then the shipped keyboards), reads the
// first and then whichever file is chosen, shows its keyboards with a
// preview and, on OK, builds the ticked ones for the project. Nothing
// reaches the project before OK; the caller adds the keyboards that
// takeKeyboards() hands over.
class UserKeyboard : public QDialog
{
    Q_OBJECT
public:
    UserKeyboard(const KeyboardImport::Project& project, const QStringList& folders,
        QWidget* parent = nullptr);
    ~UserKeyboard() override;

    // The keyboards built on OK, in the order they were ticked; the caller
    // owns them.
    QVector<ZudDrawScene*> takeKeyboards();

    // Reads the file of that entry of the file list in place of the one
    // shown. A refused file leaves the keyboards shown, their ticks and the
    // list's entry as they were; false then.
    bool chooseFile(int index);
    // The file whose keyboards are shown, or an empty text.
    QString shownFile() const;

    // The keyboards read from the file, each with its check box.
    int keyboardCount() const;
    bool isTicked(int index) const;
    void setTicked(int index, bool ticked);
    // The keyboard the preview shows, or none.
    ZudDrawScene* previewed() const;

public slots:
    void setButtonChecked(int id);
    void showFirstChecked();
    void accept() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildForm();
    void listFiles(const QStringList& folders);
    bool readFile(int index);
    void showKeyboards();
    QList<int> ticked() const;

    KeyboardImport::Project m_project;
    QStringList m_paths; // the file list's entries
    int m_shownIndex = -1;
    std::unique_ptr<KeyboardImport> m_import;
    QComboBox* m_files = nullptr;
    QVBoxLayout* m_list = nullptr;
    QGraphicsView* m_preview = nullptr;
    QButtonGroup* m_buttons = nullptr;
    QList<bool> m_checked;
    std::unique_ptr<DialogScaler> m_scaler;
    QVector<ZudDrawScene*> m_built;
};
