<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quintara</source>
        <translation>Über Quintara</translation>
    </message>
    <message>
        <source>Written by the Quintara developers</source>
        <translation>Geschrieben von den Quintara-Entwicklern</translation>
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
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>No chat yet.</source>
        <translation>Noch kein Chat.</translation>
    </message>
    <message numerus="yes">
        <source>%n earlier chat lines skipped. </source>
        <translation>
            <numerusform>%n frühere Chatzeile übersprungen. </numerusform>
            <numerusform>%n frühere Chatzeilen übersprungen. </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BestRoundWindow</name>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Best Round</source>
        <translation>Beste Runde</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>%1 scored: %2</source>
        <extracomment>A player's name and the points of their round</extracomment>
        <translation>%1 erzielte: %2</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n points</source>
        <translation>
            <numerusform>%1: %n Punkt</numerusform>
            <numerusform>%1: %n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>Points of %1</source>
        <translation>Punkte von %1</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Time: %1:%2</source>
        <translation>Zeit: %1:%2</translation>
    </message>
    <message>
        <source>Replacement available: one card of this round may still go onto a square that already holds a card, and the card there leaves the grid.</source>
        <translation>Austausch verfügbar: Eine Karte dieser Runde darf noch auf ein schon belegtes Feld; die Karte dort verlässt das Raster.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Points of row %1</source>
        <translation>Punkte von Zeile %1</translation>
    </message>
    <message>
        <source>Points of column %1</source>
        <translation>Punkte von Spalte %1</translation>
    </message>
    <message>
        <source>Total of this round</source>
        <translation>Summe dieser Runde</translation>
    </message>
    <message>
        <source>Time left in the round</source>
        <translation>Restzeit der Runde</translation>
    </message>
    <message>
        <source>Time bar</source>
        <translation>Zeitbalken</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>Cards still to come in this round</source>
        <translation>Noch kommende Karten dieser Runde</translation>
    </message>
    <message>
        <source>The card to place next</source>
        <translation>Die nächste zu legende Karte</translation>
    </message>
    <message>
        <source>Replacement available</source>
        <translation>Austausch verfügbar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Welcome to Quintara</source>
        <translation>Willkommen bei Quintara</translation>
    </message>
    <message>
        <source>Your Turn.</source>
        <translation>Sie sind dran.</translation>
    </message>
    <message>
        <source>%1's turn.</source>
        <translation>%1 ist dran.</translation>
    </message>
    <message>
        <source>Waiting for the table to place your card...</source>
        <translation>Warte, bis der Tisch Ihre Karte legt …</translation>
    </message>
    <message>
        <source>Time is Up</source>
        <translation>Zeit abgelaufen</translation>
    </message>
    <message>
        <source>Time is up: your grid was not finished, so it scores nothing this round.</source>
        <translation>Zeit abgelaufen: Ihr Raster war nicht fertig und bringt in dieser Runde keine Punkte.</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Zeit abgelaufen.</translation>
    </message>
    <message>
        <source>Your grid is full. Waiting for %1.</source>
        <translation>Ihr Raster ist voll. Warte auf %1.</translation>
    </message>
    <message>
        <source>Your grid is full. Waiting for the others.</source>
        <translation>Ihr Raster ist voll. Warte auf die anderen.</translation>
    </message>
    <message>
        <source>That square is taken: choose another.</source>
        <translation>Dieses Feld ist belegt: Wählen Sie ein anderes.</translation>
    </message>
    <message>
        <source>The table is not answering...</source>
        <translation>Der Tisch antwortet nicht …</translation>
    </message>
    <message>
        <source>Round: 0 of 0</source>
        <translation>Runde: 0 von 0</translation>
    </message>
    <message>
        <source>Cards Left: </source>
        <translation>Karten übrig: </translation>
    </message>
    <message>
        <source>Round: %1 of %2</source>
        <translation>Runde: %1 von %2</translation>
    </message>
    <message>
        <source>Cards Left: %1</source>
        <translation>Karten übrig: %1</translation>
    </message>
    <message>
        <source>Waiting card: %1</source>
        <translation>Wartende Karte: %1</translation>
    </message>
</context>
<context>
    <name>ChartLoader</name>
    <message>
        <source>The charts cannot be drawn: %1</source>
        <translation>Die Diagramme können nicht gezeichnet werden: %1</translation>
    </message>
    <message>
        <source>The charts cannot be drawn: their part of the game is not installed.</source>
        <translation>Die Diagramme können nicht gezeichnet werden: Ihr Teil des Spiels ist nicht installiert.</translation>
    </message>
</context>
<context>
    <name>ChatController</name>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Clear Main Chat</source>
        <translation>Chat leeren</translation>
    </message>
    <message>
        <source>Scroll Chat Off</source>
        <translation>Chat anhalten</translation>
    </message>
    <message>
        <source>See ya!</source>
        <translation>Bis dann!</translation>
    </message>
    <message>
        <source>Smilies</source>
        <translation>Smileys</translation>
    </message>
    <message>
        <source>Adds a smiley to the chat line</source>
        <translation>Fügt der Chatzeile ein Smiley hinzu</translation>
    </message>
    <message>
        <source>Cannot open Webpage</source>
        <translation>Webseite kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>ChatEntry</name>
    <message>
        <source>Chat message</source>
        <translation>Chatnachricht</translation>
    </message>
    <message>
        <source>A line for the table; Enter sends it</source>
        <translation>Eine Zeile an den Tisch; Eingabe sendet sie</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
</context>
<context>
    <name>ChatterSounds</name>
    <message>
        <source>&lt;Cancel&gt;</source>
        <translation>&lt;Abbrechen&gt;</translation>
    </message>
    <message>
        <source>Doh</source>
        <translation>Mist!</translation>
    </message>
    <message>
        <source>Cough</source>
        <translation>Husten</translation>
    </message>
    <message>
        <source>Hello</source>
        <translation>Hallo</translation>
    </message>
    <message>
        <source>Thank You</source>
        <translation>Danke</translation>
    </message>
    <message>
        <source>Where have you been?</source>
        <translation>Wo warst du?</translation>
    </message>
    <message>
        <source>Snoring</source>
        <translation>Schnarchen</translation>
    </message>
    <message>
        <source>Sneezing</source>
        <translation>Niesen</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Entschuldigung</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Yeehaa</source>
        <translation>Jiiihaa</translation>
    </message>
    <message>
        <source>Yippee</source>
        <translation>Juchhu</translation>
    </message>
    <message>
        <source>Oh No</source>
        <translation>Oh nein</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applaus</translation>
    </message>
    <message>
        <source>Honk</source>
        <translation>Hupe</translation>
    </message>
    <message>
        <source>Oooh</source>
        <translation>Oooh</translation>
    </message>
    <message>
        <source>Razzberry</source>
        <translation>Pfffrt</translation>
    </message>
    <message>
        <source>Cheer</source>
        <translation>Jubel</translation>
    </message>
    <message>
        <source>Woman Laughing</source>
        <translation>Frau lacht</translation>
    </message>
    <message>
        <source>Man Laughing</source>
        <translation>Mann lacht</translation>
    </message>
    <message>
        <source>Crying</source>
        <translation>Weinen</translation>
    </message>
</context>
<context>
    <name>ClientSession</name>
    <message>
        <source>Loading Solo Game... Please wait.</source>
        <translation>Einzelspiel wird geladen … Bitte warten.</translation>
    </message>
    <message>
        <source>the game cannot listen there</source>
        <translation>das Spiel kann dort nicht lauschen</translation>
    </message>
    <message>
        <source>port %1</source>
        <translation>Port %1</translation>
    </message>
    <message>
        <source>Loading Multi-player Game... Please wait.</source>
        <translation>Mehrspielerpartie wird geladen … Bitte warten.</translation>
    </message>
    <message>
        <source>%1 has a different version of the game than you.</source>
        <translation>%1 hat eine andere Version des Spiels als Sie.</translation>
    </message>
    <message>
        <source>You have a different version of the game than the host.</source>
        <translation>Sie haben eine andere Version des Spiels als der Gastgeber.</translation>
    </message>
</context>
<context>
    <name>DailyDealControl</name>
    <message>
        <source>Play the &amp;Day's Deal</source>
        <translation>&amp;Tagesspiel spielen</translation>
    </message>
    <message>
        <source>The day's deal is a game of its own: play it once this game is over.</source>
        <translation>Das Tagesspiel ist eine eigene Partie: Spielen Sie es, wenn diese Partie vorbei ist.</translation>
    </message>
    <message>
        <source>The day's deal of %1: the same cards for every player today.</source>
        <translation>Das Tagesspiel vom %1: heute dieselben Karten für alle.</translation>
    </message>
    <message>
        <source>The day's deal of %1: you scored %2 points; the expert scores %3 on the same cards.</source>
        <translation>Das Tagesspiel vom %1: Sie erzielten %2 Punkte; der Experte erzielt mit denselben Karten %3.</translation>
    </message>
    <message>
        <source>Your best on this deal before: %1.</source>
        <translation>Ihr bisher Bestes mit diesen Karten: %1.</translation>
    </message>
    <message>
        <source>Your best day's deal: %1 points on %2.</source>
        <translation>Ihr bestes Tagesspiel: %1 Punkte am %2.</translation>
    </message>
    <message>
        <source>Days played: %1; %2 days in a row.</source>
        <translation>Gespielte Tage: %1; %2 Tage in Folge.</translation>
    </message>
    <message>
        <source>Days played: %1.</source>
        <translation>Gespielte Tage: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadWindow</name>
    <message>
        <source>An Error has Occurred.</source>
        <translation>Ein Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>The Quintara Lobby is not installed. Once it is, open it from your desktop's menu of games, or click Play with Others here.</source>
        <translation>Die Quintara-Lobby ist nicht installiert. Sobald sie es ist, öffnen Sie sie aus dem Spielemenü Ihres Desktops oder klicken hier auf Mit anderen spielen.</translation>
    </message>
    <message>
        <source>A game is under way. Close it and open the Quintara Lobby?</source>
        <translation>Eine Partie läuft. Beenden und die Quintara-Lobby öffnen?</translation>
    </message>
    <message>
        <source>Quintara Lobby</source>
        <translation>Quintara-Lobby</translation>
    </message>
    <message>
        <source>Play Quintara with others: the Quintara Lobby finds the tables on your network and starts the game for you.</source>
        <translation>Mit anderen spielen: Die Quintara-Lobby findet die Tische in Ihrem Netzwerk und startet das Spiel für Sie.</translation>
    </message>
    <message>
        <source>Download And Install The Quintara Lobby</source>
        <translation>Quintara-Lobby herunterladen und installieren</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Download abbrechen</translation>
    </message>
    <message>
        <source>To go on with this game against Klot, without other players, click the button below.</source>
        <translation>Um diese Partie gegen Klot ohne andere Spieler fortzusetzen, klicken Sie unten.</translation>
    </message>
    <message>
        <source>Play Solo Game</source>
        <translation>Einzelspiel spielen</translation>
    </message>
    <message>
        <source>Note: a solo game runs on this computer alone. It talks only to itself, over the computer's loopback connection, so it needs no internet connection and no change to your firewall.</source>
        <translation>Hinweis: Ein Einzelspiel läuft nur auf diesem Computer. Es spricht nur mit sich selbst über die Loopback-Verbindung des Computers und braucht daher weder Internet noch eine Änderung an Ihrer Firewall.</translation>
    </message>
    <message>
        <source>Play with Others</source>
        <translation>Mit anderen spielen</translation>
    </message>
</context>
<context>
    <name>GameClient</name>
    <message>
        <source>Start Game</source>
        <translation>Spiel starten</translation>
    </message>
    <message>
        <source>The table is not answering. Your placements wait for it; if it stays silent, reconnect or join another table.</source>
        <translation>Der Tisch antwortet nicht. Ihre Züge warten auf ihn; bleibt er stumm, verbinden Sie sich neu oder gehen an einen anderen Tisch.</translation>
    </message>
    <message>
        <source>The table answers again.</source>
        <translation>Der Tisch antwortet wieder.</translation>
    </message>
    <message>
        <source>You are not connected</source>
        <translation>Sie sind nicht verbunden</translation>
    </message>
    <message>
        <source>No round has been scored yet.</source>
        <translation>Noch keine Runde gewertet.</translation>
    </message>
    <message>
        <source>Someone at this table is already called %1, so you play as %2 here.</source>
        <translation>An diesem Tisch heißt schon jemand %1, daher spielen Sie hier als %2.</translation>
    </message>
</context>
<context>
    <name>GameLauncher</name>
    <message>
        <source>The game program "%1" is neither beside the lobby nor on your PATH.</source>
        <translation>Das Spielprogramm „%1“ liegt weder neben der Lobby noch in Ihrem PATH.</translation>
    </message>
    <message>
        <source>The game program "%1" is missing or cannot be run.</source>
        <translation>Das Spielprogramm „%1“ fehlt oder lässt sich nicht ausführen.</translation>
    </message>
    <message>
        <source>The game program "%1" could not be started: %2</source>
        <translation>Das Spielprogramm „%1“ konnte nicht gestartet werden: %2</translation>
    </message>
