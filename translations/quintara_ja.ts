<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Quintara</source>
        <translation>Quintara について</translation>
    </message>
    <message>
        <source>Written by the Quintara developers</source>
        <translation>Quintara 開発者一同</translation>
    </message>
    <message>
        <source>Copyright ©</source>
        <translation>Copyright ©</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>No chat yet.</source>
        <translation>まだチャットはありません。</translation>
    </message>
    <message numerus="yes">
        <source>%n earlier chat lines skipped. </source>
        <translation>
            <numerusform>それ以前のチャット %n 行を省略しました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BestRoundWindow</name>
    <message>
        <source>row %1</source>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>%1 列目</translation>
    </message>
    <message>
        <source>Best Round</source>
        <translation>ベストラウンド</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>%1 scored: %2</source>
        <extracomment>A player's name and the points of their round</extracomment>
        <translation>%1 の得点: %2</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>%1 行 %2 列: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空き</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n points</source>
        <translation>
            <numerusform>%1: %n 点</numerusform>
        </translation>
    </message>
    <message>
        <source>Points of %1</source>
        <translation>%1 の得点</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Time: %1:%2</source>
        <translation>時間: %1:%2</translation>
    </message>
    <message>
        <source>Replacement available: one card of this round may still go onto a square that already holds a card, and the card there leaves the grid.</source>
        <translation>入れ替え可能: このラウンドのカードを 1 枚、すでにカードのあるマスに置けます。そこにあったカードはグリッドから外れます。</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>盤面</translation>
    </message>
    <message>
        <source>Points of row %1</source>
        <translation>%1 行目の得点</translation>
    </message>
    <message>
        <source>Points of column %1</source>
        <translation>%1 列目の得点</translation>
    </message>
    <message>
        <source>Total of this round</source>
        <translation>このラウンドの合計</translation>
    </message>
    <message>
        <source>Time left in the round</source>
        <translation>ラウンドの残り時間</translation>
    </message>
    <message>
        <source>Time bar</source>
        <translation>時間バー</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>ラウンド</translation>
    </message>
    <message>
        <source>Cards still to come in this round</source>
        <translation>このラウンドで残りのカード</translation>
    </message>
    <message>
        <source>The card to place next</source>
        <translation>次に置くカード</translation>
    </message>
    <message>
        <source>Replacement available</source>
        <translation>入れ替え可能</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状況</translation>
    </message>
    <message>
        <source>Welcome to Quintara</source>
        <translation>Quintara へようこそ</translation>
    </message>
    <message>
        <source>Your Turn.</source>
        <translation>あなたの番です。</translation>
    </message>
    <message>
        <source>%1's turn.</source>
        <translation>%1 の番です。</translation>
    </message>
    <message>
        <source>Waiting for the table to place your card...</source>
        <translation>テーブルがカードを置くのを待っています…</translation>
    </message>
    <message>
        <source>Time is Up</source>
        <translation>時間切れ</translation>
    </message>
    <message>
        <source>Time is up: your grid was not finished, so it scores nothing this round.</source>
        <translation>時間切れ: グリッドが完成していないため、このラウンドは得点なしです。</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>時間切れです。</translation>
    </message>
    <message>
        <source>Your grid is full. Waiting for %1.</source>
        <translation>グリッドが埋まりました。%1 を待っています。</translation>
    </message>
    <message>
        <source>Your grid is full. Waiting for the others.</source>
        <translation>グリッドが埋まりました。ほかのプレイヤーを待っています。</translation>
    </message>
    <message>
        <source>That square is taken: choose another.</source>
        <translation>そのマスは埋まっています。別のマスを選んでください。</translation>
    </message>
    <message>
        <source>The table is not answering...</source>
        <translation>テーブルが応答しません…</translation>
    </message>
    <message>
        <source>Round: 0 of 0</source>
        <translation>ラウンド: 0 / 0</translation>
    </message>
    <message>
        <source>Cards Left: </source>
        <translation>残りカード: </translation>
    </message>
    <message>
        <source>Round: %1 of %2</source>
        <translation>ラウンド: %1 / %2</translation>
    </message>
    <message>
        <source>Cards Left: %1</source>
        <translation>残りカード: %1</translation>
    </message>
    <message>
        <source>Waiting card: %1</source>
        <translation>待機中のカード: %1</translation>
    </message>
</context>
<context>
    <name>ChartLoader</name>
    <message>
        <source>The charts cannot be drawn: %1</source>
        <translation>グラフを描けません: %1</translation>
    </message>
    <message>
        <source>The charts cannot be drawn: their part of the game is not installed.</source>
        <translation>グラフを描けません: グラフ用の部品がインストールされていません。</translation>
    </message>
</context>
<context>
    <name>ChatController</name>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Clear Main Chat</source>
        <translation>チャットを消去</translation>
    </message>
    <message>
        <source>Scroll Chat Off</source>
        <translation>チャットを止める</translation>
    </message>
    <message>
        <source>See ya!</source>
        <translation>またね!</translation>
    </message>
    <message>
        <source>Smilies</source>
        <translation>顔文字</translation>
    </message>
    <message>
        <source>Adds a smiley to the chat line</source>
        <translation>チャット行に顔文字を追加します</translation>
    </message>
    <message>
        <source>Cannot open Webpage</source>
        <translation>ウェブページを開けません</translation>
    </message>
</context>
<context>
    <name>ChatEntry</name>
    <message>
        <source>Chat message</source>
        <translation>チャットメッセージ</translation>
    </message>
    <message>
        <source>A line for the table; Enter sends it</source>
        <translation>テーブルへの発言。Enter で送信</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
</context>
<context>
    <name>ChatView</name>
    <message>
        <source>Chat</source>
        <translation>チャット</translation>
    </message>
</context>
<context>
    <name>ChatterSounds</name>
    <message>
        <source>&lt;Cancel&gt;</source>
        <translation>&lt;キャンセル&gt;</translation>
    </message>
    <message>
        <source>Doh</source>
        <translation>しまった</translation>
    </message>
    <message>
        <source>Cough</source>
        <translation>せき</translation>
    </message>
    <message>
        <source>Hello</source>
        <translation>こんにちは</translation>
    </message>
    <message>
        <source>Thank You</source>
        <translation>ありがとう</translation>
    </message>
    <message>
        <source>Where have you been?</source>
        <translation>どこ行ってたの?</translation>
    </message>
    <message>
        <source>Snoring</source>
        <translation>いびき</translation>
    </message>
    <message>
        <source>Sneezing</source>
        <translation>くしゃみ</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>ごめん</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Yeehaa</source>
        <translation>イーハー</translation>
    </message>
    <message>
        <source>Yippee</source>
        <translation>やったー</translation>
    </message>
    <message>
        <source>Oh No</source>
        <translation>あらら</translation>
    </message>
    <message>
        <source>Applause</source>
        <translation>拍手</translation>
    </message>
    <message>
        <source>Honk</source>
        <translation>クラクション</translation>
    </message>
    <message>
        <source>Oooh</source>
        <translation>おおー</translation>
    </message>
    <message>
        <source>Razzberry</source>
        <translation>ブーイング</translation>
    </message>
    <message>
        <source>Cheer</source>
        <translation>歓声</translation>
    </message>
    <message>
        <source>Woman Laughing</source>
        <translation>女性の笑い声</translation>
    </message>
    <message>
        <source>Man Laughing</source>
        <translation>男性の笑い声</translation>
    </message>
    <message>
        <source>Crying</source>
        <translation>泣き声</translation>
    </message>
</context>
<context>
    <name>ClientSession</name>
    <message>
        <source>Loading Solo Game... Please wait.</source>
        <translation>一人用ゲームを読み込み中… お待ちください。</translation>
    </message>
    <message>
        <source>the game cannot listen there</source>
        <translation>ゲームがそこで待ち受けできません</translation>
    </message>
    <message>
        <source>port %1</source>
        <translation>ポート %1</translation>
    </message>
    <message>
        <source>Loading Multi-player Game... Please wait.</source>
        <translation>対戦ゲームを読み込み中… お待ちください。</translation>
    </message>
    <message>
        <source>%1 has a different version of the game than you.</source>
        <translation>%1 はあなたと異なるバージョンのゲームを使っています。</translation>
    </message>
    <message>
        <source>You have a different version of the game than the host.</source>
        <translation>あなたのゲームはホストと異なるバージョンです。</translation>
    </message>
</context>
<context>
    <name>DailyDealControl</name>
    <message>
        <source>Play the &amp;Day's Deal</source>
        <translation>今日の配札をプレイ(&amp;D)</translation>
    </message>
    <message>
        <source>The day's deal is a game of its own: play it once this game is over.</source>
        <translation>今日の配札は別のゲームです。このゲームが終わってからプレイしてください。</translation>
    </message>
    <message>
        <source>The day's deal of %1: the same cards for every player today.</source>
        <translation>%1 の今日の配札: 今日は全員が同じカードです。</translation>
    </message>
    <message>
        <source>The day's deal of %1: you scored %2 points; the expert scores %3 on the same cards.</source>
        <translation>%1 の今日の配札: あなたは %2 点、同じカードでエキスパートは %3 点です。</translation>
    </message>
    <message>
        <source>Your best on this deal before: %1.</source>
        <translation>この配札でのこれまでの最高: %1。</translation>
    </message>
    <message>
        <source>Your best day's deal: %1 points on %2.</source>
        <translation>今日の配札の自己最高: %2 に %1 点。</translation>
    </message>
    <message>
        <source>Days played: %1; %2 days in a row.</source>
        <translation>プレイした日数: %1、%2 日連続。</translation>
    </message>
    <message>
        <source>Days played: %1.</source>
        <translation>プレイした日数: %1。</translation>
    </message>
</context>
<context>
    <name>DownloadWindow</name>
    <message>
        <source>An Error has Occurred.</source>
        <translation>エラーが発生しました。</translation>
    </message>
    <message>
        <source>The Quintara Lobby is not installed. Once it is, open it from your desktop's menu of games, or click Play with Others here.</source>
        <translation>Quintara ロビーはインストールされていません。インストール後、デスクトップのゲームメニューから開くか、ここで「みんなで遊ぶ」をクリックしてください。</translation>
    </message>
    <message>
        <source>A game is under way. Close it and open the Quintara Lobby?</source>
        <translation>ゲームの途中です。終了して Quintara ロビーを開きますか?</translation>
    </message>
    <message>
        <source>Quintara Lobby</source>
        <translation>Quintara ロビー</translation>
    </message>
    <message>
        <source>Play Quintara with others: the Quintara Lobby finds the tables on your network and starts the game for you.</source>
        <translation>みんなで Quintara を遊ぼう: Quintara ロビーがネットワーク上のテーブルを見つけ、ゲームを起動します。</translation>
    </message>
    <message>
        <source>Download And Install The Quintara Lobby</source>
        <translation>Quintara ロビーをダウンロードしてインストール</translation>
    </message>
    <message>
        <source>Stop Download</source>
        <translation>ダウンロードを中止</translation>
    </message>
    <message>
        <source>To go on with this game against Klot, without other players, click the button below.</source>
        <translation>ほかのプレイヤーなしで Klot とのゲームを続けるには、下のボタンをクリックしてください。</translation>
    </message>
    <message>
        <source>Play Solo Game</source>
        <translation>一人で遊ぶ</translation>
    </message>
    <message>
        <source>Note: a solo game runs on this computer alone. It talks only to itself, over the computer's loopback connection, so it needs no internet connection and no change to your firewall.</source>
        <translation>注: 一人用ゲームはこのコンピューターだけで動きます。コンピューターのループバック接続で自分自身とだけ通信するため、インターネット接続もファイアウォールの変更も不要です。</translation>
    </message>
    <message>
        <source>Play with Others</source>
        <translation>みんなで遊ぶ</translation>
    </message>
</context>
<context>
    <name>GameClient</name>
    <message>
        <source>Start Game</source>
        <translation>ゲーム開始</translation>
    </message>
    <message>
        <source>The table is not answering. Your placements wait for it; if it stays silent, reconnect or join another table.</source>
        <translation>テーブルが応答しません。あなたの手は応答を待っています。応答がなければ、再接続するか別のテーブルに参加してください。</translation>
    </message>
    <message>
        <source>The table answers again.</source>
        <translation>テーブルが再び応答しました。</translation>
    </message>
    <message>
        <source>You are not connected</source>
        <translation>接続されていません</translation>
    </message>
    <message>
        <source>No round has been scored yet.</source>
        <translation>まだ採点されたラウンドはありません。</translation>
    </message>
    <message>
        <source>Someone at this table is already called %1, so you play as %2 here.</source>
        <translation>このテーブルにはすでに %1 という人がいるため、ここでは %2 としてプレイします。</translation>
    </message>
