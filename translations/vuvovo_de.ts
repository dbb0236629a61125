<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Dialogs</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Die Datei %1 existiert bereits.
Soll sie überschrieben werden?</translation>
    </message>
</context>
<context>
    <name>FormRechner</name>
    <message>
        <source>arc sine</source>
        <translation>Arkussinus</translation>
    </message>
    <message>
        <source>arc cosine</source>
        <translation>Arkuskosinus</translation>
    </message>
    <message>
        <source>arc tangent</source>
        <translation>Arkustangens</translation>
    </message>
    <message>
        <source>sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>cosine</source>
        <translation>Kosinus</translation>
    </message>
    <message>
        <source>tangent</source>
        <translation>Tangens</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>last stack</source>
        <translation>Letzter Stack</translation>
    </message>
    <message>
        <source>row up</source>
        <translation>Zeile hoch</translation>
    </message>
    <message>
        <source>drop to pos. 1:</source>
        <translation>Runterschieben auf Pos. 1:</translation>
    </message>
    <message>
        <source>factorial</source>
        <translation>Fakultät</translation>
    </message>
    <message>
        <source>left</source>
        <translation>nach links</translation>
    </message>
    <message>
        <source>row down</source>
        <translation>Zeile runter</translation>
    </message>
    <message>
        <source>right</source>
        <translation>nach rechts</translation>
    </message>
    <message>
        <source>change the sign</source>
        <translation>Vorzeichenwechsel</translation>
    </message>
    <message>
        <source>invers</source>
        <translation>Kehrwert</translation>
    </message>
    <message>
        <source>square root</source>
        <translation>Wurzel</translation>
    </message>
    <message>
        <source>xth root of y</source>
        <translation>xte Wurzel aus y</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>lösche Zeichen links</translation>
    </message>
    <message>
        <source>square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>x power y</source>
        <translation>x hoch y</translation>
    </message>
    <message>
        <source>drop pos.1:</source>
        <translation>lösche Pos.1:</translation>
    </message>
    <message>
        <source>base 10 logarithm</source>
        <translation>dekadischer Logarithmus</translation>
    </message>
    <message>
        <source>natural logarithm</source>
        <translation>natürlicher Logarithmus</translation>
    </message>
    <message>
        <source>clear stack</source>
        <translation>Stack löschen</translation>
    </message>
    <message>
        <source>10 power x</source>
        <translation>10 hoch x</translation>
    </message>
    <message>
        <source>e power x</source>
        <translation>e hoch x</translation>
    </message>
    <message>
        <source>swap pos. 1: and 2:</source>
        <translation>Pos. 1: und 2: vertauschen</translation>
    </message>
    <message>
        <source>xy or angle Syntax</source>
        <translation>xy oder Winkeldarstellung</translation>
    </message>
    <message>
        <source>complex</source>
        <translation>Imaginäre Zahl</translation>
    </message>
    <message>
        <source>vector</source>
        <translation>Vektor</translation>
    </message>
    <message>
        <source>formulas and functions</source>
        <translation>Formeln und Funktionen</translation>
    </message>
    <message>
        <source>matrix calculator</source>
        <translation>Matrizenrechner</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Pi</source>
        <translation>Pi</translation>
    </message>
    <message>
        <source>logical OR</source>
        <translation>logisch ODER</translation>
    </message>
    <message>
        <source>logical AND</source>
        <translation>logisch UND</translation>
    </message>
    <message>
        <source>logical XOR</source>
        <translation>logisch XOR</translation>
    </message>
    <message>
        <source>logical NOR</source>
        <translation>logisch NOR</translation>
    </message>
    <message>
        <source>logical NAND</source>
        <translation>logisch NAND</translation>
    </message>
    <message>
        <source>logical EQV</source>
        <translation>logisch EQV</translation>
    </message>
    <message>
        <source>hyperbolic sine</source>
        <translation>Sinus Hyperbolicus</translation>
    </message>
    <message>
        <source>hyperbolic cosin</source>
        <translation>Kosinus Hyperbolicus</translation>
    </message>
    <message>
        <source>hyperbolic tangent</source>
        <translation>Tangens Hyperbolicus</translation>
    </message>
    <message>
        <source>area hyperbolic sine</source>
        <translation>Area Sinus Hyperbolicus</translation>
    </message>
    <message>
        <source>area hyperbolic cosine</source>
        <translation>Area Kosinus Hyperbolicus</translation>
    </message>
    <message>
        <source>area hyperbolic tangent</source>
        <translation>Area Tangens Hyperbolicus</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>The stored window opacity &quot;%1&quot; is not a whole number.</source>
        <translation>Die gespeicherte Deckkraft des Fensters &quot;%1&quot; ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>Your work could not be saved.</source>
        <translation>Ihre Arbeit konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The calculator keeps running and tries again at the next change and when it closes.</source>
        <translation>Der Rechner läuft weiter und versucht es bei der nächsten Änderung und beim Beenden erneut.</translation>
    </message>
    <message>
        <source>the settings store reported an access error</source>
        <translation>die Einstellungen meldeten einen Zugriffsfehler</translation>
    </message>
    <message>
        <source>the settings file is damaged</source>
        <translation>die Einstellungsdatei ist beschädigt</translation>
    </message>
    <message>
        <source>The saved stack could not be read. The calculator starts with a cleared stack.</source>
        <translation>Der gespeicherte Stack konnte nicht gelesen werden. Der Rechner beginnt mit einem leeren Stack.</translation>
    </message>
    <message numerus="yes">
        <source>The saved stack was damaged. %n level(s) could be read; the others start cleared.</source>
        <translation>
            <numerusform>Der gespeicherte Stack war beschädigt. %n Ebene konnte gelesen werden; die anderen beginnen leer.</numerusform>
            <numerusform>Der gespeicherte Stack war beschädigt. %n Ebenen konnten gelesen werden; die anderen beginnen leer.</numerusform>
        </translation>
    </message>
</context>
</TS>
