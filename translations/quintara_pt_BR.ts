<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quintara</source>
        <translation>Sobre o Quintara</translation>
    </message>
    <message>
        <source>Written by the Quintara developers</source>
        <translation>Escrito pelos desenvolvedores do Quintara</translation>
    </message>
    <message>
        <source>Copyright ©</source>
        <translation>Copyright ©</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>No chat yet.</source>
        <translation>Ainda não há conversa.</translation>
    </message>
    <message numerus="yes">
        <source>%n earlier chat lines skipped. </source>
        <translation>
            <numerusform>%n linha anterior do chat pulada. </numerusform>
            <numerusform>%n linhas anteriores do chat puladas. </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BestRoundWindow</name>
    <message>
        <source>row %1</source>
        <translation>linha %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>coluna %1</translation>
    </message>
    <message>
        <source>Best Round</source>
        <translation>Melhor rodada</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>%1 scored: %2</source>
        <extracomment>A player's name and the points of their round</extracomment>
        <translation>%1 fez: %2</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n points</source>
        <translation>
            <numerusform>%1: %n ponto</numerusform>
            <numerusform>%1: %n pontos</numerusform>
        </translation>
    </message>
    <message>
        <source>Points of %1</source>
        <translation>Pontos da %1</translation>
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
        <translation>Troca disponível: uma carta desta rodada ainda pode ir para uma casa já ocupada, e a carta que estava lá sai da grade.</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tabuleiro</translation>
    </message>
    <message>
        <source>Points of row %1</source>
        <translation>Pontos da linha %1</translation>
    </message>
    <message>
        <source>Points of column %1</source>
        <translation>Pontos da coluna %1</translation>
    </message>
    <message>
        <source>Total of this round</source>
        <translation>Total desta rodada</translation>
    </message>
    <message>
        <source>Time left in the round</source>
        <translation>Tempo restante na rodada</translation>
    </message>
    <message>
        <source>Time bar</source>
        <translation>Barra de tempo</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Rodada</translation>
    </message>
    <message>
        <source>Cards still to come in this round</source>
        <translation>Cartas que ainda virão nesta rodada</translation>
    </message>
    <message>
        <source>The card to place next</source>
        <translation>A próxima carta a colocar</translation>
    </message>
    <message>
        <source>Replacement available</source>
        <translation>Troca disponível</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Situação</translation>
    </message>
    <message>
        <source>Welcome to Quintara</source>
        <translation>Bem-vindo ao Quintara</translation>
    </message>
    <message>
        <source>Your Turn.</source>
        <translation>Sua vez.</translation>
    </message>
    <message>
        <source>%1's turn.</source>
        <translation>Vez de %1.</translation>
    </message>
    <message>
        <source>Waiting for the table to place your card...</source>
        <translation>Esperando a mesa colocar sua carta…</translation>
    </message>
    <message>
        <source>Time is Up</source>
        <translation>Tempo esgotado</translation>
    </message>
    <message>
        <source>Time is up: your grid was not finished, so it scores nothing this round.</source>
        <translation>Tempo esgotado: sua grade não estava completa, então não pontua nesta rodada.</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Tempo esgotado.</translation>
    </message>
    <message>
        <source>Your grid is full. Waiting for %1.</source>
        <translation>Sua grade está cheia. Esperando %1.</translation>
    </message>
    <message>
        <source>Your grid is full. Waiting for the others.</source>
        <translation>Sua grade está cheia. Esperando os outros.</translation>
    </message>
    <message>
        <source>That square is taken: choose another.</source>
        <translation>Essa casa está ocupada: escolha outra.</translation>
    </message>
    <message>
        <source>The table is not answering...</source>
        <translation>A mesa não está respondendo…</translation>
    </message>
    <message>
        <source>Round: 0 of 0</source>
        <translation>Rodada: 0 de 0</translation>
    </message>
    <message>
        <source>Cards Left: </source>
        <translation>Restam: </translation>
    </message>
    <message>
        <source>Round: %1 of %2</source>
        <translation>Rodada: %1 de %2</translation>
    </message>
    <message>
        <source>Cards Left: %1</source>
        <translation>Restam: %1</translation>
    </message>
    <message>
        <source>Waiting card: %1</source>
        <translation>Carta em espera: %1</translation>
    </message>
</context>
<context>
    <name>ChartLoader</name>
    <message>
        <source>The charts cannot be drawn: %1</source>
        <translation>Não foi possível desenhar os gráficos: %1</translation>
    </message>
    <message>
        <source>The charts cannot be drawn: their part of the game is not installed.</source>
        <translation>Não foi possível desenhar os gráficos: a parte deles no jogo não está instalada.</translation>
    </message>
</context>
<context>
    <name>ChatController</name>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Clear Main Chat</source>
        <translation>Limpar o chat</translation>
    </message>
    <message>
        <source>Scroll Chat Off</source>
        <translation>Pausar o chat</translation>
    </message>
    <message>
        <source>See ya!</source>
        <translation>Até mais!</translation>
    </message>
    <message>
        <source>Smilies</source>
        <translation>Emoticons</translation>
    </message>
    <message>
        <source>Adds a smiley to the chat line</source>
        <translation>Adiciona um emoticon à linha do chat</translation>
    </message>
    <message>
        <source>Cannot open Webpage</source>
        <translation>Não foi possível abrir a página</translation>
    </message>
</context>
<context>
    <name>ChatEntry</name>
    <message>
        <source>Chat message</source>
        <translation>Mensagem do chat</translation>
    </message>
    <message>
        <source>A line for the table; Enter sends it</source>
        <translation>Uma linha para a mesa; Enter envia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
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
        <translation>Droga!</translation>
    </message>
    <message>
        <source>Cough</source>
        <translation>Tosse</translation>
    </message>
    <message>
        <source>Hello</source>
        <translation>Olá</translation>
    </message>
    <message>
        <source>Thank You</source>
        <translation>Obrigado</translation>
    </message>
    <message>
        <source>Where have you been?</source>
        <translation>Onde você estava?</translation>
    </message>
    <message>
        <source>Snoring</source>
        <translation>Ronco</translation>
    </message>
    <message>
        <source>Sneezing</source>
        <translation>Espirro</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Desculpe</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bem-vindo</translation>
    </message>
    <message>
        <source>Yeehaa</source>
        <translation>Iiirrá</translation>
    </message>
    <message>
        <source>Yippee</source>
        <translation>Oba</translation>
    </message>
    <message>
        <source>Oh No</source>
        <translation>Ah, não</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>Aplausos</translation>
    </message>
    <message>
        <source>Honk</source>
        <translation>Buzina</translation>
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
        <translation>Vivas</translation>
    </message>
    <message>
        <source>Woman Laughing</source>
        <translation>Risada de mulher</translation>
    </message>
    <message>
        <source>Man Laughing</source>
        <translation>Risada de homem</translation>
    </message>
    <message>
        <source>Crying</source>
        <translation>Choro</translation>
    </message>
</context>
<context>
    <name>ClientSession</name>
    <message>
        <source>Loading Solo Game... Please wait.</source>
        <translation>Carregando partida solo… Aguarde.</translation>
    </message>
    <message>
        <source>the game cannot listen there</source>
        <translation>o jogo não pode escutar ali</translation>
    </message>
    <message>
        <source>port %1</source>
        <translation>porta %1</translation>
    </message>
    <message>
        <source>Loading Multi-player Game... Please wait.</source>
        <translation>Carregando partida multijogador… Aguarde.</translation>
    </message>
    <message>
        <source>%1 has a different version of the game than you.</source>
        <translation>%1 tem uma versão do jogo diferente da sua.</translation>
    </message>
    <message>
        <source>You have a different version of the game than the host.</source>
        <translation>Você tem uma versão do jogo diferente da do anfitrião.</translation>
    </message>
</context>
<context>
    <name>DailyDealControl</name>
    <message>
        <source>Play the &amp;Day's Deal</source>
        <translation>Partida do &amp;dia</translation>
    </message>
    <message>
        <source>The day's deal is a game of its own: play it once this game is over.</source>
        <translation>A partida do dia é separada: jogue quando esta partida terminar.</translation>
    </message>
    <message>
        <source>The day's deal of %1: the same cards for every player today.</source>
        <translation>A partida do dia %1: hoje as mesmas cartas para todos.</translation>
    </message>
    <message>
        <source>The day's deal of %1: you scored %2 points; the expert scores %3 on the same cards.</source>
        <translation>A partida do dia %1: você fez %2 pontos; o especialista faz %3 com as mesmas cartas.</translation>
    </message>
    <message>
        <source>Your best on this deal before: %1.</source>
        <translation>Seu melhor resultado anterior nesta distribuição: %1.</translation>
    </message>
    <message>
        <source>Your best day's deal: %1 points on %2.</source>
        <translation>Sua melhor partida do dia: %1 pontos em %2.</translation>
    </message>
    <message>
        <source>Days played: %1; %2 days in a row.</source>
        <translation>Dias jogados: %1; %2 dias seguidos.</translation>
    </message>
    <message>
        <source>Days played: %1.</source>
        <translation>Dias jogados: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadWindow</name>
    <message>
        <source>An Error has Occurred.</source>
        <translation>Ocorreu um erro.</translation>
    </message>
    <message>
        <source>The Quintara Lobby is not installed. Once it is, open it from your desktop's menu of games, or click Play with Others here.</source>
        <translation>O Lobby do Quintara não está instalado. Quando estiver, abra-o pelo menu de jogos da sua área de trabalho ou clique aqui em Jogar com outros.</translation>
    </message>
    <message>
        <source>A game is under way. Close it and open the Quintara Lobby?</source>
        <translation>Há uma partida em andamento. Fechá-la e abrir o Lobby do Quintara?</translation>
    </message>
    <message>
        <source>Quintara Lobby</source>
        <translation>Lobby do Quintara</translation>
    </message>
    <message>
        <source>Play Quintara with others: the Quintara Lobby finds the tables on your network and starts the game for you.</source>
        <translation>Jogue Quintara com outros: o Lobby do Quintara encontra as mesas da sua rede e inicia o jogo para você.</translation>
    </message>
    <message>
        <source>Download And Install The Quintara Lobby</source>
        <translation>Baixar e instalar o Lobby do Quintara</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>Parar o download</translation>
    </message>
    <message>
        <source>To go on with this game against Klot, without other players, click the button below.</source>
        <translation>Para continuar esta partida contra o Klot, sem outros jogadores, clique no botão abaixo.</translation>
    </message>
    <message>
        <source>Play Solo Game</source>
        <translation>Jogar sozinho</translation>
    </message>
    <message>
        <source>Note: a solo game runs on this computer alone. It talks only to itself, over the computer's loopback connection, so it needs no internet connection and no change to your firewall.</source>
        <translation>Observação: uma partida solo roda só neste computador. Ela conversa apenas consigo mesma, pela conexão de loopback do computador, então não precisa de internet nem de mudanças no firewall.</translation>
    </message>
    <message>
        <source>Play with Others</source>
        <translation>Jogar com outros</translation>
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
        <translation>A mesa não está respondendo. Suas jogadas esperam por ela; se continuar em silêncio, reconecte ou entre em outra mesa.</translation>
    </message>
    <message>
        <source>The table answers again.</source>
        <translation>A mesa voltou a responder.</translation>
    </message>
    <message>
        <source>You are not connected</source>
        <translation>Você não está conectado</translation>
    </message>
    <message>
        <source>No round has been scored yet.</source>
        <translation>Nenhuma rodada foi pontuada ainda.</translation>
    </message>
    <message>
        <source>Someone at this table is already called %1, so you play as %2 here.</source>
        <translation>Alguém nesta mesa já se chama %1, então aqui você joga como %2.</translation>
    </message>
