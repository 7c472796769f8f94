<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quintara</source>
        <translation>O Quintarze</translation>
    </message>
    <message>
        <source>Written by the Quintara developers</source>
        <translation>Napisane przez twórców Quintary</translation>
    </message>
    <message>
        <source>Copyright ©</source>
        <translation>Copyright ©</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>No chat yet.</source>
        <translation>Jeszcze nie ma czatu.</translation>
    </message>
    <message numerus="yes">
        <source>%n earlier chat lines skipped. </source>
        <translation>
            <numerusform>Pominięto %n wcześniejszą linię czatu. </numerusform>
            <numerusform>Pominięto %n wcześniejsze linie czatu. </numerusform>
            <numerusform>Pominięto %n wcześniejszych linii czatu. </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BestRoundWindow</name>
    <message>
        <source>row %1</source>
        <translation>wiersz %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>kolumna %1</translation>
    </message>
    <message>
        <source>Best Round</source>
        <translation>Najlepsza runda</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>%1 scored: %2</source>
        <extracomment>A player's name and the points of their round</extracomment>
        <translation>%1 zdobył(a): %2</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>wiersz %1, kolumna %2: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n points</source>
        <translation>
            <numerusform>%1: %n punkt</numerusform>
            <numerusform>%1: %n punkty</numerusform>
            <numerusform>%1: %n punktów</numerusform>
        </translation>
    </message>
    <message>
        <source>Points of %1</source>
        <translation>Punkty: %1</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Time: %1:%2</source>
        <translation>Czas: %1:%2</translation>
    </message>
    <message>
        <source>Replacement available: one card of this round may still go onto a square that already holds a card, and the card there leaves the grid.</source>
        <translation>Wymiana dostępna: jedna karta tej rundy może jeszcze trafić na zajęte pole, a leżąca tam karta opuszcza siatkę.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plansza</translation>
    </message>
    <message>
        <source>Points of row %1</source>
        <translation>Punkty wiersza %1</translation>
    </message>
    <message>
        <source>Points of column %1</source>
        <translation>Punkty kolumny %1</translation>
    </message>
    <message>
        <source>Total of this round</source>
        <translation>Suma tej rundy</translation>
    </message>
    <message>
        <source>Time left in the round</source>
        <translation>Czas pozostały w rundzie</translation>
    </message>
    <message>
        <source>Time bar</source>
        <translation>Pasek czasu</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runda</translation>
    </message>
    <message>
        <source>Cards still to come in this round</source>
        <translation>Karty, które jeszcze przyjdą w tej rundzie</translation>
    </message>
    <message>
        <source>The card to place next</source>
        <translation>Następna karta do położenia</translation>
    </message>
    <message>
        <source>Replacement available</source>
        <translation>Wymiana dostępna</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Welcome to Quintara</source>
        <translation>Witaj w Quintarze</translation>
    </message>
    <message>
        <source>Your Turn.</source>
        <translation>Twoja kolej.</translation>
    </message>
    <message>
        <source>%1's turn.</source>
        <translation>Kolej: %1.</translation>
    </message>
    <message>
        <source>Waiting for the table to place your card...</source>
        <translation>Czekam, aż stół położy twoją kartę…</translation>
    </message>
    <message>
        <source>Time is Up</source>
        <translation>Koniec czasu</translation>
    </message>
    <message>
        <source>Time is up: your grid was not finished, so it scores nothing this round.</source>
        <translation>Koniec czasu: twoja siatka nie była ukończona, więc w tej rundzie nie zdobywa punktów.</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Koniec czasu.</translation>
    </message>
    <message>
        <source>Your grid is full. Waiting for %1.</source>
        <translation>Twoja siatka jest pełna. Czekam na: %1.</translation>
    </message>
    <message>
        <source>Your grid is full. Waiting for the others.</source>
        <translation>Twoja siatka jest pełna. Czekam na pozostałych.</translation>
    </message>
    <message>
        <source>That square is taken: choose another.</source>
        <translation>To pole jest zajęte: wybierz inne.</translation>
    </message>
    <message>
        <source>The table is not answering...</source>
        <translation>Stół nie odpowiada…</translation>
    </message>
    <message>
        <source>Round: 0 of 0</source>
        <translation>Runda: 0 z 0</translation>
    </message>
    <message>
        <source>Cards Left: </source>
        <translation>Zostało: </translation>
    </message>
    <message>
        <source>Round: %1 of %2</source>
        <translation>Runda: %1 z %2</translation>
    </message>
    <message>
        <source>Cards Left: %1</source>
        <translation>Zostało: %1</translation>
    </message>
    <message>
        <source>Waiting card: %1</source>
        <translation>Czekająca karta: %1</translation>
    </message>
</context>
<context>
    <name>ChartLoader</name>
    <message>
        <source>The charts cannot be drawn: %1</source>
        <translation>Nie można narysować wykresów: %1</translation>
    </message>
    <message>
        <source>The charts cannot be drawn: their part of the game is not installed.</source>
        <translation>Nie można narysować wykresów: ich część gry nie jest zainstalowana.</translation>
    </message>
</context>
<context>
    <name>ChatController</name>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Clear Main Chat</source>
        <translation>Wyczyść czat</translation>
    </message>
    <message>
        <source>Scroll Chat Off</source>
        <translation>Zatrzymaj czat</translation>
    </message>
    <message>
        <source>See ya!</source>
        <translation>Na razie!</translation>
    </message>
    <message>
        <source>Smilies</source>
        <translation>Emotikony</translation>
    </message>
    <message>
        <source>Adds a smiley to the chat line</source>
        <translation>Dodaje emotikonę do linii czatu</translation>
    </message>
    <message>
        <source>Cannot open Webpage</source>
        <translation>Nie można otworzyć strony</translation>
    </message>
</context>
<context>
    <name>ChatEntry</name>
    <message>
        <source>Chat message</source>
        <translation>Wiadomość czatu</translation>
    </message>
    <message>
        <source>A line for the table; Enter sends it</source>
        <translation>Linia do stołu; Enter ją wysyła</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>Chat</source>
        <translation>Czat</translation>
    </message>
</context>
<context>
    <name>ChatterSounds</name>
    <message>
        <source>&lt;Cancel&gt;</source>
        <translation>&lt;Anuluj&gt;</translation>
    </message>
    <message>
        <source>Doh</source>
        <translation>Ups</translation>
    </message>
    <message>
        <source>Cough</source>
        <translation>Kaszel</translation>
    </message>
    <message>
        <source>Hello</source>
        <translation>Cześć</translation>
    </message>
    <message>
        <source>Thank You</source>
        <translation>Dziękuję</translation>
    </message>
    <message>
        <source>Where have you been?</source>
        <translation>Gdzie byłeś?</translation>
    </message>
    <message>
        <source>Snoring</source>
        <translation>Chrapanie</translation>
    </message>
    <message>
        <source>Sneezing</source>
        <translation>Kichnięcie</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Przepraszam</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Witaj</translation>
    </message>
    <message>
        <source>Yeehaa</source>
        <translation>Jiiha</translation>
    </message>
    <message>
        <source>Yippee</source>
        <translation>Hura</translation>
    </message>
    <message>
        <source>Oh No</source>
        <translation>O nie</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Oklaski</translation>
    </message>
    <message>
        <source>Honk</source>
        <translation>Klakson</translation>
    </message>
    <message>
        <source>Oooh</source>
        <translation>Oooch</translation>
    </message>
    <message>
        <source>Razzberry</source>
        <translation>Prychnięcie</translation>
    </message>
    <message>
        <source>Cheer</source>
        <translation>Wiwaty</translation>
    </message>
    <message>
        <source>Woman Laughing</source>
        <translation>Śmiech kobiety</translation>
    </message>
    <message>
        <source>Man Laughing</source>
        <translation>Śmiech mężczyzny</translation>
    </message>
    <message>
        <source>Crying</source>
        <translation>Płacz</translation>
    </message>
</context>
<context>
    <name>ClientSession</name>
    <message>
        <source>Loading Solo Game... Please wait.</source>
        <translation>Wczytywanie gry solo… Proszę czekać.</translation>
    </message>
    <message>
        <source>the game cannot listen there</source>
        <translation>gra nie może tam nasłuchiwać</translation>
    </message>
    <message>
        <source>port %1</source>
        <translation>port %1</translation>
    </message>
    <message>
        <source>Loading Multi-player Game... Please wait.</source>
        <translation>Wczytywanie gry wieloosobowej… Proszę czekać.</translation>
    </message>
    <message>
        <source>%1 has a different version of the game than you.</source>
        <translation>%1 ma inną wersję gry niż ty.</translation>
    </message>
    <message>
        <source>You have a different version of the game than the host.</source>
        <translation>Masz inną wersję gry niż gospodarz.</translation>
    </message>
</context>
<context>
    <name>DailyDealControl</name>
    <message>
        <source>Play the &amp;Day's Deal</source>
        <translation>Rozdanie &amp;dnia</translation>
    </message>
    <message>
        <source>The day's deal is a game of its own: play it once this game is over.</source>
        <translation>Rozdanie dnia to osobna gra: zagraj w nie, gdy ta gra się skończy.</translation>
    </message>
    <message>
        <source>The day's deal of %1: the same cards for every player today.</source>
        <translation>Rozdanie dnia %1: dziś te same karty dla wszystkich.</translation>
    </message>
    <message>
        <source>The day's deal of %1: you scored %2 points; the expert scores %3 on the same cards.</source>
        <translation>Rozdanie dnia %1: zdobyłeś %2 pkt; ekspert zdobywa %3 na tych samych kartach.</translation>
    </message>
    <message>
        <source>Your best on this deal before: %1.</source>
        <translation>Twój wcześniejszy najlepszy wynik w tym rozdaniu: %1.</translation>
    </message>
    <message>
        <source>Your best day's deal: %1 points on %2.</source>
        <translation>Twoje najlepsze rozdanie dnia: %1 pkt, %2.</translation>
    </message>
    <message>
        <source>Days played: %1; %2 days in a row.</source>
        <translation>Rozegrane dni: %1; dni z rzędu: %2.</translation>
    </message>
    <message>
        <source>Days played: %1.</source>
        <translation>Rozegrane dni: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadWindow</name>
    <message>
        <source>An Error has Occurred.</source>
        <translation>Wystąpił błąd.</translation>
    </message>
    <message>
        <source>The Quintara Lobby is not installed. Once it is, open it from your desktop's menu of games, or click Play with Others here.</source>
        <translation>Poczekalnia Quintary nie jest zainstalowana. Gdy będzie, otwórz ją z menu gier pulpitu albo kliknij tutaj Graj z innymi.</translation>
    </message>
    <message>
        <source>A game is under way. Close it and open the Quintara Lobby?</source>
        <translation>Trwa gra. Zamknąć ją i otworzyć Poczekalnię Quintary?</translation>
    </message>
    <message>
        <source>Quintara Lobby</source>
        <translation>Poczekalnia Quintary</translation>
    </message>
    <message>
        <source>Play Quintara with others: the Quintara Lobby finds the tables on your network and starts the game for you.</source>
        <translation>Graj w Quintarę z innymi: Poczekalnia Quintary znajduje stoły w twojej sieci i uruchamia grę za ciebie.</translation>
    </message>
    <message>
        <source>Download And Install The Quintara Lobby</source>
        <translation>Pobierz i zainstaluj Poczekalnię Quintary</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Przerwij pobieranie</translation>
    </message>
    <message>
        <source>To go on with this game against Klot, without other players, click the button below.</source>
        <translation>Aby dalej grać z Klotem, bez innych graczy, kliknij przycisk poniżej.</translation>
    </message>
    <message>
        <source>Play Solo Game</source>
        <translation>Graj solo</translation>
    </message>
    <message>
        <source>Note: a solo game runs on this computer alone. It talks only to itself, over the computer's loopback connection, so it needs no internet connection and no change to your firewall.</source>
        <translation>Uwaga: gra solo działa tylko na tym komputerze. Rozmawia tylko sama ze sobą przez połączenie pętli zwrotnej komputera, więc nie potrzebuje internetu ani zmian w zaporze.</translation>
    </message>
    <message>
        <source>Play with Others</source>
        <translation>Graj z innymi</translation>
    </message>
</context>
<context>
    <name>GameClient</name>
    <message>
        <source>Start Game</source>
        <translation>Rozpocznij grę</translation>
    </message>
    <message>
        <source>The table is not answering. Your placements wait for it; if it stays silent, reconnect or join another table.</source>
        <translation>Stół nie odpowiada. Twoje ruchy na niego czekają; jeśli dalej milczy, połącz się ponownie lub dołącz do innego stołu.</translation>
    </message>
    <message>
        <source>The table answers again.</source>
        <translation>Stół znów odpowiada.</translation>
    </message>
    <message>
        <source>You are not connected</source>
        <translation>Nie masz połączenia</translation>
    </message>
    <message>
        <source>No round has been scored yet.</source>
        <translation>Żadna runda nie została jeszcze policzona.</translation>
    </message>
    <message>
        <source>Someone at this table is already called %1, so you play as %2 here.</source>
        <translation>Przy tym stole ktoś już nazywa się %1, więc grasz tu jako %2.</translation>
    </message>
