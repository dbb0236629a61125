<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>SkinChooser</name>
    <message>
        <source>Choose a Skin</source>
        <translation>Skin auswählen</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Skins</translation>
    </message>
</context>
<context>
    <name>SkinPicture</name>
    <message>
        <source>The picture %1 is damaged.</source>
        <translation>Das Bild %1 ist beschädigt.</translation>
    </message>
    <message>
        <source>The picture file %1 cannot be read.</source>
        <translation>Die Bilddatei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file %1 is not a BMP, GIF, JPEG or PNG picture.</source>
        <translation>Die Datei %1 ist kein BMP-, GIF-, JPEG- oder PNG-Bild.</translation>
    </message>
    <message>
        <source>The picture %1 is %2 x %3 pixels; at most %4 x %4 can be used.</source>
        <translation>Das Bild %1 hat %2 x %3 Pixel; höchstens %4 x %4 Pixel können verwendet werden.</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormSkinEinstellungen</name>
    <message>
        <source>The angle must be a number of degrees, such as 60 or -30.</source>
        <translation>Der Winkel muss eine Zahl in Grad sein, etwa 60 oder -30.</translation>
    </message>
    <message>
        <source>The width must be a whole number and the colour steps numbers, none of them below 0.</source>
        <translation>Die Breite muss eine ganze Zahl und die Farbstufen müssen Zahlen sein, keine davon kleiner als 0.</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>The picture could not be saved as %1.</source>
        <translation>Das Bild konnte nicht als %1 gespeichert werden.</translation>
    </message>
</context>
</TS>
