<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>vuvovo::FormDreiSatz</name>
    <message>
        <source>Rule of Three</source>
        <translation>Dreisatz</translation>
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
<context>
    <name>vuvovo::FormPromilleRechnung</name>
    <message>
        <source>Per Mill</source>
        <translation>Promillerechnung</translation>
    </message>
    <message>
        <source>Per Mill-Value</source>
        <translation>Promillewert</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Grundwert</translation>
    </message>
    <message>
        <source>°/oo Per Mill</source>
        <translation>°/oo Promillesatz</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormProzentRechnung</name>
    <message>
        <source>Percentage</source>
        <translation>Prozentrechnung</translation>
    </message>
    <message>
        <source>Percent-Value</source>
        <translation>Prozentwert</translation>
    </message>
    <message>
        <source>Base</source>
        <translation>Grundwert</translation>
    </message>
    <message>
        <source>% Percentage</source>
        <translation>% Prozentsatz</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormRentenrechnung</name>
    <message>
        <source>Final Asset</source>
        <translation>End-Kapital</translation>
    </message>
    <message>
        <source>Capital Invested</source>
        <translation>Anfangs-Kapital</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Duration (years)</source>
        <translation>Laufzeit (Jahre)</translation>
    </message>
    <message>
        <source>in advanced</source>
        <translation>vorschüssig</translation>
    </message>
    <message>
        <source>subsequent</source>
        <translation>nachschüssig</translation>
    </message>
    <message>
        <source>in additional</source>
        <translation>zuzahlen</translation>
    </message>
    <message>
        <source>substract</source>
        <translation>abziehen</translation>
    </message>
    <message>
        <source>Interest factor</source>
        <translation>Zins Faktor</translation>
    </message>
    <message>
        <source>Annuity</source>
        <comment>title</comment>
        <translation>Rentenrechnung</translation>
    </message>
    <message>
        <source>Annuity</source>
        <comment>yearly payment</comment>
        <translation>Rente</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormZinsRechnung</name>
    <message>
        <source>Interest</source>
        <translation>Zinsrechnung</translation>
    </message>
    <message>
        <source>Interest Value</source>
        <translation>Zinswert</translation>
    </message>
    <message>
        <source>Capital</source>
        <translation>Kapital</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>1 Year</source>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>12 Month</source>
        <translation>12 Monate</translation>
    </message>
    <message>
        <source>360 Days</source>
        <translation>360 Tage</translation>
    </message>
    <message>
        <source>Please select</source>
        <translation>Bitte wählen</translation>
    </message>
    <message>
        <source>Refered Duration Basis</source>
        <translation>Bezugszeit</translation>
    </message>
    <message>
        <source>Duration Faktor</source>
        <translation>Zeitfaktor</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormZinsesZins</name>
    <message>
        <source>Compound Interest</source>
        <translation>Zinseszins</translation>
    </message>
    <message>
        <source>Final Asset</source>
        <translation>End-Kapital</translation>
    </message>
    <message>
        <source>Capital Invested</source>
        <translation>Anfangs-Kapital</translation>
    </message>
    <message>
        <source>Interest Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Duration (years)</source>
        <translation>Laufzeit (Jahre)</translation>
    </message>
</context>
</TS>
