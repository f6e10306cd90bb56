/*
 * Runs "Save Map As..." as a series of dialog questions followed by file copies. A friendly name
 * is asked for first. Then a short name is asked for in a loop, proposed from ProposedInitials
 * plus FreeNumber, until the answer is well formed and ShortNameInUse is false. Only then are the
 * data and picture files copied and the catalogue line appended. A failed copy or catalogue write
 * removes both target files.
 */
#include "board/SaveMapAs.h"

#include "board/MapCatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool IsGeneratedMapName(const QString& mapName)
{
    return mapName == QLatin1String("Random") || mapName == QLatin1String("Saved");
}

// For "Great Lakes Map" the capitals are "GLM"; the ending "Map" starts with a capital M, so that
// last capital is chopped, giving "GL". "Lakemap" keeps "L", because its ending starts with a
// small m.
QString ProposedInitials(const QString& friendlyName)
{
    QString initials;
    for (const QChar c : friendlyName)
        if (c >= u'A' && c <= u'Z')
            initials += c;
    const QString ending = friendlyName.right(3);
    if (friendlyName.size() >= 3 && ending.compare(QLatin1String("map"), Qt::CaseInsensitive) == 0
        && ending[0] == u'M' && !initials.isEmpty())
        initials.chop(1);
    // A name with no capital A to Z, such as "atlas", gives its first character in capitals: "A".
    if (initials.isEmpty() && !friendlyName.isEmpty())
        initials = friendlyName.left(1).toUpper();
    return initials;
}

bool ShortNameInUse(const QString& folder, const QString& shortName)
{
    const QDir dir(folder);
    return QFileInfo::exists(dir.filePath(shortName + QStringLiteral("map.txt")))
           || QFileInfo::exists(dir.filePath(shortName + QStringLiteral("map.bmp")));
}

// Tries "" first, then 1, 2 and so on: with GLmap.txt present and no GL1map file, the result is
// "1".
QString FreeNumber(const QString& folder, const QString& initials)
{
    QString number;
    for (int n = 1; ShortNameInUse(folder, initials + number); ++n)
        number = QString::number(n);
    return number;
}

SaveMapAsResult SaveMapAs(const QString& folder, const QString& mapName, QString& remembered,
                          const SaveMapAsDialogs& dialogs, QString* error, QString* savedStem)
{
    std::optional<QString> friendly = dialogs.Input(QStringLiteral("Please enter the friendly name for the map:"),
                                                    QStringLiteral("Enter Map Name"), remembered);
    if (!friendly || friendly->isEmpty())
        return SaveMapAsResult::Cancelled;
    // A tab or a line break would split the catalogue line.
    QString name = *friendly;
    for (QChar& c : name)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    // Remembered before the short-name question, so cancelling there still proposes this name next
    // time.
    remembered = name;

    QString initials = ProposedInitials(name);
    QString answer;
    for (;;) {
        const std::optional<QString> typed =
            dialogs.Input(QStringLiteral("Please enter the unique short name or initials for the map:"),
                          QStringLiteral("Enter Short Map Name"), initials + FreeNumber(folder, initials));
        if (!typed || typed->isEmpty())
            return SaveMapAsResult::Cancelled;
        answer = *typed;
        // The short name becomes a file name in the map folder and nothing else.
        if (!IsSafeMapName(answer)) {
            dialogs.Notice(QStringLiteral("The short name may hold only letters, digits, blanks, \"-\" and \"_\", "
                                          "please try again."));
            continue;
        }
        if (!ShortNameInUse(folder, answer))
            break;
        dialogs.Notice(QStringLiteral("That map name is already in use, please try again."));
        // After a clash, the typed text becomes the base of the next proposal and comes back with
        // a free number appended.
        initials = answer;
    }

    const QString stem = answer + QStringLiteral("map");
    const MapFiles from = MapFilesOf(folder, mapName), to = MapFilesOf(folder, stem);
    // Removes both targets whichever copy failed, so a failed save leaves neither file behind.
    auto fail = [&](const QString& file) {
        QFile::remove(to.DataPath);
        QFile::remove(to.PicturePath);
        if (error)
            *error = QStringLiteral("%1: cannot copy the map").arg(file);
        return SaveMapAsResult::Failed;
    };
    if (!QFile::copy(from.DataPath, to.DataPath))
        return fail(QFileInfo(from.DataPath).fileName());
    if (!QFile::copy(from.PicturePath, to.PicturePath))
        return fail(QFileInfo(from.PicturePath).fileName());
    if (!AppendCatalogueLine(folder, {name, stem}, error)) {
        QFile::remove(to.DataPath);
        QFile::remove(to.PicturePath);
        return SaveMapAsResult::Failed;
    }
    // Cleared only after success, so a cancelled or failed save proposes the same friendly name
    // the next time.
    remembered.clear();
    if (savedStem)
        *savedStem = stem;
    return SaveMapAsResult::Saved;
}
