#pragma once

// The President's distribution of the government fund: the whole fund is offered at once and
// handed out in gifts to the listed players until nothing is left.

#include <QString>
#include <QStringList>
#include <QList>

class MutuMod;

class FundDistribution {
public:
    // names: who may receive, in seat order; selected: the President's entry (or the first).
    FundDistribution(const MutuMod& mod, QStringList names, int selected, int fund);

    const QStringList& Names() const { return names_; }
    int Selected() const { return selected_; }
    void Select(int i);
    int Assigned(int i) const { return assigned_[i]; }
    // The selected player's money with his gifts so far.
    int PlayerMoney() const;
    int Remaining() const { return remaining_; }
    int SliderMax() const { return sliderMax_; }
    int Slider() const { return slider_; }
    bool SliderEnabled() const { return sliderEnabled_; }
    bool OkEnabled() const { return okEnabled_; }
    QString Money(int hundreds) const;

    void Reset();
    void SetSlider(int hundreds);
    // The arrow: the slider's amount to the selected player.
    void Give();
    // "&OK": every listed player receives his gifts.
    void PayOut(MutuMod& mod) const;

private:
    const MutuMod& mod_;
    QStringList names_;
    int selected_;
    int fund_;
    QList<int> assigned_;
    int remaining_ = 0, sliderMax_ = 1, slider_ = 0;
    bool sliderEnabled_ = false, okEnabled_ = false;
};

class MainFlow;

// Making Money's generation end: the President hands the fund out to the players joined to the
// Bank (and himself); the fund is then empty.
void DistributeFund(MainFlow& flow);
