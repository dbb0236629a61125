<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>vuvovo::Form3DGraph</name>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Y-High</source>
        <translation>Y-Max</translation>
    </message>
    <message>
        <source>Y-Low</source>
        <translation>Y-Min</translation>
    </message>
    <message>
        <source>Z +/- Limits</source>
        <translation>Z +/- Limit</translation>
    </message>
    <message>
        <source>Perspec Dis</source>
        <translation>Perspek Abst.</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspektive</translation>
    </message>
    <message>
        <source>Add mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>XY-rotation</source>
        <translation>XY-Rotation</translation>
    </message>
    <message>
        <source>X-rotation only</source>
        <translation>Nur X-Rot.</translation>
    </message>
    <message>
        <source>Y-rotation only</source>
        <translation>Nur Y-Rot.</translation>
    </message>
    <message>
        <source>Rotate Animation</source>
        <translation>Autom. Drehen</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>&amp;Evaluate formula</source>
        <translation>&amp;Berechnen</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormGraphen</name>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>from x=</source>
        <translation>von x=</translation>
    </message>
    <message>
        <source>to x=</source>
        <translation>bis x=</translation>
    </message>
    <message>
        <source>from y=</source>
        <translation>von y=</translation>
    </message>
    <message>
        <source>to y=</source>
        <translation>bis y=</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>save on exit</source>
        <translation>speichern beim beenden</translation>
    </message>
    <message>
        <source>&amp;Draw</source>
        <translation>&amp;Zeichnen</translation>
    </message>
    <message>
        <source>&amp;Clear Drawing</source>
        <translation>Graph &amp;löschen</translation>
    </message>
    <message>
        <source>Value Table:</source>
        <translation>Wertetabelle:</translation>
    </message>
    <message>
        <source>Round to:</source>
        <translation>Runden auf:</translation>
    </message>
    <message>
        <source>decimal place</source>
        <translation>Nachkommastellen</translation>
    </message>
    <message>
        <source>Step width:</source>
        <translation>Schrittweite:</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
</TS>
