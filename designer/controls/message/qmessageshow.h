#pragma once

#include <QDialog>

class DialogScaler;
class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;
class QItemGroup;
class QMessageShowAttr;
class QPushButton;
class QTabWidget;
class SecurityWidget;
class qMessageShowOne;

// The message display's property dialog: the messages and permission
// pages and a preview of the current state in the current language.
class qMessageShow : public QDialog
{
    Q_OBJECT
public:
    explicit qMessageShow(QGraphicsItem* item = nullptr, QWidget* parent = nullptr);
    ~qMessageShow() override;

    QMessageShowAttr* resultItem() const { return m_result; }
    qMessageShowOne* page() const { return m_page; }
    SecurityWidget* securityPage() const { return m_security; }
    QItemGroup* preview() const { return m_preview; }

    QTabWidget* tabWidget = nullptr;
    QPushButton* accept = nullptr;
    QPushButton* help = nullptr;
    QPushButton* cancel = nullptr;
    QGraphicsView* graphicsView = nullptr;

public slots:
    void redraw();

private slots:
    void on_accept_clicked();
    void on_cancel_clicked();
    void on_help_clicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildForm();
    void loadItem(QGraphicsItem* item);
    void applyCurrentMessage(QGraphicsItem* target);

    DialogScaler* m_scaler = nullptr;
    QMessageShowAttr* m_result = nullptr;
    QGraphicsScene* m_scene = nullptr;
    QItemGroup* m_preview = nullptr;
    qMessageShowOne* m_page = nullptr;
    SecurityWidget* m_security = nullptr;
};

bool runMessageShowDialog(QGraphicsItem* item, QGraphicsItem** result);
