#include "GameSession.h"

#include "screens/Screens.h"
#include "screens/Unit_Home.h"

GameSession::GameSession() = default;

GameSession::~GameSession()
{
    DestroyScreens();
}

void GameSession::start()
{
    CreateScreens();
    Form1->Open();
}
