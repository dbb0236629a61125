<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>vuvovo::FormFormelIn</name>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Reset Inputs</source>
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
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>Reset Plot</source>
        <translation>Grafik löschen</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormGeoCAD</name>
    <message>
        <source>Geo CAD</source>
        <translation>Geo CAD</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Pencil Width</source>
        <translation>Stiftdicke</translation>
    </message>
    <message>
        <source>Type of Line</source>
        <translation>Linienart</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>1 - Line</source>
        <translation>1 - Linie</translation>
    </message>
    <message>
        <source>2 - Dashed</source>
        <translation>2 - Gestrichelt</translation>
    </message>
    <message>
        <source>3 - Dotted</source>
        <translation>3 - Gepunktet</translation>
    </message>
    <message>
        <source>4 - Dot-Dash</source>
        <translation>4 - Strich-Punkt</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Snap to Grid</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Bild speichern…</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormHeyland</name>
    <message>
        <source>Heylanddiagram</source>
        <translation>Heylandkreis</translation>
    </message>
    <message>
        <source>Mmax:</source>
        <translation>Mkipp:</translation>
    </message>
    <message>
        <source>Nameplate-Data</source>
        <translation>Motordaten</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>No load</source>
        <translation>Leerlauf Vers.</translation>
    </message>
    <message>
        <source>Locked rotor</source>
        <translation>Kurzschluß Vers.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Calculate workingpoint out of the slip</source>
        <translation>Arbeitspunkt aus dem Schlupf Berechnen</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormKompensation</name>
    <message>
        <source>Compensation</source>
        <translation>Kompensation</translation>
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
        <translation>Eingabefehler</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormWheatBrucke</name>
    <message>
        <source>Wheatstone Bridge</source>
        <translation>Wheatstone Brücke</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Reset Inputs</source>
        <translation>Eingaben löschen</translation>
    </message>
</context>
</TS>
