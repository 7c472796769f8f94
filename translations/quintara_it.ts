<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quintara</source>
        <translation>Informazioni su Quintara</translation>
    </message>
    <message>
        <source>Written by the Quintara developers</source>
        <translation>Scritto dagli sviluppatori di Quintara</translation>
    </message>
    <message>
        <source>Copyright ©</source>
        <translation>Copyright ©</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>No chat yet.</source>
        <translation>Ancora nessuna chat.</translation>
    </message>
    <message numerus="yes">
        <source>%n earlier chat lines skipped. </source>
        <translation>
            <numerusform>%n riga di chat precedente saltata. </numerusform>
            <numerusform>%n righe di chat precedenti saltate. </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BestRoundWindow</name>
    <message>
        <source>row %1</source>
        <translation>riga %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonna %1</translation>
    </message>
    <message>
        <source>Best Round</source>
        <translation>Miglior manche</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>%1 scored: %2</source>
        <extracomment>A player's name and the points of their round</extracomment>
        <translation>%1 ha fatto: %2</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>riga %1, colonna %2: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n points</source>
        <translation>
            <numerusform>%1: %n punto</numerusform>
            <numerusform>%1: %n punti</numerusform>
        </translation>
    </message>
    <message>
        <source>Points of %1</source>
        <translation>Punti della %1</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Time: %1:%2</source>
        <translation>Tempo: %1:%2</translation>
    </message>
    <message>
        <source>Replacement available: one card of this round may still go onto a square that already holds a card, and the card there leaves the grid.</source>
        <translation>Sostituzione disponibile: una carta di questa manche può ancora andare su una casella già occupata, e la carta che c’era lascia la griglia.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabellone</translation>
    </message>
    <message>
        <source>Points of row %1</source>
        <translation>Punti della riga %1</translation>
    </message>
    <message>
        <source>Points of column %1</source>
        <translation>Punti della colonna %1</translation>
    </message>
    <message>
        <source>Total of this round</source>
        <translation>Totale di questa manche</translation>
    </message>
    <message>
        <source>Time left in the round</source>
        <translation>Tempo rimasto nella manche</translation>
    </message>
    <message>
        <source>Time bar</source>
        <translation>Barra del tempo</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Manche</translation>
    </message>
    <message>
        <source>Cards still to come in this round</source>
        <translation>Carte ancora in arrivo in questa manche</translation>
    </message>
    <message>
        <source>The card to place next</source>
        <translation>La prossima carta da piazzare</translation>
    </message>
    <message>
        <source>Replacement available</source>
        <translation>Sostituzione disponibile</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Welcome to Quintara</source>
        <translation>Benvenuto in Quintara</translation>
    </message>
    <message>
        <source>Your Turn.</source>
        <translation>Tocca a te.</translation>
    </message>
    <message>
        <source>%1's turn.</source>
        <translation>Tocca a %1.</translation>
    </message>
    <message>
        <source>Waiting for the table to place your card...</source>
        <translation>In attesa che il tavolo piazzi la tua carta…</translation>
    </message>
    <message>
        <source>Time is Up</source>
        <translation>Tempo scaduto</translation>
    </message>
    <message>
        <source>Time is up: your grid was not finished, so it scores nothing this round.</source>
        <translation>Tempo scaduto: la tua griglia non era finita, quindi in questa manche non fa punti.</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Tempo scaduto.</translation>
    </message>
    <message>
        <source>Your grid is full. Waiting for %1.</source>
        <translation>La tua griglia è piena. In attesa di %1.</translation>
    </message>
    <message>
        <source>Your grid is full. Waiting for the others.</source>
        <translation>La tua griglia è piena. In attesa degli altri.</translation>
    </message>
    <message>
        <source>That square is taken: choose another.</source>
        <translation>Quella casella è occupata: scegline un’altra.</translation>
    </message>
    <message>
        <source>The table is not answering...</source>
        <translation>Il tavolo non risponde…</translation>
    </message>
    <message>
        <source>Round: 0 of 0</source>
        <translation>Manche: 0 di 0</translation>
    </message>
    <message>
        <source>Cards Left: </source>
        <translation>Rimaste: </translation>
    </message>
    <message>
        <source>Round: %1 of %2</source>
        <translation>Manche: %1 di %2</translation>
    </message>
    <message>
        <source>Cards Left: %1</source>
        <translation>Rimaste: %1</translation>
    </message>
    <message>
        <source>Waiting card: %1</source>
        <translation>Carta in attesa: %1</translation>
    </message>
</context>
<context>
    <name>ChartLoader</name>
    <message>
        <source>The charts cannot be drawn: %1</source>
        <translation>Impossibile disegnare i grafici: %1</translation>
    </message>
    <message>
        <source>The charts cannot be drawn: their part of the game is not installed.</source>
        <translation>Impossibile disegnare i grafici: la loro parte del gioco non è installata.</translation>
    </message>
</context>
<context>
    <name>ChatController</name>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Clear Main Chat</source>
        <translation>Pulisci la chat</translation>
    </message>
    <message>
        <source>Scroll Chat Off</source>
        <translation>Ferma la chat</translation>
    </message>
    <message>
        <source>See ya!</source>
        <translation>Ci vediamo!</translation>
    </message>
    <message>
        <source>Smilies</source>
        <translation>Faccine</translation>
    </message>
    <message>
        <source>Adds a smiley to the chat line</source>
        <translation>Aggiunge una faccina alla riga di chat</translation>
    </message>
    <message>
        <source>Cannot open Webpage</source>
        <translation>Impossibile aprire la pagina web</translation>
    </message>
</context>
<context>
    <name>ChatEntry</name>
    <message>
        <source>Chat message</source>
        <translation>Messaggio di chat</translation>
    </message>
    <message>
        <source>A line for the table; Enter sends it</source>
        <translation>Una riga per il tavolo; Invio la manda</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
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
        <translation>&lt;Annulla&gt;</translation>
    </message>
    <message>
        <source>Doh</source>
        <translation>D’oh</translation>
    </message>
    <message>
        <source>Cough</source>
        <translation>Tosse</translation>
    </message>
    <message>
        <source>Hello</source>
        <translation>Ciao</translation>
    </message>
    <message>
        <source>Thank You</source>
        <translation>Grazie</translation>
    </message>
    <message>
        <source>Where have you been?</source>
        <translation>Dov’eri finito?</translation>
    </message>
    <message>
        <source>Snoring</source>
        <translation>Russare</translation>
    </message>
    <message>
        <source>Sneezing</source>
        <translation>Starnuto</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Scusa</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Yeehaa</source>
        <translation>Yuhuu</translation>
    </message>
    <message>
        <source>Yippee</source>
        <translation>Evviva</translation>
    </message>
    <message>
        <source>Oh No</source>
        <translation>Oh no</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Applausi</translation>
    </message>
    <message>
        <source>Honk</source>
        <translation>Clacson</translation>
    </message>
    <message>
        <source>Oooh</source>
        <translation>Oooh</translation>
    </message>
    <message>
        <source>Razzberry</source>
        <translation>Pernacchia</translation>
    </message>
    <message>
        <source>Cheer</source>
        <translation>Ovazione</translation>
    </message>
    <message>
        <source>Woman Laughing</source>
        <translation>Risata di donna</translation>
    </message>
    <message>
        <source>Man Laughing</source>
        <translation>Risata di uomo</translation>
    </message>
    <message>
        <source>Crying</source>
        <translation>Pianto</translation>
    </message>
</context>
<context>
    <name>ClientSession</name>
    <message>
        <source>Loading Solo Game... Please wait.</source>
        <translation>Caricamento della partita in solitario… Attendere.</translation>
    </message>
    <message>
        <source>the game cannot listen there</source>
        <translation>il gioco non può restare in ascolto lì</translation>
    </message>
    <message>
        <source>port %1</source>
        <translation>porta %1</translation>
    </message>
    <message>
        <source>Loading Multi-player Game... Please wait.</source>
        <translation>Caricamento della partita multigiocatore… Attendere.</translation>
    </message>
    <message>
        <source>%1 has a different version of the game than you.</source>
        <translation>%1 ha una versione del gioco diversa dalla tua.</translation>
    </message>
    <message>
        <source>You have a different version of the game than the host.</source>
        <translation>Hai una versione del gioco diversa da quella dell’host.</translation>
    </message>
</context>
<context>
    <name>DailyDealControl</name>
    <message>
        <source>Play the &amp;Day's Deal</source>
        <translation>Partita del &amp;giorno</translation>
    </message>
    <message>
        <source>The day's deal is a game of its own: play it once this game is over.</source>
        <translation>La partita del giorno è a parte: giocala quando questa partita è finita.</translation>
    </message>
    <message>
        <source>The day's deal of %1: the same cards for every player today.</source>
        <translation>La partita del giorno %1: oggi le stesse carte per tutti.</translation>
    </message>
    <message>
        <source>The day's deal of %1: you scored %2 points; the expert scores %3 on the same cards.</source>
        <translation>La partita del giorno %1: hai fatto %2 punti; l’esperto ne fa %3 con le stesse carte.</translation>
    </message>
    <message>
        <source>Your best on this deal before: %1.</source>
        <translation>Il tuo miglior risultato precedente con queste carte: %1.</translation>
    </message>
    <message>
        <source>Your best day's deal: %1 points on %2.</source>
        <translation>La tua miglior partita del giorno: %1 punti il %2.</translation>
    </message>
    <message>
        <source>Days played: %1; %2 days in a row.</source>
        <translation>Giorni giocati: %1; %2 giorni di fila.</translation>
    </message>
    <message>
        <source>Days played: %1.</source>
        <translation>Giorni giocati: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadWindow</name>
    <message>
        <source>An Error has Occurred.</source>
        <translation>Si è verificato un errore.</translation>
    </message>
    <message>
        <source>The Quintara Lobby is not installed. Once it is, open it from your desktop's menu of games, or click Play with Others here.</source>
        <translation>La lobby di Quintara non è installata. Una volta installata, aprila dal menu dei giochi del desktop o fai clic qui su Gioca con altri.</translation>
    </message>
    <message>
        <source>A game is under way. Close it and open the Quintara Lobby?</source>
        <translation>C’è una partita in corso. Chiuderla e aprire la lobby di Quintara?</translation>
    </message>
    <message>
        <source>Quintara Lobby</source>
        <translation>Lobby di Quintara</translation>
    </message>
    <message>
        <source>Play Quintara with others: the Quintara Lobby finds the tables on your network and starts the game for you.</source>
        <translation>Gioca a Quintara con altri: la lobby di Quintara trova i tavoli della tua rete e avvia il gioco per te.</translation>
    </message>
    <message>
        <source>Download And Install The Quintara Lobby</source>
        <translation>Scarica e installa la lobby di Quintara</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Ferma il download</translation>
    </message>
    <message>
        <source>To go on with this game against Klot, without other players, click the button below.</source>
        <translation>Per continuare questa partita contro Klot, senza altri giocatori, fai clic sul pulsante qui sotto.</translation>
    </message>
    <message>
        <source>Play Solo Game</source>
        <translation>Gioca da solo</translation>
    </message>
    <message>
        <source>Note: a solo game runs on this computer alone. It talks only to itself, over the computer's loopback connection, so it needs no internet connection and no change to your firewall.</source>
        <translation>Nota: una partita in solitario gira solo su questo computer. Parla solo con sé stessa, tramite la connessione di loopback del computer, quindi non servono internet né modifiche al firewall.</translation>
    </message>
    <message>
        <source>Play with Others</source>
        <translation>Gioca con altri</translation>
    </message>
</context>
<context>
    <name>GameClient</name>
    <message>
        <source>Start Game</source>
        <translation>Avvia partita</translation>
    </message>
    <message>
        <source>The table is not answering. Your placements wait for it; if it stays silent, reconnect or join another table.</source>
        <translation>Il tavolo non risponde. Le tue mosse lo aspettano; se resta in silenzio, riconnettiti o unisciti a un altro tavolo.</translation>
    </message>
    <message>
        <source>The table answers again.</source>
        <translation>Il tavolo risponde di nuovo.</translation>
    </message>
    <message>
        <source>You are not connected</source>
        <translation>Non sei connesso</translation>
    </message>
    <message>
        <source>No round has been scored yet.</source>
        <translation>Nessuna manche è stata ancora conteggiata.</translation>
    </message>
    <message>
        <source>Someone at this table is already called %1, so you play as %2 here.</source>
        <translation>A questo tavolo qualcuno si chiama già %1, quindi qui giochi come %2.</translation>
    </message>
