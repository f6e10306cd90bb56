/*
 * Handles the clicks of the trade action between two cities. The first click on a city stores it
 * in the shared click state as the first party and marks it. A click on a different city checks
 * that transportation joins the two cities, then opens the trade window (money games, different
 * owners) or the barter window. A completed exchange then goes to the permission round, and a
 * refused round is undone. Clicks on empty cells, and a repeated click on the first city, change
 * nothing.
 */
#include "actions/Trade.h"

#include "actions/BarterDeal.h"
#include "actions/CellMark.h"
#include "actions/Permission.h"
#include "actions/TradeDeal.h"
#include "flow/MainFlow.h"
#include "flow/Table.h"
#include "game/MutuMod.h"
#include "game/Presentation.h"

namespace {

void ChooseFirst(MainFlow& flow, int x, int y)
{
    MutuMod& mod = flow.Mod();
    ClickState& click = mod.Click;
    // The anchor is set to the same cell, so the first city serves as both the chosen party and
    // the anchor for what follows.
    click.FirstLocation = click.ClickedLocation;
    SetCostTag(mod, click.FirstLocation);
    flow.SetStatus(12);
    MarkCell(mod, x, y);
    mod.Flow.ActingPlayer = -1;
    click.AnchorLocation = click.FirstLocation;
}

// Returns whether the action is over and restarts.
bool ChooseSecond(MainFlow& flow)
{
    MutuMod& mod = flow.Mod();
    ClickState& click = mod.Click;
    const QString first = click.FirstLocation, second = click.ClickedLocation;
    const int type = mod.GameType;
    const int owner1 = mod.CityOwnerAt(first), owner2 = mod.CityOwnerAt(second);
    const bool money = type == vocab::MakingMoney || type == vocab::Autonomy;
    QString text = mod.CityDisplayName(first) +
                   (money ? QStringLiteral(" is trading with ") : QStringLiteral(" is bartering with ")) +
                   mod.CityDisplayName(second) + QStringLiteral(".\r\n");
    // In voting games the vote groups decide, so routes is used there only for its connection
    // kind. In the other games its permitters are the ones asked.
    const bool voting = type == vocab::MajorityRule || type == vocab::Autonomy;
    const Permitters routes =
        IndicesToNames(mod, mod.Transport.GetPath(first, second), owner1, voting ? owner2 : -1);
    if (routes.kind == Permitters::Kind::NotConnected) {
        mod.View().ExplainIgnoredClick(NotJoinedText(mod, first));
        return false; // not joined: the first city stays chosen
    }
    UnmarkCell(mod);

    // Two cities of the same owner always barter, even in Making Money or Autonomy, because money
    // cannot change hands within one player.
    const bool tradeWindow = money && owner1 != owner2;
    std::optional<BarterDeal> barter;
    std::optional<TradeDeal> trade;
    QString tag;
    if (tradeWindow) {
        trade.emplace(mod, first, second);
        if (mod.Ask()->Trade(*trade))
            tag = trade->Accept();
    } else {
        barter.emplace(mod, first, second);
        if (mod.Ask()->Barter(*barter))
            tag = barter->Accept();
    }
    // An empty tag means the window was cancelled or nothing changed. No round is asked then, but
    // the action still ends and restarts.
    if (!tag.isEmpty()) {
        text += tag;
        bool accepted = false;
        if (type == vocab::MajorityRule)
            accepted = AskPermission(flow, text, VoterGroups(mod), mod.Flow.VotesNeeded, mod.Flow.President);
        else if (type == vocab::Autonomy)
            accepted = AskPermission(flow, text, Permitters::Nobody(), 0, 0);
        else
            accepted = AskPermission(flow, text, routes, 0, 0);
        // Exactly one optional was filled, matching tradeWindow, so whichever is set holds the
        // deal to undo.
        if (!accepted) {
            if (trade)
                trade->UndoLast();
            else
                barter->UndoLast();
        }
    }
    // Refreshed whether the exchange stood or was undone, since either path may have changed
    // cities and money.
    flow.UpdateEverything();
    return true;
}

} // namespace

void TradeClick(MainFlow& flow, int x, int y)
{
    MutuMod& mod = flow.Mod();
    ClickState& click = mod.Click;
    // A click without the Ask interface, or on a cell without a city, is ignored and keeps any
    // first city already chosen.
    if (!mod.Ask() || !mod.CityAt(mod.CellName(x, y)))
        return;
    click.ClickedLocation = mod.CellName(x, y);
    if (click.FirstLocation.isEmpty()) {
        ChooseFirst(flow, x, y);
        return;
    }
    if (click.ClickedLocation == click.FirstLocation)
        return;
    // Only a finished exchange restarts the action. A not-joined second city leaves the first one
    // chosen for another try.
    if (ChooseSecond(flow))
        flow.mnuAMode(3);
}
