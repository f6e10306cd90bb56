#include "ui/QtTable.h"

#include "ui/GameFileDialog.h"

#include "actions/BarterDeal.h"
#include "actions/Education.h"
#include "actions/ExchangeOffer.h"
#include "actions/HarvestPlan.h"
#include "actions/Permission.h"
#include "actions/TradeDeal.h"
#include "ai/BidRounds.h"
#include "ai/Seat.h"
#include "ai/SeatOf.h"
#include "finance/FinanceDeal.h"
#include "finance/FundDistribution.h"
#include "flow/ComputerTurns.h"
#include "flow/Election.h"
#include "flow/MessageBoxRules.h"
#include "flow/SkillDraw.h"
#include "game/MutuMod.h"

#include "actions/frmAccept.h"
#include "actions/frmBarter.h"
#include "actions/frmEduCost.h"
#include "actions/frmTrade.h"
#include "actions/frmWork.h"
#include "finance/Collections.h"
#include "finance/frmAuction.h"
#include "finance/frmAuctionNotice.h"
#include "finance/frmCollections.h"
#include "finance/frmDistribution.h"
#include "finance/frmFinance.h"
#include "flow/frmElection.h"
#include "flow/NewGameChoice.h"
#include "flow/frmChoosePlayers.h"
#include "flow/frmGameInfo.h"
#include "flow/frmNewGame.h"
#include "flow/frmSkillDraw.h"
#include "flow/frmTutorial.h"
#include "ui/frmMsgBox.h"

#include <QCoreApplication>
#include <QLabel>

QtTable::QtTable(QWidget* owner) : owner_(owner) {}

QtTable::~QtTable()
{
    // Windows without an owner are ours to delete; owned ones go with their owner.
    if (!owner_) {
        delete msgBox_.data();
        delete tutorial_.data();
        delete work_.data();
        delete accept_.data();
        delete election_.data();
        delete eduCost_.data();
        delete barter_.data();
        delete trade_.data();
        delete finance_.data();
        delete distribution_.data();
        delete notice_.data();
        delete auction_.data();
        delete collections_.data();
        delete newGame_.data(); // before the windows it refers to
        delete choosePlayers_.data();
        delete gameInfo_.data();
        delete skillDraw_.data();
    }
}

frmMsgBox* QtTable::MsgBox()
{
    if (!msgBox_)
        msgBox_ = new frmMsgBox(owner_);
    return msgBox_;
}

frmTutorial* QtTable::Tutorial()
{
    if (!tutorial_)
        tutorial_ = new frmTutorial(owner_);
    return tutorial_;
}

frmWork* QtTable::Work()
{
    if (!work_)
        work_ = new frmWork(owner_);
    return work_;
}

frmAccept* QtTable::Accept()
{
    if (!accept_)
        accept_ = new frmAccept(owner_);
    return accept_;
}

frmElection* QtTable::Election()
{
    if (!election_)
        election_ = new frmElection(owner_);
    return election_;
}

frmEduCost* QtTable::EduCost()
{
    if (!eduCost_)
        eduCost_ = new frmEduCost(owner_);
    return eduCost_;
}

frmBarter* QtTable::BarterWindow()
{
    if (!barter_)
        barter_ = new frmBarter(owner_);
    return barter_;
}

frmTrade* QtTable::TradeWindow()
{
    if (!trade_)
        trade_ = new frmTrade(owner_);
    return trade_;
}

frmFinance* QtTable::Finance()
{
    if (!finance_)
        finance_ = new frmFinance(owner_);
    return finance_;
}

frmDistribution* QtTable::Distribution()
{
    if (!distribution_)
        distribution_ = new frmDistribution(owner_);
    return distribution_;
}

frmAuctionNotice* QtTable::NoticeWindow()
{
    if (!notice_)
        notice_ = new frmAuctionNotice(owner_);
    return notice_;
}

frmAuction* QtTable::AuctionWindow()
{
    if (!auction_)
        auction_ = new frmAuction(owner_);
    return auction_;
}

frmCollections* QtTable::CollectionsWindow()
{
    if (!collections_)
        collections_ = new frmCollections(owner_);
    return collections_;
}

