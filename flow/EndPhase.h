#pragma once

// Ending a step once the players agree: placement ends with the Bank and Capitol, production
// runs with the election after it, and the generation ends with upkeep, money and scores, then
// the next generation or the end of the game.

class MainFlow;

// "End &Phase", the Action menu's end entry and the toolbar's "End Phase".
void EndPhase(MainFlow& flow);

// The game is over: scores stay for viewing, the board is cleared and its deposits restored.
void GameOver(MainFlow& flow);

// Cities marked by an auction ("*" after the location) lose the mark.
void ClearCityMarks(MainFlow& flow);
