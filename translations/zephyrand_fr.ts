<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Announcer</name>
    <message>
        <source>capital %1</source>
        <extracomment>A capital letter as a screen reader spells it: %1 is the letter.</extracomment>
        <translation>%1 majuscule</translation>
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
        <translation>Jouer dans &lt;dossier&gt;&#xa0;: ses sons et son fichier de sauvegarde (créés s’ils manquent).</translation>
    </message>
    <message>
        <source>folder</source>
        <comment>the value of --game-folder</comment>
        <translation>dossier</translation>
    </message>
    <message>
        <source>A typing game: type the letter strings shown to earn coins, and spend them on aliens.</source>
        <translation>Un jeu de frappe&#xa0;: tape les suites de lettres affichées pour gagner des pièces, et dépense-les en aliens.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Your latest progress could not be saved.</source>
        <translation>Ta dernière progression n’a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>Quit without saving it?</source>
        <translation>Quitter sans l’enregistrer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>GameFigures</name>
    <message>
        <source>Speed: %1</source>
        <extracomment>The running game&apos;s speed under the entry; %1 is &quot;112 characters a minute (22 words)&quot;.</extracomment>
        <translation>Vitesse&#xa0;: %1</translation>
    </message>
    <message>
        <source>Accuracy: %1</source>
        <extracomment>The running game&apos;s accuracy under the entry; %1 is &quot;96%&quot;.</extracomment>
        <translation>Précision&#xa0;: %1</translation>
    </message>
    <message>
        <source>This game: %1, %2 right, %3 strings.</source>
        <extracomment>%1 is the speed (&quot;112 characters a minute (22 words)&quot;), %2 the accuracy (&quot;96%&quot;), %3 the strings typed.</extracomment>
        <translation>Cette partie&#xa0;: %1, %2 de réussite, %3 suites de lettres.</translation>
    </message>
    <message>
        <source>Missed most: %1.</source>
        <extracomment>%1 is the letters missed most often (&quot;e, T, q&quot;).</extracomment>
        <translation>Lettres les plus ratées&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Your first game on %1: the best to beat.</source>
        <extracomment>%1 is the difficulty (&quot;Easy&quot;).</extracomment>
        <translation>Ta première partie (%1)&#xa0;: le record à battre.</translation>
    </message>
    <message>
        <source>A new best speed and accuracy on %1!</source>
        <extracomment>%1 is the difficulty (&quot;Easy&quot;).</extracomment>
        <translation>Nouveau record de vitesse et de précision (%1)&#xa0;!</translation>
    </message>
    <message>
        <source>A new best speed on %1!</source>
        <extracomment>%1 is the difficulty (&quot;Easy&quot;).</extracomment>
        <translation>Nouveau record de vitesse (%1)&#xa0;!</translation>
    </message>
    <message>
        <source>A new best accuracy on %1!</source>
        <extracomment>%1 is the difficulty (&quot;Easy&quot;).</extracomment>
        <translation>Nouveau record de précision (%1)&#xa0;!</translation>
    </message>
    <message>
        <source>Best on %1: %2 characters a minute, %3 right.</source>
        <extracomment>%1 is the difficulty (&quot;Easy&quot;), %2 a speed in characters a minute, %3 an accuracy (&quot;96%&quot;).</extracomment>
        <translation>Record (%1)&#xa0;: %2 caractères par minute, %3 de réussite.</translation>
    </message>
    <message>
        <source>This game could not be added to your history.</source>
        <translation>Cette partie n’a pas pu être ajoutée à ton historique.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Accuracy</source>
        <translation>Précision</translation>
    </message>
    <message>
        <source>This game</source>
        <translation>Cette partie</translation>
    </message>
    <message>
        <source>Against your best</source>
        <translation>Par rapport à ton record</translation>
    </message>
    <message>
        <source>Letters missed</source>
        <translation>Lettres ratées</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>A blank typed, as a screen reader says it.</extracomment>
        <translation>espace</translation>
    </message>
    <message>
        <source>%1, one too many</source>
        <extracomment>What a screen reader says for a letter typed past the end of the string: %1 is the letter.</extracomment>
        <translation>%1, une de trop</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>What a screen reader says, once, for each wrong letter: %1 the letter typed, %2 the letter wanted.</extracomment>
        <translation>%1 au lieu de %2</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Standard Alien</source>
        <translation>Alien standard</translation>
    </message>
    <message>
        <source>Mutant Standard Alien</source>
        <translation>Alien standard mutant</translation>
    </message>
    <message>
        <source>Giant Alien</source>
        <translation>Alien géant</translation>
    </message>
    <message>
        <source>Mutant Giant Alien</source>
        <translation>Alien géant mutant</translation>
    </message>
    <message>
        <source>Words %1 to %2 letters long.</source>
        <translation>Mots de %1 à %2 lettres.</translation>
    </message>
