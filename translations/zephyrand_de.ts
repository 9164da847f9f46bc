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
    <name>GameFigures</name>
    <message>
        <source>Speed: %1</source>
        <extracomment>The running game&apos;s speed under the entry; %1 is &quot;112 characters a minute (22 words)&quot;.</extracomment>
        <translation>Tempo: %1</translation>
    </message>
    <message>
        <source>Accuracy: %1</source>
        <extracomment>The running game&apos;s accuracy under the entry; %1 is &quot;96%&quot;.</extracomment>
        <translation>Genauigkeit: %1</translation>
    </message>
    <message>
        <source>This game: %1, %2 right, %3 strings.</source>
        <extracomment>%1 is the speed (&quot;112 characters a minute (22 words)&quot;), %2 the accuracy (&quot;96%&quot;), %3 the strings typed.</extracomment>
        <translation>Dieses Spiel: %1, %2 richtig, %3 Buchstabenfolgen.</translation>
    </message>
    <message>
        <source>Missed most: %1.</source>
        <extracomment>%1 is the letters missed most often (&quot;e, T, q&quot;).</extracomment>
        <translation>Am häufigsten verfehlt: %1.</translation>
    </message>
    <message>
        <source>Your first game on %1: the best to beat.</source>
        <extracomment>%1 is the difficulty (&quot;Easy&quot;).</extracomment>
        <translation>Dein erstes Spiel (%1): die Bestleistung, die es zu schlagen gilt.</translation>
    </message>
    <message>
        <source>A new best speed and accuracy on %1!</source>
        <extracomment>%1 is the difficulty (&quot;Easy&quot;).</extracomment>
        <translation>Neue Bestleistung bei Tempo und Genauigkeit (%1)!</translation>
    </message>
    <message>
        <source>A new best speed on %1!</source>
        <extracomment>%1 is the difficulty (&quot;Easy&quot;).</extracomment>
        <translation>Neue Bestleistung beim Tempo (%1)!</translation>
    </message>
    <message>
        <source>A new best accuracy on %1!</source>
        <extracomment>%1 is the difficulty (&quot;Easy&quot;).</extracomment>
        <translation>Neue Bestleistung bei der Genauigkeit (%1)!</translation>
    </message>
    <message>
        <source>Best on %1: %2 characters a minute, %3 right.</source>
        <extracomment>%1 is the difficulty (&quot;Easy&quot;), %2 a speed in characters a minute, %3 an accuracy (&quot;96%&quot;).</extracomment>
        <translation>Bestleistung (%1): %2 Zeichen pro Minute, %3 richtig.</translation>
    </message>
    <message>
        <source>This game could not be added to your history.</source>
        <translation>Dieses Spiel konnte nicht in deinen Verlauf aufgenommen werden.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Dieses Spiel</translation>
    </message>
    <message>
        <source>Against your best</source>
        <translation>Im Vergleich zu deiner Bestleistung</translation>
    </message>
    <message>
        <source>Letters missed</source>
        <translation>Verfehlte Buchstaben</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>A blank typed, as a screen reader says it.</extracomment>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>%1, one too many</source>
        <extracomment>What a screen reader says for a letter typed past the end of the string: %1 is the letter.</extracomment>
        <translation>%1, eins zu viel</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>What a screen reader says, once, for each wrong letter: %1 the letter typed, %2 the letter wanted.</extracomment>
        <translation>%1 statt %2</translation>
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
    <name>ProgressChart</name>
    <message>
        <source>%1%</source>
        <extracomment>A mark of the chart&apos;s accuracy scale: 0% to 100%.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>d MMM</source>
        <extracomment>How a day is written under the chart&apos;s axis of games, in QDate::toString&apos;s format (&quot;3 Jan&quot;); short.</extracomment>
        <translation>d.M.</translation>
    </message>
    <message>
        <source>Speed, characters a minute</source>
        <extracomment>The chart&apos;s key for the lines of speeds, on the scale at its left.</extracomment>
        <translation>Tempo, Zeichen pro Minute</translation>
    </message>
    <message>
        <source>Accuracy, percent right</source>
        <extracomment>The chart&apos;s key for the lines of accuracies, on the scale at its right.</extracomment>
        <translation>Genauigkeit, Prozent richtig</translation>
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
    <name>StatisticsPage</name>
    <message>
        <source>No games played yet. Finish a 90-second game and your speed and accuracy show here.</source>
        <translation>Noch keine Spiele gespielt. Beende ein 90-Sekunden-Spiel, dann stehen hier dein Tempo und deine Genauigkeit.</translation>
    </message>
    <message>
        <source>Games played: %1</source>
        <translation>Gespielte Spiele: %1</translation>
    </message>
    <message>
        <source>Last game (%1): %2, %3 right.</source>
        <extracomment>%1 is the difficulty, %2 the speed (&quot;112 characters a minute (22 words)&quot;), %3 the accuracy (&quot;96%&quot;).</extracomment>
        <translation>Letztes Spiel (%1): %2, %3 richtig.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A figure as a screen reader speaks it: %1 what it is (&quot;Best speed on Easy&quot;), %2 the figure.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 characters a minute</source>
        <extracomment>A speed in the chart&apos;s summary for screen readers.</extracomment>
        <translation>%1 Zeichen pro Minute</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <comment>accuracy</comment>
        <extracomment>An accuracy range in the chart&apos;s summary for screen readers: %1 and %2 are percentages (&quot;60%&quot;).</extracomment>
        <translation>von %1 bis %2</translation>
    </message>
    <message>
        <source>from %1 to %2 characters a minute</source>
        <extracomment>A speed range in the chart&apos;s summary for screen readers: %1 and %2 are characters a minute.</extracomment>
        <translation>von %1 bis %2 Zeichen pro Minute</translation>
    </message>
    <message>
        <source> Accuracy %1, %2 in the last game typed.</source>
        <extracomment>Follows the chart&apos;s summary: %1 is the range of accuracies (&quot;from 60% to 100%&quot;), %2 a percentage.</extracomment>
        <translation> Genauigkeit %1, %2 im letzten Spiel mit getippten Buchstaben.</translation>
    </message>
    <message>
        <source>Your best per difficulty:</source>
        <translation>Deine Bestwerte je Schwierigkeit:</translation>
    </message>
    <message>
        <source>Games</source>
        <comment>column</comment>
        <extracomment>A column heading of the table of bests: the number of games played on each difficulty.</extracomment>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Best speed</source>
        <extracomment>A column heading of the table of bests; short: the table must fit the window.</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Best accuracy</source>
        <extracomment>A column heading of the table of bests; short: the table must fit the window.</extracomment>
        <translation>Genauigkeit</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Letztes Spiel</translation>
    </message>
    <message>
        <source>Letters missed most</source>
        <translation>Am häufigsten verfehlte Buchstaben</translation>
    </message>
    <message>
        <source>Chart of speed and accuracy</source>
        <translation>Diagramm von Tempo und Genauigkeit</translation>
    </message>
    <message>
        <source>Games on %1</source>
        <translation>Spiele (%1)</translation>
    </message>
    <message>
        <source>%1 a minute</source>
        <extracomment>A best speed in the table of bests: characters a minute.</extracomment>
        <translation>%1 pro Minute</translation>
    </message>
    <message>
        <source>Best speed on %1</source>
        <translation>Bestes Tempo (%1)</translation>
    </message>
    <message>
        <source>Best accuracy on %1</source>
        <translation>Beste Genauigkeit (%1)</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Gespielte Spiele</translation>
    </message>
    <message>
        <source>The games played before this start cannot be shown: %1.</source>
        <extracomment>%1 is why, in English as every file error: &quot;Cannot read TypingHistory.txt: it is not a regular file&quot;.</extracomment>
        <translation>Die vor diesem Start gespielten Spiele können nicht gezeigt werden: %1.</translation>
    </message>
    <message>
        <source>Earlier games</source>
        <translation>Frühere Spiele</translation>
    </message>
    <message>
        <source>Missed most in your last game: %1.</source>
        <extracomment>%1 is the letters (&quot;e, T, q&quot;).</extracomment>
        <translation>In deinem letzten Spiel am häufigsten verfehlt: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Missed most in your last %n games: %1.</source>
        <extracomment>%n is the number of games, two or more; %1 the letters (&quot;e, T, q&quot;).</extracomment>
        <translation>
            <numerusform>In deinem letzten Spiel am häufigsten verfehlt: %1.</numerusform>
            <numerusform>In deinen letzten %n Spielen am häufigsten verfehlt: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your last game:</source>
        <translation>Dein letztes Spiel:</translation>
    </message>
    <message numerus="yes">
        <source>Your last %n games, the newest on the right:</source>
        <extracomment>%n is the number of games, two or more.</extracomment>
        <translation>
            <numerusform>Dein letztes Spiel:</numerusform>
            <numerusform>Deine letzten %n Spiele, das neueste rechts:</numerusform>
        </translation>
    </message>
    <message>
        <source>Last game. Speed %1.</source>
        <extracomment>The chart&apos;s summary for screen readers, of one game: %1 its speed (&quot;33 characters a minute&quot;).</extracomment>
        <translation>Letztes Spiel. Tempo %1.</translation>
    </message>
    <message numerus="yes">
        <source>Last %n games. Speed %1, %2 in the first of them and %3 in the last.</source>
        <extracomment>The chart&apos;s summary for screen readers: %n is the number of games (two or more), %1 the range of speeds (&quot;from 33 to 46 characters a minute&quot;), %2 and %3 speeds in characters a minute.</extracomment>
        <translation>
            <numerusform>Letztes Spiel. Tempo %1, %2 im ersten davon und %3 im letzten.</numerusform>
            <numerusform>Letzte %n Spiele. Tempo %1, %2 im ersten davon und %3 im letzten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n on %1</source>
        <extracomment>How many of the chart&apos;s games were of a difficulty, for screen readers: %n games, %1 the difficulty.</extracomment>
        <translation>
            <numerusform>%n Spiel (%1)</numerusform>
            <numerusform>%n Spiele (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the counts of games</comment>
        <extracomment>Between the counts of games of each difficulty in the chart&apos;s summary (&quot;10 on Easy, 12 on Hard&quot;).</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source> Played on %1: %2.</source>
        <extracomment>Follows the chart&apos;s summary: %1 is a day (&quot;3 Jan&quot;), %2 the games of each difficulty (&quot;10 on Easy&quot;).</extracomment>
        <translation> Gespielt am %1: %2.</translation>
    </message>
    <message>
        <source> Played from %1 to %2: %3.</source>
        <extracomment>Follows the chart&apos;s summary: %1 and %2 are days (&quot;3 Jan&quot;), %3 the games of each difficulty (&quot;10 on Easy&quot;).</extracomment>
        <translation> Gespielt vom %1 bis %2: %3.</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>A blank typed in place of a letter, in the list of the letters typed instead.</extracomment>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>No key missed in your last game.</source>
        <translation>Keine Taste in deinem letzten Spiel verfehlt.</translation>
    </message>
    <message numerus="yes">
        <source>No key missed in your last %n games.</source>
        <translation>
            <numerusform>Keine Taste in deinen letzten %n Spielen verfehlt.</numerusform>
            <numerusform>Keine Taste in deinen letzten %n Spielen verfehlt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keys missed most in your last game:</source>
        <translation>Am häufigsten verfehlte Tasten in deinem letzten Spiel:</translation>
    </message>
    <message numerus="yes">
        <source>Keys missed most in your last %n games:</source>
        <translation>
            <numerusform>Am häufigsten verfehlte Tasten in deinen letzten %n Spielen:</numerusform>
            <numerusform>Am häufigsten verfehlte Tasten in deinen letzten %n Spielen:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 missed, %3 of %4 times</source>
        <extracomment>A key missed most: %1 its letter, %2 its miss rate (&quot;12%&quot;), %3 its misses, %4 the times it was to be typed.</extracomment>
        <translation>%1: %2 verfehlt, %3 von %4 Mal</translation>
    </message>
    <message>
        <source>; typed instead: %1</source>
        <extracomment>Follows a key missed most: %1 the characters typed in its place most often (&quot;r, w&quot;).</extracomment>
        <translation>; stattdessen getippt: %1</translation>
    </message>
    <message>
        <source>No key timed yet: each key&apos;s speed shows after your next game.</source>
        <translation>Noch keine Taste gemessen: das Tempo jeder Taste zeigt sich nach deinem nächsten Spiel.</translation>
    </message>
    <message>
        <source>Slowest keys in your last game:</source>
        <translation>Langsamste Tasten in deinem letzten Spiel:</translation>
    </message>
    <message numerus="yes">
        <source>Slowest keys in your last %n games:</source>
        <translation>
            <numerusform>Langsamste Tasten in deinen letzten %n Spielen:</numerusform>
            <numerusform>Langsamste Tasten in deinen letzten %n Spielen:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 milliseconds after the letter before, on average.</source>
        <extracomment>A slowest key: %1 its letter, %2 the milliseconds on average from the right letter before it.</extracomment>
        <translation>%1: im Schnitt %2 Millisekunden nach dem Buchstaben davor.</translation>
    </message>
    <message>
        <source>Chart</source>
        <comment>the view of the last games&apos; chart</comment>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Misses</source>
        <comment>the view of the keys by misses</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>the view of the keys by speed</comment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Show the chart of your last games</source>
        <translation>Den Verlauf deiner letzten Spiele zeigen</translation>
    </message>
    <message>
        <source>Show your keys coloured by misses</source>
        <translation>Deine Tasten nach Fehlern gefärbt zeigen</translation>
    </message>
    <message>
        <source>Show your keys coloured by speed</source>
        <translation>Deine Tasten nach Tempo gefärbt zeigen</translation>
    </message>
    <message>
        <source>Worst keys</source>
        <translation>Schwächste Tasten</translation>
    </message>
    <message>
        <source>Practice of weak letters was on: more of the letters you missed were dealt.</source>
        <translation>Das Üben schwacher Buchstaben war an: deine verfehlten Buchstaben kamen öfter.</translation>
    </message>
    <message>
        <source>Your keys&apos; figures show here after your next game.</source>
        <translation>Die Werte deiner Tasten zeigen sich hier nach deinem nächsten Spiel.</translation>
    </message>
    <message>
        <source>Your keys by speed</source>
        <translation>Deine Tasten nach Tempo</translation>
    </message>
    <message>
        <source>Your keys by misses</source>
        <translation>Deine Tasten nach Fehlern</translation>
    </message>
    <message>
        <source>Green keys are your fastest, red ones your slowest. %1</source>
        <extracomment>What the coloured keyboard shows, for screen readers: %1 is the worst keys with their figures.</extracomment>
        <translation>Grüne Tasten sind deine schnellsten, rote deine langsamsten. %1</translation>
    </message>
    <message>
        <source>Green keys you rarely miss, red ones you miss often. %1</source>
        <translation>Grüne Tasten verfehlst du selten, rote oft. %1</translation>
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
    <message>
        <source>Statistics</source>
        <comment>tab</comment>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>Tastatur:</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <comment>the switch that shows or hides the keyboard on the typing screen</comment>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Practice weak letters:</source>
        <translation>Schwache Buchstaben üben:</translation>
    </message>
    <message>
        <source>Practice weak letters</source>
        <comment>the switch that deals more of the letters missed</comment>
        <translation>Schwache Buchstaben üben</translation>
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
    <message>
        <source>Keyboard</source>
        <comment>the picture of the player&apos;s keyboard on the typing screen</comment>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>The key to press next is lit, with Shift for a capital.</source>
        <translation>Die nächste zu drückende Taste leuchtet, für einen Großbuchstaben mit der Umschalttaste.</translation>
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
<context>
    <name>TypingFigures</name>
    <message>
        <source>%1 characters a minute (%2 words)</source>
        <extracomment>A game&apos;s speed: %1 characters a minute, %2 words a minute.</extracomment>
        <translation>%1 Zeichen pro Minute (%2 Wörter)</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage (&quot;96%&quot;), as accuracies are shown.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
</TS>