</context>
<context>
    <name>GameOptionsDialog</name>
    <message>
        <source>List this table publicly</source>
        <translation>Diesen Tisch öffentlich anzeigen</translation>
    </message>
    <message>
        <source>Players beyond your network find the table in their lobby&apos;s Internet list while it runs</source>
        <translation>Spieler außerhalb Ihres Netzwerks finden den Tisch, solange er läuft, in der Internet-Liste ihrer Lobby</translation>
    </message>
    <message>
        <source>Game Start</source>
        <translation>Spielstart</translation>
    </message>
    <message>
        <source>GAME OPTIONS</source>
        <translation>SPIELOPTIONEN</translation>
    </message>
    <message>
        <source>Rounds Per Game: </source>
        <translation>Runden pro Spiel: </translation>
    </message>
    <message>
        <source>Rounds Per Game</source>
        <translation>Runden pro Spiel</translation>
    </message>
    <message>
        <source>Up and Down change it</source>
        <translation>Auf und Ab ändern den Wert</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Spiel starten</translation>
    </message>
</context>
<context>
    <name>GameResults</name>
    <message>
        <source>You have started a game.</source>
        <translation>Sie haben eine Partie gestartet.</translation>
    </message>
    <message>
        <source>%1 has started a game.</source>
        <translation>%1 hat eine Partie gestartet.</translation>
    </message>
    <message>
        <source>Round is Over</source>
        <translation>Runde beendet</translation>
    </message>
    <message>
        <source>Due to a tie, the game will continue.</source>
        <translation>Wegen Gleichstands geht das Spiel weiter.</translation>
    </message>
    <message>
        <source>You have Won the Game!</source>
        <translation>Sie haben gewonnen!</translation>
    </message>
    <message>
        <source>%1 has Won the Game!</source>
        <translation>%1 hat gewonnen!</translation>
    </message>
    <message>
        <source>Nobody has Won the Game.</source>
        <translation>Niemand hat gewonnen.</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Spiel vorbei!</translation>
    </message>
    <message>
        <source>Your Turn.</source>
        <translation>Sie sind dran.</translation>
    </message>
