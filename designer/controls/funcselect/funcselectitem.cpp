/*
 * Gives the rest of the designer access to a function selection button's list of operations: its
 * addresses, its texts per language, its macro and a copy of the whole. The address methods walk
 * the functions in list order and let the kind decide which address counts, so reading and writing
 * back must stay in step. The text methods index first by function, then by language.
 * buildAppearance draws the closed box from child items that play no part in the data.
 */
#include "controls/funcselect/funcselectitem.h"

#include "base/uilanguage.h"
#include "controls/common/macrosource.h"
#include "items/groupcopy.h"
#include "items/qfoldlineitem.h"
#include "items/qlineitem.h"
#include "items/qrectitem.h"

#include <QCoreApplication>
#include <memory>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("QDropdownAttr", text);
}

} // namespace

QString QDropdownAttr::displayName() const
{
    return UiLanguage::pick("Function Selection button", "功能选择按钮");
}

// The name is filled in even when no macro is in use, so the return value has to be read with
// bUseMacro in mind.
int QDropdownAttr::scriptReference(QString& name)
{
    name = sMacroName;
    if (!bUseMacro)
        return 1;
    return MacroSource::reference(sMacroName);
}

QList<AddrInfo> QDropdownAttr::addressRecords()
{
    QList<AddrInfo> list;
    for (const SelectableFunction& f : std::as_const(functions)) {
        if (f.kind == SelectableFunction::Bit)
            list << f.bitAddress;
        else if (f.kind == SelectableFunction::Word)
            list << f.wordAddress;
    }
    return list;
}

// Must skip the same functions as addressRecords(), or later records land in the wrong place. With
// a bit, a screen and a word function, record 0 goes to the bit address and record 1 to the word
// address. If the list is short the remaining functions keep their addresses; surplus records are
// ignored.
void QDropdownAttr::setAddressRecords(const QList<AddrInfo>& records)
{
    int next = 0;
    for (SelectableFunction& f : functions) {
        if (next >= records.size())
            return;
        if (f.kind == SelectableFunction::Bit)
            f.bitAddress = records.at(next++);
        else if (f.kind == SelectableFunction::Word)
            f.wordAddress = records.at(next++);
    }
}

void QDropdownAttr::setLanguageCount(int count)
{
    // Each function is brought to the count from its own length. Going from 2 to 4 languages
    // appends the same default text twice; going down drops the last languages and their texts for
    // good.
    count = qBound(0, count, kMaxTexts);
    const QString added = tr("功能1");
    for (SelectableFunction& f : functions) {
        while (f.texts.size() < count)
            f.texts << added;
        while (f.texts.size() > count)
            f.texts.removeLast();
    }
}

QVector<ItemAddressEntry> QDropdownAttr::addressList()
{
    using UiLanguage::pick;
    // The base fills the same cache: take the permission entries first.
    const QVector<ItemAddressEntry> permissions = QVisableItem::addressList();
    m_addressList.clear();
    // The loop is not const on purpose of the pointers it hands out: it detaches the vector from
    // any clone sharing it, so they lead to this item's own data. They become invalid once
    // functions is resized or replaced.
    for (SelectableFunction& f : functions) {
        if (f.kind == SelectableFunction::Bit)
            m_addressList << ItemAddressEntry { &f.bitAddress,
                pick("drop-down box--Position switch", "下拉框--位开关"), 0 };
        else if (f.kind == SelectableFunction::Word)
            m_addressList << ItemAddressEntry { &f.wordAddress,
                pick("drop-down box--Word switch", "下拉框--字开关"), 1 };
    }
    const QString permission = pick("drop-down box--Permission to address", "下拉框--权限地址");
    for (const ItemAddressEntry& e : permissions)
        m_addressList << ItemAddressEntry { e.pAddr, permission, e.nWord, e.written };
    return m_addressList;
}

ItemTextTable QDropdownAttr::textTable() const
{
    m_table = ItemTextTable();
    m_table.sKindName = displayName();
    const QString label = tr("下拉列表:");
    // Rows run through all functions of one language before the next: 2 languages and 3 functions
    // give rows 0 to 2 for language 0 and 3 to 5 for language 1. The count comes from the first
    // function, so value() supplies an empty text where another function has fewer.
    for (int language = 0; language < textCount(); ++language) {
        for (int j = 0; j < functions.size(); ++j) {
            m_table.languages << language;
            m_table.states << j;
            m_table.labels << label + QString::number(j);
            m_table.texts << functions.at(j).texts.value(language);
        }
    }
    return m_table;
}

