#pragma once

// The map folder: the user's writable folder of maps, seeded on first start with the maps,
// MapSpecs.txt and pictures shipped with the program.

#include <QString>

// The folder of the shipped maps: installed beside the program (../share/mutuara), the source
// tree's data/maps when running from a build tree, or the configured install folder. "" when
// none is found.
QString ShippedMapsFolder();

// On first start (the folder holds no "Maps.txt") creates the folder and copies every shipped
// file that is not there yet; later starts leave the folder alone. Returns false with *error
// when the folder cannot be made or a file cannot be copied.
bool SeedMapFolder(const QString& folder, const QString& shipped, QString* error = nullptr);
