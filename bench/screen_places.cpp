#include "GameSession.h"

#include "widgets/ClickablePicture.h"
#include "widgets/TypingLineEdit.h"
#include "screens/Unit_GetMoreAliens.h"
#include "screens/Unit_GetMoreCoins.h"
#include "screens/Unit_Home.h"
#include "screens/Unit_TapAliens.h"
#include "screens/Unit_Typing.h"

#include <QApplication>
#include <QLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <cstdio>

// Where a scripted player clicks: the centre of each element the benchmark
// session uses, in the coordinates of its screen's window, one "name x y" a
// line. Worked out by the game's own layout, so the session needs no screen
// reader (whose bridge would add to the memory being measured).

namespace {

void print(const char *name, QWidget *element, QPoint centre)
{
    const QPoint place = element->mapTo(element->window(), centre);
    std::printf("%s %d %d\n", name, place.x(), place.y());
}

void print(const char *name, QWidget *element)
{
    print(name, element, element->rect().center());
}

void printTab(const char *name, int index)
{
    QTabBar *tabs = Form1->TabControl1->tabBar();
    print(name, tabs, tabs->tabRect(index).center());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    GameSession game;
    game.start();
    for (GameWindow *screen : std::initializer_list<GameWindow *>{Form2, Form3, Form4, Form5})
        screen->Open();

    printTab("home_tab", 0);
    printTab("profile_tab", 1);
    print("easy", Form1->Button1);
    print("coin_shop", Form1->Button5);
    print("alien_shop", Form1->Button4);
    print("word_entry", Form2->WordEdit);
    print("typing_back", Form2->Button1);
    print("upgrade", Form3->Button7);
    print("go_tapping", Form3->Button3);
    print("coin_shop_back", Form3->Button1);
    print("earth", Form4->Image3);
    print("tapping_back", Form4->Button1);
    print("buy_standard_alien", Form5->Button3);
    print("alien_shop_back", Form5->Button1);
    // The profile page lays out its widgets once it is shown.
    Form1->TabControl1->setCurrentIndex(1);
    Form1->TabControl1->currentWidget()->layout()->activate();
    print("name_field", Form1->PlayerName);
    return 0;
}
