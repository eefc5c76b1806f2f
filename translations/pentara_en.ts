<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>EventDescription</name>
    <message>
        <source>Do</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Re</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Mi</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Fa</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Sol</source>
        <translation>G</translation>
    </message>
    <message>
        <source>La</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Si</source>
        <translation>B</translation>
    </message>
    <message>
        <source>semicroma</source>
        <translation>sixteenth</translation>
    </message>
    <message>
        <source>croma</source>
        <translation>eighth</translation>
    </message>
    <message>
        <source>semiminima</source>
        <translation>quarter</translation>
    </message>
    <message>
        <source>minima</source>
        <translation>half</translation>
    </message>
    <message>
        <source>semibreve</source>
        <translation>whole</translation>
    </message>
    <message>
        <source>doppio bemolle</source>
        <translation>double flat</translation>
    </message>
    <message>
        <source>bemolle</source>
        <translation>flat</translation>
    </message>
    <message>
        <source>diesis</source>
        <translation>sharp</translation>
    </message>
    <message>
        <source>doppio diesis</source>
        <translation>double sharp</translation>
    </message>
    <message>
        <source>%1 puntata</source>
        <translation>dotted %1</translation>
    </message>
    <message>
        <source>%1 di terzina</source>
        <translation>triplet %1</translation>
    </message>
    <message>
        <source>Pausa di %1</source>
        <translation>%1 rest</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1, legata</source>
        <translation>%1, tied</translation>
    </message>
    <message>
        <source>%1, battuta %2</source>
        <translation>%1, bar %2</translation>
    </message>
</context>
</TS>
