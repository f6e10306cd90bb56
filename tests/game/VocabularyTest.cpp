/*
 * Pins the lookup tables the game reads by index. Names, symbols, colours, status texts and
 * tutorial titles give an empty string, or black, for an index out of range. Each terrain has a
 * slot resource, or -1 where there is none. Each skill has a bit mask of the resources it can
 * produce.
 */
#include "game/Vocabulary.h"

#include <gtest/gtest.h>

using namespace vocab;

TEST(Vocabulary, NamesAndOutOfRangeLookups)
{
    EXPECT_EQ(ResourceName(0), "Food");
    EXPECT_EQ(ResourceName(4), "Energy");
    EXPECT_EQ(ResourceName(5), "");
    EXPECT_EQ(ResourceName(-1), "");
    EXPECT_EQ(SkillName(0), "Privileged");
    EXPECT_EQ(SkillName(2), "Primitive");
    EXPECT_EQ(GameTypeName(2), "Making Money");
    EXPECT_EQ(MineralSymbol(9), "Al");
    EXPECT_EQ(EnergySymbol(0), "");
    EXPECT_EQ(EnergySymbol(3), "C");
    EXPECT_EQ(PlayerColor(4), QColor(255, 0, 255));
    EXPECT_EQ(PlayerColor(6), QColor(Qt::black));
    EXPECT_EQ(QColor(Resources[Energy].LabelText), QColor(Qt::white));
}

TEST(Vocabulary, TerrainSlotsGiveTheirResource)
{
    EXPECT_EQ(Terrains[Ocean].SlotResource, Food);
    EXPECT_EQ(Terrains[Farmland].SlotResource, Fiber);
    EXPECT_EQ(Terrains[Prairie].SlotResource, Fiber);
    EXPECT_EQ(Terrains[Forest].SlotResource, Wood);
    EXPECT_EQ(Terrains[Desert].SlotResource, -1);
    EXPECT_EQ(Terrains[Mountains].SlotResource, -1);
}

TEST(Vocabulary, SkillsProduceWhatTheirCardsSay)
{
    // Bit k stands for resource k, with Food as bit 0: Privileged has all five bits, Pioneer the
    // lowest three, and Primitive bits 0 and 2.
    EXPECT_EQ(Skills[Privileged].ProducibleResources, 0b11111u);
    EXPECT_EQ(Skills[Pioneer].ProducibleResources, 0b00111u);
    EXPECT_EQ(Skills[Primitive].ProducibleResources, 0b00101u);
    EXPECT_EQ(QString(Skills[Pioneer].DrawCardText), QString(Skills[Pioneer].CardText))
        << "the card drawn reads as the city's card, prairie spelled right";
    EXPECT_EQ(QString(Skills[Primitive].TwoHarvests), "15,000 people for 2 harvests");
}

TEST(Vocabulary, StatusTextsAndTutorialTitles)
{
    // Status texts run from 0 to 14 with none for mode 0, and tutorial titles run from 0 to 13.
    EXPECT_EQ(StatusText(0), "");
    EXPECT_EQ(StatusText(1), "Choose New from the Game menu to begin");
    EXPECT_EQ(StatusText(14), "Click one of the President's cities to become the Capitol");
    EXPECT_FALSE(IsStatusMode(15));
    EXPECT_FALSE(IsStatusMode(-1));
    EXPECT_EQ(TutorialCardTitle(0), "Choose a City Location");
    EXPECT_EQ(TutorialCardTitle(13), "Autonomy Score Calculation");
    EXPECT_EQ(TutorialCardTitle(14), "");
    // Each of the four action modes must point at a status mode that has text.
    for (int m = 0; m < 4; ++m)
        EXPECT_FALSE(StatusText(ActionModes[m].StatusMode).isEmpty());
}
