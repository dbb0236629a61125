<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>vuvovo::ErrorText</name>
    <message>
        <source>Invalid procedure call or argument</source>
        <translation>Ungültiger Prozeduraufruf oder ungültiges Argument</translation>
    </message>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Division durch Null</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <translation>Typen unverträglich</translation>
    </message>
    <message>
        <source>Application-defined or object-defined error</source>
        <translation>Anwendungs- oder objektdefinierter Fehler</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormStatistik</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Data Sets</source>
        <translation>Anz. Datensätze</translation>
    </message>
    <message>
        <source>x data</source>
        <translation>x Daten</translation>
    </message>
    <message>
        <source>y data</source>
        <translation>y Daten</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Regression</source>
        <translation>Regression</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Logarithmic</source>
        <translation>Logarithmisch</translation>
    </message>
    <message>
        <source>Exponential</source>
        <translation>Exponentiell</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenz</translation>
    </message>
    <message>
        <source>Enter value here:</source>
        <translation>Eingabe:</translation>
    </message>
    <message>
        <source>Solve for x</source>
        <translation>x Berechnen</translation>
    </message>
    <message>
        <source>Solve for y</source>
        <translation>y Berechnen</translation>
    </message>
    <message>
        <source>Input Data incomplete</source>
        <translation>Eingabe Daten unvollständig</translation>
    </message>
    <message>
        <source>There&apos;s nothing to compute. Either enter data or load data from a CSV file.</source>
        <translation>Nichts zum berchnen vorhanden. Entweder Daten eingeben oder laden.</translation>
    </message>
    <message>
        <source>You must have more than one set of data. Calculculation cannot continue.</source>
        <translation>Es muß mehr als ein Datensatz vorhanden sein.</translation>
    </message>
    <message>
        <source>Press &quot;Calculate&quot; first before solving for X.</source>
        <translation>Auf &quot;Berechnen&quot; klicken bevor X berechnet wird.</translation>
    </message>
    <message>
        <source>Press &quot;Calculate&quot; first before solving for Y.</source>
        <translation>Auf &quot;Berechnen&quot; klicken bevor Y berechnet wird.</translation>
    </message>
    <message>
        <source>A value must be entered in the &quot;Enter value here:&quot; box.</source>
        <translation>Eine Zahl muß eingegen werden bei&quot;Eingabe:&quot;</translation>
    </message>
    <message>
        <source>The existing data has not been saved. Save Data first?</source>
        <translation>Noch nicht gespeichert. Speichern?</translation>
    </message>
    <message>
        <source>Double-click the rows in this grid to modify data.</source>
        <translation>Double-click the rows in this grid to modify data.</translation>
    </message>
    <message>
        <source>Nothing to save. Either enter data or load data from a CSV file.</source>
        <translation>Nichts zum speichern vorhanden. Entweder Daten eingeben oder laden.</translation>
    </message>
    <message>
        <source>Comma Delimited Text (*.csv *.txt)</source>
        <translation>Comma Delimited Text (*.csv *.txt)</translation>
    </message>
    <message>
        <source>Run-time error &apos;</source>
        <translation>Run-time Error &apos;</translation>
    </message>
    <message>
        <source>Comma Delimited Text (*.txt *.csv)</source>
        <translation>Comma Delimited Text (*.txt *.csv)</translation>
    </message>
    <message>
        <source>It appears that the file selected is not a valid Comma Delimited Text file.</source>
        <translation>Ungültige Datei.</translation>
    </message>
</context>
</TS>