</context>
<context>
    <name>GameSummaryWindow</name>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Stand</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>R%1</source>
        <translation>R%1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Runde %1</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>Overview</source>
        <translation>Überblick</translation>
    </message>
    <message>
        <source>Quintara is a card game of poker hands laid out on a grid of five by five squares. Every player at the table fills a grid of their own with the same 26 cards, dealt in the same order, all at the same time and each at their own pace. Once a grid is full, its five rows and five columns are scored as five-card poker hands: the better the hands, the more points.</source>
        <translation>Quintara ist ein Kartenspiel mit Pokerblättern auf einem Raster von fünf mal fünf Feldern. Alle Spieler am Tisch füllen ihr eigenes Raster mit denselben 26 Karten in derselben Reihenfolge, alle gleichzeitig und jeder in seinem eigenen Tempo. Ist ein Raster voll, werden seine fünf Zeilen und fünf Spalten als Pokerblätter aus fünf Karten gewertet: Je besser die Blätter, desto mehr Punkte.</translation>
    </message>
    <message>
        <source>A game runs over a number of rounds, five unless the hosting player chooses otherwise, and each round gives two minutes of placing time. The highest total after the last round wins.</source>
        <translation>Eine Partie geht über mehrere Runden, fünf, sofern der Gastgeber nichts anderes wählt, und jede Runde gibt zwei Minuten Zeit zum Legen. Die höchste Summe nach der letzten Runde gewinnt.</translation>
    </message>
    <message>
        <source>Play alone against the computer player Klot, or sit at a table with up to five other players while up to three more watch as spectators. Around the table you will find a chat, nine phrase buttons, twenty chatter sounds, a tally of your results against the players you follow, and a window that shows the best grid of every round.</source>
        <translation>Spielen Sie allein gegen den Computerspieler Klot oder setzen Sie sich mit bis zu fünf weiteren Spielern an einen Tisch, während bis zu drei weitere zuschauen. Rund um den Tisch finden Sie einen Chat, neun Phrasentasten, zwanzig Plaudergeräusche, eine Bilanz Ihrer Ergebnisse gegen die Spieler, denen Sie folgen, und ein Fenster mit dem besten Raster jeder Runde.</translation>
    </message>
    <message>
        <source>The buttons on the left lead to the other pages of this help: how to connect, how a round is played, how hands are scored, what the menus do, the keys, where your files are kept, the history of the game and its license.</source>
        <translation>Die Knöpfe links führen zu den anderen Seiten dieser Hilfe: wie man sich verbindet, wie eine Runde gespielt wird, wie Blätter gewertet werden, was die Menüs tun, die Tasten, wo Ihre Dateien liegen, die Geschichte des Spiels und seine Lizenz.</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Playing solo</source>
        <translation>Allein spielen</translation>
    </message>
    <message>
        <source>Started on its own, Quintara plays a solo game on your computer: it hosts its own table and seats the computer player Klot beside you. Press the Start Game button (or File, Start Game) to begin. A solo game works offline: it talks to its own table only over your computer's loopback connection, which no other computer can reach, so it needs no internet connection and no change to your firewall.</source>
        <translation>Für sich gestartet, spielt Quintara ein Einzelspiel auf Ihrem Computer: Es stellt seinen eigenen Tisch und setzt den Computerspieler Klot neben Sie. Drücken Sie den Knopf Spiel starten (oder Datei, Spiel starten), um zu beginnen. Ein Einzelspiel funktioniert offline: Es spricht mit seinem Tisch nur über die Loopback-Verbindung Ihres Computers, die kein anderer Computer erreicht, und braucht daher weder Internet noch eine Änderung an Ihrer Firewall.</translation>
    </message>
    <message>
        <source>Playing with others</source>
        <translation>Mit anderen spielen</translation>
    </message>
    <message>
        <source>Games with other players are reached through the Quintara Lobby. File, Play with Others opens the lobby window, which starts the lobby (after asking, if a game is under way) and, where this copy of the game can check the installer, downloads and installs it; the window also offers itself once, at your first solo game. The lobby lists the tables on your local network, and any other table you add by its address, and starts Quintara with your name, the address of the host and whether you host the table yourself.</source>
        <translation>Partien mit anderen Spielern erreichen Sie über die Quintara-Lobby. Datei, Mit anderen spielen öffnet das Lobby-Fenster, das die Lobby startet (nach Rückfrage, falls eine Partie läuft) und sie, wo diese Kopie des Spiels den Installer prüfen kann, herunterlädt und installiert; das Fenster bietet sich außerdem einmal bei Ihrem ersten Einzelspiel an. Die Lobby zeigt die Tische in Ihrem lokalen Netzwerk und jeden weiteren Tisch, den Sie über seine Adresse hinzufügen, und startet Quintara mit Ihrem Namen, der Adresse des Gastgebers und ob Sie den Tisch selbst stellen.</translation>
    </message>
    <message>
        <source>Hosting a table</source>
        <translation>Einen Tisch stellen</translation>
    </message>
    <message>
        <source>The host's game accepts the other players on TCP port 7772. A firewall or router in front of the host must let incoming connections on that port through, or nobody can join. The table also answers the lobbies' searches on UDP port 7772; a firewall that holds those back keeps the table out of their lists. The host is usually the first player in the list; only the host starts games, chooses the number of rounds and can remove players.</source>
        <translation>Das Spiel des Gastgebers nimmt die anderen Spieler auf TCP-Port 7772 an. Eine Firewall oder ein Router vor dem Gastgeber muss eingehende Verbindungen auf diesem Port durchlassen, sonst kann niemand beitreten. Der Tisch beantwortet auch die Suchen der Lobbys auf UDP-Port 7772; eine Firewall, die diese zurückhält, hält den Tisch aus ihren Listen heraus. Der Gastgeber ist meist der erste Spieler der Liste; nur er startet Partien, wählt die Zahl der Runden und kann Spieler entfernen.</translation>
    </message>
    <message>
        <source>A table can also run without any window: the program &lt;b&gt;quintara-host&lt;/b&gt; hosts a table on a server or a spare computer, and the first player to connect holds the host's rights.</source>
        <translation>Ein Tisch kann auch ganz ohne Fenster laufen: Das Programm &lt;b&gt;quintara-host&lt;/b&gt; stellt einen Tisch auf einem Server oder einem freien Computer, und der erste Spieler, der sich verbindet, hat die Rechte des Gastgebers.</translation>
    </message>
    <message>
        <source>When the host leaves</source>
        <translation>Wenn der Gastgeber geht</translation>
    </message>
    <message>
        <source>The host holds the table. If the hosting player disconnects or closes the game, the game ends for everyone at the table.</source>
        <translation>Der Gastgeber hält den Tisch. Trennt er die Verbindung oder schließt er das Spiel, endet die Partie für alle am Tisch.</translation>
    </message>
    <message>
        <source>Game Play</source>
        <translation>Spielablauf</translation>
    </message>
    <message>
        <source>In every round each player gets the same cards in the same order: 25 cards to fill the grid, plus one extra card that must replace a card already on the board. The card to place is shown beside your grid; click an empty square to put it there. Nobody waits for a turn: everyone places at their own pace, and the status line under the card says "Your Turn." for as long as you can place.</source>
        <translation>In jeder Runde bekommen alle Spieler dieselben Karten in derselben Reihenfolge: 25 Karten, um das Raster zu füllen, und eine weitere Karte, die eine schon liegende Karte ersetzen muss. Die zu legende Karte steht neben Ihrem Raster; klicken Sie auf ein leeres Feld, um sie dorthin zu legen. Niemand wartet auf seinen Zug: Alle legen in ihrem eigenen Tempo, und die Statuszeile unter der Karte sagt „Sie sind dran.“, solange Sie legen können.</translation>
    </message>
    <message>
        <source>The replacement</source>
        <translation>Der Austausch</translation>
    </message>
    <message>
        <source>While this marker shows under the waiting card, your replacement is still to be made: once in every round, click a square that already holds a card, and the waiting card takes its place while the old one leaves the grid. You may do this with any of the 26 cards, but only once; the marker then goes away. Your grid does not count as finished until you have replaced a card, so the last card of a round always goes onto a full square if you have not.</source>
        <translation>Solange diese Markierung unter der wartenden Karte steht, steht Ihr Austausch noch aus: Einmal in jeder Runde klicken Sie auf ein schon belegtes Feld, und die wartende Karte nimmt dessen Platz ein, während die alte das Raster verlässt. Das geht mit jeder der 26 Karten, aber nur einmal; danach verschwindet die Markierung. Ihr Raster gilt erst als fertig, wenn Sie eine Karte ersetzt haben; die letzte Karte einer Runde kommt daher immer auf ein belegtes Feld, falls Sie es noch nicht getan haben.</translation>
    </message>
    <message>
        <source>Ten hands</source>
        <translation>Zehn Blätter</translation>
    </message>
    <message>
        <source>When your grid is full and the replacement made, it is scored as ten poker hands: five down and five across. The Scoring page lists the points. The status line then says whom you are waiting for.</source>
        <translation>Ist Ihr Raster voll und der Austausch gemacht, wird es als zehn Pokerblätter gewertet: fünf senkrecht und fünf waagerecht. Die Seite Wertung nennt die Punkte. Die Statuszeile sagt dann, auf wen Sie warten.</translation>
    </message>
    <message>
        <source>The clock</source>
        <translation>Die Uhr</translation>
    </message>
    <message>
        <source>Each round gives 120 seconds of placing time. The clock above the waiting card counts them down with a bar that runs from green to red; the time turns red for the last 20 seconds, and ticks at 20, at 15 and in each of the last ten. When it runs out, placing ends for everybody: the chat says "Time is up", and the squares you had not filled are marked like this one:</source>
        <translation>Jede Runde gibt 120 Sekunden Zeit zum Legen. Die Uhr über der wartenden Karte zählt sie mit einem Balken von Grün nach Rot herunter; die Zeit wird in den letzten 20 Sekunden rot und tickt bei 20, bei 15 und in jeder der letzten zehn. Ist sie abgelaufen, endet das Legen für alle: Der Chat sagt „Zeit abgelaufen“, und die Felder, die Sie nicht gefüllt hatten, werden so markiert:</translation>
    </message>
    <message>
        <source>A grid that is not finished when the time runs out scores nothing for that round. The round ends when every player has finished or the time is up; then everyone sees the results and the best grid of the round, which opens beside the table, and the next round begins ten seconds later.</source>
        <translation>Ein Raster, das bei Ablauf der Zeit nicht fertig ist, bringt in dieser Runde keine Punkte. Die Runde endet, wenn alle Spieler fertig sind oder die Zeit abgelaufen ist; dann sehen alle die Ergebnisse und das beste Raster der Runde, das sich neben dem Tisch öffnet, und zehn Sekunden später beginnt die nächste Runde.</translation>
    </message>
    <message>
        <source>Rounds and the winner</source>
        <translation>Runden und Sieger</translation>
    </message>
    <message>
        <source>The host decides how many rounds a game has, from 1 to 10. Your total is the sum of your round scores, and the player with the highest total after the last round wins. When players share the lead, extra rounds are played until one of them leads alone. At the end of the game a summary shows the standings with every round's points; New Game starts the next one (for the host), and Close or Escape puts the summary away.</source>
        <translation>Der Gastgeber bestimmt, wie viele Runden eine Partie hat, von 1 bis 10. Ihre Summe ist die Summe Ihrer Rundenergebnisse, und der Spieler mit der höchsten Summe nach der letzten Runde gewinnt. Teilen sich Spieler die Führung, werden Zusatzrunden gespielt, bis einer allein führt. Am Ende der Partie zeigt eine Übersicht den Stand mit den Punkten jeder Runde; Neues Spiel startet die nächste (für den Gastgeber), Schließen oder Escape legt die Übersicht weg.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>You receive the following points for hands made (American Scoring System). Each of the ten lines of your grid, the five rows and the five columns, counts as one five-card hand; a line with none of these hands scores nothing.</source>
        <translation>Für gebildete Blätter erhalten Sie die folgenden Punkte (amerikanische Wertung). Jede der zehn Linien Ihres Rasters, die fünf Zeilen und die fünf Spalten, zählt als ein Blatt aus fünf Karten; eine Linie ohne eines dieser Blätter bringt nichts.</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>For example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>The order of the cards in a line does not matter. An ace counts high or low in a straight (ten to ace, or ace to five), and a royal flush is the straight flush from ten to ace.</source>
        <translation>Die Reihenfolge der Karten in einer Linie spielt keine Rolle. Ein Ass zählt in einer Straße hoch oder niedrig (Zehn bis Ass oder Ass bis Fünf), und ein Royal Flush ist der Straight Flush von der Zehn bis zum Ass.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>-Game Start</source>
        <translation>-Spielstart</translation>
    </message>
    <message>
        <source>File, Start Game (or the START GAME button) lets the host choose the number of rounds, from 1 to 10, with the arrows of Rounds Per Game, and starts the game. The number is kept for the next game. Starting again during a game starts a new one at once.</source>
        <translation>Datei, Spiel starten (oder der Knopf SPIEL STARTEN) lässt den Gastgeber mit den Pfeilen von Runden pro Spiel die Zahl der Runden wählen, von 1 bis 10, und startet die Partie. Die Zahl bleibt für die nächste Partie. Ein erneuter Start während einer Partie beginnt sofort eine neue.</translation>
    </message>
    <message>
        <source>-Just Watch</source>
        <translation>-Nur zuschauen</translation>
    </message>
    <message>
        <source>Options, Just Watch steps back from your grid: the game goes on without you and you watch, while the computer may place your cards. Choose it again to play again. A pair of eyes beside a name shows who is watching. The host can set and unset Just Watch for any player by right-clicking the player's name, and can remove a player from the game there too.</source>
        <translation>Optionen, Nur zuschauen tritt von Ihrem Raster zurück: Die Partie geht ohne Sie weiter und Sie schauen zu, während der Computer Ihre Karten legen kann. Wählen Sie es erneut, um wieder zu spielen. Ein Augenpaar neben einem Namen zeigt, wer zuschaut. Der Gastgeber kann Nur zuschauen für jeden Spieler mit einem Rechtsklick auf dessen Namen setzen und aufheben und dort auch einen Spieler aus der Partie entfernen.</translation>
    </message>
    <message>
        <source>-Bot Speed</source>
        <translation>-Bot-Tempo</translation>
    </message>
    <message>
        <source>Options, Bot Speed sets how fast computer players place their cards: Slow (every two seconds), Normal (every second) or Fast (twice a second). Only the host's choice counts.</source>
        <translation>Optionen, Bot-Tempo legt fest, wie schnell Computerspieler ihre Karten legen: Langsam (alle zwei Sekunden), Normal (jede Sekunde) oder Schnell (zweimal pro Sekunde). Nur die Wahl des Gastgebers zählt.</translation>
    </message>
    <message>
        <source>-Bot Skill</source>
        <translation>-Bot-Stärke</translation>
    </message>
    <message>
        <source>Options, Bot Skill chooses how computer players place their cards: Classic plays Klot's own fixed rules; Expert weighs every square against the cards still to come, with values learned from many games, and is much harder to beat. Only the host's choice counts, and it applies from the next card on.</source>
        <translation>Optionen, Bot-Stärke wählt, wie Computerspieler ihre Karten legen: Klassisch spielt nach Klots eigenen festen Regeln; Experte wägt jedes Feld gegen die noch kommenden Karten ab, mit aus vielen Partien gelernten Werten, und ist viel schwerer zu schlagen. Nur die Wahl des Gastgebers zählt, und sie gilt ab der nächsten Karte.</translation>
    </message>
    <message>
        <source>-Cards and Table</source>
        <translation>-Karten und Tisch</translation>
    </message>
    <message>
        <source>-Sounds</source>
        <translation>-Klänge</translation>
    </message>
    <message>
        <source>Options, Play Sounds switches the game's own sounds: a new card, placing and replacing, the last seconds of the clock, the end of a round and the winner. Play Chatter Sounds switches the sounds other players send with the note button. Turn Sound chooses between the Classic and the New sound for the arrival of your next card.</source>
        <translation>Optionen, Klänge abspielen schaltet die eigenen Klänge des Spiels: eine neue Karte, Legen und Austauschen, die letzten Sekunden der Uhr, das Ende einer Runde und den Sieger. Plaudergeräusche abspielen schaltet die Geräusche, die andere Spieler mit dem Notenknopf senden. Zugklang wählt zwischen dem klassischen und dem neuen Klang für die Ankunft Ihrer nächsten Karte.</translation>
    </message>
    <message>
        <source>-Chat/Action Text</source>
        <translation>-Chat- und Aktionstext</translation>
    </message>
    <message>
        <source>-Screen Location</source>
        <translation>-Bildschirmposition</translation>
    </message>
    <message>
        <source>The game remembers where its windows were and how large, and always opens them on a screen. Make the main window larger and the table grows with it; make it smaller, down to about 640 by 460, and the table shrinks. Options, Reset Screen Location puts the main window back in the top left corner at its first size, and the best-round window back in its first place the next time it opens. The best-round window never opens over your own grid: where it would, it opens beside the table instead.</source>
        <translation>Das Spiel merkt sich, wo seine Fenster waren und wie groß, und öffnet sie immer auf einem Bildschirm. Vergrößern Sie das Hauptfenster, wächst der Tisch mit; verkleinern Sie es bis auf etwa 640 mal 460, schrumpft der Tisch. Optionen, Bildschirmposition zurücksetzen stellt das Hauptfenster in der ursprünglichen Größe in die linke obere Ecke und das Fenster der besten Runde beim nächsten Öffnen an seinen ersten Platz. Das Fenster der besten Runde öffnet sich nie über Ihrem eigenen Raster: Wo es das täte, öffnet es sich stattdessen neben dem Tisch.</translation>
    </message>
    <message>
        <source>-Phrase Buttons</source>
        <translation>-Phrasentasten</translation>
    </message>
    <message>
        <source>The nine buttons P1 to P9 above the chat post a phrase to the table with one click; rest the pointer on a button to see its phrase. The note button beside them plays one of twenty chatter sounds on every player's computer.</source>
        <translation>Die neun Knöpfe P1 bis P9 über dem Chat schicken mit einem Klick eine Phrase an den Tisch; halten Sie den Zeiger über einen Knopf, um seine Phrase zu sehen. Der Notenknopf daneben spielt eines von zwanzig Plaudergeräuschen auf dem Computer jedes Spielers.</translation>
    </message>
    <message>
        <source>-Tally List</source>
        <translation>-Bilanz</translation>
    </message>
    <message>
        <source>View, View Tally shows your record: games played, games won and your highest round score, and for every player you follow the games you played together and who won them, in total and since the game started. Tick the players you want to follow; the tally is kept between games.</source>
        <translation>Ansicht, Bilanz anzeigen zeigt Ihre Bilanz: gespielte und gewonnene Partien und Ihr bestes Rundenergebnis, und für jeden Spieler, dem Sie folgen, die gemeinsamen Partien und wer sie gewann, insgesamt und seit Spielbeginn. Haken Sie die Spieler an, denen Sie folgen möchten; die Bilanz bleibt zwischen den Partien erhalten.</translation>
    </message>
    <message>
        <source>-Spy List</source>
        <translation>-Zuschauerliste</translation>
    </message>
    <message>
        <source>Up to three people can watch a table without playing; they are called spies. View, Spy List shows who is watching.</source>
        <translation>Bis zu drei Personen können an einem Tisch zuschauen, ohne zu spielen; sie heißen Spione. Ansicht, Zuschauerliste zeigt, wer zuschaut.</translation>
    </message>
    <message>
        <source>-Phrase List</source>
        <translation>-Phrasenliste</translation>
    </message>
    <message>
        <source>View, Phrase List opens the phrase editor, where you write your own phrases for the nine phrase buttons. Start a phrase with /me to post it as an action. Your phrases are kept for the next game.</source>
        <translation>Ansicht, Phrasenliste öffnet den Phrasen-Editor, in dem Sie eigene Phrasen für die neun Phrasentasten schreiben. Beginnen Sie eine Phrase mit /me, um sie als Aktion zu senden. Ihre Phrasen bleiben für die nächste Partie.</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <translation>Version %1 – %2</translation>
    </message>
    <message>
        <source>MMMM d, yyyy</source>
        <extracomment>How the release date is written (QDate format; month names follow the game's language)</extracomment>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschichte</translation>
    </message>
    <message>
        <source>&lt;li&gt;First version of Quintara for Linux desktops, written in C++ with Qt 6.&lt;/li&gt;&lt;li&gt;The rules: 26 cards to a grid of five by five, one replacement in every round, ten poker hands scored with the American Scoring System, a 120-second clock, 1 to 10 rounds, extra rounds to break a tie.&lt;/li&gt;&lt;li&gt;One program is both the player's window and the host of the table: up to six players and three spectators over TCP port 7772, and solo games against the computer player Klot.&lt;/li&gt;&lt;li&gt;Two skills for the computer players: Classic, Klot's own fixed rules, and Expert, which weighs every square against the cards still unseen with values learned from many games of its own (Options, Bot Skill).&lt;/li&gt;&lt;li&gt;Table talk: a chat with actions, links and smilies, its text size and colour; nine phrase buttons with phrases of your own; twenty chatter sounds and the game's own sounds, each with a switch.&lt;/li&gt;&lt;li&gt;Your settings kept from one game to the next: window places and sizes, chat size and colour, rounds, bot speed and skill, sounds and phrases.&lt;/li&gt;&lt;li&gt;The tally: your games, wins and best round, and your record against every player you follow, kept in a compressed file that a crash cannot tear.&lt;/li&gt;&lt;li&gt;quintara-lobby, which finds the tables on the local network and hosts, joins or starts a solo game with one click.&lt;/li&gt;&lt;li&gt;quintara-host, a table without a window for servers and spare computers, with a choice of bot speed and skill.&lt;/li&gt;&lt;li&gt;Every picture of the game, from the cards to the felt, painted by the game's own code, sharp at any screen scale; every sound made by the game's own scripts.&lt;/li&gt;&lt;li&gt;The main window and its menus, the game options and the best round of every round; one game per user, a second start brings the first one forward.&lt;/li&gt;&lt;li&gt;This help, the About window, and the lobby window. A downloaded lobby installer only runs when its checksum matches the one the game was built with.&lt;/li&gt;&lt;li&gt;A Debian package: the game in the desktop's menu and the software centre with its own icons, manual pages, and a service that runs quintara-host as a table for friends.&lt;/li&gt;</source>
        <extracomment>The list of what the release brings, in HTML</extracomment>
        <translation>&lt;li&gt;Erste Version von Quintara für Linux-Desktops, geschrieben in C++ mit Qt 6.&lt;/li&gt;&lt;li&gt;Die Regeln: 26 Karten auf ein Raster von fünf mal fünf, ein Austausch in jeder Runde, zehn Pokerblätter nach amerikanischer Wertung, eine Uhr von 120 Sekunden, 1 bis 10 Runden, Zusatzrunden bei Gleichstand.&lt;/li&gt;&lt;li&gt;Ein Programm ist zugleich das Fenster des Spielers und der Gastgeber des Tisches: bis zu sechs Spieler und drei Zuschauer über TCP-Port 7772 und Einzelspiele gegen den Computerspieler Klot.&lt;/li&gt;&lt;li&gt;Zwei Stärken für die Computerspieler: Klassisch, Klots eigene feste Regeln, und Experte, der jedes Feld gegen die noch ungesehenen Karten abwägt, mit Werten, die er aus vielen eigenen Partien gelernt hat (Optionen, Bot-Stärke).&lt;/li&gt;&lt;li&gt;Tischgespräch: ein Chat mit Aktionen, Links und Smileys, seiner Textgröße und Farbe; neun Phrasentasten mit eigenen Phrasen; zwanzig Plaudergeräusche und die eigenen Klänge des Spiels, jeweils mit Schalter.&lt;/li&gt;&lt;li&gt;Ihre Einstellungen bleiben von einer Partie zur nächsten: Fensterplätze und -größen, Chatgröße und -farbe, Runden, Bot-Tempo und -Stärke, Klänge und Phrasen.&lt;/li&gt;&lt;li&gt;Die Bilanz: Ihre Partien, Siege und beste Runde und Ihre Bilanz gegen jeden Spieler, dem Sie folgen, in einer komprimierten Datei, die kein Absturz zerreißen kann.&lt;/li&gt;&lt;li&gt;quintara-lobby, die die Tische im lokalen Netzwerk findet und mit einem Klick einen Tisch stellt, beitritt oder ein Einzelspiel startet.&lt;/li&gt;&lt;li&gt;quintara-host, ein Tisch ohne Fenster für Server und freie Computer, mit wählbarem Bot-Tempo und wählbarer Bot-Stärke.&lt;/li&gt;&lt;li&gt;Jedes Bild des Spiels, von den Karten bis zum Filz, gemalt vom eigenen Code des Spiels, scharf bei jeder Bildschirmskalierung; jeder Klang erzeugt von den eigenen Skripten des Spiels.&lt;/li&gt;&lt;li&gt;Das Hauptfenster und seine Menüs, die Spieloptionen und die beste Runde jeder Runde; ein Spiel pro Benutzer, ein zweiter Start holt das erste nach vorn.&lt;/li&gt;&lt;li&gt;Diese Hilfe, das Fenster Über und das Lobby-Fenster. Ein heruntergeladener Lobby-Installer läuft nur, wenn seine Prüfsumme zu der passt, mit der das Spiel gebaut wurde.&lt;/li&gt;&lt;li&gt;Ein Debian-Paket: das Spiel im Menü des Desktops und im Software-Center mit eigenen Symbolen, Handbuchseiten und einem Dienst, der quintara-host als Tisch für Freunde betreibt.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>License Agreement </source>
        <translation>Lizenzvereinbarung </translation>
    </message>
    <message>
        <source>Copyright &amp;copy; 2026 The Quintara developers</source>
        <translation>Copyright &amp;copy; 2026 Die Quintara-Entwickler</translation>
    </message>
    <message>
        <source>Quintara is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.</source>
        <translation>Quintara ist freie Software: Sie können sie unter den Bedingungen der GNU General Public License, wie von der Free Software Foundation veröffentlicht, weitergeben und/oder verändern, entweder gemäß Version 3 der Lizenz oder (nach Ihrer Wahl) jeder späteren Version.</translation>
    </message>
    <message>
        <source>Quintara is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.</source>
        <translation>Quintara wird in der Hoffnung verbreitet, dass es nützlich ist, aber OHNE JEDE GEWÄHRLEISTUNG; sogar ohne die implizite Gewährleistung der MARKTREIFE oder der EIGNUNG FÜR EINEN BESTIMMTEN ZWECK. Einzelheiten finden Sie in der GNU General Public License.</translation>
    </message>
    <message>
        <source>The license follows in full. It also comes with the game in the file LICENSE, and is published at &lt;a href="https://www.gnu.org/licenses/"&gt;https://www.gnu.org/licenses/&lt;/a&gt;.</source>
        <translation>Es folgt die vollständige Lizenz (im englischen Original). Sie liegt dem Spiel auch in der Datei LICENSE bei und ist unter &lt;a href="https://www.gnu.org/licenses/"&gt;https://www.gnu.org/licenses/&lt;/a&gt; veröffentlicht.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Quintara keeps two files of yours, both in one folder:</source>
        <translation>Quintara bewahrt zwei Dateien von Ihnen auf, beide im selben Ordner:</translation>
    </message>
    <message>
        <source>Your tally (View, View Tally): games, wins and best round, and your record against each player you follow. It is compressed, and saved in a way that a crash cannot tear.</source>
        <translation>Ihre Bilanz (Ansicht, Bilanz anzeigen): Partien, Siege und beste Runde sowie Ihre Bilanz gegen jeden Spieler, dem Sie folgen. Sie ist komprimiert und so gespeichert, dass ein Absturz sie nicht zerreißen kann.</translation>
    </message>
    <message>
        <source>A copy of the game in a folder of its own, such as a build, keeps the files beside the program when it may write there; an installed game keeps them in your data folder (~/.local/share/Quintara). The variable QUINTARA_DATA names another folder. A lobby installer downloaded by the lobby window is saved in the same folder.</source>
        <translation>Eine Kopie des Spiels in einem eigenen Ordner, etwa ein Build, legt die Dateien neben das Programm, wenn sie dort schreiben darf; ein installiertes Spiel legt sie in Ihren Datenordner (~/.local/share/Quintara). Die Variable QUINTARA_DATA nennt einen anderen Ordner. Ein vom Lobby-Fenster heruntergeladener Lobby-Installer wird im selben Ordner gespeichert.</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>Royal Flush</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Straight Flush</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Vierling</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>Zwei Paare</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Paar</translation>
    </message>
    <message>
        <source>Keys and Screen Readers</source>
        <translation>Tasten und Bildschirmleser</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Your settings, in the section [Quintara]: where the windows were and how large, the chat's text size and colour, the rounds per game, bot speed and skill, the turn sound, the sound switches, the look of the cards and the table, your language and your phrases. It is a plain text file; other programs may keep sections of their own in it, and Quintara leaves those alone. The game saves it with every change you make in a menu and when you close it.</source>
        <translation>Ihre Einstellungen im Abschnitt [Quintara]: wo die Fenster waren und wie groß, Textgröße und -farbe des Chats, die Runden pro Spiel, Tempo und Stärke der Bots, der Zugklang, die Klangschalter, das Aussehen von Karten und Tisch, Ihre Sprache und Ihre Phrasen. Es ist eine einfache Textdatei; andere Programme dürfen eigene Abschnitte darin haben, und Quintara lässt diese in Ruhe. Das Spiel speichert sie bei jeder Änderung in einem Menü und beim Schließen.</translation>
    </message>
    <message>
        <source>Options, Cards, Four-Colour Deck paints diamonds blue and clubs green, so no two suits share a colour; Card Back chooses a blue, red or green back. Options, Table chooses a Normal, Dark or High Contrast table (plain black felt, white edges round the squares and score boxes, bright text), and Felt the colour of the cloth: green, blue or red. The choice shows at once, on the best-round window too, and is kept for the next game.</source>
        <translation>Optionen, Karten, Vierfarbiges Blatt malt Karo blau und Kreuz grün, sodass keine zwei Farben gleich aussehen; Kartenrücken wählt einen blauen, roten oder grünen Rücken. Optionen, Tisch wählt einen normalen, dunklen oder kontrastreichen Tisch (schlichter schwarzer Filz, weiße Ränder um Felder und Punktefelder, helle Schrift), und Filz die Farbe des Tuchs: grün, blau oder rot. Die Wahl zeigt sich sofort, auch im Fenster der besten Runde, und bleibt für die nächste Partie.</translation>
    </message>
    <message>
        <source>Type in the line under the chat and press Enter to talk to the table. A line that starts with /me is posted as an action, and web addresses become links. The smiley button beside the line adds smilies. Text Colour and Text Size choose how your chat looks, Scroll Chat Off (Ctrl+S) holds the chat still so you can read back, and Clear Main Chat empties it.</source>
        <translation>Schreiben Sie in die Zeile unter dem Chat und drücken Sie Eingabe, um mit dem Tisch zu sprechen. Eine Zeile, die mit /me beginnt, erscheint als Aktion, und Webadressen werden zu Links. Der Smiley-Knopf neben der Zeile fügt Smileys ein. Textfarbe und Textgröße bestimmen, wie Ihr Chat aussieht, Chat anhalten (Strg+S) hält den Chat still, damit Sie zurücklesen können, und Chat leeren leert ihn.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Copyright ©</source>
        <translation>Copyright ©</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>by the Quintara developers</source>
        <extracomment>Under the game's name in the help's side panel</extracomment>
        <translation>von den Quintara-Entwicklern</translation>
    </message>
</context>
<context>
    <name>KeysHelp</name>
    <message>
        <source>Keys and Screen Readers</source>
        <translation>Tasten und Bildschirmleser</translation>
    </message>
    <message>
        <source>The whole game can be played from the keyboard, and a screen reader such as Orca hears everything a round needs: where each card lies, the card to place, the clock and the results.</source>
        <translation>Das ganze Spiel lässt sich mit der Tastatur spielen, und ein Bildschirmleser wie Orca erfährt alles, was eine Runde braucht: wo jede Karte liegt, die zu legende Karte, die Uhr und die Ergebnisse.</translation>
    </message>
    <message>
        <source>Placing cards</source>
        <translation>Karten legen</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>From the chat line, the next stop is the grid.</source>
        <translation>Von der Chatzeile aus ist der nächste Halt das Raster.</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Strg+G</translation>
    </message>
    <message>
        <source>Goes to the grid from anywhere in the window.</source>
        <translation>Springt von überall im Fenster zum Raster.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>Move the yellow frame from square to square.</source>
        <translation>Bewegen den gelben Rahmen von Feld zu Feld.</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Pos1, Ende</translation>
    </message>
    <message>
        <source>Go to the first or last square of the row.</source>
        <translation>Springen zum ersten oder letzten Feld der Zeile.</translation>
    </message>
    <message>
        <source>Enter, Space</source>
        <translation>Eingabe, Leertaste</translation>
    </message>
    <message>
        <source>Place the waiting card on the framed square. On a square that already holds a card this uses the round's replacement: the new card takes the square and the old one leaves the grid.</source>
        <translation>Legen die wartende Karte auf das umrahmte Feld. Auf einem schon belegten Feld ist das der Austausch der Runde: Die neue Karte nimmt das Feld, die alte verlässt das Raster.</translation>
    </message>
    <message>
        <source>Letters typed while the grid has the focus go to the chat line, so you can talk to the table at any time.</source>
        <translation>Buchstaben, die Sie tippen, während das Raster den Fokus hat, gehen in die Chatzeile, sodass Sie jederzeit mit dem Tisch sprechen können.</translation>
    </message>
    <message>
        <source>Around the table</source>
        <translation>Rund um den Tisch</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Strg+N</translation>
    </message>
    <message>
        <source>Start a new game (the hosting player): Up and Down choose the rounds, Enter starts.</source>
        <translation>Neues Spiel starten (der Gastgeber): Auf und Ab wählen die Runden, Eingabe startet.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Strg+Q</translation>
    </message>
    <message>
        <source>Quit. During a game you are asked first.</source>
        <translation>Beenden. Während einer Partie werden Sie vorher gefragt.</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Strg+T</translation>
    </message>
    <message>
        <source>Go to the chat line.</source>
        <translation>Zur Chatzeile springen.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>Move round the table: the grid, START GAME, the phrase buttons and the chatter sounds, the smiley button, the chat and the chat line.</source>
        <translation>Rund um den Tisch gehen: das Raster, SPIEL STARTEN, die Phrasentasten und die Plaudergeräusche, der Smiley-Knopf, der Chat und die Chatzeile.</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Strg+B</translation>
    </message>
    <message>
        <source>Open the Best Round window of the last round; Escape closes it.</source>
        <translation>Öffnet das Fenster Beste Runde der letzten Runde; Escape schließt es.</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Say where the game stands: the round, the time left, the card to place, the cards left, the replacement and everyone's total.</source>
        <translation>Sagt, wie das Spiel steht: die Runde, die Restzeit, die zu legende Karte, die übrigen Karten, den Austausch und die Summe aller.</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Say the last chat line again.</source>
        <translation>Sagt die letzte Chatzeile noch einmal.</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>This help.</source>
        <translation>Diese Hilfe.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Closes the lobby window, the Best Round window and the summary at the end of a game.</source>
        <translation>Schließt das Lobby-Fenster, das Fenster Beste Runde und die Übersicht am Ende einer Partie.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>On the summary at the end of a game: New Game when you host the table, otherwise Close.</source>
        <translation>In der Übersicht am Ende einer Partie: Neues Spiel, wenn Sie den Tisch stellen, sonst Schließen.</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Strg+S</translation>
    </message>
    <message>
        <source>Scroll Chat Off.</source>
        <translation>Chat anhalten.</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>With the underlined letter, opens a menu; the letters underlined in a menu choose its items.</source>
        <translation>Öffnet mit dem unterstrichenen Buchstaben ein Menü; die in einem Menü unterstrichenen Buchstaben wählen seine Einträge.</translation>
    </message>
    <message>
        <source>With a screen reader</source>
        <translation>Mit einem Bildschirmleser</translation>
    </message>
    <message>
        <source>Each square of the grid is a button named by its place and its card, for example "row 2, column 3: queen of hearts". Its description tells the card to place, how many cards are left, whether the replacement is still there, and what placing the card on that square would do.</source>
        <translation>Jedes Feld des Rasters ist ein Knopf, benannt nach seinem Platz und seiner Karte, zum Beispiel „Zeile 2, Spalte 3: Herz-Dame“. Seine Beschreibung nennt die zu legende Karte, wie viele Karten übrig sind, ob der Austausch noch offen ist und was das Legen der Karte auf dieses Feld bewirken würde.</translation>
    </message>
    <message>
        <source>After each placement you hear where the card went and the next card with the cards left, for example "Ten of hearts on row 1, column 1. Six of spades to place, 25 cards left." When the replacement is used, the card that leaves the grid is named. Once the grid is full and the replacement is still unused, you hear that the last card must replace one. Pressing a square that cannot take the card says what it holds.</source>
        <translation>Nach jedem Legen hören Sie, wohin die Karte ging, und die nächste Karte mit den übrigen Karten, zum Beispiel „Herz-Zehn auf Zeile 1, Spalte 1. Pik-Sechs zu legen, 25 Karten übrig.“ Beim Austausch wird die Karte genannt, die das Raster verlässt. Ist das Raster voll und der Austausch noch offen, hören Sie, dass die letzte Karte eine ersetzen muss. Ein Druck auf ein Feld, das die Karte nicht nehmen kann, sagt, was darauf liegt.</translation>
    </message>
    <message>
        <source>When a round starts the focus goes to the grid, unless you are typing a chat line, and you hear the round, its time and the first card. You hear when 30 and 10 seconds are left, when time is up, your points and your place after each round, the best round and the winner. These are spoken as notifications and never move the focus.</source>
        <translation>Beginnt eine Runde, geht der Fokus zum Raster, außer Sie tippen gerade eine Chatzeile, und Sie hören die Runde, ihre Zeit und die erste Karte. Sie hören, wenn noch 30 und 10 Sekunden bleiben, wenn die Zeit abgelaufen ist, Ihre Punkte und Ihren Platz nach jeder Runde, die beste Runde und den Sieger. Das wird als Benachrichtigung gesprochen und bewegt nie den Fokus.</translation>
    </message>
    <message>
        <source>Chat lines from the others are read out when the game has been quiet for a moment, so they never talk over a placement. Options, Speak Chat Lines turns this off; F3 still reads the last line.</source>
        <translation>Chatzeilen der anderen werden vorgelesen, wenn das Spiel einen Moment ruhig war, damit sie nie ein Legen übertönen. Optionen, Chatzeilen vorlesen schaltet das ab; F3 liest weiterhin die letzte Zeile.</translation>
    </message>
    <message>
        <source>The Best Round window is a dialog that says whose round it shows, and each row's and column's points are named by their line.</source>
        <translation>Das Fenster Beste Runde ist ein Dialog, der sagt, wessen Runde er zeigt, und die Punkte jeder Zeile und Spalte sind nach ihrer Linie benannt.</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Strg+H</translation>
    </message>
    <message>
        <source>Hint, in practice alone at your own table: where the expert would put the waiting card, and whether that uses the replacement. The round's record says a hint was used; at a table with other people there are no hints.</source>
        <translation>Tipp, beim Üben allein an Ihrem eigenen Tisch: wohin der Experte die wartende Karte legen würde und ob er dafür den Austausch nutzt. Die Aufzeichnung der Runde vermerkt den Tipp; an einem Tisch mit anderen Spielern gibt es keine Tipps.</translation>
    </message>
</context>
<context>
    <name>LanguageControl</name>
    <message>
        <source>The game speaks %1 from its next start.</source>
        <translation>Das Spiel spricht ab dem nächsten Start %1.</translation>
    </message>
    <message>
        <source>the system's language</source>
        <translation>die Sprache des Systems</translation>
    </message>
</context>
<context>
    <name>Lobby</name>
    <message>
        <source>Your name could not be saved in the settings file.</source>
        <translation>Ihr Name konnte nicht in der Einstellungsdatei gespeichert werden.</translation>
    </message>
    <message>
        <source>Type your name first: it is what the others see at the table.</source>
        <translation>Geben Sie zuerst Ihren Namen ein: Ihn sehen die anderen am Tisch.</translation>
    </message>
    <message>
        <source>A name cannot begin with "-".</source>
        <translation>Ein Name darf nicht mit „-“ beginnen.</translation>
    </message>
    <message>
        <source>Every table port from %1 to %2 is in use on this machine. Close another table first.</source>
        <translation>Alle Tisch-Ports von %1 bis %2 sind auf diesem Rechner belegt. Schließen Sie zuerst einen anderen Tisch.</translation>
    </message>
    <message>
        <source>Your table starts on port %1.</source>
        <translation>Ihr Tisch startet auf Port %1.</translation>
    </message>
    <message>
        <source>Choose a table in the list first.</source>
        <translation>Wählen Sie zuerst einen Tisch in der Liste.</translation>
    </message>
    <message>
        <source>The table at %1 is full: six players and three spectators. Choose another table, or try again when someone leaves.</source>
        <translation>Der Tisch bei %1 ist voll: sechs Spieler und drei Zuschauer. Wählen Sie einen anderen Tisch oder versuchen Sie es erneut, wenn jemand geht.</translation>
    </message>
    <message>
        <source>Watching the table at %1 from a free seat.</source>
        <translation>Sie schauen dem Tisch bei %1 von einem freien Platz aus zu.</translation>
    </message>
    <message>
        <source>Watching the table at %1 as a spectator.</source>
        <translation>Sie schauen dem Tisch bei %1 als Zuschauer zu.</translation>
    </message>
    <message>
        <source>Joining the table at %1 as a player.</source>
        <translation>Sie setzen sich an den Tisch bei %1 als Spieler.</translation>
    </message>
    <message>
        <source>Joining the table at %1 as a spectator.</source>
        <translation>Sie setzen sich an den Tisch bei %1 als Zuschauer.</translation>
    </message>
    <message>
        <source>A solo game against Klot starts.</source>
        <translation>Ein Einzelspiel gegen Klot beginnt.</translation>
    </message>
    <message>
        <source>Looking up %1...</source>
        <translation>Suche %1 …</translation>
    </message>
    <message>
        <source>Cannot find %1 (%2). Check the address.</source>
        <translation>%1 nicht gefunden (%2). Prüfen Sie die Adresse.</translation>
    </message>
    <message>
        <source>No table answers at %1. Check the address, or ask the host to start the game.</source>
        <translation>Bei %1 antwortet kein Tisch. Prüfen Sie die Adresse oder bitten Sie den Gastgeber, das Spiel zu starten.</translation>
    </message>
    <message>
        <source>Asking %1...</source>
        <translation>Frage %1 …</translation>
    </message>
    <message>
        <source>A table answers at %1.</source>
        <translation>Bei %1 antwortet ein Tisch.</translation>
    </message>
</context>
<context>
    <name>LobbyAdvert</name>
    <message>
        <source>The Quintara Lobby is installed beside this game.</source>
        <translation>Die Quintara-Lobby ist neben diesem Spiel installiert.</translation>
    </message>
    <message>
        <source>To play with others, click the button below: this game closes and the Quintara Lobby opens.</source>
        <translation>Um mit anderen zu spielen, klicken Sie unten: Dieses Spiel schließt sich und die Quintara-Lobby öffnet sich.</translation>
    </message>
    <message>
        <source>The Quintara Lobby is not installed, and this copy of the game cannot download it: it was built without the installer's checksum. The lobby comes with the game's package as quintara-lobby.</source>
        <translation>Die Quintara-Lobby ist nicht installiert und kann hier nicht heruntergeladen werden: Diesem Build fehlt die Prüfsumme des Installers. Die Lobby liegt dem Paket als quintara-lobby bei.</translation>
    </message>
    <message>
        <source>Once the Quintara Lobby is installed, click the button below to close this game and open the lobby.</source>
        <translation>Sobald die Quintara-Lobby installiert ist, klicken Sie unten, um dieses Spiel zu schließen und die Lobby zu öffnen.</translation>
    </message>
</context>
<context>
    <name>LobbyDownload</name>
    <message>
        <source>Loading</source>
        <translation>Lädt</translation>
    </message>
    <message>
        <source>Downloading: %1</source>
        <translation>Herunterladen: %1</translation>
    </message>
    <message>
        <source>Download Aborted</source>
        <translation>Download abgebrochen</translation>
    </message>
    <message>
        <source>Download has been aborted.</source>
        <translation>Der Download wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Installiere</translation>
    </message>
    <message>
        <source>No download address is configured.</source>
        <translation>Keine Download-Adresse eingerichtet.</translation>
    </message>
    <message>
        <source>The download address is not valid.</source>
        <translation>Die Download-Adresse ist ungültig.</translation>
    </message>
    <message>
        <source>No checksum is configured for the download.</source>
        <translation>Für den Download ist keine Prüfsumme eingerichtet.</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n Byte</numerusform>
            <numerusform>%n Bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The download was stopped: it is larger than %1, more than any lobby installer, so nothing of it was kept.</source>
        <translation>Der Download wurde gestoppt: Er ist größer als %1, mehr als jeder Lobby-Installer, daher wurde nichts davon behalten.</translation>
    </message>
    <message numerus="yes">
        <source>Received %n bytes</source>
        <translation>
            <numerusform>%n Byte empfangen</numerusform>
            <numerusform>%n Bytes empfangen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LobbyWindow</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Host a Table</source>
        <translation>Tisch stellen</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Zuschauen</translation>
    </message>
    <message>
        <source>Play Solo</source>
        <translation>Allein spielen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Quintara Lobby</source>
        <translation>Quintara-Lobby</translation>
    </message>
    <message>
        <source>the name the others see</source>
        <translation>der Name, den die anderen sehen</translation>
    </message>
    <message>
        <source>host name or address, and :port if not 7772</source>
        <translation>Rechnername oder Adresse, und :Port, wenn nicht 7772</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Ihr Name:</translation>
    </message>
    <message>
        <source>Another table:</source>
        <translation>Anderer Tisch:</translation>
    </message>
    <message>
        <source>Join only to watch: from a free seat, where the computer plays for you, or as a spectator</source>
        <translation>Nur zum Zuschauen beitreten: von einem freien Platz, wo der Computer für Sie spielt, oder als Zuschauer</translation>
    </message>
    <message>
        <source>No local network to look on: add a table by its address below.</source>
        <translation>Kein lokales Netzwerk zum Suchen: Fügen Sie unten einen Tisch über seine Adresse hinzu.</translation>
    </message>
    <message>
        <source>Looking for tables on the local network...</source>
        <translation>Suche Tische im lokalen Netzwerk …</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>&amp;Spiel starten</translation>
    </message>
    <message>
        <source>&amp;Play with Others...</source>
        <translation>&amp;Mit anderen spielen …</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Play Sounds</source>
        <translation>&amp;Klänge abspielen</translation>
    </message>
    <message>
        <source>Play &amp;Chatter Sounds</source>
        <translation>&amp;Plaudergeräusche abspielen</translation>
    </message>
    <message>
        <source>&amp;Turn Sound</source>
        <translation>&amp;Zugklang</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassisch</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Bot Speed</source>
        <translation>&amp;Bot-Tempo</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Langsam</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Schnell</translation>
    </message>
    <message>
        <source>Bot S&amp;kill</source>
        <translation>Bot-S&amp;tärke</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Experte</translation>
    </message>
    <message>
        <source>C&amp;ards</source>
        <translation>K&amp;arten</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>Karten&amp;rücken</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Blau</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rot</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Grün</translation>
    </message>
    <message>
        <source>Tab&amp;le</source>
        <translation>T&amp;isch</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Dunkel</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;Hoher Kontrast</translation>
    </message>
    <message>
        <source>&amp;Felt</source>
        <translation>&amp;Filz</translation>
    </message>
    <message>
        <source>Text Si&amp;ze</source>
        <translation>Textgr&amp;öße</translation>
    </message>
    <message>
        <source>Sc&amp;roll Chat Off</source>
        <translation>&amp;Chat anhalten</translation>
    </message>
    <message>
        <source>Clear &amp;Main Chat</source>
        <translation>Chat l&amp;eeren</translation>
    </message>
    <message>
        <source>&amp;Speak Chat Lines</source>
        <translation>Chatzeilen &amp;vorlesen</translation>
    </message>
    <message>
        <source>R&amp;eset Screen Location</source>
        <translation>Bildschirmposition zu&amp;rücksetzen</translation>
    </message>
    <message>
        <source>&amp;Just Watch</source>
        <translation>&amp;Nur zuschauen</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>&amp;Systemvorgabe</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>View &amp;Tally</source>
        <translation>&amp;Bilanz anzeigen</translation>
    </message>
    <message>
        <source>S&amp;py List</source>
        <translation>&amp;Zuschauerliste</translation>
    </message>
    <message>
        <source>Ph&amp;rase List</source>
        <translation>&amp;Phrasenliste</translation>
    </message>
    <message>
        <source>&amp;Best Round</source>
        <translation>Beste Ru&amp;nde</translation>
    </message>
    <message>
        <source>Go to &amp;Grid</source>
        <translation>Zum &amp;Raster</translation>
    </message>
    <message>
        <source>Go to &amp;Chat</source>
        <translation>Zum &amp;Chat</translation>
    </message>
    <message>
        <source>&amp;Say Table State</source>
        <translation>Spielstand &amp;sagen</translation>
    </message>
    <message>
        <source>Say &amp;Last Chat Line</source>
        <translation>&amp;Letzte Chatzeile sagen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>&amp;Four-Colour Deck</source>
        <translation>&amp;Vierfarbiges Blatt</translation>
    </message>
    <message>
        <source>Text C&amp;olour</source>
        <translation>Text&amp;farbe</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Opens the Quintara web site</source>
        <translation>Öffnet die Website von Quintara</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>Due to a tie, the game will continue.</source>
        <translation>Wegen Gleichstands geht das Spiel weiter.</translation>
    </message>
    <message>
        <source>No round has been played yet.</source>
        <translation>Noch keine Runde gespielt.</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>Runde %1 von %2</translation>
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
        <translation>Phrasentaste %1</translation>
    </message>
    <message>
        <source>Chatter Sounds</source>
        <translation>Plaudergeräusche</translation>
    </message>
    <message>
        <source>Chatter sounds</source>
        <translation>Plaudergeräusche</translation>
    </message>
    <message>
        <source>&lt;Chatter Sound&gt; %1</source>
        <translation>&lt;Plaudergeräusch&gt; %1</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Phrase Buttons</source>
        <translation>Phrasentasten</translation>
    </message>
    <message>
        <source>Phrase Button %1:</source>
        <translation>Phrasentaste %1:</translation>
    </message>
    <message>
        <source>Buttons can only be used once every 2 seconds</source>
        <translation>Jede Taste nur einmal alle 2 Sekunden</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Your settings could not be read from %1. %2 The game uses its built-in settings and leaves that file as it is.</source>
        <translation>Ihre Einstellungen konnten nicht aus %1 gelesen werden. %2 Das Spiel nimmt seine eingebauten Einstellungen und lässt die Datei, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>QuitQuestion</name>
    <message>
        <source>Quit Quintara?</source>
        <translation>Quintara beenden?</translation>
    </message>
    <message>
        <source>Your game against Klot is still running. Quit and leave it?</source>
        <translation>Ihre Partie gegen Klot läuft noch. Beenden und sie verlassen?</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>A game is in progress. Quit and leave it?</source>
        <translation>Eine Partie läuft. Beenden und sie verlassen?</translation>
    </message>
    <message>
        <source>Close Your Table?</source>
        <translation>Ihren Tisch schließen?</translation>
    </message>
    <message>
        <source>A game is running at your table. Closing the window ends it for everyone there. Close it anyway?</source>
        <translation>An Ihrem Tisch läuft eine Partie. Das Schließen des Fensters beendet sie für alle dort. Trotzdem schließen?</translation>
    </message>
    <message>
        <source>&amp;Close It</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>&amp;Weiterspielen</translation>
    </message>
</context>
<context>
    <name>RecordExport</name>
    <message>
        <source>1 round written to %1.</source>
        <translation>1 Runde nach %1 geschrieben.</translation>
    </message>
    <message>
        <source>%1 rounds written to %2.</source>
        <translation>%1 Runden nach %2 geschrieben.</translation>
    </message>
    <message>
        <source>The rounds could not be written to %1: %2</source>
        <translation>Die Runden konnten nicht nach %1 geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>%1

Details: %2</source>
        <translation>%1

Einzelheiten: %2</translation>
    </message>
    <message>
        <source>Your rounds cannot be recorded in %1, so this game is not kept for your statistics and replays. The game plays on.</source>
        <translation>Ihre Runden können nicht in %1 aufgezeichnet werden; diese Partie fehlt daher in Ihrer Statistik und den Wiederholungen. Das Spiel geht weiter.</translation>
    </message>
    <message>
        <source>A folder is in its place.</source>
        <translation>An ihrer Stelle liegt ein Ordner.</translation>
    </message>
    <message>
        <source>Qt's SQLite driver is not installed.</source>
        <translation>Der SQLite-Treiber von Qt ist nicht installiert.</translation>
    </message>
    <message>
        <source>Your record of rounds could not be read, so a new one is started. The old file is kept as %1.</source>
        <translation>Ihre Rundenaufzeichnung konnte nicht gelesen werden, daher beginnt eine neue. Die alte Datei bleibt als %1 erhalten.</translation>
    </message>
    <message>
        <source>Your rounds cannot be recorded in %1. The game plays on without it.</source>
        <translation>Ihre Runden können nicht in %1 aufgezeichnet werden. Das Spiel geht ohne sie weiter.</translation>
    </message>
    <message>
        <source>A newer version of Quintara wrote it; this one leaves it as it is.</source>
        <translation>Eine neuere Version von Quintara hat sie geschrieben; diese lässt sie, wie sie ist.</translation>
    </message>
    <message>
        <source>The last round could not be recorded in %1. The game plays on.</source>
        <translation>Die letzte Runde konnte nicht in %1 aufgezeichnet werden. Das Spiel geht weiter.</translation>
    </message>
</context>
<context>
    <name>SeatsView</name>
    <message>
        <source>The players</source>
        <translation>Die Spieler</translation>
    </message>
    <message>
        <source>Player in seat %1</source>
        <translation>Spieler auf Platz %1</translation>
    </message>
    <message>
        <source>Game total of seat %1</source>
        <translation>Spielsumme von Platz %1</translation>
    </message>
    <message>
        <source>Points of seat %1 in the last round</source>
        <translation>Punkte von Platz %1 in der letzten Runde</translation>
    </message>
    <message>
        <source>Just watching</source>
        <translation>Schaut nur zu</translation>
    </message>
    <message>
        <source>Just watching: the computer plays this seat</source>
        <translation>Schaut nur zu: Der Computer spielt diesen Platz</translation>
    </message>
    <message>
        <source>Lost the connection; the table keeps the seat for a while.</source>
        <translation>Verbindung verloren; der Tisch hält den Platz eine Weile frei.</translation>
    </message>
    <message>
        <source>Holds the hosting rights: starts games and removes players.</source>
        <translation>Hat die Gastgeberrechte: startet Partien und entfernt Spieler.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>You are Connected.</source>
        <translation>Sie sind verbunden.</translation>
    </message>
    <message>
        <source>%1 is Connected.</source>
        <translation>%1 ist verbunden.</translation>
    </message>
    <message>
        <source>You are spying.</source>
        <translation>Sie schauen zu.</translation>
    </message>
    <message>
        <source>%1 is spying.</source>
        <translation>%1 schaut zu.</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 ist zurück.</translation>
    </message>
    <message>
        <source>%1 disconnected.</source>
        <translation>%1 hat die Verbindung getrennt.</translation>
    </message>
    <message>
        <source>%1 has left.</source>
        <translation>%1 ist gegangen.</translation>
    </message>
    <message>
        <source>%1 lost the connection; the table keeps the seat for %2 minutes.</source>
        <translation>%1 hat die Verbindung verloren; der Tisch hält den Platz %2 Minuten frei.</translation>
    </message>
    <message>
        <source>%1 lost the connection; the table keeps the seat for %2 seconds.</source>
        <translation>%1 hat die Verbindung verloren; der Tisch hält den Platz %2 Sekunden frei.</translation>
    </message>
    <message>
        <source>You hold the hosting rights: you may start the game and remove players.</source>
        <translation>Sie haben die Gastgeberrechte: Sie dürfen das Spiel starten und Spieler entfernen.</translation>
    </message>
    <message>
        <source>%1 holds the hosting rights: starts the game and may remove players.</source>
        <translation>%1 hat die Gastgeberrechte: startet das Spiel und darf Spieler entfernen.</translation>
    </message>
    <message>
        <source>%1 (away)</source>
        <extracomment>After the name of a player whose connection was lost</extracomment>
        <translation>%1 (weg)</translation>
    </message>
</context>
<context>
    <name>SpectatorController</name>
    <message>
        <source>Remove From Game</source>
        <translation>Aus dem Spiel entfernen</translation>
    </message>
    <message>
        <source>Set to Just Watch</source>
        <translation>Auf Nur zuschauen setzen</translation>
    </message>
    <message>
        <source>Unset Just Watch</source>
        <translation>Nur zuschauen aufheben</translation>
    </message>
    <message>
        <source>%1 is just watching</source>
        <translation>%1 schaut nur zu</translation>
    </message>
    <message>
        <source>%1 is now playing again</source>
        <translation>%1 spielt wieder mit</translation>
    </message>
</context>
<context>
    <name>SpokenCard</name>
    <message>
        <source>no card</source>
        <translation>keine Karte</translation>
    </message>
    <message>
        <source>two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>König</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card: its rank (%1) and its suit (%2), "queen of hearts"</extracomment>
        <translation>%2-%1</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>tied for %1 of %2</source>
        <extracomment>A place among players: "second of 4"</extracomment>
        <translation>gleichauf auf %1 von %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>the last card</source>
        <translation>die letzte Karte</translation>
    </message>
    <message numerus="yes">
        <source>%n cards left</source>
        <translation>
            <numerusform>%n Karte übrig</numerusform>
            <numerusform>%n Karten übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>your total is %1</source>
        <translation>Ihre Summe ist %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>first</source>
        <translation>Platz 1</translation>
    </message>
    <message>
        <source>second</source>
        <translation>Platz 2</translation>
    </message>
    <message>
        <source>third</source>
        <translation>Platz 3</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>Platz 4</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>Platz 5</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>Platz 6</translation>
    </message>
    <message>
        <source>seventh</source>
        <translation>Platz 7</translation>
    </message>
    <message>
        <source>eighth</source>
        <translation>Platz 8</translation>
    </message>
    <message>
        <source>ninth</source>
        <translation>Platz 9</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>Platz %1</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>The %1 left the grid. </source>
        <translation>%1 hat das Raster verlassen. </translation>
    </message>
    <message>
        <source>No card to place.</source>
        <translation>Keine Karte zu legen.</translation>
    </message>
    <message>
        <source>%1 to place, </source>
        <translation>%1 zu legen, </translation>
    </message>
    <message>
        <source>: placed here it replaces the %1.</source>
        <translation>: hier gelegt, ersetzt sie %1.</translation>
    </message>
    <message>
        <source>; the grid is full, so it must replace a card</source>
        <translation>; das Raster ist voll, sie muss also eine Karte ersetzen</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>, replacement available</source>
        <translation>, Austausch verfügbar</translation>
    </message>
    <message>
        <source>, replacement used</source>
        <translation>, Austausch verbraucht</translation>
    </message>
    <message>
        <source>: this square is taken.</source>
        <translation>: dieses Feld ist belegt.</translation>
    </message>
    <message>
        <source>%1 on row %2, column %3, replacing the %4.</source>
        <translation>%1 auf Zeile %2, Spalte %3, ersetzt %4.</translation>
    </message>
    <message>
        <source>%1 on row %2, column %3.</source>
        <translation>%1 auf Zeile %2, Spalte %3.</translation>
    </message>
    <message>
        <source> Your grid is finished.</source>
        <translation> Ihr Raster ist fertig.</translation>
    </message>
    <message>
        <source>; the grid is full, so it must replace a card.</source>
        <translation>; das Raster ist voll, sie muss also eine Karte ersetzen.</translation>
    </message>
    <message>
        <source>Row %1, column %2 holds the %3, and the replacement is used.</source>
        <translation>Auf Zeile %1, Spalte %2 liegt %3, und der Austausch ist verbraucht.</translation>
    </message>
    <message>
        <source>Round %1 of %2.</source>
        <translation>Runde %1 von %2.</translation>
    </message>
    <message>
        <source>Round %1 of %2, %3 seconds. First card: %4.</source>
        <translation>Runde %1 von %2, %3 Sekunden. Erste Karte: %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left.</source>
        <translation>
            <numerusform>Noch %n Sekunde.</numerusform>
            <numerusform>Noch %n Sekunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Zeit abgelaufen.</translation>
    </message>
    <message numerus="yes">
        <source>Time is up: %n squares stay empty.</source>
        <translation>
            <numerusform>Zeit abgelaufen: %n Feld bleibt leer.</numerusform>
            <numerusform>Zeit abgelaufen: %n Felder bleiben leer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Round over.</source>
        <translation>Runde vorbei.</translation>
    </message>
    <message>
        <source>Round over: you scored %1, %2 this round; %3.</source>
        <translation>Runde vorbei: Sie erzielten %1, %2 in dieser Runde; %3.</translation>
    </message>
    <message>
        <source>Round over: you scored %1; %2.</source>
        <translation>Runde vorbei: Sie erzielten %1; %2.</translation>
    </message>
    <message>
        <source>Round over: %1 lead with %2.</source>
        <translation>Runde vorbei: %1 führen mit %2.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Round over: %1 leads with %2.</source>
        <translation>Runde vorbei: %1 führt mit %2.</translation>
    </message>
    <message>
        <source>Best round: %1, %2.</source>
        <translation>Beste Runde: %1, %2.</translation>
    </message>
    <message>
        <source>Game over. </source>
        <translation>Spiel vorbei. </translation>
    </message>
    <message>
        <source>%1:%2 left.</source>
        <extracomment>Minutes and seconds left on the clock</extracomment>
        <translation>Noch %1:%2.</translation>
    </message>
</context>
<context>
    <name>SpyListWindow</name>
    <message>
        <source>Spy List</source>
        <translation>Zuschauerliste</translation>
    </message>
    <message>
        <source>Spectators</source>
        <translation>Zuschauer</translation>
    </message>
    <message>
        <source>Remove From Game</source>
        <translation>Aus dem Spiel entfernen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Nothing</source>
        <translation>Nichts</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Paar</translation>
    </message>
    <message>
        <source>Two pair</source>
        <translation>Zwei Paare</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Vierling</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>Straight Flush</translation>
    </message>
    <message>
        <source>Royal flush</source>
        <translation>Royal Flush</translation>
    </message>
</context>
<context>
    <name>TableDialogs</name>
    <message>
        <source>Type your name first: it is what the others at the table see.</source>
        <translation>Geben Sie zuerst Ihren Namen ein: Ihn sehen die anderen am Tisch.</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Neu verbinden</translation>
    </message>
    <message>
        <source>Join Another Table...</source>
        <translation>Anderem Tisch beitreten …</translation>
    </message>
    <message>
        <source>Host a Table...</source>
        <translation>Tisch stellen …</translation>
    </message>
    <message>
        <source>Play Solo</source>
        <translation>Allein spielen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Stay here; the File menu offers the same choices</source>
        <translation>Hier bleiben; das Menü Datei bietet dieselben Möglichkeiten</translation>
    </message>
    <message>
        <source>Join a Table</source>
        <translation>Tisch beitreten</translation>
    </message>
    <message>
        <source>host name or address, and :port if not %1</source>
        <translation>Rechnername oder Adresse, und :Port, wenn nicht %1</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Zuschauen</translation>
    </message>
    <message>
        <source>Join only to watch: the computer plays your seat, or you take a spectator's seat at a full table</source>
        <translation>Nur zum Zuschauen beitreten: Der Computer spielt Ihren Platz, oder Sie nehmen an einem vollen Tisch einen Zuschauerplatz</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Ihr Name:</translation>
    </message>
    <message>
        <source>Table address:</source>
        <translation>Tischadresse:</translation>
    </message>
    <message>
        <source>Host a Table</source>
        <translation>Tisch stellen</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>The others join you at this port; %1 unless it is taken</source>
        <translation>Die anderen kommen über diesen Port zu Ihnen; %1, wenn er frei ist</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Stellen</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>(seat 1 free)</source>
        <translation>(Platz 1 frei)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>, join to watch</source>
        <translation>, zum Zuschauen beitreten</translation>
    </message>
    <message>
        <source>, table full</source>
        <translation>, Tisch voll</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>Runde %1 von %2</translation>
    </message>
    <message>
        <source>Round %1, tie-break</source>
        <translation>Runde %1, Stechen</translation>
    </message>
    <message>
        <source> (version %1)</source>
        <translation> (Version %1)</translation>
    </message>
    <message>
        <source>This table runs version %1 of the game; yours is %2.</source>
        <translation>An diesem Tisch läuft Version %1 des Spiels; Ihre ist %2.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Gastgeber</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Spectators</source>
        <translation>Zuschauer</translation>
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
        <translation>einem anderen Tisch beitreten, einen stellen oder allein spielen.</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Neu verbinden</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Table Closed</source>
        <translation>Tisch geschlossen</translation>
    </message>
    <message>
        <source>The table at %1 has closed: its host ended it or the game there stopped. Reconnect once it runs again, or %2</source>
        <translation>Der Tisch bei %1 ist geschlossen: Sein Gastgeber hat ihn beendet oder das Spiel dort hat aufgehört. Verbinden Sie sich neu, sobald er wieder läuft, oder %2</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <source>The connection to the table at %1 was lost. Check your network and reconnect, or %2</source>
        <translation>Die Verbindung zum Tisch bei %1 ist abgebrochen. Prüfen Sie Ihr Netzwerk und verbinden Sie sich neu, oder %2</translation>
    </message>
    <message>
        <source>Removed from the Table</source>
        <translation>Vom Tisch entfernt</translation>
    </message>
    <message>
        <source>You were removed from the table at %1 by its host. You may %2</source>
        <translation>Der Gastgeber des Tisches bei %1 hat Sie entfernt. Sie können %2</translation>
    </message>
    <message>
        <source>Table Full</source>
        <translation>Tisch voll</translation>
    </message>
    <message>
        <source>The table at %1 is full: six players and three spectators are there. Try again later, or %2</source>
        <translation>Der Tisch bei %1 ist voll: Sechs Spieler und drei Zuschauer sind dort. Versuchen Sie es später erneut, oder %2</translation>
    </message>
    <message>
        <source>No Table There</source>
        <translation>Dort ist kein Tisch</translation>
    </message>
    <message>
        <source>No table is hosted at %1. Ask the host to start the game, or check the address and port.</source>
        <translation>Bei %1 wird kein Tisch gestellt. Bitten Sie den Gastgeber, das Spiel zu starten, oder prüfen Sie Adresse und Port.</translation>
    </message>
    <message>
        <source>Address Not Found</source>
        <translation>Adresse nicht gefunden</translation>
    </message>
    <message>
        <source>No computer has the name in %1. Check the address.</source>
        <translation>Kein Computer hat den Namen in %1. Prüfen Sie die Adresse.</translation>
    </message>
    <message>
        <source>No Answer</source>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <source>The table at %1 did not answer. Check the address and port, or ask the host whether a firewall keeps other players out.</source>
        <translation>Der Tisch bei %1 hat nicht geantwortet. Prüfen Sie Adresse und Port oder fragen Sie den Gastgeber, ob eine Firewall andere Spieler aussperrt.</translation>
    </message>
    <message>
        <source>Cannot Reach the Table</source>
        <translation>Tisch nicht erreichbar</translation>
    </message>
    <message>
        <source>The table at %1 cannot be reached from this machine. Check your network and the address.</source>
        <translation>Der Tisch bei %1 ist von diesem Rechner aus nicht erreichbar. Prüfen Sie Ihr Netzwerk und die Adresse.</translation>
    </message>
    <message>
        <source>Not an Address</source>
        <translation>Keine Adresse</translation>
    </message>
    <message>
        <source>Cannot Host</source>
        <translation>Stellen nicht möglich</translation>
    </message>
    <message>
        <source>Cannot host a table on %1 (%2). Try again, or host on another port.</source>
        <translation>Auf %1 kann kein Tisch gestellt werden (%2). Versuchen Sie es erneut oder nehmen Sie einen anderen Port.</translation>
    </message>
    <message>
        <source>Cannot host a table on %1: another program, most likely another game or quintara-host, is using it. Close that program and try again, or host on another port.</source>
        <translation>Auf %1 kann kein Tisch gestellt werden: Ein anderes Programm, wahrscheinlich ein anderes Spiel oder quintara-host, benutzt ihn. Schließen Sie dieses Programm und versuchen Sie es erneut, oder nehmen Sie einen anderen Port.</translation>
    </message>
    <message>
        <source>The connection to the table at %1 was lost. The game is taking you back to your seat by itself; Reconnect tries at once. You may also %2</source>
        <translation>Die Verbindung zum Tisch bei %1 ist abgebrochen. Das Spiel bringt Sie von selbst an Ihren Platz zurück; Neu verbinden versucht es sofort. Sie können auch %2</translation>
    </message>
    <message>
        <source>solo</source>
        <translation>allein</translation>
    </message>
    <message>
        <source>%1 hosting on port %2</source>
        <translation>%1 stellt auf Port %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 bei %2</translation>
    </message>
    <message>
        <source>%1, reconnecting to %2</source>
        <translation>%1, verbindet neu mit %2</translation>
    </message>
    <message>
        <source>%1, disconnected from %2</source>
        <translation>%1, getrennt von %2</translation>
    </message>
</context>
<context>
    <name>TableSwitcher</name>
    <message>
        <source>play solo</source>
        <translation>allein spielen</translation>
    </message>
    <message>
        <source>host a table on port %1</source>
        <translation>einen Tisch auf Port %1 stellen</translation>
    </message>
    <message>
        <source>watch the table at %1</source>
        <translation>dem Tisch bei %1 zuschauen</translation>
    </message>
    <message>
        <source>join the table at %1</source>
        <translation>sich an den Tisch bei %1 setzen</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>gehen</translation>
    </message>
    <message>
        <source>&amp;Reconnect</source>
        <translation>&amp;Neu verbinden</translation>
    </message>
    <message>
        <source>&amp;Join a Table...</source>
        <translation>&amp;Einem Tisch beitreten …</translation>
    </message>
    <message>
        <source>&amp;Host a Table...</source>
        <translation>Tisch stel&amp;len …</translation>
    </message>
    <message>
        <source>Play S&amp;olo</source>
        <translation>&amp;Allein spielen</translation>
    </message>
    <message>
        <source>Close Your Table?</source>
        <translation>Ihren Tisch schließen?</translation>
    </message>
    <message>
        <source>Leave the Table?</source>
        <translation>Den Tisch verlassen?</translation>
    </message>
    <message>
        <source>Close It</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>Your game against Klot is still running. End it and %1?</source>
        <translation>Ihre Partie gegen Klot läuft noch. Beenden und %1?</translation>
    </message>
    <message>
        <source>A game is running at your table. Closing the table ends it for everyone there. Close it and %1?</source>
        <translation>An Ihrem Tisch läuft eine Partie. Das Schließen des Tisches beendet sie für alle dort. Schließen und %1?</translation>
    </message>
    <message>
        <source>Others are at your table. Closing the table sends them away. Close it and %1?</source>
        <translation>An Ihrem Tisch sitzen andere. Das Schließen des Tisches schickt sie weg. Schließen und %1?</translation>
    </message>
    <message>
        <source>You are at the table at %1%2. Leave it and %3?</source>
        <translation>Sie sitzen am Tisch bei %1%2. Verlassen und %3?</translation>
    </message>
    <message>
        <source>, in the middle of a game</source>
        <translation>, mitten in einer Partie</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Bleiben</translation>
    </message>
    <message>
        <source>The connection to the table was lost. Reconnecting to your seat...</source>
        <translation>Die Verbindung zum Tisch ist abgebrochen. Verbinde neu mit Ihrem Platz …</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Verbinde neu …</translation>
    </message>
    <message>
        <source>You are back in your seat.</source>
        <translation>Sie sind wieder auf Ihrem Platz.</translation>
    </message>
    <message>
        <source>You are back at the table, in a new seat: yours was not kept.</source>
        <translation>Sie sind wieder am Tisch, auf einem neuen Platz: Ihrer wurde nicht gehalten.</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Neu verbinden</translation>
    </message>
</context>
<context>
    <name>TallyWindow</name>
    <message>
        <source>Tally List</source>
        <translation>Bilanz</translation>
    </message>
    <message>
        <source>Your Total Tally</source>
        <translation>Ihre Gesamtbilanz</translation>
    </message>
    <message>
        <source>Total Games:</source>
        <translation>Partien gesamt:</translation>
    </message>
    <message>
        <source>Your Wins:</source>
        <translation>Ihre Siege:</translation>
    </message>
    <message>
        <source>Highest Round Score:</source>
        <translation>Bestes Rundenergebnis:</translation>
    </message>
    <message>
        <source>Var 4:</source>
        <translation>Wert 4:</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Their Wins:</source>
        <translation>Deren Siege:</translation>
    </message>
    <message>
        <source>Number of Games</source>
        <translation>Anzahl Partien</translation>
    </message>
    <message>
        <source>Neither Won:</source>
        <translation>Keiner gewann:</translation>
    </message>
    <message>
        <source>Reset Tally</source>
        <translation>Bilanz zurücksetzen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Players Being Tallied</source>
        <translation>Verfolgte Spieler</translation>
    </message>
    <message>
        <source>Players In Current Game</source>
        <translation>Spieler der laufenden Partie</translation>
    </message>
    <message>
        <source>Your tally could not be saved to %1. %2

The game keeps it while it runs and saves it again after each change.</source>
        <translation>Ihre Bilanz konnte nicht in %1 gespeichert werden. %2

Das Spiel behält sie, solange es läuft, und speichert sie nach jeder Änderung erneut.</translation>
    </message>
    <message>
        <source>Your tally follows as many players as it can hold. Stop following someone in Players Being Tallied to make room for %1.</source>
        <translation>Ihre Bilanz verfolgt so viele Spieler, wie sie fassen kann. Hören Sie unter Verfolgte Spieler auf, jemandem zu folgen, um Platz für %1 zu schaffen.</translation>
    </message>
    <message>
        <source>%1 Wins:</source>
        <translation>Siege von %1:</translation>
    </message>
    <message>
        <source>%1's Tally</source>
        <translation>Bilanz von %1</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Tally?</source>
        <translation>Die Bilanz wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>This will delete %1's Tally. Do you want to delete it?</source>
        <translation>Damit wird die Bilanz von %1 gelöscht. Wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>WebLink</name>
    <message>
        <source>Cannot open Webpage</source>
        <translation>Webseite kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>No web browser would open %1. You can copy the address and open it yourself.</source>
        <translation>Kein Webbrowser wollte %1 öffnen. Sie können die Adresse kopieren und selbst öffnen.</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Adresse kopieren</translation>
    </message>
</context>
<context>
    <name>quintara::app::HintControl</name>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Where the expert would put the waiting card.</source>
        <translation>Wohin der Experte die wartende Karte legen würde.</translation>
    </message>
    <message>
        <source>Hints are for practice alone at your own table: with other people at the table they would not be fair.</source>
        <translation>Tipps gibt es nur beim Üben allein an Ihrem eigenen Tisch: mit anderen Spielern am Tisch wären sie unfair.</translation>
    </message>
    <message>
        <source>Hint: no card waits for you now.</source>
        <translation>Tipp: Gerade wartet keine Karte auf Sie.</translation>
    </message>
    <message>
        <source>Hint: the expert puts the %1 on row %2, column %3</source>
        <translation>Tipp: Der Experte legt %1 in Reihe %2, Spalte %3</translation>
    </message>
    <message>
        <source>, using the replacement: the %1 leaves the grid.</source>
        <translation> und nutzt dafür den Austausch: %1 verlässt das Raster.</translation>
    </message>
</context>
<context>
    <name>quintara::app::RecordWindows</name>
    <message>
        <source>Past R&amp;ounds...</source>
        <translation>&amp;Vergangene Runden …</translation>
    </message>
    <message>
        <source>Stat&amp;istics...</source>
        <translation>Stat&amp;istik …</translation>
    </message>
</context>
<context>
    <name>quintara::client::PastRoundsWindow</name>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Past Rounds</source>
        <translation>Vergangene Runden</translation>
    </message>
    <message>
        <source>Recorded rounds</source>
        <translation>Aufgezeichnete Runden</translation>
    </message>
    <message>
        <source>Grid of the round</source>
        <translation>Raster der Runde</translation>
    </message>
    <message>
        <source>Solid frame: the card just placed. Dashed frame: where the expert would have put it.</source>
        <translation>Durchgezogener Rahmen: die eben gelegte Karte. Gestrichelter Rahmen: wohin der Experte sie gelegt hätte.</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Card of the round</source>
        <translation>Karte der Runde</translation>
    </message>
    <message>
        <source>The expert's advice</source>
        <translation>Rat des Experten</translation>
    </message>
    <message>
        <source>Costliest choices</source>
        <translation>Teuerste Entscheidungen</translation>
    </message>
    <message>
        <source>No rounds are recorded yet: every round you play from now on is kept here.</source>
        <translation>Noch keine Runden aufgezeichnet: Jede Runde, die Sie ab jetzt spielen, wird hier aufbewahrt.</translation>
    </message>
    <message>
        <source>This round is no longer in the record.</source>
        <translation>Diese Runde ist nicht mehr in der Aufzeichnung.</translation>
    </message>
    <message>
        <source>%1, round %2 of %3, %4</source>
        <translation>%1, Runde %2 von %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n Punkt</numerusform>
            <numerusform>%n Punkte</numerusform>
        </translation>
    </message>
    <message>
        <source>not finished</source>
        <translation>nicht fertig</translation>
    </message>
    <message>
        <source>against %1</source>
        <translation>gegen %1</translation>
    </message>
    <message>
        <source>(with a hint)</source>
        <translation>(mit Tipp)</translation>
    </message>
    <message>
        <source>The expert is looking at the round...</source>
        <translation>Der Experte sieht sich die Runde an …</translation>
    </message>
    <message>
        <source>No card was placed in this round.</source>
        <translation>In dieser Runde wurde keine Karte gelegt.</translation>
    </message>
    <message numerus="yes">
        <source>Before the first card (%n placement(s) in the round)</source>
        <translation>
            <numerusform>Vor der ersten Karte (%n Zug in der Runde)</numerusform>
            <numerusform>Vor der ersten Karte (%n Züge in der Runde)</numerusform>
        </translation>
    </message>
    <message>
        <source>Card %1 of %2</source>
        <translation>Karte %1 von %2</translation>
    </message>
    <message>
        <source>The %1 went on %2.</source>
        <translation>%1 kam auf %2.</translation>
    </message>
    <message>
        <source>It replaced the %1.</source>
        <translation>Sie ersetzte %1.</translation>
    </message>
    <message>
        <source>At %1 seconds.</source>
        <translation>Nach %1 Sekunden.</translation>
    </message>
    <message>
        <source>The expert has no advice on this card.</source>
        <translation>Der Experte hat zu dieser Karte keinen Rat.</translation>
    </message>
    <message>
        <source>The expert is thinking about this card...</source>
        <translation>Der Experte denkt über diese Karte nach …</translation>
    </message>
    <message>
        <source>The expert would have done the same.</source>
        <translation>Der Experte hätte dasselbe getan.</translation>
    </message>
    <message>
        <source>%1, replacing the %2</source>
        <translation>%1, ersetzt %2</translation>
    </message>
    <message>
        <source>The expert would have put it on %1. Your choice cost %2 of the points it expects by the round's end.</source>
        <translation>Der Experte hätte sie auf %1 gelegt. Ihre Wahl kostete %2 der Punkte, die er bis zum Rundenende erwartet.</translation>
    </message>
    <message>
        <source>The expert would have played this round as you did.</source>
        <translation>Der Experte hätte diese Runde genauso gespielt wie Sie.</translation>
    </message>
    <message>
        <source>Your choices cost %1 of the points the expert expects. The costliest:</source>
        <translation>Ihre Entscheidungen kosteten %1 der Punkte, die der Experte erwartet. Die teuersten:</translation>
    </message>
    <message>
        <source>card %1, the %2 on %3 (the expert: %4): %5</source>
        <translation>Karte %1, %2 auf %3 (der Experte: %4): %5</translation>
    </message>
</context>
<context>
    <name>quintara::client::RoundListModel</name>
    <message>
        <source>Solo</source>
        <translation>Allein</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Day's deal</source>
        <translation>Tagesspiel</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>unfertig</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Opponents</source>
        <translation>Gegner</translation>
    </message>
</context>
<context>
    <name>quintara::client::StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Gesamte Zeit</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Letztes Jahr</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Game form</source>
        <translation>Spielart</translation>
    </message>
    <message>
        <source>Every form</source>
        <translation>Jede Art</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>Als CSV &amp;exportieren …</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>&amp;Opponent:</source>
        <translation>&amp;Gegner:</translation>
    </message>
    <message>
        <source>&amp;Form:</source>
        <translation>&amp;Art:</translation>
    </message>
    <message>
        <source>P&amp;oints</source>
        <translation>P&amp;unkte</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>Your lines</source>
        <translation>Ihre Linien</translation>
    </message>
    <message>
        <source>Your share</source>
        <translation>Ihr Anteil</translation>
    </message>
    <message>
        <source>The expert's share</source>
        <translation>Anteil des Experten</translation>
    </message>
    <message>
        <source>Hands made</source>
        <translation>Gebildete Blätter</translation>
    </message>
    <message>
        <source>&amp;Hands</source>
        <translation>&amp;Blätter</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Tied</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>Your points a round</source>
        <translation>Ihre Punkte pro Runde</translation>
    </message>
    <message>
        <source>Theirs</source>
        <translation>Deren</translation>
    </message>
    <message>
        <source>Results against each opponent</source>
        <translation>Ergebnisse gegen jeden Gegner</translation>
    </message>
    <message>
        <source>Opponen&amp;ts</source>
        <translation>Geg&amp;ner</translation>
    </message>
    <message>
        <source>Best grids</source>
        <translation>Beste Raster</translation>
    </message>
    <message>
        <source>&amp;Best Grids</source>
        <translation>Beste &amp;Raster</translation>
    </message>
    <message>
        <source>Points per round over time</source>
        <translation>Punkte pro Runde im Zeitverlauf</translation>
    </message>
    <message>
        <source>Hands made, yours and the expert's</source>
        <translation>Gebildete Blätter, Ihre und die des Experten</translation>
    </message>
    <message>
        <source>Any opponent</source>
        <translation>Jeder Gegner</translation>
    </message>
    <message>
        <source>No rounds are recorded yet: every round you play from now on counts here.</source>
        <translation>Noch keine Runden aufgezeichnet: Jede Runde, die Sie ab jetzt spielen, zählt hier.</translation>
    </message>
    <message>
        <source>No recorded round fits these choices.</source>
        <translation>Keine aufgezeichnete Runde passt zu dieser Auswahl.</translation>
    </message>
    <message numerus="yes">
        <source>%n round(s), %1 finished: %2 points a round on average, %3 at best.</source>
        <translation>
            <numerusform>%n Runde, %1 fertig: im Schnitt %2 Punkte pro Runde, bestens %3.</numerusform>
            <numerusform>%n Runden, %1 fertig: im Schnitt %2 Punkte pro Runde, bestens %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>The expert</source>
        <translation>Der Experte</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s), %1</source>
        <translation>
            <numerusform>%n Punkt, %1</numerusform>
            <numerusform>%n Punkte, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Points per round</source>
        <translation>Punkte pro Runde</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
    <message numerus="yes">
        <source>Average of %n round(s)</source>
        <translation>
            <numerusform>Schnitt über %n Runde</numerusform>
            <numerusform>Schnitt über %n Runden</numerusform>
        </translation>
    </message>
    <message>
        <source>Lines making each hand</source>
        <translation>Linien mit jedem Blatt</translation>
    </message>
    <message>
        <source>% of lines</source>
        <translation>% der Linien</translation>
    </message>
    <message>
        <source>The statistics could not be saved in %1: %2</source>
        <translation>Die Statistik konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Export Statistics</source>
        <translation>Statistik exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::DirectoryReader</name>
    <message>
        <source>The directory at %1 did not answer in time. Try again later.</source>
        <translation>Das Verzeichnis bei %1 hat nicht rechtzeitig geantwortet. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The directory at %1 closed the connection before sending the list. Try again later.</source>
        <translation>Das Verzeichnis bei %1 hat die Verbindung vor der Liste getrennt. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Cannot reach the directory at %1 (%2). Check the directory's address and the network.</source>
        <translation>Das Verzeichnis bei %1 ist nicht erreichbar (%2). Prüfen Sie seine Adresse und das Netzwerk.</translation>
    </message>
    <message>
        <source>The directory at %1 sent a list this lobby cannot read.</source>
        <translation>Das Verzeichnis bei %1 hat eine Liste geschickt, die diese Lobby nicht lesen kann.</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::InternetPanel</name>
    <message>
        <source>part of a table's name</source>
        <translation>Teil eines Tischnamens</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>No public table in the directory %1 right now.</source>
        <translation>Im Verzeichnis %1 gibt es gerade keinen öffentlichen Tisch.</translation>
    </message>
    <message>
        <source>%1 of %2 public tables; type part of a name to find the others.</source>
        <translation>%1 von %2 öffentlichen Tischen; tippen Sie einen Namensteil, um die anderen zu finden.</translation>
    </message>
    <message numerus="yes">
        <source>%n public table(s).</source>
        <translation>
            <numerusform>%n öffentlicher Tisch.</numerusform>
            <numerusform>%n öffentliche Tische.</numerusform>
        </translation>
    </message>
    <message>
        <source>No table directory is set.</source>
        <translation>Kein Tischverzeichnis eingestellt.</translation>
    </message>
    <message>
        <source>Asking the directory %1...</source>
        <translation>Frage das Verzeichnis %1 …</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::InternetTables</name>
    <message>
        <source>No table directory is set.</source>
        <translation>Kein Tischverzeichnis eingestellt.</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tisch</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Spectators</source>
        <translation>Zuschauer</translation>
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
        <translation>Wählen Sie zuerst einen Tisch in der Liste.</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::LobbyWindow</name>
    <message>
        <source>Local Network</source>
        <translation>Lokales Netzwerk</translation>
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
        <translation>Das Tischverzeichnis „%1“ ist keine Adresse.</translation>
    </message>
</context>
<context>
    <name>quintara::app::Program</name>
    <message>
        <source>%1&apos;s table</source>
        <translation>Tisch von %1</translation>
    </message>
</context>
</TS>