</context>
<context>
    <name>GameLauncher</name>
    <message>
        <source>The game program "%1" is neither beside the lobby nor on your PATH.</source>
        <translation>Il programma del gioco «%1» non è accanto alla lobby né nel tuo PATH.</translation>
    </message>
    <message>
        <source>The game program "%1" is missing or cannot be run.</source>
        <translation>Il programma del gioco «%1» manca o non si può avviare.</translation>
    </message>
    <message>
        <source>The game program "%1" could not be started: %2</source>
        <translation>Impossibile avviare il programma del gioco «%1»: %2</translation>
    </message>
</context>
<context>
    <name>GameOptionsDialog</name>
    <message>
        <source>List this table publicly</source>
        <translation>Elenca questo tavolo pubblicamente</translation>
    </message>
    <message>
        <source>Players beyond your network find the table in their lobby&apos;s Internet list while it runs</source>
        <translation>I giocatori fuori dalla tua rete trovano il tavolo nell&apos;elenco Internet della loro lobby finché è aperto</translation>
    </message>
    <message>
        <source>Game Start</source>
        <translation>Inizio partita</translation>
    </message>
    <message>
        <source>GAME OPTIONS</source>
        <translation>OPZIONI DI GIOCO</translation>
    </message>
    <message>
        <source>Rounds Per Game: </source>
        <translation>Manche: </translation>
    </message>
    <message>
        <source>Rounds Per Game</source>
        <translation>Manche per partita</translation>
    </message>
    <message>
        <source>Up and Down change it</source>
        <translation>Su e Giù lo cambiano</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Avvia partita</translation>
    </message>
</context>
<context>
    <name>GameResults</name>
    <message>
        <source>You have started a game.</source>
        <translation>Hai avviato una partita.</translation>
    </message>
    <message>
        <source>%1 has started a game.</source>
        <translation>%1 ha avviato una partita.</translation>
    </message>
    <message>
        <source>Round is Over</source>
        <translation>Manche finita</translation>
    </message>
    <message>
        <source>Due to a tie, the game will continue.</source>
        <translation>Per un pareggio, la partita continua.</translation>
    </message>
    <message>
        <source>You have Won the Game!</source>
        <translation>Hai vinto la partita!</translation>
    </message>
    <message>
        <source>%1 has Won the Game!</source>
        <translation>%1 ha vinto la partita!</translation>
    </message>
    <message>
        <source>Nobody has Won the Game.</source>
        <translation>Nessuno ha vinto la partita.</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Partita finita!</translation>
    </message>
    <message>
        <source>Your Turn.</source>
        <translation>Tocca a te.</translation>
    </message>
