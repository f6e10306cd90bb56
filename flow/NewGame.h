#pragma once

// "&New": the New Game sequence from the players' choices to the first placement.

class MainFlow;

// Returns whether a new game started; cancelling a dialog or refusing a small map starts none.
bool NewGame(MainFlow& flow);
