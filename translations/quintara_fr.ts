<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quintara</source>
        <translation>À propos de Quintara</translation>
    </message>
    <message>
        <source>Written by the Quintara developers</source>
        <translation>Écrit par les développeurs de Quintara</translation>
    </message>
    <message>
        <source>Copyright ©</source>
        <translation>Copyright ©</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>No chat yet.</source>
        <translation>Pas encore de discussion.</translation>
    </message>
    <message numerus="yes">
        <source>%n earlier chat lines skipped. </source>
        <translation>
            <numerusform>%n ligne de discussion précédente sautée. </numerusform>
            <numerusform>%n lignes de discussion précédentes sautées. </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BestRoundWindow</name>
    <message>
        <source>row %1</source>
        <translation>ligne %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>Best Round</source>
        <translation>Meilleure manche</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>%1 scored: %2</source>
        <extracomment>A player's name and the points of their round</extracomment>
        <translation>%1 a marqué : %2</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n points</source>
        <translation>
            <numerusform>%1 : %n point</numerusform>
            <numerusform>%1 : %n points</numerusform>
        </translation>
    </message>
    <message>
        <source>Points of %1</source>
        <translation>Points de la %1</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Time: %1:%2</source>
        <translation>Temps : %1:%2</translation>
    </message>
    <message>
        <source>Replacement available: one card of this round may still go onto a square that already holds a card, and the card there leaves the grid.</source>
        <translation>Remplacement disponible : une carte de cette manche peut encore aller sur une case déjà occupée, et la carte qui s’y trouve quitte la grille.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Points of row %1</source>
        <translation>Points de la ligne %1</translation>
    </message>
    <message>
        <source>Points of column %1</source>
        <translation>Points de la colonne %1</translation>
    </message>
    <message>
        <source>Total of this round</source>
        <translation>Total de cette manche</translation>
    </message>
    <message>
        <source>Time left in the round</source>
        <translation>Temps restant dans la manche</translation>
    </message>
    <message>
        <source>Time bar</source>
        <translation>Barre de temps</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Manche</translation>
    </message>
    <message>
        <source>Cards still to come in this round</source>
        <translation>Cartes encore à venir dans cette manche</translation>
    </message>
    <message>
        <source>The card to place next</source>
        <translation>La prochaine carte à poser</translation>
    </message>
    <message>
        <source>Replacement available</source>
        <translation>Remplacement disponible</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Welcome to Quintara</source>
        <translation>Bienvenue dans Quintara</translation>
    </message>
    <message>
        <source>Your Turn.</source>
        <translation>À vous.</translation>
    </message>
    <message>
        <source>%1's turn.</source>
        <translation>Au tour de %1.</translation>
    </message>
    <message>
        <source>Waiting for the table to place your card...</source>
        <translation>En attente que la table pose votre carte…</translation>
    </message>
    <message>
        <source>Time is Up</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Time is up: your grid was not finished, so it scores nothing this round.</source>
        <translation>Temps écoulé : votre grille n’était pas finie, elle ne marque rien cette manche.</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Temps écoulé.</translation>
    </message>
    <message>
        <source>Your grid is full. Waiting for %1.</source>
        <translation>Votre grille est pleine. En attente de %1.</translation>
    </message>
    <message>
        <source>Your grid is full. Waiting for the others.</source>
        <translation>Votre grille est pleine. En attente des autres.</translation>
    </message>
    <message>
        <source>That square is taken: choose another.</source>
        <translation>Cette case est prise : choisissez-en une autre.</translation>
    </message>
    <message>
        <source>The table is not answering...</source>
        <translation>La table ne répond pas…</translation>
    </message>
    <message>
        <source>Round: 0 of 0</source>
        <translation>Manche : 0 sur 0</translation>
    </message>
    <message>
        <source>Cards Left: </source>
        <translation>Reste : </translation>
    </message>
    <message>
        <source>Round: %1 of %2</source>
        <translation>Manche : %1 sur %2</translation>
    </message>
    <message>
        <source>Cards Left: %1</source>
        <translation>Reste : %1</translation>
    </message>
    <message>
        <source>Waiting card: %1</source>
        <translation>Carte en attente : %1</translation>
    </message>
</context>
<context>
    <name>ChartLoader</name>
    <message>
        <source>The charts cannot be drawn: %1</source>
        <translation>Impossible de dessiner les graphiques : %1</translation>
    </message>
    <message>
        <source>The charts cannot be drawn: their part of the game is not installed.</source>
        <translation>Impossible de dessiner les graphiques : leur partie du jeu n’est pas installée.</translation>
    </message>
</context>
<context>
    <name>ChatController</name>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Clear Main Chat</source>
        <translation>Effacer la discussion</translation>
    </message>
    <message>
        <source>Scroll Chat Off</source>
        <translation>Figer la discussion</translation>
    </message>
    <message>
        <source>See ya!</source>
        <translation>À plus !</translation>
    </message>
    <message>
        <source>Smilies</source>
        <translation>Émoticônes</translation>
    </message>
    <message>
        <source>Adds a smiley to the chat line</source>
        <translation>Ajoute une émoticône à la ligne de discussion</translation>
    </message>
    <message>
        <source>Cannot open Webpage</source>
        <translation>Impossible d’ouvrir la page web</translation>
    </message>
</context>
<context>
    <name>ChatEntry</name>
    <message>
        <source>Chat message</source>
        <translation>Message de discussion</translation>
    </message>
    <message>
        <source>A line for the table; Enter sends it</source>
        <translation>Une ligne pour la table ; Entrée l’envoie</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>Chat</source>
        <translation>Discussion</translation>
    </message>
</context>
<context>
    <name>ChatterSounds</name>
    <message>
        <source>&lt;Cancel&gt;</source>
        <translation>&lt;Annuler&gt;</translation>
    </message>
    <message>
        <source>Doh</source>
        <translation>Zut</translation>
    </message>
    <message>
        <source>Cough</source>
        <translation>Toux</translation>
    </message>
    <message>
        <source>Hello</source>
        <translation>Bonjour</translation>
    </message>
    <message>
        <source>Thank You</source>
        <translation>Merci</translation>
    </message>
    <message>
        <source>Where have you been?</source>
        <translation>Où étais-tu ?</translation>
    </message>
    <message>
        <source>Snoring</source>
        <translation>Ronflement</translation>
    </message>
    <message>
        <source>Sneezing</source>
        <translation>Éternuement</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Pardon</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Yeehaa</source>
        <translation>Yihaa</translation>
    </message>
    <message>
        <source>Yippee</source>
        <translation>Youpi</translation>
    </message>
    <message>
        <source>Oh No</source>
        <translation>Oh non</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applaudissements</translation>
    </message>
    <message>
        <source>Honk</source>
        <translation>Klaxon</translation>
    </message>
    <message>
        <source>Oooh</source>
        <translation>Oooh</translation>
    </message>
    <message>
        <source>Razzberry</source>
        <translation>Pfff</translation>
    </message>
    <message>
        <source>Cheer</source>
        <translation>Acclamations</translation>
    </message>
    <message>
        <source>Woman Laughing</source>
        <translation>Rire de femme</translation>
    </message>
    <message>
        <source>Man Laughing</source>
        <translation>Rire d’homme</translation>
    </message>
    <message>
        <source>Crying</source>
        <translation>Pleurs</translation>
    </message>
</context>
<context>
    <name>ClientSession</name>
    <message>
        <source>Loading Solo Game... Please wait.</source>
        <translation>Chargement de la partie solo… Veuillez patienter.</translation>
    </message>
    <message>
        <source>the game cannot listen there</source>
        <translation>le jeu ne peut pas écouter là</translation>
    </message>
    <message>
        <source>port %1</source>
        <translation>port %1</translation>
    </message>
    <message>
        <source>Loading Multi-player Game... Please wait.</source>
        <translation>Chargement de la partie multijoueur… Veuillez patienter.</translation>
    </message>
    <message>
        <source>%1 has a different version of the game than you.</source>
        <translation>%1 a une autre version du jeu que vous.</translation>
    </message>
    <message>
        <source>You have a different version of the game than the host.</source>
        <translation>Vous avez une autre version du jeu que l’hôte.</translation>
    </message>
</context>
<context>
    <name>DailyDealControl</name>
    <message>
        <source>Play the &amp;Day's Deal</source>
        <translation>Jouer la &amp;donne du jour</translation>
    </message>
    <message>
        <source>The day's deal is a game of its own: play it once this game is over.</source>
        <translation>La donne du jour est une partie à part : jouez-la quand cette partie sera finie.</translation>
    </message>
    <message>
        <source>The day's deal of %1: the same cards for every player today.</source>
        <translation>La donne du jour du %1 : les mêmes cartes pour tous aujourd’hui.</translation>
    </message>
    <message>
        <source>The day's deal of %1: you scored %2 points; the expert scores %3 on the same cards.</source>
        <translation>La donne du jour du %1 : vous avez marqué %2 points ; l’expert en marque %3 avec les mêmes cartes.</translation>
    </message>
    <message>
        <source>Your best on this deal before: %1.</source>
        <translation>Votre meilleur score précédent sur cette donne : %1.</translation>
    </message>
    <message>
        <source>Your best day's deal: %1 points on %2.</source>
        <translation>Votre meilleure donne du jour : %1 points le %2.</translation>
    </message>
    <message>
        <source>Days played: %1; %2 days in a row.</source>
        <translation>Jours joués : %1 ; %2 jours d’affilée.</translation>
    </message>
    <message>
        <source>Days played: %1.</source>
        <translation>Jours joués : %1.</translation>
    </message>
</context>
<context>
    <name>DownloadWindow</name>
    <message>
        <source>An Error has Occurred.</source>
        <translation>Une erreur s’est produite.</translation>
    </message>
    <message>
        <source>The Quintara Lobby is not installed. Once it is, open it from your desktop's menu of games, or click Play with Others here.</source>
        <translation>Le salon Quintara n’est pas installé. Une fois installé, ouvrez-le depuis le menu des jeux de votre bureau, ou cliquez ici sur Jouer avec d’autres.</translation>
    </message>
    <message>
        <source>A game is under way. Close it and open the Quintara Lobby?</source>
        <translation>Une partie est en cours. La fermer et ouvrir le salon Quintara ?</translation>
    </message>
    <message>
        <source>Quintara Lobby</source>
        <translation>Salon Quintara</translation>
    </message>
    <message>
        <source>Play Quintara with others: the Quintara Lobby finds the tables on your network and starts the game for you.</source>
        <translation>Jouez à Quintara avec d’autres : le salon Quintara trouve les tables de votre réseau et lance le jeu pour vous.</translation>
    </message>
    <message>
        <source>Download And Install The Quintara Lobby</source>
        <translation>Télécharger et installer le salon Quintara</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Arrêter le téléchargement</translation>
    </message>
    <message>
        <source>To go on with this game against Klot, without other players, click the button below.</source>
        <translation>Pour continuer cette partie contre Klot, sans autres joueurs, cliquez sur le bouton ci-dessous.</translation>
    </message>
    <message>
        <source>Play Solo Game</source>
        <translation>Jouer en solo</translation>
    </message>
    <message>
        <source>Note: a solo game runs on this computer alone. It talks only to itself, over the computer's loopback connection, so it needs no internet connection and no change to your firewall.</source>
        <translation>Remarque : une partie solo tourne sur cet ordinateur seul. Elle ne parle qu’à elle-même, par la connexion de bouclage de l’ordinateur ; elle n’a donc besoin ni d’Internet ni d’un changement de votre pare-feu.</translation>
    </message>
    <message>
        <source>Play with Others</source>
        <translation>Jouer avec d’autres</translation>
    </message>
</context>
<context>
    <name>GameClient</name>
    <message>
        <source>Start Game</source>
        <translation>Lancer la partie</translation>
    </message>
    <message>
        <source>The table is not answering. Your placements wait for it; if it stays silent, reconnect or join another table.</source>
        <translation>La table ne répond pas. Vos coups l’attendent ; si elle reste muette, reconnectez-vous ou rejoignez une autre table.</translation>
    </message>
    <message>
        <source>The table answers again.</source>
        <translation>La table répond de nouveau.</translation>
    </message>
    <message>
        <source>You are not connected</source>
        <translation>Vous n’êtes pas connecté</translation>
    </message>
    <message>
        <source>No round has been scored yet.</source>
        <translation>Aucune manche n’a encore été comptée.</translation>
    </message>
    <message>
        <source>Someone at this table is already called %1, so you play as %2 here.</source>
        <translation>Quelqu’un à cette table s’appelle déjà %1 ; vous jouez donc ici sous le nom %2.</translation>
    </message>