</context>
<context>
    <name>GameLauncher</name>
    <message>
        <source>The game program "%1" is neither beside the lobby nor on your PATH.</source>
        <translation>ゲームプログラム「%1」がロビーと同じ場所にも PATH 上にもありません。</translation>
    </message>
    <message>
        <source>The game program "%1" is missing or cannot be run.</source>
        <translation>ゲームプログラム「%1」が見つからないか、実行できません。</translation>
    </message>
    <message>
        <source>The game program "%1" could not be started: %2</source>
        <translation>ゲームプログラム「%1」を起動できませんでした: %2</translation>
    </message>
</context>
<context>
    <name>GameOptionsDialog</name>
    <message>
        <source>List this table publicly</source>
        <translation>このテーブルを公開する</translation>
    </message>
    <message>
        <source>Players beyond your network find the table in their lobby&apos;s Internet list while it runs</source>
        <translation>テーブルが開いている間、あなたのネットワーク外のプレイヤーもロビーのインターネット一覧でこのテーブルを見つけられます</translation>
    </message>
    <message>
        <source>Game Start</source>
        <translation>ゲーム開始</translation>
    </message>
    <message>
        <source>GAME OPTIONS</source>
        <translation>ゲーム設定</translation>
    </message>
    <message>
        <source>Rounds Per Game: </source>
        <translation>1 ゲームのラウンド数: </translation>
    </message>
    <message>
        <source>Rounds Per Game</source>
        <translation>1 ゲームのラウンド数</translation>
    </message>
    <message>
        <source>Up and Down change it</source>
        <translation>上下キーで変更</translation>
    </message>
    <message>
        <source>Start Game</source>
        <translation>ゲーム開始</translation>
    </message>
</context>
<context>
    <name>GameResults</name>
    <message>
        <source>You have started a game.</source>
        <translation>ゲームを開始しました。</translation>
    </message>
    <message>
        <source>%1 has started a game.</source>
        <translation>%1 がゲームを開始しました。</translation>
    </message>
    <message>
        <source>Round is Over</source>
        <translation>ラウンド終了</translation>
    </message>
    <message>
        <source>Due to a tie, the game will continue.</source>
        <translation>同点のため、ゲームを続けます。</translation>
    </message>
    <message>
        <source>You have Won the Game!</source>
        <translation>あなたの勝ちです!</translation>
    </message>
    <message>
        <source>%1 has Won the Game!</source>
        <translation>%1 の勝ちです!</translation>
    </message>
    <message>
        <source>Nobody has Won the Game.</source>
        <translation>勝者はいません。</translation>
    </message>
    <message>
        <source>Game Over!</source>
        <translation>ゲーム終了!</translation>
    </message>
    <message>
        <source>Your Turn.</source>
        <translation>あなたの番です。</translation>
    </message>
