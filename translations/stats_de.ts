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
    <name>vuvovo::FormBruchRechnung</name>
    <message>
        <source>Fractions</source>
        <translation>Bruchrechnung</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Input fault</source>
        <translation>Eingabe Fehler</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormKgV_GgT</name>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Primfactorization</source>
        <translation>Primfaktorzerlegung</translation>
    </message>
    <message>
        <source>LCM</source>
        <translation>kgV</translation>
    </message>
    <message>
        <source>GCD</source>
        <translation>ggT</translation>
    </message>
    <message>
        <source>1.Number</source>
        <translation>1.Zahl</translation>
    </message>
    <message>
        <source>2.Number</source>
        <translation>2.Zahl</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <source>is a Prime Number</source>
        <translation>ist prim</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>1 is not prime by definition!</source>
        <translation>1 ist nicht als Prim definiert</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormKombinatorik</name>
    <message>
        <source>Permutation with Repetition:
How many different words are possible using the letters of the word &apos;ANAGRAMM&apos;?
Some of the letters in this word occur several times.</source>
        <translation>Permutation mit Wiederholung:
Wieviele unterschiedliche Möglichkeiten gibt es, alle Buchstaben des Wortes &apos;ANAGRAMM&apos; in einer unterschiedlichen Reihenfolge anzuordnen?
In diesem Wort kommen bestimmte Buchstaben mehrfach vor.</translation>
    </message>
    <message>
        <source>Permutation without Repetition:
8 runners on a 100-meter-competition pass the finsh line in a certain order. On the display board the runners names are shown according to their ranking. The actual ranking of the runners is equivalent a possible order.
How many different orders are possible?</source>
        <translation>Permutation ohne Wiederholung:
8 Läufer beim 100-Meter-Endlauf kommen in einer bestimmten Reihenfolge durch das Ziel. Auf der Anzeigetafel werden die Läufer nacheinander entsprechend Ihrem Rangplatz aufgelistet. Die tatsächliche Platzierung der Läufer entspricht einer möglichen Anordnung.
Wieviele mögliche Reihenfolgen hat es vor der Zielankunft gegeben?</translation>
    </message>
    <message>
        <source>Combination with Repetition:
3 packets of cigarettes from a cigarette automat.
You can choose 15 different cigarette kinds. It doesn&apos;t matter which sort. How many different combination are possible with 3 cartons of cigarettes.
Important:
For each drawing all kinds are possible. The same kind can occure several times (with repetition). The order in which the cartons are drawn is irrelevant.</source>
        <translation>Kombination mit Wiederholung:
3 Päckchen Zigaretten aus dem Zigarettenautomat.
Aus einem prall gefüllten Zigarettenautomat mit 15 Fächern kann man 15 verschiedene Zigarettensorten auswählen. Sie erhalten den Auftrag, 3 Päckchen Zigaretten zu besorgen, wobei es egal ist, um was es sich dabei handelt, da es dem Raucher nur um Nikotin geht. Wieviele mögliche Zusammensetzungen von unterschiedlichen 3 Zigarettenpäckchen gibt es.
Wichtig:
Für jede Ziehung stehen alle Zigarettensorten zur Verfügung. D.h. sie können mehrmals dieselbe Marke ziehen (mit Wiederholung). Es spielt keine Rolle, in welcher Reihenfolge die Zigarettenpäckchen gezogen werden (Reihenfolge irrelevant).</translation>
    </message>
    <message>
        <source>Combination without Repetition:
Drawing of Lotto numbers.
6 numbers out of 49 are drawn. How many possible combinations exist?
Important:
Only some of multible numbers are drawn. A drawn number occurs only once. The order in which the numbers are drawn is irrelevant. </source>
        <translation>Kombination ohne Wiederholung:
