<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>vuvovo::FormOptionen</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Constants</source>
        <comment>tab</comment>
        <translation>Konstanten</translation>
    </message>
    <message>
        <source>Constants</source>
        <comment>menu</comment>
        <translation>Konstante</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>Algebraic</source>
        <translation>Algebraisch</translation>
    </message>
    <message>
        <source>Button Color</source>
        <translation>Buttonfarbe</translation>
    </message>
    <message>
        <source>Display Color</source>
        <translation>Displayfarbe</translation>
    </message>
    <message>
        <source>Character Color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Konstate</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>&apos;FF&apos; Formulas &amp; Functions</source>
        <translation>&apos;FF&apos; Formeln &amp; Funktionen</translation>
    </message>
    <message>
        <source>Matrix Calculator</source>
        <translation>Matrizenrechner</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>The constants file %1 could not be read. The constants are empty.</source>
        <translation>Die Konstantendatei %1 konnte nicht gelesen werden. Die Konstanten sind leer.</translation>
    </message>
    <message>
        <source>The constants file %1 ends after %2 of its 80 lines. The remaining constants are empty.</source>
        <translation>Die Konstantendatei %1 endet nach %2 ihrer 80 Zeilen. Die übrigen Konstanten sind leer.</translation>
    </message>
    <message>
        <source>Line %1 of the constants file %2 is damaged. Its text may be incomplete.</source>
        <translation>Zeile %1 der Konstantendatei %2 ist beschädigt. Ihr Text ist vielleicht unvollständig.</translation>
    </message>
</context>
</TS>