</context>
<context>
    <name>GameLauncher</name>
    <message>
        <source>The game program "%1" is neither beside the lobby nor on your PATH.</source>
        <translation>O programa do jogo "%1" não está ao lado do lobby nem no seu PATH.</translation>
    </message>
    <message>
        <source>The game program "%1" is missing or cannot be run.</source>
        <translation>O programa do jogo "%1" está faltando ou não pode ser executado.</translation>
    </message>
    <message>
        <source>The game program "%1" could not be started: %2</source>
        <translation>Não foi possível iniciar o programa do jogo "%1": %2</translation>
    </message>
</context>
<context>
    <name>GameOptionsDialog</name>
    <message>
        <source>List this table publicly</source>
        <translation>Listar esta mesa publicamente</translation>
    </message>
    <message>
        <source>Players beyond your network find the table in their lobby&apos;s Internet list while it runs</source>
        <translation>Jogadores fora da sua rede encontram a mesa na lista da Internet do lobby deles enquanto ela estiver aberta</translation>
    </message>
    <message>
        <source>Game Start</source>
        <translation>Início da partida</translation>
    </message>
    <message>
        <source>GAME OPTIONS</source>
        <translation>OPÇÕES DA PARTIDA</translation>
    </message>
    <message>
        <source>Rounds Per Game: </source>
        <translation>Rodadas: </translation>
    </message>
    <message>
        <source>Rounds Per Game</source>
        <translation>Rodadas por partida</translation>
    </message>
    <message>
        <source>Up and Down change it</source>
        <translation>Cima e Baixo mudam o valor</translation>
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
        <translation>Você iniciou uma partida.</translation>
    </message>
    <message>
        <source>%1 has started a game.</source>
        <translation>%1 iniciou uma partida.</translation>
    </message>
    <message>
        <source>Round is Over</source>
        <translation>Rodada encerrada</translation>
    </message>
    <message>
        <source>Due to a tie, the game will continue.</source>
        <translation>Por causa de um empate, a partida continua.</translation>
    </message>
    <message>
        <source>You have Won the Game!</source>
        <translation>Você venceu a partida!</translation>
    </message>
    <message>
        <source>%1 has Won the Game!</source>
        <translation>%1 venceu a partida!</translation>
    </message>
    <message>
        <source>Nobody has Won the Game.</source>
        <translation>Ninguém venceu a partida.</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>Fim de jogo!</translation>
    </message>
    <message>
        <source>Your Turn.</source>
        <translation>Sua vez.</translation>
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
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Classificação</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nova partida</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jogador</translation>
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
        <translation>Rodada %1</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>Quintara is a card game of poker hands laid out on a grid of five by five squares. Every player at the table fills a grid of their own with the same 26 cards, dealt in the same order, all at the same time and each at their own pace. Once a grid is full, its five rows and five columns are scored as five-card poker hands: the better the hands, the more points.</source>
        <translation>Quintara é um jogo de cartas com mãos de pôquer dispostas numa grade de cinco por cinco casas. Cada jogador da mesa preenche a sua própria grade com as mesmas 26 cartas, distribuídas na mesma ordem, todos ao mesmo tempo e cada um no seu ritmo. Quando a grade fica cheia, suas cinco linhas e cinco colunas são pontuadas como mãos de pôquer de cinco cartas: quanto melhores as mãos, mais pontos.</translation>
    </message>
    <message>
        <source>A game runs over a number of rounds, five unless the hosting player chooses otherwise, and each round gives two minutes of placing time. The highest total after the last round wins.</source>
        <translation>Uma partida tem várias rodadas, cinco a menos que o anfitrião escolha outro número, e cada rodada dá dois minutos para colocar as cartas. Vence o maior total depois da última rodada.</translation>
    </message>
    <message>
        <source>Play alone against the computer player Klot, or sit at a table with up to five other players while up to three more watch as spectators. Around the table you will find a chat, nine phrase buttons, twenty chatter sounds, a tally of your results against the players you follow, and a window that shows the best grid of every round.</source>
        <translation>Jogue sozinho contra o jogador do computador Klot, ou sente-se a uma mesa com até cinco outros jogadores enquanto até três assistem como espectadores. Em volta da mesa há um chat, nove botões de frases, vinte sons de conversa, um placar dos seus resultados contra os jogadores que você acompanha e uma janela que mostra a melhor grade de cada rodada.</translation>
    </message>
    <message>
        <source>The buttons on the left lead to the other pages of this help: how to connect, how a round is played, how hands are scored, what the menus do, the keys, where your files are kept, the history of the game and its license.</source>
        <translation>Os botões à esquerda levam às outras páginas desta ajuda: como se conectar, como se joga uma rodada, como as mãos são pontuadas, o que os menus fazem, as teclas, onde ficam seus arquivos, a história do jogo e sua licença.</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conexão</translation>
    </message>
    <message>
        <source>Playing solo</source>
        <translation>Jogar sozinho</translation>
    </message>
    <message>
        <source>Started on its own, Quintara plays a solo game on your computer: it hosts its own table and seats the computer player Klot beside you. Press the Start Game button (or File, Start Game) to begin. A solo game works offline: it talks to its own table only over your computer's loopback connection, which no other computer can reach, so it needs no internet connection and no change to your firewall.</source>
        <translation>Iniciado sozinho, o Quintara joga uma partida solo no seu computador: cria a própria mesa e senta o jogador do computador Klot ao seu lado. Pressione o botão Iniciar partida (ou Arquivo, Iniciar partida) para começar. Uma partida solo funciona sem rede: ela só conversa com a sua mesa pela conexão de loopback do computador, que nenhum outro computador alcança, então não precisa de internet nem de mudanças no firewall.</translation>
    </message>
    <message>
        <source>Playing with others</source>
        <translation>Jogar com outros</translation>
    </message>
    <message>
        <source>Games with other players are reached through the Quintara Lobby. File, Play with Others opens the lobby window, which starts the lobby (after asking, if a game is under way) and, where this copy of the game can check the installer, downloads and installs it; the window also offers itself once, at your first solo game. The lobby lists the tables on your local network, and any other table you add by its address, and starts Quintara with your name, the address of the host and whether you host the table yourself.</source>
        <translation>Partidas com outros jogadores passam pelo Lobby do Quintara. Arquivo, Jogar com outros abre a janela do lobby, que inicia o lobby (perguntando antes, se houver uma partida em andamento) e, onde esta cópia do jogo pode verificar o instalador, baixa e instala o lobby; a janela também se oferece uma vez, na sua primeira partida solo. O lobby lista as mesas da sua rede local e qualquer outra mesa que você adicionar pelo endereço, e inicia o Quintara com o seu nome, o endereço do anfitrião e se é você quem cria a mesa.</translation>
    </message>
    <message>
        <source>Hosting a table</source>
        <translation>Criar uma mesa</translation>
    </message>
    <message>
        <source>The host's game accepts the other players on TCP port 7772. A firewall or router in front of the host must let incoming connections on that port through, or nobody can join. The table also answers the lobbies' searches on UDP port 7772; a firewall that holds those back keeps the table out of their lists. The host is usually the first player in the list; only the host starts games, chooses the number of rounds and can remove players.</source>
        <translation>O jogo do anfitrião aceita os outros jogadores na porta TCP 7772. Um firewall ou roteador na frente do anfitrião precisa deixar passar as conexões de entrada nessa porta, senão ninguém consegue entrar. A mesa também responde às buscas dos lobbies na porta UDP 7772; um firewall que as bloqueie deixa a mesa fora das listas. O anfitrião costuma ser o primeiro jogador da lista; só ele inicia partidas, escolhe o número de rodadas e pode remover jogadores.</translation>
    </message>
    <message>
        <source>A table can also run without any window: the program &lt;b&gt;quintara-host&lt;/b&gt; hosts a table on a server or a spare computer, and the first player to connect holds the host's rights.</source>
        <translation>Uma mesa também pode rodar sem nenhuma janela: o programa &lt;b&gt;quintara-host&lt;/b&gt; cria uma mesa num servidor ou num computador livre, e o primeiro jogador a se conectar fica com os direitos de anfitrião.</translation>
    </message>
    <message>
        <source>When the host leaves</source>
        <translation>Quando o anfitrião sai</translation>
    </message>
    <message>
        <source>The host holds the table. If the hosting player disconnects or closes the game, the game ends for everyone at the table.</source>
        <translation>O anfitrião sustenta a mesa. Se ele se desconectar ou fechar o jogo, a partida termina para todos na mesa.</translation>
    </message>
    <message>
        <source>Game Play</source>
        <translation>Como jogar</translation>
    </message>
    <message>
        <source>In every round each player gets the same cards in the same order: 25 cards to fill the grid, plus one extra card that must replace a card already on the board. The card to place is shown beside your grid; click an empty square to put it there. Nobody waits for a turn: everyone places at their own pace, and the status line under the card says "Your Turn." for as long as you can place.</source>
        <translation>Em cada rodada, cada jogador recebe as mesmas cartas na mesma ordem: 25 cartas para preencher a grade e mais uma carta extra que precisa substituir uma carta já colocada. A carta a colocar aparece ao lado da sua grade; clique numa casa vazia para colocá-la ali. Ninguém espera a vez: cada um coloca no seu ritmo, e a linha de situação embaixo da carta diz "Sua vez." enquanto você puder colocar.</translation>
    </message>
    <message>
        <source>The replacement</source>
        <translation>A troca</translation>
    </message>
    <message>
        <source>While this marker shows under the waiting card, your replacement is still to be made: once in every round, click a square that already holds a card, and the waiting card takes its place while the old one leaves the grid. You may do this with any of the 26 cards, but only once; the marker then goes away. Your grid does not count as finished until you have replaced a card, so the last card of a round always goes onto a full square if you have not.</source>
        <translation>Enquanto esta marca aparecer embaixo da carta em espera, sua troca ainda está por fazer: uma vez em cada rodada, clique numa casa que já tem uma carta, e a carta em espera toma o lugar dela enquanto a antiga sai da grade. Você pode fazer isso com qualquer uma das 26 cartas, mas só uma vez; depois a marca some. Sua grade só conta como completa depois que você trocar uma carta, então a última carta de uma rodada sempre vai para uma casa ocupada se você ainda não trocou.</translation>
    </message>
    <message>
        <source>Ten hands</source>
        <translation>Dez mãos</translation>
    </message>
    <message>
        <source>When your grid is full and the replacement made, it is scored as ten poker hands: five down and five across. The Scoring page lists the points. The status line then says whom you are waiting for.</source>
        <translation>Quando sua grade está cheia e a troca feita, ela é pontuada como dez mãos de pôquer: cinco na vertical e cinco na horizontal. A página Pontuação mostra os pontos. A linha de situação diz então por quem você está esperando.</translation>
    </message>
    <message>
        <source>The clock</source>
        <translation>O relógio</translation>
    </message>
    <message>
        <source>Each round gives 120 seconds of placing time. The clock above the waiting card counts them down with a bar that runs from green to red; the time turns red for the last 20 seconds, and ticks at 20, at 15 and in each of the last ten. When it runs out, placing ends for everybody: the chat says "Time is up", and the squares you had not filled are marked like this one:</source>
        <translation>Cada rodada dá 120 segundos para colocar. O relógio acima da carta em espera faz a contagem regressiva com uma barra que vai do verde ao vermelho; o tempo fica vermelho nos últimos 20 segundos e faz tique aos 20, aos 15 e em cada um dos últimos dez. Quando acaba, a colocação termina para todos: o chat diz "Tempo esgotado", e as casas que você não preencheu ficam marcadas como esta:</translation>
    </message>
    <message>
        <source>A grid that is not finished when the time runs out scores nothing for that round. The round ends when every player has finished or the time is up; then everyone sees the results and the best grid of the round, which opens beside the table, and the next round begins ten seconds later.</source>
        <translation>Uma grade incompleta quando o tempo acaba não pontua nessa rodada. A rodada termina quando todos terminaram ou o tempo acabou; então todos veem os resultados e a melhor grade da rodada, que abre ao lado da mesa, e a próxima rodada começa dez segundos depois.</translation>
    </message>
    <message>
        <source>Rounds and the winner</source>
        <translation>Rodadas e vencedor</translation>
    </message>
    <message>
        <source>The host decides how many rounds a game has, from 1 to 10. Your total is the sum of your round scores, and the player with the highest total after the last round wins. When players share the lead, extra rounds are played until one of them leads alone. At the end of the game a summary shows the standings with every round's points; New Game starts the next one (for the host), and Close or Escape puts the summary away.</source>
        <translation>O anfitrião decide quantas rodadas tem uma partida, de 1 a 10. Seu total é a soma dos pontos das suas rodadas, e vence o jogador com o maior total depois da última rodada. Quando há empate na liderança, jogam-se rodadas extras até um deles liderar sozinho. No fim da partida, um resumo mostra a classificação com os pontos de cada rodada; Nova partida inicia a próxima (para o anfitrião), e Fechar ou Esc guarda o resumo.</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>You receive the following points for hands made (American Scoring System). Each of the ten lines of your grid, the five rows and the five columns, counts as one five-card hand; a line with none of these hands scores nothing.</source>
        <translation>Você recebe os seguintes pontos pelas mãos formadas (sistema de pontuação americano). Cada uma das dez linhas da sua grade, as cinco linhas e as cinco colunas, conta como uma mão de cinco cartas; uma linha sem nenhuma dessas mãos não pontua.</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Mão</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>For example</source>
        <translation>Exemplo</translation>
    </message>
    <message>
        <source>The order of the cards in a line does not matter. An ace counts high or low in a straight (ten to ace, or ace to five), and a royal flush is the straight flush from ten to ace.</source>
        <translation>A ordem das cartas numa linha não importa. O ás vale alto ou baixo numa sequência (do dez ao ás, ou do ás ao cinco), e o royal flush é o straight flush do dez ao ás.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>-Game Start</source>
        <translation>-Início da partida</translation>
    </message>
    <message>
        <source>File, Start Game (or the START GAME button) lets the host choose the number of rounds, from 1 to 10, with the arrows of Rounds Per Game, and starts the game. The number is kept for the next game. Starting again during a game starts a new one at once.</source>
        <translation>Arquivo, Iniciar partida (ou o botão INICIAR PARTIDA) deixa o anfitrião escolher o número de rodadas, de 1 a 10, com as setas de Rodadas por partida, e inicia a partida. O número fica guardado para a próxima partida. Iniciar de novo durante uma partida começa outra na hora.</translation>
    </message>
    <message>
        <source>-Just Watch</source>
        <translation>-Só assistir</translation>
    </message>
    <message>
        <source>Options, Just Watch steps back from your grid: the game goes on without you and you watch, while the computer may place your cards. Choose it again to play again. A pair of eyes beside a name shows who is watching. The host can set and unset Just Watch for any player by right-clicking the player's name, and can remove a player from the game there too.</source>
        <translation>Opções, Só assistir tira você da sua grade: a partida continua sem você e você assiste, enquanto o computador pode colocar suas cartas. Escolha de novo para voltar a jogar. Um par de olhos ao lado de um nome mostra quem está assistindo. O anfitrião pode ligar e desligar Só assistir para qualquer jogador clicando com o botão direito no nome dele, e ali também pode remover um jogador da partida.</translation>
    </message>
    <message>
        <source>-Bot Speed</source>
        <translation>-Velocidade dos bots</translation>
    </message>
    <message>
        <source>Options, Bot Speed sets how fast computer players place their cards: Slow (every two seconds), Normal (every second) or Fast (twice a second). Only the host's choice counts.</source>
        <translation>Opções, Velocidade dos bots define a rapidez com que os jogadores do computador colocam as cartas: Lenta (a cada dois segundos), Normal (a cada segundo) ou Rápida (duas vezes por segundo). Só vale a escolha do anfitrião.</translation>
    </message>
    <message>
        <source>-Bot Skill</source>
        <translation>-Nível dos bots</translation>
    </message>
    <message>
        <source>Options, Bot Skill chooses how computer players place their cards: Classic plays Klot's own fixed rules; Expert weighs every square against the cards still to come, with values learned from many games, and is much harder to beat. Only the host's choice counts, and it applies from the next card on.</source>
        <translation>Opções, Nível dos bots escolhe como os jogadores do computador colocam as cartas: Clássico segue as regras fixas do Klot; Especialista pesa cada casa contra as cartas que ainda virão, com valores aprendidos em muitas partidas, e é bem mais difícil de vencer. Só vale a escolha do anfitrião, e ela vale a partir da próxima carta.</translation>
    </message>
    <message>
        <source>-Cards and Table</source>
        <translation>-Cartas e mesa</translation>
    </message>
    <message>
        <source>-Sounds</source>
        <translation>-Sons</translation>
    </message>
    <message>
        <source>Options, Play Sounds switches the game's own sounds: a new card, placing and replacing, the last seconds of the clock, the end of a round and the winner. Play Chatter Sounds switches the sounds other players send with the note button. Turn Sound chooses between the Classic and the New sound for the arrival of your next card.</source>
        <translation>Opções, Tocar sons liga os sons do jogo: carta nova, colocar e trocar, os últimos segundos do relógio, o fim da rodada e o vencedor. Sons de conversa liga os sons que os outros jogadores enviam com o botão da nota. Som da vez escolhe entre o som Clássico e o Novo para a chegada da sua próxima carta.</translation>
    </message>
    <message>
        <source>-Chat/Action Text</source>
        <translation>-Texto do chat e ações</translation>
    </message>
    <message>
        <source>-Screen Location</source>
        <translation>-Posição na tela</translation>
    </message>
    <message>
        <source>The game remembers where its windows were and how large, and always opens them on a screen. Make the main window larger and the table grows with it; make it smaller, down to about 640 by 460, and the table shrinks. Options, Reset Screen Location puts the main window back in the top left corner at its first size, and the best-round window back in its first place the next time it opens. The best-round window never opens over your own grid: where it would, it opens beside the table instead.</source>
        <translation>O jogo lembra onde estavam suas janelas e de que tamanho, e sempre as abre numa tela. Aumente a janela principal e a mesa cresce junto; diminua-a, até cerca de 640 por 460, e a mesa encolhe. Opções, Restaurar posição coloca a janela principal de volta no canto superior esquerdo no tamanho inicial, e a janela da melhor rodada no lugar inicial da próxima vez que abrir. A janela da melhor rodada nunca abre por cima da sua grade: onde abriria, ela abre ao lado da mesa.</translation>
    </message>
    <message>
        <source>-Phrase Buttons</source>
        <translation>-Botões de frases</translation>
    </message>
    <message>
        <source>The nine buttons P1 to P9 above the chat post a phrase to the table with one click; rest the pointer on a button to see its phrase. The note button beside them plays one of twenty chatter sounds on every player's computer.</source>
        <translation>Os nove botões P1 a P9 acima do chat enviam uma frase à mesa com um clique; pare o ponteiro sobre um botão para ver a frase. O botão da nota ao lado toca um de vinte sons de conversa no computador de cada jogador.</translation>
    </message>
    <message>
        <source>-Tally List</source>
        <translation>-Placar</translation>
    </message>
    <message>
        <source>View, View Tally shows your record: games played, games won and your highest round score, and for every player you follow the games you played together and who won them, in total and since the game started. Tick the players you want to follow; the tally is kept between games.</source>
        <translation>Exibir, Ver placar mostra seu histórico: partidas jogadas, partidas vencidas e sua melhor pontuação numa rodada, e para cada jogador que você acompanha as partidas jogadas juntos e quem venceu, no total e desde que o jogo começou. Marque os jogadores que quer acompanhar; o placar fica guardado entre as partidas.</translation>
    </message>
    <message>
        <source>-Spy List</source>
        <translation>-Lista de espectadores</translation>
    </message>
    <message>
        <source>Up to three people can watch a table without playing; they are called spies. View, Spy List shows who is watching.</source>
        <translation>Até três pessoas podem assistir a uma mesa sem jogar; elas são chamadas de espiões. Exibir, Lista de espectadores mostra quem está assistindo.</translation>
    </message>
    <message>
        <source>-Phrase List</source>
        <translation>-Lista de frases</translation>
    </message>
    <message>
        <source>View, Phrase List opens the phrase editor, where you write your own phrases for the nine phrase buttons. Start a phrase with /me to post it as an action. Your phrases are kept for the next game.</source>
        <translation>Exibir, Lista de frases abre o editor de frases, onde você escreve suas próprias frases para os nove botões. Comece uma frase com /me para enviá-la como ação. Suas frases ficam guardadas para a próxima partida.</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <translation>Versão %1 – %2</translation>
    </message>
    <message>
        <source>MMMM d, yyyy</source>
        <extracomment>How the release date is written (QDate format; month names follow the game's language)</extracomment>
        <translation>d 'de' MMMM 'de' yyyy</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>&lt;li&gt;First version of Quintara for Linux desktops, written in C++ with Qt 6.&lt;/li&gt;&lt;li&gt;The rules: 26 cards to a grid of five by five, one replacement in every round, ten poker hands scored with the American Scoring System, a 120-second clock, 1 to 10 rounds, extra rounds to break a tie.&lt;/li&gt;&lt;li&gt;One program is both the player's window and the host of the table: up to six players and three spectators over TCP port 7772, and solo games against the computer player Klot.&lt;/li&gt;&lt;li&gt;Two skills for the computer players: Classic, Klot's own fixed rules, and Expert, which weighs every square against the cards still unseen with values learned from many games of its own (Options, Bot Skill).&lt;/li&gt;&lt;li&gt;Table talk: a chat with actions, links and smilies, its text size and colour; nine phrase buttons with phrases of your own; twenty chatter sounds and the game's own sounds, each with a switch.&lt;/li&gt;&lt;li&gt;Your settings kept from one game to the next: window places and sizes, chat size and colour, rounds, bot speed and skill, sounds and phrases.&lt;/li&gt;&lt;li&gt;The tally: your games, wins and best round, and your record against every player you follow, kept in a compressed file that a crash cannot tear.&lt;/li&gt;&lt;li&gt;quintara-lobby, which finds the tables on the local network and hosts, joins or starts a solo game with one click.&lt;/li&gt;&lt;li&gt;quintara-host, a table without a window for servers and spare computers, with a choice of bot speed and skill.&lt;/li&gt;&lt;li&gt;Every picture of the game, from the cards to the felt, painted by the game's own code, sharp at any screen scale; every sound made by the game's own scripts.&lt;/li&gt;&lt;li&gt;The main window and its menus, the game options and the best round of every round; one game per user, a second start brings the first one forward.&lt;/li&gt;&lt;li&gt;This help, the About window, and the lobby window. A downloaded lobby installer only runs when its checksum matches the one the game was built with.&lt;/li&gt;&lt;li&gt;A Debian package: the game in the desktop's menu and the software centre with its own icons, manual pages, and a service that runs quintara-host as a table for friends.&lt;/li&gt;</source>
        <extracomment>The list of what the release brings, in HTML</extracomment>
        <translation>&lt;li&gt;Primeira versão do Quintara para desktops Linux, escrita em C++ com Qt 6.&lt;/li&gt;&lt;li&gt;As regras: 26 cartas numa grade de cinco por cinco, uma troca em cada rodada, dez mãos de pôquer pontuadas pelo sistema americano, um relógio de 120 segundos, de 1 a 10 rodadas e rodadas extras para desempatar.&lt;/li&gt;&lt;li&gt;Um só programa é ao mesmo tempo a janela do jogador e o anfitrião da mesa: até seis jogadores e três espectadores pela porta TCP 7772, e partidas solo contra o jogador do computador Klot.&lt;/li&gt;&lt;li&gt;Dois níveis para os jogadores do computador: Clássico, as regras fixas do Klot, e Especialista, que pesa cada casa contra as cartas ainda não vistas com valores aprendidos em muitas partidas próprias (Opções, Nível dos bots).&lt;/li&gt;&lt;li&gt;Conversa de mesa: um chat com ações, links e emoticons, com tamanho e cor do texto; nove botões de frases com frases suas; vinte sons de conversa e os sons do jogo, cada um com sua chave.&lt;/li&gt;&lt;li&gt;Suas configurações guardadas de uma partida para outra: posição e tamanho das janelas, tamanho e cor do chat, rodadas, velocidade e nível dos bots, sons e frases.&lt;/li&gt;&lt;li&gt;O placar: suas partidas, vitórias e melhor rodada, e seu histórico contra cada jogador que você acompanha, num arquivo compactado que uma falha não consegue corromper.&lt;/li&gt;&lt;li&gt;quintara-lobby, que encontra as mesas da rede local e cria, entra ou inicia uma partida solo com um clique.&lt;/li&gt;&lt;li&gt;quintara-host, uma mesa sem janela para servidores e computadores livres, com velocidade e nível dos bots à escolha.&lt;/li&gt;&lt;li&gt;Cada imagem do jogo, das cartas ao feltro, pintada pelo próprio código do jogo, nítida em qualquer escala de tela; cada som criado pelos próprios scripts do jogo.&lt;/li&gt;&lt;li&gt;A janela principal e seus menus, as opções da partida e a melhor rodada de cada rodada; um jogo por usuário, e uma segunda abertura traz a primeira para a frente.&lt;/li&gt;&lt;li&gt;Esta ajuda, a janela Sobre e a janela do lobby. Um instalador do lobby baixado só roda se sua soma de verificação bater com a usada na compilação do jogo.&lt;/li&gt;&lt;li&gt;Um pacote Debian: o jogo no menu da área de trabalho e na central de programas com ícones próprios, páginas de manual e um serviço que roda o quintara-host como mesa para os amigos.&lt;/li&gt;</translation>
    </message>
    <message>
        <source>License Agreement </source>
        <translation>Contrato de licença </translation>
    </message>
    <message>
        <source>Copyright &amp;copy; 2026 The Quintara developers</source>
        <translation>Copyright &amp;copy; 2026 Os desenvolvedores do Quintara</translation>
    </message>
    <message>
        <source>Quintara is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.</source>
        <translation>O Quintara é software livre: você pode redistribuí-lo e/ou modificá-lo sob os termos da Licença Pública Geral GNU publicada pela Free Software Foundation, na versão 3 da licença ou (a seu critério) qualquer versão posterior.</translation>
    </message>
    <message>
        <source>Quintara is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.</source>
        <translation>O Quintara é distribuído na esperança de que seja útil, mas SEM NENHUMA GARANTIA; sem mesmo a garantia implícita de COMERCIABILIDADE ou ADEQUAÇÃO A UM DETERMINADO FIM. Veja a Licença Pública Geral GNU para mais detalhes.</translation>
    </message>
    <message>
        <source>The license follows in full. It also comes with the game in the file LICENSE, and is published at &lt;a href="https://www.gnu.org/licenses/"&gt;https://www.gnu.org/licenses/&lt;/a&gt;.</source>
        <translation>A licença segue completa (no original em inglês). Ela também acompanha o jogo no arquivo LICENSE e está publicada em &lt;a href="https://www.gnu.org/licenses/"&gt;https://www.gnu.org/licenses/&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Quintara keeps two files of yours, both in one folder:</source>
        <translation>O Quintara guarda dois arquivos seus, ambos numa mesma pasta:</translation>
    </message>
    <message>
        <source>Your tally (View, View Tally): games, wins and best round, and your record against each player you follow. It is compressed, and saved in a way that a crash cannot tear.</source>
        <translation>Seu placar (Exibir, Ver placar): partidas, vitórias e melhor rodada, e seu histórico contra cada jogador que você acompanha. Ele é compactado e salvo de um jeito que uma falha não consegue corromper.</translation>
    </message>
    <message>
        <source>A copy of the game in a folder of its own, such as a build, keeps the files beside the program when it may write there; an installed game keeps them in your data folder (~/.local/share/Quintara). The variable QUINTARA_DATA names another folder. A lobby installer downloaded by the lobby window is saved in the same folder.</source>
        <translation>Uma cópia do jogo numa pasta própria, como uma compilação, guarda os arquivos ao lado do programa quando pode escrever ali; um jogo instalado os guarda na sua pasta de dados (~/.local/share/Quintara). A variável QUINTARA_DATA indica outra pasta. Um instalador do lobby baixado pela janela do lobby é salvo na mesma pasta.</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>Royal flush</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>Straight flush</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>Quadra</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full house</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Sequência</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>Trinca</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>Dois pares</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Keys and Screen Readers</source>
        <translation>Teclas e leitores de tela</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licença</translation>
    </message>
    <message>
        <source>Your settings, in the section [Quintara]: where the windows were and how large, the chat's text size and colour, the rounds per game, bot speed and skill, the turn sound, the sound switches, the look of the cards and the table, your language and your phrases. It is a plain text file; other programs may keep sections of their own in it, and Quintara leaves those alone. The game saves it with every change you make in a menu and when you close it.</source>
        <translation>Suas configurações, na seção [Quintara]: posição e tamanho das janelas, tamanho e cor do texto do chat, rodadas por partida, velocidade e nível dos bots, som da vez, chaves de som, aparência das cartas e da mesa, seu idioma e suas frases. É um arquivo de texto simples; outros programas podem guardar nele suas próprias seções, e o Quintara não mexe nelas. O jogo o salva a cada mudança feita num menu e ao fechar.</translation>
    </message>
    <message>
        <source>Options, Cards, Four-Colour Deck paints diamonds blue and clubs green, so no two suits share a colour; Card Back chooses a blue, red or green back. Options, Table chooses a Normal, Dark or High Contrast table (plain black felt, white edges round the squares and score boxes, bright text), and Felt the colour of the cloth: green, blue or red. The choice shows at once, on the best-round window too, and is kept for the next game.</source>
        <translation>Opções, Cartas, Baralho de quatro cores pinta ouros de azul e paus de verde, para que nenhum naipe tenha a cor de outro; Verso escolhe um verso azul, vermelho ou verde. Opções, Mesa escolhe uma mesa Normal, Escura ou de Alto contraste (feltro preto liso, bordas brancas nas casas e nos placares, texto claro), e Feltro a cor do pano: verde, azul ou vermelho. A escolha aparece na hora, também na janela da melhor rodada, e fica guardada para a próxima partida.</translation>
    </message>
    <message>
        <source>Type in the line under the chat and press Enter to talk to the table. A line that starts with /me is posted as an action, and web addresses become links. The smiley button beside the line adds smilies. Text Colour and Text Size choose how your chat looks, Scroll Chat Off (Ctrl+S) holds the chat still so you can read back, and Clear Main Chat empties it.</source>
        <translation>Digite na linha embaixo do chat e pressione Enter para falar com a mesa. Uma linha que começa com /me aparece como ação, e endereços da web viram links. O botão de emoticons ao lado da linha adiciona emoticons. Cor do texto e Tamanho do texto escolhem a aparência do chat, Pausar o chat (Ctrl+S) deixa o chat parado para você reler, e Limpar o chat o esvazia.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Copyright ©</source>
        <translation>Copyright ©</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>by the Quintara developers</source>
        <extracomment>Under the game's name in the help's side panel</extracomment>
        <translation>pelos desenvolvedores do Quintara</translation>
    </message>
</context>
<context>
    <name>KeysHelp</name>
    <message>
        <source>Keys and Screen Readers</source>
        <translation>Teclas e leitores de tela</translation>
    </message>
    <message>
        <source>The whole game can be played from the keyboard, and a screen reader such as Orca hears everything a round needs: where each card lies, the card to place, the clock and the results.</source>
        <translation>O jogo inteiro pode ser jogado pelo teclado, e um leitor de tela como o Orca ouve tudo o que uma rodada precisa: onde está cada carta, a carta a colocar, o relógio e os resultados.</translation>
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
        <translation>Da linha do chat, a próxima parada é a grade.</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Goes to the grid from anywhere in the window.</source>
        <translation>Vai para a grade de qualquer ponto da janela.</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Setas</translation>
    </message>
    <message>
        <source>Move the yellow frame from square to square.</source>
        <translation>Movem a moldura amarela de casa em casa.</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Home, End</translation>
    </message>
    <message>
        <source>Go to the first or last square of the row.</source>
        <translation>Vão para a primeira ou a última casa da linha.</translation>
    </message>
    <message>
        <source>Enter, Space</source>
        <translation>Enter, Espaço</translation>
    </message>
    <message>
        <source>Place the waiting card on the framed square. On a square that already holds a card this uses the round's replacement: the new card takes the square and the old one leaves the grid.</source>
        <translation>Colocam a carta em espera na casa emoldurada. Numa casa já ocupada, isso usa a troca da rodada: a carta nova fica com a casa e a antiga sai da grade.</translation>
    </message>
    <message>
        <source>Letters typed while the grid has the focus go to the chat line, so you can talk to the table at any time.</source>
        <translation>Letras digitadas enquanto a grade tem o foco vão para a linha do chat, então você pode falar com a mesa a qualquer momento.</translation>
    </message>
    <message>
        <source>Around the table</source>
        <translation>Em volta da mesa</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Start a new game (the hosting player): Up and Down choose the rounds, Enter starts.</source>
        <translation>Inicia uma nova partida (o anfitrião): Cima e Baixo escolhem as rodadas, Enter inicia.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit. During a game you are asked first.</source>
        <translation>Sair. Durante uma partida, você é consultado antes.</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Go to the chat line.</source>
        <translation>Vai para a linha do chat.</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Shift+Tab</translation>
    </message>
    <message>
        <source>Move round the table: the grid, START GAME, the phrase buttons and the chatter sounds, the smiley button, the chat and the chat line.</source>
        <translation>Percorrem a mesa: a grade, INICIAR PARTIDA, os botões de frases e os sons de conversa, o botão de emoticons, o chat e a linha do chat.</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Open the Best Round window of the last round; Escape closes it.</source>
        <translation>Abre a janela Melhor rodada da última rodada; Esc a fecha.</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Say where the game stands: the round, the time left, the card to place, the cards left, the replacement and everyone's total.</source>
        <translation>Diz como está a partida: a rodada, o tempo restante, a carta a colocar, as cartas restantes, a troca e o total de cada um.</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Say the last chat line again.</source>
        <translation>Repete a última linha do chat.</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>This help.</source>
        <translation>Esta ajuda.</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Closes the lobby window, the Best Round window and the summary at the end of a game.</source>
        <translation>Fecha a janela do lobby, a janela Melhor rodada e o resumo no fim de uma partida.</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>On the summary at the end of a game: New Game when you host the table, otherwise Close.</source>
        <translation>No resumo do fim de uma partida: Nova partida se você é o anfitrião, senão Fechar.</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Scroll Chat Off.</source>
        <translation>Pausar o chat.</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>With the underlined letter, opens a menu; the letters underlined in a menu choose its items.</source>
        <translation>Com a letra sublinhada, abre um menu; as letras sublinhadas num menu escolhem seus itens.</translation>
    </message>
    <message>
        <source>With a screen reader</source>
        <translation>Com um leitor de tela</translation>
    </message>
    <message>
        <source>Each square of the grid is a button named by its place and its card, for example "row 2, column 3: queen of hearts". Its description tells the card to place, how many cards are left, whether the replacement is still there, and what placing the card on that square would do.</source>
        <translation>Cada casa da grade é um botão com o nome do seu lugar e da sua carta, por exemplo "linha 2, coluna 3: dama de copas". A descrição diz a carta a colocar, quantas cartas restam, se a troca ainda está disponível e o que colocar a carta naquela casa faria.</translation>
    </message>
    <message>
        <source>After each placement you hear where the card went and the next card with the cards left, for example "Ten of hearts on row 1, column 1. Six of spades to place, 25 cards left." When the replacement is used, the card that leaves the grid is named. Once the grid is full and the replacement is still unused, you hear that the last card must replace one. Pressing a square that cannot take the card says what it holds.</source>
        <translation>Depois de cada colocação você ouve para onde a carta foi e a próxima carta com as cartas restantes, por exemplo "Dez de copas na linha 1, coluna 1. Seis de espadas a colocar, restam 25 cartas." Quando a troca é usada, a carta que sai da grade é dita. Quando a grade está cheia e a troca ainda não foi usada, você ouve que a última carta precisa substituir uma. Pressionar uma casa que não aceita a carta diz o que ela contém.</translation>
    </message>
    <message>
        <source>When a round starts the focus goes to the grid, unless you are typing a chat line, and you hear the round, its time and the first card. You hear when 30 and 10 seconds are left, when time is up, your points and your place after each round, the best round and the winner. These are spoken as notifications and never move the focus.</source>
        <translation>Quando uma rodada começa, o foco vai para a grade, a menos que você esteja digitando no chat, e você ouve a rodada, seu tempo e a primeira carta. Você ouve quando restam 30 e 10 segundos, quando o tempo acaba, seus pontos e sua posição depois de cada rodada, a melhor rodada e o vencedor. Isso é dito como notificação e nunca move o foco.</translation>
    </message>
    <message>
        <source>Chat lines from the others are read out when the game has been quiet for a moment, so they never talk over a placement. Options, Speak Chat Lines turns this off; F3 still reads the last line.</source>
        <translation>As linhas do chat dos outros são lidas quando o jogo fica calmo por um momento, para nunca atrapalhar uma colocação. Opções, Ler o chat desliga isso; F3 continua lendo a última linha.</translation>
    </message>
    <message>
        <source>The Best Round window is a dialog that says whose round it shows, and each row's and column's points are named by their line.</source>
        <translation>A janela Melhor rodada é uma caixa de diálogo que diz de quem é a rodada mostrada, e os pontos de cada linha e coluna são nomeados pela sua linha.</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Hint, in practice alone at your own table: where the expert would put the waiting card, and whether that uses the replacement. The round's record says a hint was used; at a table with other people there are no hints.</source>
        <translation>Dica, ao praticar sozinho na sua própria mesa: onde o especialista colocaria a carta em espera e se isso usa a troca. O registro da rodada anota que uma dica foi usada; numa mesa com outras pessoas não há dicas.</translation>
    </message>
</context>
<context>
    <name>LanguageControl</name>
    <message>
        <source>The game speaks %1 from its next start.</source>
        <translation>O jogo falará %1 a partir da próxima vez que abrir.</translation>
    </message>
    <message>
        <source>the system's language</source>
        <translation>o idioma do sistema</translation>
    </message>
</context>
<context>
    <name>Lobby</name>
    <message>
        <source>Your name could not be saved in the settings file.</source>
        <translation>Não foi possível salvar seu nome no arquivo de configurações.</translation>
    </message>
    <message>
        <source>Type your name first: it is what the others see at the table.</source>
        <translation>Digite seu nome primeiro: é o que os outros veem na mesa.</translation>
    </message>
    <message>
        <source>A name cannot begin with "-".</source>
        <translation>Um nome não pode começar com "-".</translation>
    </message>
    <message>
        <source>Every table port from %1 to %2 is in use on this machine. Close another table first.</source>
        <translation>Todas as portas de mesa de %1 a %2 estão em uso nesta máquina. Feche outra mesa primeiro.</translation>
    </message>
    <message>
        <source>Your table starts on port %1.</source>
        <translation>Sua mesa começa na porta %1.</translation>
    </message>
    <message>
        <source>Choose a table in the list first.</source>
        <translation>Escolha uma mesa na lista primeiro.</translation>
    </message>
    <message>
        <source>The table at %1 is full: six players and three spectators. Choose another table, or try again when someone leaves.</source>
        <translation>A mesa em %1 está cheia: seis jogadores e três espectadores. Escolha outra mesa ou tente de novo quando alguém sair.</translation>
    </message>
    <message>
        <source>Watching the table at %1 from a free seat.</source>
        <translation>Assistindo à mesa em %1 de um lugar livre.</translation>
    </message>
    <message>
        <source>Watching the table at %1 as a spectator.</source>
        <translation>Assistindo à mesa em %1 como espectador.</translation>
    </message>
    <message>
        <source>Joining the table at %1 as a player.</source>
        <translation>Entrando na mesa em %1 como jogador.</translation>
    </message>
    <message>
        <source>Joining the table at %1 as a spectator.</source>
        <translation>Entrando na mesa em %1 como espectador.</translation>
    </message>
    <message>
        <source>A solo game against Klot starts.</source>
        <translation>Começa uma partida solo contra o Klot.</translation>
    </message>
    <message>
        <source>Looking up %1...</source>
        <translation>Procurando %1…</translation>
    </message>
    <message>
        <source>Cannot find %1 (%2). Check the address.</source>
        <translation>Não foi possível encontrar %1 (%2). Verifique o endereço.</translation>
    </message>
    <message>
        <source>No table answers at %1. Check the address, or ask the host to start the game.</source>
        <translation>Nenhuma mesa responde em %1. Verifique o endereço ou peça ao anfitrião para iniciar o jogo.</translation>
    </message>
    <message>
        <source>Asking %1...</source>
        <translation>Consultando %1…</translation>
    </message>
    <message>
        <source>A table answers at %1.</source>
        <translation>Uma mesa responde em %1.</translation>
    </message>
</context>
<context>
    <name>LobbyAdvert</name>
    <message>
        <source>The Quintara Lobby is installed beside this game.</source>
        <translation>O Lobby do Quintara está instalado ao lado deste jogo.</translation>
    </message>
    <message>
        <source>To play with others, click the button below: this game closes and the Quintara Lobby opens.</source>
        <translation>Para jogar com outros, clique no botão abaixo: este jogo fecha e o Lobby do Quintara abre.</translation>
    </message>
    <message>
        <source>The Quintara Lobby is not installed, and this copy of the game cannot download it: it was built without the installer's checksum. The lobby comes with the game's package as quintara-lobby.</source>
        <translation>O Lobby do Quintara não está instalado, e esta cópia do jogo não pode baixá-lo: ela foi compilada sem a soma de verificação do instalador. O lobby vem no pacote do jogo como quintara-lobby.</translation>
    </message>
    <message>
        <source>Once the Quintara Lobby is installed, click the button below to close this game and open the lobby.</source>
        <translation>Quando o Lobby do Quintara estiver instalado, clique no botão abaixo para fechar este jogo e abrir o lobby.</translation>
    </message>
</context>
<context>
    <name>LobbyDownload</name>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>Downloading: %1</source>
        <translation>Baixando: %1</translation>
    </message>
    <message>
        <source>Download Aborted</source>
        <translation>Download interrompido</translation>
    </message>
    <message>
        <source>Download has been aborted.</source>
        <translation>O download foi interrompido.</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>Instalando</translation>
    </message>
    <message>
        <source>No download address is configured.</source>
        <translation>Nenhum endereço de download foi configurado.</translation>
    </message>
    <message>
        <source>The download address is not valid.</source>
        <translation>O endereço de download não é válido.</translation>
    </message>
    <message>
        <source>No checksum is configured for the download.</source>
        <translation>Nenhuma soma de verificação foi configurada para o download.</translation>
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
        <translation>Não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>The download was stopped: it is larger than %1, more than any lobby installer, so nothing of it was kept.</source>
        <translation>O download foi parado: é maior que %1, mais que qualquer instalador do lobby, então nada dele foi guardado.</translation>
    </message>
    <message numerus="yes">
        <source>Received %n bytes</source>
        <translation>
            <numerusform>%n byte recebido</numerusform>
            <numerusform>%n bytes recebidos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LobbyWindow</name>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Host a Table</source>
        <translation>Criar uma mesa</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Assistir</translation>
    </message>
    <message>
        <source>Play Solo</source>
        <translation>Jogar sozinho</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Quintara Lobby</source>
        <translation>Lobby do Quintara</translation>
    </message>
    <message>
        <source>the name the others see</source>
        <translation>o nome que os outros veem</translation>
    </message>
    <message>
        <source>host name or address, and :port if not 7772</source>
        <translation>nome do host ou endereço, e :porta se não for 7772</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Seu nome:</translation>
    </message>
    <message>
        <source>Another table:</source>
        <translation>Outra mesa:</translation>
    </message>
    <message>
        <source>Join only to watch: from a free seat, where the computer plays for you, or as a spectator</source>
        <translation>Entrar só para assistir: de um lugar livre, onde o computador joga por você, ou como espectador</translation>
    </message>
    <message>
        <source>No local network to look on: add a table by its address below.</source>
        <translation>Nenhuma rede local para procurar: adicione uma mesa pelo endereço abaixo.</translation>
    </message>
    <message>
        <source>Looking for tables on the local network...</source>
        <translation>Procurando mesas na rede local…</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>&amp;Iniciar partida</translation>
    </message>
    <message>
        <source>&amp;Play with Others...</source>
        <translation>Jogar com &amp;outros…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Play Sounds</source>
        <translation>&amp;Tocar sons</translation>
    </message>
    <message>
        <source>Play &amp;Chatter Sounds</source>
        <translation>Sons de &amp;conversa</translation>
    </message>
    <message>
        <source>&amp;Turn Sound</source>
        <translation>Som da v&amp;ez</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Clássico</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Bot Speed</source>
        <translation>&amp;Velocidade dos bots</translation>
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
        <translation>&amp;Nível dos bots</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>&amp;Especialista</translation>
    </message>
    <message>
        <source>C&amp;ards</source>
        <translation>C&amp;artas</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>&amp;Verso</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>&amp;Azul</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Vermelho</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>V&amp;erde</translation>
    </message>
    <message>
        <source>Tab&amp;le</source>
        <translation>&amp;Mesa</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Escura</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>&amp;Alto contraste</translation>
    </message>
    <message>
        <source>&amp;Felt</source>
        <translation>&amp;Feltro</translation>
    </message>
    <message>
        <source>Text Si&amp;ze</source>
        <translation>Tamanho do te&amp;xto</translation>
    </message>
    <message>
        <source>Sc&amp;roll Chat Off</source>
        <translation>&amp;Pausar o chat</translation>
    </message>
    <message>
        <source>Clear &amp;Main Chat</source>
        <translation>Limpar o c&amp;hat</translation>
    </message>
    <message>
        <source>&amp;Speak Chat Lines</source>
        <translation>&amp;Ler o chat</translation>
    </message>
    <message>
        <source>R&amp;eset Screen Location</source>
        <translation>&amp;Restaurar posição</translation>
    </message>
    <message>
        <source>&amp;Just Watch</source>
        <translation>&amp;Só assistir</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>Padrão do &amp;sistema</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>View &amp;Tally</source>
        <translation>Ver &amp;placar</translation>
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
        <translation>&amp;Melhor rodada</translation>
    </message>
    <message>
        <source>Go to &amp;Grid</source>
        <translation>Ir para a &amp;grade</translation>
    </message>
    <message>
        <source>Go to &amp;Chat</source>
        <translation>Ir para o &amp;chat</translation>
    </message>
    <message>
        <source>&amp;Say Table State</source>
        <translation>&amp;Dizer estado da mesa</translation>
    </message>
    <message>
        <source>Say &amp;Last Chat Line</source>
        <translation>Dizer a ú&amp;ltima linha</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;Four-Colour Deck</source>
        <translation>Baralho de &amp;quatro cores</translation>
    </message>
    <message>
        <source>Text C&amp;olour</source>
        <translation>C&amp;or do texto</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Opens the Quintara web site</source>
        <translation>Abre o site do Quintara</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>Due to a tie, the game will continue.</source>
        <translation>Por causa de um empate, a partida continua.</translation>
    </message>
    <message>
        <source>No round has been played yet.</source>
        <translation>Nenhuma rodada foi jogada ainda.</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>Rodada %1 de %2</translation>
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
        <translation>Botão de frase %1</translation>
    </message>
    <message>
        <source>Chatter Sounds</source>
        <translation>Sons de conversa</translation>
    </message>
    <message>
        <source>Chatter sounds</source>
        <translation>Sons de conversa</translation>
    </message>
    <message>
        <source>&lt;Chatter Sound&gt; %1</source>
        <translation>&lt;Som de conversa&gt; %1</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Phrase Buttons</source>
        <translation>Botões de frases</translation>
    </message>
    <message>
        <source>Phrase Button %1:</source>
        <translation>Botão de frase %1:</translation>
    </message>
    <message>
        <source>Buttons can only be used once every 2 seconds</source>
        <translation>Os botões só podem ser usados uma vez a cada 2 segundos</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Your settings could not be read from %1. %2 The game uses its built-in settings and leaves that file as it is.</source>
        <translation>Não foi possível ler suas configurações de %1. %2 O jogo usa as configurações de fábrica e deixa esse arquivo como está.</translation>
    </message>
</context>
<context>
    <name>QuitQuestion</name>
    <message>
        <source>Quit Quintara?</source>
        <translation>Sair do Quintara?</translation>
    </message>
    <message>
        <source>Your game against Klot is still running. Quit and leave it?</source>
        <translation>Sua partida contra o Klot ainda está em andamento. Sair e abandoná-la?</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>A game is in progress. Quit and leave it?</source>
        <translation>Há uma partida em andamento. Sair e abandoná-la?</translation>
    </message>
    <message>
        <source>Close Your Table?</source>
        <translation>Fechar sua mesa?</translation>
    </message>
    <message>
        <source>A game is running at your table. Closing the window ends it for everyone there. Close it anyway?</source>
        <translation>Há uma partida em andamento na sua mesa. Fechar a janela a encerra para todos. Fechar mesmo assim?</translation>
    </message>
    <message>
        <source>&amp;Close It</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>&amp;Continuar jogando</translation>
    </message>
</context>
<context>
    <name>RecordExport</name>
    <message>
        <source>1 round written to %1.</source>
        <translation>1 rodada gravada em %1.</translation>
    </message>
    <message>
        <source>%1 rounds written to %2.</source>
        <translation>%1 rodadas gravadas em %2.</translation>
    </message>
    <message>
        <source>The rounds could not be written to %1: %2</source>
        <translation>Não foi possível gravar as rodadas em %1: %2</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>%1

Details: %2</source>
        <translation>%1

Detalhes: %2</translation>
    </message>
    <message>
        <source>Your rounds cannot be recorded in %1, so this game is not kept for your statistics and replays. The game plays on.</source>
        <translation>Suas rodadas não podem ser registradas em %1, então esta partida não fica nas suas estatísticas e replays. O jogo continua.</translation>
    </message>
    <message>
        <source>A folder is in its place.</source>
        <translation>Há uma pasta no lugar dele.</translation>
    </message>
    <message>
        <source>Qt's SQLite driver is not installed.</source>
        <translation>O driver SQLite do Qt não está instalado.</translation>
    </message>
    <message>
        <source>Your record of rounds could not be read, so a new one is started. The old file is kept as %1.</source>
        <translation>Não foi possível ler seu registro de rodadas, então um novo é iniciado. O arquivo antigo fica guardado como %1.</translation>
    </message>
    <message>
        <source>Your rounds cannot be recorded in %1. The game plays on without it.</source>
        <translation>Suas rodadas não podem ser registradas em %1. O jogo continua sem o registro.</translation>
    </message>
    <message>
        <source>A newer version of Quintara wrote it; this one leaves it as it is.</source>
        <translation>Uma versão mais nova do Quintara o gravou; esta o deixa como está.</translation>
    </message>
    <message>
        <source>The last round could not be recorded in %1. The game plays on.</source>
        <translation>Não foi possível registrar a última rodada em %1. O jogo continua.</translation>
    </message>
</context>
<context>
    <name>SeatsView</name>
    <message>
        <source>The players</source>
        <translation>Os jogadores</translation>
    </message>
    <message>
        <source>Player in seat %1</source>
        <translation>Jogador no lugar %1</translation>
    </message>
    <message>
        <source>Game total of seat %1</source>
        <translation>Total da partida do lugar %1</translation>
    </message>
    <message>
        <source>Points of seat %1 in the last round</source>
        <translation>Pontos do lugar %1 na última rodada</translation>
    </message>
    <message>
        <source>Just watching</source>
        <translation>Só assistindo</translation>
    </message>
    <message>
        <source>Just watching: the computer plays this seat</source>
        <translation>Só assistindo: o computador joga neste lugar</translation>
    </message>
    <message>
        <source>Lost the connection; the table keeps the seat for a while.</source>
        <translation>Perdeu a conexão; a mesa guarda o lugar por um tempo.</translation>
    </message>
    <message>
        <source>Holds the hosting rights: starts games and removes players.</source>
        <translation>Tem os direitos de anfitrião: inicia partidas e remove jogadores.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>You are Connected.</source>
        <translation>Você está conectado.</translation>
    </message>
    <message>
        <source>%1 is Connected.</source>
        <translation>%1 está conectado.</translation>
    </message>
    <message>
        <source>You are spying.</source>
        <translation>Você está assistindo.</translation>
    </message>
    <message>
        <source>%1 is spying.</source>
        <translation>%1 está assistindo.</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 voltou.</translation>
    </message>
    <message>
        <source>%1 disconnected.</source>
        <translation>%1 se desconectou.</translation>
    </message>
    <message>
        <source>%1 has left.</source>
        <translation>%1 saiu.</translation>
    </message>
    <message>
        <source>%1 lost the connection; the table keeps the seat for %2 minutes.</source>
        <translation>%1 perdeu a conexão; a mesa guarda o lugar por %2 minutos.</translation>
    </message>
    <message>
        <source>%1 lost the connection; the table keeps the seat for %2 seconds.</source>
        <translation>%1 perdeu a conexão; a mesa guarda o lugar por %2 segundos.</translation>
    </message>
    <message>
        <source>You hold the hosting rights: you may start the game and remove players.</source>
        <translation>Você tem os direitos de anfitrião: pode iniciar a partida e remover jogadores.</translation>
    </message>
    <message>
        <source>%1 holds the hosting rights: starts the game and may remove players.</source>
        <translation>%1 tem os direitos de anfitrião: inicia a partida e pode remover jogadores.</translation>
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
        <translation>Remover da partida</translation>
    </message>
    <message>
        <source>Set to Just Watch</source>
        <translation>Colocar em Só assistir</translation>
    </message>
    <message>
        <source>Unset Just Watch</source>
        <translation>Tirar de Só assistir</translation>
    </message>
    <message>
        <source>%1 is just watching</source>
        <translation>%1 só está assistindo</translation>
    </message>
    <message>
        <source>%1 is now playing again</source>
        <translation>%1 voltou a jogar</translation>
    </message>
</context>
<context>
    <name>SpokenCard</name>
    <message>
        <source>no card</source>
        <translation>nenhuma carta</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dois</translation>
    </message>
    <message>
        <source>three</source>
        <translation>três</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatro</translation>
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
        <translation>sete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>oito</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dez</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>valete</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dama</translation>
    </message>
    <message>
        <source>king</source>
        <translation>rei</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>ás</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>paus</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>ouros</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>copas</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>espadas</translation>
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
        <translation>empatado em %1 de %2</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n ponto</numerusform>
            <numerusform>%n pontos</numerusform>
        </translation>
    </message>
    <message>
        <source>the last card</source>
        <translation>a última carta</translation>
    </message>
    <message numerus="yes">
        <source>%n cards left</source>
        <translation>
            <numerusform>resta %n carta</numerusform>
            <numerusform>restam %n cartas</numerusform>
        </translation>
    </message>
    <message>
        <source>your total is %1</source>
        <translation>seu total é %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>first</source>
        <translation>primeiro</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segundo</translation>
    </message>
    <message>
        <source>third</source>
        <translation>terceiro</translation>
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
        <translation>sexto</translation>
    </message>
    <message>
        <source>seventh</source>
        <translation>sétimo</translation>
    </message>
    <message>
        <source>eighth</source>
        <translation>oitavo</translation>
    </message>
    <message>
        <source>ninth</source>
        <translation>nono</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>número %1</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>The %1 left the grid. </source>
        <translation>A carta %1 saiu da grade. </translation>
    </message>
    <message>
        <source>No card to place.</source>
        <translation>Nenhuma carta a colocar.</translation>
    </message>
    <message>
        <source>%1 to place, </source>
        <translation>%1 a colocar, </translation>
    </message>
    <message>
        <source>: placed here it replaces the %1.</source>
        <translation>: colocada aqui, substitui a carta %1.</translation>
    </message>
    <message>
        <source>; the grid is full, so it must replace a card</source>
        <translation>; a grade está cheia, então ela precisa substituir uma carta</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>, replacement available</source>
        <translation>, troca disponível</translation>
    </message>
    <message>
        <source>, replacement used</source>
        <translation>, troca usada</translation>
    </message>
    <message>
        <source>: this square is taken.</source>
        <translation>: esta casa está ocupada.</translation>
    </message>
    <message>
        <source>%1 on row %2, column %3, replacing the %4.</source>
        <translation>%1 na linha %2, coluna %3, no lugar da carta %4.</translation>
    </message>
    <message>
        <source>%1 on row %2, column %3.</source>
        <translation>%1 na linha %2, coluna %3.</translation>
    </message>
    <message>
        <source> Your grid is finished.</source>
        <translation> Sua grade está completa.</translation>
    </message>
    <message>
        <source>; the grid is full, so it must replace a card.</source>
        <translation>; a grade está cheia, então ela precisa substituir uma carta.</translation>
    </message>
    <message>
        <source>Row %1, column %2 holds the %3, and the replacement is used.</source>
        <translation>Linha %1, coluna %2 tem a carta %3, e a troca já foi usada.</translation>
    </message>
    <message>
        <source>Round %1 of %2.</source>
        <translation>Rodada %1 de %2.</translation>
    </message>
    <message>
        <source>Round %1 of %2, %3 seconds. First card: %4.</source>
        <translation>Rodada %1 de %2, %3 segundos. Primeira carta: %4.</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left.</source>
        <translation>
            <numerusform>Resta %n segundo.</numerusform>
            <numerusform>Restam %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Tempo esgotado.</translation>
    </message>
    <message numerus="yes">
        <source>Time is up: %n squares stay empty.</source>
        <translation>
            <numerusform>Tempo esgotado: %n casa fica vazia.</numerusform>
            <numerusform>Tempo esgotado: %n casas ficam vazias.</numerusform>
        </translation>
    </message>
    <message>
        <source>Round over.</source>
        <translation>Rodada encerrada.</translation>
    </message>
    <message>
        <source>Round over: you scored %1, %2 this round; %3.</source>
        <translation>Rodada encerrada: você fez %1, %2 nesta rodada; %3.</translation>
    </message>
    <message>
        <source>Round over: you scored %1; %2.</source>
        <translation>Rodada encerrada: você fez %1; %2.</translation>
    </message>
    <message>
        <source>Round over: %1 lead with %2.</source>
        <translation>Rodada encerrada: %1 lideram com %2.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> e </translation>
    </message>
    <message>
        <source>Round over: %1 leads with %2.</source>
        <translation>Rodada encerrada: %1 lidera com %2.</translation>
    </message>
    <message>
        <source>Best round: %1, %2.</source>
        <translation>Melhor rodada: %1, %2.</translation>
    </message>
    <message>
        <source>Game over. </source>
        <translation>Fim de jogo. </translation>
    </message>
    <message>
        <source>%1:%2 left.</source>
        <extracomment>Minutes and seconds left on the clock</extracomment>
        <translation>Restam %1:%2.</translation>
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
        <translation>Remover da partida</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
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
        <translation>Par</translation>
    </message>
    <message>
        <source>Two pair</source>
        <translation>Dois pares</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>Trinca</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>Sequência</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full house</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>Quadra</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>Straight flush</translation>
    </message>
    <message>
        <source>Royal flush</source>
        <translation>Royal flush</translation>
    </message>
</context>
<context>
    <name>TableDialogs</name>
    <message>
        <source>Type your name first: it is what the others at the table see.</source>
        <translation>Digite seu nome primeiro: é o que os outros na mesa veem.</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Reconectar</translation>
    </message>
    <message>
        <source>Join Another Table...</source>
        <translation>Entrar em outra mesa…</translation>
    </message>
    <message>
        <source>Host a Table...</source>
        <translation>Criar uma mesa…</translation>
    </message>
    <message>
        <source>Play Solo</source>
        <translation>Jogar sozinho</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Stay here; the File menu offers the same choices</source>
        <translation>Ficar aqui; o menu Arquivo oferece as mesmas opções</translation>
    </message>
    <message>
        <source>Join a Table</source>
        <translation>Entrar numa mesa</translation>
    </message>
    <message>
        <source>host name or address, and :port if not %1</source>
        <translation>nome do host ou endereço, e :porta se não for %1</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Assistir</translation>
    </message>
    <message>
        <source>Join only to watch: the computer plays your seat, or you take a spectator's seat at a full table</source>
        <translation>Entrar só para assistir: o computador joga no seu lugar, ou você ocupa um lugar de espectador numa mesa cheia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Seu nome:</translation>
    </message>
    <message>
        <source>Table address:</source>
        <translation>Endereço da mesa:</translation>
    </message>
    <message>
        <source>Host a Table</source>
        <translation>Criar uma mesa</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>The others join you at this port; %1 unless it is taken</source>
        <translation>Os outros entram por esta porta; %1, a menos que esteja ocupada</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Criar</translation>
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
        <translation>(lugar 1 livre)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>, join to watch</source>
        <translation>, entrar para assistir</translation>
    </message>
    <message>
        <source>, table full</source>
        <translation>, mesa cheia</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Aguardando</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>Rodada %1 de %2</translation>
    </message>
    <message>
        <source>Round %1, tie-break</source>
        <translation>Rodada %1, desempate</translation>
    </message>
    <message>
        <source> (version %1)</source>
        <translation> (versão %1)</translation>
    </message>
    <message>
        <source>This table runs version %1 of the game; yours is %2.</source>
        <translation>Esta mesa usa a versão %1 do jogo; a sua é a %2.</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Anfitrião</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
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
        <translation>entrar em outra mesa, criar uma ou jogar sozinho.</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>Reconectar</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Table Closed</source>
        <translation>Mesa fechada</translation>
    </message>
    <message>
        <source>The table at %1 has closed: its host ended it or the game there stopped. Reconnect once it runs again, or %2</source>
        <translation>A mesa em %1 fechou: o anfitrião a encerrou ou o jogo ali parou. Reconecte quando ela voltar, ou %2</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>Conexão perdida</translation>
    </message>
    <message>
        <source>The connection to the table at %1 was lost. Check your network and reconnect, or %2</source>
        <translation>A conexão com a mesa em %1 caiu. Verifique sua rede e reconecte, ou %2</translation>
    </message>
    <message>
        <source>Removed from the Table</source>
        <translation>Removido da mesa</translation>
    </message>
    <message>
        <source>You were removed from the table at %1 by its host. You may %2</source>
        <translation>O anfitrião da mesa em %1 removeu você. Você pode %2</translation>
    </message>
    <message>
        <source>Table Full</source>
        <translation>Mesa cheia</translation>
    </message>
    <message>
        <source>The table at %1 is full: six players and three spectators are there. Try again later, or %2</source>
        <translation>A mesa em %1 está cheia: há seis jogadores e três espectadores. Tente mais tarde, ou %2</translation>
    </message>
    <message>
        <source>No Table There</source>
        <translation>Nenhuma mesa ali</translation>
    </message>
    <message>
        <source>No table is hosted at %1. Ask the host to start the game, or check the address and port.</source>
        <translation>Não há mesa em %1. Peça ao anfitrião para iniciar o jogo ou verifique o endereço e a porta.</translation>
    </message>
    <message>
        <source>Address Not Found</source>
        <translation>Endereço não encontrado</translation>
    </message>
    <message>
        <source>No computer has the name in %1. Check the address.</source>
        <translation>Nenhum computador tem o nome em %1. Verifique o endereço.</translation>
    </message>
    <message>
        <source>No Answer</source>
        <translation>Sem resposta</translation>
    </message>
    <message>
        <source>The table at %1 did not answer. Check the address and port, or ask the host whether a firewall keeps other players out.</source>
        <translation>A mesa em %1 não respondeu. Verifique o endereço e a porta, ou pergunte ao anfitrião se um firewall está bloqueando os outros jogadores.</translation>
    </message>
    <message>
        <source>Cannot Reach the Table</source>
        <translation>Mesa inalcançável</translation>
    </message>
    <message>
        <source>The table at %1 cannot be reached from this machine. Check your network and the address.</source>
        <translation>A mesa em %1 não pode ser alcançada desta máquina. Verifique sua rede e o endereço.</translation>
    </message>
    <message>
        <source>Not an Address</source>
        <translation>Não é um endereço</translation>
    </message>
    <message>
        <source>Cannot Host</source>
        <translation>Não foi possível criar a mesa</translation>
    </message>
    <message>
        <source>Cannot host a table on %1 (%2). Try again, or host on another port.</source>
        <translation>Não foi possível criar uma mesa em %1 (%2). Tente de novo ou use outra porta.</translation>
    </message>
    <message>
        <source>Cannot host a table on %1: another program, most likely another game or quintara-host, is using it. Close that program and try again, or host on another port.</source>
        <translation>Não foi possível criar uma mesa em %1: outro programa, provavelmente outro jogo ou o quintara-host, está usando a porta. Feche esse programa e tente de novo, ou use outra porta.</translation>
    </message>
    <message>
        <source>The connection to the table at %1 was lost. The game is taking you back to your seat by itself; Reconnect tries at once. You may also %2</source>
        <translation>A conexão com a mesa em %1 caiu. O jogo está levando você de volta ao seu lugar sozinho; Reconectar tenta na hora. Você também pode %2</translation>
    </message>
    <message>
        <source>solo</source>
        <translation>solo</translation>
    </message>
    <message>
        <source>%1 hosting on port %2</source>
        <translation>%1 como anfitrião na porta %2</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>%1, reconnecting to %2</source>
        <translation>%1, reconectando a %2</translation>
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
        <translation>jogar sozinho</translation>
    </message>
    <message>
        <source>host a table on port %1</source>
        <translation>criar uma mesa na porta %1</translation>
    </message>
    <message>
        <source>watch the table at %1</source>
        <translation>assistir à mesa em %1</translation>
    </message>
    <message>
        <source>join the table at %1</source>
        <translation>entrar na mesa em %1</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>sair</translation>
    </message>
    <message>
        <source>&amp;Reconnect</source>
        <translation>&amp;Reconectar</translation>
    </message>
    <message>
        <source>&amp;Join a Table...</source>
        <translation>&amp;Entrar numa mesa…</translation>
    </message>
    <message>
        <source>&amp;Host a Table...</source>
        <translation>&amp;Criar uma mesa…</translation>
    </message>
    <message>
        <source>Play S&amp;olo</source>
        <translation>Jogar so&amp;zinho</translation>
    </message>
    <message>
        <source>Close Your Table?</source>
        <translation>Fechar sua mesa?</translation>
    </message>
    <message>
        <source>Leave the Table?</source>
        <translation>Sair da mesa?</translation>
    </message>
    <message>
        <source>Close It</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Your game against Klot is still running. End it and %1?</source>
        <translation>Sua partida contra o Klot ainda está em andamento. Encerrá-la e %1?</translation>
    </message>
    <message>
        <source>A game is running at your table. Closing the table ends it for everyone there. Close it and %1?</source>
        <translation>Há uma partida em andamento na sua mesa. Fechar a mesa a encerra para todos. Fechar e %1?</translation>
    </message>
    <message>
        <source>Others are at your table. Closing the table sends them away. Close it and %1?</source>
        <translation>Há outros na sua mesa. Fechar a mesa os manda embora. Fechar e %1?</translation>
    </message>
    <message>
        <source>You are at the table at %1%2. Leave it and %3?</source>
        <translation>Você está na mesa em %1%2. Sair dela e %3?</translation>
    </message>
    <message>
        <source>, in the middle of a game</source>
        <translation>, no meio de uma partida</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Ficar</translation>
    </message>
    <message>
        <source>The connection to the table was lost. Reconnecting to your seat...</source>
        <translation>A conexão com a mesa caiu. Reconectando ao seu lugar…</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Reconectando…</translation>
    </message>
    <message>
        <source>You are back in your seat.</source>
        <translation>Você voltou ao seu lugar.</translation>
    </message>
    <message>
        <source>You are back at the table, in a new seat: yours was not kept.</source>
        <translation>Você voltou à mesa, num lugar novo: o seu não foi guardado.</translation>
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
        <translation>Placar</translation>
    </message>
    <message>
        <source>Your Total Tally</source>
        <translation>Seu placar total</translation>
    </message>
    <message>
        <source>Total Games:</source>
        <translation>Total de partidas:</translation>
    </message>
    <message>
        <source>Your Wins:</source>
        <translation>Suas vitórias:</translation>
    </message>
    <message>
        <source>Highest Round Score:</source>
        <translation>Melhor rodada:</translation>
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
        <translation>Sessão</translation>
    </message>
    <message>
        <source>Their Wins:</source>
        <translation>Vitórias dele:</translation>
    </message>
    <message>
        <source>Number of Games</source>
        <translation>Número de partidas</translation>
    </message>
    <message>
        <source>Neither Won:</source>
        <translation>Ninguém venceu:</translation>
    </message>
    <message>
        <source>Reset Tally</source>
        <translation>Zerar placar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Players Being Tallied</source>
        <translation>Jogadores acompanhados</translation>
    </message>
    <message>
        <source>Players In Current Game</source>
        <translation>Jogadores da partida atual</translation>
    </message>
    <message>
        <source>Your tally could not be saved to %1. %2

The game keeps it while it runs and saves it again after each change.</source>
        <translation>Não foi possível salvar seu placar em %1. %2

O jogo o mantém enquanto roda e salva de novo depois de cada mudança.</translation>
    </message>
    <message>
        <source>Your tally follows as many players as it can hold. Stop following someone in Players Being Tallied to make room for %1.</source>
        <translation>Seu placar já acompanha todos os jogadores que cabem. Deixe de acompanhar alguém em Jogadores acompanhados para abrir espaço para %1.</translation>
    </message>
    <message>
        <source>%1 Wins:</source>
        <translation>Vitórias de %1:</translation>
    </message>
    <message>
        <source>%1's Tally</source>
        <translation>Placar de %1</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Tally?</source>
        <translation>Quer mesmo zerar o placar?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>This will delete %1's Tally. Do you want to delete it?</source>
        <translation>Isto apagará o placar de %1. Quer mesmo apagá-lo?</translation>
    </message>
</context>
<context>
    <name>WebLink</name>
    <message>
        <source>Cannot open Webpage</source>
        <translation>Não foi possível abrir a página</translation>
    </message>
    <message>
        <source>No web browser would open %1. You can copy the address and open it yourself.</source>
        <translation>Nenhum navegador quis abrir %1. Você pode copiar o endereço e abri-lo você mesmo.</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>Copiar endereço</translation>
    </message>
</context>
<context>
    <name>quintara::app::HintControl</name>
    <message>
        <source>&amp;Hint</source>
        <translation>D&amp;ica</translation>
    </message>
    <message>
        <source>Where the expert would put the waiting card.</source>
        <translation>Onde o especialista colocaria a carta em espera.</translation>
    </message>
    <message>
        <source>Hints are for practice alone at your own table: with other people at the table they would not be fair.</source>
        <translation>As dicas são para praticar sozinho na sua própria mesa: com outras pessoas na mesa elas não seriam justas.</translation>
    </message>
    <message>
        <source>Hint: no card waits for you now.</source>
        <translation>Dica: nenhuma carta espera por você agora.</translation>
    </message>
    <message>
        <source>Hint: the expert puts the %1 on row %2, column %3</source>
        <translation>Dica: o especialista coloca %1 na linha %2, coluna %3</translation>
    </message>
    <message>
        <source>, using the replacement: the %1 leaves the grid.</source>
        <translation>, usando a troca: %1 sai da grade.</translation>
    </message>
</context>
<context>
    <name>quintara::app::RecordWindows</name>
    <message>
        <source>Past R&amp;ounds...</source>
        <translation>Rodadas &amp;anteriores…</translation>
    </message>
    <message>
        <source>Stat&amp;istics...</source>
        <translation>Estat&amp;ísticas…</translation>
    </message>
</context>
<context>
    <name>quintara::client::PastRoundsWindow</name>
    <message>
        <source>row %1, column %2</source>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>Past Rounds</source>
        <translation>Rodadas anteriores</translation>
    </message>
    <message>
        <source>Recorded rounds</source>
        <translation>Rodadas registradas</translation>
    </message>
    <message>
        <source>Grid of the round</source>
        <translation>Grade da rodada</translation>
    </message>
    <message>
        <source>Solid frame: the card just placed. Dashed frame: where the expert would have put it.</source>
        <translation>Moldura contínua: a carta recém-colocada. Moldura tracejada: onde o especialista a teria posto.</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Próxima</translation>
    </message>
    <message>
        <source>Card of the round</source>
        <translation>Carta da rodada</translation>
    </message>
    <message>
        <source>The expert's advice</source>
        <translation>O conselho do especialista</translation>
    </message>
    <message>
        <source>Costliest choices</source>
        <translation>Escolhas mais caras</translation>
    </message>
    <message>
        <source>No rounds are recorded yet: every round you play from now on is kept here.</source>
        <translation>Ainda não há rodadas registradas: cada rodada que você jogar a partir de agora fica guardada aqui.</translation>
    </message>
    <message>
        <source>This round is no longer in the record.</source>
        <translation>Esta rodada não está mais no registro.</translation>
    </message>
    <message>
        <source>%1, round %2 of %3, %4</source>
        <translation>%1, rodada %2 de %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n ponto</numerusform>
            <numerusform>%n pontos</numerusform>
        </translation>
    </message>
    <message>
        <source>not finished</source>
        <translation>não concluída</translation>
    </message>
    <message>
        <source>against %1</source>
        <translation>contra %1</translation>
    </message>
    <message>
        <source>(with a hint)</source>
        <translation>(com dica)</translation>
    </message>
    <message>
        <source>The expert is looking at the round...</source>
        <translation>O especialista está analisando a rodada…</translation>
    </message>
    <message>
        <source>No card was placed in this round.</source>
        <translation>Nenhuma carta foi colocada nesta rodada.</translation>
    </message>
    <message numerus="yes">
        <source>Before the first card (%n placement(s) in the round)</source>
        <translation>
            <numerusform>Antes da primeira carta (%n colocação na rodada)</numerusform>
            <numerusform>Antes da primeira carta (%n colocações na rodada)</numerusform>
        </translation>
    </message>
    <message>
        <source>Card %1 of %2</source>
        <translation>Carta %1 de %2</translation>
    </message>
    <message>
        <source>The %1 went on %2.</source>
        <translation>A carta %1 foi para %2.</translation>
    </message>
    <message>
        <source>It replaced the %1.</source>
        <translation>Ela substituiu a carta %1.</translation>
    </message>
    <message>
        <source>At %1 seconds.</source>
        <translation>Aos %1 segundos.</translation>
    </message>
    <message>
        <source>The expert has no advice on this card.</source>
        <translation>O especialista não tem conselho para esta carta.</translation>
    </message>
    <message>
        <source>The expert is thinking about this card...</source>
        <translation>O especialista está pensando nesta carta…</translation>
    </message>
    <message>
        <source>The expert would have done the same.</source>
        <translation>O especialista teria feito o mesmo.</translation>
    </message>
    <message>
        <source>%1, replacing the %2</source>
        <translation>%1, no lugar da carta %2</translation>
    </message>
    <message>
        <source>The expert would have put it on %1. Your choice cost %2 of the points it expects by the round's end.</source>
        <translation>O especialista a teria posto em %1. Sua escolha custou %2 dos pontos que ele espera até o fim da rodada.</translation>
    </message>
    <message>
        <source>The expert would have played this round as you did.</source>
        <translation>O especialista teria jogado esta rodada como você.</translation>
    </message>
    <message>
        <source>Your choices cost %1 of the points the expert expects. The costliest:</source>
        <translation>Suas escolhas custaram %1 dos pontos que o especialista espera. As mais caras:</translation>
    </message>
    <message>
        <source>card %1, the %2 on %3 (the expert: %4): %5</source>
        <translation>carta %1, %2 em %3 (o especialista: %4): %5</translation>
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
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Day's deal</source>
        <translation>Partida do dia</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>não concluída</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Opponents</source>
        <translation>Adversários</translation>
    </message>
</context>
<context>
    <name>quintara::client::StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Todo o tempo</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Últimos 7 dias</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Últimos 30 dias</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Último ano</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Adversário</translation>
    </message>
    <message>
        <source>Game form</source>
        <translation>Modo de jogo</translation>
    </message>
    <message>
        <source>Every form</source>
        <translation>Todos os modos</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Exportar para CSV…</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>&amp;Período:</translation>
    </message>
    <message>
        <source>&amp;Opponent:</source>
        <translation>&amp;Adversário:</translation>
    </message>
    <message>
        <source>&amp;Form:</source>
        <translation>&amp;Modo:</translation>
    </message>
    <message>
        <source>P&amp;oints</source>
        <translation>P&amp;ontos</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Mão</translation>
    </message>
    <message>
        <source>Your lines</source>
        <translation>Suas linhas</translation>
    </message>
    <message>
        <source>Your share</source>
        <translation>Sua parte</translation>
    </message>
    <message>
        <source>The expert's share</source>
        <translation>A parte do especialista</translation>
    </message>
    <message>
        <source>Hands made</source>
        <translation>Mãos formadas</translation>
    </message>
    <message>
        <source>&amp;Hands</source>
        <translation>&amp;Mãos</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rodadas</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Vencidas</translation>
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
        <translation>Seus pontos por rodada</translation>
    </message>
    <message>
        <source>Theirs</source>
        <translation>Os dele</translation>
    </message>
    <message>
        <source>Results against each opponent</source>
        <translation>Resultados contra cada adversário</translation>
    </message>
    <message>
        <source>Opponen&amp;ts</source>
        <translation>Adve&amp;rsários</translation>
    </message>
    <message>
        <source>Best grids</source>
        <translation>Melhores grades</translation>
    </message>
    <message>
        <source>&amp;Best Grids</source>
        <translation>Melhores &amp;grades</translation>
    </message>
    <message>
        <source>Points per round over time</source>
        <translation>Pontos por rodada ao longo do tempo</translation>
    </message>
    <message>
        <source>Hands made, yours and the expert's</source>
        <translation>Mãos formadas, suas e do especialista</translation>
    </message>
    <message>
        <source>Any opponent</source>
        <translation>Qualquer adversário</translation>
    </message>
    <message>
        <source>No rounds are recorded yet: every round you play from now on counts here.</source>
        <translation>Ainda não há rodadas registradas: cada rodada que você jogar a partir de agora conta aqui.</translation>
    </message>
    <message>
        <source>No recorded round fits these choices.</source>
        <translation>Nenhuma rodada registrada corresponde a essas escolhas.</translation>
    </message>
    <message numerus="yes">
        <source>%n round(s), %1 finished: %2 points a round on average, %3 at best.</source>
        <translation>
            <numerusform>%n rodada, %1 concluídas: %2 pontos por rodada em média, %3 no máximo.</numerusform>
            <numerusform>%n rodadas, %1 concluídas: %2 pontos por rodada em média, %3 no máximo.</numerusform>
        </translation>
    </message>
    <message>
        <source>You</source>
        <translation>Você</translation>
    </message>
    <message>
        <source>The expert</source>
        <translation>O especialista</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s), %1</source>
        <translation>
            <numerusform>%n ponto, %1</numerusform>
            <numerusform>%n pontos, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Points per round</source>
        <translation>Pontos por rodada</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Rodada</translation>
    </message>
    <message numerus="yes">
        <source>Average of %n round(s)</source>
        <translation>
            <numerusform>Média de %n rodada</numerusform>
            <numerusform>Média de %n rodadas</numerusform>
        </translation>
    </message>
    <message>
        <source>Lines making each hand</source>
        <translation>Linhas com cada mão</translation>
    </message>
    <message>
        <source>% of lines</source>
        <translation>% das linhas</translation>
    </message>
    <message>
        <source>The statistics could not be saved in %1: %2</source>
        <translation>Não foi possível salvar as estatísticas em %1: %2</translation>
    </message>
    <message>
        <source>Export Statistics</source>
        <translation>Exportar estatísticas</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::DirectoryReader</name>
    <message>
        <source>The directory at %1 did not answer in time. Try again later.</source>
        <translation>O diretório em %1 não respondeu a tempo. Tente mais tarde.</translation>
    </message>
    <message>
        <source>The directory at %1 closed the connection before sending the list. Try again later.</source>
        <translation>O diretório em %1 fechou a conexão antes de enviar a lista. Tente mais tarde.</translation>
    </message>
    <message>
        <source>Cannot reach the directory at %1 (%2). Check the directory's address and the network.</source>
        <translation>Não foi possível alcançar o diretório em %1 (%2). Verifique o endereço dele e a rede.</translation>
    </message>
    <message>
        <source>The directory at %1 sent a list this lobby cannot read.</source>
        <translation>O diretório em %1 enviou uma lista que este lobby não consegue ler.</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::InternetPanel</name>
    <message>
        <source>part of a table's name</source>
        <translation>parte do nome de uma mesa</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Procurar:</translation>
    </message>
    <message>
        <source>No public table in the directory %1 right now.</source>
        <translation>Nenhuma mesa pública no diretório %1 agora.</translation>
    </message>
    <message>
        <source>%1 of %2 public tables; type part of a name to find the others.</source>
        <translation>%1 de %2 mesas públicas; digite parte de um nome para achar as outras.</translation>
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
        <translation>Nenhum diretório de mesas configurado.</translation>
    </message>
    <message>
        <source>Asking the directory %1...</source>
        <translation>Consultando o diretório %1…</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::InternetTables</name>
    <message>
        <source>No table directory is set.</source>
        <translation>Nenhum diretório de mesas configurado.</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sem resposta</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Jogadores</translation>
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
        <translation>Endereço</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::Lobby</name>
    <message>
        <source>Choose a table in the list first.</source>
        <translation>Escolha uma mesa na lista primeiro.</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::LobbyWindow</name>
    <message>
        <source>Local Network</source>
        <translation>Rede local</translation>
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
        <translation>O diretório de mesas &quot;%1&quot; não é um endereço.</translation>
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
