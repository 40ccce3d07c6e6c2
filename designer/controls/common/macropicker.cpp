/*
 * Keeps a combo box filled with the compiled macro names and carries the user's choice across
 * refills. Plain entries have no item data; an entry kept for an uncompiled macro shows a suffixed
 * text and holds the bare name as data, which is how the chosen name is read back from either
 * sort.
 */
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
    const QString kept = chosen();
    // Both values are read before clear(), which drops the entry together with its data.
    const bool marked = m_box->currentData().isValid();
    m_box->clear();
    m_box->addItems(MacroSource::compiledMacros());
    const int at = m_box->findText(kept, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A marked macro compiled since then is found as a plain entry and loses its mark.
    if (at >= 0)
        m_box->setCurrentIndex(at);
    else if (marked)
        selectKept(kept);
}

void MacroPicker::select(const QString& name)
{
    if (m_box)
        m_box->setCurrentIndex(m_box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void MacroPicker::selectKept(const QString& name)
{
    select(name);
    if (!m_box || name.isEmpty() || m_box->currentIndex() >= 0)
        return;
    m_box->addItem(UiLanguage::pick("%1 (not compiled)", "%1（未编译）").arg(name), name);
    m_box->setCurrentIndex(m_box->count() - 1);
}

void MacroPicker::selectStored(const QString& name)
{
    // Only 0, a script that exists uncompiled, earns a mark.
    if (MacroSource::reference(name) == 0)
        selectKept(name);
    else
        select(name);
}

void MacroPicker::addMacro(QWidget* parent, const QString& title)
{
    MacroSource::writeMacro(
        parent, title.isEmpty() ? UiLanguage::pick("Add Marco", "添加宏") : title);
    refill();
}

QString MacroPicker::chosen() const
{
    if (!m_box)
        return QString();
    // A marked entry carries the bare name.
    const QVariant kept = m_box->currentData();
    return kept.isValid() ? kept.toString() : m_box->currentText();
}
