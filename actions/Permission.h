#pragma once

// The round at the table that ends an action involving others: line owners permit the use of
// their lines (Barter, Making Money) and may ask a price, all players vote (Majority Rule,
// Autonomy), or the acting player merely confirms. Also the people one unit of transportation
// or education work takes, and Autonomy's fair share of such costs.

#include "actions/Permitters.h"

#include <QList>
#include <QString>
#include <QStringList>

class CCity;
class MainFlow;
class MutuMod;

// The permission window's working state.
class PermissionRound {
public:
    struct Row {
        QString Name;
        int Color = -1;
        bool Yes = false;
        bool TabsVisible = true;
        bool TabsEnabled = true;
        int CostItem = -1; // Barter: index into CostItems(), -1 none chosen
        int Price = 0;     // Making Money: hundreds
    };

    PermissionRound(MutuMod& mod, QString message, const Permitters& permitters, int votesNeeded,
                    int tieBreaker);

    QString Caption() const { return confirmOnly_ ? QStringLiteral("Confirm Action") : QStringLiteral("Permission Required"); }
    const QString& Message() const { return message_; }
    // "Do you permit the use of your road?" or "Is this action acceptable?" by game type.
    QString PermitQuestion() const;
    bool PermitVisible() const { return !confirmOnly_; }
    // "&New Path" or "&Vote": shows the next group.
    QString RetryCaption() const;
    bool RetryVisible() const { return retryVisible_; }
    bool RetryEnabled() const { return retryEnabled_; }
    const QList<Row>& Rows() const { return rows_; }
    int VotesNeeded() const { return votesNeeded_; }

    // Road-use prices: Barter picks an item, Making Money a sum; the paying city's owner pays.
    bool CostPanel() const { return costPanel_; }
    QString Payer() const { return payer_; }
    // "None", "Food (2)", ..., "Education (3)" (Education only in the city actions step).
    const QStringList& CostItems() const { return costItems_; }
    // "$1,500" for a price in hundreds.
    QString PriceText(int hundreds) const;

    // The tie-breaker's row (-1 none) and the star button, shown in a vote when the
    // tie-breaker is among the voters.
    int StarRow() const { return starRow_; }
    bool StarVisible() const { return starRow_ >= 0 && votesNeeded_ > 0; }
    bool StarEnabled() const;
    bool OkEnabled() const { return okEnabled_; }

    // Shows the first group; the retry button only stays when more groups follow.
    void SetUp();
    // Shows the next group.
    void NextGroup();
    void SetYes(int row, bool yes);
    void ChooseCostItem(int row, int item);
    void SetPrice(int row, int hundreds);

    // "&OK" or the star: checks the prices and pays them; false, with FailedRow set, when a row
    // cannot be paid (that row is switched to "No").
    bool Accept(MainFlow& flow);
    int FailedRow() const { return failedRow_; }
    // People of the paying city kept for the action itself.
    void ReservePeople(int thousands) { reserved_ = thousands; }
    // What the action itself adds to (or takes from) the payer's money once accepted: prices
    // are paid from what he holds after it.
    void SetMoneyChange(int hundreds) { moneyChange_ = hundreds; }
    bool Accepted() const { return accepted_; }

private:
    struct Entry {
        QString Name; // "" for a group that needs nobody
        bool GroupStart = false;
    };
    struct Payment {
        int Row;
        int PayeeCity = 0; // Barter: the payee's city number that receives
        int People = 0;    // Barter education: thousands of people it takes
    };
    void RefreshCostItems();
    bool CheckRows(MainFlow& flow, QList<Payment>* payments);
    void FailRow(int row);
    void UpdateButtons();

    MutuMod& mod_;
    QString message_;
    int votesNeeded_;
    QString tieBreaker_;
    QList<Entry> queue_;
    QList<Row> rows_;
    bool confirmOnly_ = true;
    bool retryVisible_ = false;
    bool retryEnabled_ = false;
    bool okEnabled_ = true;
    int starRow_ = -1;
    bool costPanel_ = false;
    QString payer_;
    QStringList costItems_;
    int failedRow_ = -1;
    int reserved_ = 0;
    int moneyChange_ = 0;
    bool accepted_ = false;
};

// Holds the round at the table; true when the action was accepted. reservedPeople: thousands
// of people the action itself takes from the paying city once accepted, which road-use
// payments in education cannot spend; moneyChange: what the action adds to the payer's money
// once accepted (negative: what it takes), which prices are paid from.
bool AskPermission(MainFlow& flow, const QString& message, const Permitters& permitters,
                   int votesNeeded, int tieBreaker, int reservedPeople = 0, int moneyChange = 0);

// The city that pays road-use prices in the next round: the action's acting city.
void SetCostTag(MutuMod& mod, const QString& location);

// Thousands of people for the city's next unit of work of a kind (5 transportation,
// 6 education): W(s, 1) for the first of a pair, W(s, 2) - W(s, 1) for the second.
int WorkUnitCost(const MutuMod& mod, const CCity& city, int kind, int alreadyCounted = 0);

// Whether a city can take on its next unit of work of a kind: enough free people and, in
// Autonomy, every other player able to pay a fair share. When not, the players are told why.
bool CanTakeWorkUnit(MutuMod& mod, const CCity& city, int kind);

// Autonomy's fair share of a cost (thousands of people) among the players, in money units.
int FairShare(const MutuMod& mod, int cost);
// The notice when a player other than the owner cannot pay a fair share, else "".
QString FairShareRefusal(const MutuMod& mod, int owner, int cost);
// What the proposal says about the shares ("" with a single player).
QString FairShareText(const MutuMod& mod, int owner, int cost);
// Every player pays the share; the owner receives all of them (his own included).
void PayFairShare(MutuMod& mod, int owner, int cost);
