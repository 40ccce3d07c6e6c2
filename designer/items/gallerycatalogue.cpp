/*
 * Supplies the fixed category tables of two built-in galleries and matches them against the
 * folders found on disk. Each table is built on first use and lives until the program ends, so the
 * references handed out stay valid. Binding first brings the folder names to the interface
 * language, then walks the table, so the result has the table's order and length whatever the disk
 * holds. The gallery folders themselves come from GalleryPaths.
 */
#include "items/gallerycatalogue.h"

#include "items/gallerypaths.h"

#include <QDir>
#include <QFileInfo>

namespace GalleryCatalogue {

namespace {

// The names are UTF-8 literals, hence fromUtf8; the rows keep the order given, which becomes the
// order of the bound categories.
QVector<GalleryCategory> table(std::initializer_list<std::pair<const char*, const char*>> rows)
{
    QVector<GalleryCategory> out;
    for (const auto& r : rows)
        out.push_back({ QString::fromUtf8(r.first), QString::fromUtf8(r.second) });
    return out;
}

} // namespace

const QVector<GalleryCategory>& externalGalleryCategories()
{
    static const QVector<GalleryCategory> rows = table({
        { "Push button", "推钮" },
        { "Stereo button", "立体按钮" },
        { "Metal button", "金属按钮" },
        { "Switch button", "开关按钮" },
        { "Digital button", "数字按钮" },
        { "Round button indicator", "圆形按钮指示灯" },
        { "3D Printer", "3D打印机" },
        { "UPS Power", "UPS电源" },
        { "Coffee machine", "咖啡机" },
        { "Washing machine", "洗衣机" },
        { "Stir-frying machine", "炒菜机" },
        { "Temperature controller", "温控器" },
        { "Water heater", "热水器" },
        { "Air purifier", "空气净化器" },
        { "lamp", "灯" },
        { "air conditioner", "空调" },
        { "motor", "电机" },
        { "Tank body", "罐体" },
        { "valve", "阀门" },
        { "Warning mark", "警示标" },
        { "Exhaust fan", "排风机" },
        { "blender", "搅拌机" },
        { "Industrial pipeline", "工业管道" },
        { "Calibration background", "刻度背景" },
        { "other", "其他" },
        { "Meter", "仪表" },
        { "Computers&Peripherals", "电脑及外设" },
    });
    return rows;
}

const QVector<GalleryCategory>& extendedGalleryCategories()
{
    static const QVector<GalleryCategory> rows = table({
        { "button", "按钮" },
        { "Push button", "推钮" },
        { "Rotary button", "旋转钮" },
        { "Switch on and off", "开关闸" },
        { "arrow", "箭头" },
        { "pump", "泵" },
        { "Oil tank", "油罐" },
        { "boiler", "锅炉" },
        { "flowmeter", "流量表" },
        { "Motor supplement", "电机补充" },
        { "Paper production", "纸张生产" },
        { "Food production", "食物生产" },
        { "Processing equipment", "加工设备" },
        { "Finished equipment", "成品设备" },
        { "Control equipment", "控制设备" },
        { "Chemical equipment", "化学设备" },
        { "Chemical preparation", "化学制剂" },
        { "Material container", "材质容器" },
        { "Cooling treatment", "冷却处理" },
        { "Heating treatment", "加热处理" },
        { "Water and sewage treatment", "水与污水处理" },
        { "sensor", "传感器" },
        { "Operating interface", "操作界面" },
        { "Wire and cable", "电线与电缆" },
        { "utensil", "器皿" },
        { "building", "建筑物" },
        { "mining", "采矿" },
        { "nature", "自然界" },
        { "Basic figure", "基本图形" },
        { "shape", "形状" },
        { "hose", "软管" },
        { "Ventilation duct", "通风管道" },
        { "Heating equipment", "暖气设备" },
        { "Electrical equipment", "电气设备" },
        { "Simple conveyer", "简易传送机" },
        { "Conveyor belt", "传送机传送带" },
        { "Transporter Miscellaneous", "传送机杂项" },
        { "Instrument mark", "仪器标志" },
        { "General equipment", "一般制造设备" },
        { "symbol", "符号" },
        { "air conditioner", "空调" },
        { "air conditioner2", "空调2" },
        { "Common key", "常用按键" },
        { "Air controller", "制冷与空调控制器" },
    });
    return rows;
}

QVector<BoundCategory> bindCategories(
    const QString& galleryFolder, const QVector<GalleryCategory>& table, bool english)
{
    // The sort order matters because later matches overwrite earlier ones. A folder that does not
    // exist lists nothing, which leaves the categories unbound.
    const QFileInfoList folders
        = QDir(galleryFolder)
              .entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    // Each sub-folder's name in the interface language, once.
    QVector<QPair<QString, QString>> named;
    for (const QFileInfo& folder : folders) {
        QString n = folder.fileName();
        for (const GalleryCategory& row : table) {
            // Compares with the name in the other language: with `english` set, a folder "推钮"
            // becomes "Push button". A folder already in the display language, or unknown to the
            // table, keeps its name.
            if ((english ? row.chineseName : row.englishName) == n) {
                n = english ? row.englishName : row.chineseName;
                break;
            }
        }
        named.push_back({ n, folder.absoluteFilePath() });
    }
    QVector<BoundCategory> out;
    for (const GalleryCategory& row : table) {
        BoundCategory bound { english ? row.englishName : row.chineseName, QString() };
        // There is no break here: with both "Push button" and "推钮" on disk, the latter sorts later
        // and its path replaces the first one.
        for (const auto& folder : named) {
            if (folder.first == bound.displayName)
                bound.folder = folder.second;
        }
        // Categories without a folder are added too, with an empty path, so an index in the result
        // equals the table row.
        out.push_back(bound);
    }
    return out;
}

// A path comes back even when the folder is not there, since galleryRoot falls back to its first
// candidate; bindCategories then finds nothing to bind.
QString externalFolder(bool english)
{
    return GalleryPaths::galleryRoot(
        english ? QStringLiteral("Extern_En") : QStringLiteral("Extern"));
}

QString extendedFolder(bool english)
{
    return GalleryPaths::galleryRoot(
        english ? QStringLiteral("ExternAdd_En") : QStringLiteral("ExternAdd"));
}

} // namespace GalleryCatalogue
