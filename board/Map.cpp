/*
 * Loads the generated-map settings. The spec text is parsed, then each terrain type's bitmap and
 * the six masks are read from the spec's folder into local containers, and SetSpecs installs them
 * only when all have loaded. Queries number terrain types from 1 and answer empty values outside
 * that range.
 */
#include "board/Map.h"

#include "board/MapCatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool LoadPicture(const QDir& dir, const QString& file, QImage* out, QString* error)
{
    const QString path = dir.filePath(file);
    QImage image;
    if (!QFileInfo(path).isFile() || !image.load(path)) {
        if (error)
            *error = QStringLiteral("%1: the picture is missing or unreadable").arg(file);
        return false;
    }
    *out = image;
    return true;
}

} // namespace

bool Map::LoadMapSpecs(const QString& path, QString* error)
{
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: cannot open the file (%2)").arg(name, file.errorString());
        return false;
    }
    // Parsing into a local spec leaves the current tables untouched if parsing or any later
    // picture load fails.
    MapSpecText spec;
    if (!ParseMapSpecs(file.readAll(), name, &spec, error))
        return false;

    const QDir dir = QFileInfo(path).absoluteDir();
    std::vector<QImage> pictures;
    for (const TerrainTypeSpec& type : spec.Types) {
        // A type's name doubles as its picture's file stem; it must not lead out of the folder.
        if (!IsSafeMapName(type.Name)) {
            if (error)
                *error = QStringLiteral("%1: the terrain type name \"%2\" is not a plain file name")
                             .arg(name, type.Name);
            return false;
        }
        QImage picture;
        if (!LoadPicture(dir, type.Name + QStringLiteral(".bmp"), &picture, error))
            return false;
        pictures.push_back(picture);
    }
    std::array<QImage, 6> masks;
    // Masks fill slots 0..5 from Mask1..Mask6.bmp; the first one that is missing ends the load.
    for (int i = 1; i <= 6; ++i)
        if (!LoadPicture(dir, SectorMaskFile(i), &masks[size_t(i - 1)], error))
            return false;
    SetSpecs(spec, std::move(pictures), std::move(masks));
    return true;
}

void Map::SetSpecs(const MapSpecText& spec, std::vector<QImage> pictures, std::array<QImage, 6> masks)
{
    spec_ = spec;
    pictures_ = std::move(pictures);
    // Resizing to the type count pads missing pictures with null images or drops extras, so
    // TerrainTypePicture can index any type in range.
    pictures_.resize(size_t(spec_.Types.size()));
    masks_ = std::move(masks);
}

QString Map::TerrainTypeName(int n) const
{
    // Type n is stored at index n - 1; e.g. with three types, n 3 reads Types[2] and n 4 gives an
    // empty text.
    return InRange(n) ? spec_.Types[n - 1].Name : QString();
}

QString Map::TerrainTypeDescription(int n) const
{
    return InRange(n) ? spec_.Types[n - 1].Description : QString();
}

int16_t Map::TerrainTypeCode(int n) const
{
    return InRange(n) ? spec_.Types[n - 1].Code : int16_t(0);
}

QString Map::TerrainTypePictureFile(int n) const
{
    return InRange(n) ? spec_.Types[n - 1].Name + QStringLiteral(".bmp") : QString();
}

QImage Map::TerrainTypePicture(int n) const
{
    return InRange(n) ? pictures_[size_t(n - 1)] : QImage();
}

int Map::TerrainTypeKind(int n) const
{
    return InRange(n) ? TerrainKindOfType(spec_.Types[n - 1].Code, spec_.Types[n - 1].Name) : -1;
}

QString Map::SectorMaskFile(int n)
{
    return n >= 1 && n <= 6 ? QStringLiteral("Mask%1.bmp").arg(n) : QString();
}

QImage Map::SectorMask(int n) const
{
    return n >= 1 && n <= 6 ? masks_[size_t(n - 1)] : QImage();
}