</context>
<context>
    <name>GameLauncher</name>
    <message>
        <source>The game program "%1" is neither beside the lobby nor on your PATH.</source>
        <translation>Programu gry „%1” nie ma ani obok poczekalni, ani w PATH.</translation>
    </message>
    <message>
        <source>The game program "%1" is missing or cannot be run.</source>
        <translation>Programu gry „%1” brakuje lub nie da się go uruchomić.</translation>
    </message>
    <message>
        <source>The game program "%1" could not be started: %2</source>
        <translation>Nie udało się uruchomić programu gry „%1”: %2</translation>
    </message>
</context>
<context>
    <name>GameOptionsDialog</name>
    <message>
        <source>List this table publicly</source>
        <translation>Pokaż ten stół publicznie</translation>
    </message>
    <message>
        <source>Players beyond your network find the table in their lobby&apos;s Internet list while it runs</source>
        <translation>Gracze spoza Twojej sieci znajdą stół na liście Internet w swoim lobby, dopóki jest otwarty</translation>
    </message>
    <message>
        <source>Game Start</source>
        <translation>Początek gry</translation>
    </message>
    <message>
        <source>GAME OPTIONS</source>
        <translation>OPCJE GRY</translation>
    </message>
    <message>
        <source>Rounds Per Game: </source>
        <translation>Rund na grę: </translation>
    </message>
    <message>
        <source>Rounds Per Game</source>
        <translation>Rund na grę</translation>
    </message>
    <message>
        <source>Up and Down change it</source>
        <translation>Góra i Dół zmieniają wartość</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Rozpocznij grę</translation>
    </message>