frmChoosePlayers* QtTable::ChoosePlayers()
{
    if (!choosePlayers_)
        choosePlayers_ = new frmChoosePlayers(*this, owner_);
    return choosePlayers_;
}

frmGameInfo* QtTable::GameInfo()
{
    if (!gameInfo_)
        gameInfo_ = new frmGameInfo(owner_);
    return gameInfo_;
}

frmNewGame* QtTable::NewGameWindow()
{
    if (!newGame_)
        newGame_ = new frmNewGame(*ChoosePlayers(), *GameInfo(), owner_);
    return newGame_;
}

frmSkillDraw* QtTable::SkillDrawWindow()
{
    if (!skillDraw_)
        skillDraw_ = new frmSkillDraw(owner_);
    return skillDraw_;
}

namespace {
// A box the main window shows for itself (errors): never a question for the seats.
constexpr int kOwnBox = 4096;

// The questions that end a step: the players' agreement.
bool StepEndQuestion(const QString& prompt)
{
    return prompt.startsWith(QLatin1String("Are all players finished")) ||
           prompt == QLatin1String("Are you sure you want to end this generation?");
}
} // namespace

bool QtTable::Computer(int seat) const { return computers && computers->IsComputer(seat); }

int QtTable::ComputerOf(const QString& name) const
{
    if (!computers || !mod)
        return 0;
    const int seat = ai::SeatOf(*mod, name);
    return Computer(seat) ? seat : 0;
}

int QtTable::AskMessage(const QString& prompt, int buttons, const QString& title)
{
    // The computer seats agree to end a step once their moves are made: only people are asked.
    if (computers && mod && !(buttons & kOwnBox) && computers->Seated() && !computers->AnyPerson() &&
        StepEndQuestion(prompt)) {
        const QList<int> offered = mesgbox::ButtonSet(buttons);
        int answer = offered.value(0, msg::OK);
        for (int seat = 1; seat <= 6 && answer == offered.value(0); ++seat)
            if (ai::Seat* s = computers->SeatAt(seat))
                answer = s->Answer(*mod, seat, prompt, offered);
        return offered.contains(answer) ? answer : offered.value(0, msg::OK);
    }
    return OnFreeMsgBox([&](frmMsgBox& box) { return box.AskMessage(prompt, buttons, title); });
}

int QtTable::OnFreeMsgBox(const std::function<int(frmMsgBox&)>& ask)
{
    // A question asked while the message box still waits for an earlier one (from something the
    // earlier wait let run) gets a box of its own: one dialog cannot wait twice.
    frmMsgBox* box = MsgBox();
    if (!box->isVisible())
        return ask(*box);
    frmMsgBox nested(owner_);
    return ask(nested);
}

void QtTable::ShowMessage(const QString& prompt, int buttons, const QString& title)
{
    // A notice to a computer seat (its move, its pick) goes into the move record.
    if (computers && !(buttons & kOwnBox) && (computers->Busy() || computers->PicksNow())) {
        computers->Note(QString(prompt).replace(QLatin1Char('\t'), QStringLiteral("     ")));
        return;
    }
    OnFreeMsgBox([&](frmMsgBox& box) {
        box.ShowMessage(prompt, buttons, title);
        return 0;
    });
}

bool QtTable::ShowTutorialCard(const QString& title, const TutorialCard& card, bool boxTicked)
{
    if (computers && computers->Seated() && !computers->AnyPerson())
        return boxTicked; // nobody to read it
    return Tutorial()->ShowCard(title, card, boxTicked);
}

