#pragma once

#include "game_test.h"

// The whole game, just past its start button.
struct Hub : GameTest {
    Hub() { passStart(); }

    void passStart() { run("await start2\ntap start2\nawait screen KXWelcome"); }
};