</context>
<context>
    <name>GameResults</name>
    <message>
        <source>You have started a game.</source>
        <translation>Rozpocząłeś grę.</translation>
    </message>
    <message>
        <source>%1 has started a game.</source>
        <translation>%1 rozpoczyna grę.</translation>
    </message>
    <message>
        <source>Round is Over</source>
        <translation>Koniec rundy</translation>
    </message>
    <message>
        <source>Due to a tie, the game will continue.</source>
        <translation>Z powodu remisu gra toczy się dalej.</translation>
    </message>
    <message>
        <source>You have Won the Game!</source>
        <translation>Wygrałeś grę!</translation>
    </message>
    <message>
        <source>%1 has Won the Game!</source>
        <translation>%1 wygrywa grę!</translation>
    </message>
    <message>
        <source>Nobody has Won the Game.</source>
        <translation>Nikt nie wygrał gry.</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Koniec gry!</translation>
    </message>
    <message>
        <source>Your Turn.</source>
        <translation>Twoja kolej.</translation>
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
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Klasyfikacja</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Gracz</translation>
    </message>
    <message>
        <source>R%1</source>
        <translation>R%1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Runda %1</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>Overview</source>
        <translation>Przegląd</translation>
    </message>
    <message>
        <source>Quintara is a card game of poker hands laid out on a grid of five by five squares. Every player at the table fills a grid of their own with the same 26 cards, dealt in the same order, all at the same time and each at their own pace. Once a grid is full, its five rows and five columns are scored as five-card poker hands: the better the hands, the more points.</source>
        <translation>Quintara to gra karciana z układami pokerowymi na siatce pięć na pięć pól. Każdy gracz przy stole wypełnia własną siatkę tymi samymi 26 kartami, rozdanymi w tej samej kolejności, wszyscy jednocześnie i każdy we własnym tempie. Gdy siatka jest pełna, jej pięć wierszy i pięć kolumn liczy się jako pięciokartowe układy pokerowe: im lepsze układy, tym więcej punktów.</translation>
    </message>
    <message>
        <source>A game runs over a number of rounds, five unless the hosting player chooses otherwise, and each round gives two minutes of placing time. The highest total after the last round wins.</source>
        <translation>Gra trwa kilka rund, pięć, chyba że gospodarz wybierze inaczej, a każda runda daje dwie minuty na kładzenie kart. Wygrywa najwyższa suma po ostatniej rundzie.</translation>
    </message>
    <message>
        <source>Play alone against the computer player Klot, or sit at a table with up to five other players while up to three more watch as spectators. Around the table you will find a chat, nine phrase buttons, twenty chatter sounds, a tally of your results against the players you follow, and a window that shows the best grid of every round.</source>
        <translation>Graj sam przeciw komputerowemu graczowi Klotowi albo usiądź przy stole z maksymalnie pięcioma innymi graczami, podczas gdy do trzech osób patrzy jako widzowie. Przy stole znajdziesz czat, dziewięć przycisków zwrotów, dwadzieścia dźwięków pogawędki, bilans twoich wyników z obserwowanymi graczami oraz okno z najlepszą siatką każdej rundy.</translation>
    </message>
    <message>
        <source>The buttons on the left lead to the other pages of this help: how to connect, how a round is played, how hands are scored, what the menus do, the keys, where your files are kept, the history of the game and its license.</source>
        <translation>Przyciski po lewej prowadzą do pozostałych stron tej pomocy: jak się połączyć, jak przebiega runda, jak liczą się układy, co robią menu, klawisze, gdzie są twoje pliki, historia gry i jej licencja.</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Łączenie</translation>
    </message>
    <message>
        <source>Playing solo</source>
        <translation>Gra solo</translation>
    </message>
    <message>
        <source>Started on its own, Quintara plays a solo game on your computer: it hosts its own table and seats the computer player Klot beside you. Press the Start Game button (or File, Start Game) to begin. A solo game works offline: it talks to its own table only over your computer's loopback connection, which no other computer can reach, so it needs no internet connection and no change to your firewall.</source>
        <translation>Uruchomiona samodzielnie Quintara prowadzi grę solo na twoim komputerze: tworzy własny stół i sadza obok ciebie komputerowego gracza Klota. Naciśnij przycisk Rozpocznij grę (lub Plik, Rozpocznij grę), aby zacząć. Gra solo działa bez sieci: rozmawia ze swoim stołem tylko przez połączenie pętli zwrotnej komputera, do którego nie dotrze żaden inny komputer, więc nie potrzebuje internetu ani zmian w zaporze.</translation>
    </message>
    <message>
        <source>Playing with others</source>
        <translation>Gra z innymi</translation>
    </message>
    <message>
        <source>Games with other players are reached through the Quintara Lobby. File, Play with Others opens the lobby window, which starts the lobby (after asking, if a game is under way) and, where this copy of the game can check the installer, downloads and installs it; the window also offers itself once, at your first solo game. The lobby lists the tables on your local network, and any other table you add by its address, and starts Quintara with your name, the address of the host and whether you host the table yourself.</source>
        <translation>Do gier z innymi graczami prowadzi Poczekalnia Quintary. Plik, Graj z innymi otwiera okno poczekalni, które uruchamia poczekalnię (po pytaniu, jeśli trwa gra), a tam, gdzie ta kopia gry może sprawdzić instalator, pobiera ją i instaluje; okno proponuje się też raz, przy twojej pierwszej grze solo. Poczekalnia pokazuje stoły w sieci lokalnej i każdy inny stół dodany po adresie, i uruchamia Quintarę z twoją nazwą, adresem gospodarza i informacją, czy to ty prowadzisz stół.</translation>
    </message>
    <message>
        <source>Hosting a table</source>
        <translation>Prowadzenie stołu</translation>
    </message>
    <message>
        <source>The host's game accepts the other players on TCP port 7772. A firewall or router in front of the host must let incoming connections on that port through, or nobody can join. The table also answers the lobbies' searches on UDP port 7772; a firewall that holds those back keeps the table out of their lists. The host is usually the first player in the list; only the host starts games, chooses the number of rounds and can remove players.</source>
        <translation>Gra gospodarza przyjmuje innych graczy na porcie TCP 7772. Zapora lub router przed gospodarzem musi przepuszczać połączenia przychodzące na tym porcie, inaczej nikt nie dołączy. Stół odpowiada też na wyszukiwania poczekalni na porcie UDP 7772; zapora, która je zatrzymuje, usuwa stół z ich list. Gospodarz to zwykle pierwszy gracz na liście; tylko on rozpoczyna gry, wybiera liczbę rund i może usuwać graczy.</translation>
    </message>
    <message>
        <source>A table can also run without any window: the program &lt;b&gt;quintara-host&lt;/b&gt; hosts a table on a server or a spare computer, and the first player to connect holds the host's rights.</source>
        <translation>Stół może też działać bez okna: program &lt;b&gt;quintara-host&lt;/b&gt; prowadzi stół na serwerze lub wolnym komputerze, a pierwszy gracz, który się połączy, ma prawa gospodarza.</translation>
    </message>
    <message>
        <source>When the host leaves</source>
        <translation>Gdy gospodarz odchodzi</translation>
    </message>
    <message>
        <source>The host holds the table. If the hosting player disconnects or closes the game, the game ends for everyone at the table.</source>
        <translation>Gospodarz utrzymuje stół. Jeśli się rozłączy lub zamknie grę, gra kończy się dla wszystkich przy stole.</translation>
    </message>
    <message>
        <source>Game Play</source>
        <translation>Rozgrywka</translation>
    </message>
    <message>
        <source>In every round each player gets the same cards in the same order: 25 cards to fill the grid, plus one extra card that must replace a card already on the board. The card to place is shown beside your grid; click an empty square to put it there. Nobody waits for a turn: everyone places at their own pace, and the status line under the card says "Your Turn." for as long as you can place.</source>
        <translation>W każdej rundzie każdy gracz dostaje te same karty w tej samej kolejności: 25 kart do wypełnienia siatki i jedną dodatkową kartę, która musi zastąpić kartę już leżącą. Karta do położenia jest widoczna obok twojej siatki; kliknij puste pole, aby ją tam położyć. Nikt nie czeka na swoją kolej: każdy kładzie we własnym tempie, a linia stanu pod kartą mówi „Twoja kolej.”, dopóki możesz kłaść.</translation>
    </message>
    <message>
        <source>The replacement</source>
        <translation>Wymiana</translation>
    </message>
    <message>
        <source>While this marker shows under the waiting card, your replacement is still to be made: once in every round, click a square that already holds a card, and the waiting card takes its place while the old one leaves the grid. You may do this with any of the 26 cards, but only once; the marker then goes away. Your grid does not count as finished until you have replaced a card, so the last card of a round always goes onto a full square if you have not.</source>
        <translation>Dopóki ten znacznik widać pod czekającą kartą, wymiana jeszcze przed tobą: raz w każdej rundzie kliknij pole, na którym leży już karta, a czekająca karta zajmie jej miejsce, stara zaś opuści siatkę. Możesz to zrobić dowolną z 26 kart, ale tylko raz; potem znacznik znika. Siatka nie jest ukończona, dopóki nie wymienisz karty, więc ostatnia karta rundy zawsze trafia na zajęte pole, jeśli tego nie zrobiłeś.</translation>
    </message>
    <message>
        <source>Ten hands</source>
        <translation>Dziesięć układów</translation>
    </message>
    <message>
        <source>When your grid is full and the replacement made, it is scored as ten poker hands: five down and five across. The Scoring page lists the points. The status line then says whom you are waiting for.</source>
        <translation>Gdy siatka jest pełna, a wymiana zrobiona, liczy się jako dziesięć układów pokerowych: pięć w pionie i pięć w poziomie. Strona Punktacja podaje punkty. Linia stanu mówi wtedy, na kogo czekasz.</translation>
    </message>
    <message>
        <source>The clock</source>
        <translation>Zegar</translation>
    </message>
    <message>
        <source>Each round gives 120 seconds of placing time. The clock above the waiting card counts them down with a bar that runs from green to red; the time turns red for the last 20 seconds, and ticks at 20, at 15 and in each of the last ten. When it runs out, placing ends for everybody: the chat says "Time is up", and the squares you had not filled are marked like this one:</source>
        <translation>Każda runda daje 120 sekund na kładzenie kart. Zegar nad czekającą kartą odlicza je z paskiem przechodzącym od zieleni do czerwieni; przez ostatnie 20 sekund czas jest czerwony i tyka przy 20, przy 15 i w każdej z ostatnich dziesięciu. Gdy czas minie, kładzenie kończy się dla wszystkich: czat mówi „Koniec czasu”, a pola, których nie wypełniłeś, są oznaczone tak jak to:</translation>
    </message>
    <message>
        <source>A grid that is not finished when the time runs out scores nothing for that round. The round ends when every player has finished or the time is up; then everyone sees the results and the best grid of the round, which opens beside the table, and the next round begins ten seconds later.</source>
        <translation>Siatka nieukończona po upływie czasu nie zdobywa punktów w tej rundzie. Runda kończy się, gdy wszyscy skończą lub minie czas; wtedy każdy widzi wyniki i najlepszą siatkę rundy, która otwiera się obok stołu, a następna runda zaczyna się dziesięć sekund później.</translation>
    </message>
    <message>
        <source>Rounds and the winner</source>
        <translation>Rundy i zwycięzca</translation>
    </message>
    <message>
        <source>The host decides how many rounds a game has, from 1 to 10. Your total is the sum of your round scores, and the player with the highest total after the last round wins. When players share the lead, extra rounds are played until one of them leads alone. At the end of the game a summary shows the standings with every round's points; New Game starts the next one (for the host), and Close or Escape puts the summary away.</source>
        <translation>Gospodarz decyduje, ile rund ma gra, od 1 do 10. Twoja suma to suma wyników rund, a wygrywa gracz z najwyższą sumą po ostatniej rundzie. Gdy kilku graczy dzieli prowadzenie, gra się dodatkowe rundy, aż jeden prowadzi sam. Na koniec gry podsumowanie pokazuje klasyfikację z punktami każdej rundy; Nowa gra zaczyna następną (dla gospodarza), a Zamknij lub Escape chowa podsumowanie.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Punktacja</translation>
    </message>
    <message>
        <source>You receive the following points for hands made (American Scoring System). Each of the ten lines of your grid, the five rows and the five columns, counts as one five-card hand; a line with none of these hands scores nothing.</source>
        <translation>Za ułożone układy otrzymujesz następujące punkty (amerykański system punktacji). Każda z dziesięciu linii siatki, pięć wierszy i pięć kolumn, liczy się jako jeden pięciokartowy układ; linia bez żadnego z tych układów nie daje punktów.</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Układ</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>For example</source>
        <translation>Przykład</translation>
    </message>
    <message>
        <source>The order of the cards in a line does not matter. An ace counts high or low in a straight (ten to ace, or ace to five), and a royal flush is the straight flush from ten to ace.</source>
        <translation>Kolejność kart w linii nie ma znaczenia. As liczy się wysoko lub nisko w strit (od dziesiątki do asa albo od asa do piątki), a poker królewski to poker od dziesiątki do asa.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>-Game Start</source>
        <translation>-Początek gry</translation>
    </message>
    <message>
        <source>File, Start Game (or the START GAME button) lets the host choose the number of rounds, from 1 to 10, with the arrows of Rounds Per Game, and starts the game. The number is kept for the next game. Starting again during a game starts a new one at once.</source>
        <translation>Plik, Rozpocznij grę (lub przycisk ROZPOCZNIJ GRĘ) pozwala gospodarzowi wybrać strzałkami Rund na grę liczbę rund, od 1 do 10, i rozpoczyna grę. Liczba zostaje na następną grę. Ponowne rozpoczęcie w trakcie gry od razu zaczyna nową.</translation>
    </message>
    <message>
        <source>-Just Watch</source>
        <translation>-Tylko oglądaj</translation>
    </message>
    <message>
        <source>Options, Just Watch steps back from your grid: the game goes on without you and you watch, while the computer may place your cards. Choose it again to play again. A pair of eyes beside a name shows who is watching. The host can set and unset Just Watch for any player by right-clicking the player's name, and can remove a player from the game there too.</source>
        <translation>Opcje, Tylko oglądaj odsuwa cię od siatki: gra toczy się bez ciebie, a ty patrzysz, podczas gdy komputer może kłaść twoje karty. Wybierz to ponownie, aby znów grać. Para oczu obok nazwy pokazuje, kto patrzy. Gospodarz może włączyć i wyłączyć Tylko oglądaj dowolnemu graczowi, klikając prawym przyciskiem jego nazwę, i tam też może usunąć gracza z gry.</translation>
    </message>
    <message>
        <source>-Bot Speed</source>
        <translation>-Szybkość botów</translation>
    </message>
    <message>
        <source>Options, Bot Speed sets how fast computer players place their cards: Slow (every two seconds), Normal (every second) or Fast (twice a second). Only the host's choice counts.</source>
        <translation>Opcje, Szybkość botów ustala, jak szybko komputerowi gracze kładą karty: Wolno (co dwie sekundy), Normalnie (co sekundę) lub Szybko (dwa razy na sekundę). Liczy się tylko wybór gospodarza.</translation>
    </message>
    <message>
        <source>-Bot Skill</source>
        <translation>-Poziom botów</translation>
    </message>
    <message>
        <source>Options, Bot Skill chooses how computer players place their cards: Classic plays Klot's own fixed rules; Expert weighs every square against the cards still to come, with values learned from many games, and is much harder to beat. Only the host's choice counts, and it applies from the next card on.</source>
        <translation>Opcje, Poziom botów wybiera, jak komputerowi gracze kładą karty: Klasyczny gra według stałych reguł Klota; Ekspert waży każde pole wobec kart, które jeszcze przyjdą, z wartościami wyuczonymi w wielu grach, i znacznie trudniej go pokonać. Liczy się tylko wybór gospodarza i obowiązuje od następnej karty.</translation>
    </message>
    <message>
        <source>-Cards and Table</source>
        <translation>-Karty i stół</translation>
    </message>
    <message>
        <source>-Sounds</source>
        <translation>-Dźwięki</translation>
    </message>
    <message>
        <source>Options, Play Sounds switches the game's own sounds: a new card, placing and replacing, the last seconds of the clock, the end of a round and the winner. Play Chatter Sounds switches the sounds other players send with the note button. Turn Sound chooses between the Classic and the New sound for the arrival of your next card.</source>
        <translation>Opcje, Odtwarzaj dźwięki włącza dźwięki gry: nowa karta, kładzenie i wymiana, ostatnie sekundy zegara, koniec rundy i zwycięzca. Dźwięki pogawędki włącza dźwięki, które inni gracze wysyłają przyciskiem z nutą. Dźwięk tury wybiera między dźwiękiem klasycznym a nowym na przyjście następnej karty.</translation>
    </message>
    <message>
        <source>-Chat/Action Text</source>
        <translation>-Tekst czatu i akcji</translation>
    </message>
    <message>
        <source>-Screen Location</source>
        <translation>-Położenie na ekranie</translation>
    </message>
    <message>
        <source>The game remembers where its windows were and how large, and always opens them on a screen. Make the main window larger and the table grows with it; make it smaller, down to about 640 by 460, and the table shrinks. Options, Reset Screen Location puts the main window back in the top left corner at its first size, and the best-round window back in its first place the next time it opens. The best-round window never opens over your own grid: where it would, it opens beside the table instead.</source>
        <translation>Gra pamięta, gdzie były jej okna i jak duże, i zawsze otwiera je na ekranie. Powiększ główne okno, a stół rośnie razem z nim; zmniejsz je, do około 640 na 460, a stół się kurczy. Opcje, Przywróć położenie ustawia główne okno z powrotem w lewym górnym rogu w pierwotnym rozmiarze, a okno najlepszej rundy na jego pierwotnym miejscu przy następnym otwarciu. Okno najlepszej rundy nigdy nie otwiera się nad twoją siatką: tam, gdzie by to zrobiło, otwiera się obok stołu.</translation>
    </message>
    <message>
        <source>-Phrase Buttons</source>
        <translation>-Przyciski zwrotów</translation>
    </message>
    <message>
        <source>The nine buttons P1 to P9 above the chat post a phrase to the table with one click; rest the pointer on a button to see its phrase. The note button beside them plays one of twenty chatter sounds on every player's computer.</source>
        <translation>Dziewięć przycisków P1–P9 nad czatem wysyła jednym kliknięciem zwrot do stołu; przytrzymaj wskaźnik nad przyciskiem, aby zobaczyć jego zwrot. Przycisk z nutą obok odtwarza jeden z dwudziestu dźwięków pogawędki na komputerze każdego gracza.</translation>
    </message>
    <message>
        <source>-Tally List</source>
        <translation>-Bilans</translation>
    </message>
    <message>
        <source>View, View Tally shows your record: games played, games won and your highest round score, and for every player you follow the games you played together and who won them, in total and since the game started. Tick the players you want to follow; the tally is kept between games.</source>
        <translation>Widok, Pokaż bilans pokazuje twoje wyniki: rozegrane i wygrane gry, najlepszy wynik rundy, a dla każdego obserwowanego gracza wspólne gry i kto je wygrał, łącznie i od uruchomienia gry. Zaznacz graczy, których chcesz obserwować; bilans zostaje między grami.</translation>
    </message>
    <message>
        <source>-Spy List</source>
        <translation>-Lista widzów</translation>
    </message>
    <message>
        <source>Up to three people can watch a table without playing; they are called spies. View, Spy List shows who is watching.</source>
        <translation>Do trzech osób może oglądać stół bez grania; nazywa się ich szpiegami. Widok, Lista widzów pokazuje, kto patrzy.</translation>
    </message>
    <message>
        <source>-Phrase List</source>
        <translation>-Lista zwrotów</translation>
    </message>
    <message>
        <source>View, Phrase List opens the phrase editor, where you write your own phrases for the nine phrase buttons. Start a phrase with /me to post it as an action. Your phrases are kept for the next game.</source>
        <translation>Widok, Lista zwrotów otwiera edytor zwrotów, w którym piszesz własne zwroty dla dziewięciu przycisków. Zacznij zwrot od /me, aby wysłać go jako akcję. Twoje zwroty zostają na następną grę.</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <translation>Wersja %1 – %2</translation>
    </message>
    <message>
        <source>MMMM d, yyyy</source>
        <extracomment>How the release date is written (QDate format; month names follow the game's language)</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>&lt;li&gt;First version of Quintara for Linux desktops, written in C++ with Qt 6.&lt;/li&gt;&lt;li&gt;The rules: 26 cards to a grid of five by five, one replacement in every round, ten poker hands scored with the American Scoring System, a 120-second clock, 1 to 10 rounds, extra rounds to break a tie.&lt;/li&gt;&lt;li&gt;One program is both the player's window and the host of the table: up to six players and three spectators over TCP port 7772, and solo games against the computer player Klot.&lt;/li&gt;&lt;li&gt;Two skills for the computer players: Classic, Klot's own fixed rules, and Expert, which weighs every square against the cards still unseen with values learned from many games of its own (Options, Bot Skill).&lt;/li&gt;&lt;li&gt;Table talk: a chat with actions, links and smilies, its text size and colour; nine phrase buttons with phrases of your own; twenty chatter sounds and the game's own sounds, each with a switch.&lt;/li&gt;&lt;li&gt;Your settings kept from one game to the next: window places and sizes, chat size and colour, rounds, bot speed and skill, sounds and phrases.&lt;/li&gt;&lt;li&gt;The tally: your games, wins and best round, and your record against every player you follow, kept in a compressed file that a crash cannot tear.&lt;/li&gt;&lt;li&gt;quintara-lobby, which finds the tables on the local network and hosts, joins or starts a solo game with one click.&lt;/li&gt;&lt;li&gt;quintara-host, a table without a window for servers and spare computers, with a choice of bot speed and skill.&lt;/li&gt;&lt;li&gt;Every picture of the game, from the cards to the felt, painted by the game's own code, sharp at any screen scale; every sound made by the game's own scripts.&lt;/li&gt;&lt;li&gt;The main window and its menus, the game options and the best round of every round; one game per user, a second start brings the first one forward.&lt;/li&gt;&lt;li&gt;This help, the About window, and the lobby window. A downloaded lobby installer only runs when its checksum matches the one the game was built with.&lt;/li&gt;&lt;li&gt;A Debian package: the game in the desktop's menu and the software centre with its own icons, manual pages, and a service that runs quintara-host as a table for friends.&lt;/li&gt;</source>
        <extracomment>The list of what the release brings, in HTML</extracomment>
        <translation>&lt;li&gt;Pierwsza wersja Quintary dla pulpitów Linuksa, napisana w C++ z Qt 6.&lt;/li&gt;&lt;li&gt;Zasady: 26 kart na siatce pięć na pięć, jedna wymiana w każdej rundzie, dziesięć układów pokerowych liczonych według systemu amerykańskiego, zegar 120 sekund, od 1 do 10 rund i dodatkowe rundy przy remisie.&lt;/li&gt;&lt;li&gt;Jeden program jest zarazem oknem gracza i gospodarzem stołu: do sześciu graczy i trzech widzów przez port TCP 7772 oraz gry solo z komputerowym graczem Klotem.&lt;/li&gt;&lt;li&gt;Dwa poziomy komputerowych graczy: Klasyczny, czyli stałe reguły Klota, i Ekspert, który waży każde pole wobec jeszcze niewidzianych kart z wartościami wyuczonymi w wielu własnych grach (Opcje, Poziom botów).&lt;/li&gt;&lt;li&gt;Rozmowa przy stole: czat z akcjami, odnośnikami i emotikonami, z wyborem rozmiaru i koloru tekstu; dziewięć przycisków z własnymi zwrotami; dwadzieścia dźwięków pogawędki i dźwięki gry, każde z własnym przełącznikiem.&lt;/li&gt;&lt;li&gt;Twoje ustawienia zostają z gry na grę: położenie i rozmiar okien, rozmiar i kolor czatu, rundy, szybkość i poziom botów, dźwięki i zwroty.&lt;/li&gt;&lt;li&gt;Bilans: twoje gry, zwycięstwa i najlepsza runda oraz wyniki z każdym obserwowanym graczem, w skompresowanym pliku, którego awaria nie rozerwie.&lt;/li&gt;&lt;li&gt;quintara-lobby, która znajduje stoły w sieci lokalnej i jednym kliknięciem tworzy stół, dołącza do niego lub zaczyna grę solo.&lt;/li&gt;&lt;li&gt;quintara-host, stół bez okna dla serwerów i wolnych komputerów, z wyborem szybkości i poziomu botów.&lt;/li&gt;&lt;li&gt;Każdy obraz gry, od kart po sukno, malowany przez kod gry, ostry w każdej skali ekranu; każdy dźwięk stworzony przez skrypty gry.&lt;/li&gt;&lt;li&gt;Główne okno i jego menu, opcje gry i najlepsza runda każdej rundy; jedna gra na użytkownika, a drugie uruchomienie wysuwa pierwszą na wierzch.&lt;/li&gt;&lt;li&gt;Ta pomoc, okno O programie i okno poczekalni. Pobrany instalator poczekalni uruchamia się tylko wtedy, gdy jego suma kontrolna zgadza się z tą, z którą zbudowano grę.&lt;/li&gt;&lt;li&gt;Pakiet Debiana: gra w menu pulpitu i w centrum oprogramowania z własnymi ikonami, strony podręcznika i usługa uruchamiająca quintara-host jako stół dla znajomych.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>License Agreement </source>
        <translation>Umowa licencyjna </translation>
    </message>
    <message>
        <source>Copyright &amp;copy; 2026 The Quintara developers</source>
        <translation>Copyright &amp;copy; 2026 Twórcy Quintary</translation>
    </message>
    <message>
        <source>Quintara is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.</source>
        <translation>Quintara jest wolnym oprogramowaniem: możesz ją rozpowszechniać i/lub modyfikować na warunkach Powszechnej Licencji Publicznej GNU opublikowanej przez Free Software Foundation, w wersji 3 tej licencji lub (według twojego wyboru) dowolnej późniejszej.</translation>
    </message>
    <message>
        <source>Quintara is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.</source>
        <translation>Quintara jest rozpowszechniana w nadziei, że będzie użyteczna, ale BEZ JAKIEJKOLWIEK GWARANCJI; nawet bez domyślnej gwarancji PRZYDATNOŚCI HANDLOWEJ lub PRZYDATNOŚCI DO OKREŚLONEGO CELU. Szczegóły znajdziesz w Powszechnej Licencji Publicznej GNU.</translation>
    </message>
    <message>
        <source>The license follows in full. It also comes with the game in the file LICENSE, and is published at &lt;a href="https://www.gnu.org/licenses/"&gt;https://www.gnu.org/licenses/&lt;/a&gt;.</source>
        <translation>Poniżej pełny tekst licencji (w angielskim oryginale). Jest też dołączony do gry w pliku LICENSE i opublikowany pod adresem &lt;a href="https://www.gnu.org/licenses/"&gt;https://www.gnu.org/licenses/&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Quintara keeps two files of yours, both in one folder:</source>
        <translation>Quintara przechowuje dwa twoje pliki, oba w jednym folderze:</translation>
    </message>
    <message>
        <source>Your tally (View, View Tally): games, wins and best round, and your record against each player you follow. It is compressed, and saved in a way that a crash cannot tear.</source>
        <translation>Twój bilans (Widok, Pokaż bilans): gry, zwycięstwa i najlepsza runda oraz twoje wyniki z każdym obserwowanym graczem. Jest skompresowany i zapisywany tak, by awaria go nie rozerwała.</translation>
    </message>
    <message>
        <source>A copy of the game in a folder of its own, such as a build, keeps the files beside the program when it may write there; an installed game keeps them in your data folder (~/.local/share/Quintara). The variable QUINTARA_DATA names another folder. A lobby installer downloaded by the lobby window is saved in the same folder.</source>
        <translation>Kopia gry we własnym folderze, na przykład kompilacja, trzyma pliki obok programu, jeśli może tam pisać; zainstalowana gra trzyma je w twoim folderze danych (~/.local/share/Quintara). Zmienna QUINTARA_DATA wskazuje inny folder. Instalator poczekalni pobrany przez okno poczekalni jest zapisywany w tym samym folderze.</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>Poker królewski</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Poker</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Kareta</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Strit</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Trójka</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>Dwie pary</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Keys and Screen Readers</source>
        <translation>Klawisze i czytniki ekranu</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licencja</translation>
    </message>
    <message>
        <source>Your settings, in the section [Quintara]: where the windows were and how large, the chat's text size and colour, the rounds per game, bot speed and skill, the turn sound, the sound switches, the look of the cards and the table, your language and your phrases. It is a plain text file; other programs may keep sections of their own in it, and Quintara leaves those alone. The game saves it with every change you make in a menu and when you close it.</source>
        <translation>Twoje ustawienia, w sekcji [Quintara]: położenie i rozmiar okien, rozmiar i kolor tekstu czatu, rundy na grę, szybkość i poziom botów, dźwięk tury, przełączniki dźwięków, wygląd kart i stołu, twój język i twoje zwroty. To zwykły plik tekstowy; inne programy mogą trzymać w nim własne sekcje, a Quintara ich nie rusza. Gra zapisuje go przy każdej zmianie w menu i przy zamykaniu.</translation>
    </message>
    <message>
        <source>Options, Cards, Four-Colour Deck paints diamonds blue and clubs green, so no two suits share a colour; Card Back chooses a blue, red or green back. Options, Table chooses a Normal, Dark or High Contrast table (plain black felt, white edges round the squares and score boxes, bright text), and Felt the colour of the cloth: green, blue or red. The choice shows at once, on the best-round window too, and is kept for the next game.</source>
        <translation>Opcje, Karty, Talia czterokolorowa maluje karo na niebiesko, a trefle na zielono, tak by żadne dwa kolory nie wyglądały tak samo; Rewers wybiera niebieski, czerwony lub zielony rewers. Opcje, Stół wybiera stół normalny, ciemny lub o wysokim kontraście (gładkie czarne sukno, białe krawędzie wokół pól i wyników, jasny tekst), a Sukno kolor obicia: zielony, niebieski lub czerwony. Wybór widać od razu, także w oknie najlepszej rundy, i zostaje na następną grę.</translation>
    </message>
    <message>
        <source>Type in the line under the chat and press Enter to talk to the table. A line that starts with /me is posted as an action, and web addresses become links. The smiley button beside the line adds smilies. Text Colour and Text Size choose how your chat looks, Scroll Chat Off (Ctrl+S) holds the chat still so you can read back, and Clear Main Chat empties it.</source>
        <translation>Pisz w linii pod czatem i naciśnij Enter, aby mówić do stołu. Linia zaczynająca się od /me pojawia się jako akcja, a adresy stron stają się odnośnikami. Przycisk emotikon obok linii dodaje emotikony. Kolor tekstu i Rozmiar tekstu ustalają wygląd czatu, Zatrzymaj czat (Ctrl+S) unieruchamia go, abyś mógł czytać wstecz, a Wyczyść czat go opróżnia.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Copyright ©</source>
        <translation>Copyright ©</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>by the Quintara developers</source>
        <extracomment>Under the game's name in the help's side panel</extracomment>
        <translation>od twórców Quintary</translation>
    </message>
</context>
<context>
    <name>KeysHelp</name>
    <message>
        <source>Keys and Screen Readers</source>
        <translation>Klawisze i czytniki ekranu</translation>
    </message>
    <message>
        <source>The whole game can be played from the keyboard, and a screen reader such as Orca hears everything a round needs: where each card lies, the card to place, the clock and the results.</source>
        <translation>W całą grę można grać z klawiatury, a czytnik ekranu, taki jak Orca, słyszy wszystko, czego potrzebuje runda: gdzie leży każda karta, kartę do położenia, zegar i wyniki.</translation>
    </message>
    <message>
        <source>Placing cards</source>
        <translation>Kładzenie kart</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>From the chat line, the next stop is the grid.</source>
        <translation>Z linii czatu następnym przystankiem jest siatka.</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Goes to the grid from anywhere in the window.</source>
        <translation>Przechodzi do siatki z dowolnego miejsca okna.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Strzałki</translation>
    </message>
    <message>
        <source>Move the yellow frame from square to square.</source>
        <translation>Przesuwają żółtą ramkę z pola na pole.</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>Go to the first or last square of the row.</source>
        <translation>Przechodzą do pierwszego lub ostatniego pola wiersza.</translation>
    </message>
    <message>
        <source>Enter, Space</source>
        <translation>Enter, Spacja</translation>
    </message>
    <message>
        <source>Place the waiting card on the framed square. On a square that already holds a card this uses the round's replacement: the new card takes the square and the old one leaves the grid.</source>
        <translation>Kładą czekającą kartę na pole w ramce. Na zajętym polu zużywa to wymianę rundy: nowa karta zajmuje pole, a stara opuszcza siatkę.</translation>
    </message>
    <message>
        <source>Letters typed while the grid has the focus go to the chat line, so you can talk to the table at any time.</source>
        <translation>Litery wpisane, gdy siatka ma fokus, trafiają do linii czatu, więc w każdej chwili możesz mówić do stołu.</translation>
    </message>
    <message>
        <source>Around the table</source>
        <translation>Wokół stołu</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Start a new game (the hosting player): Up and Down choose the rounds, Enter starts.</source>
        <translation>Rozpoczyna nową grę (gospodarz): Góra i Dół wybierają rundy, Enter zaczyna.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit. During a game you are asked first.</source>
        <translation>Zakończ. W trakcie gry najpierw padnie pytanie.</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Go to the chat line.</source>
        <translation>Przechodzi do linii czatu.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Move round the table: the grid, START GAME, the phrase buttons and the chatter sounds, the smiley button, the chat and the chat line.</source>
        <translation>Obchodzą stół: siatka, ROZPOCZNIJ GRĘ, przyciski zwrotów i dźwięki pogawędki, przycisk emotikon, czat i linia czatu.</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Open the Best Round window of the last round; Escape closes it.</source>
        <translation>Otwiera okno Najlepsza runda z ostatniej rundy; Escape je zamyka.</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Say where the game stands: the round, the time left, the card to place, the cards left, the replacement and everyone's total.</source>
        <translation>Mówi, jak stoi gra: runda, pozostały czas, karta do położenia, pozostałe karty, wymiana i suma każdego.</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Say the last chat line again.</source>
        <translation>Powtarza ostatnią linię czatu.</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>This help.</source>
        <translation>Ta pomoc.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Closes the lobby window, the Best Round window and the summary at the end of a game.</source>
        <translation>Zamyka okno poczekalni, okno Najlepsza runda i podsumowanie na koniec gry.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>On the summary at the end of a game: New Game when you host the table, otherwise Close.</source>
        <translation>W podsumowaniu na koniec gry: Nowa gra, jeśli prowadzisz stół, w przeciwnym razie Zamknij.</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Scroll Chat Off.</source>
        <translation>Zatrzymaj czat.</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>With the underlined letter, opens a menu; the letters underlined in a menu choose its items.</source>
        <translation>Z podkreśloną literą otwiera menu; litery podkreślone w menu wybierają jego pozycje.</translation>
    </message>
    <message>
        <source>With a screen reader</source>
        <translation>Z czytnikiem ekranu</translation>
    </message>
    <message>
        <source>Each square of the grid is a button named by its place and its card, for example "row 2, column 3: queen of hearts". Its description tells the card to place, how many cards are left, whether the replacement is still there, and what placing the card on that square would do.</source>
        <translation>Każde pole siatki to przycisk nazwany miejscem i kartą, na przykład „wiersz 2, kolumna 3: dama kier”. Jego opis podaje kartę do położenia, ile kart zostało, czy wymiana jest jeszcze dostępna i co dałoby położenie karty na tym polu.</translation>
    </message>
    <message>
        <source>After each placement you hear where the card went and the next card with the cards left, for example "Ten of hearts on row 1, column 1. Six of spades to place, 25 cards left." When the replacement is used, the card that leaves the grid is named. Once the grid is full and the replacement is still unused, you hear that the last card must replace one. Pressing a square that cannot take the card says what it holds.</source>
        <translation>Po każdym położeniu słyszysz, gdzie trafiła karta, oraz następną kartę z liczbą pozostałych, na przykład „Dziesiątka kier na wiersz 1, kolumna 1. Do położenia szóstka pik, zostało 25 kart.” Przy wymianie pada nazwa karty, która opuszcza siatkę. Gdy siatka jest pełna, a wymiana niewykorzystana, słyszysz, że ostatnia karta musi jedną zastąpić. Naciśnięcie pola, które nie przyjmie karty, mówi, co na nim leży.</translation>
    </message>
    <message>
        <source>When a round starts the focus goes to the grid, unless you are typing a chat line, and you hear the round, its time and the first card. You hear when 30 and 10 seconds are left, when time is up, your points and your place after each round, the best round and the winner. These are spoken as notifications and never move the focus.</source>
        <translation>Gdy zaczyna się runda, fokus przechodzi do siatki, chyba że piszesz linię czatu, i słyszysz rundę, jej czas i pierwszą kartę. Słyszysz, gdy zostaje 30 i 10 sekund, gdy mija czas, swoje punkty i miejsce po każdej rundzie, najlepszą rundę i zwycięzcę. Są wypowiadane jako powiadomienia i nigdy nie przesuwają fokusu.</translation>
    </message>
    <message>
        <source>Chat lines from the others are read out when the game has been quiet for a moment, so they never talk over a placement. Options, Speak Chat Lines turns this off; F3 still reads the last line.</source>
        <translation>Linie czatu innych są czytane, gdy gra przez chwilę jest cicha, aby nigdy nie zagłuszały położenia karty. Opcje, Czytaj czat to wyłącza; F3 nadal czyta ostatnią linię.</translation>
    </message>
    <message>
        <source>The Best Round window is a dialog that says whose round it shows, and each row's and column's points are named by their line.</source>
        <translation>Okno Najlepsza runda to okno dialogowe, które mówi, czyją rundę pokazuje, a punkty każdego wiersza i kolumny są nazwane ich linią.</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Hint, in practice alone at your own table: where the expert would put the waiting card, and whether that uses the replacement. The round's record says a hint was used; at a table with other people there are no hints.</source>
        <translation>Podpowiedź podczas ćwiczeń w pojedynkę przy własnym stole: gdzie ekspert położyłby czekającą kartę i czy użyłby przy tym wymiany. Zapis rundy odnotowuje użycie podpowiedzi; przy stole z innymi osobami podpowiedzi nie ma.</translation>
    </message>
</context>
<context>
    <name>LanguageControl</name>
    <message>
        <source>The game speaks %1 from its next start.</source>
        <translation>Od następnego uruchomienia gra będzie w języku: %1.</translation>
    </message>
    <message>
        <source>the system's language</source>
        <translation>język systemu</translation>
    </message>
</context>
<context>
    <name>Lobby</name>
    <message>
        <source>Your name could not be saved in the settings file.</source>
        <translation>Nie udało się zapisać twojej nazwy w pliku ustawień.</translation>
    </message>
    <message>
        <source>Type your name first: it is what the others see at the table.</source>
        <translation>Najpierw wpisz swoją nazwę: tę widzą inni przy stole.</translation>
    </message>
    <message>
        <source>A name cannot begin with "-".</source>
        <translation>Nazwa nie może zaczynać się od „-”.</translation>
    </message>
    <message>
        <source>Every table port from %1 to %2 is in use on this machine. Close another table first.</source>
        <translation>Wszystkie porty stołów od %1 do %2 są zajęte na tym komputerze. Najpierw zamknij inny stół.</translation>
    </message>
    <message>
        <source>Your table starts on port %1.</source>
        <translation>Twój stół startuje na porcie %1.</translation>
    </message>
    <message>
        <source>Choose a table in the list first.</source>
        <translation>Najpierw wybierz stół z listy.</translation>
    </message>
    <message>
        <source>The table at %1 is full: six players and three spectators. Choose another table, or try again when someone leaves.</source>
        <translation>Stół pod %1 jest pełny: sześciu graczy i trzech widzów. Wybierz inny stół lub spróbuj ponownie, gdy ktoś wyjdzie.</translation>
    </message>
    <message>
        <source>Watching the table at %1 from a free seat.</source>
        <translation>Oglądasz stół pod %1 z wolnego miejsca.</translation>
    </message>
    <message>
        <source>Watching the table at %1 as a spectator.</source>
        <translation>Oglądasz stół pod %1 jako widz.</translation>
    </message>
    <message>
        <source>Joining the table at %1 as a player.</source>
        <translation>Dołączasz do stołu pod %1 jako gracz.</translation>
    </message>
    <message>
        <source>Joining the table at %1 as a spectator.</source>
        <translation>Dołączasz do stołu pod %1 jako widz.</translation>
    </message>
    <message>
        <source>A solo game against Klot starts.</source>
        <translation>Zaczyna się gra solo z Klotem.</translation>
    </message>
    <message>
        <source>Looking up %1...</source>
        <translation>Szukam %1…</translation>
    </message>
    <message>
        <source>Cannot find %1 (%2). Check the address.</source>
        <translation>Nie można znaleźć %1 (%2). Sprawdź adres.</translation>
    </message>
    <message>
        <source>No table answers at %1. Check the address, or ask the host to start the game.</source>
        <translation>Pod %1 nie odpowiada żaden stół. Sprawdź adres lub poproś gospodarza o uruchomienie gry.</translation>
    </message>
    <message>
        <source>Asking %1...</source>
        <translation>Pytam %1…</translation>
    </message>
    <message>
        <source>A table answers at %1.</source>
        <translation>Pod %1 odpowiada stół.</translation>
    </message>
</context>
<context>
    <name>LobbyAdvert</name>
    <message>
        <source>The Quintara Lobby is installed beside this game.</source>
        <translation>Poczekalnia Quintary jest zainstalowana obok tej gry.</translation>
    </message>
    <message>
        <source>To play with others, click the button below: this game closes and the Quintara Lobby opens.</source>
        <translation>Aby grać z innymi, kliknij przycisk poniżej: ta gra się zamknie, a otworzy się Poczekalnia Quintary.</translation>
    </message>
    <message>
        <source>The Quintara Lobby is not installed, and this copy of the game cannot download it: it was built without the installer's checksum. The lobby comes with the game's package as quintara-lobby.</source>
        <translation>Poczekalnia Quintary nie jest zainstalowana, a ta kopia gry nie może jej pobrać: zbudowano ją bez sumy kontrolnej instalatora. Poczekalnia jest w pakiecie gry jako quintara-lobby.</translation>
    </message>
    <message>
        <source>Once the Quintara Lobby is installed, click the button below to close this game and open the lobby.</source>
        <translation>Gdy Poczekalnia Quintary będzie zainstalowana, kliknij przycisk poniżej, aby zamknąć tę grę i otworzyć poczekalnię.</translation>
    </message>
</context>
<context>
    <name>LobbyDownload</name>
    <message>
        <source>Loading</source>
        <translation>Wczytywanie</translation>
    </message>
    <message>
        <source>Downloading: %1</source>
        <translation>Pobieranie: %1</translation>
    </message>
    <message>
        <source>Download Aborted</source>
        <translation>Pobieranie przerwane</translation>
    </message>
    <message>
        <source>Download has been aborted.</source>
        <translation>Pobieranie zostało przerwane.</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Instalowanie</translation>
    </message>
    <message>
        <source>No download address is configured.</source>
        <translation>Nie ustawiono adresu pobierania.</translation>
    </message>
    <message>
        <source>The download address is not valid.</source>
        <translation>Adres pobierania jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>No checksum is configured for the download.</source>
        <translation>Nie ustawiono sumy kontrolnej pobierania.</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n bajt</numerusform>
            <numerusform>%n bajty</numerusform>
            <numerusform>%n bajtów</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>The download was stopped: it is larger than %1, more than any lobby installer, so nothing of it was kept.</source>
        <translation>Pobieranie zatrzymano: plik jest większy niż %1, więcej niż jakikolwiek instalator poczekalni, więc nic z niego nie zachowano.</translation>
    </message>
    <message numerus="yes">
        <source>Received %n bytes</source>
        <translation>
            <numerusform>Odebrano %n bajt</numerusform>
            <numerusform>Odebrano %n bajty</numerusform>
            <numerusform>Odebrano %n bajtów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LobbyWindow</name>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Host a Table</source>
        <translation>Utwórz stół</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Oglądaj</translation>
    </message>
    <message>
        <source>Play Solo</source>
        <translation>Graj solo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Quintara Lobby</source>
        <translation>Poczekalnia Quintary</translation>
    </message>
    <message>
        <source>the name the others see</source>
        <translation>nazwa, którą widzą inni</translation>
    </message>
    <message>
        <source>host name or address, and :port if not 7772</source>
        <translation>nazwa hosta lub adres, i :port, jeśli nie 7772</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Twoja nazwa:</translation>
    </message>
    <message>
        <source>Another table:</source>
        <translation>Inny stół:</translation>
    </message>
    <message>
        <source>Join only to watch: from a free seat, where the computer plays for you, or as a spectator</source>
        <translation>Dołącz tylko, by oglądać: z wolnego miejsca, gdzie komputer gra za ciebie, albo jako widz</translation>
    </message>
    <message>
        <source>No local network to look on: add a table by its address below.</source>
        <translation>Brak sieci lokalnej do przeszukania: dodaj stół po adresie poniżej.</translation>
    </message>
    <message>
        <source>Looking for tables on the local network...</source>
        <translation>Szukam stołów w sieci lokalnej…</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>&amp;Rozpocznij grę</translation>
    </message>
    <message>
        <source>&amp;Play with Others...</source>
        <translation>&amp;Graj z innymi…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Play Sounds</source>
        <translation>&amp;Odtwarzaj dźwięki</translation>
    </message>
    <message>
        <source>Play &amp;Chatter Sounds</source>
        <translation>Dźwięki po&amp;gawędki</translation>
    </message>
    <message>
        <source>&amp;Turn Sound</source>
        <translation>Dźwięk &amp;tury</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klasyczny</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>&amp;Bot Speed</source>
        <translation>&amp;Szybkość botów</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Wolno</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normalny</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Szybko</translation>
    </message>
    <message>
        <source>Bot S&amp;kill</source>
        <translation>&amp;Poziom botów</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Ekspert</translation>
    </message>
    <message>
        <source>C&amp;ards</source>
        <translation>&amp;Karty</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>&amp;Rewers</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Niebieski</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Czerwony</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Zielony</translation>
    </message>
    <message>
        <source>Tab&amp;le</source>
        <translation>St&amp;ół</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Ciemny</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;Wysoki kontrast</translation>
    </message>
    <message>
        <source>&amp;Felt</source>
        <translation>&amp;Sukno</translation>
    </message>
    <message>
        <source>Text Si&amp;ze</source>
        <translation>&amp;Rozmiar tekstu</translation>
    </message>
    <message>
        <source>Sc&amp;roll Chat Off</source>
        <translation>&amp;Zatrzymaj czat</translation>
    </message>
    <message>
        <source>Clear &amp;Main Chat</source>
        <translation>&amp;Wyczyść czat</translation>
    </message>
    <message>
        <source>&amp;Speak Chat Lines</source>
        <translation>&amp;Czytaj czat</translation>
    </message>
    <message>
        <source>R&amp;eset Screen Location</source>
        <translation>Przywróć poło&amp;żenie</translation>
    </message>
    <message>
        <source>&amp;Just Watch</source>
        <translation>Tylko ogląd&amp;aj</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>Domyślny &amp;systemowy</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>View &amp;Tally</source>
        <translation>Pokaż &amp;bilans</translation>
    </message>
    <message>
        <source>S&amp;py List</source>
        <translation>Lista &amp;widzów</translation>
    </message>
    <message>
        <source>Ph&amp;rase List</source>
        <translation>Lista &amp;zwrotów</translation>
    </message>
    <message>
        <source>&amp;Best Round</source>
        <translation>Najlepsza &amp;runda</translation>
    </message>
    <message>
        <source>Go to &amp;Grid</source>
        <translation>Przejdź do &amp;siatki</translation>
    </message>
    <message>
        <source>Go to &amp;Chat</source>
        <translation>Przejdź do &amp;czatu</translation>
    </message>
    <message>
        <source>&amp;Say Table State</source>
        <translation>Powiedz stan s&amp;tołu</translation>
    </message>
    <message>
        <source>Say &amp;Last Chat Line</source>
        <translation>Powiedz &amp;ostatnią linię</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>&amp;Four-Colour Deck</source>
        <translation>Talia &amp;czterokolorowa</translation>
    </message>
    <message>
        <source>Text C&amp;olour</source>
        <translation>Ko&amp;lor tekstu</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Opens the Quintara web site</source>
        <translation>Otwiera stronę Quintary</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>Due to a tie, the game will continue.</source>
        <translation>Z powodu remisu gra toczy się dalej.</translation>
    </message>
    <message>
        <source>No round has been played yet.</source>
        <translation>Nie rozegrano jeszcze żadnej rundy.</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>Runda %1 z %2</translation>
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
        <translation>Przycisk zwrotu %1</translation>
    </message>
    <message>
        <source>Chatter Sounds</source>
        <translation>Dźwięki pogawędki</translation>
    </message>
    <message>
        <source>Chatter sounds</source>
        <translation>Dźwięki pogawędki</translation>
    </message>
    <message>
        <source>&lt;Chatter Sound&gt; %1</source>
        <translation>&lt;Dźwięk pogawędki&gt; %1</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Phrase Buttons</source>
        <translation>Przyciski zwrotów</translation>
    </message>
    <message>
        <source>Phrase Button %1:</source>
        <translation>Przycisk zwrotu %1:</translation>
    </message>
    <message>
        <source>Buttons can only be used once every 2 seconds</source>
        <translation>Przycisków można używać tylko raz na 2 sekundy</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Your settings could not be read from %1. %2 The game uses its built-in settings and leaves that file as it is.</source>
        <translation>Nie udało się odczytać ustawień z %1. %2 Gra używa wbudowanych ustawień i zostawia ten plik bez zmian.</translation>
    </message>
</context>
<context>
    <name>QuitQuestion</name>
    <message>
        <source>Quit Quintara?</source>
        <translation>Zakończyć Quintarę?</translation>
    </message>
    <message>
        <source>Your game against Klot is still running. Quit and leave it?</source>
        <translation>Twoja gra z Klotem wciąż trwa. Zakończyć i ją porzucić?</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>A game is in progress. Quit and leave it?</source>
        <translation>Trwa gra. Zakończyć i ją porzucić?</translation>
    </message>
    <message>
        <source>Close Your Table?</source>
        <translation>Zamknąć twój stół?</translation>
    </message>
    <message>
        <source>A game is running at your table. Closing the window ends it for everyone there. Close it anyway?</source>
        <translation>Przy twoim stole trwa gra. Zamknięcie okna zakończy ją dla wszystkich. Mimo to zamknąć?</translation>
    </message>
    <message>
        <source>&amp;Close It</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>&amp;Graj dalej</translation>
    </message>
</context>
<context>
    <name>RecordExport</name>
    <message>
        <source>1 round written to %1.</source>
        <translation>Zapisano 1 rundę w %1.</translation>
    </message>
    <message>
        <source>%1 rounds written to %2.</source>
        <translation>Zapisano rundy (%1) w %2.</translation>
    </message>
    <message>
        <source>The rounds could not be written to %1: %2</source>
        <translation>Nie udało się zapisać rund w %1: %2</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>%1

Details: %2</source>
        <translation>%1

Szczegóły: %2</translation>
    </message>
    <message>
        <source>Your rounds cannot be recorded in %1, so this game is not kept for your statistics and replays. The game plays on.</source>
        <translation>Twoich rund nie można zapisać w %1, więc ta gra nie trafi do statystyk i powtórek. Gra toczy się dalej.</translation>
    </message>
    <message>
        <source>A folder is in its place.</source>
        <translation>W jego miejscu jest folder.</translation>
    </message>
    <message>
        <source>Qt's SQLite driver is not installed.</source>
        <translation>Sterownik SQLite dla Qt nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>Your record of rounds could not be read, so a new one is started. The old file is kept as %1.</source>
        <translation>Nie udało się odczytać zapisu rund, więc zaczyna się nowy. Stary plik zostaje jako %1.</translation>
    </message>
    <message>
        <source>Your rounds cannot be recorded in %1. The game plays on without it.</source>
        <translation>Twoich rund nie można zapisać w %1. Gra toczy się dalej bez zapisu.</translation>
    </message>
    <message>
        <source>A newer version of Quintara wrote it; this one leaves it as it is.</source>
        <translation>Zapisała go nowsza wersja Quintary; ta zostawia go bez zmian.</translation>
    </message>
    <message>
        <source>The last round could not be recorded in %1. The game plays on.</source>
        <translation>Nie udało się zapisać ostatniej rundy w %1. Gra toczy się dalej.</translation>
    </message>
</context>
<context>
    <name>SeatsView</name>
    <message>
        <source>The players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>Player in seat %1</source>
        <translation>Gracz na miejscu %1</translation>
    </message>
    <message>
        <source>Game total of seat %1</source>
        <translation>Suma gry miejsca %1</translation>
    </message>
    <message>
        <source>Points of seat %1 in the last round</source>
        <translation>Punkty miejsca %1 w ostatniej rundzie</translation>
    </message>
    <message>
        <source>Just watching</source>
        <translation>Tylko ogląda</translation>
    </message>
    <message>
        <source>Just watching: the computer plays this seat</source>
        <translation>Tylko ogląda: komputer gra na tym miejscu</translation>
    </message>
    <message>
        <source>Lost the connection; the table keeps the seat for a while.</source>
        <translation>Utracono połączenie; stół przez chwilę trzyma miejsce.</translation>
    </message>
    <message>
        <source>Holds the hosting rights: starts games and removes players.</source>
        <translation>Ma prawa gospodarza: rozpoczyna gry i usuwa graczy.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>You are Connected.</source>
        <translation>Połączono.</translation>
    </message>
    <message>
        <source>%1 is Connected.</source>
        <translation>%1 jest połączony.</translation>
    </message>
    <message>
        <source>You are spying.</source>
        <translation>Oglądasz.</translation>
    </message>
    <message>
        <source>%1 is spying.</source>
        <translation>%1 ogląda.</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 wrócił.</translation>
    </message>
    <message>
        <source>%1 disconnected.</source>
        <translation>%1 się rozłączył.</translation>
    </message>
    <message>
        <source>%1 has left.</source>
        <translation>%1 wyszedł.</translation>
    </message>
    <message>
        <source>%1 lost the connection; the table keeps the seat for %2 minutes.</source>
        <translation>%1 stracił połączenie; stół trzyma miejsce przez %2 min.</translation>
    </message>
    <message>
        <source>%1 lost the connection; the table keeps the seat for %2 seconds.</source>
        <translation>%1 stracił połączenie; stół trzyma miejsce przez %2 s.</translation>
    </message>
    <message>
        <source>You hold the hosting rights: you may start the game and remove players.</source>
        <translation>Masz prawa gospodarza: możesz rozpocząć grę i usuwać graczy.</translation>
    </message>
    <message>
        <source>%1 holds the hosting rights: starts the game and may remove players.</source>
        <translation>%1 ma prawa gospodarza: rozpoczyna grę i może usuwać graczy.</translation>
    </message>
    <message>
        <source>%1 (away)</source>
        <extracomment>After the name of a player whose connection was lost</extracomment>
        <translation>%1 (nieobecny)</translation>
    </message>
</context>
<context>
    <name>SpectatorController</name>
    <message>
        <source>Remove From Game</source>
        <translation>Usuń z gry</translation>
    </message>
    <message>
        <source>Set to Just Watch</source>
        <translation>Ustaw Tylko oglądaj</translation>
    </message>
    <message>
        <source>Unset Just Watch</source>
        <translation>Wyłącz Tylko oglądaj</translation>
    </message>
    <message>
        <source>%1 is just watching</source>
        <translation>%1 tylko ogląda</translation>
    </message>
    <message>
        <source>%1 is now playing again</source>
        <translation>%1 znów gra</translation>
    </message>
</context>
<context>
    <name>SpokenCard</name>
    <message>
        <source>no card</source>
        <translation>brak karty</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dwójka</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trójka</translation>
    </message>
    <message>
        <source>four</source>
        <translation>czwórka</translation>
    </message>
    <message>
        <source>five</source>
        <translation>piątka</translation>
    </message>
    <message>
        <source>six</source>
        <translation>szóstka</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siódemka</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ósemka</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>dziewiątka</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dziesiątka</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>walet</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dama</translation>
    </message>
    <message>
        <source>king</source>
        <translation>król</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trefl</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>karo</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>kier</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pik</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card: its rank (%1) and its suit (%2), "queen of hearts"</extracomment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>tied for %1 of %2</source>
        <extracomment>A place among players: "second of 4"</extracomment>
        <translation>ex aequo %1 z %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n punkt</numerusform>
            <numerusform>%n punkty</numerusform>
            <numerusform>%n punktów</numerusform>
        </translation>
    </message>
    <message>
        <source>the last card</source>
        <translation>ostatnia karta</translation>
    </message>
    <message numerus="yes">
        <source>%n cards left</source>
        <translation>
            <numerusform>została %n karta</numerusform>
            <numerusform>zostały %n karty</numerusform>
            <numerusform>zostało %n kart</numerusform>
        </translation>
    </message>
    <message>
        <source>your total is %1</source>
        <translation>twoja suma to %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>first</source>
        <translation>miejsce 1</translation>
    </message>
    <message>
        <source>second</source>
        <translation>miejsce 2</translation>
    </message>
    <message>
        <source>third</source>
        <translation>miejsce 3</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>miejsce 4</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>miejsce 5</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>miejsce 6</translation>
    </message>
    <message>
        <source>seventh</source>
        <translation>miejsce 7</translation>
    </message>
    <message>
        <source>eighth</source>
        <translation>miejsce 8</translation>
    </message>
    <message>
        <source>ninth</source>
        <translation>miejsce 9</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>miejsce %1</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>wiersz %1, kolumna %2: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>The %1 left the grid. </source>
        <translation>Siatkę opuściła karta: %1. </translation>
    </message>
    <message>
        <source>No card to place.</source>
        <translation>Brak karty do położenia.</translation>
    </message>
    <message>
        <source>%1 to place, </source>
        <translation>do położenia: %1, </translation>
    </message>
    <message>
        <source>: placed here it replaces the %1.</source>
        <translation>: położona tutaj zastąpi kartę %1.</translation>
    </message>
    <message>
        <source>; the grid is full, so it must replace a card</source>
        <translation>; siatka jest pełna, więc musi zastąpić kartę</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>, replacement available</source>
        <translation>, wymiana dostępna</translation>
    </message>
    <message>
        <source>, replacement used</source>
        <translation>, wymiana wykorzystana</translation>
    </message>
    <message>
        <source>: this square is taken.</source>
        <translation>: to pole jest zajęte.</translation>
    </message>
    <message>
        <source>%1 on row %2, column %3, replacing the %4.</source>
        <translation>%1 na wiersz %2, kolumna %3, w miejsce karty %4.</translation>
    </message>
    <message>
        <source>%1 on row %2, column %3.</source>
        <translation>%1 na wiersz %2, kolumna %3.</translation>
    </message>
    <message>
        <source> Your grid is finished.</source>
        <translation> Twoja siatka jest ukończona.</translation>
    </message>
    <message>
        <source>; the grid is full, so it must replace a card.</source>
        <translation>; siatka jest pełna, więc musi zastąpić kartę.</translation>
    </message>
    <message>
        <source>Row %1, column %2 holds the %3, and the replacement is used.</source>
        <translation>Na wierszu %1, kolumnie %2 leży karta %3, a wymiana jest wykorzystana.</translation>
    </message>
    <message>
        <source>Round %1 of %2.</source>
        <translation>Runda %1 z %2.</translation>
    </message>
    <message>
        <source>Round %1 of %2, %3 seconds. First card: %4.</source>
        <translation>Runda %1 z %2, %3 sekund. Pierwsza karta: %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left.</source>
        <translation>
            <numerusform>Została %n sekunda.</numerusform>
            <numerusform>Zostały %n sekundy.</numerusform>
            <numerusform>Zostało %n sekund.</numerusform>
        </translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Koniec czasu.</translation>
    </message>
    <message numerus="yes">
        <source>Time is up: %n squares stay empty.</source>
        <translation>
            <numerusform>Koniec czasu: %n pole zostaje puste.</numerusform>
            <numerusform>Koniec czasu: %n pola zostają puste.</numerusform>
            <numerusform>Koniec czasu: %n pól zostaje pustych.</numerusform>
        </translation>
    </message>
    <message>
        <source>Round over.</source>
        <translation>Koniec rundy.</translation>
    </message>
    <message>
        <source>Round over: you scored %1, %2 this round; %3.</source>
        <translation>Koniec rundy: zdobywasz %1, %2 w tej rundzie; %3.</translation>
    </message>
    <message>
        <source>Round over: you scored %1; %2.</source>
        <translation>Koniec rundy: zdobywasz %1; %2.</translation>
    </message>
    <message>
        <source>Round over: %1 lead with %2.</source>
        <translation>Koniec rundy: prowadzą %1 z wynikiem %2.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
    <message>
        <source>Round over: %1 leads with %2.</source>
        <translation>Koniec rundy: prowadzi %1 z wynikiem %2.</translation>
    </message>
    <message>
        <source>Best round: %1, %2.</source>
        <translation>Najlepsza runda: %1, %2.</translation>
    </message>
    <message>
        <source>Game over. </source>
        <translation>Koniec gry. </translation>
    </message>
    <message>
        <source>%1:%2 left.</source>
        <extracomment>Minutes and seconds left on the clock</extracomment>
        <translation>Zostało %1:%2.</translation>
    </message>
</context>
<context>
    <name>SpyListWindow</name>
    <message>
        <source>Spy List</source>
        <translation>Lista widzów</translation>
    </message>
    <message>
        <source>Spectators</source>
        <translation>Widzowie</translation>
    </message>
    <message>
        <source>Remove From Game</source>
        <translation>Usuń z gry</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Nothing</source>
        <translation>Nic</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Two pair</source>
        <translation>Dwie pary</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Trójka</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Strit</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Kareta</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>Poker</translation>
    </message>
    <message>
        <source>Royal flush</source>
        <translation>Poker królewski</translation>
    </message>
</context>
<context>
    <name>TableDialogs</name>
    <message>
        <source>Type your name first: it is what the others at the table see.</source>
        <translation>Najpierw wpisz swoją nazwę: tę widzą inni przy stole.</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Połącz ponownie</translation>
    </message>
    <message>
        <source>Join Another Table...</source>
        <translation>Dołącz do innego stołu…</translation>
    </message>
    <message>
        <source>Host a Table...</source>
        <translation>Utwórz stół…</translation>
    </message>
    <message>
        <source>Play Solo</source>
        <translation>Graj solo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Stay here; the File menu offers the same choices</source>
        <translation>Zostań tutaj; menu Plik daje te same możliwości</translation>
    </message>
    <message>
        <source>Join a Table</source>
        <translation>Dołącz do stołu</translation>
    </message>
    <message>
        <source>host name or address, and :port if not %1</source>
        <translation>nazwa hosta lub adres, i :port, jeśli nie %1</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Oglądaj</translation>
    </message>
    <message>
        <source>Join only to watch: the computer plays your seat, or you take a spectator's seat at a full table</source>
        <translation>Dołącz tylko, by oglądać: komputer gra na twoim miejscu albo zajmujesz miejsce widza przy pełnym stole</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Twoja nazwa:</translation>
    </message>
    <message>
        <source>Table address:</source>
        <translation>Adres stołu:</translation>
    </message>
    <message>
        <source>Host a Table</source>
        <translation>Utwórz stół</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>The others join you at this port; %1 unless it is taken</source>
        <translation>Inni dołączają do ciebie na tym porcie; %1, chyba że jest zajęty</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Utwórz</translation>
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
        <translation>(miejsce 1 wolne)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>, join to watch</source>
        <translation>, dołącz, by oglądać</translation>
    </message>
    <message>
        <source>, table full</source>
        <translation>, stół pełny</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Oczekuje</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>Runda %1 z %2</translation>
    </message>
    <message>
        <source>Round %1, tie-break</source>
        <translation>Runda %1, dogrywka</translation>
    </message>
    <message>
        <source> (version %1)</source>
        <translation> (wersja %1)</translation>
    </message>
    <message>
        <source>This table runs version %1 of the game; yours is %2.</source>
        <translation>Ten stół ma wersję gry %1; twoja to %2.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Gospodarz</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>Spectators</source>
        <translation>Widzowie</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
</context>
<context>
    <name>TableStatus</name>
    <message>
        <source>join another table, host one or play solo.</source>
        <translation>dołączyć do innego stołu, utworzyć własny lub grać solo.</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Połącz ponownie</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>Table Closed</source>
        <translation>Stół zamknięty</translation>
    </message>
    <message>
        <source>The table at %1 has closed: its host ended it or the game there stopped. Reconnect once it runs again, or %2</source>
        <translation>Stół pod %1 został zamknięty: gospodarz go zakończył albo gra tam się zatrzymała. Połącz się ponownie, gdy znów ruszy, albo %2</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Utracono połączenie</translation>
    </message>
    <message>
        <source>The connection to the table at %1 was lost. Check your network and reconnect, or %2</source>
        <translation>Utracono połączenie ze stołem pod %1. Sprawdź sieć i połącz się ponownie, albo %2</translation>
    </message>
    <message>
        <source>Removed from the Table</source>
        <translation>Usunięto ze stołu</translation>
    </message>
    <message>
        <source>You were removed from the table at %1 by its host. You may %2</source>
        <translation>Gospodarz stołu pod %1 usunął cię. Możesz %2</translation>
    </message>
    <message>
        <source>Table Full</source>
        <translation>Stół pełny</translation>
    </message>
    <message>
        <source>The table at %1 is full: six players and three spectators are there. Try again later, or %2</source>
        <translation>Stół pod %1 jest pełny: jest tam sześciu graczy i trzech widzów. Spróbuj później albo %2</translation>
    </message>
    <message>
        <source>No Table There</source>
        <translation>Nie ma tam stołu</translation>
    </message>
    <message>
        <source>No table is hosted at %1. Ask the host to start the game, or check the address and port.</source>
        <translation>Pod %1 nie ma stołu. Poproś gospodarza o uruchomienie gry albo sprawdź adres i port.</translation>
    </message>
    <message>
        <source>Address Not Found</source>
        <translation>Nie znaleziono adresu</translation>
    </message>
    <message>
        <source>No computer has the name in %1. Check the address.</source>
        <translation>Żaden komputer nie ma nazwy z %1. Sprawdź adres.</translation>
    </message>
    <message>
        <source>No Answer</source>
        <translation>Brak odpowiedzi</translation>
    </message>
    <message>
        <source>The table at %1 did not answer. Check the address and port, or ask the host whether a firewall keeps other players out.</source>
        <translation>Stół pod %1 nie odpowiedział. Sprawdź adres i port albo zapytaj gospodarza, czy zapora nie blokuje innych graczy.</translation>
    </message>
    <message>
        <source>Cannot Reach the Table</source>
        <translation>Nie można dotrzeć do stołu</translation>
    </message>
    <message>
        <source>The table at %1 cannot be reached from this machine. Check your network and the address.</source>
        <translation>Ze stołem pod %1 nie można się połączyć z tego komputera. Sprawdź sieć i adres.</translation>
    </message>
    <message>
        <source>Not an Address</source>
        <translation>To nie jest adres</translation>
    </message>
    <message>
        <source>Cannot Host</source>
        <translation>Nie można utworzyć stołu</translation>
    </message>
    <message>
        <source>Cannot host a table on %1 (%2). Try again, or host on another port.</source>
        <translation>Nie można utworzyć stołu na %1 (%2). Spróbuj ponownie albo użyj innego portu.</translation>
    </message>
    <message>
        <source>Cannot host a table on %1: another program, most likely another game or quintara-host, is using it. Close that program and try again, or host on another port.</source>
        <translation>Nie można utworzyć stołu na %1: używa go inny program, najpewniej inna gra lub quintara-host. Zamknij ten program i spróbuj ponownie albo użyj innego portu.</translation>
    </message>
    <message>
        <source>The connection to the table at %1 was lost. The game is taking you back to your seat by itself; Reconnect tries at once. You may also %2</source>
        <translation>Utracono połączenie ze stołem pod %1. Gra sama przywraca cię na twoje miejsce; Połącz ponownie próbuje od razu. Możesz też %2</translation>
    </message>
    <message>
        <source>solo</source>
        <translation>solo</translation>
    </message>
    <message>
        <source>%1 hosting on port %2</source>
        <translation>%1, stół na porcie %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 przy %2</translation>
    </message>
    <message>
        <source>%1, reconnecting to %2</source>
        <translation>%1, ponowne łączenie z %2</translation>
    </message>
    <message>
        <source>%1, disconnected from %2</source>
        <translation>%1, rozłączono z %2</translation>
    </message>
</context>
<context>
    <name>TableSwitcher</name>
    <message>
        <source>play solo</source>
        <translation>grać solo</translation>
    </message>
    <message>
        <source>host a table on port %1</source>
        <translation>utworzyć stół na porcie %1</translation>
    </message>
    <message>
        <source>watch the table at %1</source>
        <translation>oglądać stół pod %1</translation>
    </message>
    <message>
        <source>join the table at %1</source>
        <translation>dołączyć do stołu pod %1</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>wyjść</translation>
    </message>
    <message>
        <source>&amp;Reconnect</source>
        <translation>&amp;Połącz ponownie</translation>
    </message>
    <message>
        <source>&amp;Join a Table...</source>
        <translation>Dołą&amp;cz do stołu…</translation>
    </message>
    <message>
        <source>&amp;Host a Table...</source>
        <translation>&amp;Utwórz stół…</translation>
    </message>
    <message>
        <source>Play S&amp;olo</source>
        <translation>Graj &amp;solo</translation>
    </message>
    <message>
        <source>Close Your Table?</source>
        <translation>Zamknąć twój stół?</translation>
    </message>
    <message>
        <source>Leave the Table?</source>
        <translation>Opuścić stół?</translation>
    </message>
    <message>
        <source>Close It</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Opuść</translation>
    </message>
    <message>
        <source>Your game against Klot is still running. End it and %1?</source>
        <translation>Twoja gra z Klotem wciąż trwa. Zakończyć ją i %1?</translation>
    </message>
    <message>
        <source>A game is running at your table. Closing the table ends it for everyone there. Close it and %1?</source>
        <translation>Przy twoim stole trwa gra. Zamknięcie stołu zakończy ją dla wszystkich. Zamknąć i %1?</translation>
    </message>
    <message>
        <source>Others are at your table. Closing the table sends them away. Close it and %1?</source>
        <translation>Przy twoim stole są inni. Zamknięcie stołu ich odprawi. Zamknąć i %1?</translation>
    </message>
    <message>
        <source>You are at the table at %1%2. Leave it and %3?</source>
        <translation>Siedzisz przy stole pod %1%2. Opuścić go i %3?</translation>
    </message>
    <message>
        <source>, in the middle of a game</source>
        <translation>, w trakcie gry</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Zostań</translation>
    </message>
    <message>
        <source>The connection to the table was lost. Reconnecting to your seat...</source>
        <translation>Utracono połączenie ze stołem. Ponowne łączenie z twoim miejscem…</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Ponowne łączenie…</translation>
    </message>
    <message>
        <source>You are back in your seat.</source>
        <translation>Wróciłeś na swoje miejsce.</translation>
    </message>
    <message>
        <source>You are back at the table, in a new seat: yours was not kept.</source>
        <translation>Wróciłeś do stołu, na nowe miejsce: twoje nie zostało zachowane.</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Połącz ponownie</translation>
    </message>
</context>
<context>
    <name>TallyWindow</name>
    <message>
        <source>Tally List</source>
        <translation>Bilans</translation>
    </message>
    <message>
        <source>Your Total Tally</source>
        <translation>Twój całkowity bilans</translation>
    </message>
    <message>
        <source>Total Games:</source>
        <translation>Gry łącznie:</translation>
    </message>
    <message>
        <source>Your Wins:</source>
        <translation>Twoje wygrane:</translation>
    </message>
    <message>
        <source>Highest Round Score:</source>
        <translation>Najlepsza runda:</translation>
    </message>
    <message>
        <source>Var 4:</source>
        <translation>Zm. 4:</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesja</translation>
    </message>
    <message>
        <source>Their Wins:</source>
        <translation>Jego wygrane:</translation>
    </message>
    <message>
        <source>Number of Games</source>
        <translation>Liczba gier</translation>
    </message>
    <message>
        <source>Neither Won:</source>
        <translation>Nikt nie wygrał:</translation>
    </message>
    <message>
        <source>Reset Tally</source>
        <translation>Wyzeruj bilans</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Players Being Tallied</source>
        <translation>Obserwowani gracze</translation>
    </message>
    <message>
        <source>Players In Current Game</source>
        <translation>Gracze bieżącej gry</translation>
    </message>
    <message>
        <source>Your tally could not be saved to %1. %2

The game keeps it while it runs and saves it again after each change.</source>
        <translation>Nie udało się zapisać bilansu w %1. %2

Gra przechowuje go, dopóki działa, i zapisuje ponownie po każdej zmianie.</translation>
    </message>
    <message>
        <source>Your tally follows as many players as it can hold. Stop following someone in Players Being Tallied to make room for %1.</source>
        <translation>Bilans obserwuje już tylu graczy, ilu może pomieścić. Przestań obserwować kogoś w Obserwowanych graczach, aby zrobić miejsce dla %1.</translation>
    </message>
    <message>
        <source>%1 Wins:</source>
        <translation>Wygrane %1:</translation>
    </message>
    <message>
        <source>%1's Tally</source>
        <translation>Bilans: %1</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Tally?</source>
        <translation>Na pewno wyzerować bilans?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>This will delete %1's Tally. Do you want to delete it?</source>
        <translation>To usunie bilans gracza %1. Na pewno usunąć?</translation>
    </message>
</context>
<context>
    <name>WebLink</name>
    <message>
        <source>Cannot open Webpage</source>
        <translation>Nie można otworzyć strony</translation>
    </message>
    <message>
        <source>No web browser would open %1. You can copy the address and open it yourself.</source>
        <translation>Żadna przeglądarka nie otworzyła %1. Możesz skopiować adres i otworzyć go sam.</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Kopiuj adres</translation>
    </message>
</context>
<context>
    <name>quintara::app::HintControl</name>
    <message>
        <source>&amp;Hint</source>
        <translation>Po&amp;dpowiedź</translation>
    </message>
    <message>
        <source>Where the expert would put the waiting card.</source>
        <translation>Gdzie ekspert położyłby czekającą kartę.</translation>
    </message>
    <message>
        <source>Hints are for practice alone at your own table: with other people at the table they would not be fair.</source>
        <translation>Podpowiedzi są do ćwiczeń w pojedynkę przy własnym stole: przy innych osobach nie byłyby uczciwe.</translation>
    </message>
    <message>
        <source>Hint: no card waits for you now.</source>
        <translation>Podpowiedź: teraz nie czeka na ciebie żadna karta.</translation>
    </message>
    <message>
        <source>Hint: the expert puts the %1 on row %2, column %3</source>
        <translation>Podpowiedź: ekspert kładzie %1 w rzędzie %2, kolumnie %3</translation>
    </message>
    <message>
        <source>, using the replacement: the %1 leaves the grid.</source>
        <translation>, używając wymiany: %1 opuszcza siatkę.</translation>
    </message>
</context>
<context>
    <name>quintara::app::RecordWindows</name>
    <message>
        <source>Past R&amp;ounds...</source>
        <translation>&amp;Minione rundy…</translation>
    </message>
    <message>
        <source>Stat&amp;istics...</source>
        <translation>Stat&amp;ystyki…</translation>
    </message>
</context>
<context>
    <name>quintara::client::PastRoundsWindow</name>
    <message>
        <source>row %1, column %2</source>
        <translation>wiersz %1, kolumna %2</translation>
    </message>
    <message>
        <source>Past Rounds</source>
        <translation>Minione rundy</translation>
    </message>
    <message>
        <source>Recorded rounds</source>
        <translation>Zapisane rundy</translation>
    </message>
    <message>
        <source>Grid of the round</source>
        <translation>Siatka rundy</translation>
    </message>
    <message>
        <source>Solid frame: the card just placed. Dashed frame: where the expert would have put it.</source>
        <translation>Ciągła ramka: właśnie położona karta. Przerywana ramka: gdzie położyłby ją ekspert.</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Poprzednia</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Następna</translation>
    </message>
    <message>
        <source>Card of the round</source>
        <translation>Karta rundy</translation>
    </message>
    <message>
        <source>The expert's advice</source>
        <translation>Rada eksperta</translation>
    </message>
    <message>
        <source>Costliest choices</source>
        <translation>Najkosztowniejsze wybory</translation>
    </message>
    <message>
        <source>No rounds are recorded yet: every round you play from now on is kept here.</source>
        <translation>Nie zapisano jeszcze żadnej rundy: każda runda rozegrana od teraz trafi tutaj.</translation>
    </message>
    <message>
        <source>This round is no longer in the record.</source>
        <translation>Tej rundy nie ma już w zapisie.</translation>
    </message>
    <message>
        <source>%1, round %2 of %3, %4</source>
        <translation>%1, runda %2 z %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n punkt</numerusform>
            <numerusform>%n punkty</numerusform>
            <numerusform>%n punktów</numerusform>
        </translation>
    </message>
    <message>
        <source>not finished</source>
        <translation>nieukończona</translation>
    </message>
    <message>
        <source>against %1</source>
        <translation>przeciw: %1</translation>
    </message>
    <message>
        <source>(with a hint)</source>
        <translation>(z podpowiedzią)</translation>
    </message>
    <message>
        <source>The expert is looking at the round...</source>
        <translation>Ekspert analizuje rundę…</translation>
    </message>
    <message>
        <source>No card was placed in this round.</source>
        <translation>W tej rundzie nie położono żadnej karty.</translation>
    </message>
    <message numerus="yes">
        <source>Before the first card (%n placement(s) in the round)</source>
        <translation>
            <numerusform>Przed pierwszą kartą (%n ruch w rundzie)</numerusform>
            <numerusform>Przed pierwszą kartą (%n ruchy w rundzie)</numerusform>
            <numerusform>Przed pierwszą kartą (%n ruchów w rundzie)</numerusform>
        </translation>
    </message>
    <message>
        <source>Card %1 of %2</source>
        <translation>Karta %1 z %2</translation>
    </message>
    <message>
        <source>The %1 went on %2.</source>
        <translation>Karta %1 trafiła na %2.</translation>
    </message>
    <message>
        <source>It replaced the %1.</source>
        <translation>Zastąpiła kartę %1.</translation>
    </message>
    <message>
        <source>At %1 seconds.</source>
        <translation>Po %1 s.</translation>
    </message>
    <message>
        <source>The expert has no advice on this card.</source>
        <translation>Ekspert nie ma rady dla tej karty.</translation>
    </message>
    <message>
        <source>The expert is thinking about this card...</source>
        <translation>Ekspert zastanawia się nad tą kartą…</translation>
    </message>
    <message>
        <source>The expert would have done the same.</source>
        <translation>Ekspert zrobiłby to samo.</translation>
    </message>
    <message>
        <source>%1, replacing the %2</source>
        <translation>%1, w miejsce karty %2</translation>
    </message>
    <message>
        <source>The expert would have put it on %1. Your choice cost %2 of the points it expects by the round's end.</source>
        <translation>Ekspert położyłby ją na %1. Twój wybór kosztował %2 punktów, których oczekuje na koniec rundy.</translation>
    </message>
    <message>
        <source>The expert would have played this round as you did.</source>
        <translation>Ekspert rozegrałby tę rundę tak jak ty.</translation>
    </message>
    <message>
        <source>Your choices cost %1 of the points the expert expects. The costliest:</source>
        <translation>Twoje wybory kosztowały %1 punktów oczekiwanych przez eksperta. Najkosztowniejsze:</translation>
    </message>
    <message>
        <source>card %1, the %2 on %3 (the expert: %4): %5</source>
        <translation>karta %1, %2 na %3 (ekspert: %4): %5</translation>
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
        <translation>Stół</translation>
    </message>
    <message>
        <source>Day's deal</source>
        <translation>Rozdanie dnia</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>nieukończona</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Opponents</source>
        <translation>Przeciwnicy</translation>
    </message>
</context>
<context>
    <name>quintara::client::StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Cały czas</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Ostatnie 7 dni</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Ostatnie 30 dni</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Ostatni rok</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Przeciwnik</translation>
    </message>
    <message>
        <source>Game form</source>
        <translation>Tryb gry</translation>
    </message>
    <message>
        <source>Every form</source>
        <translation>Każdy tryb</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Eksportuj do CSV…</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Okres:</translation>
    </message>
    <message>
        <source>&amp;Opponent:</source>
        <translation>&amp;Przeciwnik:</translation>
    </message>
    <message>
        <source>&amp;Form:</source>
        <translation>&amp;Tryb:</translation>
    </message>
    <message>
        <source>P&amp;oints</source>
        <translation>P&amp;unkty</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Układ</translation>
    </message>
    <message>
        <source>Your lines</source>
        <translation>Twoje linie</translation>
    </message>
    <message>
        <source>Your share</source>
        <translation>Twój udział</translation>
    </message>
    <message>
        <source>The expert's share</source>
        <translation>Udział eksperta</translation>
    </message>
    <message>
        <source>Hands made</source>
        <translation>Ułożone układy</translation>
    </message>
    <message>
        <source>&amp;Hands</source>
        <translation>&amp;Układy</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rundy</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Wygrane</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Przegrane</translation>
    </message>
    <message>
        <source>Tied</source>
        <translation>Remisy</translation>
    </message>
    <message>
        <source>Your points a round</source>
        <translation>Twoje punkty na rundę</translation>
    </message>
    <message>
        <source>Theirs</source>
        <translation>Jego</translation>
    </message>
    <message>
        <source>Results against each opponent</source>
        <translation>Wyniki z każdym przeciwnikiem</translation>
    </message>
    <message>
        <source>Opponen&amp;ts</source>
        <translation>Przeci&amp;wnicy</translation>
    </message>
    <message>
        <source>Best grids</source>
        <translation>Najlepsze siatki</translation>
    </message>
    <message>
        <source>&amp;Best Grids</source>
        <translation>Najlepsze &amp;siatki</translation>
    </message>
    <message>
        <source>Points per round over time</source>
        <translation>Punkty na rundę w czasie</translation>
    </message>
    <message>
        <source>Hands made, yours and the expert's</source>
        <translation>Ułożone układy, twoje i eksperta</translation>
    </message>
    <message>
        <source>Any opponent</source>
        <translation>Dowolny przeciwnik</translation>
    </message>
    <message>
        <source>No rounds are recorded yet: every round you play from now on counts here.</source>
        <translation>Nie zapisano jeszcze żadnej rundy: każda runda rozegrana od teraz liczy się tutaj.</translation>
    </message>
    <message>
        <source>No recorded round fits these choices.</source>
        <translation>Żadna zapisana runda nie pasuje do tych wyborów.</translation>
    </message>
    <message numerus="yes">
        <source>%n round(s), %1 finished: %2 points a round on average, %3 at best.</source>
        <translation>
            <numerusform>%n runda, ukończone: %1; średnio %2 pkt na rundę, najwyżej %3.</numerusform>
            <numerusform>%n rundy, ukończone: %1; średnio %2 pkt na rundę, najwyżej %3.</numerusform>
            <numerusform>%n rund, ukończone: %1; średnio %2 pkt na rundę, najwyżej %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>You</source>
        <translation>Ty</translation>
    </message>
    <message>
        <source>The expert</source>
        <translation>Ekspert</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s), %1</source>
        <translation>
            <numerusform>%n punkt, %1</numerusform>
            <numerusform>%n punkty, %1</numerusform>
            <numerusform>%n punktów, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Points per round</source>
        <translation>Punkty na rundę</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runda</translation>
    </message>
    <message numerus="yes">
        <source>Average of %n round(s)</source>
        <translation>
            <numerusform>Średnia z %n rundy</numerusform>
            <numerusform>Średnia z %n rund</numerusform>
            <numerusform>Średnia z %n rund</numerusform>
        </translation>
    </message>
    <message>
        <source>Lines making each hand</source>
        <translation>Linie z każdym układem</translation>
    </message>
    <message>
        <source>% of lines</source>
        <translation>% linii</translation>
    </message>
    <message>
        <source>The statistics could not be saved in %1: %2</source>
        <translation>Nie udało się zapisać statystyk w %1: %2</translation>
    </message>
    <message>
        <source>Export Statistics</source>
        <translation>Eksportuj statystyki</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::DirectoryReader</name>
    <message>
        <source>The directory at %1 did not answer in time. Try again later.</source>
        <translation>Katalog pod %1 nie odpowiedział na czas. Spróbuj później.</translation>
    </message>
    <message>
        <source>The directory at %1 closed the connection before sending the list. Try again later.</source>
        <translation>Katalog pod %1 zamknął połączenie przed wysłaniem listy. Spróbuj później.</translation>
    </message>
    <message>
        <source>Cannot reach the directory at %1 (%2). Check the directory's address and the network.</source>
        <translation>Nie można połączyć się z katalogiem pod %1 (%2). Sprawdź jego adres i sieć.</translation>
    </message>
    <message>
        <source>The directory at %1 sent a list this lobby cannot read.</source>
        <translation>Katalog pod %1 wysłał listę, której ta poczekalnia nie umie odczytać.</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::InternetPanel</name>
    <message>
        <source>part of a table's name</source>
        <translation>część nazwy stołu</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Szukaj:</translation>
    </message>
    <message>
        <source>No public table in the directory %1 right now.</source>
        <translation>W katalogu %1 nie ma teraz publicznych stołów.</translation>
    </message>
    <message>
        <source>%1 of %2 public tables; type part of a name to find the others.</source>
        <translation>%1 z %2 publicznych stołów; wpisz część nazwy, aby znaleźć pozostałe.</translation>
    </message>
    <message numerus="yes">
        <source>%n public table(s).</source>
        <translation>
            <numerusform>%n publiczny stół.</numerusform>
            <numerusform>%n publiczne stoły.</numerusform>
            <numerusform>%n publicznych stołów.</numerusform>
        </translation>
    </message>
    <message>
        <source>No table directory is set.</source>
        <translation>Nie ustawiono katalogu stołów.</translation>
    </message>
    <message>
        <source>Asking the directory %1...</source>
        <translation>Pytam katalog %1…</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::InternetTables</name>
    <message>
        <source>No table directory is set.</source>
        <translation>Nie ustawiono katalogu stołów.</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>brak odpowiedzi</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Stół</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Gracze</translation>
    </message>
    <message>
        <source>Spectators</source>
        <translation>Widzowie</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Gra</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::Lobby</name>
    <message>
        <source>Choose a table in the list first.</source>
        <translation>Najpierw wybierz stół z listy.</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::LobbyWindow</name>
    <message>
        <source>Local Network</source>
        <translation>Sieć lokalna</translation>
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
        <translation>Katalog stołów „%1” nie jest adresem.</translation>
    </message>
</context>
<context>
    <name>quintara::app::Program</name>
    <message>
        <source>%1&apos;s table</source>
        <translation>Stół gracza %1</translation>
    </message>
</context>
</TS>