void QtTable::WaitForPick()
{
    if (computers && computers->PicksNow() && computers->MakePick())
        return;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

QString QtTable::ChooseMap(bool cancelAllowed) { return chooseMap ? chooseMap(cancelAllowed) : QString(); }

QString QtTable::ChooseSaveFile(const QString& folder, const QString& fileName)
{
    return gamefiledialog::Choose(owner_, gamefiledialog::Mode::Save, folder, fileName, nativeFileDialogs);
}

QString QtTable::ChooseLoadFile(const QString& folder, const QString& fileName)
{
    return gamefiledialog::Choose(owner_, gamefiledialog::Mode::Load, folder, fileName, nativeFileDialogs);
}

bool QtTable::ChooseNewGame(NewGameChoice& choice)
{
    frmNewGame* newGame = NewGameWindow();
    const int players = newGame->Ask().toInt();
    if (players < 1)
        return false;
    choice.GameType = newGame->GameType();
    choice.Players = players;
    choice.Names = ChoosePlayers()->Names().mid(0, players);
    choice.Colors = ChoosePlayers()->Colors().mid(0, players);
    choice.Computer = ChoosePlayers()->Computer().mid(0, players);
    return true;
}

void QtTable::DrawSkillCards(SkillDraw& draw)
{
    if (computers && computers->Seated() && !computers->AnyPerson()) {
        while (!draw.Done()) // nobody to click the deck: the computer players draw
            draw.Draw();
        return;
    }
    // The computer players draw by themselves in the window, at the pace of their moves.
    frmSkillDraw* window = SkillDrawWindow();
    if (computers && mod) {
        window->ComputerDraws = [this](const QString& name) { return ComputerOf(name) > 0; };
        window->ComputerDrawMs = ComputerTurns::PauseMs(computers->CurrentPace());
    }
    window->Run(draw);
    window->ComputerDraws = nullptr;
}

bool QtTable::PlanHarvests(HarvestPlan& plan)
{
    if (Computer(plan.Player()))
        return computers->SeatAt(plan.Player())->PlanHarvests(*mod, plan);
    return Work()->Plan(plan);
}

// The computer seats answer their rows; the window opens when a person answers a row or acts.
void QtTable::AskPermission(MainFlow& flow, PermissionRound& round)
{
    if (!computers || !mod || !computers->Seated()) {
        Accept()->Ask(flow, round);
        return;
    }
    const int acting = computers->ActingSeat();
    int actor = acting ? acting : ai::SeatOf(*mod, round.Payer());
    // Nobody in particular acts (a vote to end the step): without people, a computer presses.
    for (int seat = 1; seat <= 6 && !Computer(actor) && !computers->AnyPerson(); ++seat)
        if (Computer(seat))
            actor = seat;
    auto rowSeat = [&](int row) {
        const int seat = ai::SeatOf(*mod, round.Rows().value(row).Name);
        return seat ? seat : actor;
    };
    auto answer = [&] {
        for (int i = 0; i < round.Rows().size(); ++i)
            if (ai::Seat* s = computers->SeatAt(rowSeat(i)))
                s->AnswerRow(*mod, rowSeat(i), round, i);
    };
    auto peopleAsked = [&] {
        if (!Computer(actor))
            return true;
        for (int i = 0; i < round.Rows().size(); ++i)
            if (!Computer(rowSeat(i)))
                return true;
        return false;
    };
    answer();
    // Only computer seats: they settle it among themselves, as many groups as it takes.
    for (int attempt = 0; attempt < 12 && !peopleAsked(); ++attempt) {
        switch (computers->SeatAt(actor)->MoveRound(*mod, actor, round)) {
        case ai::RoundMove::Accept:
            if ((round.OkEnabled() || round.StarEnabled()) && round.Accept(flow))
                return;
            break;
        case ai::RoundMove::NextGroup:
            if (round.RetryEnabled())
                round.NextGroup();
            break;
        case ai::RoundMove::Cancel: return;
        case ai::RoundMove::Wait: break;
        }
        answer();
    }
    if (!peopleAsked())
        return;
    frmAccept* window = Accept();
    window->ComputerRow = [&](int row) { return Computer(rowSeat(row)); };
    window->AnswerComputers = answer;
    // A computer's round: the person answers his rows, the computer presses its own buttons.
    // The seat is held here: a game replaced meanwhile keeps it alive until this move returns.
    if (ai::Seat* seat = Computer(actor) ? computers->SeatAt(actor) : nullptr) {
        const CPlayer* player = mod->Players(actor);
        window->ActorName = player ? player->Name() : round.Payer();
        window->ActorMoves = [&, seat] { return seat->MoveRound(*mod, actor, round); };
        window->ActorDelayMs = ComputerTurns::PauseMs(computers->CurrentPace());
    }
    window->Ask(flow, round);
    window->ComputerRow = nullptr;
    window->AnswerComputers = nullptr;
    window->ActorName.clear();
    window->ActorMoves = nullptr;
}

void QtTable::Elect(ElectionBallot& ballot)
{
    bool person = false;
    for (int i = 0; i < 6; ++i) {
        const ElectionBallot::Row& row = ballot.RowAt(i);
        if (!row.Visible)
            continue;
        if (const int seat = ComputerOf(row.Name))
            computers->SeatAt(seat)->Vote(*mod, seat, ballot, i);
        else
            person = true;
    }
    if (computers && computers->Seated() && !person)
        return;
    frmElection* window = Election();
    window->ComputerRow = [&](int row) { return ComputerOf(ballot.RowAt(row).Name) > 0; };
    window->Elect(ballot);
    window->ComputerRow = nullptr;
}

void QtTable::ChooseEducationCost(EducationCost& cost)
{
    if (const int seat = ComputerOf(cost.Payer())) {
        computers->SeatAt(seat)->ChooseEducationCost(*mod, seat, cost);
        return;
    }
    EduCost()->Choose(cost);
}

namespace {
// An exchange between a proposer and a partner, either of whom may be a computer seat: a
// computer proposes on its own, a person in the window; a computer partner answers. A person
// partner of a computer's proposal sees it in the window fixed, in words, and accepts or
// refuses it as it stands: the computer weighed that exchange, not one the person remade.
template <class Deal>
bool Exchange(QtTable& table, Deal& deal, const std::function<bool(Deal&, const QString&)>& window,
              bool (ai::Seat::*propose)(const MutuMod&, int, Deal&),
              bool (ai::Seat::*agrees)(const MutuMod&, int, const Deal&), const QString& what)
{
    ComputerTurns* computers = table.computers;
    MutuMod* mod = table.mod;
    if (!computers || !mod || !computers->Seated())
        return window(deal, {});
    const int first = ai::SeatOf(*mod, deal.CityName(0)), second = ai::SeatOf(*mod, deal.CityName(1));
    ai::Seat* proposer = computers->SeatAt(first);
    ai::Seat* partner = computers->SeatAt(second);
    auto nameOf = [&](int seat, const QString& otherwise) {
        const CPlayer* p = mod->Players(seat);
        return p ? p->Name() : otherwise;
    };
    if (proposer) {
        if (!(proposer->*propose)(*mod, first, deal))
            return false;
        if (second == first || partner)
            return second == first || (partner->*agrees)(*mod, second, deal);
        return window(deal, exchangeoffer::Text(*mod, nameOf(first, deal.CityName(0)), deal));
    }
    if (!window(deal, {}))
        return false;
    if (!partner || second == first)
        return true;
    const bool yes = (partner->*agrees)(*mod, second, deal);
    const QString name = nameOf(second, deal.CityName(1));
    const QString answer = yes ? QStringLiteral("%1 accepts the %2.").arg(name, what)
                               : QStringLiteral("%1 refuses the %2.").arg(name, what);
    computers->Note(answer);
    table.MsgBox()->ShowMessage(answer, int(msg::OKOnly) | int(msg::Information), QStringLiteral("App.Title"));
    return yes;
}
} // namespace

bool QtTable::Barter(BarterDeal& deal)
{
    return Exchange<BarterDeal>(
        *this, deal, [this](BarterDeal& d, const QString& offer) { return BarterWindow()->Exchange(d, offer); },
        &ai::Seat::ProposeBarter, &ai::Seat::AgreesToBarter, QStringLiteral("barter"));
}

bool QtTable::Trade(TradeDeal& deal)
{
    return Exchange<TradeDeal>(
        *this, deal, [this](TradeDeal& d, const QString& offer) { return TradeWindow()->Exchange(d, offer); },
        &ai::Seat::ProposeTrade, &ai::Seat::AgreesToTrade, QStringLiteral("trade"));
}

// Between computer seats the Banker issues what the customer asks for and the customer then
// borrows; no window opens. With a person at the window the computer's side is filled in and
// fixed: a computer Banker lends on demand up to its limit (what a person will ask is known only
// in the window), and a computer customer's loans and repayments are made on the deal as the
// person Banker leaves it.
bool QtTable::ManageFinances(FinanceDeal& deal)
{
    const int customer = ComputerOf(deal.CustomerName()), banker = ComputerOf(deal.BankerName());
    if (!customer && !banker)
        return Finance()->Manage(deal);
    ai::Seat* c = computers->SeatAt(customer);
    ai::Seat* b = computers->SeatAt(banker);
    const bool self = deal.BankerName() == deal.CustomerName();
    const int asked = c && !self ? c->LoansWanted(*mod, customer, deal) : 0;
    if (c && b) {
        b->Issue(*mod, banker, deal, asked);
        return c->Borrow(*mod, customer, deal);
    }
    frmFinance* window = Finance();
    QString note;
    if (b) {
        deal.SetLendingLimit(b->LendingLimit(*mod, banker, deal));
        if (deal.LendingLimit() > 0)
            note = QStringLiteral("%1 lends on demand: a loan the bank cannot cover is issued as new money, "
                                  "up to a balance of %2.")
                       .arg(deal.BankerName(), deal.Money(deal.LendingLimit()));
        else
            note = QStringLiteral("%1 lends only what the bank holds.").arg(deal.BankerName());
    } else {
        note = QStringLiteral("%1's loans and repayments are made by the computer.").arg(deal.CustomerName());
        if (asked > 0) {
            note += QStringLiteral(" It asks for %1 loan(s) of %2: money the bank issues lets it borrow.")
                        .arg(asked)
                        .arg(deal.Money(200));
            computers->Note(QStringLiteral("%1 asks the Banker for %2 loan(s).").arg(deal.CustomerName()).arg(asked));
        }
        window->ComputerCustomer = [&](FinanceDeal& d) { c->Borrow(*mod, customer, d); };
    }
    window->ComputerSide = [&](int side) { return side == 0 ? b != nullptr : c != nullptr; };
    const bool ok = window->Manage(deal, note);
    window->ComputerSide = nullptr;
    window->ComputerCustomer = nullptr;
    return ok;
}

void QtTable::DistributeFund(FundDistribution& distribution)
{
    const int president = mod ? mod->Flow.President : 0;
    if (Computer(president)) {
        computers->SeatAt(president)->DistributeFund(*mod, president, distribution);
        return;
    }
    Distribution()->Distribute(distribution);
}

// The notice also prepares the auction's lot and the collection's debtor.
void QtTable::AskToAuction(AuctionNotice& notice)
{
    bool person = false;
    for (int seat = 1; seat <= 6; ++seat) {
        if (!notice.Asked(seat))
            continue;
        if (Computer(seat))
            notice.Answer(seat, computers->SeatAt(seat)->JoinsAuction(*mod, seat, notice));
        else
            person = true;
    }
    AuctionWindow()->ShowLot(notice.Lot());
    CollectionsWindow()->lblLoser->setText(notice.Debtor());
    if (computers && computers->Seated() && !person)
        return;
    frmAuctionNotice* window = NoticeWindow();
    window->ComputerSeat = [this](int seat) { return Computer(seat); };
    window->Ask(notice);
    window->ComputerSeat = nullptr;
}

// The computer bidders bid among themselves before the window opens, and again after each
// bid a person places in it, so a person's raise is answered while the auction is open.
void QtTable::Bid(AuctionBids& bids)
{
    bool person = false;
    for (int seat = 1; seat <= 6; ++seat)
        person = person || (bids.Bidding(seat) && !Computer(seat));
    auto computerAt = [this](int seat) { return Computer(seat) ? computers->SeatAt(seat) : nullptr; };
    auto answer = [&] {
        if (computers && mod)
            ai::AnswerBids(*mod, bids, computerAt);
    };
    answer();
    if (computers && computers->Seated() && !person)
        return;
    frmAuction* window = AuctionWindow();
    window->ComputerSeat = [this](int seat) { return Computer(seat); };
    window->AnswerComputers = answer;
    window->Run(bids);
    window->ComputerSeat = nullptr;
    window->AnswerComputers = nullptr;
}

bool QtTable::Collect(Collection& collection)
{
    const int winner = ComputerOf(collection.Cities().value(0));
    if (winner)
        return computers->SeatAt(winner)->Collect(*mod, winner, collection);
    return CollectionsWindow()->Collect(collection);
}