Ziehung der Lottozahlen.
Aus 49 nummerierten Kugeln werden nacheinander 6 Kugeln gezogen. Wieviele mögliche 6 Zahlen können ausgewählt werden ?
Wichtig:
Es werden einige Kugeln aus mehreren Kugeln gezogen. Eine gezogene Kugel kann nicht noch einmal ausgewählt werden. Es spielt keine Rolle, in welcher Reihenfolge die Kugeln gezogen werden. </translation>
    </message>
    <message>
        <source>Variation with Repetition:
Number Lock
A number loch with 5 differnt numbers. How many combinations are possible?
Important:
* On each dial the numbers 0 to 9 can be chosen (N=10). The number can occure repetited (=with epetition)
* The order is crucial (01557 is different to 75510)</source>
        <translation>Variation mit Wiederholung:
Zahlenschloss
Ein Zahlenschloss bestehe aus 5 Vorrichtungen, welche jeweils eine Zifferneinstellung verlangen. Wieviele Möglichkeiten gibt es ?
Wichtig
* Bei jeder Zifferneinstellung können die Zahlen 0 bis 9 gewählt werden (N=10). Bestimmte Ziffern können mehrfach vorkommen (=mit Wiederholung)
* Die Reihenfolge ist entscheidend (01557 ist ungleich 75510)</translation>
    </message>
    <message>
        <source>Variation without Repetition:
Gold, Silver, Bronze
8 runners are in the final of the Olympic Games. How many combinations are possible, for the 8 runners to split up Gold, Silver und Bronze.
* Gold, Silver and Bronze can be assigned only once (= without repetition).
* The order is crucial. If the runners a, b, c who get the medals are known there are serveral combinations possibe of - who got which metal (order crucial).</source>
        <translation>Variation ohne Wiederholung:
Gold, Silber, Bronze
8 Läufer stehen im Finale der Olympischen Spiele. Wieviele Möglichkeiten gibt es, daß die 8 Läufer Gold, Silber und Bronze unter sich ausmachen.
* Es kann nur einmal Gold, einmal Silber und einmal Bronze vergeben werden (= ohne Wiederholung).
* Es kommt auf die Reihenfolge an. d.h. z.B. Wenn wir wissen, daß Läufer a,b,c die Medaillen unter sich ausgemacht haben, dann gibt es noch mehrere Möglichkeiten, wer jeweils welches Metall erhalten haben könnte (Reihenfolge relevant).</translation>
    </message>
    <message>
        <source>Kombinatorik</source>
        <translation>Kombinatorik</translation>
    </message>
    <message>
        <source>Permutation</source>
        <translation>Permutation</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>Kombination</translation>
    </message>
    <message>
        <source>Variation</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>With Repetition</source>
        <translation>Mit Wiederholung</translation>
    </message>
    <message>
        <source>Without Repetition</source>
        <translation>Ohne Wiederholung</translation>
    </message>
    <message>
        <source>Quantity n</source>
        <translation>Anzahl n</translation>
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
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormVerteilung</name>
    <message>
        <source>Binomial Distribution</source>
        <translation>Binomische Verteilung</translation>
    </message>
    <message>
        <source>       Hit Prob.   Hit Distri.</source>
        <translation>    Treffer Wahrsch. TrefferVT</translation>
    </message>
</context>
<context>
    <name>vuvovo::FormZufallszahlen</name>
    <message>
        <source>Random Numbers</source>
        <translation>Zufallszahlen</translation>
    </message>
    <message>
        <source>Maximum Value:</source>
        <translation>Größte Zahl:</translation>
    </message>
    <message>
        <source>Minimum Value:</source>
        <translation>Kleinste Zahl:</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Anzahl:</translation>
    </message>
    <message>
        <source>Repetition?</source>
        <translation>Wiederholungen Erlaubt?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Ausgabe:</translation>
    </message>
    <message>
        <source>Input fault</source>
        <translation>Eingabe Fehler</translation>
    </message>
    <message>
        <source>Difference Max-Min &lt; Numbers</source>
        <translation>Differenz Max-Min &lt; Anzahl</translation>
    </message>
</context>
</TS>
