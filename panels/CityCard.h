#pragma once

// A city summary card: the popup beside a hovered city and the body of every floating city
// window. It lays out a citycard::CityCardView; the harvest boxes that take clicks and the
// title, which tears the popup off, report them.

#include "panels/CityCardView.h"

#include <QFrame>
#include <array>
#include <optional>

class QLabel;

class CityCard : public QFrame {
    Q_OBJECT
public:
    explicit CityCard(QWidget* parent = nullptr);

    // Shows the view; its key goes to the tag (the "Tag" property).
    void Fill(const citycard::CityCardView& view);
    QString Key() const { return key_; }
    void SetKey(const QString& key) { key_ = key; }
    // The title pointer says whether the card can be torn off.
    void SetTitleTearable(bool on);
    void SetTitleBold(bool bold);
    bool TitleBold() const;

    QLabel* lblCityName = nullptr;
    QLabel* lblBack = nullptr;
    QLabel* imgCity = nullptr;
    QLabel* lblUpgradePlus = nullptr;
    std::array<QLabel*, 8> icnTrans{};
    std::array<QLabel*, 8> icnEduc{};
    QLabel* WealthMoney = nullptr;
    QLabel* Wealth = nullptr;
    QLabel* Free = nullptr;
    QLabel* PeopleFree = nullptr;
    std::array<QLabel*, 5> Res{};
    std::array<QLabel*, 5> ResAvail{};
    std::array<QLabel*, 5> Harvest{};

signals:
    // A click on a harvest box that takes one (step 1, a harvest possible).
    void HarvestClicked(int resource);
    // The title: clicked, or pressed with the left button (dragging may follow).
    void TitleClicked();
    void TitlePressed(QPoint globalPos);
    void TitleDragged(QPoint globalPos);
    // The pointer reached the card or one of its parts.
    void Entered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    QLabel* Make(const QString& name, QRect geometry);
    QString key_;
    std::optional<citycard::CityCardView> shown_;
    std::array<bool, 5> clickable_{};
    bool titlePressed_ = false;
};
