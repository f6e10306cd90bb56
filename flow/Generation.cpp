/*
 * Starts each generation. In Majority Rule's first generation it runs the election and shows the
 * President. In Making Money it draws the Banker (first generation only) and a new play order,
 * then shows them. Every game type then shows tutorial card 0 and moves to step 0. The Banker draw
 * and the play order both take numbers from mod.Random(), so each call advances that sequence.
 */
#include "flow/Generation.h"

#include "flow/Election.h"
#include "flow/MainFlow.h"
#include "flow/TutorialCards.h"
#include "game/MutuMod.h"
#include "game/Presentation.h"

#include <cmath>

namespace {

void Card(MutuMod& mod, int card) { ShowTutorialCard(mod, vocab::TutorialCardTitle(card), card); }

QString PlayerName(const MutuMod& mod, int seat)
{
    const CPlayer* p = seat >= 1 && seat <= vocab::MaxPlayers ? mod.Players(seat) : nullptr;
    return p ? p->Name() : QString();
}

} // namespace

int DrawBanker(MutuMod& mod)
{
    // With no seated player the draw loop below could never end, so 0 is returned first.
    bool anyone = false;
    for (int i = 1; i <= vocab::MaxPlayers; ++i)
        anyone = anyone || mod.Players(i);
    if (!anyone)
        return 0;
    for (;;) {
        // For example, Rnd 0.42 gives floor(3.52) = 3. A seat outside 1..MaxPlayers or an empty
        // one is drawn again.
        const int b = int(std::floor(mod.Random().Rnd() * 6 + 1));
        if (b >= 1 && b <= vocab::MaxPlayers && mod.Players(b))
            return b;
    }
}

std::array<int16_t, 7> SortPlayOrder(const MutuMod& mod, const std::array<int, 7>& keys)
{
    // Index 0 is left unused; seats occupy 1..6.
    std::array<int16_t, 7> order{};
    std::array<int, 7> key = keys;
    for (int i = 1; i <= 6; ++i)
        order[size_t(i)] = int16_t(i);
    // Six passes of adjacent swaps sort keys 1..6 in ascending order. Because the comparison is
    // strict, equal keys keep their seat order. For example, seat keys 700, 300, 700 give the
    // order 2, 1, 3.
    for (int pass = 0; pass < 6; ++pass)
        for (size_t i = 1; i < 6; ++i)
            if (key[i + 1] < key[i]) {
                std::swap(key[i], key[i + 1]);
                std::swap(order[i], order[i + 1]);
            }
    std::array<int16_t, 7> packed{};
    // Seated players are packed from index 1. The remaining entries stay 0, and PlayOrderLines
    // skips them.
    size_t next = 1;
    for (size_t i = 1; i <= 6; ++i)
        if (mod.Players(order[i]))
            packed[next++] = order[i];
    return packed;
}

std::array<int16_t, 7> DrawPlayOrder(MutuMod& mod)
{
    std::array<int, 7> keys{};
    for (size_t i = 1; i <= 6; ++i)
        keys[i] = int(std::floor(mod.Random().Rnd() * 1000 + 1));
    return SortPlayOrder(mod, keys);
}

QStringList PlayOrderLines(const MutuMod& mod)
{
    QStringList lines;
    for (int i = 1; i <= 6; ++i)
        if (const int seat = mod.Flow.PlayerOrder[size_t(i)]; seat != 0)
            lines << QStringLiteral("%1. %2").arg(i).arg(PlayerName(mod, seat));
    return lines;
}

void BeginGeneration(MainFlow& flow)
{
    MutuMod& mod = flow.Mod();
    if (mod.GameType == vocab::MajorityRule && mod.Generation == 1) {
        Card(mod, 7);
        // A result of 0 or less stores no President and shows no results.
        mod.Flow.President = int16_t(RunElection(flow));
        if (mod.Flow.President > 0)
            mod.View().ShowElectionResults(PlayerName(mod, mod.Flow.President), QString());
    }
    if (mod.GameType == vocab::MakingMoney) {
        if (mod.Generation == 1)
            mod.Flow.Banker = int16_t(DrawBanker(mod));
        mod.Flow.PlayerOrder = DrawPlayOrder(mod);
        mod.View().ShowPlayOrder(PlayOrderLines(mod),
                                 mod.Generation == 1 ? PlayerName(mod, mod.Flow.Banker) : QString());
        Card(mod, 9);
    }
    Card(mod, 0);
    flow.SetStep(0);
}
