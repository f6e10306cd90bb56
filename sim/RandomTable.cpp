#include "sim/RandomTable.h"

#include "flow/MessageBoxRules.h"
#include "flow/SkillDraw.h"

#include <stdexcept>

namespace {
// Players agree far more often than not, so games move on while refusals still happen.
constexpr double kAgree = 0.85;
} // namespace

RandomTable::RandomTable(uint64_t seed, int gameType, int players, QString mapName)
    : dice_(seed * 0x9E3779B97F4A7C15ULL + 0x632BE59BD9B4E019ULL), gameType_(gameType),
      players_(players), mapName_(std::move(mapName))
{
}

int RandomTable::Pick(int n) { return n < 1 ? 0 : std::min(n - 1, int(dice_.Rnd() * n)); }

int RandomTable::AskMessage(const QString&, int buttons, const QString&)
{
    ++Questions;
    const QList<int> offered = mesgbox::ButtonSet(buttons);
    if (offered.isEmpty())
        return msg::OK;
    if (offered.size() == 1 || Chance(kAgree))
        return offered.first();
    ++Refusals;
    return offered[1 + Pick(int(offered.size()) - 1)];
}

bool RandomTable::ShowTutorialCard(const QString&, const TutorialCard&, bool boxTicked)
{
    return boxTicked;
}

void RandomTable::WaitForPick()
{
    if (!onWaitForPick)
        throw std::logic_error("nobody makes the pick");
    onWaitForPick();
}

bool RandomTable::ChooseNewGame(NewGameChoice& choice)
{
    choice.GameType = gameType_;
    choice.Players = players_;
    choice.Names.clear();
    choice.Colors.clear();
    QList<int> colors{0, 1, 2, 3, 4, 5};
    for (int i = 0; i < players_; ++i) {
        choice.Names << QStringLiteral("Player %1").arg(i + 1);
        choice.Colors << colors.takeAt(Pick(int(colors.size())));
    }
    return true;
}

QString RandomTable::ChooseMap(bool) { return mapName_; }

void RandomTable::DrawSkillCards(SkillDraw& draw)
{
    while (!draw.Done())
        draw.Draw();
}