</context>
<context>
    <name>GameLauncher</name>
    <message>
        <source>The game program "%1" is neither beside the lobby nor on your PATH.</source>
        <translation>Le programme du jeu « %1 » n’est ni à côté du salon ni dans votre PATH.</translation>
    </message>
    <message>
        <source>The game program "%1" is missing or cannot be run.</source>
        <translation>Le programme du jeu « %1 » est absent ou ne peut pas être lancé.</translation>
    </message>
    <message>
        <source>The game program "%1" could not be started: %2</source>
        <translation>Le programme du jeu « %1 » n’a pas pu démarrer : %2</translation>
    </message>
</context>
<context>
    <name>GameOptionsDialog</name>
    <message>
        <source>List this table publicly</source>
        <translation>Afficher cette table publiquement</translation>
    </message>
    <message>
        <source>Players beyond your network find the table in their lobby&apos;s Internet list while it runs</source>
        <translation>Les joueurs hors de votre réseau trouvent la table dans la liste Internet de leur salon tant qu&apos;elle est ouverte</translation>
    </message>
    <message>
        <source>Game Start</source>
        <translation>Début de partie</translation>
    </message>
    <message>
        <source>GAME OPTIONS</source>
        <translation>OPTIONS DE JEU</translation>
    </message>
    <message>
        <source>Rounds Per Game: </source>
        <translation>Manches : </translation>
    </message>
    <message>
        <source>Rounds Per Game</source>
        <translation>Manches par partie</translation>
    </message>
    <message>
        <source>Up and Down change it</source>
        <translation>Haut et Bas la changent</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Lancer la partie</translation>
    </message>
</context>
<context>
    <name>GameResults</name>
    <message>
        <source>You have started a game.</source>
        <translation>Vous avez lancé une partie.</translation>
    </message>
    <message>
        <source>%1 has started a game.</source>
        <translation>%1 a lancé une partie.</translation>
    </message>
    <message>
        <source>Round is Over</source>
        <translation>Manche terminée</translation>
    </message>
    <message>
        <source>Due to a tie, the game will continue.</source>
        <translation>En raison d’une égalité, la partie continue.</translation>
    </message>
    <message>
        <source>You have Won the Game!</source>
        <translation>Vous avez gagné la partie !</translation>
    </message>
    <message>
        <source>%1 has Won the Game!</source>
        <translation>%1 a gagné la partie !</translation>
    </message>
    <message>
        <source>Nobody has Won the Game.</source>
        <translation>Personne n’a gagné la partie.</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Partie terminée !</translation>
    </message>
    <message>
        <source>Your Turn.</source>
        <translation>À vous.</translation>
    </message>
