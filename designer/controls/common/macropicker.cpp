#include "controls/common/macropicker.h"

#include "base/uilanguage.h"
#include "controls/common/macrosource.h"

#include <QComboBox>

MacroPicker::MacroPicker(QComboBox* box)
    : m_box(box)
{
}

void MacroPicker::refill()
{
    if (!m_box)
        return;
    const QString kept = m_box->currentText();
    m_box->clear();
    m_box->addItems(MacroSource::compiledMacros());
    const int at = m_box->findText(kept, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at >= 0)
        m_box->setCurrentIndex(at);
}

void MacroPicker::select(const QString& name)
{
    if (m_box)
        m_box->setCurrentIndex(m_box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void MacroPicker::addMacro(QWidget* parent)
{
    MacroSource::writeMacro(parent, UiLanguage::pick("Add Marco", "添加宏"));
    refill();
}

QString MacroPicker::chosen() const
{
    return m_box ? m_box->currentText() : QString();
}