void QDropdownAttr::setTableText(int language, int function, const QString& text)
{
    if (language < 0 || language >= textCount() || function < 0 || function >= functions.size())
        return;
    QStringList& texts = functions[function].texts;
    // textCount() speaks for the first function only; this one may hold fewer texts, and then
    // nothing is written.
    if (language < texts.size())
        texts[language] = text;
}

void QDropdownAttr::buildAppearance(const QColor& fill, int alpha)
{
    for (QGraphicsItem** child : { &m_frame, &m_arrowField, &m_arrow }) {
        delete *child;
        *child = nullptr;
    }
    const QColor edge(127, 157, 185);
    const auto add = [this](QGraphicsItem* child) {
        child->setFlag(QGraphicsItem::ItemIsSelectable, false);
        addToGroup(child);
        return child;
    };
    const QLineF edges[]
        = { { 0, 0, 108, 0 }, { 0, 0, 0, 18 }, { 108, 0, 108, 18 }, { 0, 18, 108, 18 } };
    for (const QLineF& e : edges) {
        QPainterPath path(e.p1());
        path.lineTo(e.p2());
        auto* line = new QLineItem(path, nullptr);
        line->setLineColor(edge);
        add(line);
    }
    auto* frame = new QRectItem(QRectF(0, 0, 108, 18), nullptr);
    frame->setLineColor(edge);
    frame->setPattern(1);
    frame->setBackColor(fill);
    frame->setZValue(1);
    frame->setAlpha(alpha);
    frame->setName(QStringLiteral("mFramRect"));
    m_frame = add(frame);
    // The field ends flush with the box, 84 + 24 = 108. The arrow below spans x 90 to 102 and y 7
    // to 11, which centres it in the field at 96, 9. The rising Z values keep the field above the
    // frame and the arrow above both.
    auto* field = new QRectItem(QRectF(84, 0, 24, 18), nullptr);
    field->setBackColor(QColor(183, 211, 252));
    field->setLineType(0);
    field->setZValue(2);
    field->setAlpha(alpha);
    field->setName(QStringLiteral("mBackRect"));
    m_arrowField = add(field);
    QPainterPath arrow(QPointF(90, 7));
    arrow.lineTo(96, 11);
    arrow.lineTo(102, 7);
    auto* line = new QFoldLineItem(arrow, nullptr);
    line->setLineType(1);
    line->setLineWidth(2);
    line->setLineColor(QColor(77, 97, 133));
    line->setZValue(4);
    line->setName(QStringLiteral("mLine"));
    m_arrow = add(line);
}

// Every stored member has to be listed here, including those the designer never reads, or a copy
// would lose them. A copy without children is discarded and null returned.
QGraphicsItem* QDropdownAttr::Clone()
{
    auto copy = std::make_unique<QDropdownAttr>();
    copyGroupChildren(*this, *copy);
    copy->setData(ItemIds::NameKey, data(ItemIds::NameKey).toString());
    copy->setSecurityProperty(m_security);
    copy->nSpareInt = nSpareInt;
    copy->bUseMacro = bUseMacro;
    copy->sMacroName = sMacroName;
    copy->sSpareText = sSpareText;
    copy->functions = functions;
    copy->sVariable = sVariable;
    copy->nSpareValue1 = nSpareValue1;
    copy->nSpareValue2 = nSpareValue2;
    copy->nSpareValue3 = nSpareValue3;
    copy->spareColor1 = spareColor1;
    copy->spareColor2 = spareColor2;
    copy->nSpareValue4 = nSpareValue4;
    copy->bSpareFlag = bSpareFlag;
    copy->m_itemId = m_itemId;
    if (copy->childItems().isEmpty())
        return nullptr;
    return copy.release();
}

// Takes all three addresses of each function whatever its kind, unlike addressRecords(), so those
// not in use at the moment are included too. The pointers lead into functions and share its
// lifetime.
QList<AddrInfo*> QDropdownAttr::keptAddresses()
{
    QList<AddrInfo*> out = QVisableItem::keptAddresses();
    for (SelectableFunction& f : functions)
        keepAddresses(out, { &f.bitAddress, &f.wordAddress, &f.constAddress });
    return out;
}
