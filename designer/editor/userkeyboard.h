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
// first, shows its keyboards with a preview and, on OK, builds the
// ticked ones for the project. Nothing reaches the project before OK; the
// caller adds the keyboards that takeKeyboards() hands over.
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
    void readFirstFile(const QStringList& folders);
    QList<int> ticked() const;

    KeyboardImport::Project m_project;
    KeyboardImport m_import;
    QComboBox* m_files = nullptr;
    QVBoxLayout* m_list = nullptr;
    QGraphicsView* m_preview = nullptr;
    QButtonGroup* m_buttons = nullptr;
    QList<bool> m_checked;
    std::unique_ptr<DialogScaler> m_scaler;
    QVector<ZudDrawScene*> m_built;
};
