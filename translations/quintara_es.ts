<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quintara</source>
        <translation>Acerca de Quintara</translation>
    </message>
    <message>
        <source>Written by the Quintara developers</source>
        <translation>Escrito por los desarrolladores de Quintara</translation>
    </message>
    <message>
        <source>Copyright ©</source>
        <translation>Copyright ©</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>No chat yet.</source>
        <translation>Aún no hay chat.</translation>
    </message>
    <message numerus="yes">
        <source>%n earlier chat lines skipped. </source>
        <translation>
            <numerusform>%n línea de chat anterior omitida. </numerusform>
            <numerusform>%n líneas de chat anteriores omitidas. </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BestRoundWindow</name>
    <message>
        <source>row %1</source>
        <translation>fila %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>columna %1</translation>
    </message>
    <message>
        <source>Best Round</source>
        <translation>Mejor ronda</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>%1 scored: %2</source>
        <extracomment>A player's name and the points of their round</extracomment>
        <translation>%1 ha sumado: %2</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>fila %1, columna %2: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n points</source>
        <translation>
            <numerusform>%1: %n punto</numerusform>
            <numerusform>%1: %n puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>Points of %1</source>
        <translation>Puntos de la %1</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Time: %1:%2</source>
        <translation>Tiempo: %1:%2</translation>
    </message>
    <message>
        <source>Replacement available: one card of this round may still go onto a square that already holds a card, and the card there leaves the grid.</source>
        <translation>Reemplazo disponible: una carta de esta ronda aún puede ir a una casilla ya ocupada, y la carta que había sale de la cuadrícula.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Points of row %1</source>
        <translation>Puntos de la fila %1</translation>
    </message>
    <message>
        <source>Points of column %1</source>
        <translation>Puntos de la columna %1</translation>
    </message>
    <message>
        <source>Total of this round</source>
        <translation>Total de esta ronda</translation>
    </message>
    <message>
        <source>Time left in the round</source>
        <translation>Tiempo restante de la ronda</translation>
    </message>
    <message>
        <source>Time bar</source>
        <translation>Barra de tiempo</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Ronda</translation>
    </message>
    <message>
        <source>Cards still to come in this round</source>
        <translation>Cartas que aún faltan en esta ronda</translation>
    </message>
    <message>
        <source>The card to place next</source>
        <translation>La próxima carta que colocar</translation>
    </message>
    <message>
        <source>Replacement available</source>
        <translation>Reemplazo disponible</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Welcome to Quintara</source>
        <translation>Bienvenido a Quintara</translation>
    </message>
    <message>
        <source>Your Turn.</source>
        <translation>Te toca.</translation>
    </message>
    <message>
        <source>%1's turn.</source>
        <translation>Le toca a %1.</translation>
    </message>
    <message>
        <source>Waiting for the table to place your card...</source>
        <translation>Esperando a que la mesa coloque tu carta…</translation>
    </message>
    <message>
        <source>Time is Up</source>
        <translation>Se acabó el tiempo</translation>
    </message>
    <message>
        <source>Time is up: your grid was not finished, so it scores nothing this round.</source>
        <translation>Se acabó el tiempo: tu cuadrícula no estaba terminada, así que no suma nada en esta ronda.</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Se acabó el tiempo.</translation>
    </message>
    <message>
        <source>Your grid is full. Waiting for %1.</source>
        <translation>Tu cuadrícula está llena. Esperando a %1.</translation>
    </message>
    <message>
        <source>Your grid is full. Waiting for the others.</source>
        <translation>Tu cuadrícula está llena. Esperando a los demás.</translation>
    </message>
    <message>
        <source>That square is taken: choose another.</source>
        <translation>Esa casilla está ocupada: elige otra.</translation>
    </message>
    <message>
        <source>The table is not answering...</source>
        <translation>La mesa no responde…</translation>
    </message>
    <message>
        <source>Round: 0 of 0</source>
        <translation>Ronda: 0 de 0</translation>
    </message>
    <message>
        <source>Cards Left: </source>
        <translation>Quedan: </translation>
    </message>
    <message>
        <source>Round: %1 of %2</source>
        <translation>Ronda: %1 de %2</translation>
    </message>
    <message>
        <source>Cards Left: %1</source>
        <translation>Quedan: %1</translation>
    </message>
    <message>
        <source>Waiting card: %1</source>
        <translation>Carta en espera: %1</translation>
    </message>
</context>
<context>
    <name>ChartLoader</name>
    <message>
        <source>The charts cannot be drawn: %1</source>
        <translation>No se pueden dibujar los gráficos: %1</translation>
    </message>
    <message>
        <source>The charts cannot be drawn: their part of the game is not installed.</source>
        <translation>No se pueden dibujar los gráficos: su parte del juego no está instalada.</translation>
    </message>
</context>
<context>
    <name>ChatController</name>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Clear Main Chat</source>
        <translation>Borrar el chat</translation>
    </message>
    <message>
        <source>Scroll Chat Off</source>
        <translation>Detener el chat</translation>
    </message>
    <message>
        <source>See ya!</source>
        <translation>¡Hasta luego!</translation>
    </message>
    <message>
        <source>Smilies</source>
        <translation>Emoticonos</translation>
    </message>
    <message>
        <source>Adds a smiley to the chat line</source>
        <translation>Añade un emoticono a la línea de chat</translation>
    </message>
    <message>
        <source>Cannot open Webpage</source>
        <translation>No se puede abrir la página web</translation>
    </message>
</context>
<context>
    <name>ChatEntry</name>
    <message>
        <source>Chat message</source>
        <translation>Mensaje de chat</translation>
    </message>
    <message>
        <source>A line for the table; Enter sends it</source>
        <translation>Una línea para la mesa; Intro la envía</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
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
        <translation>&lt;Cancelar&gt;</translation>
    </message>
    <message>
        <source>Doh</source>
        <translation>¡Ups!</translation>
    </message>
    <message>
        <source>Cough</source>
        <translation>Tos</translation>
    </message>
    <message>
        <source>Hello</source>
        <translation>Hola</translation>
    </message>
    <message>
        <source>Thank You</source>
        <translation>Gracias</translation>
    </message>
    <message>
        <source>Where have you been?</source>
        <translation>¿Dónde estabas?</translation>
    </message>
    <message>
        <source>Snoring</source>
        <translation>Ronquido</translation>
    </message>
    <message>
        <source>Sneezing</source>
        <translation>Estornudo</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Perdón</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenido</translation>
    </message>
    <message>
        <source>Yeehaa</source>
        <translation>¡Yija!</translation>
    </message>
    <message>
        <source>Yippee</source>
        <translation>¡Yupi!</translation>
    </message>
    <message>
        <source>Oh No</source>
        <translation>Oh, no</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Aplausos</translation>
    </message>
    <message>
        <source>Honk</source>
        <translation>Bocina</translation>
    </message>
    <message>
        <source>Oooh</source>
        <translation>Oooh</translation>
    </message>
    <message>
        <source>Razzberry</source>
        <translation>Pedorreta</translation>
    </message>
    <message>
        <source>Cheer</source>
        <translation>Vítores</translation>
    </message>
    <message>
        <source>Woman Laughing</source>
        <translation>Risa de mujer</translation>
    </message>
    <message>
        <source>Man Laughing</source>
        <translation>Risa de hombre</translation>
    </message>
    <message>
        <source>Crying</source>
        <translation>Llanto</translation>
    </message>
</context>
<context>
    <name>ClientSession</name>
    <message>
        <source>Loading Solo Game... Please wait.</source>
        <translation>Cargando partida en solitario… Espera, por favor.</translation>
    </message>
    <message>
        <source>the game cannot listen there</source>
        <translation>el juego no puede escuchar ahí</translation>
    </message>
    <message>
        <source>port %1</source>
        <translation>puerto %1</translation>
    </message>
    <message>
        <source>Loading Multi-player Game... Please wait.</source>
        <translation>Cargando partida multijugador… Espera, por favor.</translation>
    </message>
    <message>
        <source>%1 has a different version of the game than you.</source>
        <translation>%1 tiene una versión del juego distinta de la tuya.</translation>
    </message>
    <message>
        <source>You have a different version of the game than the host.</source>
        <translation>Tienes una versión del juego distinta de la del anfitrión.</translation>
    </message>
</context>
<context>
    <name>DailyDealControl</name>
    <message>
        <source>Play the &amp;Day's Deal</source>
        <translation>Jugar el reparto del &amp;día</translation>
    </message>
    <message>
        <source>The day's deal is a game of its own: play it once this game is over.</source>
        <translation>El reparto del día es una partida aparte: juégalo cuando termine esta partida.</translation>
    </message>
    <message>
        <source>The day's deal of %1: the same cards for every player today.</source>
        <translation>El reparto del día %1: hoy las mismas cartas para todos.</translation>
    </message>
    <message>
        <source>The day's deal of %1: you scored %2 points; the expert scores %3 on the same cards.</source>
        <translation>El reparto del día %1: has sumado %2 puntos; el experto suma %3 con las mismas cartas.</translation>
    </message>
    <message>
        <source>Your best on this deal before: %1.</source>
        <translation>Tu mejor resultado anterior con este reparto: %1.</translation>
    </message>
    <message>
        <source>Your best day's deal: %1 points on %2.</source>
        <translation>Tu mejor reparto del día: %1 puntos el %2.</translation>
    </message>
    <message>
        <source>Days played: %1; %2 days in a row.</source>
        <translation>Días jugados: %1; %2 días seguidos.</translation>
    </message>
    <message>
        <source>Days played: %1.</source>
        <translation>Días jugados: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadWindow</name>
    <message>
        <source>An Error has Occurred.</source>
        <translation>Se ha producido un error.</translation>
    </message>
    <message>
        <source>The Quintara Lobby is not installed. Once it is, open it from your desktop's menu of games, or click Play with Others here.</source>
        <translation>La sala de Quintara no está instalada. Cuando lo esté, ábrela desde el menú de juegos de tu escritorio o pulsa aquí Jugar con otros.</translation>
    </message>
    <message>
        <source>A game is under way. Close it and open the Quintara Lobby?</source>
        <translation>Hay una partida en curso. ¿Cerrarla y abrir la sala de Quintara?</translation>
    </message>
    <message>
        <source>Quintara Lobby</source>
        <translation>Sala de Quintara</translation>
    </message>
    <message>
        <source>Play Quintara with others: the Quintara Lobby finds the tables on your network and starts the game for you.</source>
        <translation>Juega a Quintara con otros: la sala de Quintara encuentra las mesas de tu red e inicia el juego por ti.</translation>
    </message>
    <message>
        <source>Download And Install The Quintara Lobby</source>
        <translation>Descargar e instalar la sala de Quintara</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Detener la descarga</translation>
    </message>
    <message>
        <source>To go on with this game against Klot, without other players, click the button below.</source>
        <translation>Para seguir esta partida contra Klot, sin otros jugadores, pulsa el botón de abajo.</translation>
    </message>
    <message>
        <source>Play Solo Game</source>
        <translation>Jugar en solitario</translation>
    </message>
    <message>
        <source>Note: a solo game runs on this computer alone. It talks only to itself, over the computer's loopback connection, so it needs no internet connection and no change to your firewall.</source>
        <translation>Nota: una partida en solitario se ejecuta solo en este ordenador. Solo habla consigo misma, por la conexión de bucle local del ordenador, así que no necesita internet ni cambios en tu cortafuegos.</translation>
    </message>
    <message>
        <source>Play with Others</source>
        <translation>Jugar con otros</translation>
    </message>
</context>
<context>
    <name>GameClient</name>
    <message>
        <source>Start Game</source>
        <translation>Iniciar partida</translation>
    </message>
    <message>
        <source>The table is not answering. Your placements wait for it; if it stays silent, reconnect or join another table.</source>
        <translation>La mesa no responde. Tus jugadas la esperan; si sigue callada, reconéctate o únete a otra mesa.</translation>
    </message>
    <message>
        <source>The table answers again.</source>
        <translation>La mesa vuelve a responder.</translation>
    </message>
    <message>
        <source>You are not connected</source>
        <translation>No estás conectado</translation>
    </message>
    <message>
        <source>No round has been scored yet.</source>
        <translation>Aún no se ha puntuado ninguna ronda.</translation>
    </message>
    <message>
        <source>Someone at this table is already called %1, so you play as %2 here.</source>
        <translation>En esta mesa ya hay alguien llamado %1, así que aquí juegas como %2.</translation>
    </message>
