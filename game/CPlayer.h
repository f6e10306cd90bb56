/*
 * Declares CPlayer as a plain value type: one seat's name, colour, money and balance, plus flat
 * tables indexed by kind, city and generation. The private static index helpers bound-check every
 * table access and flatten it to one index. Equality is the default memberwise one, so two players
 * compare equal only when every table entry and every raw text field match, padding included.
 */
#pragma once

#include "game/Vocabulary.h"

#include <QString>
#include <array>
#include <cstdint>

// One seat's records: name and colour, money, and the per-city, per-generation tables the
// scores are computed from. Tables take (kind or resource, city 1..3, generation 1..3); an index
// outside those bounds raises error 9.
class CPlayer {
public:
    CPlayer();

    // Name: trimmed on reading; NameField is the raw 15 characters.
    QString Name() const;
    // The stored text, cut or blank-padded to PlayerNameWidth, or code-0 characters if it was
    // never set.
    QString NameField() const { return name_; }
    void SetName(const QString& value);

    int16_t Color() const { return color_; }
    void SetColor(int16_t v) { color_ = v; }

    int16_t WorkersAllocated(int kind, int city, int generation) const;
    void SetWorkersAllocated(int kind, int city, int generation, int16_t v);
    int16_t ResourcesProduced(int resource, int city, int generation) const;
    void SetResourcesProduced(int resource, int city, int generation, int16_t v);
    int16_t CityWealth(int city, int generation) const;
    void SetCityWealth(int city, int generation, int16_t v);
    int16_t ResourceScore(int city, int generation) const;
    void SetResourceScore(int city, int generation, int16_t v);
    int16_t Population(int city, int generation) const;
    void SetPopulation(int city, int generation, int16_t v);
    int16_t CitySkill(int city, int generation) const;
    void SetCitySkill(int city, int generation, int16_t v);

    QString CityLocation(int city, int generation) const;
    QString CityLocField(int city, int generation) const;
    void SetCityLocation(int city, int generation, const QString& value);

    int32_t CashPoints(int generation) const;
    void SetCashPoints(int generation, int32_t v);
    int32_t Debt(int generation) const;
    void SetDebt(int generation, int32_t v);

    int32_t Money() const { return money_; }
    void SetMoney(int32_t v) { money_ = v; }

    int16_t SellingPrice(int resource, int city, int generation) const;
    void SetSellingPrice(int resource, int city, int generation, int16_t v);

    int32_t Balance() const { return balance_; }
    void SetBalance(int32_t v) { balance_ = v; }

    bool operator==(const CPlayer&) const = default;

private:
    // C and G size every table and the flattened index, so changing these counts in vocab resizes
    // all the arrays together.
    static constexpr int C = vocab::CitiesPerPlayer;
    static constexpr int G = vocab::Generations;
    using CityGen16 = std::array<int16_t, C * G>;
    // Static, since the index depends only on the constants and the arguments, never on a player's
    // data.
    static int CityGen(int city, int generation);
    static int KindCityGen(int kind, int kinds, int city, int generation);
    static int Gen(int generation);

    QString name_;
    int16_t color_ = 0;
    // Sized WorkerKindCount * C * G, and indexed with kinds checked against WorkerKindCount
    // instead of ResourceCount.
    std::array<int16_t, vocab::WorkerKindCount * C * G> workersAllocated_{};
    std::array<int16_t, vocab::ResourceCount * C * G> resourcesProduced_{};
    CityGen16 cityWealth_{};
    CityGen16 resourceScore_{};
    CityGen16 population_{};
    CityGen16 citySkill_{};
    // Raw LocationWidth texts; the constructor fills every entry with an unset field.
    std::array<QString, C * G> cityLocation_;
    std::array<int32_t, G> cashPoints_{};
    std::array<int32_t, G> debt_{};
    // Money and balance are single values, not kept per generation.
    int32_t money_ = 0;
    std::array<int16_t, vocab::ResourceCount * C * G> sellingPrice_{};
    int32_t balance_ = 0;
};