</context>
<context>
    <name>HeaderBar</name>
    <message>
        <source>Back</source>
        <comment>the button that leaves the screen</comment>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>ModalDialogs</name>
    <message>
        <source>Application Error</source>
        <translation>Erreur de l’application</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>a box&apos;s title</comment>
        <translation>Erreur</translation>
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
        <translation>d/M</translation>
    </message>
    <message>
        <source>Speed, characters a minute</source>
        <extracomment>The chart&apos;s key for the lines of speeds, on the scale at its left.</extracomment>
        <translation>Vitesse, caractères par minute</translation>
    </message>
    <message>
        <source>Accuracy, percent right</source>
        <extracomment>The chart&apos;s key for the lines of accuracies, on the scale at its right.</extracomment>
        <translation>Précision, pourcentage juste</translation>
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
        <translation>%1&#xa0;: %2</translation>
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
        <translation>Aucune partie jouée pour l’instant. Termine une partie de 90 secondes et ta vitesse et ta précision s’afficheront ici.</translation>
    </message>
    <message>
        <source>Games played: %1</source>
        <translation>Parties jouées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Last game (%1): %2, %3 right.</source>
        <extracomment>%1 is the difficulty, %2 the speed (&quot;112 characters a minute (22 words)&quot;), %3 the accuracy (&quot;96%&quot;).</extracomment>
        <translation>Dernière partie (%1)&#xa0;: %2, %3 de réussite.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A figure as a screen reader speaks it: %1 what it is (&quot;Best speed on Easy&quot;), %2 the figure.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 characters a minute</source>
        <extracomment>A speed in the chart&apos;s summary for screen readers.</extracomment>
        <translation>%1 caractères par minute</translation>
    </message>
    <message>
        <source>from %1 to %2</source>
        <comment>accuracy</comment>
        <extracomment>An accuracy range in the chart&apos;s summary for screen readers: %1 and %2 are percentages (&quot;60%&quot;).</extracomment>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <source>from %1 to %2 characters a minute</source>
        <extracomment>A speed range in the chart&apos;s summary for screen readers: %1 and %2 are characters a minute.</extracomment>
        <translation>de %1 à %2 caractères par minute</translation>
    </message>
    <message>
        <source> Accuracy %1, %2 in the last game typed.</source>
        <extracomment>Follows the chart&apos;s summary: %1 is the range of accuracies (&quot;from 60% to 100%&quot;), %2 a percentage.</extracomment>
        <translation> Précision %1, %2 dans la dernière partie où tu as tapé.</translation>
    </message>
    <message>
        <source>Your best per difficulty:</source>
        <translation>Tes records par difficulté&#xa0;:</translation>
    </message>
    <message>
        <source>Games</source>
        <comment>column</comment>
        <extracomment>A column heading of the table of bests: the number of games played on each difficulty.</extracomment>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Best speed</source>
        <extracomment>A column heading of the table of bests; short: the table must fit the window.</extracomment>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Best accuracy</source>
        <extracomment>A column heading of the table of bests; short: the table must fit the window.</extracomment>
        <translation>Précision</translation>
    </message>
    <message>
        <source>Last game</source>
        <translation>Dernière partie</translation>
    </message>
    <message>
        <source>Letters missed most</source>
        <translation>Lettres les plus ratées</translation>
    </message>
    <message>
        <source>Chart of speed and accuracy</source>
        <translation>Graphique de la vitesse et de la précision</translation>
    </message>
    <message>
        <source>Games on %1</source>
        <translation>Parties (%1)</translation>
    </message>
    <message>
        <source>%1 a minute</source>
        <extracomment>A best speed in the table of bests: characters a minute.</extracomment>
        <translation>%1 par minute</translation>
    </message>
    <message>
        <source>Best speed on %1</source>
        <translation>Meilleure vitesse (%1)</translation>
    </message>
    <message>
        <source>Best accuracy on %1</source>
        <translation>Meilleure précision (%1)</translation>
    </message>
    <message>
        <source>Games played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>The games played before this start cannot be shown: %1.</source>
        <extracomment>%1 is why, in English as every file error: &quot;Cannot read TypingHistory.txt: it is not a regular file&quot;.</extracomment>
        <translation>Les parties jouées avant ce lancement ne peuvent pas être affichées : %1.</translation>
    </message>
    <message>
        <source>Earlier games</source>
        <translation>Parties précédentes</translation>
    </message>
    <message>
        <source>Missed most in your last game: %1.</source>
        <extracomment>%1 is the letters (&quot;e, T, q&quot;).</extracomment>
        <translation>Lettres les plus ratées sur ta dernière partie&#xa0;: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Missed most in your last %n games: %1.</source>
        <extracomment>%n is the number of games, two or more; %1 the letters (&quot;e, T, q&quot;).</extracomment>
        <translation>
            <numerusform>Lettres les plus ratées sur ta dernière partie&#xa0;: %1.</numerusform>
            <numerusform>Lettres les plus ratées sur tes %n dernières parties&#xa0;: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Your last game:</source>
        <translation>Ta dernière partie&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>Your last %n games, the newest on the right:</source>
        <extracomment>%n is the number of games, two or more.</extracomment>
        <translation>
            <numerusform>Ta dernière partie&#xa0;:</numerusform>
            <numerusform>Tes %n dernières parties, la plus récente à droite&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Last game. Speed %1.</source>
        <extracomment>The chart&apos;s summary for screen readers, of one game: %1 its speed (&quot;33 characters a minute&quot;).</extracomment>
        <translation>Dernière partie. Vitesse %1.</translation>
    </message>
    <message numerus="yes">
        <source>Last %n games. Speed %1, %2 in the first of them and %3 in the last.</source>
        <extracomment>The chart&apos;s summary for screen readers: %n is the number of games (two or more), %1 the range of speeds (&quot;from 33 to 46 characters a minute&quot;), %2 and %3 speeds in characters a minute.</extracomment>
        <translation>
            <numerusform>Dernière partie. Vitesse %1, %2 dans la première et %3 dans la dernière.</numerusform>
            <numerusform>%n dernières parties. Vitesse %1, %2 dans la première et %3 dans la dernière.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n on %1</source>
        <extracomment>How many of the chart&apos;s games were of a difficulty, for screen readers: %n games, %1 the difficulty.</extracomment>
        <translation>
            <numerusform>%n partie (%1)</numerusform>
            <numerusform>%n parties (%1)</numerusform>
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
        <translation> Jouées le %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source> Played from %1 to %2: %3.</source>
        <extracomment>Follows the chart&apos;s summary: %1 and %2 are days (&quot;3 Jan&quot;), %3 the games of each difficulty (&quot;10 on Easy&quot;).</extracomment>
        <translation> Jouées du %1 au %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>space</source>
        <extracomment>A blank typed in place of a letter, in the list of the letters typed instead.</extracomment>
        <translation>espace</translation>
    </message>
    <message>
        <source>No key missed in your last game.</source>
        <translation>Aucune touche ratée dans ta dernière partie.</translation>
    </message>
    <message numerus="yes">
        <source>No key missed in your last %n games.</source>
        <translation>
            <numerusform>Aucune touche ratée dans tes %n dernières parties.</numerusform>
            <numerusform>Aucune touche ratée dans tes %n dernières parties.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keys missed most in your last game:</source>
        <translation>Touches les plus ratées dans ta dernière partie :</translation>
    </message>
    <message numerus="yes">
        <source>Keys missed most in your last %n games:</source>
        <translation>
            <numerusform>Touches les plus ratées dans tes %n dernières parties :</numerusform>
            <numerusform>Touches les plus ratées dans tes %n dernières parties :</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 missed, %3 of %4 times</source>
        <extracomment>A key missed most: %1 its letter, %2 its miss rate (&quot;12%&quot;), %3 its misses, %4 the times it was to be typed.</extracomment>
        <translation>%1 : %2 ratée, %3 fois sur %4</translation>
    </message>
    <message>
        <source>; typed instead: %1</source>
        <extracomment>Follows a key missed most: %1 the characters typed in its place most often (&quot;r, w&quot;).</extracomment>
        <translation> ; tapé à la place : %1</translation>
    </message>
    <message>
        <source>No key timed yet: each key&apos;s speed shows after your next game.</source>
        <translation>Aucune touche chronométrée : la vitesse de chaque touche s’affiche après ta prochaine partie.</translation>
    </message>
    <message>
        <source>Slowest keys in your last game:</source>
        <translation>Touches les plus lentes dans ta dernière partie :</translation>
    </message>
    <message numerus="yes">
        <source>Slowest keys in your last %n games:</source>
        <translation>
            <numerusform>Touches les plus lentes dans tes %n dernières parties :</numerusform>
            <numerusform>Touches les plus lentes dans tes %n dernières parties :</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2 milliseconds after the letter before, on average.</source>
        <extracomment>A slowest key: %1 its letter, %2 the milliseconds on average from the right letter before it.</extracomment>
        <translation>%1 : en moyenne %2 millisecondes après la lettre d’avant.</translation>
    </message>
    <message>
        <source>Chart</source>
        <comment>the view of the last games&apos; chart</comment>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Misses</source>
        <comment>the view of the keys by misses</comment>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Speed</source>
        <comment>the view of the keys by speed</comment>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Show the chart of your last games</source>
        <translation>Afficher la courbe de tes dernières parties</translation>
    </message>
    <message>
        <source>Show your keys coloured by misses</source>
        <translation>Afficher tes touches colorées selon les erreurs</translation>
    </message>
    <message>
        <source>Show your keys coloured by speed</source>
        <translation>Afficher tes touches colorées selon la vitesse</translation>
    </message>
    <message>
        <source>Worst keys</source>
        <translation>Touches les plus faibles</translation>
    </message>
    <message>
        <source>Practice of weak letters was on: more of the letters you missed were dealt.</source>
        <translation>L’entraînement des lettres faibles était activé : les lettres que tu as ratées sont venues plus souvent.</translation>
    </message>
    <message>
        <source>Your keys&apos; figures show here after your next game.</source>
        <translation>Les chiffres de tes touches s’affichent ici après ta prochaine partie.</translation>
    </message>
    <message>
        <source>Your keys by speed</source>
        <translation>Tes touches selon la vitesse</translation>
    </message>
    <message>
        <source>Your keys by misses</source>
        <translation>Tes touches selon les erreurs</translation>
    </message>
    <message>
        <source>Green keys are your fastest, red ones your slowest. %1</source>
        <extracomment>What the coloured keyboard shows, for screen readers: %1 is the worst keys with their figures.</extracomment>
        <translation>Les touches vertes sont tes plus rapides, les rouges tes plus lentes. %1</translation>
    </message>
    <message>
        <source>Green keys you rarely miss, red ones you miss often. %1</source>
        <translation>Tu rates rarement les touches vertes, souvent les rouges. %1</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Zephyrand – Home</source>
        <extracomment>The home window&apos;s title and the name screen readers give it.</extracomment>
        <translation>Zephyrand – Accueil</translation>
    </message>
    <message>
        <source>Please note that this game is still in development and none of the things you see now is final work. We still have a lot of things to do, change and improve in the game.