</context>
<context>
    <name>GameLauncher</name>
    <message>
        <source>The game program "%1" is neither beside the lobby nor on your PATH.</source>
        <translation>El programa del juego «%1» no está junto a la sala ni en tu PATH.</translation>
    </message>
    <message>
        <source>The game program "%1" is missing or cannot be run.</source>
        <translation>El programa del juego «%1» falta o no se puede ejecutar.</translation>
    </message>
    <message>
        <source>The game program "%1" could not be started: %2</source>
        <translation>No se pudo iniciar el programa del juego «%1»: %2</translation>
    </message>
</context>
<context>
    <name>GameOptionsDialog</name>
    <message>
        <source>List this table publicly</source>
        <translation>Mostrar esta mesa públicamente</translation>
    </message>
    <message>
        <source>Players beyond your network find the table in their lobby&apos;s Internet list while it runs</source>
        <translation>Los jugadores de fuera de tu red encuentran la mesa en la lista de Internet de su sala mientras está abierta</translation>
    </message>
    <message>
        <source>Game Start</source>
        <translation>Inicio de partida</translation>
    </message>
    <message>
        <source>GAME OPTIONS</source>
        <translation>OPCIONES DE PARTIDA</translation>
    </message>
    <message>
        <source>Rounds Per Game: </source>
        <translation>Rondas: </translation>
    </message>
    <message>
        <source>Rounds Per Game</source>
        <translation>Rondas por partida</translation>
    </message>
    <message>
        <source>Up and Down change it</source>
        <translation>Arriba y Abajo lo cambian</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>Iniciar partida</translation>
    </message>
</context>
<context>
    <name>GameResults</name>
    <message>
        <source>You have started a game.</source>
        <translation>Has iniciado una partida.</translation>
    </message>
    <message>
        <source>%1 has started a game.</source>
        <translation>%1 ha iniciado una partida.</translation>
    </message>
    <message>
        <source>Round is Over</source>
        <translation>Ronda terminada</translation>
    </message>
    <message>
        <source>Due to a tie, the game will continue.</source>
        <translation>Por empate, la partida continúa.</translation>
    </message>
    <message>
        <source>You have Won the Game!</source>
        <translation>¡Has ganado la partida!</translation>
    </message>
    <message>
        <source>%1 has Won the Game!</source>
        <translation>¡%1 ha ganado la partida!</translation>
    </message>
    <message>
        <source>Nobody has Won the Game.</source>
        <translation>Nadie ha ganado la partida.</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>¡Fin de la partida!</translation>
    </message>
    <message>
        <source>Your Turn.</source>
        <translation>Te toca.</translation>
    </message>
