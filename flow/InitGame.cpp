/*
 * Resets per-game state when a game starts or is restored. Each seated player's strip icon returns
 * to Primitive, the turn position to 1 and the scored generation to 0. The voters, majority and
 * currency the game type needs are then set before the flow adapts its commands and the main
 * window is laid out.
 */
#include "flow/InitGame.h"

#include "flow/MainFlow.h"
#include "game/MutuMod.h"
#include "game/Presentation.h"

int VotesNeededFor(int gameType, int players)
{
    if (players < 3)
        return 0;
    switch (gameType) {
    // Integer division: 5 players need 2 here and 2 in Autonomy; 6 players need 3 here and 2 in
    // Autonomy.
    case vocab::MajorityRule: return players / 2;
    case vocab::Autonomy: return (players - 1) / 2;
    default: return 0;
    }
}

int CityIconPicture(int skill, int orientation, int color)
{
    // For example, skill 1, orientation 1 and colour 2 give 24 - 12 + 6 + 2 = 20.
    return 24 - 12 * skill + 6 * orientation + color;
}

void InitGame(MainFlow& flow)
{
    MutuMod& mod = flow.Mod();
    Presentation& view = mod.View();
    QStringList names;
    for (int i = 1; i <= vocab::MaxPlayers; ++i)
        if (const CPlayer* p = mod.Players(i)) {
            view.SetCityIcon(i, vocab::Primitive);
            names << p->Name();
        }

    mod.Flow.TurnPosition = 1;
    mod.ScoredGeneration = 0;
    const int type = mod.GameType;
    if (type == vocab::MajorityRule || type == vocab::Autonomy) {
        mod.Flow.Voters = {QStringList{}, names};
        mod.Flow.VotesNeeded = int16_t(VotesNeededFor(type, int(names.size())));
    }
    if (type == vocab::MakingMoney)
        mod.CurrencySymbol = QStringLiteral("$");
    else if (type == vocab::Autonomy)
        mod.CurrencySymbol = QStringLiteral("H");
    if (type == vocab::Autonomy)
        mod.Flow.President = 0;
    flow.AdaptToGameType(type);
    if (type == vocab::MakingMoney || type == vocab::Autonomy)
        flow.UpdateEverything();
    view.LayoutMainWindow();
}
