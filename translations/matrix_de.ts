<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>vuvovo::FormDetMul</name>
    <message>
        <source>Multiply R/C with factor</source>
        <translation>Zeile/Spalte mit Faktor multiplizieren</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Colums</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>R/C</source>
        <translation>Z/S</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Faktor</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormDetMulFaktor</name>
    <message>
        <source>add the multiple of a row/column to a r/c</source>
        <translation>Vielfaches einer Zeile/Spalte dazuaddieren</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Column 1</source>
        <translation>Spalte 1</translation>
    </message>
    <message>
        <source>Row 1</source>
        <translation>Zeile 1</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>Spalte 2</translation>
    </message>
    <message>
        <source>Row 2</source>
        <translation>Zeile 2</translation>
    </message>
    <message>
        <source>times</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormDetNxN</name>
    <message>
        <source>Copy to Stack</source>
        <translation>Auf den Stack</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>No exact result because of D = 0</source>
        <translation>Keine genaue Lösung, da D = 0</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormDetSkalarProd</name>
    <message>
        <source>Scalar-Product</source>
        <translation>Skalar-Produkt</translation>
    </message>
    <message>
        <source>Scalar factor:</source>
        <translation>Skalarfaktor:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormDetSwap</name>
    <message>
        <source>Swap row/column</source>
        <translation>Zeilen/Spalten tauschen</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Column 1</source>
        <translation>Spalte 1</translation>
    </message>
    <message>
        <source>Row 1</source>
        <translation>Zeile 1</translation>
    </message>
    <message>
        <source>Column 2</source>
        <translation>Spalte 2</translation>
    </message>
    <message>
        <source>Row 2</source>
        <translation>Zeile 2</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormDetermina</name>
    <message>
        <source>Determinant</source>
        <translation>Determinante</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Copy to Stack</source>
        <translation>Auf den Stack</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormMatrize</name>
    <message>
        <source>Matrix</source>
        <translation>Matrizen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>löschen</translation>
    </message>
    <message>
        <source>Determinant</source>
        <translation>Determinante</translation>
    </message>
    <message>
        <source>Swap row/column</source>
        <translation>Zeilen/Spalten tauschen</translation>
    </message>
    <message>
        <source>multiply row/column by factor</source>
        <translation>Zeilen/Spalten mit einem Faktor multiplizieren</translation>
    </message>
    <message>
        <source>add the multiple of a row/column to a r/c</source>
        <translation>Vielfaches einer Zeile/Spalte zu einer anderen Z/S addieren</translation>
    </message>
    <message>
        <source>Transpose</source>
        <translation>Transponierte</translation>
    </message>
    <message>
        <source>scalar product</source>
        <translation>Skalarprodukt</translation>
    </message>
    <message>
        <source>Matrix addition</source>
        <translation>Matrizen addieren</translation>
    </message>
    <message>
        <source>Matrix  subtraction</source>
        <translation>Matrizen subtrahieren</translation>
    </message>
    <message>
        <source>Matrix  multiplycation</source>
        <translation>Matrizen multiplizieren</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Calculate n Equ. with n unknown</source>
        <translation>Berechne n Gl. mit n Unbek.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>menu</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operationen</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Substraction</source>
        <translation>Substraktion</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplikation</translation>
    </message>
    <message>
        <source>Transformations</source>
        <translation>Umformungen</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>Multiply C/R</source>
        <translation>Z/S Multiplizieren</translation>
    </message>
    <message>
        <source>Add multiple</source>
        <translation>Vielfaches addieren</translation>
    </message>
    <message>
        <source>Scalar-product</source>
        <translation>Scalar-Produkt</translation>
    </message>
    <message>
        <source>n Eq with n unknown</source>
        <translation>n Gl. mit n Unbekannten</translation>
    </message>
</context>
</TS>
