#pragma once

// Elections of the President: Majority Rule once at the start of the game, Making Money after
// every production with a campaign fund that weighs the votes and goes to the government.

#include <QString>
#include <QStringList>
#include <array>

class MainFlow;
class MutuMod;
class RandomSource;

// The election window's working state: one row per seat; the players choose their candidates
// one at a time, uncovering their own row.
class ElectionBallot {
public:
    struct Row {
        bool Visible = false;
        QString Name;
        int Color = -1;
        QStringList Candidates;
        QString Choice; // the candidate chosen, "" for none
        bool Covered = true;
        // Making Money: the campaign fund's limits and what is committed (money in hundreds,
        // workers in thousands).
        int MoneyMax = 0, Money = 0;
        int WorkersMax = 0, Workers = 0;
    };

    // bank: "" for an election without a campaign fund (Majority Rule).
    ElectionBallot(const MutuMod& mod, bool campaignFund, const QString& bank);

    bool CampaignFund() const { return fund_; }
    const QString& Bank() const { return bank_; }
    const std::array<Row, 6>& Rows() const { return rows_; }
    const Row& RowAt(int i) const { return rows_[size_t(i)]; }

    // A click on a voter's name: uncovers that row and covers every other, or covers it again.
    void ClickName(int row);
    void Choose(int row, const QString& candidate);
    void SetMoney(int row, int hundreds);
    void SetWorkers(int row, int thousands);
    // "$14,000", "20K".
    QString MoneyLabel(int row) const;
    QString WorkersLabel(int row) const;

    // Votes per seat 1..6 (index 0 unused); an empty seat has -1.
    std::array<int, 7> Votes() const;
    // The winner's seat: the most votes, a tie decided by the die; with a campaign fund a winner
    // not joined to the Bank is never elected.
    int Count(const MutuMod& mod, RandomSource& random) const;

private:
    std::array<Row, 6> rows_;
    bool fund_;
    QString bank_;
    QString currency_;
};

// Holds an election and returns the President's seat. With a Bank (Making Money) the committed
// money moves from the players to the government fund.
int RunElection(MainFlow& flow, const QString& bankLocation = QString());

// True for the Banker, and for a player with a city on the Bank or joined to it by a route.
bool ConnectedToBank(const MutuMod& mod, int player, int banker, const QString& bank);

