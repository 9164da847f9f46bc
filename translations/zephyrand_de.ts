<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Announcer</name>
    <message>
        <source>capital %1</source>
        <extracomment>A capital letter as a screen reader spells it: %1 is the letter.</extracomment>
        <translation>groß %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the letters spelt</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Play in &lt;folder&gt;: its sounds and save file (created when missing).</source>
        <translation>In &lt;Ordner&gt; spielen: mit seinen Tönen und seiner Spielstanddatei (angelegt, wenn sie fehlen).</translation>
    </message>
    <message>
        <source>folder</source>
        <comment>the value of --game-folder</comment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>A typing game: type the letter strings shown to earn coins, and spend them on aliens.</source>
        <translation>Ein Tippspiel: Tippe die gezeigten Buchstabenfolgen, verdiene Münzen und gib sie für Aliens aus.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Your latest progress could not be saved.</source>
        <translation>Dein letzter Spielstand konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Quit without saving it?</source>
        <translation>Ohne Speichern beenden?</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Standard Alien</source>
        <translation>Standard-Alien</translation>
    </message>
    <message>
        <source>Mutant Standard Alien</source>
        <translation>Mutiertes Standard-Alien</translation>
    </message>
    <message>
        <source>Giant Alien</source>
        <translation>Riesen-Alien</translation>
    </message>
    <message>
        <source>Mutant Giant Alien</source>
        <translation>Mutiertes Riesen-Alien</translation>
    </message>
    <message>
        <source>Words %1 to %2 letters long.</source>
        <translation>Wörter mit %1 bis %2 Buchstaben.</translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>Back</source>
        <comment>the button that leaves the screen</comment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>ModalDialogs</name>
    <message>
        <source>Application Error</source>
        <translation>Programmfehler</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>a box&apos;s title</comment>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>ShopRow</name>
    <message>
        <source>%1, %2</source>
        <extracomment>A shop button&apos;s name for screen readers: %1 what it does, %2 its price.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>ShopScreen</name>
    <message>
        <source>Zephyrand – %1</source>
        <extracomment>A shop&apos;s window title and screen reader name; %1 is the shop&apos;s title.</extracomment>
        <translation>Zephyrand – %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A total as a screen reader speaks it: %1 its caption without the colon, %2 the number.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the totals spoken</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Zephyrand – Home</source>
        <extracomment>The home window&apos;s title and the name screen readers give it.</extracomment>
        <translation>Zephyrand – Start</translation>
    </message>
    <message>
        <source>Please note that this game is still in development and none of the things you see now is final work. We still have a lot of things to do, change and improve in the game.

If you have any ideas on how we can improve the game, then please make sure to contact us and let us know. Thanks!</source>
        <translation>Bitte beachte, dass dieses Spiel noch in Entwicklung ist und nichts von dem, was du jetzt siehst, schon fertig ist. Wir haben noch viel zu tun, zu ändern und zu verbessern.

