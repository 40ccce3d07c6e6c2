/*
 * Parses a gallery's layout XML as a stream into positioned items, and builds such a document from
 * a list of file names. Reading collects into a local result and assigns the caller's layout only
 * on success, so a failed read leaves it untouched. Writing places the pictures on a fixed grid in
 * list order.
 */
#include "items/gallerylayout.h"

#include <QDomDocument>
#include <QFile>
#include <QPoint>
#include <QXmlStreamReader>

namespace GalleryLayout {

namespace {

double number(const QXmlStreamAttributes& attributes, const char* name)
{
    bool ok = false;
    const double value = attributes.value(QLatin1String(name)).toDouble(&ok);
    return ok && qIsFinite(value) ? value : 0.0;
}

// The ".." test looks for a substring, so a name such as "a..b.tpx" is refused as well.
bool plainFileName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QLatin1String("..")) && name != QLatin1String(".");
}

} // namespace

bool read(const QByteArray& data, Layout* layout)
{
    Layout out;
    if (data.size() > kMaxLayoutBytes)
        return false;
    QXmlStreamReader xml(data);
    bool root = true;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        // The first element is taken as the root whatever its name, and it is not counted as an
        // item.
        if (root) {
            out.width = number(attributes, "width");
            out.height = number(attributes, "height");
            root = false;
            continue;
        }
        if (xml.name() != QLatin1String("item"))
            continue;
        const QString src = attributes.value(QLatin1String("src")).toString();
        if (!plainFileName(src))
            continue;
        if (out.items.size() >= kMaxItems)
            return false;
        out.items.push_back({ src, number(attributes, "x"), number(attributes, "y") });
    }
    if (xml.hasError() || root)
        return false;
    *layout = out;
    return true;
}

bool readFile(const QString& file, Layout* layout)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly) || f.size() > kMaxLayoutBytes)
        return false;
    // One byte beyond the limit is requested so that a file growing after the size check is still
    // refused by read.
    return read(f.read(kMaxLayoutBytes + 1), layout);
}

QByteArray write(const QStringList& files, const QString& single, int indent)
{
    QDomDocument document;
    // Written with a blank after the name, as galleries of older versions
    // have it; readers see an element named layout.
    QDomElement root = document.createElement(QStringLiteral("layout "));
    document.appendChild(root);
    QVector<QPair<QString, QPoint>> items;
    if (!single.isEmpty()) {
        items.push_back({ single, QPoint(10, 10) });
    } else {
        int k = 0;
        for (const QString& name : files) {
            if (name == QLatin1String("layout.xml"))
                continue;
            // Index 7 lands in column 2, row 1: x = 10 + 120 * 2 = 250, y = 10 + 90 = 100. k
            // advances only for listed files, so a skipped layout.xml leaves no gap.
            items.push_back({ name, QPoint(10 + 120 * (k % kColumns), 10 + 90 * (k / kColumns)) });
            ++k;
        }
    }
    // Rounds up: 40 items make 8 rows, which need 730 and so get the minimum of 800; 41 items make
    // 9 rows and a height of 820.
    const int rows = (items.size() + kColumns - 1) / kColumns;
    root.setAttribute(QStringLiteral("width"), kWidth);
    root.setAttribute(QStringLiteral("height"), qMax(kMinHeight, 10 + 90 * rows));
    for (const auto& entry : items) {
        QDomElement item = document.createElement(QStringLiteral("item"));
        item.setAttribute(QStringLiteral("src"), entry.first);
        item.setAttribute(QStringLiteral("x"), entry.second.x());
        item.setAttribute(QStringLiteral("y"), entry.second.y());
        root.appendChild(item);
    }
    return document.toString(indent).toUtf8();
}

} // namespace GalleryLayout
