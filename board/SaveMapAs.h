#pragma once

// "Save Map As...": keeps a generated or restored map under a name of its own. The map's two
// files are copied to the stem short name + "map" and a catalogue line is appended. The
// questions go through the given dialogs so the rules run without windows.

#include <QString>
#include <functional>
#include <optional>

// The maps "Save Map As..." can keep: the generated map and the one restored from a saved game.
bool IsGeneratedMapName(const QString& mapName);

// Capital letters A to Z of the friendly name, without the "M" of a closing "Map"; when none is
// left, the name's first character in capitals.
QString ProposedInitials(const QString& friendlyName);
// "" or the first whole number that makes initials + number + "map" a stem no file uses yet.
QString FreeNumber(const QString& folder, const QString& initials);
// True when the folder holds shortName + "map.txt" or shortName + "map.bmp".
bool ShortNameInUse(const QString& folder, const QString& shortName);

struct SaveMapAsDialogs {
    // An input box: prompt, title, proposed text; nullopt or "" when the player gave up.
    std::function<std::optional<QString>(const QString&, const QString&, const QString&)> Input;
    // A notice with an OK button, titled with the application's title.
    std::function<void(const QString&)> Notice;
};

enum class SaveMapAsResult { Saved, Cancelled, Failed };

// Runs the command for the current map mapName in folder. rememberedFriendlyName is proposed
// first and remembered for the next time; it is forgotten once the map is saved. On Failed,
// *error says which file could not be written and nothing is left half done.
SaveMapAsResult SaveMapAs(const QString& folder, const QString& mapName, QString& rememberedFriendlyName,
                          const SaveMapAsDialogs& dialogs, QString* error = nullptr,
                          QString* savedStem = nullptr);
