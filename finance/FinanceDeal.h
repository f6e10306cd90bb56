#pragma once

// The finance window's working state: the bank issues money in steps of 20,000, the customer
// borrows 20,000 at a time and repays any part of the balance his money covers.

#include <QString>

class MutuMod;

class FinanceDeal {
public:
    // The Banker's and the customer's money and the customer's balance, as the records hold them.
    FinanceDeal(const MutuMod& mod, int banker, int customer);

    QString BankerName() const { return bankerName_; }
    QString CustomerName() const { return customerName_; }
    QString BalanceCaption() const { return QStringLiteral("Balance for ") + customerName_; }
    // The Banker dealing with himself sees only the bank's side.
    bool CustomerShown() const { return customer_ != banker_; }

    int BankMoney() const { return bankMoney_; }
    int CustMoney() const { return custMoney_; }
    int CustBalance() const { return custBalance_; }
    QString Money(int hundreds) const;

    bool UpEnabled() const { return true; }
    bool RightEnabled() const { return lendingLimit_ > 0 ? WithinLimit() : bankMoney_ >= 200; }
    bool LeftEnabled() const { return slider_ > 0; }
    bool SliderEnabled() const { return sliderEnabled_; }
    int SliderMax() const { return sliderMax_; }
    int SliderStep() const { return sliderStep_; }
    int Slider() const { return slider_; }

    // A Banker who is not at the window (the computer) lends on demand up to a limit of the
    // customer's balance: a loan the bank cannot cover is issued as new money at that moment.
    // The customer never waits for an issue, and money nobody borrows is never issued. 0 (the
    // default): any loan the bank's money covers. Kept over "&Reset".
    void SetLendingLimit(int balance) { lendingLimit_ = balance; }
    int LendingLimit() const { return lendingLimit_; }

    void Reset();
    void Up();
    void Right();
    void Left();
    void SetSlider(int hundreds);
    // "&OK": the working values are committed to the window (not yet to the records).
    void Commit();

    // What "&OK" would change, as the summary lines ("" when nothing).
    QString Summary() const;
    // The new money the committed values issue (the summary's "Banker's money increased by").
    int Issued() const;
    int CommittedBankMoney() const { return tagBank_; }
    int CommittedCustMoney() const { return tagMoney_; }
    int CommittedCustBalance() const { return tagBalance_; }
    // What the committed values change against the records the window started from. The
    // visit applies these, not the values: a road-use price paid in the round must stay paid.
    int BankChange() const { return tagBank_ - recBank_; }
    int CustMoneyChange() const { return CustomerShown() ? tagMoney_ - recMoney_ : 0; }
    int CustBalanceChange() const { return CustomerShown() ? tagBalance_ - recBalance_ : 0; }

private:
    void UpdateSlider(int money);
    bool WithinLimit() const { return CustomerShown() && custBalance_ + 200 <= lendingLimit_; }

    QString currency_, bankerName_, customerName_;
    int banker_, customer_;
    int recBank_, recMoney_, recBalance_;
    int tagBank_, tagMoney_, tagBalance_;
    int bankMoney_ = 0, custMoney_ = 0, custBalance_ = 0;
    int slider_ = 0, sliderMax_ = 1, sliderStep_ = 10;
    bool sliderEnabled_ = false;
    int lendingLimit_ = 0;
};