Wenn du Ideen hast, wie wir das Spiel verbessern können, melde dich bei uns und sag es uns. Danke!</translation>
    </message>
    <message>
        <source>Home</source>
        <comment>tab</comment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Profile</source>
        <comment>tab</comment>
        <translation>Profil</translation>
    </message>
    <message>
        <source>About</source>
        <comment>tab</comment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Choose a difficulty:</source>
        <translation>Wähle einen Schwierigkeitsgrad:</translation>
    </message>
    <message>
        <source>Enter a Player Name</source>
        <translation>Gib einen Spielernamen ein</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Spielername:</translation>
    </message>
    <message>
        <source>Total Coins:</source>
        <translation>Münzen:</translation>
    </message>
    <message>
        <source>Get more coins</source>
        <translation>Mehr Münzen holen</translation>
    </message>
    <message>
        <source>Total Aliens:</source>
        <translation>Aliens:</translation>
    </message>
    <message>
        <source>Get more aliens</source>
        <translation>Mehr Aliens holen</translation>
    </message>
    <message>
        <source>Get more</source>
        <comment>coins or aliens</comment>
        <translation>Mehr holen</translation>
    </message>
    <message>
        <source>Enable capital letters for 100 coins bonus:</source>
        <translation>Großbuchstaben für 100 Bonusmünzen:</translation>
    </message>
    <message>
        <source>Sounds:</source>
        <translation>Töne:</translation>
    </message>
    <message>
        <source>Sounds</source>
        <comment>the switch that plays or silences the sounds</comment>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>1.0.1 Beta</source>
        <translation>1.0.1 Beta</translation>
    </message>
    <message>
        <source>Developed by: </source>
        <translation>Entwickelt von: </translation>
    </message>
    <message>
        <source>Lead Developer:</source>
        <translation>Projektleitung:</translation>
    </message>
    <message>
        <source>Logo:</source>
        <translation>Logo:</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>the About tab&apos;s note to players</comment>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>When you press [OK] the game will start! Good Luck!</source>
        <translation>Wenn du [OK] drückst, geht das Spiel los! Viel Glück!</translation>
    </message>
    <message>
        <source>Type the words in the shortest time possible! You have 90 seconds. Earn coins by typing correctly and use it to buy aliens.</source>
        <translation>Tippe die Wörter so schnell wie möglich! Du hast 90 Sekunden. Verdiene Münzen mit jedem richtig getippten Wort und kaufe dir damit Aliens.</translation>
    </message>
    <message>
        <source>Congratulations! You earned %1 coins.</source>
        <translation>Glückwunsch! Du hast %1 Münzen verdient.</translation>
    </message>
    <message>
        <source>Zephyrand – Typing</source>
        <translation>Zephyrand – Tippen</translation>
    </message>
    <message>
        <source>Word to type</source>
        <translation>Zu tippendes Wort</translation>
    </message>
    <message>
        <source>Typing Easy</source>
        <translation>Tippen: Leicht</translation>
    </message>
    <message>
        <source>Coins:</source>
        <translation>Münzen:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Get More Coins</source>
        <translation>Mehr Münzen</translation>
    </message>
    <message>
        <source>Choose how you would like to earn extra coins.</source>
        <translation>Wähle, wie du dir zusätzliche Münzen verdienen möchtest.</translation>
    </message>
    <message>
        <source>You do not have enough coins to buy this upgrade</source>
        <translation>Du hast nicht genug Münzen für dieses Upgrade</translation>
    </message>
    <message>
        <source>Coming Soon!</source>
        <translation>Demnächst!</translation>
    </message>
    <message>
        <source>GO</source>
        <comment>a button that goes to an offer</comment>
        <translation>LOS</translation>
    </message>
    <message>
        <source>Earn by tapping Earth</source>
        <translation>Erde antippen und verdienen</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <comment>a button that buys the next tapping power level</comment>
        <translation>Upgrade</translation>
    </message>
    <message>
        <source>Upgrade Tapping Power</source>
        <translation>Klickkraft verbessern</translation>
    </message>
    <message>
        <source>Upgrade tapping power</source>
        <translation>Klickkraft verbessern</translation>
    </message>
    <message>
        <source>Like us on Facebook</source>
        <translation>Like uns auf Facebook</translation>
    </message>
    <message>
        <source>Follow us on Twitter</source>
        <translation>Folge uns auf Twitter</translation>
    </message>
    <message>
        <source>Buy</source>
        <comment>a button that buys coins for money</comment>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>Buy more</source>
        <comment>coins, for money</comment>
        <extracomment>What a screen reader says for &quot;10000 coins = $5&quot;.</extracomment>
        <translation>Mehr kaufen</translation>
    </message>
    <message>
        <source>10000 coins = $5</source>
        <translation>10000 Münzen = 5 $</translation>
    </message>
    <message>
        <source>10000 coins for $5</source>
        <translation>10000 Münzen für 5 $</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Zephyrand – Tapping</source>
        <translation>Zephyrand – Antippen</translation>
    </message>
    <message>
        <source>Tap aliens to collect coins.</source>
        <translation>Tippe Aliens an, um Münzen zu sammeln.</translation>
    </message>
    <message>
        <source>Coins of this visit</source>
        <translation>Münzen dieses Besuchs</translation>
    </message>
    <message>
        <source>Earth</source>
        <comment>the planet the player taps</comment>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Tap the Earth</source>
        <translation>Tippe die Erde an</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Get More Aliens</source>
        <translation>Mehr Aliens</translation>
    </message>
    <message>
        <source>Choose how you would like to get more aliens.</source>
        <translation>Wähle, wie du mehr Aliens bekommen möchtest.</translation>
    </message>
    <message>
        <source>You do not have enough coins to buy this alien</source>
        <translation>Du hast nicht genug Münzen, um dieses Alien zu kaufen</translation>
    </message>
    <message>
        <source>Buy</source>
        <comment>a button that buys one alien</comment>
        <translation>Kaufen</translation>
    </message>
    <message>
        <source>Buy %1</source>
        <extracomment>A buy button&apos;s name for screen readers; %1 is the alien&apos;s name.</extracomment>
        <translation>%1 kaufen</translation>
    </message>
</context>
<context>
    <name>TotalsBar</name>
    <message>
        <source>Total Coins:</source>
        <translation>Münzen:</translation>
    </message>
    <message>
        <source>Total Aliens:</source>
        <translation>Aliens:</translation>
    </message>
</context>
</TS>