</context>
<context>
    <name>GameSummaryWindow</name>
    <message>
        <source>1st</source>
        <translation>1er</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2e</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3e</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1e</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>R%1</source>
        <translation>M%1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Manche %1</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>Overview</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>Quintara is a card game of poker hands laid out on a grid of five by five squares. Every player at the table fills a grid of their own with the same 26 cards, dealt in the same order, all at the same time and each at their own pace. Once a grid is full, its five rows and five columns are scored as five-card poker hands: the better the hands, the more points.</source>
        <translation>Quintara est un jeu de cartes où l’on forme des mains de poker sur une grille de cinq cases sur cinq. Chaque joueur de la table remplit sa propre grille avec les mêmes 26 cartes, distribuées dans le même ordre, tous en même temps et chacun à son rythme. Une fois la grille pleine, ses cinq lignes et ses cinq colonnes comptent comme des mains de poker de cinq cartes : meilleures sont les mains, plus il y a de points.</translation>
    </message>
    <message>
        <source>A game runs over a number of rounds, five unless the hosting player chooses otherwise, and each round gives two minutes of placing time. The highest total after the last round wins.</source>
        <translation>Une partie se joue en plusieurs manches, cinq sauf si l’hôte en choisit autrement, et chaque manche donne deux minutes pour poser. Le plus haut total après la dernière manche gagne.</translation>
    </message>
    <message>
        <source>Play alone against the computer player Klot, or sit at a table with up to five other players while up to three more watch as spectators. Around the table you will find a chat, nine phrase buttons, twenty chatter sounds, a tally of your results against the players you follow, and a window that shows the best grid of every round.</source>
        <translation>Jouez seul contre le joueur ordinateur Klot, ou asseyez-vous à une table avec jusqu’à cinq autres joueurs pendant que jusqu’à trois autres regardent en spectateurs. Autour de la table, vous trouverez une discussion, neuf boutons de phrases, vingt sons de bavardage, un bilan de vos résultats contre les joueurs que vous suivez et une fenêtre qui montre la meilleure grille de chaque manche.</translation>
    </message>
    <message>
        <source>The buttons on the left lead to the other pages of this help: how to connect, how a round is played, how hands are scored, what the menus do, the keys, where your files are kept, the history of the game and its license.</source>
        <translation>Les boutons à gauche mènent aux autres pages de cette aide : comment se connecter, comment se joue une manche, comment les mains sont comptées, ce que font les menus, les touches, où sont gardés vos fichiers, l’historique du jeu et sa licence.</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Playing solo</source>
        <translation>Jouer en solo</translation>
    </message>
    <message>
        <source>Started on its own, Quintara plays a solo game on your computer: it hosts its own table and seats the computer player Klot beside you. Press the Start Game button (or File, Start Game) to begin. A solo game works offline: it talks to its own table only over your computer's loopback connection, which no other computer can reach, so it needs no internet connection and no change to your firewall.</source>
        <translation>Lancé seul, Quintara joue une partie solo sur votre ordinateur : il héberge sa propre table et installe le joueur ordinateur Klot à côté de vous. Appuyez sur le bouton Lancer la partie (ou Fichier, Lancer la partie) pour commencer. Une partie solo fonctionne hors ligne : elle ne parle à sa table que par la connexion de bouclage de votre ordinateur, qu’aucun autre ordinateur ne peut atteindre ; elle n’a donc besoin ni d’Internet ni d’un changement de votre pare-feu.</translation>
    </message>
    <message>
        <source>Playing with others</source>
        <translation>Jouer avec d’autres</translation>
    </message>
    <message>
        <source>Games with other players are reached through the Quintara Lobby. File, Play with Others opens the lobby window, which starts the lobby (after asking, if a game is under way) and, where this copy of the game can check the installer, downloads and installs it; the window also offers itself once, at your first solo game. The lobby lists the tables on your local network, and any other table you add by its address, and starts Quintara with your name, the address of the host and whether you host the table yourself.</source>
        <translation>Les parties avec d’autres joueurs passent par le salon Quintara. Fichier, Jouer avec d’autres ouvre la fenêtre du salon, qui lance le salon (après avoir demandé, si une partie est en cours) et, là où cette copie du jeu peut vérifier l’installateur, le télécharge et l’installe ; la fenêtre se propose aussi une fois, à votre première partie solo. Le salon liste les tables de votre réseau local et toute autre table que vous ajoutez par son adresse, et lance Quintara avec votre nom, l’adresse de l’hôte et si vous hébergez la table vous-même.</translation>
    </message>
    <message>
        <source>Hosting a table</source>
        <translation>Héberger une table</translation>
    </message>
    <message>
        <source>The host's game accepts the other players on TCP port 7772. A firewall or router in front of the host must let incoming connections on that port through, or nobody can join. The table also answers the lobbies' searches on UDP port 7772; a firewall that holds those back keeps the table out of their lists. The host is usually the first player in the list; only the host starts games, chooses the number of rounds and can remove players.</source>
        <translation>Le jeu de l’hôte accepte les autres joueurs sur le port TCP 7772. Un pare-feu ou un routeur devant l’hôte doit laisser passer les connexions entrantes sur ce port, sinon personne ne peut rejoindre. La table répond aussi aux recherches des salons sur le port UDP 7772 ; un pare-feu qui les retient écarte la table de leurs listes. L’hôte est en général le premier joueur de la liste ; seul l’hôte lance les parties, choisit le nombre de manches et peut retirer des joueurs.</translation>
    </message>
    <message>
        <source>A table can also run without any window: the program &lt;b&gt;quintara-host&lt;/b&gt; hosts a table on a server or a spare computer, and the first player to connect holds the host's rights.</source>
        <translation>Une table peut aussi tourner sans aucune fenêtre : le programme &lt;b&gt;quintara-host&lt;/b&gt; héberge une table sur un serveur ou un ordinateur libre, et le premier joueur qui se connecte détient les droits de l’hôte.</translation>
    </message>
    <message>
        <source>When the host leaves</source>
        <translation>Quand l’hôte s’en va</translation>
    </message>
    <message>
        <source>The host holds the table. If the hosting player disconnects or closes the game, the game ends for everyone at the table.</source>
        <translation>L’hôte tient la table. S’il se déconnecte ou ferme le jeu, la partie se termine pour tout le monde à la table.</translation>
    </message>
    <message>
        <source>Game Play</source>
        <translation>Déroulement</translation>
    </message>
    <message>
        <source>In every round each player gets the same cards in the same order: 25 cards to fill the grid, plus one extra card that must replace a card already on the board. The card to place is shown beside your grid; click an empty square to put it there. Nobody waits for a turn: everyone places at their own pace, and the status line under the card says "Your Turn." for as long as you can place.</source>
        <translation>À chaque manche, chaque joueur reçoit les mêmes cartes dans le même ordre : 25 cartes pour remplir la grille, plus une carte de plus qui doit remplacer une carte déjà posée. La carte à poser s’affiche à côté de votre grille ; cliquez sur une case vide pour l’y mettre. Personne n’attend son tour : chacun pose à son rythme, et la ligne d’état sous la carte indique « À vous. » tant que vous pouvez poser.</translation>
    </message>
    <message>
        <source>The replacement</source>
        <translation>Le remplacement</translation>
    </message>
    <message>
        <source>While this marker shows under the waiting card, your replacement is still to be made: once in every round, click a square that already holds a card, and the waiting card takes its place while the old one leaves the grid. You may do this with any of the 26 cards, but only once; the marker then goes away. Your grid does not count as finished until you have replaced a card, so the last card of a round always goes onto a full square if you have not.</source>
        <translation>Tant que ce repère s’affiche sous la carte en attente, votre remplacement reste à faire : une fois par manche, cliquez sur une case qui contient déjà une carte ; la carte en attente prend sa place et l’ancienne quitte la grille. Vous pouvez le faire avec n’importe laquelle des 26 cartes, mais une seule fois ; le repère disparaît alors. Votre grille n’est finie qu’après un remplacement ; la dernière carte d’une manche va donc toujours sur une case occupée si vous ne l’avez pas encore fait.</translation>
    </message>
    <message>
        <source>Ten hands</source>
        <translation>Dix mains</translation>
    </message>
    <message>
        <source>When your grid is full and the replacement made, it is scored as ten poker hands: five down and five across. The Scoring page lists the points. The status line then says whom you are waiting for.</source>
        <translation>Quand votre grille est pleine et le remplacement fait, elle compte comme dix mains de poker : cinq verticales et cinq horizontales. La page Décompte donne les points. La ligne d’état dit alors qui vous attendez.</translation>
    </message>
    <message>
        <source>The clock</source>
        <translation>L’horloge</translation>
    </message>
    <message>
        <source>Each round gives 120 seconds of placing time. The clock above the waiting card counts them down with a bar that runs from green to red; the time turns red for the last 20 seconds, and ticks at 20, at 15 and in each of the last ten. When it runs out, placing ends for everybody: the chat says "Time is up", and the squares you had not filled are marked like this one:</source>
        <translation>Chaque manche donne 120 secondes pour poser. L’horloge au-dessus de la carte en attente les décompte avec une barre qui passe du vert au rouge ; le temps devient rouge pour les 20 dernières secondes et fait tic à 20, à 15 et à chacune des dix dernières. Quand il est écoulé, la pose s’arrête pour tous : la discussion indique « Temps écoulé », et les cases que vous n’aviez pas remplies sont marquées comme celle-ci :</translation>
    </message>
    <message>
        <source>A grid that is not finished when the time runs out scores nothing for that round. The round ends when every player has finished or the time is up; then everyone sees the results and the best grid of the round, which opens beside the table, and the next round begins ten seconds later.</source>
        <translation>Une grille inachevée à la fin du temps ne marque rien pour cette manche. La manche se termine quand tous les joueurs ont fini ou que le temps est écoulé ; chacun voit alors les résultats et la meilleure grille de la manche, qui s’ouvre à côté de la table, et la manche suivante commence dix secondes plus tard.</translation>
    </message>
    <message>
        <source>Rounds and the winner</source>
        <translation>Manches et vainqueur</translation>
    </message>
    <message>
        <source>The host decides how many rounds a game has, from 1 to 10. Your total is the sum of your round scores, and the player with the highest total after the last round wins. When players share the lead, extra rounds are played until one of them leads alone. At the end of the game a summary shows the standings with every round's points; New Game starts the next one (for the host), and Close or Escape puts the summary away.</source>
        <translation>L’hôte décide du nombre de manches d’une partie, de 1 à 10. Votre total est la somme de vos scores de manche, et le joueur au plus haut total après la dernière manche gagne. Si des joueurs sont à égalité en tête, des manches supplémentaires se jouent jusqu’à ce que l’un d’eux mène seul. À la fin de la partie, un récapitulatif montre le classement avec les points de chaque manche ; Nouvelle partie lance la suivante (pour l’hôte), et Fermer ou Échap range le récapitulatif.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Décompte</translation>
    </message>
    <message>
        <source>You receive the following points for hands made (American Scoring System). Each of the ten lines of your grid, the five rows and the five columns, counts as one five-card hand; a line with none of these hands scores nothing.</source>
        <translation>Vous recevez les points suivants pour les mains formées (barème américain). Chacune des dix lignes de votre grille, les cinq rangées et les cinq colonnes, compte comme une main de cinq cartes ; une ligne sans aucune de ces mains ne marque rien.</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>For example</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>The order of the cards in a line does not matter. An ace counts high or low in a straight (ten to ace, or ace to five), and a royal flush is the straight flush from ten to ace.</source>
        <translation>L’ordre des cartes dans une ligne n’a pas d’importance. Un as compte haut ou bas dans une quinte (du dix à l’as, ou de l’as au cinq), et la quinte flush royale est la quinte flush du dix à l’as.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>-Game Start</source>
        <translation>-Début de partie</translation>
    </message>
    <message>
        <source>File, Start Game (or the START GAME button) lets the host choose the number of rounds, from 1 to 10, with the arrows of Rounds Per Game, and starts the game. The number is kept for the next game. Starting again during a game starts a new one at once.</source>
        <translation>Fichier, Lancer la partie (ou le bouton LANCER LA PARTIE) permet à l’hôte de choisir le nombre de manches, de 1 à 10, avec les flèches de Manches par partie, et lance la partie. Le nombre est gardé pour la partie suivante. Relancer pendant une partie en commence aussitôt une nouvelle.</translation>
    </message>
    <message>
        <source>-Just Watch</source>
        <translation>-Simplement regarder</translation>
    </message>
    <message>
        <source>Options, Just Watch steps back from your grid: the game goes on without you and you watch, while the computer may place your cards. Choose it again to play again. A pair of eyes beside a name shows who is watching. The host can set and unset Just Watch for any player by right-clicking the player's name, and can remove a player from the game there too.</source>
        <translation>Options, Simplement regarder vous retire de votre grille : la partie continue sans vous et vous regardez, pendant que l’ordinateur peut poser vos cartes. Choisissez-le de nouveau pour rejouer. Une paire d’yeux à côté d’un nom montre qui regarde. L’hôte peut activer ou désactiver Simplement regarder pour tout joueur d’un clic droit sur son nom, et peut aussi y retirer un joueur de la partie.</translation>
    </message>
    <message>
        <source>-Bot Speed</source>
        <translation>-Vitesse des bots</translation>
    </message>
    <message>
        <source>Options, Bot Speed sets how fast computer players place their cards: Slow (every two seconds), Normal (every second) or Fast (twice a second). Only the host's choice counts.</source>
        <translation>Options, Vitesse des bots règle la vitesse à laquelle les joueurs ordinateur posent leurs cartes : Lente (toutes les deux secondes), Normale (chaque seconde) ou Rapide (deux fois par seconde). Seul le choix de l’hôte compte.</translation>
    </message>
    <message>
        <source>-Bot Skill</source>
        <translation>-Niveau des bots</translation>
    </message>
    <message>
        <source>Options, Bot Skill chooses how computer players place their cards: Classic plays Klot's own fixed rules; Expert weighs every square against the cards still to come, with values learned from many games, and is much harder to beat. Only the host's choice counts, and it applies from the next card on.</source>
        <translation>Options, Niveau des bots choisit comment les joueurs ordinateur posent leurs cartes : Classique suit les règles fixes de Klot ; Expert pèse chaque case contre les cartes encore à venir, avec des valeurs apprises sur de nombreuses parties, et il est bien plus dur à battre. Seul le choix de l’hôte compte, et il s’applique dès la carte suivante.</translation>
    </message>
    <message>
        <source>-Cards and Table</source>
        <translation>-Cartes et table</translation>
    </message>
    <message>
        <source>-Sounds</source>
        <translation>-Sons</translation>
    </message>
    <message>
        <source>Options, Play Sounds switches the game's own sounds: a new card, placing and replacing, the last seconds of the clock, the end of a round and the winner. Play Chatter Sounds switches the sounds other players send with the note button. Turn Sound chooses between the Classic and the New sound for the arrival of your next card.</source>
        <translation>Options, Jouer les sons active les sons du jeu : nouvelle carte, pose et remplacement, dernières secondes de l’horloge, fin de manche et vainqueur. Jouer les sons de bavardage active les sons que les autres joueurs envoient avec le bouton à note. Son du tour choisit entre le son Classique et le Nouveau pour l’arrivée de votre prochaine carte.</translation>
    </message>
    <message>
        <source>-Chat/Action Text</source>
        <translation>-Texte de discussion et d’action</translation>
    </message>
    <message>
        <source>-Screen Location</source>
        <translation>-Position à l’écran</translation>
    </message>
    <message>
        <source>The game remembers where its windows were and how large, and always opens them on a screen. Make the main window larger and the table grows with it; make it smaller, down to about 640 by 460, and the table shrinks. Options, Reset Screen Location puts the main window back in the top left corner at its first size, and the best-round window back in its first place the next time it opens. The best-round window never opens over your own grid: where it would, it opens beside the table instead.</source>
        <translation>Le jeu se souvient de la position et de la taille de ses fenêtres, et les ouvre toujours sur un écran. Agrandissez la fenêtre principale et la table grandit avec elle ; réduisez-la, jusqu’à environ 640 sur 460, et la table rétrécit. Options, Réinitialiser la position remet la fenêtre principale dans le coin supérieur gauche à sa taille initiale, et la fenêtre de la meilleure manche à sa place initiale à sa prochaine ouverture. La fenêtre de la meilleure manche ne s’ouvre jamais sur votre grille : là où elle le ferait, elle s’ouvre plutôt à côté de la table.</translation>
    </message>
    <message>
        <source>-Phrase Buttons</source>
        <translation>-Boutons de phrases</translation>
    </message>
    <message>
        <source>The nine buttons P1 to P9 above the chat post a phrase to the table with one click; rest the pointer on a button to see its phrase. The note button beside them plays one of twenty chatter sounds on every player's computer.</source>
        <translation>Les neuf boutons P1 à P9 au-dessus de la discussion envoient une phrase à la table d’un clic ; laissez le pointeur sur un bouton pour voir sa phrase. Le bouton à note à côté joue l’un des vingt sons de bavardage sur l’ordinateur de chaque joueur.</translation>
    </message>
    <message>
        <source>-Tally List</source>
        <translation>-Bilan</translation>
    </message>
    <message>
        <source>View, View Tally shows your record: games played, games won and your highest round score, and for every player you follow the games you played together and who won them, in total and since the game started. Tick the players you want to follow; the tally is kept between games.</source>
        <translation>Affichage, Voir le bilan montre vos résultats : parties jouées, parties gagnées et votre meilleur score de manche, et pour chaque joueur suivi les parties jouées ensemble et qui les a gagnées, au total et depuis le début du jeu. Cochez les joueurs à suivre ; le bilan est gardé d’une partie à l’autre.</translation>
    </message>
    <message>
        <source>-Spy List</source>
        <translation>-Liste des spectateurs</translation>
    </message>
    <message>
        <source>Up to three people can watch a table without playing; they are called spies. View, Spy List shows who is watching.</source>
        <translation>Jusqu’à trois personnes peuvent regarder une table sans jouer ; on les appelle des espions. Affichage, Liste des spectateurs montre qui regarde.</translation>
    </message>
    <message>
        <source>-Phrase List</source>
        <translation>-Liste des phrases</translation>
    </message>
    <message>
        <source>View, Phrase List opens the phrase editor, where you write your own phrases for the nine phrase buttons. Start a phrase with /me to post it as an action. Your phrases are kept for the next game.</source>
        <translation>Affichage, Liste des phrases ouvre l’éditeur de phrases, où vous écrivez vos propres phrases pour les neuf boutons. Commencez une phrase par /me pour la publier comme action. Vos phrases sont gardées pour la partie suivante.</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <translation>Version %1 – %2</translation>
    </message>
    <message>
        <source>MMMM d, yyyy</source>
        <extracomment>How the release date is written (QDate format; month names follow the game's language)</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>&lt;li&gt;First version of Quintara for Linux desktops, written in C++ with Qt 6.&lt;/li&gt;&lt;li&gt;The rules: 26 cards to a grid of five by five, one replacement in every round, ten poker hands scored with the American Scoring System, a 120-second clock, 1 to 10 rounds, extra rounds to break a tie.&lt;/li&gt;&lt;li&gt;One program is both the player's window and the host of the table: up to six players and three spectators over TCP port 7772, and solo games against the computer player Klot.&lt;/li&gt;&lt;li&gt;Two skills for the computer players: Classic, Klot's own fixed rules, and Expert, which weighs every square against the cards still unseen with values learned from many games of its own (Options, Bot Skill).&lt;/li&gt;&lt;li&gt;Table talk: a chat with actions, links and smilies, its text size and colour; nine phrase buttons with phrases of your own; twenty chatter sounds and the game's own sounds, each with a switch.&lt;/li&gt;&lt;li&gt;Your settings kept from one game to the next: window places and sizes, chat size and colour, rounds, bot speed and skill, sounds and phrases.&lt;/li&gt;&lt;li&gt;The tally: your games, wins and best round, and your record against every player you follow, kept in a compressed file that a crash cannot tear.&lt;/li&gt;&lt;li&gt;quintara-lobby, which finds the tables on the local network and hosts, joins or starts a solo game with one click.&lt;/li&gt;&lt;li&gt;quintara-host, a table without a window for servers and spare computers, with a choice of bot speed and skill.&lt;/li&gt;&lt;li&gt;Every picture of the game, from the cards to the felt, painted by the game's own code, sharp at any screen scale; every sound made by the game's own scripts.&lt;/li&gt;&lt;li&gt;The main window and its menus, the game options and the best round of every round; one game per user, a second start brings the first one forward.&lt;/li&gt;&lt;li&gt;This help, the About window, and the lobby window. A downloaded lobby installer only runs when its checksum matches the one the game was built with.&lt;/li&gt;&lt;li&gt;A Debian package: the game in the desktop's menu and the software centre with its own icons, manual pages, and a service that runs quintara-host as a table for friends.&lt;/li&gt;</source>
        <extracomment>The list of what the release brings, in HTML</extracomment>
        <translation>&lt;li&gt;Première version de Quintara pour les bureaux Linux, écrite en C++ avec Qt 6.&lt;/li&gt;&lt;li&gt;Les règles : 26 cartes sur une grille de cinq sur cinq, un remplacement par manche, dix mains de poker comptées selon le barème américain, une horloge de 120 secondes, de 1 à 10 manches, des manches supplémentaires pour départager.&lt;/li&gt;&lt;li&gt;Un seul programme est à la fois la fenêtre du joueur et l’hôte de la table : jusqu’à six joueurs et trois spectateurs sur le port TCP 7772, et des parties solo contre le joueur ordinateur Klot.&lt;/li&gt;&lt;li&gt;Deux niveaux pour les joueurs ordinateur : Classique, les règles fixes de Klot, et Expert, qui pèse chaque case contre les cartes encore invisibles avec des valeurs apprises sur de nombreuses parties (Options, Niveau des bots).&lt;/li&gt;&lt;li&gt;Conversation de table : une discussion avec actions, liens et émoticônes, sa taille et sa couleur de texte ; neuf boutons de phrases avec vos propres phrases ; vingt sons de bavardage et les sons du jeu, chacun avec un interrupteur.&lt;/li&gt;&lt;li&gt;Vos réglages gardés d’une partie à l’autre : positions et tailles des fenêtres, taille et couleur de la discussion, manches, vitesse et niveau des bots, sons et phrases.&lt;/li&gt;&lt;li&gt;Le bilan : vos parties, victoires et meilleure manche, et vos résultats contre chaque joueur suivi, dans un fichier compressé qu’un plantage ne peut pas déchirer.&lt;/li&gt;&lt;li&gt;quintara-lobby, qui trouve les tables du réseau local et héberge, rejoint ou lance une partie solo en un clic.&lt;/li&gt;&lt;li&gt;quintara-host, une table sans fenêtre pour serveurs et ordinateurs libres, avec le choix de la vitesse et du niveau des bots.&lt;/li&gt;&lt;li&gt;Chaque image du jeu, des cartes au feutre, peinte par le code du jeu, nette à toute échelle d’écran ; chaque son créé par les scripts du jeu.&lt;/li&gt;&lt;li&gt;La fenêtre principale et ses menus, les options de jeu et la meilleure manche de chaque manche ; un jeu par utilisateur, un second lancement ramène le premier au premier plan.&lt;/li&gt;&lt;li&gt;Cette aide, la fenêtre À propos et la fenêtre du salon. Un installateur du salon téléchargé ne s’exécute que si sa somme de contrôle correspond à celle avec laquelle le jeu a été compilé.&lt;/li&gt;&lt;li&gt;Un paquet Debian : le jeu dans le menu du bureau et dans la logithèque avec ses propres icônes, des pages de manuel et un service qui fait tourner quintara-host comme table entre amis.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>License Agreement </source>
        <translation>Contrat de licence </translation>
    </message>
    <message>
        <source>Copyright &amp;copy; 2026 The Quintara developers</source>
        <translation>Copyright &amp;copy; 2026 Les développeurs de Quintara</translation>
    </message>
    <message>
        <source>Quintara is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.</source>
        <translation>Quintara est un logiciel libre : vous pouvez le redistribuer et/ou le modifier selon les termes de la Licence publique générale GNU publiée par la Free Software Foundation, soit la version 3 de la licence, soit (à votre choix) toute version ultérieure.</translation>
    </message>
    <message>
        <source>Quintara is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.</source>
        <translation>Quintara est distribué dans l’espoir qu’il sera utile, mais SANS AUCUNE GARANTIE ; sans même la garantie implicite de QUALITÉ MARCHANDE ou d’ADÉQUATION À UN USAGE PARTICULIER. Voir la Licence publique générale GNU pour plus de détails.</translation>
    </message>
    <message>
        <source>The license follows in full. It also comes with the game in the file LICENSE, and is published at &lt;a href="https://www.gnu.org/licenses/"&gt;https://www.gnu.org/licenses/&lt;/a&gt;.</source>
        <translation>La licence suit en entier (dans sa version anglaise d’origine). Elle accompagne aussi le jeu dans le fichier LICENSE et est publiée sur &lt;a href="https://www.gnu.org/licenses/"&gt;https://www.gnu.org/licenses/&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Quintara keeps two files of yours, both in one folder:</source>
        <translation>Quintara garde deux de vos fichiers, tous deux dans un même dossier :</translation>
    </message>
    <message>
        <source>Your tally (View, View Tally): games, wins and best round, and your record against each player you follow. It is compressed, and saved in a way that a crash cannot tear.</source>
        <translation>Votre bilan (Affichage, Voir le bilan) : parties, victoires et meilleure manche, et vos résultats contre chaque joueur suivi. Il est compressé et enregistré de façon qu’un plantage ne puisse pas le déchirer.</translation>
    </message>
    <message>
        <source>A copy of the game in a folder of its own, such as a build, keeps the files beside the program when it may write there; an installed game keeps them in your data folder (~/.local/share/Quintara). The variable QUINTARA_DATA names another folder. A lobby installer downloaded by the lobby window is saved in the same folder.</source>
        <translation>Une copie du jeu dans son propre dossier, comme une compilation, garde les fichiers à côté du programme quand elle peut y écrire ; un jeu installé les garde dans votre dossier de données (~/.local/share/Quintara). La variable QUINTARA_DATA désigne un autre dossier. Un installateur du salon téléchargé par la fenêtre du salon est enregistré dans le même dossier.</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>Quinte flush royale</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Quinte flush</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Quinte</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>Double paire</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Paire</translation>
    </message>
    <message>
        <source>Keys and Screen Readers</source>
        <translation>Touches et lecteurs d’écran</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Your settings, in the section [Quintara]: where the windows were and how large, the chat's text size and colour, the rounds per game, bot speed and skill, the turn sound, the sound switches, the look of the cards and the table, your language and your phrases. It is a plain text file; other programs may keep sections of their own in it, and Quintara leaves those alone. The game saves it with every change you make in a menu and when you close it.</source>
        <translation>Vos réglages, dans la section [Quintara] : position et taille des fenêtres, taille et couleur du texte de la discussion, manches par partie, vitesse et niveau des bots, son du tour, interrupteurs des sons, aspect des cartes et de la table, votre langue et vos phrases. C’est un simple fichier texte ; d’autres programmes peuvent y garder leurs propres sections, et Quintara n’y touche pas. Le jeu l’enregistre à chaque changement fait dans un menu et à sa fermeture.</translation>
    </message>
    <message>
        <source>Options, Cards, Four-Colour Deck paints diamonds blue and clubs green, so no two suits share a colour; Card Back chooses a blue, red or green back. Options, Table chooses a Normal, Dark or High Contrast table (plain black felt, white edges round the squares and score boxes, bright text), and Felt the colour of the cloth: green, blue or red. The choice shows at once, on the best-round window too, and is kept for the next game.</source>
        <translation>Options, Cartes, Jeu à quatre couleurs peint les carreaux en bleu et les trèfles en vert, pour qu’aucune couleur ne se ressemble ; Dos des cartes choisit un dos bleu, rouge ou vert. Options, Table choisit une table Normale, Sombre ou À contraste élevé (feutre noir uni, bords blancs autour des cases et des scores, texte clair), et Feutre la couleur du tapis : vert, bleu ou rouge. Le choix s’affiche aussitôt, y compris dans la fenêtre de la meilleure manche, et est gardé pour la partie suivante.</translation>
    </message>
    <message>
        <source>Type in the line under the chat and press Enter to talk to the table. A line that starts with /me is posted as an action, and web addresses become links. The smiley button beside the line adds smilies. Text Colour and Text Size choose how your chat looks, Scroll Chat Off (Ctrl+S) holds the chat still so you can read back, and Clear Main Chat empties it.</source>
        <translation>Tapez dans la ligne sous la discussion et appuyez sur Entrée pour parler à la table. Une ligne qui commence par /me est publiée comme une action, et les adresses web deviennent des liens. Le bouton émoticône à côté de la ligne ajoute des émoticônes. Couleur du texte et Taille du texte règlent l’aspect de votre discussion, Figer la discussion (Ctrl+S) l’immobilise pour relire, et Effacer la discussion la vide.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Copyright ©</source>
        <translation>Copyright ©</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>by the Quintara developers</source>
        <extracomment>Under the game's name in the help's side panel</extracomment>
        <translation>par les développeurs de Quintara</translation>
    </message>
</context>
<context>
    <name>KeysHelp</name>
    <message>
        <source>Keys and Screen Readers</source>
        <translation>Touches et lecteurs d’écran</translation>
    </message>
    <message>
        <source>The whole game can be played from the keyboard, and a screen reader such as Orca hears everything a round needs: where each card lies, the card to place, the clock and the results.</source>
        <translation>Tout le jeu se joue au clavier, et un lecteur d’écran comme Orca entend tout ce dont une manche a besoin : où se trouve chaque carte, la carte à poser, l’horloge et les résultats.</translation>
    </message>
    <message>
        <source>Placing cards</source>
        <translation>Poser des cartes</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>From the chat line, the next stop is the grid.</source>
        <translation>Depuis la ligne de discussion, l’arrêt suivant est la grille.</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Goes to the grid from anywhere in the window.</source>
        <translation>Va à la grille depuis n’importe où dans la fenêtre.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Flèches</translation>
    </message>
    <message>
        <source>Move the yellow frame from square to square.</source>
        <translation>Déplacent le cadre jaune de case en case.</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Début, Fin</translation>
    </message>
    <message>
        <source>Go to the first or last square of the row.</source>
        <translation>Vont à la première ou à la dernière case de la ligne.</translation>
    </message>
    <message>
        <source>Enter, Space</source>
        <translation>Entrée, Espace</translation>
    </message>
    <message>
        <source>Place the waiting card on the framed square. On a square that already holds a card this uses the round's replacement: the new card takes the square and the old one leaves the grid.</source>
        <translation>Posent la carte en attente sur la case encadrée. Sur une case déjà occupée, cela utilise le remplacement de la manche : la nouvelle carte prend la case et l’ancienne quitte la grille.</translation>
    </message>
    <message>
        <source>Letters typed while the grid has the focus go to the chat line, so you can talk to the table at any time.</source>
        <translation>Les lettres tapées quand la grille a le focus vont dans la ligne de discussion, pour que vous puissiez parler à la table à tout moment.</translation>
    </message>
    <message>
        <source>Around the table</source>
        <translation>Autour de la table</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Start a new game (the hosting player): Up and Down choose the rounds, Enter starts.</source>
        <translation>Lance une nouvelle partie (l’hôte) : Haut et Bas choisissent les manches, Entrée lance.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit. During a game you are asked first.</source>
        <translation>Quitter. Pendant une partie, on vous le demande d’abord.</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Go to the chat line.</source>
        <translation>Va à la ligne de discussion.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>Move round the table: the grid, START GAME, the phrase buttons and the chatter sounds, the smiley button, the chat and the chat line.</source>
        <translation>Font le tour de la table : la grille, LANCER LA PARTIE, les boutons de phrases et les sons de bavardage, le bouton émoticône, la discussion et la ligne de discussion.</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Open the Best Round window of the last round; Escape closes it.</source>
        <translation>Ouvre la fenêtre Meilleure manche de la dernière manche ; Échap la ferme.</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Say where the game stands: the round, the time left, the card to place, the cards left, the replacement and everyone's total.</source>
        <translation>Dit où en est la partie : la manche, le temps restant, la carte à poser, les cartes restantes, le remplacement et le total de chacun.</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Say the last chat line again.</source>
        <translation>Redit la dernière ligne de discussion.</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>This help.</source>
        <translation>Cette aide.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Closes the lobby window, the Best Round window and the summary at the end of a game.</source>
        <translation>Ferme la fenêtre du salon, la fenêtre Meilleure manche et le récapitulatif de fin de partie.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>On the summary at the end of a game: New Game when you host the table, otherwise Close.</source>
        <translation>Sur le récapitulatif de fin de partie : Nouvelle partie si vous hébergez la table, sinon Fermer.</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Scroll Chat Off.</source>
        <translation>Figer la discussion.</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>With the underlined letter, opens a menu; the letters underlined in a menu choose its items.</source>
        <translation>Avec la lettre soulignée, ouvre un menu ; les lettres soulignées dans un menu choisissent ses éléments.</translation>
    </message>
    <message>
        <source>With a screen reader</source>
        <translation>Avec un lecteur d’écran</translation>
    </message>
    <message>
        <source>Each square of the grid is a button named by its place and its card, for example "row 2, column 3: queen of hearts". Its description tells the card to place, how many cards are left, whether the replacement is still there, and what placing the card on that square would do.</source>
        <translation>Chaque case de la grille est un bouton nommé par sa place et sa carte, par exemple « ligne 2, colonne 3 : dame de cœur ». Sa description donne la carte à poser, le nombre de cartes restantes, si le remplacement est encore disponible et ce que ferait la pose de la carte sur cette case.</translation>
    </message>
    <message>
        <source>After each placement you hear where the card went and the next card with the cards left, for example "Ten of hearts on row 1, column 1. Six of spades to place, 25 cards left." When the replacement is used, the card that leaves the grid is named. Once the grid is full and the replacement is still unused, you hear that the last card must replace one. Pressing a square that cannot take the card says what it holds.</source>
        <translation>Après chaque pose, vous entendez où est allée la carte et la carte suivante avec le nombre de cartes restantes, par exemple « Dix de cœur sur ligne 1, colonne 1. Six de pique à poser, 25 cartes restantes. » Quand le remplacement est utilisé, la carte qui quitte la grille est nommée. Une fois la grille pleine et le remplacement pas encore utilisé, vous entendez que la dernière carte doit en remplacer une. Appuyer sur une case qui ne peut pas prendre la carte dit ce qu’elle contient.</translation>
    </message>
    <message>
        <source>When a round starts the focus goes to the grid, unless you are typing a chat line, and you hear the round, its time and the first card. You hear when 30 and 10 seconds are left, when time is up, your points and your place after each round, the best round and the winner. These are spoken as notifications and never move the focus.</source>
        <translation>Au début d’une manche, le focus va à la grille, sauf si vous tapez une ligne de discussion, et vous entendez la manche, son temps et la première carte. Vous entendez quand il reste 30 et 10 secondes, quand le temps est écoulé, vos points et votre place après chaque manche, la meilleure manche et le vainqueur. Ces annonces sont des notifications et ne déplacent jamais le focus.</translation>
    </message>
    <message>
        <source>Chat lines from the others are read out when the game has been quiet for a moment, so they never talk over a placement. Options, Speak Chat Lines turns this off; F3 still reads the last line.</source>
        <translation>Les lignes de discussion des autres sont lues quand le jeu est calme depuis un instant, pour ne jamais couvrir une pose. Options, Lire la discussion désactive cela ; F3 lit toujours la dernière ligne.</translation>
    </message>
    <message>
        <source>The Best Round window is a dialog that says whose round it shows, and each row's and column's points are named by their line.</source>
        <translation>La fenêtre Meilleure manche est une boîte de dialogue qui dit de qui est la manche montrée, et les points de chaque ligne et colonne sont nommés par leur ligne.</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Hint, in practice alone at your own table: where the expert would put the waiting card, and whether that uses the replacement. The round's record says a hint was used; at a table with other people there are no hints.</source>
        <translation>Conseil, pour s'entraîner seul à votre propre table : où l'expert poserait la carte en attente, et s'il utiliserait le remplacement. L'historique de la manche note qu'un conseil a été utilisé ; à une table avec d'autres joueurs, il n'y a pas de conseils.</translation>
    </message>
</context>
<context>
    <name>LanguageControl</name>
    <message>
        <source>The game speaks %1 from its next start.</source>
        <translation>Le jeu parlera %1 dès son prochain démarrage.</translation>
    </message>
    <message>
        <source>the system's language</source>
        <translation>la langue du système</translation>
    </message>
</context>
<context>
    <name>Lobby</name>
    <message>
        <source>Your name could not be saved in the settings file.</source>
        <translation>Votre nom n’a pas pu être enregistré dans le fichier de réglages.</translation>
    </message>
    <message>
        <source>Type your name first: it is what the others see at the table.</source>
        <translation>Tapez d’abord votre nom : c’est ce que les autres voient à la table.</translation>
    </message>
    <message>
        <source>A name cannot begin with "-".</source>
        <translation>Un nom ne peut pas commencer par « - ».</translation>
    </message>
    <message>
        <source>Every table port from %1 to %2 is in use on this machine. Close another table first.</source>
        <translation>Tous les ports de table de %1 à %2 sont utilisés sur cette machine. Fermez d’abord une autre table.</translation>
    </message>
    <message>
        <source>Your table starts on port %1.</source>
        <translation>Votre table démarre sur le port %1.</translation>
    </message>
    <message>
        <source>Choose a table in the list first.</source>
        <translation>Choisissez d’abord une table dans la liste.</translation>
    </message>
    <message>
        <source>The table at %1 is full: six players and three spectators. Choose another table, or try again when someone leaves.</source>
        <translation>La table à %1 est pleine : six joueurs et trois spectateurs. Choisissez une autre table, ou réessayez quand quelqu’un part.</translation>
    </message>
    <message>
        <source>Watching the table at %1 from a free seat.</source>
        <translation>Vous regardez la table à %1 depuis une place libre.</translation>
    </message>
    <message>
        <source>Watching the table at %1 as a spectator.</source>
        <translation>Vous regardez la table à %1 en spectateur.</translation>
    </message>
    <message>
        <source>Joining the table at %1 as a player.</source>
        <translation>Vous rejoignez la table à %1 comme joueur.</translation>
    </message>
    <message>
        <source>Joining the table at %1 as a spectator.</source>
        <translation>Vous rejoignez la table à %1 comme spectateur.</translation>
    </message>
    <message>
        <source>A solo game against Klot starts.</source>
        <translation>Une partie solo contre Klot commence.</translation>
    </message>
    <message>
        <source>Looking up %1...</source>
        <translation>Recherche de %1…</translation>
    </message>
    <message>
        <source>Cannot find %1 (%2). Check the address.</source>
        <translation>%1 introuvable (%2). Vérifiez l’adresse.</translation>
    </message>
    <message>
        <source>No table answers at %1. Check the address, or ask the host to start the game.</source>
        <translation>Aucune table ne répond à %1. Vérifiez l’adresse, ou demandez à l’hôte de lancer le jeu.</translation>
    </message>
    <message>
        <source>Asking %1...</source>
        <translation>Interrogation de %1…</translation>
    </message>
    <message>
        <source>A table answers at %1.</source>
        <translation>Une table répond à %1.</translation>
    </message>
</context>
<context>
    <name>LobbyAdvert</name>
    <message>
        <source>The Quintara Lobby is installed beside this game.</source>
        <translation>Le salon Quintara est installé à côté de ce jeu.</translation>
    </message>
    <message>
        <source>To play with others, click the button below: this game closes and the Quintara Lobby opens.</source>
        <translation>Pour jouer avec d’autres, cliquez sur le bouton ci-dessous : ce jeu se ferme et le salon Quintara s’ouvre.</translation>
    </message>
    <message>
        <source>The Quintara Lobby is not installed, and this copy of the game cannot download it: it was built without the installer's checksum. The lobby comes with the game's package as quintara-lobby.</source>
        <translation>Le salon Quintara n’est pas installé et cette copie ne peut pas le télécharger : elle a été compilée sans la somme de contrôle de l’installateur. Il est fourni dans le paquet sous le nom quintara-lobby.</translation>
    </message>
    <message>
        <source>Once the Quintara Lobby is installed, click the button below to close this game and open the lobby.</source>
        <translation>Une fois le salon Quintara installé, cliquez sur le bouton ci-dessous pour fermer ce jeu et ouvrir le salon.</translation>
    </message>
</context>
<context>
    <name>LobbyDownload</name>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Downloading: %1</source>
        <translation>Téléchargement : %1</translation>
    </message>
    <message>
        <source>Download Aborted</source>
        <translation>Téléchargement interrompu</translation>
    </message>
    <message>
        <source>Download has been aborted.</source>
        <translation>Le téléchargement a été interrompu.</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Installation</translation>
    </message>
    <message>
        <source>No download address is configured.</source>
        <translation>Aucune adresse de téléchargement n’est configurée.</translation>
    </message>
    <message>
        <source>The download address is not valid.</source>
        <translation>L’adresse de téléchargement n’est pas valide.</translation>
    </message>
    <message>
        <source>No checksum is configured for the download.</source>
        <translation>Aucune somme de contrôle n’est configurée pour le téléchargement.</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n octet</numerusform>
            <numerusform>%n octets</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>The download was stopped: it is larger than %1, more than any lobby installer, so nothing of it was kept.</source>
        <translation>Le téléchargement a été arrêté : il dépasse %1, plus que tout installateur du salon ; rien n’en a été gardé.</translation>
    </message>
    <message numerus="yes">
        <source>Received %n bytes</source>
        <translation>
            <numerusform>%n octet reçu</numerusform>
            <numerusform>%n octets reçus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LobbyWindow</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Host a Table</source>
        <translation>Héberger une table</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Regarder</translation>
    </message>
    <message>
        <source>Play Solo</source>
        <translation>Jouer en solo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Quintara Lobby</source>
        <translation>Salon Quintara</translation>
    </message>
    <message>
        <source>the name the others see</source>
        <translation>le nom que voient les autres</translation>
    </message>
    <message>
        <source>host name or address, and :port if not 7772</source>
        <translation>nom d’hôte ou adresse, et :port si ce n’est pas 7772</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Votre nom :</translation>
    </message>
    <message>
        <source>Another table:</source>
        <translation>Autre table :</translation>
    </message>
    <message>
        <source>Join only to watch: from a free seat, where the computer plays for you, or as a spectator</source>
        <translation>Rejoindre seulement pour regarder : depuis une place libre, où l’ordinateur joue pour vous, ou en spectateur</translation>
    </message>
    <message>
        <source>No local network to look on: add a table by its address below.</source>
        <translation>Aucun réseau local où chercher : ajoutez une table par son adresse ci-dessous.</translation>
    </message>
    <message>
        <source>Looking for tables on the local network...</source>
        <translation>Recherche de tables sur le réseau local…</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>&amp;Lancer la partie</translation>
    </message>
    <message>
        <source>&amp;Play with Others...</source>
        <translation>Jouer avec d’&amp;autres…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Play Sounds</source>
        <translation>&amp;Jouer les sons</translation>
    </message>
    <message>
        <source>Play &amp;Chatter Sounds</source>
        <translation>Jouer les sons de &amp;bavardage</translation>
    </message>
    <message>
        <source>&amp;Turn Sound</source>
        <translation>Son du to&amp;ur</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Classique</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Bot Speed</source>
        <translation>&amp;Vitesse des bots</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lente</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rapide</translation>
    </message>
    <message>
        <source>Bot S&amp;kill</source>
        <translation>&amp;Niveau des bots</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Expert</translation>
    </message>
    <message>
        <source>C&amp;ards</source>
        <translation>C&amp;artes</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>&amp;Dos des cartes</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Bleu</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rouge</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Vert</translation>
    </message>
    <message>
        <source>Tab&amp;le</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Sombre</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>Contraste é&amp;levé</translation>
    </message>
    <message>
        <source>&amp;Felt</source>
        <translation>&amp;Feutre</translation>
    </message>
    <message>
        <source>Text Si&amp;ze</source>
        <translation>Ta&amp;ille du texte</translation>
    </message>
    <message>
        <source>Sc&amp;roll Chat Off</source>
        <translation>&amp;Figer la discussion</translation>
    </message>
    <message>
        <source>Clear &amp;Main Chat</source>
        <translation>&amp;Effacer la discussion</translation>
    </message>
    <message>
        <source>&amp;Speak Chat Lines</source>
        <translation>&amp;Lire la discussion</translation>
    </message>
    <message>
        <source>R&amp;eset Screen Location</source>
        <translation>Réinitialiser la &amp;position</translation>
    </message>
    <message>
        <source>&amp;Just Watch</source>
        <translation>&amp;Simplement regarder</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>Lan&amp;gue</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>Langue du &amp;système</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>View &amp;Tally</source>
        <translation>Voir le &amp;bilan</translation>
    </message>
    <message>
        <source>S&amp;py List</source>
        <translation>Liste des &amp;spectateurs</translation>
    </message>
    <message>
        <source>Ph&amp;rase List</source>
        <translation>Liste des &amp;phrases</translation>
    </message>
    <message>
        <source>&amp;Best Round</source>
        <translation>&amp;Meilleure manche</translation>
    </message>
    <message>
        <source>Go to &amp;Grid</source>
        <translation>Aller à la &amp;grille</translation>
    </message>
    <message>
        <source>Go to &amp;Chat</source>
        <translation>Aller à la &amp;discussion</translation>
    </message>
    <message>
        <source>&amp;Say Table State</source>
        <translation>Dire l’&amp;état de la table</translation>
    </message>
    <message>
        <source>Say &amp;Last Chat Line</source>
        <translation>Dire la dernière &amp;ligne</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;À propos</translation>
    </message>
    <message>
        <source>&amp;Four-Colour Deck</source>
        <translation>&amp;Jeu à quatre couleurs</translation>
    </message>
    <message>
        <source>Text C&amp;olour</source>
        <translation>C&amp;ouleur du texte</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Opens the Quintara web site</source>
        <translation>Ouvre le site web de Quintara</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>Due to a tie, the game will continue.</source>
        <translation>En raison d’une égalité, la partie continue.</translation>
    </message>
    <message>
        <source>No round has been played yet.</source>
        <translation>Aucune manche n’a encore été jouée.</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>Manche %1 sur %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A player's name and total</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>PhraseController</name>
    <message>
        <source>Phrase button %1</source>
        <translation>Bouton de phrase %1</translation>
    </message>
    <message>
        <source>Chatter Sounds</source>
        <translation>Sons de bavardage</translation>
    </message>
    <message>
        <source>Chatter sounds</source>
        <translation>Sons de bavardage</translation>
    </message>
    <message>
        <source>&lt;Chatter Sound&gt; %1</source>
        <translation>&lt;Son de bavardage&gt; %1</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Phrase Buttons</source>
        <translation>Boutons de phrases</translation>
    </message>
    <message>
        <source>Phrase Button %1:</source>
        <translation>Bouton de phrase %1 :</translation>
    </message>
    <message>
        <source>Buttons can only be used once every 2 seconds</source>
        <translation>Un bouton ne sert qu’une fois toutes les 2 secondes</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Your settings could not be read from %1. %2 The game uses its built-in settings and leaves that file as it is.</source>
        <translation>Vos réglages n’ont pas pu être lus depuis %1. %2 Le jeu utilise ses réglages intégrés et laisse ce fichier tel quel.</translation>
    </message>
</context>
<context>
    <name>QuitQuestion</name>
    <message>
        <source>Quit Quintara?</source>
        <translation>Quitter Quintara ?</translation>
    </message>
    <message>
        <source>Your game against Klot is still running. Quit and leave it?</source>
        <translation>Votre partie contre Klot est toujours en cours. Quitter et l’abandonner ?</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>A game is in progress. Quit and leave it?</source>
        <translation>Une partie est en cours. Quitter et l’abandonner ?</translation>
    </message>
    <message>
        <source>Close Your Table?</source>
        <translation>Fermer votre table ?</translation>
    </message>
    <message>
        <source>A game is running at your table. Closing the window ends it for everyone there. Close it anyway?</source>
        <translation>Une partie est en cours à votre table. Fermer la fenêtre la termine pour tous. Fermer quand même ?</translation>
    </message>
    <message>
        <source>&amp;Close It</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>&amp;Continuer à jouer</translation>
    </message>
</context>
<context>
    <name>RecordExport</name>
    <message>
        <source>1 round written to %1.</source>
        <translation>1 manche écrite dans %1.</translation>
    </message>
    <message>
        <source>%1 rounds written to %2.</source>
        <translation>%1 manches écrites dans %2.</translation>
    </message>
    <message>
        <source>The rounds could not be written to %1: %2</source>
        <translation>Les manches n’ont pas pu être écrites dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>%1

Details: %2</source>
        <translation>%1

Détails : %2</translation>
    </message>
    <message>
        <source>Your rounds cannot be recorded in %1, so this game is not kept for your statistics and replays. The game plays on.</source>
        <translation>Vos manches ne peuvent pas être enregistrées dans %1 ; cette partie ne sera donc pas gardée pour vos statistiques et rediffusions. Le jeu continue.</translation>
    </message>
    <message>
        <source>A folder is in its place.</source>
        <translation>Un dossier se trouve à sa place.</translation>
    </message>
    <message>
        <source>Qt's SQLite driver is not installed.</source>
        <translation>Le pilote SQLite de Qt n’est pas installé.</translation>
    </message>
    <message>
        <source>Your record of rounds could not be read, so a new one is started. The old file is kept as %1.</source>
        <translation>Votre historique des manches n’a pas pu être lu ; un nouveau est commencé. L’ancien fichier est gardé sous %1.</translation>
    </message>
    <message>
        <source>Your rounds cannot be recorded in %1. The game plays on without it.</source>
        <translation>Vos manches ne peuvent pas être enregistrées dans %1. Le jeu continue sans.</translation>
    </message>
    <message>
        <source>A newer version of Quintara wrote it; this one leaves it as it is.</source>
        <translation>Une version plus récente de Quintara l’a écrit ; celle-ci le laisse tel quel.</translation>
    </message>
    <message>
        <source>The last round could not be recorded in %1. The game plays on.</source>
        <translation>La dernière manche n’a pas pu être enregistrée dans %1. Le jeu continue.</translation>
    </message>
</context>
<context>
    <name>SeatsView</name>
    <message>
        <source>The players</source>
        <translation>Les joueurs</translation>
    </message>
    <message>
        <source>Player in seat %1</source>
        <translation>Joueur à la place %1</translation>
    </message>
    <message>
        <source>Game total of seat %1</source>
        <translation>Total de la partie de la place %1</translation>
    </message>
    <message>
        <source>Points of seat %1 in the last round</source>
        <translation>Points de la place %1 à la dernière manche</translation>
    </message>
    <message>
        <source>Just watching</source>
        <translation>Regarde seulement</translation>
    </message>
    <message>
        <source>Just watching: the computer plays this seat</source>
        <translation>Regarde seulement : l’ordinateur joue cette place</translation>
    </message>
    <message>
        <source>Lost the connection; the table keeps the seat for a while.</source>
        <translation>Connexion perdue ; la table garde la place un moment.</translation>
    </message>
    <message>
        <source>Holds the hosting rights: starts games and removes players.</source>
        <translation>Détient les droits d’hôte : lance les parties et retire des joueurs.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>You are Connected.</source>
        <translation>Vous êtes connecté.</translation>
    </message>
    <message>
        <source>%1 is Connected.</source>
        <translation>%1 est connecté.</translation>
    </message>
    <message>
        <source>You are spying.</source>
        <translation>Vous regardez.</translation>
    </message>
    <message>
        <source>%1 is spying.</source>
        <translation>%1 regarde.</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 est de retour.</translation>
    </message>
    <message>
        <source>%1 disconnected.</source>
        <translation>%1 s’est déconnecté.</translation>
    </message>
    <message>
        <source>%1 has left.</source>
        <translation>%1 est parti.</translation>
    </message>
    <message>
        <source>%1 lost the connection; the table keeps the seat for %2 minutes.</source>
        <translation>%1 a perdu la connexion ; la table garde la place %2 minutes.</translation>
    </message>
    <message>
        <source>%1 lost the connection; the table keeps the seat for %2 seconds.</source>
        <translation>%1 a perdu la connexion ; la table garde la place %2 secondes.</translation>
    </message>
    <message>
        <source>You hold the hosting rights: you may start the game and remove players.</source>
        <translation>Vous détenez les droits d’hôte : vous pouvez lancer la partie et retirer des joueurs.</translation>
    </message>
    <message>
        <source>%1 holds the hosting rights: starts the game and may remove players.</source>
        <translation>%1 détient les droits d’hôte : lance la partie et peut retirer des joueurs.</translation>
    </message>
    <message>
        <source>%1 (away)</source>
        <extracomment>After the name of a player whose connection was lost</extracomment>
        <translation>%1 (absent)</translation>
    </message>
</context>
<context>
    <name>SpectatorController</name>
    <message>
        <source>Remove From Game</source>
        <translation>Retirer de la partie</translation>
    </message>
    <message>
        <source>Set to Just Watch</source>
        <translation>Passer en simple spectateur</translation>
    </message>
    <message>
        <source>Unset Just Watch</source>
        <translation>Remettre en jeu</translation>
    </message>
    <message>
        <source>%1 is just watching</source>
        <translation>%1 regarde seulement</translation>
    </message>
    <message>
        <source>%1 is now playing again</source>
        <translation>%1 joue de nouveau</translation>
    </message>
</context>
<context>
    <name>SpokenCard</name>
    <message>
        <source>no card</source>
        <translation>aucune carte</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>huit</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neuf</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dix</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>valet</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>roi</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card: its rank (%1) and its suit (%2), "queen of hearts"</extracomment>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>tied for %1 of %2</source>
        <extracomment>A place among players: "second of 4"</extracomment>
        <translation>%1 ex æquo sur %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message>
        <source>the last card</source>
        <translation>la dernière carte</translation>
    </message>
    <message numerus="yes">
        <source>%n cards left</source>
        <translation>
            <numerusform>%n carte restante</numerusform>
            <numerusform>%n cartes restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>your total is %1</source>
        <translation>votre total est %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>first</source>
        <translation>premier</translation>
    </message>
    <message>
        <source>second</source>
        <translation>deuxième</translation>
    </message>
    <message>
        <source>third</source>
        <translation>troisième</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>quatrième</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>cinquième</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>sixième</translation>
    </message>
    <message>
        <source>seventh</source>
        <translation>septième</translation>
    </message>
    <message>
        <source>eighth</source>
        <translation>huitième</translation>
    </message>
    <message>
        <source>ninth</source>
        <translation>neuvième</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>numéro %1</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>The %1 left the grid. </source>
        <translation>Le %1 a quitté la grille. </translation>
    </message>
    <message>
        <source>No card to place.</source>
        <translation>Aucune carte à poser.</translation>
    </message>
    <message>
        <source>%1 to place, </source>
        <translation>%1 à poser, </translation>
    </message>
    <message>
        <source>: placed here it replaces the %1.</source>
        <translation> : posée ici, elle remplace le %1.</translation>
    </message>
    <message>
        <source>; the grid is full, so it must replace a card</source>
        <translation> ; la grille est pleine, elle doit donc remplacer une carte</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>, replacement available</source>
        <translation>, remplacement disponible</translation>
    </message>
    <message>
        <source>, replacement used</source>
        <translation>, remplacement utilisé</translation>
    </message>
    <message>
        <source>: this square is taken.</source>
        <translation> : cette case est prise.</translation>
    </message>
    <message>
        <source>%1 on row %2, column %3, replacing the %4.</source>
        <translation>%1 sur ligne %2, colonne %3, à la place du %4.</translation>
    </message>
    <message>
        <source>%1 on row %2, column %3.</source>
        <translation>%1 sur ligne %2, colonne %3.</translation>
    </message>
    <message>
        <source> Your grid is finished.</source>
        <translation> Votre grille est finie.</translation>
    </message>
    <message>
        <source>; the grid is full, so it must replace a card.</source>
        <translation> ; la grille est pleine, elle doit donc remplacer une carte.</translation>
    </message>
    <message>
        <source>Row %1, column %2 holds the %3, and the replacement is used.</source>
        <translation>Ligne %1, colonne %2 contient le %3, et le remplacement est utilisé.</translation>
    </message>
    <message>
        <source>Round %1 of %2.</source>
        <translation>Manche %1 sur %2.</translation>
    </message>
    <message>
        <source>Round %1 of %2, %3 seconds. First card: %4.</source>
        <translation>Manche %1 sur %2, %3 secondes. Première carte : %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left.</source>
        <translation>
            <numerusform>%n seconde restante.</numerusform>
            <numerusform>%n secondes restantes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Temps écoulé.</translation>
    </message>
    <message numerus="yes">
        <source>Time is up: %n squares stay empty.</source>
        <translation>
            <numerusform>Temps écoulé : %n case reste vide.</numerusform>
            <numerusform>Temps écoulé : %n cases restent vides.</numerusform>
        </translation>
    </message>
    <message>
        <source>Round over.</source>
        <translation>Manche terminée.</translation>
    </message>
    <message>
        <source>Round over: you scored %1, %2 this round; %3.</source>
        <translation>Manche terminée : vous avez marqué %1, %2 cette manche ; %3.</translation>
    </message>
    <message>
        <source>Round over: you scored %1; %2.</source>
        <translation>Manche terminée : vous avez marqué %1 ; %2.</translation>
    </message>
    <message>
        <source>Round over: %1 lead with %2.</source>
        <translation>Manche terminée : %1 mènent avec %2.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Round over: %1 leads with %2.</source>
        <translation>Manche terminée : %1 mène avec %2.</translation>
    </message>
    <message>
        <source>Best round: %1, %2.</source>
        <translation>Meilleure manche : %1, %2.</translation>
    </message>
    <message>
        <source>Game over. </source>
        <translation>Partie terminée. </translation>
    </message>
    <message>
        <source>%1:%2 left.</source>
        <extracomment>Minutes and seconds left on the clock</extracomment>
        <translation>%1:%2 restantes.</translation>
    </message>
</context>
<context>
    <name>SpyListWindow</name>
    <message>
        <source>Spy List</source>
        <translation>Liste des spectateurs</translation>
    </message>
    <message>
        <source>Spectators</source>
        <translation>Spectateurs</translation>
    </message>
    <message>
        <source>Remove From Game</source>
        <translation>Retirer de la partie</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Nothing</source>
        <translation>Rien</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Paire</translation>
    </message>
    <message>
        <source>Two pair</source>
        <translation>Double paire</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Quinte</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>Quinte flush</translation>
    </message>
    <message>
        <source>Royal flush</source>
        <translation>Quinte flush royale</translation>
    </message>
</context>
<context>
    <name>TableDialogs</name>
    <message>
        <source>Type your name first: it is what the others at the table see.</source>
        <translation>Tapez d’abord votre nom : c’est ce que voient les autres à la table.</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Se reconnecter</translation>
    </message>
    <message>
        <source>Join Another Table...</source>
        <translation>Rejoindre une autre table…</translation>
    </message>
    <message>
        <source>Host a Table...</source>
        <translation>Héberger une table…</translation>
    </message>
    <message>
        <source>Play Solo</source>
        <translation>Jouer en solo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Stay here; the File menu offers the same choices</source>
        <translation>Rester ici ; le menu Fichier offre les mêmes choix</translation>
    </message>
    <message>
        <source>Join a Table</source>
        <translation>Rejoindre une table</translation>
    </message>
    <message>
        <source>host name or address, and :port if not %1</source>
        <translation>nom d’hôte ou adresse, et :port si ce n’est pas %1</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Regarder</translation>
    </message>
    <message>
        <source>Join only to watch: the computer plays your seat, or you take a spectator's seat at a full table</source>
        <translation>Rejoindre seulement pour regarder : l’ordinateur joue votre place, ou vous prenez une place de spectateur à une table pleine</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Votre nom :</translation>
    </message>
    <message>
        <source>Table address:</source>
        <translation>Adresse de la table :</translation>
    </message>
    <message>
        <source>Host a Table</source>
        <translation>Héberger une table</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>The others join you at this port; %1 unless it is taken</source>
        <translation>Les autres vous rejoignent sur ce port ; %1 sauf s’il est pris</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Héberger</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>(seat 1 free)</source>
        <translation>(place 1 libre)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>, join to watch</source>
        <translation>, rejoindre pour regarder</translation>
    </message>
    <message>
        <source>, table full</source>
        <translation>, table pleine</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>Manche %1 sur %2</translation>
    </message>
    <message>
        <source>Round %1, tie-break</source>
        <translation>Manche %1, départage</translation>
    </message>
    <message>
        <source> (version %1)</source>
        <translation> (version %1)</translation>
    </message>
    <message>
        <source>This table runs version %1 of the game; yours is %2.</source>
        <translation>Cette table utilise la version %1 du jeu ; la vôtre est la %2.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Spectators</source>
        <translation>Spectateurs</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
</context>
<context>
    <name>TableStatus</name>
    <message>
        <source>join another table, host one or play solo.</source>
        <translation>rejoindre une autre table, en héberger une ou jouer en solo.</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Se reconnecter</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Table Closed</source>
        <translation>Table fermée</translation>
    </message>
    <message>
        <source>The table at %1 has closed: its host ended it or the game there stopped. Reconnect once it runs again, or %2</source>
        <translation>La table à %1 a fermé : son hôte l’a arrêtée ou le jeu s’y est arrêté. Reconnectez-vous quand elle tournera de nouveau, ou %2</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Connexion perdue</translation>
    </message>
    <message>
        <source>The connection to the table at %1 was lost. Check your network and reconnect, or %2</source>
        <translation>La connexion à la table à %1 a été perdue. Vérifiez votre réseau et reconnectez-vous, ou %2</translation>
    </message>
    <message>
        <source>Removed from the Table</source>
        <translation>Retiré de la table</translation>
    </message>
    <message>
        <source>You were removed from the table at %1 by its host. You may %2</source>
        <translation>L’hôte de la table à %1 vous a retiré. Vous pouvez %2</translation>
    </message>
    <message>
        <source>Table Full</source>
        <translation>Table pleine</translation>
    </message>
    <message>
        <source>The table at %1 is full: six players and three spectators are there. Try again later, or %2</source>
        <translation>La table à %1 est pleine : six joueurs et trois spectateurs y sont. Réessayez plus tard, ou %2</translation>
    </message>
    <message>
        <source>No Table There</source>
        <translation>Aucune table ici</translation>
    </message>
    <message>
        <source>No table is hosted at %1. Ask the host to start the game, or check the address and port.</source>
        <translation>Aucune table n’est hébergée à %1. Demandez à l’hôte de lancer le jeu, ou vérifiez l’adresse et le port.</translation>
    </message>
    <message>
        <source>Address Not Found</source>
        <translation>Adresse introuvable</translation>
    </message>
    <message>
        <source>No computer has the name in %1. Check the address.</source>
        <translation>Aucun ordinateur ne porte le nom dans %1. Vérifiez l’adresse.</translation>
    </message>
    <message>
        <source>No Answer</source>
        <translation>Pas de réponse</translation>
    </message>
    <message>
        <source>The table at %1 did not answer. Check the address and port, or ask the host whether a firewall keeps other players out.</source>
        <translation>La table à %1 n’a pas répondu. Vérifiez l’adresse et le port, ou demandez à l’hôte si un pare-feu bloque les autres joueurs.</translation>
    </message>
    <message>
        <source>Cannot Reach the Table</source>
        <translation>Table inaccessible</translation>
    </message>
    <message>
        <source>The table at %1 cannot be reached from this machine. Check your network and the address.</source>
        <translation>La table à %1 est inaccessible depuis cette machine. Vérifiez votre réseau et l’adresse.</translation>
    </message>
    <message>
        <source>Not an Address</source>
        <translation>Pas une adresse</translation>
    </message>
    <message>
        <source>Cannot Host</source>
        <translation>Hébergement impossible</translation>
    </message>
    <message>
        <source>Cannot host a table on %1 (%2). Try again, or host on another port.</source>
        <translation>Impossible d’héberger une table sur %1 (%2). Réessayez, ou hébergez sur un autre port.</translation>
    </message>
    <message>
        <source>Cannot host a table on %1: another program, most likely another game or quintara-host, is using it. Close that program and try again, or host on another port.</source>
        <translation>Impossible d’héberger une table sur %1 : un autre programme, sans doute un autre jeu ou quintara-host, l’utilise. Fermez ce programme et réessayez, ou hébergez sur un autre port.</translation>
    </message>
    <message>
        <source>The connection to the table at %1 was lost. The game is taking you back to your seat by itself; Reconnect tries at once. You may also %2</source>
        <translation>La connexion à la table à %1 a été perdue. Le jeu vous ramène de lui-même à votre place ; Se reconnecter essaie tout de suite. Vous pouvez aussi %2</translation>
    </message>
    <message>
        <source>solo</source>
        <translation>solo</translation>
    </message>
    <message>
        <source>%1 hosting on port %2</source>
        <translation>%1 hébergeant sur le port %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1, reconnecting to %2</source>
        <translation>%1, reconnexion à %2</translation>
    </message>
    <message>
        <source>%1, disconnected from %2</source>
        <translation>%1, déconnecté de %2</translation>
    </message>
</context>
<context>
    <name>TableSwitcher</name>
    <message>
        <source>play solo</source>
        <translation>jouer en solo</translation>
    </message>
    <message>
        <source>host a table on port %1</source>
        <translation>héberger une table sur le port %1</translation>
    </message>
    <message>
        <source>watch the table at %1</source>
        <translation>regarder la table à %1</translation>
    </message>
    <message>
        <source>join the table at %1</source>
        <translation>rejoindre la table à %1</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>partir</translation>
    </message>
    <message>
        <source>&amp;Reconnect</source>
        <translation>Se &amp;reconnecter</translation>
    </message>
    <message>
        <source>&amp;Join a Table...</source>
        <translation>Re&amp;joindre une table…</translation>
    </message>
    <message>
        <source>&amp;Host a Table...</source>
        <translation>&amp;Héberger une table…</translation>
    </message>
    <message>
        <source>Play S&amp;olo</source>
        <translation>Jouer en s&amp;olo</translation>
    </message>
    <message>
        <source>Close Your Table?</source>
        <translation>Fermer votre table ?</translation>
    </message>
    <message>
        <source>Leave the Table?</source>
        <translation>Quitter la table ?</translation>
    </message>
    <message>
        <source>Close It</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Partir</translation>
    </message>
    <message>
        <source>Your game against Klot is still running. End it and %1?</source>
        <translation>Votre partie contre Klot est toujours en cours. L’arrêter et %1 ?</translation>
    </message>
    <message>
        <source>A game is running at your table. Closing the table ends it for everyone there. Close it and %1?</source>
        <translation>Une partie est en cours à votre table. Fermer la table la termine pour tous. La fermer et %1 ?</translation>
    </message>
    <message>
        <source>Others are at your table. Closing the table sends them away. Close it and %1?</source>
        <translation>D’autres sont à votre table. Fermer la table les renvoie. La fermer et %1 ?</translation>
    </message>
    <message>
        <source>You are at the table at %1%2. Leave it and %3?</source>
        <translation>Vous êtes à la table à %1%2. La quitter et %3 ?</translation>
    </message>
    <message>
        <source>, in the middle of a game</source>
        <translation>, en pleine partie</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Rester</translation>
    </message>
    <message>
        <source>The connection to the table was lost. Reconnecting to your seat...</source>
        <translation>La connexion à la table a été perdue. Reconnexion à votre place…</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Reconnexion…</translation>
    </message>
    <message>
        <source>You are back in your seat.</source>
        <translation>Vous êtes de retour à votre place.</translation>
    </message>
    <message>
        <source>You are back at the table, in a new seat: yours was not kept.</source>
        <translation>Vous êtes de retour à la table, à une nouvelle place : la vôtre n’a pas été gardée.</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Se reconnecter</translation>
    </message>
</context>
<context>
    <name>TallyWindow</name>
    <message>
        <source>Tally List</source>
        <translation>Bilan</translation>
    </message>
    <message>
        <source>Your Total Tally</source>
        <translation>Votre bilan total</translation>
    </message>
    <message>
        <source>Total Games:</source>
        <translation>Parties au total :</translation>
    </message>
    <message>
        <source>Your Wins:</source>
        <translation>Vos victoires :</translation>
    </message>
    <message>
        <source>Highest Round Score:</source>
        <translation>Meilleur score de manche :</translation>
    </message>
    <message>
        <source>Var 4:</source>
        <translation>Var 4 :</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Their Wins:</source>
        <translation>Ses victoires :</translation>
    </message>
    <message>
        <source>Number of Games</source>
        <translation>Nombre de parties</translation>
    </message>
    <message>
        <source>Neither Won:</source>
        <translation>Aucun vainqueur :</translation>
    </message>
    <message>
        <source>Reset Tally</source>
        <translation>Remettre le bilan à zéro</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Players Being Tallied</source>
        <translation>Joueurs suivis</translation>
    </message>
    <message>
        <source>Players In Current Game</source>
        <translation>Joueurs de la partie en cours</translation>
    </message>
    <message>
        <source>Your tally could not be saved to %1. %2

The game keeps it while it runs and saves it again after each change.</source>
        <translation>Votre bilan n’a pas pu être enregistré dans %1. %2

Le jeu le garde tant qu’il tourne et l’enregistre de nouveau après chaque changement.</translation>
    </message>
    <message>
        <source>Your tally follows as many players as it can hold. Stop following someone in Players Being Tallied to make room for %1.</source>
        <translation>Votre bilan suit autant de joueurs qu’il peut en contenir. Cessez de suivre quelqu’un dans Joueurs suivis pour faire de la place à %1.</translation>
    </message>
    <message>
        <source>%1 Wins:</source>
        <translation>Victoires de %1 :</translation>
    </message>
    <message>
        <source>%1's Tally</source>
        <translation>Bilan de %1</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Tally?</source>
        <translation>Voulez-vous vraiment remettre le bilan à zéro ?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>This will delete %1's Tally. Do you want to delete it?</source>
        <translation>Cela supprimera le bilan de %1. Voulez-vous vraiment le supprimer ?</translation>
    </message>
</context>
<context>
    <name>WebLink</name>
    <message>
        <source>Cannot open Webpage</source>
        <translation>Impossible d’ouvrir la page web</translation>
    </message>
    <message>
        <source>No web browser would open %1. You can copy the address and open it yourself.</source>
        <translation>Aucun navigateur web n’a voulu ouvrir %1. Vous pouvez copier l’adresse et l’ouvrir vous-même.</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Copier l’adresse</translation>
    </message>
</context>
<context>
    <name>quintara::app::HintControl</name>
    <message>
        <source>&amp;Hint</source>
        <translation>C&amp;onseil</translation>
    </message>
    <message>
        <source>Where the expert would put the waiting card.</source>
        <translation>Où l'expert poserait la carte en attente.</translation>
    </message>
    <message>
        <source>Hints are for practice alone at your own table: with other people at the table they would not be fair.</source>
        <translation>Les conseils sont réservés à l'entraînement seul à votre propre table : avec d'autres joueurs, ils ne seraient pas équitables.</translation>
    </message>
    <message>
        <source>Hint: no card waits for you now.</source>
        <translation>Conseil : aucune carte ne vous attend pour l'instant.</translation>
    </message>
    <message>
        <source>Hint: the expert puts the %1 on row %2, column %3</source>
        <translation>Conseil : l'expert pose %1 en ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>, using the replacement: the %1 leaves the grid.</source>
        <translation> en utilisant le remplacement : %1 quitte la grille.</translation>
    </message>
</context>
<context>
    <name>quintara::app::RecordWindows</name>
    <message>
        <source>Past R&amp;ounds...</source>
        <translation>Manches &amp;jouées…</translation>
    </message>
    <message>
        <source>Stat&amp;istics...</source>
        <translation>Stat&amp;istiques…</translation>
    </message>
</context>
<context>
    <name>quintara::client::PastRoundsWindow</name>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Past Rounds</source>
        <translation>Manches jouées</translation>
    </message>
    <message>
        <source>Recorded rounds</source>
        <translation>Manches enregistrées</translation>
    </message>
    <message>
        <source>Grid of the round</source>
        <translation>Grille de la manche</translation>
    </message>
    <message>
        <source>Solid frame: the card just placed. Dashed frame: where the expert would have put it.</source>
        <translation>Cadre plein : la carte qui vient d’être posée. Cadre pointillé : là où l’expert l’aurait mise.</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédente</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <source>Card of the round</source>
        <translation>Carte de la manche</translation>
    </message>
    <message>
        <source>The expert's advice</source>
        <translation>Le conseil de l’expert</translation>
    </message>
    <message>
        <source>Costliest choices</source>
        <translation>Choix les plus coûteux</translation>
    </message>
    <message>
        <source>No rounds are recorded yet: every round you play from now on is kept here.</source>
        <translation>Aucune manche enregistrée pour l’instant : chaque manche jouée à partir de maintenant est gardée ici.</translation>
    </message>
    <message>
        <source>This round is no longer in the record.</source>
        <translation>Cette manche n’est plus dans l’historique.</translation>
    </message>
    <message>
        <source>%1, round %2 of %3, %4</source>
        <translation>%1, manche %2 sur %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message>
        <source>not finished</source>
        <translation>non finie</translation>
    </message>
    <message>
        <source>against %1</source>
        <translation>contre %1</translation>
    </message>
    <message>
        <source>(with a hint)</source>
        <translation>(avec un indice)</translation>
    </message>
    <message>
        <source>The expert is looking at the round...</source>
        <translation>L’expert examine la manche…</translation>
    </message>
    <message>
        <source>No card was placed in this round.</source>
        <translation>Aucune carte n’a été posée dans cette manche.</translation>
    </message>
    <message numerus="yes">
        <source>Before the first card (%n placement(s) in the round)</source>
        <translation>
            <numerusform>Avant la première carte (%n pose dans la manche)</numerusform>
            <numerusform>Avant la première carte (%n poses dans la manche)</numerusform>
        </translation>
    </message>
    <message>
        <source>Card %1 of %2</source>
        <translation>Carte %1 sur %2</translation>
    </message>
    <message>
        <source>The %1 went on %2.</source>
        <translation>Le %1 est allé sur %2.</translation>
    </message>
    <message>
        <source>It replaced the %1.</source>
        <translation>Il a remplacé le %1.</translation>
    </message>
    <message>
        <source>At %1 seconds.</source>
        <translation>À %1 secondes.</translation>
    </message>
    <message>
        <source>The expert has no advice on this card.</source>
        <translation>L’expert n’a pas de conseil pour cette carte.</translation>
    </message>
    <message>
        <source>The expert is thinking about this card...</source>
        <translation>L’expert réfléchit à cette carte…</translation>
    </message>
    <message>
        <source>The expert would have done the same.</source>
        <translation>L’expert aurait fait de même.</translation>
    </message>
    <message>
        <source>%1, replacing the %2</source>
        <translation>%1, à la place du %2</translation>
    </message>
    <message>
        <source>The expert would have put it on %1. Your choice cost %2 of the points it expects by the round's end.</source>
        <translation>L’expert l’aurait mise sur %1. Votre choix a coûté %2 des points qu’il attend d’ici la fin de la manche.</translation>
    </message>
    <message>
        <source>The expert would have played this round as you did.</source>
        <translation>L’expert aurait joué cette manche comme vous.</translation>
    </message>
    <message>
        <source>Your choices cost %1 of the points the expert expects. The costliest:</source>
        <translation>Vos choix ont coûté %1 des points que l’expert attend. Les plus coûteux :</translation>
    </message>
    <message>
        <source>card %1, the %2 on %3 (the expert: %4): %5</source>
        <translation>carte %1, le %2 sur %3 (l’expert : %4) : %5</translation>
    </message>
</context>
<context>
    <name>quintara::client::RoundListModel</name>
    <message>
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Day's deal</source>
        <translation>Donne du jour</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>inachevée</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Opponents</source>
        <translation>Adversaires</translation>
    </message>
</context>
<context>
    <name>quintara::client::StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Depuis toujours</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Dernière année</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Adversaire</translation>
    </message>
    <message>
        <source>Game form</source>
        <translation>Forme de jeu</translation>
    </message>
    <message>
        <source>Every form</source>
        <translation>Toutes les formes</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Exporter en CSV…</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Période :</translation>
    </message>
    <message>
        <source>&amp;Opponent:</source>
        <translation>&amp;Adversaire :</translation>
    </message>
    <message>
        <source>&amp;Form:</source>
        <translation>&amp;Forme :</translation>
    </message>
    <message>
        <source>P&amp;oints</source>
        <translation>P&amp;oints</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Your lines</source>
        <translation>Vos lignes</translation>
    </message>
    <message>
        <source>Your share</source>
        <translation>Votre part</translation>
    </message>
    <message>
        <source>The expert's share</source>
        <translation>La part de l’expert</translation>
    </message>
    <message>
        <source>Hands made</source>
        <translation>Mains formées</translation>
    </message>
    <message>
        <source>&amp;Hands</source>
        <translation>&amp;Mains</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Manches</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gagnées</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdues</translation>
    </message>
    <message>
        <source>Tied</source>
        <translation>Égalités</translation>
    </message>
    <message>
        <source>Your points a round</source>
        <translation>Vos points par manche</translation>
    </message>
    <message>
        <source>Theirs</source>
        <translation>Les siens</translation>
    </message>
    <message>
        <source>Results against each opponent</source>
        <translation>Résultats contre chaque adversaire</translation>
    </message>
    <message>
        <source>Opponen&amp;ts</source>
        <translation>Adversai&amp;res</translation>
    </message>
    <message>
        <source>Best grids</source>
        <translation>Meilleures grilles</translation>
    </message>
    <message>
        <source>&amp;Best Grids</source>
        <translation>Meilleures &amp;grilles</translation>
    </message>
    <message>
        <source>Points per round over time</source>
        <translation>Points par manche au fil du temps</translation>
    </message>
    <message>
        <source>Hands made, yours and the expert's</source>
        <translation>Mains formées, les vôtres et celles de l’expert</translation>
    </message>
    <message>
        <source>Any opponent</source>
        <translation>Tout adversaire</translation>
    </message>
    <message>
        <source>No rounds are recorded yet: every round you play from now on counts here.</source>
        <translation>Aucune manche enregistrée pour l’instant : chaque manche jouée à partir de maintenant compte ici.</translation>
    </message>
    <message>
        <source>No recorded round fits these choices.</source>
        <translation>Aucune manche enregistrée ne correspond à ces choix.</translation>
    </message>
    <message numerus="yes">
        <source>%n round(s), %1 finished: %2 points a round on average, %3 at best.</source>
        <translation>
            <numerusform>%n manche, %1 finies : %2 points par manche en moyenne, %3 au mieux.</numerusform>
            <numerusform>%n manches, %1 finies : %2 points par manche en moyenne, %3 au mieux.</numerusform>
        </translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>The expert</source>
        <translation>L’expert</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s), %1</source>
        <translation>
            <numerusform>%n point, %1</numerusform>
            <numerusform>%n points, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Points per round</source>
        <translation>Points par manche</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Manche</translation>
    </message>
    <message numerus="yes">
        <source>Average of %n round(s)</source>
        <translation>
            <numerusform>Moyenne sur %n manche</numerusform>
            <numerusform>Moyenne sur %n manches</numerusform>
        </translation>
    </message>
    <message>
        <source>Lines making each hand</source>
        <translation>Lignes formant chaque main</translation>
    </message>
    <message>
        <source>% of lines</source>
        <translation>% des lignes</translation>
    </message>
    <message>
        <source>The statistics could not be saved in %1: %2</source>
        <translation>Les statistiques n’ont pas pu être enregistrées dans %1 : %2</translation>
    </message>
    <message>
        <source>Export Statistics</source>
        <translation>Exporter les statistiques</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::DirectoryReader</name>
    <message>
        <source>The directory at %1 did not answer in time. Try again later.</source>
        <translation>L’annuaire à %1 n’a pas répondu à temps. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>The directory at %1 closed the connection before sending the list. Try again later.</source>
        <translation>L’annuaire à %1 a fermé la connexion avant d’envoyer la liste. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Cannot reach the directory at %1 (%2). Check the directory's address and the network.</source>
        <translation>Impossible de joindre l’annuaire à %1 (%2). Vérifiez son adresse et le réseau.</translation>
    </message>
    <message>
        <source>The directory at %1 sent a list this lobby cannot read.</source>
        <translation>L’annuaire à %1 a envoyé une liste que ce salon ne sait pas lire.</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::InternetPanel</name>
    <message>
        <source>part of a table's name</source>
        <translation>une partie du nom d’une table</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Chercher :</translation>
    </message>
    <message>
        <source>No public table in the directory %1 right now.</source>
        <translation>Aucune table publique dans l’annuaire %1 pour l’instant.</translation>
    </message>
    <message>
        <source>%1 of %2 public tables; type part of a name to find the others.</source>
        <translation>%1 tables publiques sur %2 ; tapez une partie d’un nom pour trouver les autres.</translation>
    </message>
    <message numerus="yes">
        <source>%n public table(s).</source>
        <translation>
            <numerusform>%n table publique.</numerusform>
            <numerusform>%n tables publiques.</numerusform>
        </translation>
    </message>
    <message>
        <source>No table directory is set.</source>
        <translation>Aucun annuaire de tables n’est défini.</translation>
    </message>
    <message>
        <source>Asking the directory %1...</source>
        <translation>Interrogation de l’annuaire %1…</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::InternetTables</name>
    <message>
        <source>No table directory is set.</source>
        <translation>Aucun annuaire de tables n’est défini.</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Spectators</source>
        <translation>Spectateurs</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partie</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::Lobby</name>
    <message>
        <source>Choose a table in the list first.</source>
        <translation>Choisissez d’abord une table dans la liste.</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::LobbyWindow</name>
    <message>
        <source>Local Network</source>
        <translation>Réseau local</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>Internet</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The table directory &quot;%1&quot; is not an address.</source>
        <translation>L&apos;annuaire des tables « %1 » n&apos;est pas une adresse.</translation>
    </message>
</context>
<context>
    <name>quintara::app::Program</name>
    <message>
        <source>%1&apos;s table</source>
        <translation>Table de %1</translation>
    </message>
</context>
</TS>
