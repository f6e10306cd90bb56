#pragma once

// Educating a city: the educating city's free people work for the city to be educated, which
// rises in skill at the generation's end. Between players of Barter and Making Money the
// educated city pays, chosen in the "Cost of Education" window.

#include <QString>
#include <array>

class CCity;
class MainFlow;
class MutuMod;

// The "Cost of Education" window's working state: a resource unit (Barter) or money (Making
// Money) from the paying city.
class EducationCost {
public:
    EducationCost(const MutuMod& mod, const CCity& payer);

    QString Payer() const { return payer_; }
    bool MoneyGame() const { return money_; }
    int Stock(int r) const { return stocks_[size_t(r)]; }
    // Making Money: the slider's range ends at 200 (20,000) or the payer's money; disabled at 0.
    int SliderMax() const { return sliderMax_; }
    bool SliderEnabled() const { return sliderMax_ > 0; }

    // Barter: tab 1 "None", tabs 2..6 the resources.
    void ChooseTab(int tab);
    void SetMoney(int hundreds);
    QString MoneyText() const;
    bool OkEnabled() const;
    // -1 nothing; Barter a resource 0..4; Making Money the money in hundreds.
    int Choice() const { return choice_; }

private:
    QString payer_;
    QString currency_;
    bool money_;
    std::array<int, 5> stocks_{};
    int sliderMax_ = 0;
    int choice_ = -1;
    int slider_ = 0;
};

// The action's click while "&Educate a City" is chosen.
void EducationClick(MainFlow& flow, int x, int y);

// Whether a city can take one more education this generation.
bool AcceptsEducation(const CCity& city);

// The educated city pays the educating one (settle false), or gets the payment back (settle
// true). Between cities of one owner nothing is paid and -1 returned.
int PayEducation(MainFlow& flow, CCity& payer, CCity& paid, bool settle);
