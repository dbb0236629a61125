<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>vuvovo::FormNullstellen</name>
    <message>
        <source>Calculate the zeros of a normal form polynomial (polynomial=0)</source>
        <translation>Berechnung der Nullstellen eines in Normalform (Polynom = 0) gebrachten Polynoms</translation>
    </message>
    <message>
        <source>Number of coefficients</source>
        <translation>Koeffizienten Anzahl</translation>
    </message>
    <message>
        <source>Input:</source>
        <translation>Eingabe:</translation>
    </message>
    <message>
        <source>Coefficient</source>
        <translation>Koeffizient.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Ausgabe:</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormSimpson</name>
    <message>
        <source>Numeric integration according to Simpson rule</source>
        <translation>Numerische Integration nach der Simpsonschen Formel</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormSolveEQN</name>
    <message>
        <source>Equation Solver</source>
        <translation>Gleichungs-löser</translation>
    </message>
    <message>
        <source>Prepare</source>
        <translation>Vorbereiten</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Startvalue:</source>
        <translation>Startwert:</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormpqFormel</name>
    <message>
        <source>pq-Formula</source>
        <translation>pq-Formel</translation>
    </message>
</context>
<context>
    <name>vuvovo::ModuleGlobalSolver</name>
    <message>
        <source>No solution found</source>
        <translation>Keine Lösung gefunden</translation>
    </message>
</context>
</TS>
