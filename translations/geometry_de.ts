<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>vuvovo::FormDreieckBel</name>
    <message>
        <source>Triangle by three elements</source>
        <translation>Dreieck aus drei Elementen</translation>
    </message>
    <message>
        <source>Three of the six sides and angles are needed to calculate the rest; where two triangles fit, the second is shown beside the first</source>
        <translation>Es werden drei der sechs Seiten und Winkel benötigt um die Restlichen zu berechnen; passen zwei Dreiecke, steht das zweite neben dem ersten</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormDreieckRechtW</name>
    <message>
        <source>Right-angled triangle</source>
        <translation>Rechtwinkliges Dreieck</translation>
    </message>
    <message>
        <source>Two of the nine values are needed to calculate the rest (the right angle is at C)</source>
        <translation>Es werden zwei der neun Größen benötigt um die Restlichen zu berechnen (der rechte Winkel liegt bei C)</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormStrahlenSatz</name>
    <message>
        <source>undefined</source>
        <translation>Unbestimmt</translation>
    </message>
    <message>
        <source>Ray proposition</source>
        <translation>Strahlensatz</translation>
    </message>
    <message>
        <source>Three or four inputs are needed to calculate the rest</source>
        <translation>Es werden drei oder vier Größen benötigt um die Restlichen zu berechnen</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Reset input</source>
        <translation>Eingaben löschen</translation>
    </message>
    <message>
        <source>Less than 3 inputs</source>
        <translation>Weniger als 3 Eingaben</translation>
    </message>
    <message>
        <source>More than 4 inputs</source>
        <translation>Mehr als 4 Eingaben</translation>
    </message>
    <message>
        <source>Input Error</source>
        <translation>Eingabe Fehler</translation>
    </message>
</context>
<context>
    <name>vuvovo::TriangleWindow</name>
    <message>
        <source>No unique result</source>
        <translation>Keine eindeutige Lösung</translation>
    </message>
    <message>
        <source>Circumcir.:</source>
        <translation>Außenkreis:</translation>
    </message>
    <message>
        <source>Incircle:</source>
        <translation>Innenkreis:</translation>
    </message>
</context>
</TS>
