<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>vuvovo::DrawingArea</name>
    <message>
        <source>Save picture…</source>
        <translation>Bild speichern…</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG picture (*.png);;SVG drawing (*.svg)</source>
        <translation>PNG-Bild (*.png);;SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>The picture could not be saved:</source>
        <translation>Das Bild konnte nicht gespeichert werden:</translation>
    </message>
</context>
<context>
    <name>vuvovo::SolverWindow</name>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Reset inputs</source>
        <translation>Eingaben löschen</translation>
    </message>
    <message>
        <source>Too few inputs</source>
        <translation>Zuwenig Eingaben</translation>
    </message>
    <message>
        <source>Too many inputs</source>
        <translation>Zuviele Eingaben</translation>
    </message>
    <message>
        <source>Input fault</source>
        <translation>Eingabe Fehler</translation>
    </message>
</context>
</TS>