If you have any ideas on how we can improve the game, then please make sure to contact us and let us know. Thanks!</source>
        <translation>Ce jeu est encore en développement et rien de ce que tu vois n’est définitif. Il nous reste beaucoup de choses à faire, à changer et à améliorer.

Si tu as des idées pour améliorer le jeu, n’hésite pas à nous contacter pour nous en faire part. Merci&#xa0;!</translation>
    </message>
    <message>
        <source>Home</source>
        <comment>tab</comment>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Profile</source>
        <comment>tab</comment>
        <translation>Profil</translation>
    </message>
    <message>
        <source>About</source>
        <comment>tab</comment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Choose a difficulty:</source>
        <translation>Choisis une difficulté&#xa0;:</translation>
    </message>
    <message>
        <source>Enter a Player Name</source>
        <translation>Saisis un nom de joueur</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Nom du joueur&#xa0;:</translation>
    </message>
    <message>
        <source>Total Coins:</source>
        <translation>Pièces&#xa0;:</translation>
    </message>
    <message>
        <source>Get more coins</source>
        <translation>Obtenir plus de pièces</translation>
    </message>
    <message>
        <source>Total Aliens:</source>
        <translation>Aliens&#xa0;:</translation>
    </message>
    <message>
        <source>Get more aliens</source>
        <translation>Obtenir plus d’aliens</translation>
    </message>
    <message>
        <source>Get more</source>
        <comment>coins or aliens</comment>
        <translation>Obtenir</translation>
    </message>
    <message>
        <source>Enable capital letters for 100 coins bonus:</source>
        <translation>Majuscules pour 100 pièces de bonus&#xa0;:</translation>
    </message>
    <message>
        <source>Sounds:</source>
        <translation>Sons&#xa0;:</translation>
    </message>
    <message>
        <source>Sounds</source>
        <comment>the switch that plays or silences the sounds</comment>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <source>1.0.1 Beta</source>
        <translation>1.0.1 bêta</translation>
    </message>
    <message>
        <source>Developed by: </source>
        <translation>Développé par&#xa0;: </translation>
    </message>
    <message>
        <source>Lead Developer:</source>
        <translation>Chef de projet&#xa0;:</translation>
    </message>
    <message>
        <source>Logo:</source>
        <translation>Logo&#xa0;:</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>the About tab&apos;s note to players</comment>
        <translation>Note</translation>
    </message>
    <message>
        <source>Statistics</source>
        <comment>tab</comment>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>Clavier&#xa0;:</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <comment>the switch that shows or hides the keyboard on the typing screen</comment>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Practice weak letters:</source>
        <translation>S’entraîner aux lettres faibles :</translation>
    </message>
    <message>
        <source>Practice weak letters</source>
        <comment>the switch that deals more of the letters missed</comment>
        <translation>S’entraîner aux lettres faibles</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>When you press [OK] the game will start! Good Luck!</source>
        <translation>Quand tu appuies sur [OK], la partie commence&#xa0;! Bonne chance&#xa0;!</translation>
    </message>
    <message>
        <source>Type the words in the shortest time possible! You have 90 seconds. Earn coins by typing correctly and use it to buy aliens.</source>
        <translation>Tape les mots le plus vite possible&#xa0;! Tu as 90 secondes. Gagne des pièces en tapant juste et dépense-les pour acheter des aliens.</translation>
    </message>
    <message>
        <source>Congratulations! You earned %1 coins.</source>
        <translation>Félicitations&#xa0;! Tu as gagné %1 pièces.</translation>
    </message>
    <message>
        <source>Zephyrand – Typing</source>
        <translation>Zephyrand – Frappe</translation>
    </message>
    <message>
        <source>Word to type</source>
        <translation>Mot à taper</translation>
    </message>
    <message>
        <source>Typing Easy</source>
        <translation>Frappe&#xa0;: Facile</translation>
    </message>
    <message>
        <source>Coins:</source>
        <translation>Pièces&#xa0;:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Temps&#xa0;:</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <comment>the picture of the player&apos;s keyboard on the typing screen</comment>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>The key to press next is lit, with Shift for a capital.</source>
        <translation>La prochaine touche à presser est allumée, avec Maj pour une majuscule.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Get More Coins</source>
        <translation>Plus de pièces</translation>
    </message>
    <message>
        <source>Choose how you would like to earn extra coins.</source>
        <translation>Choisis comment gagner des pièces en plus.</translation>
    </message>
    <message>
        <source>You do not have enough coins to buy this upgrade</source>
        <translation>Tu n’as pas assez de pièces pour acheter cette amélioration</translation>
    </message>
    <message>
        <source>Coming Soon!</source>
        <translation>Bientôt disponible&#xa0;!</translation>
    </message>
    <message>
        <source>GO</source>
        <comment>a button that goes to an offer</comment>
        <translation>GO</translation>
    </message>
    <message>
        <source>Earn by tapping Earth</source>
        <translation>Gagner en touchant la Terre</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <comment>a button that buys the next tapping power level</comment>
        <translation>Améliorer</translation>
    </message>
    <message>
        <source>Upgrade Tapping Power</source>
        <translation>Améliorer la force du toucher</translation>
    </message>
    <message>
        <source>Upgrade tapping power</source>
        <translation>Améliorer la force du toucher</translation>
    </message>
    <message>
        <source>Like us on Facebook</source>
        <translation>Aime notre page Facebook</translation>
    </message>
    <message>
        <source>Follow us on Twitter</source>
        <translation>Suis-nous sur Twitter</translation>
    </message>
    <message>
        <source>Buy</source>
        <comment>a button that buys coins for money</comment>
        <translation>Acheter</translation>
    </message>
    <message>
        <source>Buy more</source>
        <comment>coins, for money</comment>
        <extracomment>What a screen reader says for &quot;10000 coins = $5&quot;.</extracomment>
        <translation>En acheter plus</translation>
    </message>
    <message>
        <source>10000 coins = $5</source>
        <translation>10000 pièces = 5 $</translation>
    </message>
    <message>
        <source>10000 coins for $5</source>
        <translation>10000 pièces pour 5 $</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Zephyrand – Tapping</source>
        <translation>Zephyrand – Toucher la Terre</translation>
    </message>
    <message>
        <source>Tap aliens to collect coins.</source>
        <translation>Touche les aliens pour ramasser des pièces.</translation>
    </message>
    <message>
        <source>Coins of this visit</source>
        <translation>Pièces de cette visite</translation>
    </message>
    <message>
        <source>Earth</source>
        <comment>the planet the player taps</comment>
        <translation>Terre</translation>
    </message>
    <message>
        <source>Tap the Earth</source>
        <translation>Touche la Terre</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Get More Aliens</source>
        <translation>Plus d’aliens</translation>
    </message>
    <message>
        <source>Choose how you would like to get more aliens.</source>
        <translation>Choisis comment obtenir plus d’aliens.</translation>
    </message>
    <message>
        <source>You do not have enough coins to buy this alien</source>
        <translation>Tu n’as pas assez de pièces pour acheter cet alien</translation>
    </message>
    <message>
        <source>Buy</source>
        <comment>a button that buys one alien</comment>
        <translation>Acheter</translation>
    </message>
    <message>
        <source>Buy %1</source>
        <extracomment>A buy button&apos;s name for screen readers; %1 is the alien&apos;s name.</extracomment>
        <translation>Acheter&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TotalsBar</name>
    <message>
        <source>Total Coins:</source>
        <translation>Pièces&#xa0;:</translation>
    </message>
    <message>
        <source>Total Aliens:</source>
        <translation>Aliens&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TypingFigures</name>
    <message>
        <source>%1 characters a minute (%2 words)</source>
        <extracomment>A game&apos;s speed: %1 characters a minute, %2 words a minute.</extracomment>
        <translation>%1 caractères par minute (%2 mots)</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A percentage (&quot;96%&quot;), as accuracies are shown.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
</TS>
