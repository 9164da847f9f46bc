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
</TS>
