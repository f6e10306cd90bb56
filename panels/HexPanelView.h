#pragma once

// What a city hex panel (a miniature card laid over the city's cell on left-right boards) and
// the five resource labels of that cell show past the placing step.

#include <QColor>
#include <QString>
#include <array>

class MutuMod;

namespace hexpanel {

// Pointers of the cell resource labels: 0 default, 12 no-drop, 99 the harvest pointer.
struct CellLabel {
    QString Text;
    bool Coloured = false; // the resource's colour, else the button face
    QColor Back;
    QColor Ink;
    int Pointer = 0;
    QString Tip; // in plain words, for the pointer resting on the label
    bool operator==(const CellLabel&) const = default;
};

struct HexPanelView {
    bool Shown = false;
    int X = 0, Y = 0;   // the city's cell
    QString Title;      // "Ann 1"
    QString Owner;
    int City = 0;
    QColor TitleBack;
    QColor TitleTextColor;
    int Skill = 0;
    QString Upgrade;    // the education mark, drawn in red
    int TransCount = 0; // "×k" beside the work icons
    int EducCount = 0;
    QString Free;       // "20K"
    bool Making = false; // Making Money: the bottom figure is taxes, not wealth
    bool Bank = false;
    bool Capitol = false;
    QString Bottom;     // the wealth, or Making Money's taxes
    bool BottomMoney = false;
    bool BottomRed = false;
    bool Labels = false; // the cell's resource labels are written (past the placing step)
    std::array<CellLabel, 5> Res;
    bool operator==(const HexPanelView&) const = default;
};

// The panel of city (player, city). It shows once the city stands on the board, except that the
// cities being placed in step 0 wait until placing is over. The caller brings the scores up to
// date first.
HexPanelView HexPanel(const MutuMod& m, int player, int city);

// The parts of a hex panel, and what each says in plain words when the pointer rests on it.
enum class Part { Title, Skill, Transport, Education, Free, Bank, Capitol, Bottom };
QString Tip(const HexPanelView& v, Part part);

// A label's text in step 1: the units held, then the planned harvests as plus signs, or as
// " (+n)" beyond three.
QString HeldAndPlanned(int held, int planned);

} // namespace hexpanel
