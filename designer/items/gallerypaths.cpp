/*
 * Turns stored picture paths into files inside the gallery folders, and translates gallery paths
 * between English and Chinese. A stored path is split at its last gallery folder word; the part
 * after it is looked up under that word's candidate roots, translated first when the other
 * language's gallery is wanted. A looked-up file counts only when its canonical path lies under a
 * gallery root. resolvePicture ties the steps together and reports, beside the path, whether it
 * was found, left alone or replaced by a fallback picture. Canonical roots are cached behind a
 * mutex.
 */
#include "items/gallerypaths.h"

#include "base/apppaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStringList>

#include <algorithm>

namespace GalleryPaths {

namespace {

using Pairs = QVector<QPair<QString, QString>>;

// With no pairs given, the row's two names form the only pair. Given pairs replace that default
// rather than extend it, so a row that needs its own names among them must list them again, as
// "other" does.
CategoryTranslation row(const char* english, const char* chinese, Pairs pairs = {},
    QStringList englishException = {}, QStringList chineseException = {})
{
    CategoryTranslation r;
    r.englishName = QString::fromUtf8(english);
    r.chineseName = QString::fromUtf8(chinese);
    r.replacements = pairs.isEmpty() ? Pairs { { r.englishName, r.chineseName } } : pairs;
    r.englishException = englishException;
    r.chineseException = chineseException;
    return r;
}

QPair<QString, QString> pair(const char* english, const char* chinese)
{
    return { QString::fromUtf8(english), QString::fromUtf8(chinese) };
}

// The words a stored path names its gallery folder with, in their stored
// spelling; on disk each has the lower-case spelling of the program folder.
enum Word { External, ExternalEn, Extended, ExtendedEn, Custom, Store, None };

// The list index is cast to Word, so the list must keep the order of the enum above. Letter case
// is ignored: "extern" and "Extern" give the same word.
Word wordOf(const QString& component)
{
    static const QStringList words { QStringLiteral("Extern"), QStringLiteral("Extern_En"),
        QStringLiteral("ExternAdd"), QStringLiteral("ExternAdd_En"), QStringLiteral("Mycustom"),
        QStringLiteral("Picture") };
    for (int i = 0; i < words.size(); ++i) {
        if (component.compare(words.at(i), Qt::CaseInsensitive) == 0)
            return Word(i);
    }
    return None;
}

// Callers try the roots in the order given. Built-in galleries lie in the program folder under two
// spellings, which differ where file names are case-sensitive; custom pictures and the store are
// sought in the work folder before the program folder.
QStringList rootCandidates(Word word)
{
    const QDir program(AppPaths::programDir());
    const QDir work(AppPaths::workDir());
    switch (word) {
    case External:
        return { program.filePath("extern"), program.filePath("Extern") };
    case ExternalEn:
        return { program.filePath("extern_En"), program.filePath("Extern_En") };
    case Extended:
        return { program.filePath("externadd"), program.filePath("ExternAdd") };
    case ExtendedEn:
        return { program.filePath("externadd_En"), program.filePath("ExternAdd_En") };
    case Custom:
        return { work.filePath("Mycustom"), program.filePath("Mycustom") };
    case Store:
        return { work.filePath("Picture"), program.filePath("Picture") };
    case None:
        break;
    }
    return {};
}

// A stored text cut at its last gallery folder: the folder word and the
// components after it. `word` is None when no component names a gallery.
struct Split
{
    // Components ahead of the gallery folder, kept so that a translated path can be put together
    // again.
    QStringList before;
    QString wordText;
    Word word = None;
    QStringList rest;
    bool climbs = false; // "." or ".." after the gallery folder
};

// Example: "C:\Old\Extern\推钮\a.tpx" gives before = C:, Old; word = External; rest = 推钮, a.tpx.
Split split(const QString& stored)
{
    Split s;
    const QStringList parts
        = QString(stored).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    // Searching from the end makes the innermost gallery folder win, even if a parent directory
    // has a gallery name too.
    for (int i = parts.size() - 1; i >= 0; --i) {
        const Word w = wordOf(parts.at(i));
        if (w == None)
            continue;
        s.word = w;
        s.wordText = parts.at(i);
        s.before = parts.mid(0, i);
        for (const QString& part : parts.mid(i + 1)) {
            // Doubled or trailing slashes leave empty components, which are dropped. Dots stay in
            // `rest`, so code that opens files has to look at `climbs` first.
            if (part.isEmpty())
                continue;
            if (part == QLatin1String(".") || part == QLatin1String(".."))
                s.climbs = true;
            s.rest << part;
        }
        break;
    }
    return s;
}

// One whole name in the other language: the first pair whose source text it
// equals; a name that ends in a number not in any pair is tried without it.
QString translateName(
    const QString& name, const QVector<CategoryTranslation>& table, bool toEnglish)
{
    // A row is skipped when its exception list holds the name. Matching is on whole names, so
    // table order matters only where rows share a source text.
    auto lookup = [&](const QString& n, QString* out) {
        for (const CategoryTranslation& r : table) {
            if ((toEnglish ? r.chineseException : r.englishException).contains(n))
                continue;
            for (const auto& p : r.replacements) {
                if ((toEnglish ? p.second : p.first) == n) {
                    *out = toEnglish ? p.first : p.second;
                    return true;
                }
            }
        }
        return false;
    };
    QString out;
    if (lookup(name, &out))
        return out;
    // Takes off trailing ASCII digits and puts them back after the lookup: "air conditioner2"
    // becomes "空调" + "2". A name whose digit belongs to a pair, such as "Push button1", has
    // already matched whole, and a name of digits only is left alone.
    int digits = name.size();
    while (digits > 0 && name.at(digits - 1).isDigit() && name.at(digits - 1).unicode() < 128)
        --digits;
    if (digits > 0 && digits < name.size() && lookup(name.left(digits), &out))
        return out + name.mid(digits);
    return name;
}

// The category folders and the file name after a gallery folder. A file
// name translates its name part: up to its last "_" before the suffix
// ("推钮一_1.tpx"), else up to its suffix.
QStringList translateRest(
    QStringList rest, const QVector<CategoryTranslation>& table, bool toEnglish)
{
    for (int i = 0; i < rest.size(); ++i) {
        QString& part = rest[i];
        if (i + 1 < rest.size()) {
            part = translateName(part, table, toEnglish);
            continue;
        }
        // For "推钮一_1.tpx" the stem is "推钮一_1" and the suffix ".tpx"; only "推钮一" is translated,
        // giving "Push button1_1.tpx". A dot or underscore in first position does not split the
        // name.
        const int dot = part.lastIndexOf(QLatin1Char('.'));
        const QString stem = dot > 0 ? part.left(dot) : part;
        const QString suffix = dot > 0 ? part.mid(dot) : QString();
        const int underscore = stem.lastIndexOf(QLatin1Char('_'));
        if (underscore > 0)
            part = translateName(stem.left(underscore), table, toEnglish) + stem.mid(underscore)
                + suffix;
        else
            part = translateName(stem, table, toEnglish) + suffix;
    }
    return rest;
}

bool isExtended(Word w)
{
    return w == Extended || w == ExtendedEn;
}

QString join(const QStringList& before, const QString& word, const QStringList& rest)
{
    return (QStringList(before) << word << rest).join(QLatin1Char('/'));
}

// The first candidate root that holds `rest` as an accepted file.
QString findUnder(Word word, const QStringList& rest)
{
    if (rest.isEmpty())
        return QString();
    for (const QString& root : rootCandidates(word)) {
        // isAcceptedFile tests against all gallery roots, so a link leading from one gallery into
        // another still counts here, whereas resolve insists on the same root.
        const QString file = QDir::cleanPath(root + QLatin1Char('/') + rest.join(QLatin1Char('/')));
        if (isAcceptedFile(file))
            return file;
    }
    return QString();
}

bool storeExists()
{
    for (const QString& root : rootCandidates(Store)) {
        if (QFileInfo(root).isDir())
            return true;
    }
    return false;
}

// Walks the picture store for a file whose base name (or whole file name)
// equals `name`; links are not followed.
QString walkStore(const QStringList& patterns, const QString& name, bool wholeName)
{
    for (const QString& root : rootCandidates(Store)) {
        if (!QFileInfo(root).isDir())
            continue;
        QDirIterator it(
            root, patterns, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            // baseName stops at the first dot, so "pump.v2.png" is found under "pump". The first
            // match wins, and QDirIterator promises no order, so duplicate names in different
            // sub-folders are not told apart.
            const QString found = wholeName ? info.fileName() : info.baseName();
            if (found == name && isAcceptedFile(info.absoluteFilePath()))
                return info.absoluteFilePath();
        }
    }
    return QString();
}

Resolution found(const QString& file)
{
    return { file, Outcome::Found };
}

Resolution fallback(Outcome outcome)
{
    return { outcome == Outcome::Missing ? kMissingPicture : kDefaultSwitchPicture, outcome };
}

} // namespace

const QStringList& folders()
{
    static const QStringList names { QStringLiteral("Extern"), QStringLiteral("Extern_En"),
        QStringLiteral("ExternAdd"), QStringLiteral("ExternAdd_En"), QStringLiteral("Mycustom"),
        QStringLiteral("Picture") };
    return names;
}

// Rows with several pairs cover both folder names and file names: "推钮" is matched by the second
// pair of the "Push button1" row, "推钮一" by its first.
const QVector<CategoryTranslation>& externalCategoryTranslations()
{
    static const QVector<CategoryTranslation> table {
        row("3D Printer", "3D打印机"),
        row("air conditioner", "空调"),
        row("Air purifier", "空气净化器"),
        row("blender", "搅拌机"),
        row("Calibration background", "刻度背景"),
        row("Coffee machine", "咖啡机"),
        row("Computers&Peripherals", "电脑及外设"),
        row("Digital button", "数字按钮"),
        row("Exhaust fan", "排风机"),
        row("Industrial pipeline", "工业管道"),
        row("lamp", "灯", {}, {}, { QString::fromUtf8("圆形按钮指示灯") }),
        row("Metal button", "金属按钮"),
        row("Meter", "仪表"),
        row("motor", "电机"),
        row("other", "其他", { pair("otherB", "其他标"), pair("other", "其他") }),
        row("Push button1", "推钮一",
            { pair("Push button1", "推钮一"), pair("Push button", "推钮") }),
        row("Push button2", "推钮二",
            { pair("Push button2", "推钮二"), pair("Push button", "推钮") }),
        row("Round button indicator", "圆形按钮指示灯"),
        row("Stereo button", "立体按钮",
            { pair("Stereo button1", "立体按钮一"), pair("Stereo button", "立体按钮") }),
        row("Stir-frying machine", "炒菜机"),
        row("Switch button", "开关按钮"),
        row("Tank body", "罐体"),
        row("Temperature controller", "温控器"),
        row("UPS Power", "UPS电源"),
        row("valve", "阀门"),
        row("Warning mark", "警示标"),
        row("Washing machine", "洗衣机"),
        row("Water heater", "热水器"),
    };
    return table;
}

const QVector<CategoryTranslation>& extendedCategoryTranslations()
{
    // Both names are exceptions of the "button" row, so that row passes them over and the rows of
    // their own translate them.
    const QStringList buttons { QStringLiteral("Push button"), QStringLiteral("Rotary button") };
    static const QVector<CategoryTranslation> table {
        row("air conditioner", "空调", {}, {}, { QString::fromUtf8("制冷与空调控制器") }),
        row("arrow", "箭头"),
        row("Basic figure", "基本图形"),
        row("boiler", "锅炉"),
        row("building", "建筑物"),
        row("button", "按钮", {}, buttons),
        row("Chemical equipment", "化学设备"),
        row("Chemical preparation", "化学制剂"),
        row("Common key", "常用按键"),
        row("Control equipment", "控制设备"),
        row("Conveyor belt", "传送机传送带"),
        row("Cooling treatment", "冷却处理"),
        row("Electrical equipment", "电气设备"),
        row("Finished equipment", "成品设备"),
        row("flowmeter", "流量表"),
        row("Food production", "食物生产"),
        row("General equipment", "一般制造设备"),
        row("Heating equipment", "暖气设备"),
        row("Heating treatment", "加热处理"),
        row("hose", "软管"),
        row("Instrument mark", "仪器标志"),
        row("Material container", "材质容器"),
        row("mining", "采矿"),
        row("Motor supplement", "电机补充"),
        row("nature", "自然界"),
        row("New fan", "新风机"),
        row("Oil tank", "油罐"),
        row("Operating interface", "操作界面"),
        row("Paper production", "纸张生产"),
        row("Processing equipment", "加工设备"),
        row("pump", "泵"),
        row("Push button", "推钮"),
        row("Air controller", "制冷与空调控制器"),
        row("Rotary button", "旋转钮"),
        row("sensor", "传感器"),
        row("shape", "形状"),
        row("Simple conveyer", "简易传送机"),
        row("Switch on and off", "开关闸"),
        row("symbol", "符号"),
        row("Transporter Miscellaneous", "传送机杂项"),
        row("utensil", "器皿"),
        row("Ventilation duct", "通风管道"),
        row("Water and sewage treatment", "水与污水处理"),
        row("Wire and cable", "电线与电缆"),
    };
    return table;
}

// "Extern/推钮/推钮一_1.tpx" becomes "Extern_En/Push button/Push button1_1.tpx". This is pure text
// work: no file has to exist, and backslashes in a translated path come out as "/".
QString toEnglish(const QString& path)
{
    const Split s = split(path);
    if (s.word != External && s.word != Extended)
        return path; // no built-in gallery, or one named in English already
    const auto& table
        = isExtended(s.word) ? extendedCategoryTranslations() : externalCategoryTranslations();
    return join(s.before, s.wordText + QStringLiteral("_En"), translateRest(s.rest, table, true));
}

QString toChinese(const QString& path)
{
    const Split s = split(path);
    if (s.word == None || s.word == Custom || s.word == Store)
        return path;
    // The folder word loses its "_En" when it has one. A path already under a Chinese folder still
    // has its components translated, which changes those left in English.
    QString word = s.wordText;
    if (s.word == ExternalEn || s.word == ExtendedEn)
        word.chop(3);
    const auto& table
        = isExtended(s.word) ? extendedCategoryTranslations() : externalCategoryTranslations();
    return join(s.before, word, translateRest(s.rest, table, false));
}

namespace {

// The canonical form of a gallery root, looked up once per root: every
// picture of a project is checked against it. A root not there yet is asked
// again next time.
QString canonicalRoot(const QString& root)
{
    // The mutex lets threads share the cache. canonicalFilePath is empty for a path that does not
    // exist, and such an answer is not stored. A root found once keeps its answer until the
    // program ends, even if the folder is moved.
    static QMutex lock;
    static QHash<QString, QString> known;
    QMutexLocker hold(&lock);
    auto it = known.constFind(root);
    if (it != known.constEnd())
        return it.value();
    const QString canonical = QFileInfo(root).canonicalFilePath();
    if (!canonical.isEmpty())
        known.insert(root, canonical);
    return canonical;
}

} // namespace

// The first existing directory wins. When none exists the first candidate is returned all the
// same, so only an unknown word gives an empty string.
QString galleryRoot(const QString& word)
{
    const QStringList candidates = rootCandidates(wordOf(word));
    for (const QString& root : candidates) {
        if (QFileInfo(root).isDir())
            return QDir::cleanPath(root);
    }
    return candidates.isEmpty() ? QString() : QDir::cleanPath(candidates.first());
}

// Takes the work folder's candidate without looking at the disk, unlike galleryRoot, which may
// answer with the program folder's "Mycustom".
QString customRoot()
{
    return QDir::cleanPath(rootCandidates(Custom).first());
}

bool isAcceptedFile(const QString& file)
{
    const QFileInfo info(file);
    if (!info.isFile() || info.size() > kMaxPictureBytes)
        return false;
    const QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    for (Word w : { External, ExternalEn, Extended, ExtendedEn, Custom, Store }) {
        for (const QString& root : rootCandidates(w)) {
            const QString rootPath = canonicalRoot(root);
            // The slash after the root keeps a sibling folder out: "/app/externadd/a.tpx" starts
            // with "/app/extern" but not with "/app/extern/".
            if (!rootPath.isEmpty() && canonical.startsWith(rootPath + QLatin1Char('/')))
                return true;
        }
    }
    return false;
}

// Looks up a stored path as it stands, without translation or fallback pictures; an empty string
// means that nothing usable was found. Resource paths (":/") pass straight through.
QString resolve(const QString& stored)
{
    if (stored.startsWith(QLatin1String(":/")))
        return stored;
    const Split s = split(stored);
    if (s.word == None || s.climbs || s.rest.isEmpty())
        return QString();
    for (const QString& root : rootCandidates(s.word)) {
        const QString file = QDir(root).filePath(s.rest.join(QLatin1Char('/')));
        const QFileInfo info(file);
        if (!info.isFile() || info.size() > kMaxPictureBytes)
            continue;
        // A link inside a gallery must not lead out of it.
        const QString rootPath = canonicalRoot(root);
        const QString canonicalFile = QFileInfo(file).canonicalFilePath();
        if (!rootPath.isEmpty() && canonicalFile.startsWith(rootPath + QLatin1Char('/')))
            return canonicalFile;
    }
    return QString();
}

// The cases run in a fixed order: resource or empty, store, custom, bitmap suffix, built-in
// gallery with flag 1, then the rest. Store and custom paths always return from their own blocks,
// so a gallery word still set after them is one of the four built-in ones. Only a store path can
// change the caller's `sourceFlag`.
Resolution resolvePicture(const QString& stored, int& sourceFlag, bool english)
{
    if (stored.isEmpty() || stored.startsWith(QLatin1String(":/")))
        return { stored, Outcome::Unchanged };
    const Split s = split(stored);
    // A path that climbs loses its rest, and findUnder gives nothing for an empty rest, so
    // "Extern/../a.tpx" is not looked up directly.
    const QStringList rest = s.climbs ? QStringList() : s.rest;
    const QFileInfo storedInfo(QString(stored).replace(QLatin1Char('\\'), QLatin1Char('/')));
    const QString suffix = storedInfo.suffix();

    if (s.word == Store) {
        const QString file = findUnder(Store, rest);
        if (sourceFlag == 1) {
            // The test is case-sensitive: "a.JPG" resets the caller's flag to 0, "a.jpg" leaves it
            // at 1. This happens whether or not the file is found.
            if (suffix.contains(QLatin1String("JPG")) || suffix.contains(QLatin1String("PNG")))
                sourceFlag = 0;
            return file.isEmpty() ? fallback(Outcome::DefaultSwitch) : found(file);
        }
        if (!file.isEmpty())
            return found(file);
        if (!storeExists())
            return fallback(Outcome::Missing);
        // The wider search goes by base name. A path ending in tpx or svg tries both of these
        // kinds first and PNG when they give nothing; another suffix goes straight to PNG.
        const QString upper = suffix.toUpper();
        QString walked;
        if (upper == QLatin1String("TPX") || upper == QLatin1String("SVG"))
            walked = walkStore({ "*.tpx", "*.svg" }, storedInfo.baseName(), false);
        if (walked.isEmpty())
            walked = walkStore({ "*.png" }, storedInfo.baseName(), false);
        return walked.isEmpty() ? fallback(Outcome::Missing) : found(walked);
    }

    if (s.word == Custom) {
        const QString file = findUnder(Custom, rest);
        if (!file.isEmpty())
            return found(file);
        // A custom picture that is gone is looked for in the store under its whole file name,
        // suffix included, and only with flag 1.
        if (suffix.contains(QLatin1String("tpx")) && sourceFlag == 1) {
            const QString walked = walkStore({ "*.tpx" }, storedInfo.fileName(), true);
            if (!walked.isEmpty())
                return found(walked);
        }
        return fallback(Outcome::DefaultSwitch);
    }

    static const QStringList bitmaps { "jpg", "jpeg", "png", "bmp" };
    const bool bitmap = std::any_of(
        bitmaps.cbegin(), bitmaps.cend(), [&](const QString& b) { return suffix.contains(b); });
    const bool hasFolder = stored.contains(QLatin1Char('/')) || stored.contains(QLatin1Char('\\'));

    if (bitmap) {
        // An old file path: the picture store's PNG of its name comes first.
        if (sourceFlag == 0) {
            const QString walked = walkStore({ "*.png" }, storedInfo.baseName(), false);
            if (!walked.isEmpty())
                return found(walked);
        }
        // The stored file itself counts only inside a gallery folder.
        const QString file = s.word == None ? QString() : findUnder(s.word, rest);
        if (!file.isEmpty())
            return found(file);
        return fallback(Outcome::Missing);
    }

    if (sourceFlag == 1 && s.word != None) {
        const bool extended = isExtended(s.word);
        // The target keeps the gallery, external or extended, and follows only the interface
        // language. "Extern/推钮/推钮一_1.tpx" with `english` set is sought under ExternalEn as "Push
        // button/Push button1_1.tpx"; when the languages already agree the names are used as
        // stored.
        const Word target
            = extended ? (english ? ExtendedEn : Extended) : (english ? ExternalEn : External);
        const bool fromEnglish = s.word == ExternalEn || s.word == ExtendedEn;
        const auto& table
            = extended ? extendedCategoryTranslations() : externalCategoryTranslations();
        QStringList translated
            = fromEnglish == english ? rest : translateRest(rest, table, english);
        QString file = findUnder(target, translated);
        if (file.isEmpty() && !extended && !translated.isEmpty()) {
            // Older galleries named some files with a variant of the category.
            static const QVector<QPair<QString, QString>> variants { { "other_", "otherB_" },
                { "Switch button_", "Switch button _" },
                { "Digital button_", "Digital button _" } };
            // `name` refers into `translated`, so the replacement changes what findUnder sees,
            // while `rest` keeps the stored names for the last attempt. "other_3.tpx" is retried
            // as "otherB_3.tpx", and only the first variant that fits is tried.
            QString& name = translated.last();
            for (const auto& v : variants) {
                if (name.contains(v.first)) {
                    name.replace(v.first, v.second);
                    file = findUnder(target, translated);
                    break;
                }
            }
        }
        // A gallery of the other language that this one lacks still serves.
        if (file.isEmpty() && target != s.word)
            file = findUnder(s.word, rest);
        return file.isEmpty() ? fallback(Outcome::DefaultSwitch) : found(file);
    }

    if (s.word != None) {
        // A gallery path kept under another flag is only rebased.
        const QString file = findUnder(s.word, rest);
        if (!file.isEmpty())
            return found(file);
    }
    // An old file path stays as it is: only the import reads it, and only
    // inside the galleries. What other flags name is drawn, so it never
    // leaves them.
    if (sourceFlag == 0)
        return { stored, Outcome::Unchanged };
    // Flag 0 has returned by now. A path with a gallery word or a separator gets the default
    // switch picture; a bare name does so only under flag 1 and is otherwise handed back as
    // stored.
    if (s.word != None || hasFolder)
        return fallback(Outcome::DefaultSwitch);
    if (sourceFlag == 1)
        return fallback(Outcome::DefaultSwitch);
    return { stored, Outcome::Unchanged };
}

} // namespace GalleryPaths
