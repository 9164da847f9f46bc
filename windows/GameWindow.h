#pragma once

#include <QWidget>

// The rules every screen of the game shares: the caption, a black page of
// 522 × 574, placement when first shown, opening over the other screens and
// leaving again, and the hooks run when a screen is shown or closed.
class GameWindow : public QWidget
{
    Q_OBJECT

public:
    enum class Placement { CentredOnDesktop, CentredOverMainWindow };

    static constexpr QSize ClientSize{522, 574};

    explicit GameWindow(Placement placement, QWidget *parent = nullptr);
    ~GameWindow() override;

    // Shows the screen over the others and runs its show hook; a screen that
    // is already shown is only brought to the front.
    void Open();
    // Hides the screen without running its close hook; it keeps its texts.
    void Leave();

    // Closing the main window ends the game.
    void makeMainWindow();
    static GameWindow *mainWindow();

    // The screen the player is at: the one last opened or activated. A newly
    // opened screen counts at once, before the desktop gets round to
    // activating it, so the boxes it shows belong to it.
    static GameWindow *screenInFront();

    // Brings the game to the player: the topmost open screen (the one last
    // opened of those still open) comes to the front with the keyboard where
    // it was in it, and screens the player minimized come back under it.
    // Nothing is shown that was not open.
    static void bringTopScreenForward();

    // Where a window first goes: its whole frame inside the screen's free
    // area, centred on `centre` when it fits, else shrunk to that area and put
    // at its top-left. Gives the client area's geometry.
    static QRect firstPlacement(QSize clientSize, QMargins frameMargins, QRect available,
                                QPoint centre);

    // The desktop puts the windows where it likes, whatever place the game
    // asks for (Wayland).
    static bool desktopPlacesWindows();

protected:
    virtual void FormShow() {}
    // Runs when the player closes the window; an error keeps it open.
    virtual void FormClose() {}

    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeForFirstShowing();
    void placeWithin(QMargins frameMargins);
    GameWindow *screenUnderneath() const;
    void keepOver(GameWindow *underneath);
    void comeBackWhereLeft();
    void belongTo(GameWindow *underneath);
    void giveBackImagesOfCoveredScreens();
    void giveBackImage();
    void putOnTop();

    Placement m_placement;
    bool m_placed = false;
    // The desktop has told the frame around the window.
    bool m_frameSeen = false;
    bool m_imageGivenBack = false;
    // Where the player left the screen: the client area's place and size.
    QRect m_leftAt;
};
