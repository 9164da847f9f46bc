/*
 * Builds and frees the five screens held in the global pointers Form1 to Form5.
 */
#include "screens/Screens.h"

#include "screens/Unit_GetMoreAliens.h"
#include "screens/Unit_GetMoreCoins.h"
#include "screens/Unit_Home.h"
#include "screens/Unit_TapAliens.h"
#include "screens/Unit_Typing.h"

namespace {

template <typename Screen>
void destroy(Screen *&screen)
{
    delete screen;
    // The pointer is taken by reference, so the global itself becomes null and a repeated
    // DestroyScreens deletes nothing.
    screen = nullptr;
}

} // namespace

void CreateScreens()
{
    Form1 = new TForm1;
    Form1->makeMainWindow();
    Form2 = new TForm2;
    Form3 = new TForm3;
    Form4 = new TForm4;
    Form5 = new TForm5;
}

void DestroyScreens()
{
    destroy(Form5);
    destroy(Form4);
    destroy(Form3);
    destroy(Form2);
    destroy(Form1);
}
