<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FormAbout</name>
    <message>
        <source>Scientific calculator</source>
        <translation>Wissenschaftlicher Rechner</translation>
    </message>
</context>
<context>
    <name>FormTipps</name>
    <message>
        <source>The key &apos;FF&apos; opens the window with formulas and funtions</source>
        <translation>Die Taste &apos;FF&apos; öffnet das Fenster mit den Formeln und Funktionen</translation>
    </message>
    <message>
        <source>Right click to open the main menue</source>
        <translation>Ein Rechtsklick auf das Gehäuse öffnet das Hauptmenue</translation>
    </message>
    <message>
        <source>The key &apos;Mat&apos; opens the matix calculator</source>
        <translation>Die Taste &apos;Mat&apos; öffnet den Matrizen-Rechner</translation>
    </message>
    <message>
        <source>Constants can be defined in the options window</source>
        <translation>Konstante können unter Optionen definiert werden</translation>
    </message>
    <message>
        <source>F1 opens help</source>
        <translation>F1 öffnet die Hilfe</translation>
    </message>
    <message>
        <source>In RPN-Mode the key &apos;2D&apos; is used to define komplex numbers</source>
        <translation>Mit der Taste &apos;2D&apos; können im RPN-Modus komplexe Zahlen definiert werden</translation>
    </message>
    <message>
        <source>In RPN-Mode the key &apos;3D&apos; is used to define vectors</source>
        <translation>Mit der Taste &apos;3D&apos; können im RPN-Modus Vektoren definiert werden</translation>
    </message>
    <message>
        <source>In RPN-Mode the key &apos;&gt;&apos; or &apos;XYZ&apos; is used to switch between polar and cartesian coordinates when you use komplex numbers or vectors</source>
        <translation>Die Taste &apos;&gt;&apos; bzw. &apos;XYZ&apos; schaltet im RPN-Modus komplexe Zahlen/ Vektoren zwischen polaren und kartesischen Koordinaten um</translation>
    </message>
    <message>
        <source>Any picture can be defined as a skin</source>
        <translation>Beliebige Bilder können als Skin definiert werden</translation>
    </message>
    <message>
        <source>Errors are resetet automatically</source>
        <translation>Fehler werden automatisch zurückgestzt</translation>
    </message>
    <message>
        <source>Show tipps at start</source>
        <translation>Tipps beim Start anzeigen</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>The help files could not be found:
%1</source>
        <translation>Die Hilfedateien wurden nicht gefunden:
%1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The help page could not be found:
%1</source>
        <translation>Die Hilfeseite wurde nicht gefunden:
%1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Vuvovo Help</source>
        <translation>Vuvovo Hilfe</translation>
    </message>
</context>
</TS>
