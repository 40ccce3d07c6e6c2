#pragma once

#include "editor/controlpreviewdialog.h"

#include <QColor>
#include <QStringList>
#include <QWidget>

class AlarmBar;
class QButtonGroup;
class QComboBox;
class QGraphicsItem;
class QGraphicsScene;
class QPushButton;
class QSpinBox;
class SecurityWidget;
struct SecurityProperty;

// The general page of the alarm bar's dialog: colours, pattern, font size
// and the scrolling. It owns the preview bar, which becomes the result.
class QDynAlarmBarGenDlg : public QWidget
{
    Q_OBJECT
public:
    explicit QDynAlarmBarGenDlg(QWidget* parent = nullptr);
    ~QDynAlarmBarGenDlg() override;

    // Shows a copy of the bar (null: a new bar) as the preview.
    void loadItem(AlarmBar* bar);
    // Writes the page into the preview bar.
    void applyToItem(const SecurityProperty& security);
    AlarmBar* previewItem() const { return m_preview; }

    void setFrameColor(const QColor& c);
    void setFGColor(const QColor& c);
    void setBGColor(const QColor& c);
    void setTextColor(const QColor& c);

    QPushButton* Frame_Color = nullptr;
    QPushButton* FG_Color = nullptr;
    QPushButton* BG_Color = nullptr;
    QPushButton* Text_Color = nullptr;
    QComboBox* Pattern = nullptr;
    QSpinBox* Speed = nullptr;
    QComboBox* FontSize = nullptr;
    QButtonGroup* direction = nullptr;
    QButtonGroup* order = nullptr;

private:
    void build();
    void patternChanged(int index);
    void fontSizeChanged(int index);
    void attribute(const char* path, const QVariant& value);

    AlarmBar* m_preview = nullptr;
    bool m_ready = false;
    bool m_keep = true;
    qint32 m_extra1 = 0, m_extra2 = 0, m_extra3 = 0;
    QStringList m_textList;
    QStringList m_savedTextList;
};

// The alarm bar's property dialog: the general and permission pages and the
// bar previewed at 100 x 100.
class AlarmbarDlg : public ControlPreviewDialog
{
    Q_OBJECT
public:
    explicit AlarmbarDlg(QGraphicsItem* item = nullptr, QWidget* parent = nullptr);
    ~AlarmbarDlg() override;

    AlarmBar* resultItem() const;
    QDynAlarmBarGenDlg* page() const { return m_page; }
    SecurityWidget* securityPage() const { return m_security; }

protected:
    void acceptForm() override;

private:
    QGraphicsScene* m_scene = nullptr;
    QDynAlarmBarGenDlg* m_page = nullptr;
    SecurityWidget* m_security = nullptr;
    AlarmBar* m_clone = nullptr;
    bool m_accepted = false;
};

bool runAlarmBarDialog(QGraphicsItem* item, QGraphicsItem** result);