</context>
<context>
    <name>GameSummaryWindow</name>
    <message>
        <source>1st</source>
        <translation>1 位</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2 位</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3 位</translation>
    </message>
    <message>
        <source>%1th</source>
        <translation>%1 位</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>ゲーム終了</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>順位</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>順位</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>R%1</source>
        <translation>R%1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Round %1</source>
        <translation>ラウンド %1</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <source>Quintara is a card game of poker hands laid out on a grid of five by five squares. Every player at the table fills a grid of their own with the same 26 cards, dealt in the same order, all at the same time and each at their own pace. Once a grid is full, its five rows and five columns are scored as five-card poker hands: the better the hands, the more points.</source>
        <translation>Quintara は、5×5 マスのグリッドにポーカーの役を作るカードゲームです。テーブルの全員が、同じ順番で配られる同じ 26 枚のカードで自分のグリッドを埋めます。全員同時に、それぞれのペースで進めます。グリッドが埋まると、5 つの行と 5 つの列がそれぞれ 5 枚のポーカーの役として採点されます。役が強いほど高得点です。</translation>
    </message>
    <message>
        <source>A game runs over a number of rounds, five unless the hosting player chooses otherwise, and each round gives two minutes of placing time. The highest total after the last round wins.</source>
        <translation>1 ゲームは複数のラウンドで行います。ホストが変えなければ 5 ラウンドで、各ラウンドの持ち時間は 2 分です。最終ラウンド後の合計が最も高い人の勝ちです。</translation>
    </message>
    <message>
        <source>Play alone against the computer player Klot, or sit at a table with up to five other players while up to three more watch as spectators. Around the table you will find a chat, nine phrase buttons, twenty chatter sounds, a tally of your results against the players you follow, and a window that shows the best grid of every round.</source>
        <translation>コンピューターの Klot と一人で対戦することも、最大 5 人のほかのプレイヤーと同じテーブルにつくこともできます。さらに最大 3 人が観戦できます。テーブルの周りには、チャット、9 つの定型文ボタン、20 種類のおしゃべりサウンド、フォローしているプレイヤーとの成績表、各ラウンドのベストグリッドを表示するウィンドウがあります。</translation>
    </message>
    <message>
        <source>The buttons on the left lead to the other pages of this help: how to connect, how a round is played, how hands are scored, what the menus do, the keys, where your files are kept, the history of the game and its license.</source>
        <translation>左のボタンからこのヘルプのほかのページへ移動できます: 接続方法、ラウンドの進め方、役の採点、メニューの機能、キー操作、ファイルの保存場所、ゲームの歴史とライセンス。</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Playing solo</source>
        <translation>一人で遊ぶ</translation>
    </message>
    <message>
        <source>Started on its own, Quintara plays a solo game on your computer: it hosts its own table and seats the computer player Klot beside you. Press the Start Game button (or File, Start Game) to begin. A solo game works offline: it talks to its own table only over your computer's loopback connection, which no other computer can reach, so it needs no internet connection and no change to your firewall.</source>
        <translation>Quintara を単独で起動すると、あなたのコンピューターで一人用ゲームが始まります。自分のテーブルを立て、コンピューターの Klot があなたの隣に座ります。「ゲーム開始」ボタン(または ファイル → ゲーム開始)で始めましょう。一人用ゲームはオフラインで動きます。ほかのコンピューターからは届かないループバック接続だけでテーブルと通信するため、インターネット接続もファイアウォールの変更も不要です。</translation>
    </message>
    <message>
        <source>Playing with others</source>
        <translation>みんなで遊ぶ</translation>
    </message>
    <message>
        <source>Games with other players are reached through the Quintara Lobby. File, Play with Others opens the lobby window, which starts the lobby (after asking, if a game is under way) and, where this copy of the game can check the installer, downloads and installs it; the window also offers itself once, at your first solo game. The lobby lists the tables on your local network, and any other table you add by its address, and starts Quintara with your name, the address of the host and whether you host the table yourself.</source>
        <translation>ほかのプレイヤーとのゲームには Quintara ロビーを使います。ファイル → みんなで遊ぶ でロビーウィンドウが開きます。ロビーを起動し(ゲーム中なら確認してから)、このゲームがインストーラーを検証できる場合はダウンロードしてインストールします。このウィンドウは最初の一人用ゲームのときにも一度だけ表示されます。ロビーはローカルネットワーク上のテーブルと、アドレスで追加したテーブルを一覧にし、あなたの名前、ホストのアドレス、自分がホストかどうかを指定して Quintara を起動します。</translation>
    </message>
    <message>
        <source>Hosting a table</source>
        <translation>テーブルを立てる</translation>
    </message>
    <message>
        <source>The host's game accepts the other players on TCP port 7772. A firewall or router in front of the host must let incoming connections on that port through, or nobody can join. The table also answers the lobbies' searches on UDP port 7772; a firewall that holds those back keeps the table out of their lists. The host is usually the first player in the list; only the host starts games, chooses the number of rounds and can remove players.</source>
        <translation>ホストのゲームは TCP ポート 7772 でほかのプレイヤーを受け付けます。ホストの手前にあるファイアウォールやルーターがこのポートへの着信接続を通さないと、誰も参加できません。テーブルは UDP ポート 7772 でロビーからの検索にも応答します。これを遮るファイアウォールがあると、テーブルはロビーの一覧に載りません。ホストは通常一覧の最初のプレイヤーで、ゲームの開始、ラウンド数の決定、プレイヤーの退出はホストだけが行えます。</translation>
    </message>
    <message>
        <source>A table can also run without any window: the program &lt;b&gt;quintara-host&lt;/b&gt; hosts a table on a server or a spare computer, and the first player to connect holds the host's rights.</source>
        <translation>ウィンドウなしでテーブルを動かすこともできます。&lt;b&gt;quintara-host&lt;/b&gt; プログラムがサーバーや空いているコンピューターでテーブルを立て、最初に接続したプレイヤーがホストの権限を持ちます。</translation>
    </message>
    <message>
        <source>When the host leaves</source>
        <translation>ホストが抜けたとき</translation>
    </message>
    <message>
        <source>The host holds the table. If the hosting player disconnects or closes the game, the game ends for everyone at the table.</source>
        <translation>テーブルはホストが支えています。ホストが切断したりゲームを閉じたりすると、テーブル全員のゲームが終わります。</translation>
    </message>
    <message>
        <source>Game Play</source>
        <translation>遊び方</translation>
    </message>
    <message>
        <source>In every round each player gets the same cards in the same order: 25 cards to fill the grid, plus one extra card that must replace a card already on the board. The card to place is shown beside your grid; click an empty square to put it there. Nobody waits for a turn: everyone places at their own pace, and the status line under the card says "Your Turn." for as long as you can place.</source>
        <translation>各ラウンドで、全員が同じカードを同じ順番で受け取ります。グリッドを埋める 25 枚と、すでに置いたカードと入れ替えなければならない 1 枚です。置くカードはグリッドの横に表示されます。空いているマスをクリックするとそこに置けます。順番待ちはありません。全員が自分のペースで置き、置ける間はカードの下の状況欄に「あなたの番です。」と表示されます。</translation>
    </message>
    <message>
        <source>The replacement</source>
        <translation>入れ替え</translation>
    </message>
    <message>
        <source>While this marker shows under the waiting card, your replacement is still to be made: once in every round, click a square that already holds a card, and the waiting card takes its place while the old one leaves the grid. You may do this with any of the 26 cards, but only once; the marker then goes away. Your grid does not count as finished until you have replaced a card, so the last card of a round always goes onto a full square if you have not.</source>
        <translation>待機中のカードの下にこの印がある間は、入れ替えがまだ残っています。各ラウンドで一度だけ、すでにカードのあるマスをクリックすると、待機中のカードがそこに入り、元のカードはグリッドから外れます。26 枚のどのカードでも使えますが、一度だけです。使うと印は消えます。入れ替えをするまでグリッドは完成とみなされないため、まだ入れ替えていなければ、ラウンドの最後のカードは必ず埋まったマスに置かれます。</translation>
    </message>
    <message>
        <source>Ten hands</source>
        <translation>10 の役</translation>
    </message>
    <message>
        <source>When your grid is full and the replacement made, it is scored as ten poker hands: five down and five across. The Scoring page lists the points. The status line then says whom you are waiting for.</source>
        <translation>グリッドが埋まり入れ替えも済むと、縦 5 つと横 5 つ、合わせて 10 のポーカーの役として採点されます。点数は「得点」ページにあります。その後、状況欄に誰を待っているかが表示されます。</translation>
    </message>
    <message>
        <source>The clock</source>
        <translation>時計</translation>
    </message>
    <message>
        <source>Each round gives 120 seconds of placing time. The clock above the waiting card counts them down with a bar that runs from green to red; the time turns red for the last 20 seconds, and ticks at 20, at 15 and in each of the last ten. When it runs out, placing ends for everybody: the chat says "Time is up", and the squares you had not filled are marked like this one:</source>
        <translation>各ラウンドの持ち時間は 120 秒です。待機中のカードの上の時計が、緑から赤に変わるバーとともにカウントダウンします。残り 20 秒で赤になり、20 秒、15 秒、そして最後の 10 秒は毎秒音が鳴ります。時間が切れると全員の配置が終わり、チャットに「時間切れです」と表示され、埋まっていないマスにはこのような印が付きます:</translation>
    </message>
    <message>
        <source>A grid that is not finished when the time runs out scores nothing for that round. The round ends when every player has finished or the time is up; then everyone sees the results and the best grid of the round, which opens beside the table, and the next round begins ten seconds later.</source>
        <translation>時間切れの時点で完成していないグリッドは、そのラウンドは得点なしです。全員が完成するか時間が切れるとラウンドが終わり、結果とテーブルの横に開くそのラウンドのベストグリッドが表示され、10 秒後に次のラウンドが始まります。</translation>
    </message>
    <message>
        <source>Rounds and the winner</source>
        <translation>ラウンドと勝者</translation>
    </message>
    <message>
        <source>The host decides how many rounds a game has, from 1 to 10. Your total is the sum of your round scores, and the player with the highest total after the last round wins. When players share the lead, extra rounds are played until one of them leads alone. At the end of the game a summary shows the standings with every round's points; New Game starts the next one (for the host), and Close or Escape puts the summary away.</source>
        <translation>1 ゲームのラウンド数は 1〜10 の範囲でホストが決めます。合計は各ラウンドの得点の和で、最終ラウンド後に合計が最も高いプレイヤーの勝ちです。首位が並んだ場合は、単独首位が決まるまで延長ラウンドを行います。ゲームの最後には各ラウンドの得点付きの順位表が表示されます。「新しいゲーム」で次のゲームを始め(ホストのみ)、「閉じる」か Esc で順位表を閉じます。</translation>
    </message>
    <message>
        <source>Scoring</source>
        <translation>得点</translation>
    </message>
    <message>
        <source>You receive the following points for hands made (American Scoring System). Each of the ten lines of your grid, the five rows and the five columns, counts as one five-card hand; a line with none of these hands scores nothing.</source>
        <translation>作った役に応じて次の点数が入ります(アメリカ式採点)。グリッドの 10 本のライン、つまり 5 行と 5 列が、それぞれ 5 枚の役として数えられます。どの役にもならないラインは 0 点です。</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>役</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>点数</translation>
    </message>
    <message>
        <source>For example</source>
        <translation>例</translation>
    </message>
    <message>
        <source>The order of the cards in a line does not matter. An ace counts high or low in a straight (ten to ace, or ace to five), and a royal flush is the straight flush from ten to ace.</source>
        <translation>ライン内のカードの並び順は関係ありません。ストレートではエースは上にも下にも使えます(10〜A、または A〜5)。ロイヤルフラッシュは 10 から A までのストレートフラッシュです。</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>-Game Start</source>
        <translation>-ゲーム開始</translation>
    </message>
    <message>
        <source>File, Start Game (or the START GAME button) lets the host choose the number of rounds, from 1 to 10, with the arrows of Rounds Per Game, and starts the game. The number is kept for the next game. Starting again during a game starts a new one at once.</source>
        <translation>ファイル → ゲーム開始(または「ゲーム開始」ボタン)で、ホストは「1 ゲームのラウンド数」の矢印でラウンド数(1〜10)を選び、ゲームを開始します。この数は次のゲームにも引き継がれます。ゲーム中にもう一度開始すると、すぐに新しいゲームが始まります。</translation>
    </message>
    <message>
        <source>-Just Watch</source>
        <translation>-観戦のみ</translation>
    </message>
    <message>
        <source>Options, Just Watch steps back from your grid: the game goes on without you and you watch, while the computer may place your cards. Choose it again to play again. A pair of eyes beside a name shows who is watching. The host can set and unset Just Watch for any player by right-clicking the player's name, and can remove a player from the game there too.</source>
        <translation>オプション → 観戦のみ を選ぶと、自分のグリッドから離れます。ゲームはあなた抜きで続き、あなたは観戦し、コンピューターがあなたのカードを置くことがあります。もう一度選ぶとプレイに戻ります。名前の横の目のマークは観戦中の人を示します。ホストはプレイヤー名を右クリックして、誰に対しても観戦のみの設定と解除、ゲームからの退出ができます。</translation>
    </message>
    <message>
        <source>-Bot Speed</source>
        <translation>-ボットの速さ</translation>
    </message>
    <message>
        <source>Options, Bot Speed sets how fast computer players place their cards: Slow (every two seconds), Normal (every second) or Fast (twice a second). Only the host's choice counts.</source>
        <translation>オプション → ボットの速さ で、コンピューターがカードを置く速さを設定します: 遅い(2 秒ごと)、普通(1 秒ごと)、速い(1 秒に 2 回)。ホストの設定だけが有効です。</translation>
    </message>
    <message>
        <source>-Bot Skill</source>
        <translation>-ボットの強さ</translation>
    </message>
    <message>
        <source>Options, Bot Skill chooses how computer players place their cards: Classic plays Klot's own fixed rules; Expert weighs every square against the cards still to come, with values learned from many games, and is much harder to beat. Only the host's choice counts, and it applies from the next card on.</source>
        <translation>オプション → ボットの強さ で、コンピューターの置き方を選びます。クラシックは Klot の決まったルールで打ちます。エキスパートは多くの対局から学んだ値を使い、残りのカードを考えて各マスを評価するので、ずっと手強くなります。ホストの設定だけが有効で、次のカードから適用されます。</translation>
    </message>
    <message>
        <source>-Cards and Table</source>
        <translation>-カードとテーブル</translation>
    </message>
    <message>
        <source>-Sounds</source>
        <translation>-サウンド</translation>
    </message>
    <message>
        <source>Options, Play Sounds switches the game's own sounds: a new card, placing and replacing, the last seconds of the clock, the end of a round and the winner. Play Chatter Sounds switches the sounds other players send with the note button. Turn Sound chooses between the Classic and the New sound for the arrival of your next card.</source>
        <translation>オプション → 効果音を鳴らす で、ゲーム自体の音(新しいカード、配置と入れ替え、時計の最後の数秒、ラウンド終了、勝者)を切り替えます。おしゃべりサウンドを鳴らす は、ほかのプレイヤーが音符ボタンで送る音を切り替えます。手番の音 では、次のカードが来たときの音をクラシックと新しい音から選びます。</translation>
    </message>
    <message>
        <source>-Chat/Action Text</source>
        <translation>-チャットとアクション</translation>
    </message>
    <message>
        <source>-Screen Location</source>
        <translation>-画面上の位置</translation>
    </message>
    <message>
        <source>The game remembers where its windows were and how large, and always opens them on a screen. Make the main window larger and the table grows with it; make it smaller, down to about 640 by 460, and the table shrinks. Options, Reset Screen Location puts the main window back in the top left corner at its first size, and the best-round window back in its first place the next time it opens. The best-round window never opens over your own grid: where it would, it opens beside the table instead.</source>
        <translation>ゲームはウィンドウの位置と大きさを覚えていて、必ず画面内に開きます。メインウィンドウを大きくするとテーブルも大きくなり、約 640×460 まで小さくするとテーブルも縮みます。オプション → 画面位置をリセット で、メインウィンドウを最初の大きさで左上隅に戻し、ベストラウンドのウィンドウは次に開くときに最初の位置に戻します。ベストラウンドのウィンドウが自分のグリッドに重なって開くことはなく、重なる場合はテーブルの横に開きます。</translation>
    </message>
    <message>
        <source>-Phrase Buttons</source>
        <translation>-定型文ボタン</translation>
    </message>
    <message>
        <source>The nine buttons P1 to P9 above the chat post a phrase to the table with one click; rest the pointer on a button to see its phrase. The note button beside them plays one of twenty chatter sounds on every player's computer.</source>
        <translation>チャットの上にある P1〜P9 の 9 つのボタンは、ワンクリックでテーブルに定型文を送ります。ボタンにポインターを合わせると内容が見られます。その横の音符ボタンは、20 種類のおしゃべりサウンドの一つを全員のコンピューターで鳴らします。</translation>
    </message>
    <message>
        <source>-Tally List</source>
        <translation>-成績表</translation>
    </message>
    <message>
        <source>View, View Tally shows your record: games played, games won and your highest round score, and for every player you follow the games you played together and who won them, in total and since the game started. Tick the players you want to follow; the tally is kept between games.</source>
        <translation>表示 → 成績表を表示 で自分の記録を見られます。プレイしたゲーム数、勝ったゲーム数、ラウンドの最高得点、そしてフォローしているプレイヤーごとに一緒にプレイしたゲームと勝者(通算と起動以降)です。フォローしたいプレイヤーにチェックを付けてください。成績表はゲームをまたいで保存されます。</translation>
    </message>
    <message>
        <source>-Spy List</source>
        <translation>-観戦者リスト</translation>
    </message>
    <message>
        <source>Up to three people can watch a table without playing; they are called spies. View, Spy List shows who is watching.</source>
        <translation>最大 3 人が、プレイせずにテーブルを観戦できます(スパイと呼ばれます)。表示 → 観戦者リスト で誰が観戦しているかわかります。</translation>
    </message>
    <message>
        <source>-Phrase List</source>
        <translation>-定型文リスト</translation>
    </message>
    <message>
        <source>View, Phrase List opens the phrase editor, where you write your own phrases for the nine phrase buttons. Start a phrase with /me to post it as an action. Your phrases are kept for the next game.</source>
        <translation>表示 → 定型文リスト で定型文エディターが開き、9 つのボタンの定型文を自分で書けます。/me で始めるとアクションとして送られます。定型文は次のゲームにも引き継がれます。</translation>
    </message>
    <message>
        <source>Version %1 - %2</source>
        <translation>バージョン %1 – %2</translation>
    </message>
    <message>
        <source>MMMM d, yyyy</source>
        <extracomment>How the release date is written (QDate format; month names follow the game's language)</extracomment>
        <translation>yyyy年M月d日</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>&lt;li&gt;First version of Quintara for Linux desktops, written in C++ with Qt 6.&lt;/li&gt;&lt;li&gt;The rules: 26 cards to a grid of five by five, one replacement in every round, ten poker hands scored with the American Scoring System, a 120-second clock, 1 to 10 rounds, extra rounds to break a tie.&lt;/li&gt;&lt;li&gt;One program is both the player's window and the host of the table: up to six players and three spectators over TCP port 7772, and solo games against the computer player Klot.&lt;/li&gt;&lt;li&gt;Two skills for the computer players: Classic, Klot's own fixed rules, and Expert, which weighs every square against the cards still unseen with values learned from many games of its own (Options, Bot Skill).&lt;/li&gt;&lt;li&gt;Table talk: a chat with actions, links and smilies, its text size and colour; nine phrase buttons with phrases of your own; twenty chatter sounds and the game's own sounds, each with a switch.&lt;/li&gt;&lt;li&gt;Your settings kept from one game to the next: window places and sizes, chat size and colour, rounds, bot speed and skill, sounds and phrases.&lt;/li&gt;&lt;li&gt;The tally: your games, wins and best round, and your record against every player you follow, kept in a compressed file that a crash cannot tear.&lt;/li&gt;&lt;li&gt;quintara-lobby, which finds the tables on the local network and hosts, joins or starts a solo game with one click.&lt;/li&gt;&lt;li&gt;quintara-host, a table without a window for servers and spare computers, with a choice of bot speed and skill.&lt;/li&gt;&lt;li&gt;Every picture of the game, from the cards to the felt, painted by the game's own code, sharp at any screen scale; every sound made by the game's own scripts.&lt;/li&gt;&lt;li&gt;The main window and its menus, the game options and the best round of every round; one game per user, a second start brings the first one forward.&lt;/li&gt;&lt;li&gt;This help, the About window, and the lobby window. A downloaded lobby installer only runs when its checksum matches the one the game was built with.&lt;/li&gt;&lt;li&gt;A Debian package: the game in the desktop's menu and the software centre with its own icons, manual pages, and a service that runs quintara-host as a table for friends.&lt;/li&gt;</source>
        <extracomment>The list of what the release brings, in HTML</extracomment>
        <translation>&lt;li&gt;Linux デスクトップ向け Quintara の最初のバージョン。C++ と Qt 6 で作成。&lt;/li&gt;&lt;li&gt;ルール: 5×5 のグリッドに 26 枚のカード、各ラウンドに 1 回の入れ替え、アメリカ式で採点する 10 のポーカーの役、120 秒の時計、1〜10 ラウンド、同点時の延長ラウンド。&lt;/li&gt;&lt;li&gt;一つのプログラムがプレイヤーのウィンドウとテーブルのホストを兼ねます。TCP ポート 7772 で最大 6 人のプレイヤーと 3 人の観戦者、そしてコンピューターの Klot との一人用ゲーム。&lt;/li&gt;&lt;li&gt;コンピューターの 2 つの強さ: Klot の決まったルールによるクラシックと、多くの自己対局から学んだ値で、まだ見えないカードを考えて各マスを評価するエキスパート(オプション → ボットの強さ)。&lt;/li&gt;&lt;li&gt;テーブルでの会話: アクション、リンク、顔文字が使え、文字の大きさと色を選べるチャット。自分の言葉を登録できる 9 つの定型文ボタン。20 種類のおしゃべりサウンドとゲームの効果音、それぞれオン・オフ可能。&lt;/li&gt;&lt;li&gt;ゲームをまたいで保存される設定: ウィンドウの位置と大きさ、チャットの大きさと色、ラウンド数、ボットの速さと強さ、サウンド、定型文。&lt;/li&gt;&lt;li&gt;成績表: ゲーム数、勝利数、ベストラウンド、フォローしている各プレイヤーとの成績を、クラッシュしても壊れない圧縮ファイルに保存。&lt;/li&gt;&lt;li&gt;quintara-lobby: ローカルネットワーク上のテーブルを見つけ、ワンクリックでテーブルを立てたり、参加したり、一人用ゲームを始めたりできます。&lt;/li&gt;&lt;li&gt;quintara-host: サーバーや空いているコンピューター向けのウィンドウなしのテーブル。ボットの速さと強さを選べます。&lt;/li&gt;&lt;li&gt;カードからフェルトまで、ゲームの絵はすべてゲーム自身のコードで描かれ、どの画面倍率でもくっきり。音はすべてゲーム自身のスクリプトで作成。&lt;/li&gt;&lt;li&gt;メインウィンドウとメニュー、ゲーム設定、各ラウンドのベストラウンド。ユーザーごとに 1 つのゲームで、2 回目の起動は最初のウィンドウを前面に出します。&lt;/li&gt;&lt;li&gt;このヘルプ、「このゲームについて」ウィンドウ、ロビーウィンドウ。ダウンロードしたロビーのインストーラーは、チェックサムがゲームのビルド時のものと一致したときだけ実行されます。&lt;/li&gt;&lt;li&gt;Debian パッケージ: 独自のアイコン付きでデスクトップのメニューとソフトウェアセンターに登録され、マニュアルページと、quintara-host を仲間用テーブルとして動かすサービスを含みます。&lt;/li&gt;</translation>
    </message>
    <message>
        <source>License Agreement </source>
        <translation>使用許諾 </translation>
    </message>
    <message>
        <source>Copyright &amp;copy; 2026 The Quintara developers</source>
        <translation>Copyright &amp;copy; 2026 Quintara 開発者一同</translation>
    </message>
    <message>
        <source>Quintara is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.</source>
        <translation>Quintara はフリーソフトウェアです。Free Software Foundation が公表した GNU 一般公衆利用許諾書のバージョン 3、または(任意で)それ以降のバージョンの条件の下で、再頒布や改変ができます。</translation>
    </message>
    <message>
        <source>Quintara is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details.</source>
        <translation>Quintara は有用であることを願って頒布されますが、いかなる保証もありません。商品性や特定目的への適合性についての暗黙の保証もありません。詳しくは GNU 一般公衆利用許諾書をご覧ください。</translation>
    </message>
    <message>
        <source>The license follows in full. It also comes with the game in the file LICENSE, and is published at &lt;a href="https://www.gnu.org/licenses/"&gt;https://www.gnu.org/licenses/&lt;/a&gt;.</source>
        <translation>以下に許諾書の全文(英語の原文)を掲載します。ゲームに同梱の LICENSE ファイルにもあり、&lt;a href="https://www.gnu.org/licenses/"&gt;https://www.gnu.org/licenses/&lt;/a&gt; でも公開されています。</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Quintara keeps two files of yours, both in one folder:</source>
        <translation>Quintara はあなたのファイルを 2 つ、同じフォルダーに保存します:</translation>
    </message>
    <message>
        <source>Your tally (View, View Tally): games, wins and best round, and your record against each player you follow. It is compressed, and saved in a way that a crash cannot tear.</source>
        <translation>成績表(表示 → 成績表を表示): ゲーム数、勝利数、ベストラウンド、フォローしている各プレイヤーとの成績。圧縮され、クラッシュしても壊れない方法で保存されます。</translation>
    </message>
    <message>
        <source>A copy of the game in a folder of its own, such as a build, keeps the files beside the program when it may write there; an installed game keeps them in your data folder (~/.local/share/Quintara). The variable QUINTARA_DATA names another folder. A lobby installer downloaded by the lobby window is saved in the same folder.</source>
        <translation>ビルドなど専用フォルダーに置いたゲームは、書き込めればプログラムと同じ場所にファイルを置きます。インストールしたゲームはデータフォルダー(~/.local/share/Quintara)に置きます。環境変数 QUINTARA_DATA で別のフォルダーを指定できます。ロビーウィンドウがダウンロードしたロビーのインストーラーも同じフォルダーに保存されます。</translation>
    </message>
    <message>
        <source>Royal Flush</source>
        <translation>ロイヤルフラッシュ</translation>
    </message>
    <message>
        <source>Straight Flush</source>
        <translation>ストレートフラッシュ</translation>
    </message>
    <message>
        <source>Four of a Kind</source>
        <translation>フォーカード</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>フルハウス</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>フラッシュ</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>ストレート</translation>
    </message>
    <message>
        <source>Three of a Kind</source>
        <translation>スリーカード</translation>
    </message>
    <message>
        <source>Two Pair</source>
        <translation>ツーペア</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>ワンペア</translation>
    </message>
    <message>
        <source>Keys and Screen Readers</source>
        <translation>キー操作とスクリーンリーダー</translation>
    </message>
    <message>
        <source>License</source>
        <translation>ライセンス</translation>
    </message>
    <message>
        <source>Your settings, in the section [Quintara]: where the windows were and how large, the chat's text size and colour, the rounds per game, bot speed and skill, the turn sound, the sound switches, the look of the cards and the table, your language and your phrases. It is a plain text file; other programs may keep sections of their own in it, and Quintara leaves those alone. The game saves it with every change you make in a menu and when you close it.</source>
        <translation>[Quintara] セクションにある設定: ウィンドウの位置と大きさ、チャットの文字の大きさと色、1 ゲームのラウンド数、ボットの速さと強さ、手番の音、サウンドのオン・オフ、カードとテーブルの見た目、言語、定型文。普通のテキストファイルで、ほかのプログラムが自分のセクションを置いてもよく、Quintara はそれに手を触れません。メニューで変更するたびと、ゲームを閉じるときに保存されます。</translation>
    </message>
    <message>
        <source>Options, Cards, Four-Colour Deck paints diamonds blue and clubs green, so no two suits share a colour; Card Back chooses a blue, red or green back. Options, Table chooses a Normal, Dark or High Contrast table (plain black felt, white edges round the squares and score boxes, bright text), and Felt the colour of the cloth: green, blue or red. The choice shows at once, on the best-round window too, and is kept for the next game.</source>
        <translation>オプション → カード → 4 色デッキ にすると、ダイヤが青、クラブが緑になり、どのスートも色が重なりません。カードの裏面 では青・赤・緑の裏面を選べます。オプション → テーブル では、通常・ダーク・ハイコントラスト(無地の黒いフェルト、マスと得点欄の白い縁、明るい文字)のテーブルを選び、フェルト で布の色(緑・青・赤)を選べます。選んだ内容はベストラウンドのウィンドウにもすぐに反映され、次のゲームにも引き継がれます。</translation>
    </message>
    <message>
        <source>Type in the line under the chat and press Enter to talk to the table. A line that starts with /me is posted as an action, and web addresses become links. The smiley button beside the line adds smilies. Text Colour and Text Size choose how your chat looks, Scroll Chat Off (Ctrl+S) holds the chat still so you can read back, and Clear Main Chat empties it.</source>
        <translation>チャットの下の行に入力して Enter を押すと、テーブルに発言できます。/me で始まる行はアクションとして表示され、ウェブアドレスはリンクになります。行の横の顔文字ボタンで顔文字を追加できます。文字の色 と 文字の大きさ でチャットの見た目を選び、チャットを止める(Ctrl+S)で読み返せるようチャットを止め、チャットを消去 で中身を消します。</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>このゲームについて</translation>
    </message>
    <message>
        <source>Copyright ©</source>
        <translation>Copyright ©</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>by the Quintara developers</source>
        <extracomment>Under the game's name in the help's side panel</extracomment>
        <translation>Quintara 開発者一同</translation>
    </message>
</context>
<context>
    <name>KeysHelp</name>
    <message>
        <source>Keys and Screen Readers</source>
        <translation>キー操作とスクリーンリーダー</translation>
    </message>
    <message>
        <source>The whole game can be played from the keyboard, and a screen reader such as Orca hears everything a round needs: where each card lies, the card to place, the clock and the results.</source>
        <translation>ゲームはすべてキーボードで遊べます。Orca などのスクリーンリーダーでも、各カードの位置、置くカード、時計、結果など、ラウンドに必要なことがすべて聞き取れます。</translation>
    </message>
    <message>
        <source>Placing cards</source>
        <translation>カードを置く</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>From the chat line, the next stop is the grid.</source>
        <translation>チャット行から次に移る先はグリッドです。</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Goes to the grid from anywhere in the window.</source>
        <translation>ウィンドウのどこからでもグリッドへ移ります。</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>矢印キー</translation>
    </message>
    <message>
        <source>Move the yellow frame from square to square.</source>
        <translation>黄色い枠をマスからマスへ動かします。</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Home、End</translation>
    </message>
    <message>
        <source>Go to the first or last square of the row.</source>
        <translation>行の最初または最後のマスへ移ります。</translation>
    </message>
    <message>
        <source>Enter, Space</source>
        <translation>Enter、Space</translation>
    </message>
    <message>
        <source>Place the waiting card on the framed square. On a square that already holds a card this uses the round's replacement: the new card takes the square and the old one leaves the grid.</source>
        <translation>枠のあるマスに待機中のカードを置きます。カードのあるマスでは、そのラウンドの入れ替えを使います。新しいカードがマスに入り、元のカードはグリッドから外れます。</translation>
    </message>
    <message>
        <source>Letters typed while the grid has the focus go to the chat line, so you can talk to the table at any time.</source>
        <translation>グリッドにフォーカスがあるときに入力した文字はチャット行に入るので、いつでもテーブルに発言できます。</translation>
    </message>
    <message>
        <source>Around the table</source>
        <translation>テーブルまわり</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Start a new game (the hosting player): Up and Down choose the rounds, Enter starts.</source>
        <translation>新しいゲームを始めます(ホスト)。上下キーでラウンド数を選び、Enter で開始します。</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit. During a game you are asked first.</source>
        <translation>終了します。ゲーム中は先に確認します。</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Go to the chat line.</source>
        <translation>チャット行へ移ります。</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab、Shift+Tab</translation>
    </message>
    <message>
        <source>Move round the table: the grid, START GAME, the phrase buttons and the chatter sounds, the smiley button, the chat and the chat line.</source>
        <translation>テーブルを順に移ります: グリッド、ゲーム開始、定型文ボタンとおしゃべりサウンド、顔文字ボタン、チャット、チャット行。</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Open the Best Round window of the last round; Escape closes it.</source>
        <translation>直前のラウンドのベストラウンドウィンドウを開きます。Esc で閉じます。</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Say where the game stands: the round, the time left, the card to place, the cards left, the replacement and everyone's total.</source>
        <translation>ゲームの状況を読み上げます: ラウンド、残り時間、置くカード、残りカード、入れ替え、全員の合計。</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Say the last chat line again.</source>
        <translation>最後のチャットをもう一度読み上げます。</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>This help.</source>
        <translation>このヘルプ。</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Closes the lobby window, the Best Round window and the summary at the end of a game.</source>
        <translation>ロビーウィンドウ、ベストラウンドウィンドウ、ゲーム終了時の順位表を閉じます。</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>On the summary at the end of a game: New Game when you host the table, otherwise Close.</source>
        <translation>ゲーム終了時の順位表では、ホストなら「新しいゲーム」、それ以外なら「閉じる」です。</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Scroll Chat Off.</source>
        <translation>チャットを止めます。</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>With the underlined letter, opens a menu; the letters underlined in a menu choose its items.</source>
        <translation>下線の付いた文字と一緒に押すとメニューが開きます。メニュー内の下線の文字で項目を選べます。</translation>
    </message>
    <message>
        <source>With a screen reader</source>
        <translation>スクリーンリーダーで</translation>
    </message>
    <message>
        <source>Each square of the grid is a button named by its place and its card, for example "row 2, column 3: queen of hearts". Its description tells the card to place, how many cards are left, whether the replacement is still there, and what placing the card on that square would do.</source>
        <translation>グリッドの各マスは、位置とカードを名前に持つボタンです(例:「2 行 3 列: ハートのクイーン」)。説明には、置くカード、残りのカード数、入れ替えが残っているか、そのマスに置くとどうなるかが含まれます。</translation>
    </message>
    <message>
        <source>After each placement you hear where the card went and the next card with the cards left, for example "Ten of hearts on row 1, column 1. Six of spades to place, 25 cards left." When the replacement is used, the card that leaves the grid is named. Once the grid is full and the replacement is still unused, you hear that the last card must replace one. Pressing a square that cannot take the card says what it holds.</source>
        <translation>カードを置くたびに、置いた場所と次のカード、残り枚数が読み上げられます(例:「ハートの 10 を 1 行 1 列に。次はスペードの 6、残り 25 枚。」)。入れ替えを使うと、グリッドから外れたカードも読み上げられます。グリッドが埋まり入れ替えが残っているときは、最後のカードで入れ替えが必要だと知らせます。カードを置けないマスを押すと、そこにあるカードを読み上げます。</translation>
    </message>
    <message>
        <source>When a round starts the focus goes to the grid, unless you are typing a chat line, and you hear the round, its time and the first card. You hear when 30 and 10 seconds are left, when time is up, your points and your place after each round, the best round and the winner. These are spoken as notifications and never move the focus.</source>
        <translation>ラウンドが始まると、チャットを入力中でなければフォーカスがグリッドに移り、ラウンド、持ち時間、最初のカードが読み上げられます。残り 30 秒と 10 秒、時間切れ、各ラウンド後の得点と順位、ベストラウンド、勝者も読み上げられます。これらは通知として読まれ、フォーカスは動きません。</translation>
    </message>
    <message>
        <source>Chat lines from the others are read out when the game has been quiet for a moment, so they never talk over a placement. Options, Speak Chat Lines turns this off; F3 still reads the last line.</source>
        <translation>ほかの人のチャットは、ゲームがしばらく静かなときに読み上げられるので、配置の読み上げと重なりません。オプション → チャットを読み上げる でオフにできます。その場合も F3 で最後の行を読めます。</translation>
    </message>
    <message>
        <source>The Best Round window is a dialog that says whose round it shows, and each row's and column's points are named by their line.</source>
        <translation>ベストラウンドウィンドウはダイアログで、誰のラウンドかを伝え、各行と各列の得点はそのライン名で読み上げられます。</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Hint, in practice alone at your own table: where the expert would put the waiting card, and whether that uses the replacement. The round's record says a hint was used; at a table with other people there are no hints.</source>
        <translation>ヒント（自分のテーブルで一人で練習するとき）：待っているカードをエキスパートならどこに置くか、そのとき入れ替えを使うかを示します。ヒントを使ったことはラウンドの記録に残ります。他の人がいるテーブルではヒントは使えません。</translation>
    </message>
</context>
<context>
    <name>LanguageControl</name>
    <message>
        <source>The game speaks %1 from its next start.</source>
        <translation>次回の起動から、ゲームは %1 で表示されます。</translation>
    </message>
    <message>
        <source>the system's language</source>
        <translation>システムの言語</translation>
    </message>
</context>
<context>
    <name>Lobby</name>
    <message>
        <source>Your name could not be saved in the settings file.</source>
        <translation>名前を設定ファイルに保存できませんでした。</translation>
    </message>
    <message>
        <source>Type your name first: it is what the others see at the table.</source>
        <translation>先に名前を入力してください。テーブルでほかの人に見える名前です。</translation>
    </message>
    <message>
        <source>A name cannot begin with "-".</source>
        <translation>名前を「-」で始めることはできません。</translation>
    </message>
    <message>
        <source>Every table port from %1 to %2 is in use on this machine. Close another table first.</source>
        <translation>このコンピューターでは、テーブル用のポート %1〜%2 がすべて使用中です。先に別のテーブルを閉じてください。</translation>
    </message>
    <message>
        <source>Your table starts on port %1.</source>
        <translation>テーブルをポート %1 で開始します。</translation>
    </message>
    <message>
        <source>Choose a table in the list first.</source>
        <translation>先に一覧からテーブルを選んでください。</translation>
    </message>
    <message>
        <source>The table at %1 is full: six players and three spectators. Choose another table, or try again when someone leaves.</source>
        <translation>%1 のテーブルは満席です(プレイヤー 6 人、観戦者 3 人)。別のテーブルを選ぶか、誰かが抜けてからもう一度試してください。</translation>
    </message>
    <message>
        <source>Watching the table at %1 from a free seat.</source>
        <translation>%1 のテーブルを空席から観戦します。</translation>
    </message>
    <message>
        <source>Watching the table at %1 as a spectator.</source>
        <translation>%1 のテーブルを観戦者として観戦します。</translation>
    </message>
    <message>
        <source>Joining the table at %1 as a player.</source>
        <translation>%1 のテーブルにプレイヤーとして参加します。</translation>
    </message>
    <message>
        <source>Joining the table at %1 as a spectator.</source>
        <translation>%1 のテーブルに観戦者として参加します。</translation>
    </message>
    <message>
        <source>A solo game against Klot starts.</source>
        <translation>Klot との一人用ゲームを始めます。</translation>
    </message>
    <message>
        <source>Looking up %1...</source>
        <translation>%1 を検索中…</translation>
    </message>
    <message>
        <source>Cannot find %1 (%2). Check the address.</source>
        <translation>%1 が見つかりません(%2)。アドレスを確認してください。</translation>
    </message>
    <message>
        <source>No table answers at %1. Check the address, or ask the host to start the game.</source>
        <translation>%1 で応答するテーブルはありません。アドレスを確認するか、ホストにゲームの起動を頼んでください。</translation>
    </message>
    <message>
        <source>Asking %1...</source>
        <translation>%1 に問い合わせ中…</translation>
    </message>
    <message>
        <source>A table answers at %1.</source>
        <translation>%1 でテーブルが応答しました。</translation>
    </message>
</context>
<context>
    <name>LobbyAdvert</name>
    <message>
        <source>The Quintara Lobby is installed beside this game.</source>
        <translation>Quintara ロビーはこのゲームと一緒にインストールされています。</translation>
    </message>
    <message>
        <source>To play with others, click the button below: this game closes and the Quintara Lobby opens.</source>
        <translation>みんなで遊ぶには下のボタンをクリックしてください。このゲームが閉じて Quintara ロビーが開きます。</translation>
    </message>
    <message>
        <source>The Quintara Lobby is not installed, and this copy of the game cannot download it: it was built without the installer's checksum. The lobby comes with the game's package as quintara-lobby.</source>
        <translation>Quintara ロビーはインストールされておらず、このゲームはインストーラーのチェックサムなしでビルドされたためダウンロードもできません。ロビーはゲームのパッケージに quintara-lobby として含まれています。</translation>
    </message>
    <message>
        <source>Once the Quintara Lobby is installed, click the button below to close this game and open the lobby.</source>
        <translation>Quintara ロビーをインストールしたら、下のボタンをクリックしてこのゲームを閉じ、ロビーを開いてください。</translation>
    </message>
</context>
<context>
    <name>LobbyDownload</name>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>Downloading: %1</source>
        <translation>ダウンロード中: %1</translation>
    </message>
    <message>
        <source>Download Aborted</source>
        <translation>ダウンロード中止</translation>
    </message>
    <message>
        <source>Download has been aborted.</source>
        <translation>ダウンロードを中止しました。</translation>
    </message>
    <message>
        <source>Installing</source>
        <translation>インストール中</translation>
    </message>
    <message>
        <source>No download address is configured.</source>
        <translation>ダウンロード先のアドレスが設定されていません。</translation>
    </message>
    <message>
        <source>The download address is not valid.</source>
        <translation>ダウンロード先のアドレスが正しくありません。</translation>
    </message>
    <message>
        <source>No checksum is configured for the download.</source>
        <translation>ダウンロードのチェックサムが設定されていません。</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n バイト</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>The download was stopped: it is larger than %1, more than any lobby installer, so nothing of it was kept.</source>
        <translation>ダウンロードを止めました。ロビーのインストーラーとしてはありえない %1 超の大きさのため、何も保存していません。</translation>
    </message>
    <message numerus="yes">
        <source>Received %n bytes</source>
        <translation>
            <numerusform>%n バイト受信</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LobbyWindow</name>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Host a Table</source>
        <translation>テーブルを立てる</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>観戦</translation>
    </message>
    <message>
        <source>Play Solo</source>
        <translation>一人で遊ぶ</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Quintara Lobby</source>
        <translation>Quintara ロビー</translation>
    </message>
    <message>
        <source>the name the others see</source>
        <translation>ほかの人に見える名前</translation>
    </message>
    <message>
        <source>host name or address, and :port if not 7772</source>
        <translation>ホスト名またはアドレス(7772 以外なら :ポート)</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Another table:</source>
        <translation>ほかのテーブル:</translation>
    </message>
    <message>
        <source>Join only to watch: from a free seat, where the computer plays for you, or as a spectator</source>
        <translation>観戦のみで参加: コンピューターが代わりにプレイする空席から、または観戦者として</translation>
    </message>
    <message>
        <source>No local network to look on: add a table by its address below.</source>
        <translation>検索できるローカルネットワークがありません。下でアドレスを指定してテーブルを追加してください。</translation>
    </message>
    <message>
        <source>Looking for tables on the local network...</source>
        <translation>ローカルネットワークでテーブルを探しています…</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>ゲーム開始(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Play with Others...</source>
        <translation>みんなで遊ぶ(&amp;P)…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Play Sounds</source>
        <translation>効果音を鳴らす(&amp;P)</translation>
    </message>
    <message>
        <source>Play &amp;Chatter Sounds</source>
        <translation>おしゃべりサウンドを鳴らす(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Turn Sound</source>
        <translation>手番の音(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>クラシック(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新しい音(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Bot Speed</source>
        <translation>ボットの速さ(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>遅い(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>普通(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>速い(&amp;F)</translation>
    </message>
    <message>
        <source>Bot S&amp;kill</source>
        <translation>ボットの強さ(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Expert</source>
        <translation>エキスパート(&amp;E)</translation>
    </message>
    <message>
        <source>C&amp;ards</source>
        <translation>カード(&amp;A)</translation>
    </message>
    <message>
        <source>Card &amp;Back</source>
        <translation>カードの裏面(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Blue</source>
        <translation>青(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>赤(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>緑(&amp;G)</translation>
    </message>
    <message>
        <source>Tab&amp;le</source>
        <translation>テーブル(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>ダーク(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;High Contrast</source>
        <translation>ハイコントラスト(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Felt</source>
        <translation>フェルト(&amp;F)</translation>
    </message>
    <message>
        <source>Text Si&amp;ze</source>
        <translation>文字の大きさ(&amp;Z)</translation>
    </message>
    <message>
        <source>Sc&amp;roll Chat Off</source>
        <translation>チャットを止める(&amp;R)</translation>
    </message>
    <message>
        <source>Clear &amp;Main Chat</source>
        <translation>チャットを消去(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Speak Chat Lines</source>
        <translation>チャットを読み上げる(&amp;S)</translation>
    </message>
    <message>
        <source>R&amp;eset Screen Location</source>
        <translation>画面位置をリセット(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Just Watch</source>
        <translation>観戦のみ(&amp;J)</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>言語(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;System Default</source>
        <translation>システムの設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>View &amp;Tally</source>
        <translation>成績表を表示(&amp;T)</translation>
    </message>
    <message>
        <source>S&amp;py List</source>
        <translation>観戦者リスト(&amp;P)</translation>
    </message>
    <message>
        <source>Ph&amp;rase List</source>
        <translation>定型文リスト(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Best Round</source>
        <translation>ベストラウンド(&amp;B)</translation>
    </message>
    <message>
        <source>Go to &amp;Grid</source>
        <translation>グリッドへ移動(&amp;G)</translation>
    </message>
    <message>
        <source>Go to &amp;Chat</source>
        <translation>チャットへ移動(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Say Table State</source>
        <translation>テーブルの状況を読み上げる(&amp;S)</translation>
    </message>
    <message>
        <source>Say &amp;Last Chat Line</source>
        <translation>最後のチャットを読み上げる(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目次(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>このゲームについて(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Four-Colour Deck</source>
        <translation>4 色デッキ(&amp;F)</translation>
    </message>
    <message>
        <source>Text C&amp;olour</source>
        <translation>文字の色(&amp;O)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Opens the Quintara web site</source>
        <translation>Quintara のウェブサイトを開きます</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>Due to a tie, the game will continue.</source>
        <translation>同点のため、ゲームを続けます。</translation>
    </message>
    <message>
        <source>No round has been played yet.</source>
        <translation>まだプレイしたラウンドはありません。</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>ラウンド %1 / %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>.</source>
        <translation>。</translation>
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
        <translation>定型文ボタン %1</translation>
    </message>
    <message>
        <source>Chatter Sounds</source>
        <translation>おしゃべりサウンド</translation>
    </message>
    <message>
        <source>Chatter sounds</source>
        <translation>おしゃべりサウンド</translation>
    </message>
    <message>
        <source>&lt;Chatter Sound&gt; %1</source>
        <translation>&lt;おしゃべりサウンド&gt; %1</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>Phrase Buttons</source>
        <translation>定型文ボタン</translation>
    </message>
    <message>
        <source>Phrase Button %1:</source>
        <translation>定型文ボタン %1:</translation>
    </message>
    <message>
        <source>Buttons can only be used once every 2 seconds</source>
        <translation>ボタンは 2 秒に 1 回しか使えません</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>Your settings could not be read from %1. %2 The game uses its built-in settings and leaves that file as it is.</source>
        <translation>%1 から設定を読み込めませんでした。%2 ゲームは既定の設定を使い、そのファイルはそのままにします。</translation>
    </message>
</context>
<context>
    <name>QuitQuestion</name>
    <message>
        <source>Quit Quintara?</source>
        <translation>Quintara を終了しますか?</translation>
    </message>
    <message>
        <source>Your game against Klot is still running. Quit and leave it?</source>
        <translation>Klot とのゲームはまだ続いています。終了してゲームを離れますか?</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>A game is in progress. Quit and leave it?</source>
        <translation>ゲームの途中です。終了してゲームを離れますか?</translation>
    </message>
    <message>
        <source>Close Your Table?</source>
        <translation>テーブルを閉じますか?</translation>
    </message>
    <message>
        <source>A game is running at your table. Closing the window ends it for everyone there. Close it anyway?</source>
        <translation>あなたのテーブルでゲームが進行中です。ウィンドウを閉じると全員のゲームが終わります。それでも閉じますか?</translation>
    </message>
    <message>
        <source>&amp;Close It</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Keep Playing</source>
        <translation>続ける(&amp;K)</translation>
    </message>
</context>
<context>
    <name>RecordExport</name>
    <message>
        <source>1 round written to %1.</source>
        <translation>%1 に 1 ラウンドを書き出しました。</translation>
    </message>
    <message>
        <source>%1 rounds written to %2.</source>
        <translation>%2 に %1 ラウンドを書き出しました。</translation>
    </message>
    <message>
        <source>The rounds could not be written to %1: %2</source>
        <translation>%1 にラウンドを書き出せませんでした: %2</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>%1

Details: %2</source>
        <translation>%1

詳細: %2</translation>
    </message>
    <message>
        <source>Your rounds cannot be recorded in %1, so this game is not kept for your statistics and replays. The game plays on.</source>
        <translation>%1 にラウンドを記録できないため、このゲームは統計とリプレイに残りません。ゲームはそのまま続きます。</translation>
    </message>
    <message>
        <source>A folder is in its place.</source>
        <translation>その場所にフォルダーがあります。</translation>
    </message>
    <message>
        <source>Qt's SQLite driver is not installed.</source>
        <translation>Qt の SQLite ドライバーがインストールされていません。</translation>
    </message>
    <message>
        <source>Your record of rounds could not be read, so a new one is started. The old file is kept as %1.</source>
        <translation>ラウンドの記録を読み込めなかったため、新しい記録を始めます。古いファイルは %1 として残します。</translation>
    </message>
    <message>
        <source>Your rounds cannot be recorded in %1. The game plays on without it.</source>
        <translation>%1 にラウンドを記録できません。記録なしでゲームを続けます。</translation>
    </message>
    <message>
        <source>A newer version of Quintara wrote it; this one leaves it as it is.</source>
        <translation>新しいバージョンの Quintara が書いたファイルなので、このバージョンはそのままにします。</translation>
    </message>
    <message>
        <source>The last round could not be recorded in %1. The game plays on.</source>
        <translation>最後のラウンドを %1 に記録できませんでした。ゲームはそのまま続きます。</translation>
    </message>
</context>
<context>
    <name>SeatsView</name>
    <message>
        <source>The players</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>Player in seat %1</source>
        <translation>%1 番席のプレイヤー</translation>
    </message>
    <message>
        <source>Game total of seat %1</source>
        <translation>%1 番席のゲーム合計</translation>
    </message>
    <message>
        <source>Points of seat %1 in the last round</source>
        <translation>%1 番席の直前のラウンドの得点</translation>
    </message>
    <message>
        <source>Just watching</source>
        <translation>観戦中</translation>
    </message>
    <message>
        <source>Just watching: the computer plays this seat</source>
        <translation>観戦中: この席はコンピューターがプレイします</translation>
    </message>
    <message>
        <source>Lost the connection; the table keeps the seat for a while.</source>
        <translation>接続が切れました。テーブルはしばらく席を確保します。</translation>
    </message>
    <message>
        <source>Holds the hosting rights: starts games and removes players.</source>
        <translation>ホスト権限あり: ゲームの開始とプレイヤーの退出ができます。</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>You are Connected.</source>
        <translation>接続しました。</translation>
    </message>
    <message>
        <source>%1 is Connected.</source>
        <translation>%1 が接続しました。</translation>
    </message>
    <message>
        <source>You are spying.</source>
        <translation>観戦しています。</translation>
    </message>
    <message>
        <source>%1 is spying.</source>
        <translation>%1 が観戦しています。</translation>
    </message>
    <message>
        <source>%1 is back.</source>
        <translation>%1 が戻りました。</translation>
    </message>
    <message>
        <source>%1 disconnected.</source>
        <translation>%1 の接続が切れました。</translation>
    </message>
    <message>
        <source>%1 has left.</source>
        <translation>%1 が退出しました。</translation>
    </message>
    <message>
        <source>%1 lost the connection; the table keeps the seat for %2 minutes.</source>
        <translation>%1 の接続が切れました。テーブルは %2 分間席を確保します。</translation>
    </message>
    <message>
        <source>%1 lost the connection; the table keeps the seat for %2 seconds.</source>
        <translation>%1 の接続が切れました。テーブルは %2 秒間席を確保します。</translation>
    </message>
    <message>
        <source>You hold the hosting rights: you may start the game and remove players.</source>
        <translation>あなたにホスト権限があります。ゲームの開始とプレイヤーの退出ができます。</translation>
    </message>
    <message>
        <source>%1 holds the hosting rights: starts the game and may remove players.</source>
        <translation>%1 にホスト権限があります。ゲームを開始し、プレイヤーを退出させられます。</translation>
    </message>
    <message>
        <source>%1 (away)</source>
        <extracomment>After the name of a player whose connection was lost</extracomment>
        <translation>%1(離席中)</translation>
    </message>
</context>
<context>
    <name>SpectatorController</name>
    <message>
        <source>Remove From Game</source>
        <translation>ゲームから退出させる</translation>
    </message>
    <message>
        <source>Set to Just Watch</source>
        <translation>観戦のみにする</translation>
    </message>
    <message>
        <source>Unset Just Watch</source>
        <translation>観戦のみを解除</translation>
    </message>
    <message>
        <source>%1 is just watching</source>
        <translation>%1 は観戦中です</translation>
    </message>
    <message>
        <source>%1 is now playing again</source>
        <translation>%1 がプレイに戻りました</translation>
    </message>
</context>
<context>
    <name>SpokenCard</name>
    <message>
        <source>no card</source>
        <translation>カードなし</translation>
    </message>
    <message>
        <source>two</source>
        <translation>2</translation>
    </message>
    <message>
        <source>three</source>
        <translation>3</translation>
    </message>
    <message>
        <source>four</source>
        <translation>4</translation>
    </message>
    <message>
        <source>five</source>
        <translation>5</translation>
    </message>
    <message>
        <source>six</source>
        <translation>6</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>7</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>8</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>9</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>10</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>ジャック</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>クイーン</translation>
    </message>
    <message>
        <source>king</source>
        <translation>キング</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>エース</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>クラブ</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>ダイヤ</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>ハート</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>スペード</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card: its rank (%1) and its suit (%2), "queen of hearts"</extracomment>
        <translation>%2の%1</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>tied for %1 of %2</source>
        <extracomment>A place among players: "second of 4"</extracomment>
        <translation>%2 人中 %1 タイ</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 人中 %1</translation>
    </message>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n 点</numerusform>
        </translation>
    </message>
    <message>
        <source>the last card</source>
        <translation>最後のカード</translation>
    </message>
    <message numerus="yes">
        <source>%n cards left</source>
        <translation>
            <numerusform>残り %n 枚</numerusform>
        </translation>
    </message>
    <message>
        <source>your total is %1</source>
        <translation>合計は %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>first</source>
        <translation>1 位</translation>
    </message>
    <message>
        <source>second</source>
        <translation>2 位</translation>
    </message>
    <message>
        <source>third</source>
        <translation>3 位</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>4 位</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>5 位</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>6 位</translation>
    </message>
    <message>
        <source>seventh</source>
        <translation>7 位</translation>
    </message>
    <message>
        <source>eighth</source>
        <translation>8 位</translation>
    </message>
    <message>
        <source>ninth</source>
        <translation>9 位</translation>
    </message>
    <message>
        <source>number %1</source>
        <translation>%1 位</translation>
    </message>
    <message>
        <source>row %1, column %2: %3</source>
        <translation>%1 行 %2 列: %3</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空き</translation>
    </message>
    <message>
        <source>The %1 left the grid. </source>
        <translation>%1 がグリッドから外れました。</translation>
    </message>
    <message>
        <source>No card to place.</source>
        <translation>置くカードはありません。</translation>
    </message>
    <message>
        <source>%1 to place, </source>
        <translation>次は %1、</translation>
    </message>
    <message>
        <source>: placed here it replaces the %1.</source>
        <translation>。ここに置くと %1 と入れ替わります。</translation>
    </message>
    <message>
        <source>; the grid is full, so it must replace a card</source>
        <translation>。グリッドが埋まっているので、カードを入れ替える必要があります</translation>
    </message>
    <message>
        <source>.</source>
        <translation>。</translation>
    </message>
    <message>
        <source>, replacement available</source>
        <translation>、入れ替え可能</translation>
    </message>
    <message>
        <source>, replacement used</source>
        <translation>、入れ替え済み</translation>
    </message>
    <message>
        <source>: this square is taken.</source>
        <translation>。このマスは埋まっています。</translation>
    </message>
    <message>
        <source>%1 on row %2, column %3, replacing the %4.</source>
        <translation>%1 を %2 行 %3 列に置き、%4 と入れ替えました。</translation>
    </message>
    <message>
        <source>%1 on row %2, column %3.</source>
        <translation>%1 を %2 行 %3 列に。</translation>
    </message>
    <message>
        <source> Your grid is finished.</source>
        <translation>グリッドが完成しました。</translation>
    </message>
    <message>
        <source>; the grid is full, so it must replace a card.</source>
        <translation>。グリッドが埋まっているので、カードを入れ替える必要があります。</translation>
    </message>
    <message>
        <source>Row %1, column %2 holds the %3, and the replacement is used.</source>
        <translation>%1 行 %2 列には %3 があり、入れ替えは使用済みです。</translation>
    </message>
    <message>
        <source>Round %1 of %2.</source>
        <translation>ラウンド %1 / %2。</translation>
    </message>
    <message>
        <source>Round %1 of %2, %3 seconds. First card: %4.</source>
        <translation>ラウンド %1 / %2、%3 秒。最初のカード: %4。</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left.</source>
        <translation>
            <numerusform>残り %n 秒。</numerusform>
        </translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>時間切れです。</translation>
    </message>
    <message numerus="yes">
        <source>Time is up: %n squares stay empty.</source>
        <translation>
            <numerusform>時間切れ: %n マスが空いたままです。</numerusform>
        </translation>
    </message>
    <message>
        <source>Round over.</source>
        <translation>ラウンド終了。</translation>
    </message>
    <message>
        <source>Round over: you scored %1, %2 this round; %3.</source>
        <translation>ラウンド終了: あなたは %1、このラウンド %2。%3。</translation>
    </message>
    <message>
        <source>Round over: you scored %1; %2.</source>
        <translation>ラウンド終了: あなたは %1。%2。</translation>
    </message>
    <message>
        <source>Round over: %1 lead with %2.</source>
        <translation>ラウンド終了: %1 が %2 で首位です。</translation>
    </message>
    <message>
        <source> and </source>
        <translation> と </translation>
    </message>
    <message>
        <source>Round over: %1 leads with %2.</source>
        <translation>ラウンド終了: %1 が %2 で首位です。</translation>
    </message>
    <message>
        <source>Best round: %1, %2.</source>
        <translation>ベストラウンド: %1、%2。</translation>
    </message>
    <message>
        <source>Game over. </source>
        <translation>ゲーム終了。</translation>
    </message>
    <message>
        <source>%1:%2 left.</source>
        <extracomment>Minutes and seconds left on the clock</extracomment>
        <translation>残り %1:%2。</translation>
    </message>
</context>
<context>
    <name>SpyListWindow</name>
    <message>
        <source>Spy List</source>
        <translation>観戦者リスト</translation>
    </message>
    <message>
        <source>Spectators</source>
        <translation>観戦者</translation>
    </message>
    <message>
        <source>Remove From Game</source>
        <translation>ゲームから退出させる</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Nothing</source>
        <translation>役なし</translation>
    </message>
    <message>
        <source>Pair</source>
        <translation>ワンペア</translation>
    </message>
    <message>
        <source>Two pair</source>
        <translation>ツーペア</translation>
    </message>
    <message>
        <source>Three of a kind</source>
        <translation>スリーカード</translation>
    </message>
    <message>
        <source>Straight</source>
        <translation>ストレート</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>フラッシュ</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>フルハウス</translation>
    </message>
    <message>
        <source>Four of a kind</source>
        <translation>フォーカード</translation>
    </message>
    <message>
        <source>Straight flush</source>
        <translation>ストレートフラッシュ</translation>
    </message>
    <message>
        <source>Royal flush</source>
        <translation>ロイヤルフラッシュ</translation>
    </message>
</context>
<context>
    <name>TableDialogs</name>
    <message>
        <source>Type your name first: it is what the others at the table see.</source>
        <translation>先に名前を入力してください。テーブルのほかの人に見える名前です。</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>再接続</translation>
    </message>
    <message>
        <source>Join Another Table...</source>
        <translation>別のテーブルに参加…</translation>
    </message>
    <message>
        <source>Host a Table...</source>
        <translation>テーブルを立てる…</translation>
    </message>
    <message>
        <source>Play Solo</source>
        <translation>一人で遊ぶ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Stay here; the File menu offers the same choices</source>
        <translation>このままにします。ファイルメニューにも同じ項目があります</translation>
    </message>
    <message>
        <source>Join a Table</source>
        <translation>テーブルに参加</translation>
    </message>
    <message>
        <source>host name or address, and :port if not %1</source>
        <translation>ホスト名またはアドレス(%1 以外なら :ポート)</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>観戦</translation>
    </message>
    <message>
        <source>Join only to watch: the computer plays your seat, or you take a spectator's seat at a full table</source>
        <translation>観戦のみで参加: あなたの席はコンピューターがプレイし、満席なら観戦席に座ります</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Table address:</source>
        <translation>テーブルのアドレス:</translation>
    </message>
    <message>
        <source>Host a Table</source>
        <translation>テーブルを立てる</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>The others join you at this port; %1 unless it is taken</source>
        <translation>ほかの人はこのポートで参加します。使用中でなければ %1 です</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>立てる</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>ポート:</translation>
    </message>
</context>
<context>
    <name>TableModel</name>
    <message>
        <source>(seat 1 free)</source>
        <translation>(1 番席が空き)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>, join to watch</source>
        <translation>、観戦で参加</translation>
    </message>
    <message>
        <source>, table full</source>
        <translation>、満席</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Round %1 of %2</source>
        <translation>ラウンド %1 / %2</translation>
    </message>
    <message>
        <source>Round %1, tie-break</source>
        <translation>ラウンド %1、延長戦</translation>
    </message>
    <message>
        <source> (version %1)</source>
        <translation>(バージョン %1)</translation>
    </message>
    <message>
        <source>This table runs version %1 of the game; yours is %2.</source>
        <translation>このテーブルのゲームはバージョン %1、あなたのは %2 です。</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>Spectators</source>
        <translation>観戦者</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
</context>
<context>
    <name>TableStatus</name>
    <message>
        <source>join another table, host one or play solo.</source>
        <translation>別のテーブルに参加するか、テーブルを立てるか、一人で遊んでください。</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>再接続</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>もう一度</translation>
    </message>
    <message>
        <source>Table Closed</source>
        <translation>テーブル終了</translation>
    </message>
    <message>
        <source>The table at %1 has closed: its host ended it or the game there stopped. Reconnect once it runs again, or %2</source>
        <translation>%1 のテーブルは終了しました。ホストが閉じたか、ゲームが止まりました。再開したら再接続するか、%2</translation>
    </message>
    <message>
        <source>Connection Lost</source>
        <translation>接続切れ</translation>
    </message>
    <message>
        <source>The connection to the table at %1 was lost. Check your network and reconnect, or %2</source>
        <translation>%1 のテーブルとの接続が切れました。ネットワークを確認して再接続するか、%2</translation>
    </message>
    <message>
        <source>Removed from the Table</source>
        <translation>テーブルから退出</translation>
    </message>
    <message>
        <source>You were removed from the table at %1 by its host. You may %2</source>
        <translation>%1 のテーブルのホストによって退出させられました。%2</translation>
    </message>
    <message>
        <source>Table Full</source>
        <translation>満席</translation>
    </message>
    <message>
        <source>The table at %1 is full: six players and three spectators are there. Try again later, or %2</source>
        <translation>%1 のテーブルは満席です(プレイヤー 6 人、観戦者 3 人)。あとでもう一度試すか、%2</translation>
    </message>
    <message>
        <source>No Table There</source>
        <translation>テーブルがありません</translation>
    </message>
    <message>
        <source>No table is hosted at %1. Ask the host to start the game, or check the address and port.</source>
        <translation>%1 にテーブルはありません。ホストにゲームの起動を頼むか、アドレスとポートを確認してください。</translation>
    </message>
    <message>
        <source>Address Not Found</source>
        <translation>アドレスが見つかりません</translation>
    </message>
    <message>
        <source>No computer has the name in %1. Check the address.</source>
        <translation>%1 の名前を持つコンピューターはありません。アドレスを確認してください。</translation>
    </message>
    <message>
        <source>No Answer</source>
        <translation>応答なし</translation>
    </message>
    <message>
        <source>The table at %1 did not answer. Check the address and port, or ask the host whether a firewall keeps other players out.</source>
        <translation>%1 のテーブルが応答しませんでした。アドレスとポートを確認するか、ファイアウォールがほかのプレイヤーを遮っていないかホストに尋ねてください。</translation>
    </message>
    <message>
        <source>Cannot Reach the Table</source>
        <translation>テーブルに届きません</translation>
    </message>
    <message>
        <source>The table at %1 cannot be reached from this machine. Check your network and the address.</source>
        <translation>このコンピューターからは %1 のテーブルに届きません。ネットワークとアドレスを確認してください。</translation>
    </message>
    <message>
        <source>Not an Address</source>
        <translation>アドレスではありません</translation>
    </message>
    <message>
        <source>Cannot Host</source>
        <translation>テーブルを立てられません</translation>
    </message>
    <message>
        <source>Cannot host a table on %1 (%2). Try again, or host on another port.</source>
        <translation>%1 でテーブルを立てられません(%2)。もう一度試すか、別のポートを使ってください。</translation>
    </message>
    <message>
        <source>Cannot host a table on %1: another program, most likely another game or quintara-host, is using it. Close that program and try again, or host on another port.</source>
        <translation>%1 でテーブルを立てられません。別のプログラム(おそらく別のゲームか quintara-host)が使っています。そのプログラムを閉じてもう一度試すか、別のポートを使ってください。</translation>
    </message>
    <message>
        <source>The connection to the table at %1 was lost. The game is taking you back to your seat by itself; Reconnect tries at once. You may also %2</source>
        <translation>%1 のテーブルとの接続が切れました。ゲームが自動的に席へ戻そうとしています。「再接続」ですぐに試せます。ほかに、%2</translation>
    </message>
    <message>
        <source>solo</source>
        <translation>一人用</translation>
    </message>
    <message>
        <source>%1 hosting on port %2</source>
        <translation>%1(ポート %2 でホスト)</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 @ %2</translation>
    </message>
    <message>
        <source>%1, reconnecting to %2</source>
        <translation>%1、%2 に再接続中</translation>
    </message>
    <message>
        <source>%1, disconnected from %2</source>
        <translation>%1、%2 から切断</translation>
    </message>
</context>
<context>
    <name>TableSwitcher</name>
    <message>
        <source>play solo</source>
        <translation>一人で遊ぶ</translation>
    </message>
    <message>
        <source>host a table on port %1</source>
        <translation>ポート %1 でテーブルを立てる</translation>
    </message>
    <message>
        <source>watch the table at %1</source>
        <translation>%1 のテーブルを観戦する</translation>
    </message>
    <message>
        <source>join the table at %1</source>
        <translation>%1 のテーブルに参加する</translation>
    </message>
    <message>
        <source>leave</source>
        <translation>離れる</translation>
    </message>
    <message>
        <source>&amp;Reconnect</source>
        <translation>再接続(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Join a Table...</source>
        <translation>テーブルに参加(&amp;J)…</translation>
    </message>
    <message>
        <source>&amp;Host a Table...</source>
        <translation>テーブルを立てる(&amp;H)…</translation>
    </message>
    <message>
        <source>Play S&amp;olo</source>
        <translation>一人で遊ぶ(&amp;O)</translation>
    </message>
    <message>
        <source>Close Your Table?</source>
        <translation>テーブルを閉じますか?</translation>
    </message>
    <message>
        <source>Leave the Table?</source>
        <translation>テーブルを離れますか?</translation>
    </message>
    <message>
        <source>Close It</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>離れる</translation>
    </message>
    <message>
        <source>Your game against Klot is still running. End it and %1?</source>
        <translation>Klot とのゲームはまだ続いています。終了して「%1」を行いますか?</translation>
    </message>
    <message>
        <source>A game is running at your table. Closing the table ends it for everyone there. Close it and %1?</source>
        <translation>あなたのテーブルでゲームが進行中です。テーブルを閉じると全員のゲームが終わります。閉じて「%1」を行いますか?</translation>
    </message>
    <message>
        <source>Others are at your table. Closing the table sends them away. Close it and %1?</source>
        <translation>あなたのテーブルにほかの人がいます。テーブルを閉じると全員が退出します。閉じて「%1」を行いますか?</translation>
    </message>
    <message>
        <source>You are at the table at %1%2. Leave it and %3?</source>
        <translation>%1 のテーブルにいます%2。離れて「%3」を行いますか?</translation>
    </message>
    <message>
        <source>, in the middle of a game</source>
        <translation>(ゲームの途中)</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>残る</translation>
    </message>
    <message>
        <source>The connection to the table was lost. Reconnecting to your seat...</source>
        <translation>テーブルとの接続が切れました。席に再接続しています…</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>再接続中…</translation>
    </message>
    <message>
        <source>You are back in your seat.</source>
        <translation>席に戻りました。</translation>
    </message>
    <message>
        <source>You are back at the table, in a new seat: yours was not kept.</source>
        <translation>テーブルに戻りましたが、席は確保されていなかったため新しい席です。</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>再接続</translation>
    </message>
</context>
<context>
    <name>TallyWindow</name>
    <message>
        <source>Tally List</source>
        <translation>成績表</translation>
    </message>
    <message>
        <source>Your Total Tally</source>
        <translation>あなたの通算成績</translation>
    </message>
    <message>
        <source>Total Games:</source>
        <translation>総ゲーム数:</translation>
    </message>
    <message>
        <source>Your Wins:</source>
        <translation>あなたの勝ち:</translation>
    </message>
    <message>
        <source>Highest Round Score:</source>
        <translation>ラウンド最高得点:</translation>
    </message>
    <message>
        <source>Var 4:</source>
        <translation>変数 4:</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>今回</translation>
    </message>
    <message>
        <source>Their Wins:</source>
        <translation>相手の勝ち:</translation>
    </message>
    <message>
        <source>Number of Games</source>
        <translation>ゲーム数</translation>
    </message>
    <message>
        <source>Neither Won:</source>
        <translation>勝者なし:</translation>
    </message>
    <message>
        <source>Reset Tally</source>
        <translation>成績表をリセット</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Players Being Tallied</source>
        <translation>フォロー中のプレイヤー</translation>
    </message>
    <message>
        <source>Players In Current Game</source>
        <translation>現在のゲームのプレイヤー</translation>
    </message>
    <message>
        <source>Your tally could not be saved to %1. %2

The game keeps it while it runs and saves it again after each change.</source>
        <translation>成績表を %1 に保存できませんでした。%2

ゲームの実行中は保持し、変更のたびに保存し直します。</translation>
    </message>
    <message>
        <source>Your tally follows as many players as it can hold. Stop following someone in Players Being Tallied to make room for %1.</source>
        <translation>成績表はフォローできる上限に達しています。%1 を追加するには、「フォロー中のプレイヤー」で誰かのフォローを外してください。</translation>
    </message>
    <message>
        <source>%1 Wins:</source>
        <translation>%1 の勝ち:</translation>
    </message>
    <message>
        <source>%1's Tally</source>
        <translation>%1 の成績</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the Tally?</source>
        <translation>成績表をリセットしてもよろしいですか?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>This will delete %1's Tally. Do you want to delete it?</source>
        <translation>%1 の成績表を削除します。よろしいですか?</translation>
    </message>
</context>
<context>
    <name>WebLink</name>
    <message>
        <source>Cannot open Webpage</source>
        <translation>ウェブページを開けません</translation>
    </message>
    <message>
        <source>No web browser would open %1. You can copy the address and open it yourself.</source>
        <translation>%1 を開けるウェブブラウザーがありませんでした。アドレスをコピーして自分で開いてください。</translation>
    </message>
    <message>
        <source>Copy Address</source>
        <translation>アドレスをコピー</translation>
    </message>
</context>
<context>
    <name>quintara::app::HintControl</name>
    <message>
        <source>&amp;Hint</source>
        <translation>ヒント(&amp;H)</translation>
    </message>
    <message>
        <source>Where the expert would put the waiting card.</source>
        <translation>待っているカードをエキスパートならどこに置くか。</translation>
    </message>
    <message>
        <source>Hints are for practice alone at your own table: with other people at the table they would not be fair.</source>
        <translation>ヒントは自分のテーブルで一人で練習するときだけ使えます。他の人がいるテーブルでは公平ではないためです。</translation>
    </message>
    <message>
        <source>Hint: no card waits for you now.</source>
        <translation>ヒント：いま待っているカードはありません。</translation>
    </message>
    <message>
        <source>Hint: the expert puts the %1 on row %2, column %3</source>
        <translation>ヒント：エキスパートなら%1を%2行%3列に置きます</translation>
    </message>
    <message>
        <source>, using the replacement: the %1 leaves the grid.</source>
        <translation>（入れ替えを使います：%1がグリッドから外れます）</translation>
    </message>
</context>
<context>
    <name>quintara::app::RecordWindows</name>
    <message>
        <source>Past R&amp;ounds...</source>
        <translation>過去のラウンド(&amp;O)…</translation>
    </message>
    <message>
        <source>Stat&amp;istics...</source>
        <translation>統計(&amp;I)…</translation>
    </message>
</context>
<context>
    <name>quintara::client::PastRoundsWindow</name>
    <message>
        <source>row %1, column %2</source>
        <translation>%1 行 %2 列</translation>
    </message>
    <message>
        <source>Past Rounds</source>
        <translation>過去のラウンド</translation>
    </message>
    <message>
        <source>Recorded rounds</source>
        <translation>記録されたラウンド</translation>
    </message>
    <message>
        <source>Grid of the round</source>
        <translation>ラウンドのグリッド</translation>
    </message>
    <message>
        <source>Solid frame: the card just placed. Dashed frame: where the expert would have put it.</source>
        <translation>実線の枠: いま置いたカード。点線の枠: エキスパートが置いたはずの場所。</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>前へ(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>次へ(&amp;N)</translation>
    </message>
    <message>
        <source>Card of the round</source>
        <translation>ラウンドのカード</translation>
    </message>
    <message>
        <source>The expert's advice</source>
        <translation>エキスパートの助言</translation>
    </message>
    <message>
        <source>Costliest choices</source>
        <translation>損の大きかった選択</translation>
    </message>
    <message>
        <source>No rounds are recorded yet: every round you play from now on is kept here.</source>
        <translation>まだ記録されたラウンドはありません。これから遊ぶラウンドはすべてここに残ります。</translation>
    </message>
    <message>
        <source>This round is no longer in the record.</source>
        <translation>このラウンドはもう記録にありません。</translation>
    </message>
    <message>
        <source>%1, round %2 of %3, %4</source>
        <translation>%1、ラウンド %2 / %3、%4</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n 点</numerusform>
        </translation>
    </message>
    <message>
        <source>not finished</source>
        <translation>未完成</translation>
    </message>
    <message>
        <source>against %1</source>
        <translation>対戦: %1</translation>
    </message>
    <message>
        <source>(with a hint)</source>
        <translation>(ヒントあり)</translation>
    </message>
    <message>
        <source>The expert is looking at the round...</source>
        <translation>エキスパートがラウンドを検討中…</translation>
    </message>
    <message>
        <source>No card was placed in this round.</source>
        <translation>このラウンドではカードが置かれていません。</translation>
    </message>
    <message numerus="yes">
        <source>Before the first card (%n placement(s) in the round)</source>
        <translation>
            <numerusform>最初のカードの前(このラウンドの配置 %n 回)</numerusform>
        </translation>
    </message>
    <message>
        <source>Card %1 of %2</source>
        <translation>カード %1 / %2</translation>
    </message>
    <message>
        <source>The %1 went on %2.</source>
        <translation>%1 を %2 に置きました。</translation>
    </message>
    <message>
        <source>It replaced the %1.</source>
        <translation>%1 と入れ替えました。</translation>
    </message>
    <message>
        <source>At %1 seconds.</source>
        <translation>%1 秒の時点。</translation>
    </message>
    <message>
        <source>The expert has no advice on this card.</source>
        <translation>このカードについてエキスパートの助言はありません。</translation>
    </message>
    <message>
        <source>The expert is thinking about this card...</source>
        <translation>エキスパートがこのカードを検討中…</translation>
    </message>
    <message>
        <source>The expert would have done the same.</source>
        <translation>エキスパートも同じ手を選びました。</translation>
    </message>
    <message>
        <source>%1, replacing the %2</source>
        <translation>%1、%2 と入れ替え</translation>
    </message>
    <message>
        <source>The expert would have put it on %1. Your choice cost %2 of the points it expects by the round's end.</source>
        <translation>エキスパートなら %1 に置きました。この選択で、ラウンド終了時に見込まれる得点のうち %2 を失いました。</translation>
    </message>
    <message>
        <source>The expert would have played this round as you did.</source>
        <translation>エキスパートもこのラウンドをあなたと同じように打ちました。</translation>
    </message>
    <message>
        <source>Your choices cost %1 of the points the expert expects. The costliest:</source>
        <translation>あなたの選択で、エキスパートの見込む得点のうち %1 を失いました。損の大きかった手:</translation>
    </message>
    <message>
        <source>card %1, the %2 on %3 (the expert: %4): %5</source>
        <translation>カード %1、%2 を %3 に(エキスパート: %4): %5</translation>
    </message>
</context>
<context>
    <name>quintara::client::RoundListModel</name>
    <message>
        <source>Solo</source>
        <translation>一人用</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>テーブル</translation>
    </message>
    <message>
        <source>Day's deal</source>
        <translation>今日の配札</translation>
    </message>
    <message>
        <source>unfinished</source>
        <translation>未完成</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>点数</translation>
    </message>
    <message>
        <source>Opponents</source>
        <translation>対戦相手</translation>
    </message>
</context>
<context>
    <name>quintara::client::StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>期間</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>全期間</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>過去 7 日</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>過去 30 日</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>過去 1 年</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>相手</translation>
    </message>
    <message>
        <source>Game form</source>
        <translation>ゲームの形式</translation>
    </message>
    <message>
        <source>Every form</source>
        <translation>すべての形式</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>CSV に書き出す(&amp;E)…</translation>
    </message>
    <message>
        <source>&amp;Period:</source>
        <translation>期間(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Opponent:</source>
        <translation>相手(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Form:</source>
        <translation>形式(&amp;F):</translation>
    </message>
    <message>
        <source>P&amp;oints</source>
        <translation>得点(&amp;O)</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>役</translation>
    </message>
    <message>
        <source>Your lines</source>
        <translation>あなたのライン</translation>
    </message>
    <message>
        <source>Your share</source>
        <translation>あなたの割合</translation>
    </message>
    <message>
        <source>The expert's share</source>
        <translation>エキスパートの割合</translation>
    </message>
    <message>
        <source>Hands made</source>
        <translation>作った役</translation>
    </message>
    <message>
        <source>&amp;Hands</source>
        <translation>役(&amp;H)</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>ラウンド</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>勝ち</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>負け</translation>
    </message>
    <message>
        <source>Tied</source>
        <translation>引き分け</translation>
    </message>
    <message>
        <source>Your points a round</source>
        <translation>あなたのラウンド平均</translation>
    </message>
    <message>
        <source>Theirs</source>
        <translation>相手</translation>
    </message>
    <message>
        <source>Results against each opponent</source>
        <translation>対戦相手ごとの結果</translation>
    </message>
    <message>
        <source>Opponen&amp;ts</source>
        <translation>対戦相手(&amp;T)</translation>
    </message>
    <message>
        <source>Best grids</source>
        <translation>ベストグリッド</translation>
    </message>
    <message>
        <source>&amp;Best Grids</source>
        <translation>ベストグリッド(&amp;B)</translation>
    </message>
    <message>
        <source>Points per round over time</source>
        <translation>ラウンドごとの得点の推移</translation>
    </message>
    <message>
        <source>Hands made, yours and the expert's</source>
        <translation>作った役(あなたとエキスパート)</translation>
    </message>
    <message>
        <source>Any opponent</source>
        <translation>すべての相手</translation>
    </message>
    <message>
        <source>No rounds are recorded yet: every round you play from now on counts here.</source>
        <translation>まだ記録されたラウンドはありません。これから遊ぶラウンドはすべてここで数えられます。</translation>
    </message>
    <message>
        <source>No recorded round fits these choices.</source>
        <translation>この条件に合う記録はありません。</translation>
    </message>
    <message numerus="yes">
        <source>%n round(s), %1 finished: %2 points a round on average, %3 at best.</source>
        <translation>
            <numerusform>%n ラウンド、完成 %1: 平均 %2 点、最高 %3 点。</numerusform>
        </translation>
    </message>
    <message>
        <source>You</source>
        <translation>あなた</translation>
    </message>
    <message>
        <source>The expert</source>
        <translation>エキスパート</translation>
    </message>
    <message numerus="yes">
        <source>%n point(s), %1</source>
        <translation>
            <numerusform>%n 点、%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Points per round</source>
        <translation>ラウンドごとの得点</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>点数</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>ラウンド</translation>
    </message>
    <message numerus="yes">
        <source>Average of %n round(s)</source>
        <translation>
            <numerusform>%n ラウンドの平均</numerusform>
        </translation>
    </message>
    <message>
        <source>Lines making each hand</source>
        <translation>各役のライン数</translation>
    </message>
    <message>
        <source>% of lines</source>
        <translation>ラインの %</translation>
    </message>
    <message>
        <source>The statistics could not be saved in %1: %2</source>
        <translation>統計を %1 に保存できませんでした: %2</translation>
    </message>
    <message>
        <source>Export Statistics</source>
        <translation>統計を書き出す</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV ファイル (*.csv)</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::DirectoryReader</name>
    <message>
        <source>The directory at %1 did not answer in time. Try again later.</source>
        <translation>%1 のディレクトリーが時間内に応答しませんでした。あとでもう一度試してください。</translation>
    </message>
    <message>
        <source>The directory at %1 closed the connection before sending the list. Try again later.</source>
        <translation>%1 のディレクトリーが一覧を送る前に接続を閉じました。あとでもう一度試してください。</translation>
    </message>
    <message>
        <source>Cannot reach the directory at %1 (%2). Check the directory's address and the network.</source>
        <translation>%1 のディレクトリーに届きません(%2)。アドレスとネットワークを確認してください。</translation>
    </message>
    <message>
        <source>The directory at %1 sent a list this lobby cannot read.</source>
        <translation>%1 のディレクトリーから、このロビーでは読めない一覧が届きました。</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::InternetPanel</name>
    <message>
        <source>part of a table's name</source>
        <translation>テーブル名の一部</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>検索:</translation>
    </message>
    <message>
        <source>No public table in the directory %1 right now.</source>
        <translation>ディレクトリー %1 には今、公開テーブルがありません。</translation>
    </message>
    <message>
        <source>%1 of %2 public tables; type part of a name to find the others.</source>
        <translation>公開テーブル %2 件中 %1 件。名前の一部を入力すると残りを探せます。</translation>
    </message>
    <message numerus="yes">
        <source>%n public table(s).</source>
        <translation>
            <numerusform>公開テーブル %n 件。</numerusform>
        </translation>
    </message>
    <message>
        <source>No table directory is set.</source>
        <translation>テーブルのディレクトリーが設定されていません。</translation>
    </message>
    <message>
        <source>Asking the directory %1...</source>
        <translation>ディレクトリー %1 に問い合わせ中…</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::InternetTables</name>
    <message>
        <source>No table directory is set.</source>
        <translation>テーブルのディレクトリーが設定されていません。</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>応答なし</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>テーブル</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>プレイヤー</translation>
    </message>
    <message>
        <source>Spectators</source>
        <translation>観戦者</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>ゲーム</translation>
    </message>
    <message>
        <source>Ping</source>
        <translation>Ping</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::Lobby</name>
    <message>
        <source>Choose a table in the list first.</source>
        <translation>先に一覧からテーブルを選んでください。</translation>
    </message>
</context>
<context>
    <name>quintara::lobby::LobbyWindow</name>
    <message>
        <source>Local Network</source>
        <translation>ローカルネットワーク</translation>
    </message>
    <message>
        <source>Internet</source>
        <translation>インターネット</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The table directory &quot;%1&quot; is not an address.</source>
        <translation>テーブルディレクトリ「%1」はアドレスではありません。</translation>
    </message>
</context>
<context>
    <name>quintara::app::Program</name>
    <message>
        <source>%1&apos;s table</source>
        <translation>%1 のテーブル</translation>
    </message>
</context>
</TS>