</context>
<context>
    <name>GameSummaryWindow</name>
    <message>
        <source>1st</source>
        <translation>1º</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2º</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3º</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partita finita</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Posto</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Giocatore</translation>
    </message>
    <message>
        <source>R%1</source>
        <translation>M%1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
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
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>Quintara is a card game of poker hands laid out on a grid of five by five squares. Every player at the table fills a grid of their own with the same 26 cards, dealt in the same order, all at the same time and each at their own pace. Once a grid is full, its five rows and five columns are scored as five-card poker hands: the better the hands, the more points.</source>
        <translation>Quintara è un gioco di carte con combinazioni di poker disposte su una griglia di cinque caselle per cinque. Ogni giocatore al tavolo riempie la propria griglia con le stesse 26 carte, distribuite nello stesso ordine, tutti insieme e ognuno al proprio ritmo. Quando una griglia è piena, le sue cinque righe e cinque colonne contano come combinazioni di poker di cinque carte: migliori le combinazioni, più punti.</translation>
    </message>
    <message>
        <source>A game runs over a number of rounds, five unless the hosting player chooses otherwise, and each round gives two minutes of placing time. The highest total after the last round wins.</source>
        <translation>Una partita dura un certo numero di manche, cinque se l’host non sceglie diversamente, e ogni manche dà due minuti per piazzare. Vince il totale più alto dopo l’ultima manche.</translation>
    </message>
    <message>
        <source>Play alone against the computer player Klot, or sit at a table with up to five other players while up to three more watch as spectators. Around the table you will find a chat, nine phrase buttons, twenty chatter sounds, a tally of your results against the players you follow, and a window that shows the best grid of every round.</source>
        <translation>Gioca da solo contro il giocatore computer Klot, o siediti a un tavolo con fino a cinque altri giocatori mentre fino a tre guardano come spettatori. Intorno al tavolo trovi una chat, nove pulsanti di frasi, venti suoni di chiacchiera, un bilancio dei tuoi risultati contro i giocatori che segui e una finestra che mostra la griglia migliore di ogni manche.</translation>
    </message>
    <message>
        <source>The buttons on the left lead to the other pages of this help: how to connect, how a round is played, how hands are scored, what the menus do, the keys, where your files are kept, the history of the game and its license.</source>
        <translation>I pulsanti a sinistra portano alle altre pagine di questa guida: come connettersi, come si gioca una manche, come si contano le combinazioni, cosa fanno i menu, i tasti, dove sono i tuoi file, la storia del gioco e la sua licenza.</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Playing solo</source>
        <translation>Giocare da solo</translation>
    </message>
    <message>
        <source>Started on its own, Quintara plays a solo game on your computer: it hosts its own table and seats the computer player Klot beside you. Press the Start Game button (or File, Start Game) to begin. A solo game works offline: it talks to its own table only over your computer's loopback connection, which no other computer can reach, so it needs no internet connection and no change to your firewall.</source>
        <translation>Avviato da solo, Quintara gioca una partita in solitario sul tuo computer: ospita il proprio tavolo e fa sedere accanto a te il giocatore computer Klot. Premi il pulsante Avvia partita (o File, Avvia partita) per cominciare. Una partita in solitario funziona offline: parla con il suo tavolo solo tramite la connessione di loopback del computer, che nessun altro computer raggiunge, quindi non servono internet né modifiche al firewall.</translation>
    </message>
    <message>
        <source>Playing with others</source>
        <translation>Giocare con altri</translation>
    </message>
    <message>
        <source>Games with other players are reached through the Quintara Lobby. File, Play with Others opens the lobby window, which starts the lobby (after asking, if a game is under way) and, where this copy of the game can check the installer, downloads and installs it; the window also offers itself once, at your first solo game. The lobby lists the tables on your local network, and any other table you add by its address, and starts Quintara with your name, the address of the host and whether you host the table yourself.</source>
        <translation>Alle partite con altri giocatori si arriva tramite la lobby di Quintara. File, Gioca con altri apre la finestra della lobby, che avvia la lobby (chiedendo prima, se c’è una partita in corso) e, dove questa copia del gioco può verificare l’installatore, la scarica e la installa; la finestra si propone anche una volta, alla tua prima partita in solitario. La lobby elenca i tavoli della rete locale e ogni altro tavolo che aggiungi col suo indirizzo, e avvia Quintara con il tuo nome, l’indirizzo dell’host e se ospiti tu il tavolo.</translation>
    </message>
    <message>
        <source>Hosting a table</source>
        <translation>Ospitare un tavolo</translation>
    </message>
    <message>
        <source>The host's game accepts the other players on TCP port 7772. A firewall or router in front of the host must let incoming connections on that port through, or nobody can join. The table also answers the lobbies' searches on UDP port 7772; a firewall that holds those back keeps the table out of their lists. The host is usually the first player in the list; only the host starts games, chooses the number of rounds and can remove players.</source>
        <translation>Il gioco dell’host accetta gli altri giocatori sulla porta TCP 7772. Un firewall o un router davanti all’host deve lasciar passare le connessioni in entrata su quella porta, altrimenti nessuno può unirsi. Il tavolo risponde anche alle ricerche delle lobby sulla porta UDP 7772; un firewall che le blocca tiene il tavolo fuori dai loro elenchi. L’host è di solito il primo giocatore dell’elenco; solo l’host avvia le partite, sceglie il numero di manche e può rimuovere giocatori.</translation>
    </message>
    <message>
        <source>A table can also run without any window: the program &lt;b&gt;quintara-host&lt;/b&gt; hosts a table on a server or a spare computer, and the first player to connect holds the host's rights.</source>
        <translation>Un tavolo può anche girare senza finestre: il programma &lt;b&gt;quintara-host&lt;/b&gt; ospita un tavolo su un server o un computer libero, e il primo giocatore che si connette ha i diritti dell’host.</translation>
    </message>
    <message>
        <source>When the host leaves</source>
        <translation>Quando l’host se ne va</translation>
    </message>
    <message>
        <source>The host holds the table. If the hosting player disconnects or closes the game, the game ends for everyone at the table.</source>
        <translation>L’host regge il tavolo. Se si disconnette o chiude il gioco, la partita finisce per tutti al tavolo.</translation>
    </message>
    <message>
        <source>Game Play</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>In every round each player gets the same cards in the same order: 25 cards to fill the grid, plus one extra card that must replace a card already on the board. The card to place is shown beside your grid; click an empty square to put it there. Nobody waits for a turn: everyone places at their own pace, and the status line under the card says "Your Turn." for as long as you can place.</source>
        <translation>In ogni manche ogni giocatore riceve le stesse carte nello stesso ordine: 25 carte per riempire la griglia, più una carta in più che deve sostituire una carta già piazzata. La carta da piazzare compare accanto alla tua griglia; fai clic su una casella vuota per metterla lì. Nessuno aspetta il turno: ognuno piazza al proprio ritmo, e la riga di stato sotto la carta dice «Tocca a te.» finché puoi piazzare.</translation>
    </message>
    <message>
        <source>The replacement</source>
        <translation>La sostituzione</translation>
    </message>
    <message>
        <source>While this marker shows under the waiting card, your replacement is still to be made: once in every round, click a square that already holds a card, and the waiting card takes its place while the old one leaves the grid. You may do this with any of the 26 cards, but only once; the marker then goes away. Your grid does not count as finished until you have replaced a card, so the last card of a round always goes onto a full square if you have not.</source>
        <translation>Finché questo segno compare sotto la carta in attesa, la tua sostituzione è ancora da fare: una volta per manche, fai clic su una casella che ha già una carta, e la carta in attesa prende il suo posto mentre la vecchia lascia la griglia. Puoi farlo con una qualsiasi delle 26 carte, ma una volta sola; poi il segno sparisce. La tua griglia non conta come finita finché non hai sostituito una carta, quindi l’ultima carta di una manche va sempre su una casella occupata se non l’hai fatto.</translation>
    </message>
    <message>
        <source>Ten hands</source>
        <translation>Dieci combinazioni</translation>
    </message>
    <message>
        <source>When your grid is full and the replacement made, it is scored as ten poker hands: five down and five across. The Scoring page lists the points. The status line then says whom you are waiting for.</source>
        <translation>Quando la griglia è piena e la sostituzione fatta, conta come dieci combinazioni di poker: cinque in verticale e cinque in orizzontale. La pagina Punteggio elenca i punti. La riga di stato dice poi chi stai aspettando.</translation>
    </message>
    <message>
        <source>The clock</source>
        <translation>L’orologio</translation>
    </message>
    <message>
        <source>Each round gives 120 seconds of placing time. The clock above the waiting card counts them down with a bar that runs from green to red; the time turns red for the last 20 seconds, and ticks at 20, at 15 and in each of the last ten. When it runs out, placing ends for everybody: the chat says "Time is up", and the squares you had not filled are marked like this one:</source>
        <translation>Ogni manche dà 120 secondi per piazzare. L’orologio sopra la carta in attesa li conta alla rovescia con una barra che va dal verde al rosso; il tempo diventa rosso negli ultimi 20 secondi e ticchetta a 20, a 15 e in ciascuno degli ultimi dieci. Allo scadere, il piazzamento finisce per tutti: la chat dice «Tempo scaduto», e le caselle che non avevi riempito sono segnate come questa:</translation>
    </message>
    <message>
        <source>A grid that is not finished when the time runs out scores nothing for that round. The round ends when every player has finished or the time is up; then everyone sees the results and the best grid of the round, which opens beside the table, and the next round begins ten seconds later.</source>
        <translation>Una griglia non finita allo scadere del tempo non fa punti in quella manche. La manche finisce quando tutti hanno finito o il tempo è scaduto; allora tutti vedono i risultati e la griglia migliore della manche, che si apre accanto al tavolo, e la manche successiva comincia dieci secondi dopo.</translation>
    </message>
    <message>
        <source>Rounds and the winner</source>
        <translation>Manche e vincitore</translation>
    </message>
    <message>
        <source>The host decides how many rounds a game has, from 1 to 10. Your total is the sum of your round scores, and the player with the highest total after the last round wins. When players share the lead, extra rounds are played until one of them leads alone. At the end of the game a summary shows the standings with every round's points; New Game starts the next one (for the host), and Close or Escape puts the summary away.</source>
        <translation>L’host decide quante manche ha una partita, da 1 a 10. Il tuo totale è la somma dei punti delle tue manche, e vince il giocatore con il totale più alto dopo l’ultima manche. Se più giocatori sono in testa alla pari, si giocano manche extra finché uno resta solo in testa. A fine partita un riepilogo mostra la classifica con i punti di ogni manche; Nuova partita avvia la successiva (per l’host), e Chiudi o Esc mette via il riepilogo.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Punteggio</translation>
    </message>
    <message>
        <source>You receive the following points for hands made (American Scoring System). Each of the ten lines of your grid, the five rows and the five columns, counts as one five-card hand; a line with none of these hands scores nothing.</source>
        <translation>Ricevi i seguenti punti per le combinazioni fatte (sistema di punteggio americano). Ognuna delle dieci linee della griglia, le cinque righe e le cinque colonne, conta come una combinazione di cinque carte; una linea senza nessuna di queste combinazioni non fa punti.</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Combinazione</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>For example</source>
        <translation>Esempio</translation>
    </message>
    <message>
        <source>The order of the cards in a line does not matter. An ace counts high or low in a straight (ten to ace, or ace to five), and a royal flush is the straight flush from ten to ace.</source>
        <translation>L’ordine delle carte in una linea non conta. Un asso vale alto o basso in una scala (dal dieci all’asso, o dall’asso al cinque), e la scala reale è la scala colore dal dieci all’asso.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>-Game Start</source>
        <translation>-Inizio partita</translation>
    </message>
    <message>
        <source>File, Start Game (or the START GAME button) lets the host choose the number of rounds, from 1 to 10, with the arrows of Rounds Per Game, and starts the game. The number is kept for the next game. Starting again during a game starts a new one at once.</source>
        <translation>File, Avvia partita (o il pulsante AVVIA PARTITA) fa scegliere all’host il numero di manche, da 1 a 10, con le frecce di Manche per partita, e avvia la partita. Il numero resta per la partita successiva. Riavviare durante una partita ne comincia subito una nuova.</translation>
    </message>
    <message>
        <source>-Just Watch</source>
        <translation>-Solo guardare</translation>
    </message>
    <message>
        <source>Options, Just Watch steps back from your grid: the game goes on without you and you watch, while the computer may place your cards. Choose it again to play again. A pair of eyes beside a name shows who is watching. The host can set and unset Just Watch for any player by right-clicking the player's name, and can remove a player from the game there too.</source>
        <translation>Opzioni, Solo guardare ti fa fare un passo indietro dalla griglia: la partita va avanti senza di te e tu guardi, mentre il computer può piazzare le tue carte. Sceglilo di nuovo per tornare a giocare. Un paio di occhi accanto a un nome mostra chi sta guardando. L’host può attivare e disattivare Solo guardare per qualsiasi giocatore facendo clic destro sul suo nome, e lì può anche rimuovere un giocatore dalla partita.</translation>
    </message>
    <message>
        <source>-Bot Speed</source>
        <translation>-Velocità dei bot</translation>
    </message>
    <message>
        <source>Options, Bot Speed sets how fast computer players place their cards: Slow (every two seconds), Normal (every second) or Fast (twice a second). Only the host's choice counts.</source>
        <translation>Opzioni, Velocità dei bot imposta quanto velocemente i giocatori computer piazzano le carte: Lenta (ogni due secondi), Normale (ogni secondo) o Veloce (due volte al secondo). Conta solo la scelta dell’host.</translation>
    </message>
    <message>
        <source>-Bot Skill</source>
        <translation>-Livello dei bot</translation>
    </message>
    <message>
        <source>Options, Bot Skill chooses how computer players place their cards: Classic plays Klot's own fixed rules; Expert weighs every square against the cards still to come, with values learned from many games, and is much harder to beat. Only the host's choice counts, and it applies from the next card on.</source>
        <translation>Opzioni, Livello dei bot sceglie come i giocatori computer piazzano le carte: Classico segue le regole fisse di Klot; Esperto valuta ogni casella rispetto alle carte ancora in arrivo, con valori appresi da molte partite, ed è molto più difficile da battere. Conta solo la scelta dell’host, e vale dalla carta successiva.</translation>
    </message>
    <message>
        <source>-Cards and Table</source>
        <translation>-Carte e tavolo</translation>
    </message>
    <message>
        <source>-Sounds</source>
        <translation>-Suoni</translation>
    </message>
    <message>
        <source>Options, Play Sounds switches the game's own sounds: a new card, placing and replacing, the last seconds of the clock, the end of a round and the winner. Play Chatter Sounds switches the sounds other players send with the note button. Turn Sound chooses between the Classic and the New sound for the arrival of your next card.</source>
        <translation>Opzioni, Riproduci suoni attiva i suoni del gioco: nuova carta, piazzamento e sostituzione, gli ultimi secondi dell’orologio, la fine di una manche e il vincitore. Suoni di chiacchiera attiva i suoni che gli altri giocatori mandano col pulsante della nota. Suono del turno sceglie tra il suono Classico e quello Nuovo per l’arrivo della tua prossima carta.</translation>
    </message>
    <message>
        <source>-Chat/Action Text</source>
        <translation>-Testo di chat e azioni</translation>
    </message>
    <message>
        <source>-Screen Location</source>
        <translation>-Posizione sullo schermo</translation>
    </message>
    <message>
        <source>The game remembers where its windows were and how large, and always opens them on a screen. Make the main window larger and the table grows with it; make it smaller, down to about 640 by 460, and the table shrinks. Options, Reset Screen Location puts the main window back in the top left corner at its first size, and the best-round window back in its first place the next time it opens. The best-round window never opens over your own grid: where it would, it opens beside the table instead.</source>
        <translation>Il gioco ricorda dove erano le sue finestre e quanto grandi, e le apre sempre su uno schermo. Ingrandisci la finestra principale e il tavolo cresce con lei; rimpiccioliscila, fino a circa 640 per 460, e il tavolo si restringe. Opzioni, Ripristina posizione riporta la finestra principale nell’angolo in alto a sinistra alla dimensione iniziale, e la finestra della miglior manche al suo posto iniziale alla prossima apertura. La finestra della miglior manche non si apre mai sopra la tua griglia: dove lo farebbe, si apre invece accanto al tavolo.</translation>
    </message>
    <message>
        <source>-Phrase Buttons</source>
        <translation>-Pulsanti di frasi</translation>
    </message>
    <message>
        <source>The nine buttons P1 to P9 above the chat post a phrase to the table with one click; rest the pointer on a button to see its phrase. The note button beside them plays one of twenty chatter sounds on every player's computer.</source>
        <translation>I nove pulsanti da P1 a P9 sopra la chat mandano una frase al tavolo con un clic; tieni il puntatore su un pulsante per vederne la frase. Il pulsante della nota lì accanto riproduce uno di venti suoni di chiacchiera sul computer di ogni giocatore.</translation>
    </message>
    <message>
        <source>-Tally List</source>
        <translation>-Bilancio</translation>
    </message>
    <message>
        <source>View, View Tally shows your record: games played, games won and your highest round score, and for every player you follow the games you played together and who won them, in total and since the game started. Tick the players you want to follow; the tally is kept between games.</source>
        <translation>Visualizza, Vedi bilancio mostra i tuoi risultati: partite giocate, partite vinte e il tuo miglior punteggio di manche, e per ogni giocatore che segui le partite giocate insieme e chi le ha vinte, in totale e dall’avvio del gioco. Spunta i giocatori che vuoi seguire; il bilancio resta tra una partita e l’altra.</translation>
    </message>
    <message>
        <source>-Spy List</source>
        <translation>-Elenco spettatori</translation>
    </message>
    <message>
        <source>Up to three people can watch a table without playing; they are called spies. View, Spy List shows who is watching.</source>
        <translation>Fino a tre persone possono guardare un tavolo senza giocare; si chiamano spie. Visualizza, Elenco spettatori mostra chi sta guardando.</translation>
    </message>
    <message>
        <source>-Phrase List</source>
        <translation>-Elenco frasi</translation>
    </message>
    <message>
        <source>View, Phrase List opens the phrase editor, where you write your own phrases for the nine phrase buttons. Start a phrase with /me to post it as an action. Your phrases are kept for the next game.</source>
        <translation>Visualizza, Elenco frasi apre l’editor delle frasi, dove scrivi le tue frasi per i nove pulsanti. Comincia una frase con /me per pubblicarla come azione. Le tue frasi restano per la partita successiva.</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <translation>Versione %1 – %2</translation>
    </message>
    <message>
        <source>MMMM d, yyyy</source>
        <extracomment>How the release date is written (QDate format; month names follow the game's language)</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Storia</translation>
    </message>
    <message>
        <source>&lt;li&gt;First version of Quintara for Linux desktops, written in C++ with Qt 6.&lt;/li&gt;&lt;li&gt;The rules: 26 cards to a grid of five by five, one replacement in every round, ten poker hands scored with the American Scoring System, a 120-second clock, 1 to 10 rounds, extra rounds to break a tie.&lt;/li&gt;&lt;li&gt;One program is both the player's window and the host of the table: up to six players and three spectators over TCP port 7772, and solo games against the computer player Klot.&lt;/li&gt;&lt;li&gt;Two skills for the computer players: Classic, Klot's own fixed rules, and Expert, which weighs every square against the cards still unseen with values learned from many games of its own (Options, Bot Skill).&lt;/li&gt;&lt;li&gt;Table talk: a chat with actions, links and smilies, its text size and colour; nine phrase buttons with phrases of your own; twenty chatter sounds and the game's own sounds, each with a switch.&lt;/li&gt;&lt;li&gt;Your settings kept from one game to the next: window places and sizes, chat size and colour, rounds, bot speed and skill, sounds and phrases.&lt;/li&gt;&lt;li&gt;The tally: your games, wins and best round, and your record against every player you follow, kept in a compressed file that a crash cannot tear.&lt;/li&gt;&lt;li&gt;quintara-lobby, which finds the tables on the local network and hosts, joins or starts a solo game with one click.&lt;/li&gt;&lt;li&gt;quintara-host, a table without a window for servers and spare computers, with a choice of bot speed and skill.&lt;/li&gt;&lt;li&gt;Every picture of the game, from the cards to the felt, painted by the game's own code, sharp at any screen scale; every sound made by the game's own scripts.&lt;/li&gt;&lt;li&gt;The main window and its menus, the game options and the best round of every round; one game per user, a second start brings the first one forward.&lt;/li&gt;&lt;li&gt;This help, the About window, and the lobby window. A downloaded lobby installer only runs when its checksum matches the one the game was built with.&lt;/li&gt;&lt;li&gt;A Debian package: the game in the desktop's menu and the software centre with its own icons, manual pages, and a service that runs quintara-host as a table for friends.&lt;/li&gt;</source>
        <extracomment>The list of what the release brings, in HTML</extracomment>
        <translation>&lt;li&gt;Prima versione di Quintara per i desktop Linux, scritta in C++ con Qt 6.&lt;/li&gt;&lt;li&gt;Le regole: 26 carte su una griglia di cinque per cinque, una sostituzione per manche, dieci combinazioni di poker con il punteggio americano, un orologio di 120 secondi, da 1 a 10 manche e manche extra per lo spareggio.&lt;/li&gt;&lt;li&gt;Un solo programma è insieme la finestra del giocatore e l’host del tavolo: fino a sei giocatori e tre spettatori sulla porta TCP 7772, e partite in solitario contro il giocatore computer Klot.&lt;/li&gt;&lt;li&gt;Due livelli per i giocatori computer: Classico, le regole fisse di Klot, ed Esperto, che valuta ogni casella rispetto alle carte non ancora viste con valori appresi da molte partite proprie (Opzioni, Livello dei bot).&lt;/li&gt;&lt;li&gt;Chiacchiere al tavolo: una chat con azioni, link e faccine, dimensione e colore del testo; nove pulsanti di frasi con frasi tue; venti suoni di chiacchiera e i suoni del gioco, ognuno con il suo interruttore.&lt;/li&gt;&lt;li&gt;Le tue impostazioni restano da una partita all’altra: posizione e dimensione delle finestre, dimensione e colore della chat, manche, velocità e livello dei bot, suoni e frasi.&lt;/li&gt;&lt;li&gt;Il bilancio: partite, vittorie e miglior manche, e i tuoi risultati contro ogni giocatore che segui, in un file compresso che un crash non può rovinare.&lt;/li&gt;&lt;li&gt;quintara-lobby, che trova i tavoli della rete locale e ospita, si unisce o avvia una partita in solitario con un clic.&lt;/li&gt;&lt;li&gt;quintara-host, un tavolo senza finestra per server e computer liberi, con velocità e livello dei bot a scelta.&lt;/li&gt;&lt;li&gt;Ogni immagine del gioco, dalle carte al panno, disegnata dal codice del gioco, nitida a ogni scala dello schermo; ogni suono creato dagli script del gioco.&lt;/li&gt;&lt;li&gt;La finestra principale e i suoi menu, le opzioni di gioco e la miglior manche di ogni manche; un gioco per utente, e un secondo avvio porta in primo piano il primo.&lt;/li&gt;&lt;li&gt;Questa guida, la finestra Informazioni e la finestra della lobby. Un installatore della lobby scaricato si avvia solo se il suo checksum corrisponde a quello con cui è stato compilato il gioco.&lt;/li&gt;&lt;li&gt;Un pacchetto Debian: il gioco nel menu del desktop e nel centro software con le sue icone, le pagine di manuale e un servizio che fa girare quintara-host come tavolo per gli amici.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>License Agreement </source>
        <translation>Contratto di licenza </translation>
    </message>
    <message>
        <source>Copyright &amp;copy; 2026 The Quintara developers</source>
        <translation>Copyright &amp;copy; 2026 Gli sviluppatori di Quintara</translation>
    </message>
    <message>
        <source>Quintara is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.</source>
        <translation>Quintara è software libero: puoi ridistribuirlo e/o modificarlo secondo i termini della GNU General Public License pubblicata dalla Free Software Foundation, nella versione 3 della licenza o (a tua scelta) in una qualsiasi versione successiva.</translation>
    </message>
    <message>
        <source>Quintara is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.</source>
        <translation>Quintara è distribuito nella speranza che sia utile, ma SENZA ALCUNA GARANZIA; senza neppure la garanzia implicita di COMMERCIABILITÀ o IDONEITÀ A UNO SCOPO PARTICOLARE. Per i dettagli vedi la GNU General Public License.</translation>
    </message>
    <message>
        <source>The license follows in full. It also comes with the game in the file LICENSE, and is published at &lt;a href="https://www.gnu.org/licenses/"&gt;https://www.gnu.org/licenses/&lt;/a&gt;.</source>
        <translation>Segue la licenza completa (nell’originale inglese). È fornita con il gioco anche nel file LICENSE ed è pubblicata su &lt;a href="https://www.gnu.org/licenses/"&gt;https://www.gnu.org/licenses/&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Quintara keeps two files of yours, both in one folder:</source>
        <translation>Quintara conserva due tuoi file, entrambi in una stessa cartella:</translation>
    </message>
    <message>
        <source>Your tally (View, View Tally): games, wins and best round, and your record against each player you follow. It is compressed, and saved in a way that a crash cannot tear.</source>
        <translation>Il tuo bilancio (Visualizza, Vedi bilancio): partite, vittorie e miglior manche, e i tuoi risultati contro ogni giocatore che segui. È compresso e salvato in modo che un crash non possa rovinarlo.</translation>
    </message>
    <message>
        <source>A copy of the game in a folder of its own, such as a build, keeps the files beside the program when it may write there; an installed game keeps them in your data folder (~/.local/share/Quintara). The variable QUINTARA_DATA names another folder. A lobby installer downloaded by the lobby window is saved in the same folder.</source>
        <translation>Una copia del gioco in una cartella propria, come una build, tiene i file accanto al programma quando può scriverci; un gioco installato li tiene nella tua cartella dati (~/.local/share/Quintara). La variabile QUINTARA_DATA indica un’altra cartella. Un installatore della lobby scaricato dalla finestra della lobby viene salvato nella stessa cartella.</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>Scala reale</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Scala colore</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Poker</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Tris</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>Doppia coppia</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Coppia</translation>
    </message>
    <message>
        <source>Keys and Screen Readers</source>
        <translation>Tasti e lettori di schermo</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licenza</translation>
    </message>
    <message>
        <source>Your settings, in the section [Quintara]: where the windows were and how large, the chat's text size and colour, the rounds per game, bot speed and skill, the turn sound, the sound switches, the look of the cards and the table, your language and your phrases. It is a plain text file; other programs may keep sections of their own in it, and Quintara leaves those alone. The game saves it with every change you make in a menu and when you close it.</source>
        <translation>Le tue impostazioni, nella sezione [Quintara]: posizione e dimensione delle finestre, dimensione e colore del testo della chat, manche per partita, velocità e livello dei bot, suono del turno, interruttori dei suoni, aspetto di carte e tavolo, la tua lingua e le tue frasi. È un semplice file di testo; altri programmi possono tenerci sezioni proprie, e Quintara non le tocca. Il gioco lo salva a ogni modifica fatta in un menu e alla chiusura.</translation>
    </message>
    <message>
        <source>Options, Cards, Four-Colour Deck paints diamonds blue and clubs green, so no two suits share a colour; Card Back chooses a blue, red or green back. Options, Table chooses a Normal, Dark or High Contrast table (plain black felt, white edges round the squares and score boxes, bright text), and Felt the colour of the cloth: green, blue or red. The choice shows at once, on the best-round window too, and is kept for the next game.</source>
        <translation>Opzioni, Carte, Mazzo a quattro colori colora i quadri di blu e i fiori di verde, così nessun seme ha lo stesso colore di un altro; Dorso sceglie un dorso blu, rosso o verde. Opzioni, Tavolo sceglie un tavolo Normale, Scuro o ad Alto contrasto (panno nero semplice, bordi bianchi attorno a caselle e punteggi, testo brillante), e Panno il colore del tessuto: verde, blu o rosso. La scelta si vede subito, anche nella finestra della miglior manche, e resta per la partita successiva.</translation>
    </message>
    <message>
        <source>Type in the line under the chat and press Enter to talk to the table. A line that starts with /me is posted as an action, and web addresses become links. The smiley button beside the line adds smilies. Text Colour and Text Size choose how your chat looks, Scroll Chat Off (Ctrl+S) holds the chat still so you can read back, and Clear Main Chat empties it.</source>
        <translation>Scrivi nella riga sotto la chat e premi Invio per parlare al tavolo. Una riga che comincia con /me è pubblicata come azione, e gli indirizzi web diventano link. Il pulsante delle faccine accanto alla riga aggiunge faccine. Colore del testo e Dimensione del testo scelgono l’aspetto della chat, Ferma la chat (Ctrl+S) la tiene ferma per rileggere, e Pulisci la chat la svuota.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Copyright ©</source>
        <translation>Copyright ©</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>by the Quintara developers</source>
        <extracomment>Under the game's name in the help's side panel</extracomment>
        <translation>dagli sviluppatori di Quintara</translation>
    </message>
</context>
<context>
    <name>KeysHelp</name>
    <message>
        <source>Keys and Screen Readers</source>
        <translation>Tasti e lettori di schermo</translation>
    </message>
    <message>
        <source>The whole game can be played from the keyboard, and a screen reader such as Orca hears everything a round needs: where each card lies, the card to place, the clock and the results.</source>
        <translation>Tutto il gioco si può giocare da tastiera, e un lettore di schermo come Orca sente tutto ciò che serve a una manche: dove si trova ogni carta, la carta da piazzare, l’orologio e i risultati.</translation>
    </message>
    <message>
        <source>Placing cards</source>
        <translation>Piazzare le carte</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>From the chat line, the next stop is the grid.</source>
        <translation>Dalla riga di chat, la tappa successiva è la griglia.</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Goes to the grid from anywhere in the window.</source>
        <translation>Va alla griglia da qualsiasi punto della finestra.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Frecce</translation>
    </message>
    <message>
        <source>Move the yellow frame from square to square.</source>
        <translation>Spostano la cornice gialla di casella in casella.</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Home, Fine</translation>
    </message>
    <message>
        <source>Go to the first or last square of the row.</source>
        <translation>Vanno alla prima o all’ultima casella della riga.</translation>
    </message>
    <message>
        <source>Enter, Space</source>
        <translation>Invio, Spazio</translation>
    </message>
    <message>
        <source>Place the waiting card on the framed square. On a square that already holds a card this uses the round's replacement: the new card takes the square and the old one leaves the grid.</source>
        <translation>Piazzano la carta in attesa sulla casella incorniciata. Su una casella già occupata usano la sostituzione della manche: la nuova carta prende la casella e la vecchia lascia la griglia.</translation>
    </message>
    <message>
        <source>Letters typed while the grid has the focus go to the chat line, so you can talk to the table at any time.</source>
        <translation>Le lettere digitate mentre la griglia ha il focus vanno nella riga di chat, così puoi parlare al tavolo in ogni momento.</translation>
    </message>
    <message>
        <source>Around the table</source>
        <translation>Intorno al tavolo</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Start a new game (the hosting player): Up and Down choose the rounds, Enter starts.</source>
        <translation>Avvia una nuova partita (l’host): Su e Giù scelgono le manche, Invio avvia.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit. During a game you are asked first.</source>
        <translation>Esce. Durante una partita ti viene chiesto prima.</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Go to the chat line.</source>
        <translation>Va alla riga di chat.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Maiusc+Tab</translation>
    </message>
    <message>
        <source>Move round the table: the grid, START GAME, the phrase buttons and the chatter sounds, the smiley button, the chat and the chat line.</source>
        <translation>Girano intorno al tavolo: la griglia, AVVIA PARTITA, i pulsanti di frasi e i suoni di chiacchiera, il pulsante delle faccine, la chat e la riga di chat.</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Open the Best Round window of the last round; Escape closes it.</source>
        <translation>Apre la finestra Miglior manche dell’ultima manche; Esc la chiude.</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Say where the game stands: the round, the time left, the card to place, the cards left, the replacement and everyone's total.</source>
        <translation>Dice a che punto è la partita: la manche, il tempo rimasto, la carta da piazzare, le carte rimaste, la sostituzione e il totale di ciascuno.</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Say the last chat line again.</source>
        <translation>Ripete l’ultima riga di chat.</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>This help.</source>
        <translation>Questa guida.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Closes the lobby window, the Best Round window and the summary at the end of a game.</source>
        <translation>Chiude la finestra della lobby, la finestra Miglior manche e il riepilogo a fine partita.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
    <message>
        <source>On the summary at the end of a game: New Game when you host the table, otherwise Close.</source>
        <translation>Nel riepilogo a fine partita: Nuova partita se ospiti il tavolo, altrimenti Chiudi.</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Scroll Chat Off.</source>
        <translation>Ferma la chat.</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>With the underlined letter, opens a menu; the letters underlined in a menu choose its items.</source>
        <translation>Con la lettera sottolineata apre un menu; le lettere sottolineate in un menu ne scelgono le voci.</translation>
    </message>
    <message>
        <source>With a screen reader</source>
        <translation>Con un lettore di schermo</translation>
    </message>
    <message>
        <source>Each square of the grid is a button named by its place and its card, for example "row 2, column 3: queen of hearts". Its description tells the card to place, how many cards are left, whether the replacement is still there, and what placing the card on that square would do.</source>
        <translation>Ogni casella della griglia è un pulsante con il nome del suo posto e della sua carta, per esempio «riga 2, colonna 3: donna di cuori». La sua descrizione dice la carta da piazzare, quante carte restano, se la sostituzione è ancora disponibile e cosa farebbe piazzare la carta su quella casella.</translation>
    </message>
    <message>
        <source>After each placement you hear where the card went and the next card with the cards left, for example "Ten of hearts on row 1, column 1. Six of spades to place, 25 cards left." When the replacement is used, the card that leaves the grid is named. Once the grid is full and the replacement is still unused, you hear that the last card must replace one. Pressing a square that cannot take the card says what it holds.</source>
        <translation>Dopo ogni piazzamento senti dove è andata la carta e la carta successiva con le carte rimaste, per esempio «Dieci di cuori su riga 1, colonna 1. Sei di picche da piazzare, 25 carte rimaste.» Quando si usa la sostituzione, viene nominata la carta che lascia la griglia. Quando la griglia è piena e la sostituzione non è ancora usata, senti che l’ultima carta deve sostituirne una. Premere una casella che non può prendere la carta dice cosa contiene.</translation>
    </message>
    <message>
        <source>When a round starts the focus goes to the grid, unless you are typing a chat line, and you hear the round, its time and the first card. You hear when 30 and 10 seconds are left, when time is up, your points and your place after each round, the best round and the winner. These are spoken as notifications and never move the focus.</source>
        <translation>All’inizio di una manche il focus va alla griglia, a meno che tu stia scrivendo una riga di chat, e senti la manche, il suo tempo e la prima carta. Senti quando restano 30 e 10 secondi, quando il tempo scade, i tuoi punti e il tuo posto dopo ogni manche, la miglior manche e il vincitore. Sono pronunciati come notifiche e non spostano mai il focus.</translation>
    </message>
    <message>
        <source>Chat lines from the others are read out when the game has been quiet for a moment, so they never talk over a placement. Options, Speak Chat Lines turns this off; F3 still reads the last line.</source>
        <translation>Le righe di chat degli altri vengono lette quando il gioco è tranquillo da un momento, così non coprono mai un piazzamento. Opzioni, Leggi la chat lo disattiva; F3 legge comunque l’ultima riga.</translation>
    </message>
    <message>
        <source>The Best Round window is a dialog that says whose round it shows, and each row's and column's points are named by their line.</source>
        <translation>La finestra Miglior manche è una finestra di dialogo che dice di chi è la manche mostrata, e i punti di ogni riga e colonna sono nominati con la loro linea.</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Hint, in practice alone at your own table: where the expert would put the waiting card, and whether that uses the replacement. The round's record says a hint was used; at a table with other people there are no hints.</source>
        <translation>Suggerimento, allenandoti da solo al tuo tavolo: dove l'esperto metterebbe la carta in attesa e se userebbe la sostituzione. La registrazione del turno indica che è stato usato un suggerimento; a un tavolo con altre persone non ci sono suggerimenti.</translation>
    </message>
</context>
<context>
    <name>LanguageControl</name>
    <message>
        <source>The game speaks %1 from its next start.</source>
        <translation>Il gioco parlerà %1 dal prossimo avvio.</translation>
    </message>
    <message>
        <source>the system's language</source>
        <translation>la lingua del sistema</translation>
    </message>
</context>
<context>
    <name>Lobby</name>
    <message>
        <source>Your name could not be saved in the settings file.</source>
        <translation>Impossibile salvare il tuo nome nel file delle impostazioni.</translation>
    </message>
    <message>
        <source>Type your name first: it is what the others see at the table.</source>
        <translation>Scrivi prima il tuo nome: è ciò che gli altri vedono al tavolo.</translation>
    </message>
    <message>
        <source>A name cannot begin with "-".</source>
        <translation>Un nome non può cominciare con «-».</translation>
    </message>
    <message>
        <source>Every table port from %1 to %2 is in use on this machine. Close another table first.</source>
        <translation>Tutte le porte dei tavoli da %1 a %2 sono in uso su questa macchina. Chiudi prima un altro tavolo.</translation>
    </message>
    <message>
        <source>Your table starts on port %1.</source>
        <translation>Il tuo tavolo parte sulla porta %1.</translation>
    </message>
    <message>
        <source>Choose a table in the list first.</source>
        <translation>Scegli prima un tavolo dall’elenco.</translation>
    </message>
    <message>
        <source>The table at %1 is full: six players and three spectators. Choose another table, or try again when someone leaves.</source>
        <translation>Il tavolo su %1 è pieno: sei giocatori e tre spettatori. Scegli un altro tavolo o riprova quando qualcuno se ne va.</translation>
    </message>
    <message>
        <source>Watching the table at %1 from a free seat.</source>
        <translation>Guardi il tavolo su %1 da un posto libero.</translation>
    </message>
    <message>
        <source>Watching the table at %1 as a spectator.</source>
        <translation>Guardi il tavolo su %1 come spettatore.</translation>
    </message>
    <message>
        <source>Joining the table at %1 as a player.</source>
        <translation>Ti unisci al tavolo su %1 come giocatore.</translation>
    </message>
    <message>
        <source>Joining the table at %1 as a spectator.</source>
        <translation>Ti unisci al tavolo su %1 come spettatore.</translation>
    </message>
    <message>
        <source>A solo game against Klot starts.</source>
        <translation>Comincia una partita in solitario contro Klot.</translation>
    </message>
    <message>
        <source>Looking up %1...</source>
        <translation>Ricerca di %1…</translation>
    </message>
    <message>
        <source>Cannot find %1 (%2). Check the address.</source>
        <translation>Impossibile trovare %1 (%2). Controlla l’indirizzo.</translation>
    </message>
    <message>
        <source>No table answers at %1. Check the address, or ask the host to start the game.</source>
        <translation>Nessun tavolo risponde su %1. Controlla l’indirizzo o chiedi all’host di avviare il gioco.</translation>
    </message>
    <message>
        <source>Asking %1...</source>
        <translation>Interrogo %1…</translation>
    </message>
    <message>
        <source>A table answers at %1.</source>
        <translation>Un tavolo risponde su %1.</translation>
    </message>
</context>
<context>
    <name>LobbyAdvert</name>
    <message>
        <source>The Quintara Lobby is installed beside this game.</source>
        <translation>La lobby di Quintara è installata accanto a questo gioco.</translation>
    </message>
    <message>
        <source>To play with others, click the button below: this game closes and the Quintara Lobby opens.</source>
        <translation>Per giocare con altri, fai clic sul pulsante qui sotto: questo gioco si chiude e si apre la lobby di Quintara.</translation>
    </message>
    <message>
        <source>The Quintara Lobby is not installed, and this copy of the game cannot download it: it was built without the installer's checksum. The lobby comes with the game's package as quintara-lobby.</source>
        <translation>La lobby di Quintara non è installata, e questa copia del gioco non può scaricarla: è stata compilata senza il checksum dell’installatore. La lobby è inclusa nel pacchetto del gioco come quintara-lobby.</translation>
    </message>
    <message>
        <source>Once the Quintara Lobby is installed, click the button below to close this game and open the lobby.</source>
        <translation>Una volta installata la lobby di Quintara, fai clic sul pulsante qui sotto per chiudere questo gioco e aprire la lobby.</translation>
    </message>
</context>
<context>
    <name>LobbyDownload</name>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Downloading: %1</source>
        <translation>Download: %1</translation>
    </message>
    <message>
        <source>Download Aborted</source>
        <translation>Download interrotto</translation>
    </message>
    <message>
        <source>Download has been aborted.</source>
        <translation>Il download è stato interrotto.</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Installazione</translation>
    </message>
    <message>
        <source>No download address is configured.</source>
        <translation>Nessun indirizzo di download configurato.</translation>
    </message>
    <message>
        <source>The download address is not valid.</source>
        <translation>L’indirizzo di download non è valido.</translation>
    </message>
    <message>
        <source>No checksum is configured for the download.</source>
        <translation>Nessun checksum configurato per il download.</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n byte</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>The download was stopped: it is larger than %1, more than any lobby installer, so nothing of it was kept.</source>
        <translation>Il download è stato fermato: supera %1, più di qualsiasi installatore della lobby, quindi non se n’è tenuto nulla.</translation>
    </message>
    <message numerus="yes">
        <source>Received %n bytes</source>
        <translation>
            <numerusform>%n byte ricevuto</numerusform>
            <numerusform>%n byte ricevuti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LobbyWindow</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Host a Table</source>
        <translation>Ospita un tavolo</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unisciti</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Guarda</translation>
    </message>
    <message>
        <source>Play Solo</source>
        <translation>Gioca da solo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Quintara Lobby</source>
        <translation>Lobby di Quintara</translation>
    </message>
    <message>
        <source>the name the others see</source>
        <translation>il nome che vedono gli altri</translation>
    </message>
    <message>
        <source>host name or address, and :port if not 7772</source>
        <translation>nome host o indirizzo, e :porta se non è 7772</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Il tuo nome:</translation>
    </message>
    <message>
        <source>Another table:</source>
        <translation>Altro tavolo:</translation>
    </message>
    <message>
        <source>Join only to watch: from a free seat, where the computer plays for you, or as a spectator</source>
        <translation>Unisciti solo per guardare: da un posto libero, dove il computer gioca per te, o come spettatore</translation>
    </message>
    <message>
        <source>No local network to look on: add a table by its address below.</source>
        <translation>Nessuna rete locale in cui cercare: aggiungi un tavolo col suo indirizzo qui sotto.</translation>
    </message>
    <message>
        <source>Looking for tables on the local network...</source>
        <translation>Ricerca di tavoli nella rete locale…</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>&amp;Avvia partita</translation>
    </message>
    <message>
        <source>&amp;Play with Others...</source>
        <translation>Gioca con a&amp;ltri…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Play Sounds</source>
        <translation>&amp;Riproduci suoni</translation>
    </message>
    <message>
        <source>Play &amp;Chatter Sounds</source>
        <translation>Suoni di &amp;chiacchiera</translation>
    </message>
    <message>
        <source>&amp;Turn Sound</source>
        <translation>Suono del &amp;turno</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Classico</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Bot Speed</source>
        <translation>&amp;Velocità dei bot</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lenta</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Veloce</translation>
    </message>
    <message>
        <source>Bot S&amp;kill</source>
        <translation>&amp;Livello dei bot</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Esperto</translation>
    </message>
    <message>
        <source>C&amp;ards</source>
        <translation>C&amp;arte</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>&amp;Dorso</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Blu</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rosso</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Verde</translation>
    </message>
    <message>
        <source>Tab&amp;le</source>
        <translation>Tav&amp;olo</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Scuro</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;Alto contrasto</translation>
    </message>
    <message>
        <source>&amp;Felt</source>
        <translation>&amp;Panno</translation>
    </message>
    <message>
        <source>Text Si&amp;ze</source>
        <translation>&amp;Dimensione del testo</translation>
    </message>
    <message>
        <source>Sc&amp;roll Chat Off</source>
        <translation>&amp;Ferma la chat</translation>
    </message>
    <message>
        <source>Clear &amp;Main Chat</source>
        <translation>&amp;Pulisci la chat</translation>
    </message>
    <message>
        <source>&amp;Speak Chat Lines</source>
        <translation>Le&amp;ggi la chat</translation>
    </message>
    <message>
        <source>R&amp;eset Screen Location</source>
        <translation>R&amp;ipristina posizione</translation>
    </message>
    <message>
        <source>&amp;Just Watch</source>
        <translation>Solo g&amp;uardare</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>Li&amp;ngua</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>Predefinita di &amp;sistema</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>View &amp;Tally</source>
        <translation>Vedi &amp;bilancio</translation>
    </message>
    <message>
        <source>S&amp;py List</source>
        <translation>Elenco &amp;spettatori</translation>
    </message>
    <message>
        <source>Ph&amp;rase List</source>
        <translation>Elenco &amp;frasi</translation>
    </message>
    <message>
        <source>&amp;Best Round</source>
        <translation>&amp;Miglior manche</translation>
    </message>
    <message>
        <source>Go to &amp;Grid</source>
        <translation>Vai alla &amp;griglia</translation>
    </message>
    <message>
        <source>Go to &amp;Chat</source>
        <translation>Vai alla &amp;chat</translation>
    </message>
    <message>
        <source>&amp;Say Table State</source>
        <translation>Leggi lo s&amp;tato del tavolo</translation>
    </message>
    <message>
        <source>Say &amp;Last Chat Line</source>
        <translation>Leggi l’&amp;ultima riga di chat</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Four-Colour Deck</source>
        <translation>Mazzo a &amp;quattro colori</translation>
    </message>
    <message>
        <source>Text C&amp;olour</source>
        <translation>Colore del te&amp;sto</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Opens the Quintara web site</source>
        <translation>Apre il sito web di Quintara</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>Due to a tie, the game will continue.</source>
        <translation>Per un pareggio, la partita continua.</translation>
    </message>
    <message>
        <source>No round has been played yet.</source>
        <translation>Non si è ancora giocata nessuna manche.</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>Manche %1 di %2</translation>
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
        <translation>Pulsante di frase %1</translation>
    </message>
    <message>
        <source>Chatter Sounds</source>
        <translation>Suoni di chiacchiera</translation>
    </message>
    <message>
        <source>Chatter sounds</source>
        <translation>Suoni di chiacchiera</translation>
    </message>
    <message>
        <source>&lt;Chatter Sound&gt; %1</source>
        <translation>&lt;Suono di chiacchiera&gt; %1</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Phrase Buttons</source>
        <translation>Pulsanti di frasi</translation>
    </message>
    <message>
        <source>Phrase Button %1:</source>
        <translation>Pulsante di frase %1:</translation>
    </message>
    <message>
        <source>Buttons can only be used once every 2 seconds</source>
        <translation>I pulsanti si possono usare solo una volta ogni 2 secondi</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Your settings could not be read from %1. %2 The game uses its built-in settings and leaves that file as it is.</source>
        <translation>Impossibile leggere le tue impostazioni da %1. %2 Il gioco usa le impostazioni predefinite e lascia quel file com’è.</translation>
    </message>
</context>
<context>
    <name>QuitQuestion</name>
    <message>
        <source>Quit Quintara?</source>
        <translation>Uscire da Quintara?</translation>
    </message>
    <message>
        <source>Your game against Klot is still running. Quit and leave it?</source>
        <translation>La tua partita contro Klot è ancora in corso. Uscire e abbandonarla?</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>A game is in progress. Quit and leave it?</source>
        <translation>C’è una partita in corso. Uscire e abbandonarla?</translation>
    </message>
    <message>
        <source>Close Your Table?</source>
        <translation>Chiudere il tuo tavolo?</translation>
    </message>
    <message>
        <source>A game is running at your table. Closing the window ends it for everyone there. Close it anyway?</source>
        <translation>Al tuo tavolo c’è una partita in corso. Chiudere la finestra la termina per tutti. Chiudere comunque?</translation>
    </message>
    <message>
        <source>&amp;Close It</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>Continua a &amp;giocare</translation>
    </message>
</context>
<context>
    <name>RecordExport</name>
    <message>
        <source>1 round written to %1.</source>
        <translation>1 manche scritta in %1.</translation>
    </message>
    <message>
        <source>%1 rounds written to %2.</source>
        <translation>%1 manche scritte in %2.</translation>
    </message>
    <message>
        <source>The rounds could not be written to %1: %2</source>
        <translation>Impossibile scrivere le manche in %1: %2</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>%1

Details: %2</source>
        <translation>%1

Dettagli: %2</translation>
    </message>
    <message>
        <source>Your rounds cannot be recorded in %1, so this game is not kept for your statistics and replays. The game plays on.</source>
        <translation>Le tue manche non si possono registrare in %1, quindi questa partita non resta nelle statistiche e nei replay. Il gioco continua.</translation>
    </message>
    <message>
        <source>A folder is in its place.</source>
        <translation>Al suo posto c’è una cartella.</translation>
    </message>
    <message>
        <source>Qt's SQLite driver is not installed.</source>
        <translation>Il driver SQLite di Qt non è installato.</translation>
    </message>
    <message>
        <source>Your record of rounds could not be read, so a new one is started. The old file is kept as %1.</source>
        <translation>Impossibile leggere il registro delle manche, quindi se ne comincia uno nuovo. Il vecchio file resta come %1.</translation>
    </message>
    <message>
        <source>Your rounds cannot be recorded in %1. The game plays on without it.</source>
        <translation>Le tue manche non si possono registrare in %1. Il gioco continua senza.</translation>
    </message>
    <message>
        <source>A newer version of Quintara wrote it; this one leaves it as it is.</source>
        <translation>L’ha scritto una versione più recente di Quintara; questa lo lascia com’è.</translation>
    </message>
    <message>
        <source>The last round could not be recorded in %1. The game plays on.</source>
        <translation>Impossibile registrare l’ultima manche in %1. Il gioco continua.</translation>
    </message>
</context>
<context>
    <name>SeatsView</name>
    <message>
        <source>The players</source>
        <translation>I giocatori</translation>
    </message>
    <message>
        <source>Player in seat %1</source>
        <translation>Giocatore al posto %1</translation>
    </message>
    <message>
        <source>Game total of seat %1</source>
        <translation>Totale della partita del posto %1</translation>
    </message>
    <message>
        <source>Points of seat %1 in the last round</source>
        <translation>Punti del posto %1 nell’ultima manche</translation>
    </message>
    <message>
        <source>Just watching</source>
        <translation>Guarda soltanto</translation>
    </message>
    <message>
        <source>Just watching: the computer plays this seat</source>
        <translation>Guarda soltanto: il computer gioca questo posto</translation>
    </message>
    <message>
        <source>Lost the connection; the table keeps the seat for a while.</source>
        <translation>Connessione persa; il tavolo tiene il posto per un po’.</translation>
    </message>
    <message>
        <source>Holds the hosting rights: starts games and removes players.</source>
        <translation>Ha i diritti di host: avvia le partite e rimuove i giocatori.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>You are Connected.</source>
        <translation>Sei connesso.</translation>
    </message>
    <message>
        <source>%1 is Connected.</source>
        <translation>%1 è connesso.</translation>
    </message>
    <message>
        <source>You are spying.</source>
        <translation>Stai guardando.</translation>
    </message>
    <message>
        <source>%1 is spying.</source>
        <translation>%1 sta guardando.</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 è tornato.</translation>
    </message>
    <message>
        <source>%1 disconnected.</source>
        <translation>%1 si è disconnesso.</translation>
    </message>
    <message>
        <source>%1 has left.</source>
        <translation>%1 se n’è andato.</translation>
    </message>
    <message>
        <source>%1 lost the connection; the table keeps the seat for %2 minutes.</source>
        <translation>%1 ha perso la connessione; il tavolo tiene il posto per %2 minuti.</translation>
    </message>
    <message>
        <source>%1 lost the connection; the table keeps the seat for %2 seconds.</source>
        <translation>%1 ha perso la connessione; il tavolo tiene il posto per %2 secondi.</translation>
    </message>
    <message>
        <source>You hold the hosting rights: you may start the game and remove players.</source>
        <translation>Hai i diritti di host: puoi avviare la partita e rimuovere giocatori.</translation>
    </message>
    <message>
        <source>%1 holds the hosting rights: starts the game and may remove players.</source>
        <translation>%1 ha i diritti di host: avvia la partita e può rimuovere giocatori.</translation>
    </message>
    <message>
        <source>%1 (away)</source>
        <extracomment>After the name of a player whose connection was lost</extracomment>
        <translation>%1 (assente)</translation>
    </message>
</context>
<context>
    <name>SpectatorController</name>
    <message>
        <source>Remove From Game</source>
        <translation>Rimuovi dalla partita</translation>
    </message>
    <message>
        <source>Set to Just Watch</source>
        <translation>Imposta Solo guardare</translation>
    </message>
    <message>
        <source>Unset Just Watch</source>
        <translation>Togli Solo guardare</translation>
    </message>
    <message>
        <source>%1 is just watching</source>
        <translation>%1 guarda soltanto</translation>
    </message>
    <message>
        <source>%1 is now playing again</source>
        <translation>%1 gioca di nuovo</translation>
    </message>
</context>
<context>
    <name>SpokenCard</name>
    <message>
        <source>no card</source>
        <translation>nessuna carta</translation>
    </message>
    <message>
        <source>two</source>
        <translation>due</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sette</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>otto</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dieci</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>fante</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>donna</translation>
    </message>
    <message>
        <source>king</source>
        <translation>re</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>asso</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>fiori</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>quadri</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cuori</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>picche</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card: its rank (%1) and its suit (%2), "queen of hearts"</extracomment>
        <translation>%1 di %2</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>tied for %1 of %2</source>
        <extracomment>A place among players: "second of 4"</extracomment>
        <translation>%1 a pari merito su %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n punti</numerusform>
        </translation>
    </message>
    <message>
        <source>the last card</source>
        <translation>l’ultima carta</translation>
    </message>
    <message numerus="yes">
        <source>%n cards left</source>
        <translation>
            <numerusform>%n carta rimasta</numerusform>
            <numerusform>%n carte rimaste</numerusform>
        </translation>
    </message>
    <message>
        <source>your total is %1</source>
        <translation>il tuo totale è %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>first</source>
        <translation>primo</translation>
    </message>
    <message>
        <source>second</source>
        <translation>secondo</translation>
    </message>
    <message>
        <source>third</source>
        <translation>terzo</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>quarto</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>quinto</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>sesto</translation>
    </message>
    <message>
        <source>seventh</source>
        <translation>settimo</translation>
    </message>
    <message>
        <source>eighth</source>
        <translation>ottavo</translation>
    </message>
    <message>
        <source>ninth</source>
        <translation>nono</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>numero %1</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>riga %1, colonna %2: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>The %1 left the grid. </source>
        <translation>Il %1 ha lasciato la griglia. </translation>
    </message>
    <message>
        <source>No card to place.</source>
        <translation>Nessuna carta da piazzare.</translation>
    </message>
    <message>
        <source>%1 to place, </source>
        <translation>%1 da piazzare, </translation>
    </message>
    <message>
        <source>: placed here it replaces the %1.</source>
        <translation>: piazzata qui sostituisce il %1.</translation>
    </message>
    <message>
        <source>; the grid is full, so it must replace a card</source>
        <translation>; la griglia è piena, quindi deve sostituire una carta</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>, replacement available</source>
        <translation>, sostituzione disponibile</translation>
    </message>
    <message>
        <source>, replacement used</source>
        <translation>, sostituzione usata</translation>
    </message>
    <message>
        <source>: this square is taken.</source>
        <translation>: questa casella è occupata.</translation>
    </message>
    <message>
        <source>%1 on row %2, column %3, replacing the %4.</source>
        <translation>%1 su riga %2, colonna %3, al posto del %4.</translation>
    </message>
    <message>
        <source>%1 on row %2, column %3.</source>
        <translation>%1 su riga %2, colonna %3.</translation>
    </message>
    <message>
        <source> Your grid is finished.</source>
        <translation> La tua griglia è finita.</translation>
    </message>
    <message>
        <source>; the grid is full, so it must replace a card.</source>
        <translation>; la griglia è piena, quindi deve sostituire una carta.</translation>
    </message>
    <message>
        <source>Row %1, column %2 holds the %3, and the replacement is used.</source>
        <translation>Riga %1, colonna %2 contiene il %3, e la sostituzione è usata.</translation>
    </message>
    <message>
        <source>Round %1 of %2.</source>
        <translation>Manche %1 di %2.</translation>
    </message>
    <message>
        <source>Round %1 of %2, %3 seconds. First card: %4.</source>
        <translation>Manche %1 di %2, %3 secondi. Prima carta: %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left.</source>
        <translation>
            <numerusform>Resta %n secondo.</numerusform>
            <numerusform>Restano %n secondi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Tempo scaduto.</translation>
    </message>
    <message numerus="yes">
        <source>Time is up: %n squares stay empty.</source>
        <translation>
            <numerusform>Tempo scaduto: %n casella resta vuota.</numerusform>
            <numerusform>Tempo scaduto: %n caselle restano vuote.</numerusform>
        </translation>
    </message>
    <message>
        <source>Round over.</source>
        <translation>Manche finita.</translation>
    </message>
    <message>
        <source>Round over: you scored %1, %2 this round; %3.</source>
        <translation>Manche finita: hai fatto %1, %2 in questa manche; %3.</translation>
    </message>
    <message>
        <source>Round over: you scored %1; %2.</source>
        <translation>Manche finita: hai fatto %1; %2.</translation>
    </message>
    <message>
        <source>Round over: %1 lead with %2.</source>
        <translation>Manche finita: %1 sono in testa con %2.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>Round over: %1 leads with %2.</source>
        <translation>Manche finita: %1 è in testa con %2.</translation>
    </message>
    <message>
        <source>Best round: %1, %2.</source>
        <translation>Miglior manche: %1, %2.</translation>
    </message>
    <message>
        <source>Game over. </source>
        <translation>Partita finita. </translation>
    </message>
    <message>
        <source>%1:%2 left.</source>
        <extracomment>Minutes and seconds left on the clock</extracomment>
        <translation>Restano %1:%2.</translation>
    </message>
</context>
<context>
    <name>SpyListWindow</name>
    <message>
        <source>Spy List</source>
        <translation>Elenco spettatori</translation>
    </message>
    <message>
        <source>Spectators</source>
        <translation>Spettatori</translation>
    </message>
    <message>
        <source>Remove From Game</source>
        <translation>Rimuovi dalla partita</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Nothing</source>
        <translation>Niente</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Coppia</translation>
    </message>
    <message>
        <source>Two pair</source>
        <translation>Doppia coppia</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Tris</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Poker</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>Scala colore</translation>
    </message>
    <message>
        <source>Royal flush</source>
        <translation>Scala reale</translation>
    </message>
</context>
<context>
    <name>TableDialogs</name>
    <message>
        <source>Type your name first: it is what the others at the table see.</source>
        <translation>Scrivi prima il tuo nome: è ciò che vedono gli altri al tavolo.</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Riconnetti</translation>
    </message>
    <message>
        <source>Join Another Table...</source>
        <translation>Unisciti a un altro tavolo…</translation>
    </message>
    <message>
        <source>Host a Table...</source>
        <translation>Ospita un tavolo…</translation>
    </message>
    <message>
        <source>Play Solo</source>
        <translation>Gioca da solo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Stay here; the File menu offers the same choices</source>
        <translation>Resta qui; il menu File offre le stesse scelte</translation>
    </message>
    <message>
        <source>Join a Table</source>
        <translation>Unisciti a un tavolo</translation>
    </message>
    <message>
        <source>host name or address, and :port if not %1</source>
        <translation>nome host o indirizzo, e :porta se non è %1</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unisciti</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Guarda</translation>
    </message>
    <message>
        <source>Join only to watch: the computer plays your seat, or you take a spectator's seat at a full table</source>
        <translation>Unisciti solo per guardare: il computer gioca il tuo posto, o prendi un posto da spettatore a un tavolo pieno</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Il tuo nome:</translation>
    </message>
    <message>
        <source>Table address:</source>
        <translation>Indirizzo del tavolo:</translation>
    </message>
    <message>
        <source>Host a Table</source>
        <translation>Ospita un tavolo</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>The others join you at this port; %1 unless it is taken</source>
        <translation>Gli altri ti raggiungono su questa porta; %1 se non è occupata</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Ospita</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>(seat 1 free)</source>
        <translation>(posto 1 libero)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>, join to watch</source>
        <translation>, unisciti per guardare</translation>
    </message>
    <message>
        <source>, table full</source>
        <translation>, tavolo pieno</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>In attesa</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>Manche %1 di %2</translation>
    </message>
    <message>
        <source>Round %1, tie-break</source>
        <translation>Manche %1, spareggio</translation>
    </message>
    <message>
        <source> (version %1)</source>
        <translation> (versione %1)</translation>
    </message>
    <message>
        <source>This table runs version %1 of the game; yours is %2.</source>
        <translation>Questo tavolo usa la versione %1 del gioco; la tua è la %2.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>Spectators</source>
        <translation>Spettatori</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partita</translation>
    </message>
</context>
<context>
    <name>TableStatus</name>
    <message>
        <source>join another table, host one or play solo.</source>
        <translation>unirti a un altro tavolo, ospitarne uno o giocare da solo.</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Riconnetti</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Table Closed</source>
        <translation>Tavolo chiuso</translation>
    </message>
    <message>
        <source>The table at %1 has closed: its host ended it or the game there stopped. Reconnect once it runs again, or %2</source>
        <translation>Il tavolo su %1 ha chiuso: l’host l’ha terminato o il gioco lì si è fermato. Riconnettiti quando riparte, oppure %2</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Connessione persa</translation>
    </message>
    <message>
        <source>The connection to the table at %1 was lost. Check your network and reconnect, or %2</source>
        <translation>La connessione al tavolo su %1 è andata persa. Controlla la rete e riconnettiti, oppure %2</translation>
    </message>
    <message>
        <source>Removed from the Table</source>
        <translation>Rimosso dal tavolo</translation>
    </message>
    <message>
        <source>You were removed from the table at %1 by its host. You may %2</source>
        <translation>L’host del tavolo su %1 ti ha rimosso. Puoi %2</translation>
    </message>
    <message>
        <source>Table Full</source>
        <translation>Tavolo pieno</translation>
    </message>
    <message>
        <source>The table at %1 is full: six players and three spectators are there. Try again later, or %2</source>
        <translation>Il tavolo su %1 è pieno: ci sono sei giocatori e tre spettatori. Riprova più tardi, oppure %2</translation>
    </message>
    <message>
        <source>No Table There</source>
        <translation>Nessun tavolo lì</translation>
    </message>
    <message>
        <source>No table is hosted at %1. Ask the host to start the game, or check the address and port.</source>
        <translation>Nessun tavolo è ospitato su %1. Chiedi all’host di avviare il gioco o controlla indirizzo e porta.</translation>
    </message>
    <message>
        <source>Address Not Found</source>
        <translation>Indirizzo non trovato</translation>
    </message>
    <message>
        <source>No computer has the name in %1. Check the address.</source>
        <translation>Nessun computer ha il nome indicato in %1. Controlla l’indirizzo.</translation>
    </message>
    <message>
        <source>No Answer</source>
        <translation>Nessuna risposta</translation>
    </message>
    <message>
        <source>The table at %1 did not answer. Check the address and port, or ask the host whether a firewall keeps other players out.</source>
        <translation>Il tavolo su %1 non ha risposto. Controlla indirizzo e porta, o chiedi all’host se un firewall tiene fuori gli altri giocatori.</translation>
    </message>
    <message>
        <source>Cannot Reach the Table</source>
        <translation>Tavolo irraggiungibile</translation>
    </message>
    <message>
        <source>The table at %1 cannot be reached from this machine. Check your network and the address.</source>
        <translation>Il tavolo su %1 non è raggiungibile da questa macchina. Controlla la rete e l’indirizzo.</translation>
    </message>
    <message>
        <source>Not an Address</source>
        <translation>Non è un indirizzo</translation>
    </message>
    <message>
        <source>Cannot Host</source>
        <translation>Impossibile ospitare</translation>
    </message>
    <message>
        <source>Cannot host a table on %1 (%2). Try again, or host on another port.</source>
        <translation>Impossibile ospitare un tavolo su %1 (%2). Riprova o usa un’altra porta.</translation>
    </message>
    <message>
        <source>Cannot host a table on %1: another program, most likely another game or quintara-host, is using it. Close that program and try again, or host on another port.</source>
        <translation>Impossibile ospitare un tavolo su %1: un altro programma, probabilmente un altro gioco o quintara-host, la sta usando. Chiudi quel programma e riprova, o usa un’altra porta.</translation>
    </message>
    <message>
        <source>The connection to the table at %1 was lost. The game is taking you back to your seat by itself; Reconnect tries at once. You may also %2</source>
        <translation>La connessione al tavolo su %1 è andata persa. Il gioco ti riporta da solo al tuo posto; Riconnetti prova subito. Puoi anche %2</translation>
    </message>
    <message>
        <source>solo</source>
        <translation>da solo</translation>
    </message>
    <message>
        <source>%1 hosting on port %2</source>
        <translation>%1 ospita sulla porta %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 su %2</translation>
    </message>
    <message>
        <source>%1, reconnecting to %2</source>
        <translation>%1, riconnessione a %2</translation>
    </message>
    <message>
        <source>%1, disconnected from %2</source>
        <translation>%1, disconnesso da %2</translation>
    </message>
</context>
<context>
    <name>TableSwitcher</name>
    <message>
        <source>play solo</source>
        <translation>giocare da solo</translation>
    </message>
    <message>
        <source>host a table on port %1</source>
        <translation>ospitare un tavolo sulla porta %1</translation>
    </message>
    <message>
        <source>watch the table at %1</source>
        <translation>guardare il tavolo su %1</translation>
    </message>
    <message>
        <source>join the table at %1</source>
        <translation>unirti al tavolo su %1</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>andartene</translation>
    </message>
    <message>
        <source>&amp;Reconnect</source>
        <translation>&amp;Riconnetti</translation>
    </message>
    <message>
        <source>&amp;Join a Table...</source>
        <translation>&amp;Unisciti a un tavolo…</translation>
    </message>
    <message>
        <source>&amp;Host a Table...</source>
        <translation>&amp;Ospita un tavolo…</translation>
    </message>
    <message>
        <source>Play S&amp;olo</source>
        <translation>Gioca da &amp;solo</translation>
    </message>
    <message>
        <source>Close Your Table?</source>
        <translation>Chiudere il tuo tavolo?</translation>
    </message>
    <message>
        <source>Leave the Table?</source>
        <translation>Lasciare il tavolo?</translation>
    </message>
    <message>
        <source>Close It</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Lascia</translation>
    </message>
    <message>
        <source>Your game against Klot is still running. End it and %1?</source>
        <translation>La tua partita contro Klot è ancora in corso. Terminarla e %1?</translation>
    </message>
    <message>
        <source>A game is running at your table. Closing the table ends it for everyone there. Close it and %1?</source>
        <translation>Al tuo tavolo c’è una partita in corso. Chiudere il tavolo la termina per tutti. Chiuderlo e %1?</translation>
    </message>
    <message>
        <source>Others are at your table. Closing the table sends them away. Close it and %1?</source>
        <translation>Al tuo tavolo ci sono altri. Chiudere il tavolo li manda via. Chiuderlo e %1?</translation>
    </message>
    <message>
        <source>You are at the table at %1%2. Leave it and %3?</source>
        <translation>Sei al tavolo su %1%2. Lasciarlo e %3?</translation>
    </message>
    <message>
        <source>, in the middle of a game</source>
        <translation>, nel mezzo di una partita</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>The connection to the table was lost. Reconnecting to your seat...</source>
        <translation>La connessione al tavolo è andata persa. Riconnessione al tuo posto…</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Riconnessione…</translation>
    </message>
    <message>
        <source>You are back in your seat.</source>
        <translation>Sei di nuovo al tuo posto.</translation>
    </message>
    <message>
        <source>You are back at the table, in a new seat: yours was not kept.</source>
        <translation>Sei di nuovo al tavolo, in un posto nuovo: il tuo non è stato tenuto.</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Riconnetti</translation>
    </message>
</context>
<context>
    <name>TallyWindow</name>
    <message>
        <source>Tally List</source>
        <translation>Bilancio</translation>
    </message>
    <message>
        <source>Your Total Tally</source>
        <translation>Il tuo bilancio totale</translation>
    </message>
    <message>
        <source>Total Games:</source>
        <translation>Partite totali:</translation>
    </message>
    <message>
        <source>Your Wins:</source>
        <translation>Tue vittorie:</translation>
    </message>
    <message>
        <source>Highest Round Score:</source>
        <translation>Miglior manche:</translation>
    </message>
    <message>
        <source>Var 4:</source>
        <translation>Var 4:</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessione</translation>
    </message>
    <message>
        <source>Their Wins:</source>
        <translation>Sue vittorie:</translation>
    </message>
    <message>
        <source>Number of Games</source>
        <translation>Numero di partite</translation>
    </message>
    <message>
        <source>Neither Won:</source>
        <translation>Nessuno ha vinto:</translation>
    </message>
    <message>
        <source>Reset Tally</source>
        <translation>Azzera bilancio</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Players Being Tallied</source>
        <translation>Giocatori seguiti</translation>
    </message>
    <message>
        <source>Players In Current Game</source>
        <translation>Giocatori della partita in corso</translation>
    </message>
    <message>
        <source>Your tally could not be saved to %1. %2

The game keeps it while it runs and saves it again after each change.</source>
        <translation>Impossibile salvare il bilancio in %1. %2

Il gioco lo conserva finché è in esecuzione e lo salva di nuovo dopo ogni modifica.</translation>
    </message>
    <message>
        <source>Your tally follows as many players as it can hold. Stop following someone in Players Being Tallied to make room for %1.</source>
        <translation>Il tuo bilancio segue già tutti i giocatori che può contenere. Smetti di seguire qualcuno in Giocatori seguiti per fare posto a %1.</translation>
    </message>
    <message>
        <source>%1 Wins:</source>
        <translation>Vittorie di %1:</translation>
    </message>
    <message>
        <source>%1's Tally</source>
        <translation>Bilancio di %1</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Tally?</source>
        <translation>Vuoi davvero azzerare il bilancio?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>This will delete %1's Tally. Do you want to delete it?</source>
        <translation>Così si elimina il bilancio di %1. Vuoi davvero eliminarlo?</translation>
    </message>
</context>
<context>
    <name>WebLink</name>
    <message>
        <source>Cannot open Webpage</source>
        <translation>Impossibile aprire la pagina web</translation>
    </message>
    <message>
        <source>No web browser would open %1. You can copy the address and open it yourself.</source>
        <translation>Nessun browser web ha voluto aprire %1. Puoi copiare l’indirizzo e aprirlo tu.</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Copia indirizzo</translation>
    </message>
</context>
<context>
    <name>quintara::app::HintControl</name>
    <message>
        <source>&amp;Hint</source>
        <translation>Sugg&amp;erimento</translation>
    </message>
    <message>
        <source>Where the expert would put the waiting card.</source>
        <translation>Dove l'esperto metterebbe la carta in attesa.</translation>
    </message>
    <message>
        <source>Hints are for practice alone at your own table: with other people at the table they would not be fair.</source>
        <translation>I suggerimenti sono per allenarsi da soli al proprio tavolo: con altre persone al tavolo non sarebbero leali.</translation>
    </message>
    <message>
        <source>Hint: no card waits for you now.</source>
        <translation>Suggerimento: ora non ti aspetta nessuna carta.</translation>
    </message>
    <message>
        <source>Hint: the expert puts the %1 on row %2, column %3</source>
        <translation>Suggerimento: l'esperto mette %1 alla riga %2, colonna %3</translation>
    </message>
    <message>
        <source>, using the replacement: the %1 leaves the grid.</source>
        <translation>, usando la sostituzione: %1 lascia la griglia.</translation>
    </message>
</context>
<context>
    <name>quintara::app::RecordWindows</name>
    <message>
        <source>Past R&amp;ounds...</source>
        <translation>Manche &amp;passate…</translation>
    </message>
    <message>
        <source>Stat&amp;istics...</source>
        <translation>Stat&amp;istiche…</translation>
    </message>
</context>
<context>
    <name>quintara::client::PastRoundsWindow</name>
    <message>
        <source>row %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>Past Rounds</source>
        <translation>Manche passate</translation>
    </message>
    <message>
        <source>Recorded rounds</source>
        <translation>Manche registrate</translation>
    </message>
    <message>
        <source>Grid of the round</source>
        <translation>Griglia della manche</translation>
    </message>
    <message>
        <source>Solid frame: the card just placed. Dashed frame: where the expert would have put it.</source>
        <translation>Cornice piena: la carta appena piazzata. Cornice tratteggiata: dove l’avrebbe messa l’esperto.</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Precedente</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Successiva</translation>
    </message>
    <message>
        <source>Card of the round</source>
        <translation>Carta della manche</translation>
    </message>
    <message>
        <source>The expert's advice</source>
        <translation>Il consiglio dell’esperto</translation>
    </message>
    <message>
        <source>Costliest choices</source>
        <translation>Scelte più costose</translation>
    </message>
    <message>
        <source>No rounds are recorded yet: every round you play from now on is kept here.</source>
        <translation>Nessuna manche registrata finora: ogni manche che giochi da ora in poi viene tenuta qui.</translation>
    </message>
    <message>
        <source>This round is no longer in the record.</source>
        <translation>Questa manche non è più nel registro.</translation>
    </message>
    <message>
        <source>%1, round %2 of %3, %4</source>
        <translation>%1, manche %2 di %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n punti</numerusform>
        </translation>
    </message>
    <message>
        <source>not finished</source>
        <translation>non finita</translation>
    </message>
    <message>
        <source>against %1</source>
        <translation>contro %1</translation>
    </message>
    <message>
        <source>(with a hint)</source>
        <translation>(con un suggerimento)</translation>
    </message>
    <message>
        <source>The expert is looking at the round...</source>
        <translation>L’esperto sta esaminando la manche…</translation>
    </message>
    <message>
        <source>No card was placed in this round.</source>
        <translation>In questa manche non è stata piazzata nessuna carta.</translation>
    </message>
    <message numerus="yes">
        <source>Before the first card (%n placement(s) in the round)</source>
        <translation>
            <numerusform>Prima della prima carta (%n piazzamento nella manche)</numerusform>
            <numerusform>Prima della prima carta (%n piazzamenti nella manche)</numerusform>
        </translation>
    </message>
    <message>
        <source>Card %1 of %2</source>
        <translation>Carta %1 di %2</translation>
    </message>
    <message>
        <source>The %1 went on %2.</source>
        <translation>Il %1 è andato su %2.</translation>
    </message>
    <message>
        <source>It replaced the %1.</source>
        <translation>Ha sostituito il %1.</translation>
    </message>
    <message>
        <source>At %1 seconds.</source>
        <translation>A %1 secondi.</translation>
    </message>
    <message>
        <source>The expert has no advice on this card.</source>
        <translation>L’esperto non ha consigli su questa carta.</translation>
    </message>
    <message>
        <source>The expert is thinking about this card...</source>
        <translation>L’esperto sta pensando a questa carta…</translation>
    </message>
    <message>
        <source>The expert would have done the same.</source>
        <translation>L’esperto avrebbe fatto lo stesso.</translation>
    </message>
    <message>
        <source>%1, replacing the %2</source>
        <translation>%1, al posto del %2</translation>
    </message>
    <message>
        <source>The expert would have put it on %1. Your choice cost %2 of the points it expects by the round's end.</source>
        <translation>L’esperto l’avrebbe messa su %1. La tua scelta è costata %2 dei punti che si aspetta a fine manche.</translation>
    </message>
    <message>
        <source>The expert would have played this round as you did.</source>
        <translation>L’esperto avrebbe giocato questa manche come te.</translation>
    </message>
    <message>
        <source>Your choices cost %1 of the points the expert expects. The costliest:</source>
        <translation>Le tue scelte sono costate %1 dei punti che l’esperto si aspetta. Le più costose:</translation>
    </message>
    <message>
        <source>card %1, the %2 on %3 (the expert: %4): %5</source>
        <translation>carta %1, il %2 su %3 (l’esperto: %4): %5</translation>
    </message>
</context>
<context>
    <name>quintara::client::RoundListModel</name>
    <message>
        <source>Solo</source>
        <translation>Da solo</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tavolo</translation>
    </message>
    <message>
        <source>Day's deal</source>
        <translation>Partita del giorno</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>non finita</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Opponents</source>
        <translation>Avversari</translation>
    </message>
</context>
<context>
    <name>quintara::client::StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Sempre</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Ultimi 7 giorni</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Ultimi 30 giorni</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Ultimo anno</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Avversario</translation>
    </message>
    <message>
        <source>Game form</source>
        <translation>Tipo di partita</translation>
    </message>
    <message>
        <source>Every form</source>
        <translation>Tutti i tipi</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Esporta in CSV…</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Periodo:</translation>
    </message>
    <message>
        <source>&amp;Opponent:</source>
        <translation>&amp;Avversario:</translation>
    </message>
    <message>
        <source>&amp;Form:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>P&amp;oints</source>
        <translation>P&amp;unti</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Combinazione</translation>
    </message>
    <message>
        <source>Your lines</source>
        <translation>Le tue linee</translation>
    </message>
    <message>
        <source>Your share</source>
        <translation>La tua quota</translation>
    </message>
    <message>
        <source>The expert's share</source>
        <translation>La quota dell’esperto</translation>
    </message>
    <message>
        <source>Hands made</source>
        <translation>Combinazioni fatte</translation>
    </message>
    <message>
        <source>&amp;Hands</source>
        <translation>&amp;Combinazioni</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Manche</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Vinte</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perse</translation>
    </message>
    <message>
        <source>Tied</source>
        <translation>Pari</translation>
    </message>
    <message>
        <source>Your points a round</source>
        <translation>I tuoi punti per manche</translation>
    </message>
    <message>
        <source>Theirs</source>
        <translation>Suoi</translation>
    </message>
    <message>
        <source>Results against each opponent</source>
        <translation>Risultati contro ogni avversario</translation>
    </message>
    <message>
        <source>Opponen&amp;ts</source>
        <translation>Avve&amp;rsari</translation>
    </message>
    <message>
        <source>Best grids</source>
        <translation>Griglie migliori</translation>
    </message>
    <message>
        <source>&amp;Best Grids</source>
        <translation>&amp;Griglie migliori</translation>
    </message>
    <message>
        <source>Points per round over time</source>
        <translation>Punti per manche nel tempo</translation>
    </message>
    <message>
        <source>Hands made, yours and the expert's</source>
        <translation>Combinazioni fatte, tue e dell’esperto</translation>
    </message>
    <message>
        <source>Any opponent</source>
        <translation>Qualsiasi avversario</translation>
    </message>
    <message>
        <source>No rounds are recorded yet: every round you play from now on counts here.</source>
        <translation>Nessuna manche registrata finora: ogni manche che giochi da ora in poi conta qui.</translation>
    </message>
    <message>
        <source>No recorded round fits these choices.</source>
        <translation>Nessuna manche registrata corrisponde a queste scelte.</translation>
    </message>
    <message numerus="yes">
        <source>%n round(s), %1 finished: %2 points a round on average, %3 at best.</source>
        <translation>
            <numerusform>%n manche, %1 finite: %2 punti per manche in media, %3 al massimo.</numerusform>
            <numerusform>%n manche, %1 finite: %2 punti per manche in media, %3 al massimo.</numerusform>
        </translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tu</translation>
    </message>
    <message>
        <source>The expert</source>
        <translation>L’esperto</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s), %1</source>
        <translation>
            <numerusform>%n punto, %1</numerusform>
            <numerusform>%n punti, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Points per round</source>
        <translation>Punti per manche</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Manche</translation>
    </message>
    <message numerus="yes">
        <source>Average of %n round(s)</source>
        <translation>
            <numerusform>Media di %n manche</numerusform>
            <numerusform>Media di %n manche</numerusform>
        </translation>
    </message>
    <message>
        <source>Lines making each hand</source>
        <translation>Linee per combinazione</translation>
    </message>
    <message>
        <source>% of lines</source>
        <translation>% delle linee</translation>
    </message>
    <message>
        <source>The statistics could not be saved in %1: %2</source>
        <translation>Impossibile salvare le statistiche in %1: %2</translation>
    </message>
    <message>
        <source>Export Statistics</source>
        <translation>Esporta statistiche</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::DirectoryReader</name>
    <message>
        <source>The directory at %1 did not answer in time. Try again later.</source>
        <translation>L’elenco su %1 non ha risposto in tempo. Riprova più tardi.</translation>
    </message>
    <message>
        <source>The directory at %1 closed the connection before sending the list. Try again later.</source>
        <translation>L’elenco su %1 ha chiuso la connessione prima di mandare la lista. Riprova più tardi.</translation>
    </message>
    <message>
        <source>Cannot reach the directory at %1 (%2). Check the directory's address and the network.</source>
        <translation>Impossibile raggiungere l’elenco su %1 (%2). Controlla il suo indirizzo e la rete.</translation>
    </message>
    <message>
        <source>The directory at %1 sent a list this lobby cannot read.</source>
        <translation>L’elenco su %1 ha mandato una lista che questa lobby non sa leggere.</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::InternetPanel</name>
    <message>
        <source>part of a table's name</source>
        <translation>parte del nome di un tavolo</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Cerca:</translation>
    </message>
    <message>
        <source>No public table in the directory %1 right now.</source>
        <translation>Al momento nessun tavolo pubblico nell’elenco %1.</translation>
    </message>
    <message>
        <source>%1 of %2 public tables; type part of a name to find the others.</source>
        <translation>%1 di %2 tavoli pubblici; scrivi parte di un nome per trovare gli altri.</translation>
    </message>
    <message numerus="yes">
        <source>%n public table(s).</source>
        <translation>
            <numerusform>%n tavolo pubblico.</numerusform>
            <numerusform>%n tavoli pubblici.</numerusform>
        </translation>
    </message>
    <message>
        <source>No table directory is set.</source>
        <translation>Nessun elenco di tavoli impostato.</translation>
    </message>
    <message>
        <source>Asking the directory %1...</source>
        <translation>Interrogo l’elenco %1…</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::InternetTables</name>
    <message>
        <source>No table directory is set.</source>
        <translation>Nessun elenco di tavoli impostato.</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>nessuna risposta</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tavolo</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Giocatori</translation>
    </message>
    <message>
        <source>Spectators</source>
        <translation>Spettatori</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partita</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::Lobby</name>
    <message>
        <source>Choose a table in the list first.</source>
        <translation>Scegli prima un tavolo dall’elenco.</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::LobbyWindow</name>
    <message>
        <source>Local Network</source>
        <translation>Rete locale</translation>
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
        <translation>L&apos;elenco dei tavoli &quot;%1&quot; non è un indirizzo.</translation>
    </message>
</context>
<context>
    <name>quintara::app::Program</name>
    <message>
        <source>%1&apos;s table</source>
        <translation>Tavolo di %1</translation>
    </message>
</context>
</TS>