</context>
<context>
    <name>GameSummaryWindow</name>
    <message>
        <source>1st</source>
        <translation>1.º</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.º</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.º</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>R%1</source>
        <translation>R%1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>Ronda %1</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>Overview</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Quintara is a card game of poker hands laid out on a grid of five by five squares. Every player at the table fills a grid of their own with the same 26 cards, dealt in the same order, all at the same time and each at their own pace. Once a grid is full, its five rows and five columns are scored as five-card poker hands: the better the hands, the more points.</source>
        <translation>Quintara es un juego de cartas de jugadas de póquer dispuestas en una cuadrícula de cinco por cinco casillas. Cada jugador de la mesa llena su propia cuadrícula con las mismas 26 cartas, repartidas en el mismo orden, todos a la vez y cada uno a su ritmo. Cuando una cuadrícula está llena, sus cinco filas y cinco columnas se puntúan como jugadas de póquer de cinco cartas: cuanto mejores las jugadas, más puntos.</translation>
    </message>
    <message>
        <source>A game runs over a number of rounds, five unless the hosting player chooses otherwise, and each round gives two minutes of placing time. The highest total after the last round wins.</source>
        <translation>Una partida dura varias rondas, cinco salvo que el anfitrión elija otra cosa, y cada ronda da dos minutos para colocar. Gana el total más alto tras la última ronda.</translation>
    </message>
    <message>
        <source>Play alone against the computer player Klot, or sit at a table with up to five other players while up to three more watch as spectators. Around the table you will find a chat, nine phrase buttons, twenty chatter sounds, a tally of your results against the players you follow, and a window that shows the best grid of every round.</source>
        <translation>Juega solo contra el jugador informático Klot o siéntate a una mesa con hasta otros cinco jugadores mientras hasta tres más miran como espectadores. Alrededor de la mesa encontrarás un chat, nueve botones de frases, veinte sonidos de charla, un balance de tus resultados contra los jugadores que sigues y una ventana que muestra la mejor cuadrícula de cada ronda.</translation>
    </message>
    <message>
        <source>The buttons on the left lead to the other pages of this help: how to connect, how a round is played, how hands are scored, what the menus do, the keys, where your files are kept, the history of the game and its license.</source>
        <translation>Los botones de la izquierda llevan a las demás páginas de esta ayuda: cómo conectarse, cómo se juega una ronda, cómo se puntúan las jugadas, qué hacen los menús, las teclas, dónde se guardan tus archivos, la historia del juego y su licencia.</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Playing solo</source>
        <translation>Jugar en solitario</translation>
    </message>
    <message>
        <source>Started on its own, Quintara plays a solo game on your computer: it hosts its own table and seats the computer player Klot beside you. Press the Start Game button (or File, Start Game) to begin. A solo game works offline: it talks to its own table only over your computer's loopback connection, which no other computer can reach, so it needs no internet connection and no change to your firewall.</source>
        <translation>Iniciado por sí solo, Quintara juega una partida en solitario en tu ordenador: crea su propia mesa y sienta al jugador informático Klot a tu lado. Pulsa el botón Iniciar partida (o Archivo, Iniciar partida) para empezar. Una partida en solitario funciona sin conexión: solo habla con su mesa por la conexión de bucle local de tu ordenador, que ningún otro ordenador puede alcanzar, así que no necesita internet ni cambios en tu cortafuegos.</translation>
    </message>
    <message>
        <source>Playing with others</source>
        <translation>Jugar con otros</translation>
    </message>
    <message>
        <source>Games with other players are reached through the Quintara Lobby. File, Play with Others opens the lobby window, which starts the lobby (after asking, if a game is under way) and, where this copy of the game can check the installer, downloads and installs it; the window also offers itself once, at your first solo game. The lobby lists the tables on your local network, and any other table you add by its address, and starts Quintara with your name, the address of the host and whether you host the table yourself.</source>
        <translation>A las partidas con otros jugadores se llega por la sala de Quintara. Archivo, Jugar con otros abre la ventana de la sala, que inicia la sala (preguntando antes si hay una partida en curso) y, donde esta copia del juego puede comprobar el instalador, la descarga e instala; la ventana también se ofrece una vez, en tu primera partida en solitario. La sala muestra las mesas de tu red local y cualquier otra mesa que añadas por su dirección, e inicia Quintara con tu nombre, la dirección del anfitrión y si eres tú quien crea la mesa.</translation>
    </message>
    <message>
        <source>Hosting a table</source>
        <translation>Crear una mesa</translation>
    </message>
    <message>
        <source>The host's game accepts the other players on TCP port 7772. A firewall or router in front of the host must let incoming connections on that port through, or nobody can join. The table also answers the lobbies' searches on UDP port 7772; a firewall that holds those back keeps the table out of their lists. The host is usually the first player in the list; only the host starts games, chooses the number of rounds and can remove players.</source>
        <translation>El juego del anfitrión acepta a los demás jugadores en el puerto TCP 7772. Un cortafuegos o router delante del anfitrión debe dejar pasar las conexiones entrantes en ese puerto, o nadie podrá unirse. La mesa también responde a las búsquedas de las salas en el puerto UDP 7772; un cortafuegos que las retenga deja la mesa fuera de sus listas. El anfitrión suele ser el primer jugador de la lista; solo él inicia partidas, elige el número de rondas y puede expulsar jugadores.</translation>
    </message>
    <message>
        <source>A table can also run without any window: the program &lt;b&gt;quintara-host&lt;/b&gt; hosts a table on a server or a spare computer, and the first player to connect holds the host's rights.</source>
        <translation>Una mesa también puede funcionar sin ventana: el programa &lt;b&gt;quintara-host&lt;/b&gt; crea una mesa en un servidor o en un ordenador libre, y el primer jugador que se conecta tiene los derechos de anfitrión.</translation>
    </message>
    <message>
        <source>When the host leaves</source>
        <translation>Cuando el anfitrión se va</translation>
    </message>
    <message>
        <source>The host holds the table. If the hosting player disconnects or closes the game, the game ends for everyone at the table.</source>
        <translation>El anfitrión sostiene la mesa. Si se desconecta o cierra el juego, la partida termina para todos en la mesa.</translation>
    </message>
    <message>
        <source>Game Play</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>In every round each player gets the same cards in the same order: 25 cards to fill the grid, plus one extra card that must replace a card already on the board. The card to place is shown beside your grid; click an empty square to put it there. Nobody waits for a turn: everyone places at their own pace, and the status line under the card says "Your Turn." for as long as you can place.</source>
        <translation>En cada ronda, cada jugador recibe las mismas cartas en el mismo orden: 25 cartas para llenar la cuadrícula y una carta más que debe reemplazar una carta ya colocada. La carta que colocar aparece junto a tu cuadrícula; pulsa una casilla vacía para ponerla ahí. Nadie espera turno: cada uno coloca a su ritmo, y la línea de estado bajo la carta dice «Te toca.» mientras puedas colocar.</translation>
    </message>
    <message>
        <source>The replacement</source>
        <translation>El reemplazo</translation>
    </message>
    <message>
        <source>While this marker shows under the waiting card, your replacement is still to be made: once in every round, click a square that already holds a card, and the waiting card takes its place while the old one leaves the grid. You may do this with any of the 26 cards, but only once; the marker then goes away. Your grid does not count as finished until you have replaced a card, so the last card of a round always goes onto a full square if you have not.</source>
        <translation>Mientras esta marca aparezca bajo la carta en espera, tu reemplazo está pendiente: una vez por ronda, pulsa una casilla que ya tenga una carta, y la carta en espera ocupa su lugar mientras la antigua sale de la cuadrícula. Puedes hacerlo con cualquiera de las 26 cartas, pero solo una vez; luego la marca desaparece. Tu cuadrícula no cuenta como terminada hasta que hayas reemplazado una carta, así que la última carta de una ronda siempre va a una casilla ocupada si no lo has hecho.</translation>
    </message>
    <message>
        <source>Ten hands</source>
        <translation>Diez jugadas</translation>
    </message>
    <message>
        <source>When your grid is full and the replacement made, it is scored as ten poker hands: five down and five across. The Scoring page lists the points. The status line then says whom you are waiting for.</source>
        <translation>Cuando tu cuadrícula está llena y el reemplazo hecho, se puntúa como diez jugadas de póquer: cinco en vertical y cinco en horizontal. La página Puntuación muestra los puntos. La línea de estado dice entonces a quién esperas.</translation>
    </message>
    <message>
        <source>The clock</source>
        <translation>El reloj</translation>
    </message>
    <message>
        <source>Each round gives 120 seconds of placing time. The clock above the waiting card counts them down with a bar that runs from green to red; the time turns red for the last 20 seconds, and ticks at 20, at 15 and in each of the last ten. When it runs out, placing ends for everybody: the chat says "Time is up", and the squares you had not filled are marked like this one:</source>
        <translation>Cada ronda da 120 segundos para colocar. El reloj sobre la carta en espera los descuenta con una barra que va del verde al rojo; el tiempo se vuelve rojo en los últimos 20 segundos y suena a los 20, a los 15 y en cada uno de los últimos diez. Cuando se agota, se acaba la colocación para todos: el chat dice «Se acabó el tiempo», y las casillas que no habías llenado se marcan como esta:</translation>
    </message>
    <message>
        <source>A grid that is not finished when the time runs out scores nothing for that round. The round ends when every player has finished or the time is up; then everyone sees the results and the best grid of the round, which opens beside the table, and the next round begins ten seconds later.</source>
        <translation>Una cuadrícula sin terminar al acabarse el tiempo no suma nada en esa ronda. La ronda termina cuando todos los jugadores han terminado o se acaba el tiempo; entonces todos ven los resultados y la mejor cuadrícula de la ronda, que se abre junto a la mesa, y la siguiente ronda empieza diez segundos después.</translation>
    </message>
    <message>
        <source>Rounds and the winner</source>
        <translation>Rondas y ganador</translation>
    </message>
    <message>
        <source>The host decides how many rounds a game has, from 1 to 10. Your total is the sum of your round scores, and the player with the highest total after the last round wins. When players share the lead, extra rounds are played until one of them leads alone. At the end of the game a summary shows the standings with every round's points; New Game starts the next one (for the host), and Close or Escape puts the summary away.</source>
        <translation>El anfitrión decide cuántas rondas tiene una partida, de 1 a 10. Tu total es la suma de tus puntos de ronda, y gana el jugador con el total más alto tras la última ronda. Si varios comparten el liderato, se juegan rondas extra hasta que uno lidere solo. Al final de la partida, un resumen muestra la clasificación con los puntos de cada ronda; Nueva partida inicia la siguiente (para el anfitrión), y Cerrar o Escape retira el resumen.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>You receive the following points for hands made (American Scoring System). Each of the ten lines of your grid, the five rows and the five columns, counts as one five-card hand; a line with none of these hands scores nothing.</source>
        <translation>Recibes los siguientes puntos por las jugadas formadas (sistema de puntuación americano). Cada una de las diez líneas de tu cuadrícula, las cinco filas y las cinco columnas, cuenta como una jugada de cinco cartas; una línea sin ninguna de estas jugadas no suma nada.</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Jugada</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>For example</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>The order of the cards in a line does not matter. An ace counts high or low in a straight (ten to ace, or ace to five), and a royal flush is the straight flush from ten to ace.</source>
        <translation>El orden de las cartas en una línea no importa. Un as cuenta alto o bajo en una escalera (del diez al as, o del as al cinco), y la escalera real es la escalera de color del diez al as.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>-Game Start</source>
        <translation>-Inicio de partida</translation>
    </message>
    <message>
        <source>File, Start Game (or the START GAME button) lets the host choose the number of rounds, from 1 to 10, with the arrows of Rounds Per Game, and starts the game. The number is kept for the next game. Starting again during a game starts a new one at once.</source>
        <translation>Archivo, Iniciar partida (o el botón INICIAR PARTIDA) permite al anfitrión elegir el número de rondas, de 1 a 10, con las flechas de Rondas por partida, e inicia la partida. El número se guarda para la siguiente partida. Iniciar de nuevo durante una partida empieza otra al momento.</translation>
    </message>
    <message>
        <source>-Just Watch</source>
        <translation>-Solo mirar</translation>
    </message>
    <message>
        <source>Options, Just Watch steps back from your grid: the game goes on without you and you watch, while the computer may place your cards. Choose it again to play again. A pair of eyes beside a name shows who is watching. The host can set and unset Just Watch for any player by right-clicking the player's name, and can remove a player from the game there too.</source>
        <translation>Opciones, Solo mirar te aparta de tu cuadrícula: la partida sigue sin ti y tú miras, mientras el ordenador puede colocar tus cartas. Elígelo de nuevo para volver a jugar. Unos ojos junto a un nombre muestran quién está mirando. El anfitrión puede activar y desactivar Solo mirar para cualquier jugador pulsando su nombre con el botón derecho, y ahí también puede expulsar a un jugador de la partida.</translation>
    </message>
    <message>
        <source>-Bot Speed</source>
        <translation>-Velocidad del bot</translation>
    </message>
    <message>
        <source>Options, Bot Speed sets how fast computer players place their cards: Slow (every two seconds), Normal (every second) or Fast (twice a second). Only the host's choice counts.</source>
        <translation>Opciones, Velocidad del bot fija lo rápido que los jugadores informáticos colocan sus cartas: Lenta (cada dos segundos), Normal (cada segundo) o Rápida (dos veces por segundo). Solo cuenta la elección del anfitrión.</translation>
    </message>
    <message>
        <source>-Bot Skill</source>
        <translation>-Nivel del bot</translation>
    </message>
    <message>
        <source>Options, Bot Skill chooses how computer players place their cards: Classic plays Klot's own fixed rules; Expert weighs every square against the cards still to come, with values learned from many games, and is much harder to beat. Only the host's choice counts, and it applies from the next card on.</source>
        <translation>Opciones, Nivel del bot elige cómo colocan sus cartas los jugadores informáticos: Clásico sigue las reglas fijas de Klot; Experto sopesa cada casilla frente a las cartas que faltan, con valores aprendidos en muchas partidas, y es mucho más difícil de vencer. Solo cuenta la elección del anfitrión, y se aplica desde la siguiente carta.</translation>
    </message>
    <message>
        <source>-Cards and Table</source>
        <translation>-Cartas y mesa</translation>
    </message>
    <message>
        <source>-Sounds</source>
        <translation>-Sonidos</translation>
    </message>
    <message>
        <source>Options, Play Sounds switches the game's own sounds: a new card, placing and replacing, the last seconds of the clock, the end of a round and the winner. Play Chatter Sounds switches the sounds other players send with the note button. Turn Sound chooses between the Classic and the New sound for the arrival of your next card.</source>
        <translation>Opciones, Reproducir sonidos activa los sonidos del juego: carta nueva, colocar y reemplazar, los últimos segundos del reloj, el final de una ronda y el ganador. Reproducir sonidos de charla activa los sonidos que envían otros jugadores con el botón de la nota. Sonido de turno elige entre el sonido Clásico y el Nuevo para la llegada de tu próxima carta.</translation>
    </message>
    <message>
        <source>-Chat/Action Text</source>
        <translation>-Texto de chat y acciones</translation>
    </message>
    <message>
        <source>-Screen Location</source>
        <translation>-Posición en pantalla</translation>
    </message>
    <message>
        <source>The game remembers where its windows were and how large, and always opens them on a screen. Make the main window larger and the table grows with it; make it smaller, down to about 640 by 460, and the table shrinks. Options, Reset Screen Location puts the main window back in the top left corner at its first size, and the best-round window back in its first place the next time it opens. The best-round window never opens over your own grid: where it would, it opens beside the table instead.</source>
        <translation>El juego recuerda dónde estaban sus ventanas y su tamaño, y siempre las abre en una pantalla. Agranda la ventana principal y la mesa crece con ella; achícala, hasta unos 640 por 460, y la mesa se encoge. Opciones, Restablecer posición devuelve la ventana principal a la esquina superior izquierda con su tamaño inicial, y la ventana de la mejor ronda a su lugar inicial la próxima vez que se abra. La ventana de la mejor ronda nunca se abre sobre tu cuadrícula: donde lo haría, se abre junto a la mesa.</translation>
    </message>
    <message>
        <source>-Phrase Buttons</source>
        <translation>-Botones de frases</translation>
    </message>
    <message>
        <source>The nine buttons P1 to P9 above the chat post a phrase to the table with one click; rest the pointer on a button to see its phrase. The note button beside them plays one of twenty chatter sounds on every player's computer.</source>
        <translation>Los nueve botones P1 a P9 sobre el chat envían una frase a la mesa con un clic; deja el puntero sobre un botón para ver su frase. El botón de la nota a su lado reproduce uno de veinte sonidos de charla en el ordenador de cada jugador.</translation>
    </message>
    <message>
        <source>-Tally List</source>
        <translation>-Balance</translation>
    </message>
    <message>
        <source>View, View Tally shows your record: games played, games won and your highest round score, and for every player you follow the games you played together and who won them, in total and since the game started. Tick the players you want to follow; the tally is kept between games.</source>
        <translation>Ver, Ver balance muestra tu historial: partidas jugadas, partidas ganadas y tu mejor puntuación de ronda, y para cada jugador que sigues las partidas que jugasteis juntos y quién las ganó, en total y desde que empezó el juego. Marca los jugadores que quieres seguir; el balance se guarda entre partidas.</translation>
    </message>
    <message>
        <source>-Spy List</source>
        <translation>-Lista de espectadores</translation>
    </message>
    <message>
        <source>Up to three people can watch a table without playing; they are called spies. View, Spy List shows who is watching.</source>
        <translation>Hasta tres personas pueden mirar una mesa sin jugar; se les llama espías. Ver, Lista de espectadores muestra quién está mirando.</translation>
    </message>
    <message>
        <source>-Phrase List</source>
        <translation>-Lista de frases</translation>
    </message>
    <message>
        <source>View, Phrase List opens the phrase editor, where you write your own phrases for the nine phrase buttons. Start a phrase with /me to post it as an action. Your phrases are kept for the next game.</source>
        <translation>Ver, Lista de frases abre el editor de frases, donde escribes tus propias frases para los nueve botones. Empieza una frase con /me para publicarla como acción. Tus frases se guardan para la siguiente partida.</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <translation>Versión %1 – %2</translation>
    </message>
    <message>
        <source>MMMM d, yyyy</source>
        <extracomment>How the release date is written (QDate format; month names follow the game's language)</extracomment>
        <translation>d 'de' MMMM 'de' yyyy</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>&lt;li&gt;First version of Quintara for Linux desktops, written in C++ with Qt 6.&lt;/li&gt;&lt;li&gt;The rules: 26 cards to a grid of five by five, one replacement in every round, ten poker hands scored with the American Scoring System, a 120-second clock, 1 to 10 rounds, extra rounds to break a tie.&lt;/li&gt;&lt;li&gt;One program is both the player's window and the host of the table: up to six players and three spectators over TCP port 7772, and solo games against the computer player Klot.&lt;/li&gt;&lt;li&gt;Two skills for the computer players: Classic, Klot's own fixed rules, and Expert, which weighs every square against the cards still unseen with values learned from many games of its own (Options, Bot Skill).&lt;/li&gt;&lt;li&gt;Table talk: a chat with actions, links and smilies, its text size and colour; nine phrase buttons with phrases of your own; twenty chatter sounds and the game's own sounds, each with a switch.&lt;/li&gt;&lt;li&gt;Your settings kept from one game to the next: window places and sizes, chat size and colour, rounds, bot speed and skill, sounds and phrases.&lt;/li&gt;&lt;li&gt;The tally: your games, wins and best round, and your record against every player you follow, kept in a compressed file that a crash cannot tear.&lt;/li&gt;&lt;li&gt;quintara-lobby, which finds the tables on the local network and hosts, joins or starts a solo game with one click.&lt;/li&gt;&lt;li&gt;quintara-host, a table without a window for servers and spare computers, with a choice of bot speed and skill.&lt;/li&gt;&lt;li&gt;Every picture of the game, from the cards to the felt, painted by the game's own code, sharp at any screen scale; every sound made by the game's own scripts.&lt;/li&gt;&lt;li&gt;The main window and its menus, the game options and the best round of every round; one game per user, a second start brings the first one forward.&lt;/li&gt;&lt;li&gt;This help, the About window, and the lobby window. A downloaded lobby installer only runs when its checksum matches the one the game was built with.&lt;/li&gt;&lt;li&gt;A Debian package: the game in the desktop's menu and the software centre with its own icons, manual pages, and a service that runs quintara-host as a table for friends.&lt;/li&gt;</source>
        <extracomment>The list of what the release brings, in HTML</extracomment>
        <translation>&lt;li&gt;Primera versión de Quintara para escritorios Linux, escrita en C++ con Qt 6.&lt;/li&gt;&lt;li&gt;Las reglas: 26 cartas en una cuadrícula de cinco por cinco, un reemplazo en cada ronda, diez jugadas de póquer puntuadas con el sistema americano, un reloj de 120 segundos, de 1 a 10 rondas y rondas extra para desempatar.&lt;/li&gt;&lt;li&gt;Un solo programa es a la vez la ventana del jugador y el anfitrión de la mesa: hasta seis jugadores y tres espectadores por el puerto TCP 7772, y partidas en solitario contra el jugador informático Klot.&lt;/li&gt;&lt;li&gt;Dos niveles para los jugadores informáticos: Clásico, las reglas fijas de Klot, y Experto, que sopesa cada casilla frente a las cartas aún no vistas con valores aprendidos en muchas partidas propias (Opciones, Nivel del bot).&lt;/li&gt;&lt;li&gt;Charla de mesa: un chat con acciones, enlaces y emoticonos, su tamaño y color de texto; nueve botones de frases con tus propias frases; veinte sonidos de charla y los sonidos del juego, cada uno con su interruptor.&lt;/li&gt;&lt;li&gt;Tu configuración se conserva de una partida a otra: posición y tamaño de las ventanas, tamaño y color del chat, rondas, velocidad y nivel del bot, sonidos y frases.&lt;/li&gt;&lt;li&gt;El balance: tus partidas, victorias y mejor ronda, y tu historial contra cada jugador que sigues, en un archivo comprimido que un fallo no puede romper.&lt;/li&gt;&lt;li&gt;quintara-lobby, que encuentra las mesas de la red local y crea, se une o inicia una partida en solitario con un clic.&lt;/li&gt;&lt;li&gt;quintara-host, una mesa sin ventana para servidores y ordenadores libres, con velocidad y nivel del bot a elegir.&lt;/li&gt;&lt;li&gt;Cada imagen del juego, de las cartas al tapete, pintada por el propio código del juego, nítida a cualquier escala de pantalla; cada sonido creado por los propios scripts del juego.&lt;/li&gt;&lt;li&gt;La ventana principal y sus menús, las opciones de partida y la mejor ronda de cada ronda; un juego por usuario, y un segundo inicio trae el primero al frente.&lt;/li&gt;&lt;li&gt;Esta ayuda, la ventana Acerca de y la ventana de la sala. Un instalador de la sala descargado solo se ejecuta si su suma de comprobación coincide con la que se usó al compilar el juego.&lt;/li&gt;&lt;li&gt;Un paquete Debian: el juego en el menú del escritorio y en el centro de software con sus propios iconos, páginas de manual y un servicio que ejecuta quintara-host como mesa para amigos.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>License Agreement </source>
        <translation>Acuerdo de licencia </translation>
    </message>
    <message>
        <source>Copyright &amp;copy; 2026 The Quintara developers</source>
        <translation>Copyright &amp;copy; 2026 Los desarrolladores de Quintara</translation>
    </message>
    <message>
        <source>Quintara is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.</source>
        <translation>Quintara es software libre: puedes redistribuirlo y/o modificarlo según los términos de la Licencia Pública General de GNU publicada por la Free Software Foundation, ya sea la versión 3 de la licencia o (a tu elección) cualquier versión posterior.</translation>
    </message>
    <message>
        <source>Quintara is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.</source>
        <translation>Quintara se distribuye con la esperanza de que sea útil, pero SIN NINGUNA GARANTÍA; ni siquiera la garantía implícita de COMERCIABILIDAD o IDONEIDAD PARA UN PROPÓSITO PARTICULAR. Consulta la Licencia Pública General de GNU para más detalles.</translation>
    </message>
    <message>
        <source>The license follows in full. It also comes with the game in the file LICENSE, and is published at &lt;a href="https://www.gnu.org/licenses/"&gt;https://www.gnu.org/licenses/&lt;/a&gt;.</source>
        <translation>A continuación va la licencia completa (en su original inglés). También viene con el juego en el archivo LICENSE y está publicada en &lt;a href="https://www.gnu.org/licenses/"&gt;https://www.gnu.org/licenses/&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Quintara keeps two files of yours, both in one folder:</source>
        <translation>Quintara guarda dos archivos tuyos, ambos en una misma carpeta:</translation>
    </message>
    <message>
        <source>Your tally (View, View Tally): games, wins and best round, and your record against each player you follow. It is compressed, and saved in a way that a crash cannot tear.</source>
        <translation>Tu balance (Ver, Ver balance): partidas, victorias y mejor ronda, y tu historial contra cada jugador que sigues. Está comprimido y se guarda de forma que un fallo no pueda romperlo.</translation>
    </message>
    <message>
        <source>A copy of the game in a folder of its own, such as a build, keeps the files beside the program when it may write there; an installed game keeps them in your data folder (~/.local/share/Quintara). The variable QUINTARA_DATA names another folder. A lobby installer downloaded by the lobby window is saved in the same folder.</source>
        <translation>Una copia del juego en su propia carpeta, como una compilación, guarda los archivos junto al programa cuando puede escribir allí; un juego instalado los guarda en tu carpeta de datos (~/.local/share/Quintara). La variable QUINTARA_DATA indica otra carpeta. Un instalador de la sala descargado por la ventana de la sala se guarda en la misma carpeta.</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>Escalera real</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Escalera de color</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Póquer</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Escalera</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>Doble pareja</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Pareja</translation>
    </message>
    <message>
        <source>Keys and Screen Readers</source>
        <translation>Teclas y lectores de pantalla</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>Your settings, in the section [Quintara]: where the windows were and how large, the chat's text size and colour, the rounds per game, bot speed and skill, the turn sound, the sound switches, the look of the cards and the table, your language and your phrases. It is a plain text file; other programs may keep sections of their own in it, and Quintara leaves those alone. The game saves it with every change you make in a menu and when you close it.</source>
        <translation>Tu configuración, en la sección [Quintara]: posición y tamaño de las ventanas, tamaño y color del texto del chat, rondas por partida, velocidad y nivel del bot, sonido de turno, interruptores de sonido, aspecto de las cartas y la mesa, tu idioma y tus frases. Es un archivo de texto simple; otros programas pueden guardar en él sus propias secciones, y Quintara no las toca. El juego lo guarda con cada cambio que haces en un menú y al cerrarlo.</translation>
    </message>
    <message>
        <source>Options, Cards, Four-Colour Deck paints diamonds blue and clubs green, so no two suits share a colour; Card Back chooses a blue, red or green back. Options, Table chooses a Normal, Dark or High Contrast table (plain black felt, white edges round the squares and score boxes, bright text), and Felt the colour of the cloth: green, blue or red. The choice shows at once, on the best-round window too, and is kept for the next game.</source>
        <translation>Opciones, Cartas, Baraja de cuatro colores pinta los diamantes de azul y los tréboles de verde, para que no haya dos palos del mismo color; Reverso elige un reverso azul, rojo o verde. Opciones, Mesa elige una mesa Normal, Oscura o de Alto contraste (tapete negro liso, bordes blancos alrededor de casillas y marcadores, texto brillante), y Tapete el color del paño: verde, azul o rojo. La elección se ve al momento, también en la ventana de la mejor ronda, y se guarda para la siguiente partida.</translation>
    </message>
    <message>
        <source>Type in the line under the chat and press Enter to talk to the table. A line that starts with /me is posted as an action, and web addresses become links. The smiley button beside the line adds smilies. Text Colour and Text Size choose how your chat looks, Scroll Chat Off (Ctrl+S) holds the chat still so you can read back, and Clear Main Chat empties it.</source>
        <translation>Escribe en la línea bajo el chat y pulsa Intro para hablar con la mesa. Una línea que empieza por /me se publica como acción, y las direcciones web se convierten en enlaces. El botón de emoticonos junto a la línea añade emoticonos. Color del texto y Tamaño del texto eligen el aspecto de tu chat, Detener el chat (Ctrl+S) lo deja quieto para que puedas releer, y Borrar el chat lo vacía.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Copyright ©</source>
        <translation>Copyright ©</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>by the Quintara developers</source>
        <extracomment>Under the game's name in the help's side panel</extracomment>
        <translation>por los desarrolladores de Quintara</translation>
    </message>
</context>
<context>
    <name>KeysHelp</name>
    <message>
        <source>Keys and Screen Readers</source>
        <translation>Teclas y lectores de pantalla</translation>
    </message>
    <message>
        <source>The whole game can be played from the keyboard, and a screen reader such as Orca hears everything a round needs: where each card lies, the card to place, the clock and the results.</source>
        <translation>Todo el juego se puede jugar con el teclado, y un lector de pantalla como Orca oye todo lo que una ronda necesita: dónde está cada carta, la carta que colocar, el reloj y los resultados.</translation>
    </message>
    <message>
        <source>Placing cards</source>
        <translation>Colocar cartas</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>From the chat line, the next stop is the grid.</source>
        <translation>Desde la línea de chat, la siguiente parada es la cuadrícula.</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Goes to the grid from anywhere in the window.</source>
        <translation>Va a la cuadrícula desde cualquier parte de la ventana.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>Move the yellow frame from square to square.</source>
        <translation>Mueven el marco amarillo de casilla en casilla.</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Inicio, Fin</translation>
    </message>
    <message>
        <source>Go to the first or last square of the row.</source>
        <translation>Van a la primera o última casilla de la fila.</translation>
    </message>
    <message>
        <source>Enter, Space</source>
        <translation>Intro, Espacio</translation>
    </message>
    <message>
        <source>Place the waiting card on the framed square. On a square that already holds a card this uses the round's replacement: the new card takes the square and the old one leaves the grid.</source>
        <translation>Colocan la carta en espera en la casilla enmarcada. En una casilla ya ocupada esto usa el reemplazo de la ronda: la carta nueva ocupa la casilla y la antigua sale de la cuadrícula.</translation>
    </message>
    <message>
        <source>Letters typed while the grid has the focus go to the chat line, so you can talk to the table at any time.</source>
        <translation>Las letras que escribes con el foco en la cuadrícula van a la línea de chat, así que puedes hablar con la mesa en cualquier momento.</translation>
    </message>
    <message>
        <source>Around the table</source>
        <translation>Alrededor de la mesa</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Start a new game (the hosting player): Up and Down choose the rounds, Enter starts.</source>
        <translation>Inicia una partida nueva (el anfitrión): Arriba y Abajo eligen las rondas, Intro empieza.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit. During a game you are asked first.</source>
        <translation>Salir. Durante una partida se te pregunta antes.</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Go to the chat line.</source>
        <translation>Va a la línea de chat.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Mayús+Tab</translation>
    </message>
    <message>
        <source>Move round the table: the grid, START GAME, the phrase buttons and the chatter sounds, the smiley button, the chat and the chat line.</source>
        <translation>Recorren la mesa: la cuadrícula, INICIAR PARTIDA, los botones de frases y los sonidos de charla, el botón de emoticonos, el chat y la línea de chat.</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Open the Best Round window of the last round; Escape closes it.</source>
        <translation>Abre la ventana Mejor ronda de la última ronda; Escape la cierra.</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Say where the game stands: the round, the time left, the card to place, the cards left, the replacement and everyone's total.</source>
        <translation>Dice cómo va la partida: la ronda, el tiempo restante, la carta que colocar, las cartas restantes, el reemplazo y el total de cada uno.</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Say the last chat line again.</source>
        <translation>Repite la última línea de chat.</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>This help.</source>
        <translation>Esta ayuda.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Closes the lobby window, the Best Round window and the summary at the end of a game.</source>
        <translation>Cierra la ventana de la sala, la ventana Mejor ronda y el resumen al final de una partida.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>On the summary at the end of a game: New Game when you host the table, otherwise Close.</source>
        <translation>En el resumen al final de una partida: Nueva partida si eres el anfitrión, si no Cerrar.</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Scroll Chat Off.</source>
        <translation>Detener el chat.</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>With the underlined letter, opens a menu; the letters underlined in a menu choose its items.</source>
        <translation>Con la letra subrayada, abre un menú; las letras subrayadas de un menú eligen sus elementos.</translation>
    </message>
    <message>
        <source>With a screen reader</source>
        <translation>Con un lector de pantalla</translation>
    </message>
    <message>
        <source>Each square of the grid is a button named by its place and its card, for example "row 2, column 3: queen of hearts". Its description tells the card to place, how many cards are left, whether the replacement is still there, and what placing the card on that square would do.</source>
        <translation>Cada casilla de la cuadrícula es un botón con el nombre de su lugar y su carta, por ejemplo «fila 2, columna 3: reina de corazones». Su descripción dice la carta que colocar, cuántas cartas quedan, si el reemplazo sigue disponible y qué haría colocar la carta en esa casilla.</translation>
    </message>
    <message>
        <source>After each placement you hear where the card went and the next card with the cards left, for example "Ten of hearts on row 1, column 1. Six of spades to place, 25 cards left." When the replacement is used, the card that leaves the grid is named. Once the grid is full and the replacement is still unused, you hear that the last card must replace one. Pressing a square that cannot take the card says what it holds.</source>
        <translation>Tras cada colocación oyes dónde fue la carta y la siguiente carta con las cartas restantes, por ejemplo «Diez de corazones en fila 1, columna 1. Seis de picas por colocar, quedan 25 cartas.» Cuando se usa el reemplazo, se nombra la carta que sale de la cuadrícula. Cuando la cuadrícula está llena y el reemplazo sin usar, oyes que la última carta debe reemplazar una. Pulsar una casilla que no puede recibir la carta dice lo que contiene.</translation>
    </message>
    <message>
        <source>When a round starts the focus goes to the grid, unless you are typing a chat line, and you hear the round, its time and the first card. You hear when 30 and 10 seconds are left, when time is up, your points and your place after each round, the best round and the winner. These are spoken as notifications and never move the focus.</source>
        <translation>Al empezar una ronda el foco va a la cuadrícula, salvo que estés escribiendo una línea de chat, y oyes la ronda, su tiempo y la primera carta. Oyes cuándo quedan 30 y 10 segundos, cuándo se acaba el tiempo, tus puntos y tu puesto tras cada ronda, la mejor ronda y el ganador. Se dicen como notificaciones y nunca mueven el foco.</translation>
    </message>
    <message>
        <source>Chat lines from the others are read out when the game has been quiet for a moment, so they never talk over a placement. Options, Speak Chat Lines turns this off; F3 still reads the last line.</source>
        <translation>Las líneas de chat de los demás se leen cuando el juego lleva un momento tranquilo, para que nunca tapen una colocación. Opciones, Leer el chat en voz alta lo desactiva; F3 sigue leyendo la última línea.</translation>
    </message>
    <message>
        <source>The Best Round window is a dialog that says whose round it shows, and each row's and column's points are named by their line.</source>
        <translation>La ventana Mejor ronda es un diálogo que dice de quién es la ronda que muestra, y los puntos de cada fila y columna llevan el nombre de su línea.</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Hint, in practice alone at your own table: where the expert would put the waiting card, and whether that uses the replacement. The round's record says a hint was used; at a table with other people there are no hints.</source>
        <translation>Pista, al practicar solo en su propia mesa: dónde pondría el experto la carta en espera y si eso usa el reemplazo. El registro de la ronda anota que se usó una pista; en una mesa con otras personas no hay pistas.</translation>
    </message>
</context>
<context>
    <name>LanguageControl</name>
    <message>
        <source>The game speaks %1 from its next start.</source>
        <translation>El juego hablará %1 desde su próximo inicio.</translation>
    </message>
    <message>
        <source>the system's language</source>
        <translation>el idioma del sistema</translation>
    </message>
</context>
<context>
    <name>Lobby</name>
    <message>
        <source>Your name could not be saved in the settings file.</source>
        <translation>No se pudo guardar tu nombre en el archivo de configuración.</translation>
    </message>
    <message>
        <source>Type your name first: it is what the others see at the table.</source>
        <translation>Escribe primero tu nombre: es lo que ven los demás en la mesa.</translation>
    </message>
    <message>
        <source>A name cannot begin with "-".</source>
        <translation>Un nombre no puede empezar por «-».</translation>
    </message>
    <message>
        <source>Every table port from %1 to %2 is in use on this machine. Close another table first.</source>
        <translation>Todos los puertos de mesa del %1 al %2 están en uso en esta máquina. Cierra antes otra mesa.</translation>
    </message>
    <message>
        <source>Your table starts on port %1.</source>
        <translation>Tu mesa empieza en el puerto %1.</translation>
    </message>
    <message>
        <source>Choose a table in the list first.</source>
        <translation>Elige primero una mesa de la lista.</translation>
    </message>
    <message>
        <source>The table at %1 is full: six players and three spectators. Choose another table, or try again when someone leaves.</source>
        <translation>La mesa en %1 está llena: seis jugadores y tres espectadores. Elige otra mesa o inténtalo de nuevo cuando alguien se vaya.</translation>
    </message>
    <message>
        <source>Watching the table at %1 from a free seat.</source>
        <translation>Mirando la mesa en %1 desde un asiento libre.</translation>
    </message>
    <message>
        <source>Watching the table at %1 as a spectator.</source>
        <translation>Mirando la mesa en %1 como espectador.</translation>
    </message>
    <message>
        <source>Joining the table at %1 as a player.</source>
        <translation>Uniéndote a la mesa en %1 como jugador.</translation>
    </message>
    <message>
        <source>Joining the table at %1 as a spectator.</source>
        <translation>Uniéndote a la mesa en %1 como espectador.</translation>
    </message>
    <message>
        <source>A solo game against Klot starts.</source>
        <translation>Empieza una partida en solitario contra Klot.</translation>
    </message>
    <message>
        <source>Looking up %1...</source>
        <translation>Buscando %1…</translation>
    </message>
    <message>
        <source>Cannot find %1 (%2). Check the address.</source>
        <translation>No se encuentra %1 (%2). Comprueba la dirección.</translation>
    </message>
    <message>
        <source>No table answers at %1. Check the address, or ask the host to start the game.</source>
        <translation>Ninguna mesa responde en %1. Comprueba la dirección o pide al anfitrión que inicie el juego.</translation>
    </message>
    <message>
        <source>Asking %1...</source>
        <translation>Preguntando a %1…</translation>
    </message>
    <message>
        <source>A table answers at %1.</source>
        <translation>Una mesa responde en %1.</translation>
    </message>
</context>
<context>
    <name>LobbyAdvert</name>
    <message>
        <source>The Quintara Lobby is installed beside this game.</source>
        <translation>La sala de Quintara está instalada junto a este juego.</translation>
    </message>
    <message>
        <source>To play with others, click the button below: this game closes and the Quintara Lobby opens.</source>
        <translation>Para jugar con otros, pulsa el botón de abajo: este juego se cierra y se abre la sala de Quintara.</translation>
    </message>
    <message>
        <source>The Quintara Lobby is not installed, and this copy of the game cannot download it: it was built without the installer's checksum. The lobby comes with the game's package as quintara-lobby.</source>
        <translation>La sala de Quintara no está instalada y esta copia no puede descargarla: se compiló sin la suma de comprobación del instalador. La sala viene en el paquete como quintara-lobby.</translation>
    </message>
    <message>
        <source>Once the Quintara Lobby is installed, click the button below to close this game and open the lobby.</source>
        <translation>Cuando la sala de Quintara esté instalada, pulsa el botón de abajo para cerrar este juego y abrir la sala.</translation>
    </message>
</context>
<context>
    <name>LobbyDownload</name>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Downloading: %1</source>
        <translation>Descargando: %1</translation>
    </message>
    <message>
        <source>Download Aborted</source>
        <translation>Descarga cancelada</translation>
    </message>
    <message>
        <source>Download has been aborted.</source>
        <translation>La descarga se ha cancelado.</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Instalando</translation>
    </message>
    <message>
        <source>No download address is configured.</source>
        <translation>No hay ninguna dirección de descarga configurada.</translation>
    </message>
    <message>
        <source>The download address is not valid.</source>
        <translation>La dirección de descarga no es válida.</translation>
    </message>
    <message>
        <source>No checksum is configured for the download.</source>
        <translation>No hay ninguna suma de comprobación configurada para la descarga.</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>The download was stopped: it is larger than %1, more than any lobby installer, so nothing of it was kept.</source>
        <translation>La descarga se detuvo: ocupa más de %1, más que cualquier instalador de la sala, así que no se guardó nada.</translation>
    </message>
    <message numerus="yes">
        <source>Received %n bytes</source>
        <translation>
            <numerusform>%n byte recibido</numerusform>
            <numerusform>%n bytes recibidos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LobbyWindow</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Host a Table</source>
        <translation>Crear una mesa</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Mirar</translation>
    </message>
    <message>
        <source>Play Solo</source>
        <translation>Jugar en solitario</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Quintara Lobby</source>
        <translation>Sala de Quintara</translation>
    </message>
    <message>
        <source>the name the others see</source>
        <translation>el nombre que ven los demás</translation>
    </message>
    <message>
        <source>host name or address, and :port if not 7772</source>
        <translation>nombre de equipo o dirección, y :puerto si no es 7772</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Tu nombre:</translation>
    </message>
    <message>
        <source>Another table:</source>
        <translation>Otra mesa:</translation>
    </message>
    <message>
        <source>Join only to watch: from a free seat, where the computer plays for you, or as a spectator</source>
        <translation>Unirse solo para mirar: desde un asiento libre, donde el ordenador juega por ti, o como espectador</translation>
    </message>
    <message>
        <source>No local network to look on: add a table by its address below.</source>
        <translation>No hay red local donde buscar: añade una mesa por su dirección abajo.</translation>
    </message>
    <message>
        <source>Looking for tables on the local network...</source>
        <translation>Buscando mesas en la red local…</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>&amp;Iniciar partida</translation>
    </message>
    <message>
        <source>&amp;Play with Others...</source>
        <translation>Jugar con &amp;otros…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Play Sounds</source>
        <translation>&amp;Reproducir sonidos</translation>
    </message>
    <message>
        <source>Play &amp;Chatter Sounds</source>
        <translation>Reproducir sonidos de &amp;charla</translation>
    </message>
    <message>
        <source>&amp;Turn Sound</source>
        <translation>Sonido de t&amp;urno</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clásico</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Bot Speed</source>
        <translation>&amp;Velocidad del bot</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Lenta</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>&amp;Rápida</translation>
    </message>
    <message>
        <source>Bot S&amp;kill</source>
        <translation>&amp;Nivel del bot</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Experto</translation>
    </message>
    <message>
        <source>C&amp;ards</source>
        <translation>C&amp;artas</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>&amp;Reverso</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Azul</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rojo</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Verde</translation>
    </message>
    <message>
        <source>Tab&amp;le</source>
        <translation>&amp;Mesa</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Oscura</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;Alto contraste</translation>
    </message>
    <message>
        <source>&amp;Felt</source>
        <translation>&amp;Tapete</translation>
    </message>
    <message>
        <source>Text Si&amp;ze</source>
        <translation>&amp;Tamaño del texto</translation>
    </message>
    <message>
        <source>Sc&amp;roll Chat Off</source>
        <translation>&amp;Detener el chat</translation>
    </message>
    <message>
        <source>Clear &amp;Main Chat</source>
        <translation>&amp;Borrar el chat</translation>
    </message>
    <message>
        <source>&amp;Speak Chat Lines</source>
        <translation>&amp;Leer el chat en voz alta</translation>
    </message>
    <message>
        <source>R&amp;eset Screen Location</source>
        <translation>Restablecer &amp;posición</translation>
    </message>
    <message>
        <source>&amp;Just Watch</source>
        <translation>&amp;Solo mirar</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>Predeterminado del &amp;sistema</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>View &amp;Tally</source>
        <translation>Ver &amp;balance</translation>
    </message>
    <message>
        <source>S&amp;py List</source>
        <translation>Lista de &amp;espectadores</translation>
    </message>
    <message>
        <source>Ph&amp;rase List</source>
        <translation>Lista de &amp;frases</translation>
    </message>
    <message>
        <source>&amp;Best Round</source>
        <translation>&amp;Mejor ronda</translation>
    </message>
    <message>
        <source>Go to &amp;Grid</source>
        <translation>Ir a la &amp;cuadrícula</translation>
    </message>
    <message>
        <source>Go to &amp;Chat</source>
        <translation>Ir al c&amp;hat</translation>
    </message>
    <message>
        <source>&amp;Say Table State</source>
        <translation>&amp;Decir estado de la mesa</translation>
    </message>
    <message>
        <source>Say &amp;Last Chat Line</source>
        <translation>Decir la ú&amp;ltima línea</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Four-Colour Deck</source>
        <translation>Baraja de &amp;cuatro colores</translation>
    </message>
    <message>
        <source>Text C&amp;olour</source>
        <translation>Color del te&amp;xto</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Opens the Quintara web site</source>
        <translation>Abre el sitio web de Quintara</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>Due to a tie, the game will continue.</source>
        <translation>Por empate, la partida continúa.</translation>
    </message>
    <message>
        <source>No round has been played yet.</source>
        <translation>Aún no se ha jugado ninguna ronda.</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>Ronda %1 de %2</translation>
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
        <translation>Botón de frase %1</translation>
    </message>
    <message>
        <source>Chatter Sounds</source>
        <translation>Sonidos de charla</translation>
    </message>
    <message>
        <source>Chatter sounds</source>
        <translation>Sonidos de charla</translation>
    </message>
    <message>
        <source>&lt;Chatter Sound&gt; %1</source>
        <translation>&lt;Sonido de charla&gt; %1</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Phrase Buttons</source>
        <translation>Botones de frases</translation>
    </message>
    <message>
        <source>Phrase Button %1:</source>
        <translation>Botón de frase %1:</translation>
    </message>
    <message>
        <source>Buttons can only be used once every 2 seconds</source>
        <translation>Los botones solo se pueden usar una vez cada 2 segundos</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Your settings could not be read from %1. %2 The game uses its built-in settings and leaves that file as it is.</source>
        <translation>No se pudo leer tu configuración de %1. %2 El juego usa su configuración de serie y deja ese archivo como está.</translation>
    </message>
</context>
<context>
    <name>QuitQuestion</name>
    <message>
        <source>Quit Quintara?</source>
        <translation>¿Salir de Quintara?</translation>
    </message>
    <message>
        <source>Your game against Klot is still running. Quit and leave it?</source>
        <translation>Tu partida contra Klot sigue en curso. ¿Salir y abandonarla?</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>A game is in progress. Quit and leave it?</source>
        <translation>Hay una partida en curso. ¿Salir y abandonarla?</translation>
    </message>
    <message>
        <source>Close Your Table?</source>
        <translation>¿Cerrar tu mesa?</translation>
    </message>
    <message>
        <source>A game is running at your table. Closing the window ends it for everyone there. Close it anyway?</source>
        <translation>Hay una partida en curso en tu mesa. Cerrar la ventana la termina para todos. ¿Cerrarla de todos modos?</translation>
    </message>
    <message>
        <source>&amp;Close It</source>
        <translation>&amp;Cerrarla</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>Seguir &amp;jugando</translation>
    </message>
</context>
<context>
    <name>RecordExport</name>
    <message>
        <source>1 round written to %1.</source>
        <translation>1 ronda escrita en %1.</translation>
    </message>
    <message>
        <source>%1 rounds written to %2.</source>
        <translation>%1 rondas escritas en %2.</translation>
    </message>
    <message>
        <source>The rounds could not be written to %1: %2</source>
        <translation>No se pudieron escribir las rondas en %1: %2</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>%1

Details: %2</source>
        <translation>%1

Detalles: %2</translation>
    </message>
    <message>
        <source>Your rounds cannot be recorded in %1, so this game is not kept for your statistics and replays. The game plays on.</source>
        <translation>Tus rondas no se pueden registrar en %1, así que esta partida no se guarda para tus estadísticas y repeticiones. El juego continúa.</translation>
    </message>
    <message>
        <source>A folder is in its place.</source>
        <translation>Hay una carpeta en su lugar.</translation>
    </message>
    <message>
        <source>Qt's SQLite driver is not installed.</source>
        <translation>El controlador SQLite de Qt no está instalado.</translation>
    </message>
    <message>
        <source>Your record of rounds could not be read, so a new one is started. The old file is kept as %1.</source>
        <translation>No se pudo leer tu registro de rondas, así que se empieza uno nuevo. El archivo antiguo se conserva como %1.</translation>
    </message>
    <message>
        <source>Your rounds cannot be recorded in %1. The game plays on without it.</source>
        <translation>Tus rondas no se pueden registrar en %1. El juego continúa sin registro.</translation>
    </message>
    <message>
        <source>A newer version of Quintara wrote it; this one leaves it as it is.</source>
        <translation>Lo escribió una versión más nueva de Quintara; esta lo deja como está.</translation>
    </message>
    <message>
        <source>The last round could not be recorded in %1. The game plays on.</source>
        <translation>No se pudo registrar la última ronda en %1. El juego continúa.</translation>
    </message>
</context>
<context>
    <name>SeatsView</name>
    <message>
        <source>The players</source>
        <translation>Los jugadores</translation>
    </message>
    <message>
        <source>Player in seat %1</source>
        <translation>Jugador del asiento %1</translation>
    </message>
    <message>
        <source>Game total of seat %1</source>
        <translation>Total de la partida del asiento %1</translation>
    </message>
    <message>
        <source>Points of seat %1 in the last round</source>
        <translation>Puntos del asiento %1 en la última ronda</translation>
    </message>
    <message>
        <source>Just watching</source>
        <translation>Solo mira</translation>
    </message>
    <message>
        <source>Just watching: the computer plays this seat</source>
        <translation>Solo mira: el ordenador juega este asiento</translation>
    </message>
    <message>
        <source>Lost the connection; the table keeps the seat for a while.</source>
        <translation>Perdió la conexión; la mesa guarda el asiento un rato.</translation>
    </message>
    <message>
        <source>Holds the hosting rights: starts games and removes players.</source>
        <translation>Tiene los derechos de anfitrión: inicia partidas y expulsa jugadores.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>You are Connected.</source>
        <translation>Estás conectado.</translation>
    </message>
    <message>
        <source>%1 is Connected.</source>
        <translation>%1 está conectado.</translation>
    </message>
    <message>
        <source>You are spying.</source>
        <translation>Estás mirando.</translation>
    </message>
    <message>
        <source>%1 is spying.</source>
        <translation>%1 está mirando.</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 ha vuelto.</translation>
    </message>
    <message>
        <source>%1 disconnected.</source>
        <translation>%1 se ha desconectado.</translation>
    </message>
    <message>
        <source>%1 has left.</source>
        <translation>%1 se ha ido.</translation>
    </message>
    <message>
        <source>%1 lost the connection; the table keeps the seat for %2 minutes.</source>
        <translation>%1 perdió la conexión; la mesa guarda el asiento %2 minutos.</translation>
    </message>
    <message>
        <source>%1 lost the connection; the table keeps the seat for %2 seconds.</source>
        <translation>%1 perdió la conexión; la mesa guarda el asiento %2 segundos.</translation>
    </message>
    <message>
        <source>You hold the hosting rights: you may start the game and remove players.</source>
        <translation>Tienes los derechos de anfitrión: puedes iniciar la partida y expulsar jugadores.</translation>
    </message>
    <message>
        <source>%1 holds the hosting rights: starts the game and may remove players.</source>
        <translation>%1 tiene los derechos de anfitrión: inicia la partida y puede expulsar jugadores.</translation>
    </message>
    <message>
        <source>%1 (away)</source>
        <extracomment>After the name of a player whose connection was lost</extracomment>
        <translation>%1 (ausente)</translation>
    </message>
</context>
<context>
    <name>SpectatorController</name>
    <message>
        <source>Remove From Game</source>
        <translation>Expulsar de la partida</translation>
    </message>
    <message>
        <source>Set to Just Watch</source>
        <translation>Poner en Solo mirar</translation>
    </message>
    <message>
        <source>Unset Just Watch</source>
        <translation>Quitar Solo mirar</translation>
    </message>
    <message>
        <source>%1 is just watching</source>
        <translation>%1 solo está mirando</translation>
    </message>
    <message>
        <source>%1 is now playing again</source>
        <translation>%1 vuelve a jugar</translation>
    </message>
</context>
<context>
    <name>SpokenCard</name>
    <message>
        <source>no card</source>
        <translation>ninguna carta</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ocho</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nueve</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>diez</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>jota</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>reina</translation>
    </message>
    <message>
        <source>king</source>
        <translation>rey</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>picas</translation>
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
        <translation>empatado en %1 de %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>the last card</source>
        <translation>la última carta</translation>
    </message>
    <message numerus="yes">
        <source>%n cards left</source>
        <translation>
            <numerusform>queda %n carta</numerusform>
            <numerusform>quedan %n cartas</numerusform>
        </translation>
    </message>
    <message>
        <source>your total is %1</source>
        <translation>tu total es %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>first</source>
        <translation>primero</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segundo</translation>
    </message>
    <message>
        <source>third</source>
        <translation>tercero</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>cuarto</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>quinto</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>sexto</translation>
    </message>
    <message>
        <source>seventh</source>
        <translation>séptimo</translation>
    </message>
    <message>
        <source>eighth</source>
        <translation>octavo</translation>
    </message>
    <message>
        <source>ninth</source>
        <translation>noveno</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>número %1</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>fila %1, columna %2: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>The %1 left the grid. </source>
        <translation>El %1 salió de la cuadrícula. </translation>
    </message>
    <message>
        <source>No card to place.</source>
        <translation>Ninguna carta que colocar.</translation>
    </message>
    <message>
        <source>%1 to place, </source>
        <translation>%1 por colocar, </translation>
    </message>
    <message>
        <source>: placed here it replaces the %1.</source>
        <translation>: colocada aquí reemplaza al %1.</translation>
    </message>
    <message>
        <source>; the grid is full, so it must replace a card</source>
        <translation>; la cuadrícula está llena, así que debe reemplazar una carta</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>, replacement available</source>
        <translation>, reemplazo disponible</translation>
    </message>
    <message>
        <source>, replacement used</source>
        <translation>, reemplazo usado</translation>
    </message>
    <message>
        <source>: this square is taken.</source>
        <translation>: esta casilla está ocupada.</translation>
    </message>
    <message>
        <source>%1 on row %2, column %3, replacing the %4.</source>
        <translation>%1 en fila %2, columna %3, reemplazando al %4.</translation>
    </message>
    <message>
        <source>%1 on row %2, column %3.</source>
        <translation>%1 en fila %2, columna %3.</translation>
    </message>
    <message>
        <source> Your grid is finished.</source>
        <translation> Tu cuadrícula está terminada.</translation>
    </message>
    <message>
        <source>; the grid is full, so it must replace a card.</source>
        <translation>; la cuadrícula está llena, así que debe reemplazar una carta.</translation>
    </message>
    <message>
        <source>Row %1, column %2 holds the %3, and the replacement is used.</source>
        <translation>En fila %1, columna %2 está el %3, y el reemplazo ya se usó.</translation>
    </message>
    <message>
        <source>Round %1 of %2.</source>
        <translation>Ronda %1 de %2.</translation>
    </message>
    <message>
        <source>Round %1 of %2, %3 seconds. First card: %4.</source>
        <translation>Ronda %1 de %2, %3 segundos. Primera carta: %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left.</source>
        <translation>
            <numerusform>Queda %n segundo.</numerusform>
            <numerusform>Quedan %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Se acabó el tiempo.</translation>
    </message>
    <message numerus="yes">
        <source>Time is up: %n squares stay empty.</source>
        <translation>
            <numerusform>Se acabó el tiempo: %n casilla queda vacía.</numerusform>
            <numerusform>Se acabó el tiempo: %n casillas quedan vacías.</numerusform>
        </translation>
    </message>
    <message>
        <source>Round over.</source>
        <translation>Ronda terminada.</translation>
    </message>
    <message>
        <source>Round over: you scored %1, %2 this round; %3.</source>
        <translation>Ronda terminada: has sumado %1, %2 en esta ronda; %3.</translation>
    </message>
    <message>
        <source>Round over: you scored %1; %2.</source>
        <translation>Ronda terminada: has sumado %1; %2.</translation>
    </message>
    <message>
        <source>Round over: %1 lead with %2.</source>
        <translation>Ronda terminada: %1 lideran con %2.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Round over: %1 leads with %2.</source>
        <translation>Ronda terminada: %1 lidera con %2.</translation>
    </message>
    <message>
        <source>Best round: %1, %2.</source>
        <translation>Mejor ronda: %1, %2.</translation>
    </message>
    <message>
        <source>Game over. </source>
        <translation>Fin de la partida. </translation>
    </message>
    <message>
        <source>%1:%2 left.</source>
        <extracomment>Minutes and seconds left on the clock</extracomment>
        <translation>Quedan %1:%2.</translation>
    </message>
</context>
<context>
    <name>SpyListWindow</name>
    <message>
        <source>Spy List</source>
        <translation>Lista de espectadores</translation>
    </message>
    <message>
        <source>Spectators</source>
        <translation>Espectadores</translation>
    </message>
    <message>
        <source>Remove From Game</source>
        <translation>Expulsar de la partida</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Nothing</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Pareja</translation>
    </message>
    <message>
        <source>Two pair</source>
        <translation>Doble pareja</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Escalera</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Póquer</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>Escalera de color</translation>
    </message>
    <message>
        <source>Royal flush</source>
        <translation>Escalera real</translation>
    </message>
</context>
<context>
    <name>TableDialogs</name>
    <message>
        <source>Type your name first: it is what the others at the table see.</source>
        <translation>Escribe primero tu nombre: es lo que ven los demás en la mesa.</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Reconectar</translation>
    </message>
    <message>
        <source>Join Another Table...</source>
        <translation>Unirse a otra mesa…</translation>
    </message>
    <message>
        <source>Host a Table...</source>
        <translation>Crear una mesa…</translation>
    </message>
    <message>
        <source>Play Solo</source>
        <translation>Jugar en solitario</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Stay here; the File menu offers the same choices</source>
        <translation>Quedarse aquí; el menú Archivo ofrece las mismas opciones</translation>
    </message>
    <message>
        <source>Join a Table</source>
        <translation>Unirse a una mesa</translation>
    </message>
    <message>
        <source>host name or address, and :port if not %1</source>
        <translation>nombre de equipo o dirección, y :puerto si no es %1</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Mirar</translation>
    </message>
    <message>
        <source>Join only to watch: the computer plays your seat, or you take a spectator's seat at a full table</source>
        <translation>Unirse solo para mirar: el ordenador juega tu asiento, o tomas un asiento de espectador en una mesa llena</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Tu nombre:</translation>
    </message>
    <message>
        <source>Table address:</source>
        <translation>Dirección de la mesa:</translation>
    </message>
    <message>
        <source>Host a Table</source>
        <translation>Crear una mesa</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>The others join you at this port; %1 unless it is taken</source>
        <translation>Los demás se unen a ti por este puerto; %1 si no está ocupado</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>(seat 1 free)</source>
        <translation>(asiento 1 libre)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>, join to watch</source>
        <translation>, unirse para mirar</translation>
    </message>
    <message>
        <source>, table full</source>
        <translation>, mesa llena</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Esperando</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>Ronda %1 de %2</translation>
    </message>
    <message>
        <source>Round %1, tie-break</source>
        <translation>Ronda %1, desempate</translation>
    </message>
    <message>
        <source> (version %1)</source>
        <translation> (versión %1)</translation>
    </message>
    <message>
        <source>This table runs version %1 of the game; yours is %2.</source>
        <translation>Esta mesa usa la versión %1 del juego; la tuya es la %2.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Anfitrión</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Spectators</source>
        <translation>Espectadores</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
</context>
<context>
    <name>TableStatus</name>
    <message>
        <source>join another table, host one or play solo.</source>
        <translation>unirte a otra mesa, crear una o jugar en solitario.</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Reconectar</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Table Closed</source>
        <translation>Mesa cerrada</translation>
    </message>
    <message>
        <source>The table at %1 has closed: its host ended it or the game there stopped. Reconnect once it runs again, or %2</source>
        <translation>La mesa en %1 se ha cerrado: su anfitrión la terminó o el juego se detuvo allí. Reconéctate cuando vuelva a funcionar, o %2</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Conexión perdida</translation>
    </message>
    <message>
        <source>The connection to the table at %1 was lost. Check your network and reconnect, or %2</source>
        <translation>Se perdió la conexión con la mesa en %1. Comprueba tu red y reconéctate, o %2</translation>
    </message>
    <message>
        <source>Removed from the Table</source>
        <translation>Expulsado de la mesa</translation>
    </message>
    <message>
        <source>You were removed from the table at %1 by its host. You may %2</source>
        <translation>El anfitrión de la mesa en %1 te ha expulsado. Puedes %2</translation>
    </message>
    <message>
        <source>Table Full</source>
        <translation>Mesa llena</translation>
    </message>
    <message>
        <source>The table at %1 is full: six players and three spectators are there. Try again later, or %2</source>
        <translation>La mesa en %1 está llena: hay seis jugadores y tres espectadores. Inténtalo más tarde, o %2</translation>
    </message>
    <message>
        <source>No Table There</source>
        <translation>No hay mesa ahí</translation>
    </message>
    <message>
        <source>No table is hosted at %1. Ask the host to start the game, or check the address and port.</source>
        <translation>No hay ninguna mesa en %1. Pide al anfitrión que inicie el juego o comprueba la dirección y el puerto.</translation>
    </message>
    <message>
        <source>Address Not Found</source>
        <translation>Dirección no encontrada</translation>
    </message>
    <message>
        <source>No computer has the name in %1. Check the address.</source>
        <translation>Ningún ordenador tiene el nombre de %1. Comprueba la dirección.</translation>
    </message>
    <message>
        <source>No Answer</source>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <source>The table at %1 did not answer. Check the address and port, or ask the host whether a firewall keeps other players out.</source>
        <translation>La mesa en %1 no respondió. Comprueba la dirección y el puerto, o pregunta al anfitrión si un cortafuegos deja fuera a otros jugadores.</translation>
    </message>
    <message>
        <source>Cannot Reach the Table</source>
        <translation>No se puede llegar a la mesa</translation>
    </message>
    <message>
        <source>The table at %1 cannot be reached from this machine. Check your network and the address.</source>
        <translation>No se puede llegar a la mesa en %1 desde esta máquina. Comprueba tu red y la dirección.</translation>
    </message>
    <message>
        <source>Not an Address</source>
        <translation>No es una dirección</translation>
    </message>
    <message>
        <source>Cannot Host</source>
        <translation>No se puede crear la mesa</translation>
    </message>
    <message>
        <source>Cannot host a table on %1 (%2). Try again, or host on another port.</source>
        <translation>No se puede crear una mesa en %1 (%2). Inténtalo de nuevo o usa otro puerto.</translation>
    </message>
    <message>
        <source>Cannot host a table on %1: another program, most likely another game or quintara-host, is using it. Close that program and try again, or host on another port.</source>
        <translation>No se puede crear una mesa en %1: otro programa, probablemente otro juego o quintara-host, lo está usando. Cierra ese programa e inténtalo de nuevo, o usa otro puerto.</translation>
    </message>
    <message>
        <source>The connection to the table at %1 was lost. The game is taking you back to your seat by itself; Reconnect tries at once. You may also %2</source>
        <translation>Se perdió la conexión con la mesa en %1. El juego te devuelve a tu asiento por sí solo; Reconectar lo intenta ya. También puedes %2</translation>
    </message>
    <message>
        <source>solo</source>
        <translation>en solitario</translation>
    </message>
    <message>
        <source>%1 hosting on port %2</source>
        <translation>%1 como anfitrión en el puerto %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1, reconnecting to %2</source>
        <translation>%1, reconectando con %2</translation>
    </message>
    <message>
        <source>%1, disconnected from %2</source>
        <translation>%1, desconectado de %2</translation>
    </message>
</context>
<context>
    <name>TableSwitcher</name>
    <message>
        <source>play solo</source>
        <translation>jugar en solitario</translation>
    </message>
    <message>
        <source>host a table on port %1</source>
        <translation>crear una mesa en el puerto %1</translation>
    </message>
    <message>
        <source>watch the table at %1</source>
        <translation>mirar la mesa en %1</translation>
    </message>
    <message>
        <source>join the table at %1</source>
        <translation>unirte a la mesa en %1</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>irte</translation>
    </message>
    <message>
        <source>&amp;Reconnect</source>
        <translation>&amp;Reconectar</translation>
    </message>
    <message>
        <source>&amp;Join a Table...</source>
        <translation>&amp;Unirse a una mesa…</translation>
    </message>
    <message>
        <source>&amp;Host a Table...</source>
        <translation>&amp;Crear una mesa…</translation>
    </message>
    <message>
        <source>Play S&amp;olo</source>
        <translation>Jugar en so&amp;litario</translation>
    </message>
    <message>
        <source>Close Your Table?</source>
        <translation>¿Cerrar tu mesa?</translation>
    </message>
    <message>
        <source>Leave the Table?</source>
        <translation>¿Dejar la mesa?</translation>
    </message>
    <message>
        <source>Close It</source>
        <translation>Cerrarla</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Dejarla</translation>
    </message>
    <message>
        <source>Your game against Klot is still running. End it and %1?</source>
        <translation>Tu partida contra Klot sigue en curso. ¿Terminarla y %1?</translation>
    </message>
    <message>
        <source>A game is running at your table. Closing the table ends it for everyone there. Close it and %1?</source>
        <translation>Hay una partida en curso en tu mesa. Cerrar la mesa la termina para todos. ¿Cerrarla y %1?</translation>
    </message>
    <message>
        <source>Others are at your table. Closing the table sends them away. Close it and %1?</source>
        <translation>Hay otros en tu mesa. Cerrar la mesa los echa. ¿Cerrarla y %1?</translation>
    </message>
    <message>
        <source>You are at the table at %1%2. Leave it and %3?</source>
        <translation>Estás en la mesa en %1%2. ¿Dejarla y %3?</translation>
    </message>
    <message>
        <source>, in the middle of a game</source>
        <translation>, en mitad de una partida</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Quedarse</translation>
    </message>
    <message>
        <source>The connection to the table was lost. Reconnecting to your seat...</source>
        <translation>Se perdió la conexión con la mesa. Reconectando con tu asiento…</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Reconectando…</translation>
    </message>
    <message>
        <source>You are back in your seat.</source>
        <translation>Has vuelto a tu asiento.</translation>
    </message>
    <message>
        <source>You are back at the table, in a new seat: yours was not kept.</source>
        <translation>Has vuelto a la mesa, en un asiento nuevo: el tuyo no se guardó.</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Reconectar</translation>
    </message>
</context>
<context>
    <name>TallyWindow</name>
    <message>
        <source>Tally List</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Your Total Tally</source>
        <translation>Tu balance total</translation>
    </message>
    <message>
        <source>Total Games:</source>
        <translation>Partidas totales:</translation>
    </message>
    <message>
        <source>Your Wins:</source>
        <translation>Tus victorias:</translation>
    </message>
    <message>
        <source>Highest Round Score:</source>
        <translation>Mejor ronda:</translation>
    </message>
    <message>
        <source>Var 4:</source>
        <translation>Var 4:</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>Their Wins:</source>
        <translation>Sus victorias:</translation>
    </message>
    <message>
        <source>Number of Games</source>
        <translation>Número de partidas</translation>
    </message>
    <message>
        <source>Neither Won:</source>
        <translation>Ninguno ganó:</translation>
    </message>
    <message>
        <source>Reset Tally</source>
        <translation>Reiniciar balance</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Players Being Tallied</source>
        <translation>Jugadores seguidos</translation>
    </message>
    <message>
        <source>Players In Current Game</source>
        <translation>Jugadores de la partida actual</translation>
    </message>
    <message>
        <source>Your tally could not be saved to %1. %2

The game keeps it while it runs and saves it again after each change.</source>
        <translation>No se pudo guardar tu balance en %1. %2

El juego lo conserva mientras funciona y lo vuelve a guardar tras cada cambio.</translation>
    </message>
    <message>
        <source>Your tally follows as many players as it can hold. Stop following someone in Players Being Tallied to make room for %1.</source>
        <translation>Tu balance sigue a tantos jugadores como puede. Deja de seguir a alguien en Jugadores seguidos para hacer sitio a %1.</translation>
    </message>
    <message>
        <source>%1 Wins:</source>
        <translation>Victorias de %1:</translation>
    </message>
    <message>
        <source>%1's Tally</source>
        <translation>Balance de %1</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Tally?</source>
        <translation>¿Seguro que quieres reiniciar el balance?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>This will delete %1's Tally. Do you want to delete it?</source>
        <translation>Esto borrará el balance de %1. ¿Seguro que quieres borrarlo?</translation>
    </message>
</context>
<context>
    <name>WebLink</name>
    <message>
        <source>Cannot open Webpage</source>
        <translation>No se puede abrir la página web</translation>
    </message>
    <message>
        <source>No web browser would open %1. You can copy the address and open it yourself.</source>
        <translation>Ningún navegador web quiso abrir %1. Puedes copiar la dirección y abrirla tú.</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Copiar dirección</translation>
    </message>
</context>
<context>
    <name>quintara::app::HintControl</name>
    <message>
        <source>&amp;Hint</source>
        <translation>Pis&amp;ta</translation>
    </message>
    <message>
        <source>Where the expert would put the waiting card.</source>
        <translation>Dónde pondría el experto la carta en espera.</translation>
    </message>
    <message>
        <source>Hints are for practice alone at your own table: with other people at the table they would not be fair.</source>
        <translation>Las pistas son para practicar solo en su propia mesa: con otras personas en la mesa no serían justas.</translation>
    </message>
    <message>
        <source>Hint: no card waits for you now.</source>
        <translation>Pista: ahora no le espera ninguna carta.</translation>
    </message>
    <message>
        <source>Hint: the expert puts the %1 on row %2, column %3</source>
        <translation>Pista: el experto pone %1 en la fila %2, columna %3</translation>
    </message>
    <message>
        <source>, using the replacement: the %1 leaves the grid.</source>
        <translation>, usando el reemplazo: %1 sale de la cuadrícula.</translation>
    </message>
</context>
<context>
    <name>quintara::app::RecordWindows</name>
    <message>
        <source>Past R&amp;ounds...</source>
        <translation>Rondas &amp;anteriores…</translation>
    </message>
    <message>
        <source>Stat&amp;istics...</source>
        <translation>Estad&amp;ísticas…</translation>
    </message>
</context>
<context>
    <name>quintara::client::PastRoundsWindow</name>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>Past Rounds</source>
        <translation>Rondas anteriores</translation>
    </message>
    <message>
        <source>Recorded rounds</source>
        <translation>Rondas registradas</translation>
    </message>
    <message>
        <source>Grid of the round</source>
        <translation>Cuadrícula de la ronda</translation>
    </message>
    <message>
        <source>Solid frame: the card just placed. Dashed frame: where the expert would have put it.</source>
        <translation>Marco continuo: la carta recién colocada. Marco discontinuo: donde la habría puesto el experto.</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Card of the round</source>
        <translation>Carta de la ronda</translation>
    </message>
    <message>
        <source>The expert's advice</source>
        <translation>El consejo del experto</translation>
    </message>
    <message>
        <source>Costliest choices</source>
        <translation>Decisiones más caras</translation>
    </message>
    <message>
        <source>No rounds are recorded yet: every round you play from now on is kept here.</source>
        <translation>Aún no hay rondas registradas: cada ronda que juegues a partir de ahora se guarda aquí.</translation>
    </message>
    <message>
        <source>This round is no longer in the record.</source>
        <translation>Esta ronda ya no está en el registro.</translation>
    </message>
    <message>
        <source>%1, round %2 of %3, %4</source>
        <translation>%1, ronda %2 de %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n punto</numerusform>
            <numerusform>%n puntos</numerusform>
        </translation>
    </message>
    <message>
        <source>not finished</source>
        <translation>sin terminar</translation>
    </message>
    <message>
        <source>against %1</source>
        <translation>contra %1</translation>
    </message>
    <message>
        <source>(with a hint)</source>
        <translation>(con pista)</translation>
    </message>
    <message>
        <source>The expert is looking at the round...</source>
        <translation>El experto está mirando la ronda…</translation>
    </message>
    <message>
        <source>No card was placed in this round.</source>
        <translation>En esta ronda no se colocó ninguna carta.</translation>
    </message>
    <message numerus="yes">
        <source>Before the first card (%n placement(s) in the round)</source>
        <translation>
            <numerusform>Antes de la primera carta (%n colocación en la ronda)</numerusform>
            <numerusform>Antes de la primera carta (%n colocaciones en la ronda)</numerusform>
        </translation>
    </message>
    <message>
        <source>Card %1 of %2</source>
        <translation>Carta %1 de %2</translation>
    </message>
    <message>
        <source>The %1 went on %2.</source>
        <translation>El %1 fue a %2.</translation>
    </message>
    <message>
        <source>It replaced the %1.</source>
        <translation>Reemplazó al %1.</translation>
    </message>
    <message>
        <source>At %1 seconds.</source>
        <translation>A los %1 segundos.</translation>
    </message>
    <message>
        <source>The expert has no advice on this card.</source>
        <translation>El experto no tiene consejo para esta carta.</translation>
    </message>
    <message>
        <source>The expert is thinking about this card...</source>
        <translation>El experto está pensando en esta carta…</translation>
    </message>
    <message>
        <source>The expert would have done the same.</source>
        <translation>El experto habría hecho lo mismo.</translation>
    </message>
    <message>
        <source>%1, replacing the %2</source>
        <translation>%1, reemplazando al %2</translation>
    </message>
    <message>
        <source>The expert would have put it on %1. Your choice cost %2 of the points it expects by the round's end.</source>
        <translation>El experto la habría puesto en %1. Tu elección costó %2 de los puntos que espera al final de la ronda.</translation>
    </message>
    <message>
        <source>The expert would have played this round as you did.</source>
        <translation>El experto habría jugado esta ronda como tú.</translation>
    </message>
    <message>
        <source>Your choices cost %1 of the points the expert expects. The costliest:</source>
        <translation>Tus decisiones costaron %1 de los puntos que espera el experto. Las más caras:</translation>
    </message>
    <message>
        <source>card %1, the %2 on %3 (the expert: %4): %5</source>
        <translation>carta %1, el %2 en %3 (el experto: %4): %5</translation>
    </message>
</context>
<context>
    <name>quintara::client::RoundListModel</name>
    <message>
        <source>Solo</source>
        <translation>Solitario</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Day's deal</source>
        <translation>Reparto del día</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>sin terminar</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Opponents</source>
        <translation>Rivales</translation>
    </message>
</context>
<context>
    <name>quintara::client::StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Desde siempre</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Últimos 30 días</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Último año</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Rival</translation>
    </message>
    <message>
        <source>Game form</source>
        <translation>Modo de juego</translation>
    </message>
    <message>
        <source>Every form</source>
        <translation>Todos los modos</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Exportar a CSV…</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Periodo:</translation>
    </message>
    <message>
        <source>&amp;Opponent:</source>
        <translation>&amp;Rival:</translation>
    </message>
    <message>
        <source>&amp;Form:</source>
        <translation>&amp;Modo:</translation>
    </message>
    <message>
        <source>P&amp;oints</source>
        <translation>P&amp;untos</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Jugada</translation>
    </message>
    <message>
        <source>Your lines</source>
        <translation>Tus líneas</translation>
    </message>
    <message>
        <source>Your share</source>
        <translation>Tu parte</translation>
    </message>
    <message>
        <source>The expert's share</source>
        <translation>La parte del experto</translation>
    </message>
    <message>
        <source>Hands made</source>
        <translation>Jugadas formadas</translation>
    </message>
    <message>
        <source>&amp;Hands</source>
        <translation>&amp;Jugadas</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Ganadas</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdidas</translation>
    </message>
    <message>
        <source>Tied</source>
        <translation>Empates</translation>
    </message>
    <message>
        <source>Your points a round</source>
        <translation>Tus puntos por ronda</translation>
    </message>
    <message>
        <source>Theirs</source>
        <translation>Los suyos</translation>
    </message>
    <message>
        <source>Results against each opponent</source>
        <translation>Resultados contra cada rival</translation>
    </message>
    <message>
        <source>Opponen&amp;ts</source>
        <translation>Ri&amp;vales</translation>
    </message>
    <message>
        <source>Best grids</source>
        <translation>Mejores cuadrículas</translation>
    </message>
    <message>
        <source>&amp;Best Grids</source>
        <translation>Mejores &amp;cuadrículas</translation>
    </message>
    <message>
        <source>Points per round over time</source>
        <translation>Puntos por ronda a lo largo del tiempo</translation>
    </message>
    <message>
        <source>Hands made, yours and the expert's</source>
        <translation>Jugadas formadas, las tuyas y las del experto</translation>
    </message>
    <message>
        <source>Any opponent</source>
        <translation>Cualquier rival</translation>
    </message>
    <message>
        <source>No rounds are recorded yet: every round you play from now on counts here.</source>
        <translation>Aún no hay rondas registradas: cada ronda que juegues a partir de ahora cuenta aquí.</translation>
    </message>
    <message>
        <source>No recorded round fits these choices.</source>
        <translation>Ninguna ronda registrada cumple estas opciones.</translation>
    </message>
    <message numerus="yes">
        <source>%n round(s), %1 finished: %2 points a round on average, %3 at best.</source>
        <translation>
            <numerusform>%n ronda, %1 terminadas: %2 puntos por ronda de media, %3 como máximo.</numerusform>
            <numerusform>%n rondas, %1 terminadas: %2 puntos por ronda de media, %3 como máximo.</numerusform>
        </translation>
    </message>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>The expert</source>
        <translation>El experto</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s), %1</source>
        <translation>
            <numerusform>%n punto, %1</numerusform>
            <numerusform>%n puntos, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Points per round</source>
        <translation>Puntos por ronda</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Ronda</translation>
    </message>
    <message numerus="yes">
        <source>Average of %n round(s)</source>
        <translation>
            <numerusform>Media de %n ronda</numerusform>
            <numerusform>Media de %n rondas</numerusform>
        </translation>
    </message>
    <message>
        <source>Lines making each hand</source>
        <translation>Líneas con cada jugada</translation>
    </message>
    <message>
        <source>% of lines</source>
        <translation>% de las líneas</translation>
    </message>
    <message>
        <source>The statistics could not be saved in %1: %2</source>
        <translation>No se pudieron guardar las estadísticas en %1: %2</translation>
    </message>
    <message>
        <source>Export Statistics</source>
        <translation>Exportar estadísticas</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::DirectoryReader</name>
    <message>
        <source>The directory at %1 did not answer in time. Try again later.</source>
        <translation>El directorio en %1 no respondió a tiempo. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>The directory at %1 closed the connection before sending the list. Try again later.</source>
        <translation>El directorio en %1 cerró la conexión antes de enviar la lista. Inténtalo más tarde.</translation>
    </message>
    <message>
        <source>Cannot reach the directory at %1 (%2). Check the directory's address and the network.</source>
        <translation>No se puede llegar al directorio en %1 (%2). Comprueba su dirección y la red.</translation>
    </message>
    <message>
        <source>The directory at %1 sent a list this lobby cannot read.</source>
        <translation>El directorio en %1 envió una lista que esta sala no puede leer.</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::InternetPanel</name>
    <message>
        <source>part of a table's name</source>
        <translation>parte del nombre de una mesa</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>No public table in the directory %1 right now.</source>
        <translation>Ahora no hay ninguna mesa pública en el directorio %1.</translation>
    </message>
    <message>
        <source>%1 of %2 public tables; type part of a name to find the others.</source>
        <translation>%1 de %2 mesas públicas; escribe parte de un nombre para encontrar las demás.</translation>
    </message>
    <message numerus="yes">
        <source>%n public table(s).</source>
        <translation>
            <numerusform>%n mesa pública.</numerusform>
            <numerusform>%n mesas públicas.</numerusform>
        </translation>
    </message>
    <message>
        <source>No table directory is set.</source>
        <translation>No hay ningún directorio de mesas configurado.</translation>
    </message>
    <message>
        <source>Asking the directory %1...</source>
        <translation>Preguntando al directorio %1…</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::InternetTables</name>
    <message>
        <source>No table directory is set.</source>
        <translation>No hay ningún directorio de mesas configurado.</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Spectators</source>
        <translation>Espectadores</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Partida</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::Lobby</name>
    <message>
        <source>Choose a table in the list first.</source>
        <translation>Elige primero una mesa de la lista.</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::LobbyWindow</name>
    <message>
        <source>Local Network</source>
        <translation>Red local</translation>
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
        <translation>El directorio de mesas «%1» no es una dirección.</translation>
    </message>
</context>
<context>
    <name>quintara::app::Program</name>
    <message>
        <source>%1&apos;s table</source>
        <translation>Mesa de %1</translation>
    </message>
</context>
</TS>
