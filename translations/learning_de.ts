<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>vuvovo::Form1x1Trainer</name>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Big</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generieren</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Kontrollieren</translation>
    </message>
    <message>
        <source>Input Fault</source>
        <translation>Eingabe Fehler</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormPSE</name>
    <message>
        <source>The element data could not be read.</source>
        <translation>Die Elementdaten konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The element data in %1 is damaged: line %2 is missing or does not hold 17 fields. The table shows the elements that could be read.</source>
        <translation>Die Elementdaten in %1 sind beschädigt: Zeile %2 fehlt oder hat nicht 17 Felder. Die Tabelle zeigt die Elemente, die gelesen werden konnten.</translation>
    </message>
</context>
</TS>
