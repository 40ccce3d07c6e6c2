#pragma once

#include <QByteArray>
#include <QDialog>
#include <QSize>
#include <memory>

class DialogScaler;
class QDialogButtonBox;
class QGraphicsItem;
class QTabWidget;

// The frame of the rounded rectangle and arc dialogs: one page that edits a
// copy of the item, OK, Cancel and Help. Accepting marks a changed copy with
// the plain shape's code; the caller then reads the page's edited copy.
class ShapePageDialog : public QDialog
{
    Q_OBJECT

public:
    ~ShapePageDialog() override;

    QTabWidget* tabWidget() const { return m_tabWidget; }
    QDialogButtonBox* buttonBox() const { return m_buttons; }
    // Whether the page changed its copy, as OK found it.
    bool changedItem() const { return m_changed; }

public slots:
    void accept() override;
    void loadHelp();

protected:
    // `code` is the plain shape's type number: the copy's code at OK and
    // the help topic.
    ShapePageDialog(QWidget* parent, int code);
    // Builds the dialog around its page once the page holds the item.
    void assemble(QWidget* page, const QString& caption);
    virtual QGraphicsItem* editedItem() const = 0;
    void resizeEvent(QResizeEvent* event) override;

private:
    QTabWidget* m_tabWidget = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    std::unique_ptr<DialogScaler> m_scaler;
    QSize m_designSize;
    int m_code;
    // The copy as the page took it, stored.
    QByteArray m_loaded;
    bool m_changed = false;
};
