<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Announcer</name>
    <message numerus="yes">
        <source>%n earlier chat lines skipped. </source>
        <translation>
            <numerusform>%n earlier chat line skipped. </numerusform>
            <numerusform>%n earlier chat lines skipped. </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BestRoundWindow</name>
    <message numerus="yes">
        <source>%1: %n points</source>
        <translation>
            <numerusform>%1: %n point</numerusform>
            <numerusform>%1: %n points</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LobbyDownload</name>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Received %n bytes</source>
        <translation>
            <numerusform>Received %n byte</numerusform>
            <numerusform>Received %n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message numerus="yes">
        <source>%n points</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cards left</source>
        <translation>
            <numerusform>%n card left</numerusform>
            <numerusform>%n cards left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left.</source>
        <translation>
            <numerusform>%n second left.</numerusform>
            <numerusform>%n seconds left.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time is up: %n squares stay empty.</source>
        <translation>
            <numerusform>Time is up: %n square stays empty.</numerusform>
            <numerusform>Time is up: %n squares stay empty.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quintara::client::PastRoundsWindow</name>
    <message numerus="yes">
        <source>%n point(s)</source>
        <translation>
            <numerusform>%n point</numerusform>
            <numerusform>%n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Before the first card (%n placement(s) in the round)</source>
        <translation>
            <numerusform>Before the first card (%n placement in the round)</numerusform>
            <numerusform>Before the first card (%n placements in the round)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quintara::client::StatisticsWindow</name>
    <message numerus="yes">
        <source>%n round(s), %1 finished: %2 points a round on average, %3 at best.</source>
        <translation>
            <numerusform>%n round, %1 finished: %2 points a round on average, %3 at best.</numerusform>
            <numerusform>%n rounds, %1 finished: %2 points a round on average, %3 at best.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n point(s), %1</source>
        <translation>
            <numerusform>%n point, %1</numerusform>
            <numerusform>%n points, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Average of %n round(s)</source>
        <translation>
            <numerusform>Average of %n round</numerusform>
            <numerusform>Average of %n rounds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quintara::lobby::InternetPanel</name>
    <message numerus="yes">
        <source>%n public table(s).</source>
        <translation>
            <numerusform>%n public table.</numerusform>
            <numerusform>%n public tables.</numerusform>
        </translation>
    </message>
</context>
</TS>
