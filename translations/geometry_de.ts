<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>vuvovo::FormDrachen</name>
    <message>
        <source>undefined</source>
        <translation>Unbestimmt</translation>
    </message>
    <message>
        <source>Kite</source>
        <translation>Drachen</translation>
    </message>
    <message>
        <source>Given three of the elements the others will be calculated</source>
        <translation>Drei Größen werden benötigt, um die Restlichen zu berechnen</translation>
    </message>
</context>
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
    <name>vuvovo::FormKegel</name>
    <message>
        <source>Cone</source>
        <translation>Kegel</translation>
    </message>
    <message>
        <source>Given two of the elements the remaining be calculated</source>
        <translation>Zwei Größen werden benötigt, um die restliche zu berechnen</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormKreis</name>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Given one of the elements the others will be calculated</source>
        <translation>Eine Größe wird benötigt, um die restlichen zu berechnen</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormKreisabschnitt</name>
    <message>
        <source>Circle Segment</source>
        <translation>Kreisabschnitt</translation>
    </message>
    <message>
        <source>Given two of the elements the remaining be calculated</source>
        <translation>Zwei Größen wird benötigt, um die restliche zu berechnen</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormKreisausschnitt</name>
    <message>
        <source>Cycle Sector</source>
        <translation>Kreisausschnitt</translation>
    </message>
    <message>
        <source>Given two of the elements the remaining be calculated</source>
        <translation>Zwei Größen wird benötigt, um die restliche zu berechnen</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormKugel</name>
    <message>
        <source>Sphere</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Given one of the elements the remaining be calculated</source>
        <translation>Es wird eine Größe benötigt um die restlichen zu berechnen</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormKugelabschnitt</name>
    <message>
        <source>Sphere Sector</source>
        <translation>Kugelabschnitt </translation>
    </message>
    <message>
        <source>Given two of the elements the remaining be calculated</source>
        <translation>Es werden zwei Größen benötigt um die restlichen zu berechnen</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormParallelo</name>
    <message>
        <source>Parallelogram</source>
        <translation>Parallelogramm</translation>
    </message>
    <message>
        <source>Given two of the elements the remaining be calculated</source>
        <translation>Zwei Größen werden benötigt, um die Restlichen zu berechnen</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormPyramide</name>
    <message>
        <source>Pyramid</source>
        <translation>Pyramide</translation>
    </message>
    <message>
        <source>Given three of the elements the remaining be calculated</source>
        <translation>Drei Größen werden benötigt um die restlichen zu berechnen</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormQuader</name>
    <message>
        <source>Cuboid</source>
        <translation>Quader</translation>
    </message>
    <message>
        <source>Given three of the elements the remaining be calculated</source>
        <translation>Drei Größen werden benötigt um die restlichen zu berechnen</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormQuadrat</name>
    <message>
        <source>Square</source>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Given one of the elements the remaining be calculated</source>
        <translation>Es wird eine Größe benötigt um die restlichen zu berechnen</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormRechteck</name>
    <message>
        <source>Rectangel</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Given two of the elements the remaining be calculated</source>
        <translation>Es werden zwei Größen benötigt um die restlichen zu berechnen</translation>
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
    <name>vuvovo::FormTrapez</name>
    <message>
        <source>Trapezoid</source>
        <translation>Trapez</translation>
    </message>
    <message>
        <source>Given three of the elements the remaining be calculated</source>
        <translation>Es wirden drei Größen benötigt um die restlichen zu berechnen</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormVieleck</name>
    <message>
        <source>Polygon</source>
        <translation>Vieleck</translation>
    </message>
    <message>
        <source>Given one of elements the remaining be calculated</source>
        <translation>Es wird eine Größe benötigt um die restlichen zu berechnen</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormWurfel</name>
    <message>
        <source>Cube</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Given one of the elements the remaining be calculated</source>
        <translation>Eine Größe werden benötigt um die restlichen zu berechnen</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormZylinder</name>
    <message>
        <source>Cylinder</source>
        <translation>Zylinder</translation>
    </message>
    <message>
        <source>Given two of the elements the remaining be calculated</source>
        <translation>Zwei Größen werden benötigt um die restlichen zu berechnen</translation>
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
