<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>EventDescription</name>
    <message>
        <source>Do</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Re</source>
        <translation>Re</translation>
    </message>
    <message>
        <source>Mi</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Fa</source>
        <translation>Fa</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>La</source>
        <translation>La</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>Si</translation>
    </message>
    <message>
        <source>semicroma</source>
        <translation>semicroma</translation>
    </message>
    <message>
        <source>croma</source>
        <translation>croma</translation>
    </message>
    <message>
        <source>semiminima</source>
        <translation>semiminima</translation>
    </message>
    <message>
        <source>minima</source>
        <translation>minima</translation>
    </message>
    <message>
        <source>semibreve</source>
        <translation>semibreve</translation>
    </message>
    <message>
        <source>doppio bemolle</source>
        <translation>doppio bemolle</translation>
    </message>
    <message>
        <source>bemolle</source>
        <translation>bemolle</translation>
    </message>
    <message>
        <source>diesis</source>
        <translation>diesis</translation>
    </message>
    <message>
        <source>doppio diesis</source>
        <translation>doppio diesis</translation>
    </message>
    <message>
        <source>%1 puntata</source>
        <translation>%1 puntata</translation>
    </message>
    <message>
        <source>%1 di terzina</source>
        <translation>%1 di terzina</translation>
    </message>
    <message>
        <source>Pausa di %1</source>
        <translation>Pausa di %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, legata</source>
        <translation>%1, legata</translation>
    </message>
    <message>
        <source>%1, battuta %2</source>
        <translation>%1, battuta %2</translation>
    </message>
</context>
</TS>
