#pragma once

// What a city summary card shows: the popup beside a hovered city and every floating city
// window read one of these. The numbers and texts are worked out here; the card only lays them
// out.

#include <QColor>
#include <QString>
#include <array>
#include <optional>

class CCity;
class MutuMod;

namespace citycard {

// The city picture: its skill level's, or the Bank's or the Capitol's when it stands there.
enum class Picture { Skill, Bank, Capitol };

// A city is known by its seat digit followed by its city number digit: "21" is seat 2's city 1.
QString Key(int player, int city);
// False for anything but two digits naming seat 1..6 and city 1..3.
bool ParseKey(const QString& key, int* player, int* city);

// Harvests of one resource: planned on the city's slots, and the most its cell allows (two a
// slot; Farmland and Prairie slots count for Food and Fiber, less those already taken by the
// other of the two), after what its skill cannot produce.
struct Outlook {
    int Planned = 0;
    int Possible = 0;
    bool operator==(const Outlook&) const = default;
};
std::array<Outlook, 5> HarvestOutlook(const MutuMod& m, const CCity& city);

// How many work icons thousands allocated to transportation or education make: the first unit
// costs a harvest's workers, the second the difference to two harvests, and so on.
int WorkIcons(int allocated, int skill);

// The mark for the education received this generation: a "+" a point for Primitive, one "+"
// for Pioneer, "- " for a Privileged city that received none (it falls back a level).
QString UpgradeMark(int skill, int education);
// The education mark in plain words, for the pointer resting on it.
QString UpgradeMarkTip();

// The picture of a city standing on location.
Picture PictureAt(const MutuMod& m, const QString& location);

struct ResourceBox {
    QString Name;      // "Food" ... "Energy"
    QString Avail;     // units held
    QString Harvest;   // planned/possible, possible or produced, by step
    bool Bold = false; // harvests planned
    bool Clickable = false; // a click adds a harvest
    bool Coloured = false;  // the resource's own colour, else the button face
    QColor Back;            // when coloured
    QColor Text;
    bool operator==(const ResourceBox&) const = default;
};

struct CityCardView {
    QString Key;
    QString Title; // "Ann City 1"
    QColor TitleBack;
    QColor TitleText;
    Picture Pic = Picture::Skill;
    int Skill = 0;
    QString Upgrade;
    int TransIcons = 0; // at most 8 are drawn
    int EducIcons = 0;
    QString WealthCaption; // "Wealth" or "Taxes"
    QString Wealth;
    QString Free; // people with free time, "2,000"
    std::array<ResourceBox, 5> Res;
    bool operator==(const CityCardView&) const = default;
};

// The card of city (player, city), or nothing when it does not exist. dragging: the main
// window's card while a city hangs on the pointer, which shows the skill picture only. The
// caller brings the scores up to date first.
std::optional<CityCardView> CityCard(const MutuMod& m, int player, int city, bool dragging = false);

// The card of a city being dragged as if it stood on location; the city is left as it was.
std::optional<CityCardView> PreviewCard(MutuMod& m, int player, int city, const QString& location);

// Readable text on a player's colour.
QColor TextOn(const QColor& back);

} // namespace citycard
