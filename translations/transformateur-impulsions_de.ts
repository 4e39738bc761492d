<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="fr_FR">
<context>
    <name>app::Classroom</name>
    <message>
        <location filename="../src/app/Classroom.cpp" line="+72"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Son coupé</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Bips inaudibles ici</source>
        <translation>Signalton stumm</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>agrandit le cours, par pas de 25 % jusqu&apos;à 300 %, sans dépasser l&apos;écran</source>
        <translation>vergrößert den Kurs in Schritten von 25 % bis 300 %, höchstens bis zur Bildschirmgröße</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>réduit le cours, par pas de 25 % jusqu&apos;à 100 %</source>
        <translation>verkleinert den Kurs in Schritten von 25 % bis 100 %</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>revient à 100 % et oublie l&apos;échelle gardée</source>
        <translation>kehrt zu 100 % zurück und verwirft die gespeicherte Skalierung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>plein écran, à la plus grande échelle ; de nouveau pour revenir</source>
        <translation>Vollbild in der größten Skalierung; nochmals zum Zurückkehren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>suspend l&apos;animation de la page, puis la reprend</source>
        <translation>hält die Animation der Seite an und setzt sie dann fort</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>liste des pages, pour aller à l&apos;une d&apos;elles, au laboratoire ou aux exercices</source>
        <translation>Liste der Seiten, um zu einer davon, zum Labor oder zum Üben zu wechseln</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>le laboratoire : on règle le circuit, le transformateur répond ; Échap rend la page laissée</source>
        <translation>das Labor: Sie stellen die Schaltung ein, der Übertrager antwortet; Esc führt zur verlassenen Seite zurück</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>s&apos;exercer : des exercices dont le cours vérifie les réponses et explique les erreurs ; Échap rend la page laissée</source>
        <translation>Üben: Aufgaben, deren Antworten der Kurs prüft und deren Fehler er erklärt; Esc führt zur verlassenen Seite zurück</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>coupe ou rétablit le son ; sans le son, chaque page porte la marque « Son coupé »</source>
        <translation>schaltet den Ton aus oder wieder ein; ohne Ton trägt jede Seite die Markierung „Ton aus“</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>contraste élevé : les textes et les tracés plus foncés, bien lisibles au projecteur ; de nouveau pour les couleurs du cours</source>
        <translation>hoher Kontrast: Texte und Kurven dunkler, gut lesbar am Projektor; nochmals für die Farben des Kurses</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>l&apos;aide des touches et des options</source>
        <translation>die Hilfe zu Tasten und Optionen</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Échelle : %1 %.</source>
        <translation>Skalierung: %1 %.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Échelle : %1 %, la plus grande pour cet écran.</source>
        <translation>Skalierung: %1 %, die größte für diesen Bildschirm.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Plein écran.</source>
        <translation>Vollbild.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fin du plein écran.</source>
        <translation>Vollbild beendet.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>L&apos;animation reprend.</source>
        <translation>Die Animation läuft weiter.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pause : l&apos;animation est suspendue.</source>
        <translation>Pause: Die Animation ist angehalten.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Pas de son ici : les bips du cours ne peuvent pas être entendus.</source>
        <translation>Hier kein Ton: Die Signaltöne des Kurses sind nicht zu hören.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Son rétabli.</source>
        <translation>Ton wieder an.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Son coupé.</source>
        <translation>Ton aus.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Contraste élevé.</source>
        <translation>Hoher Kontrast.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Couleurs du cours.</source>
        <translation>Farben des Kurses.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Aller à la page</source>
        <translation>Zur Seite wechseln</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Pages du cours :</source>
        <translation>&amp;Seiten des Kurses:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pages du cours</source>
        <translation>Seiten des Kurses</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Laboratoire</source>
        <translation>Labor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&apos;exercer</source>
        <translation>Üben</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Page actuelle : %1</source>
        <translation>Aktuelle Seite: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Aller à cette page</source>
        <translation>Zu dieser Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Annuler</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Langue du cours : %1 (--langue fr, en, es ou de pour une autre)</source>
        <translation>Sprache des Kurses: %1 (--langue fr, en, es oder de für eine andere)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source> ou </source>
        <translation> oder </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;h3&gt;Touches&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Tasten&lt;/h3&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entrée, Échap, Tab</source>
        <translation>Enter, Esc, Tab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>le bouton qui a le focus ou le bouton par défaut, le bouton d&apos;annulation, le bouton suivant</source>
        <translation>die Schaltfläche mit dem Fokus oder die Standardschaltfläche, die Abbrechen-Schaltfläche, die nächste Schaltfläche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;h3&gt;Options de la ligne de commande&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Befehlszeilenoptionen&lt;/h3&gt;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&lt;p&gt;L&apos;échelle, le son et le contraste choisis par les touches sont gardés pour la prochaine ouverture ; Ctrl+0 oublie l&apos;échelle.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die mit den Tasten gewählte Skalierung, der Ton und der Kontrast werden für den nächsten Start gespeichert; Strg+0 verwirft die Skalierung.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;h3&gt;Maintenant&lt;/h3&gt;&lt;p&gt;Échelle : %1 % ; son : %2 ; contraste élevé : %3 ; langue : %4.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Aktuell&lt;/h3&gt;&lt;p&gt;Skalierung: %1 %; Ton: %2; hoher Kontrast: %3; Sprache: %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>en marche</source>
        <translation>an</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>coupé</source>
        <translation>aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>oui</source>
        <translation>ja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>non</source>
        <translation>nein</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Aide : touches et options</source>
        <translation>Hilfe: Tasten und Optionen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Fermer</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="+76"/>
        <source>cas « %1 » refusé : %2</source>
        <translation>Fall „%1“ abgelehnt: %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>ouvre le cours à l&apos;échelle N, de 1 à 3 (1,5 pour 150 %)</source>
        <translation>öffnet den Kurs in der Skalierung N, von 1 bis 3 (1,5 für 150 %)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+18"/>
        <source>NOM</source>
        <translation>NAME</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>ouvre le cours à une page : son numéro, de 1 à %1, ou son nom (%2)</source>
        <translation>öffnet den Kurs auf einer Seite: ihre Nummer, von 1 bis %1, oder ihr Name (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>[FICHIER]</source>
        <translation>[DATEI]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ouvre aussi le laboratoire, où l&apos;on règle le circuit et voit le transformateur répondre ; avec un FICHIER, sur le cas qu&apos;il contient</source>
        <translation>öffnet auch das Labor, in dem Sie die Schaltung einstellen und den Übertrager antworten sehen; mit einer DATEI auf dem Fall, den sie enthält</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ouvre aussi la fenêtre « S&apos;exercer », où le cours pose des exercices et vérifie les réponses</source>
        <translation>öffnet auch das Fenster „Üben“, in dem der Kurs Aufgaben stellt und die Antworten prüft</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FICHIER.pdf</source>
        <translation>DATEI.pdf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>écrit une fiche d&apos;exercices à imprimer, avec son corrigé en dernière page, sans ouvrir de fenêtre</source>
        <translation>schreibt ein Aufgabenblatt zum Drucken, mit der Musterlösung auf der letzten Seite, ohne ein Fenster zu öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>tire les valeurs des exercices de la graine N (un entier) : la même graine, la même fiche ou la même série</source>
        <translation>erzeugt die Werte der Aufgaben aus dem Startwert N (einer ganzen Zahl): gleicher Startwert, gleiches Aufgabenblatt bzw. gleiche Serie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>les exercices de la fiche ou de la série sur une idée du cours : %1 ; sans thème, tout le cours</source>
        <translation>die Aufgaben des Blatts oder der Serie zu einem Thema des Kurses: %1; ohne Thema der ganze Kurs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>le nombre d&apos;exercices de la fiche, de 1 à 30 (6 sans cette option)</source>
        <translation>die Anzahl der Aufgaben des Blatts, von 1 bis 30 (6 ohne diese Option)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>le cours en français, anglais, espagnol ou allemand ; sans cette option, dans la langue du bureau</source>
        <translation>der Kurs auf Französisch, Englisch, Spanisch oder Deutsch; ohne diese Option in der Sprache des Desktops</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ouvre le cours sans les bips</source>
        <translation>öffnet den Kurs ohne Signaltöne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ouvre le cours en contraste élevé</source>
        <translation>öffnet den Kurs mit hohem Kontrast</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>affiche l&apos;aide des options et s&apos;arrête</source>
        <translation>zeigt die Hilfe zu den Optionen an und beendet sich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>affiche la version et s&apos;arrête</source>
        <translation>zeigt die Version an und beendet sich</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>argument inattendu « %1 »</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+72"/>
        <source>l&apos;option « --%1 » attend une valeur</source>
        <translation>die Option „--%1“ erwartet einen Wert</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>langue inconnue « %1 » : donnez fr, en, es ou de</source>
        <translation>unbekannte Sprache „%1“: möglich sind fr, en, es oder de</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>l&apos;option « --fiche » attend un nom de fichier</source>
        <translation>die Option „--fiche“ erwartet einen Dateinamen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>graine « %1 » impossible : donnez un entier de 0 à 4294967295</source>
        <translation>Startwert „%1“ ungültig: Geben Sie eine ganze Zahl von 0 bis 4294967295 an</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>thème inconnu « %1 » : donnez %2</source>
        <translation>unbekanntes Thema „%1“: Möglich sind %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>nombre d&apos;exercices « %1 » impossible : de 1 à 30</source>
        <translation>Anzahl der Aufgaben „%1“ ungültig: von 1 bis 30</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+5"/>
        <source>l&apos;option « --labo » attend un nom de fichier</source>
        <translation>die Option „--labo“ erwartet einen Dateinamen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>l&apos;option « --%1 » ne prend pas de valeur</source>
        <translation>die Option „--%1“ nimmt keinen Wert an</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>échelle « %1 » impossible : donnez un nombre de 1 à 3, comme 1,5</source>
        <translation>Skalierung „%1“ ungültig: Geben Sie eine Zahl von 1 bis 3 an, etwa 1,5</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>page inconnue « %1 » : donnez son numéro, de 1 à %2, ou son nom (%3)</source>
        <translation>unbekannte Seite „%1“: Geben Sie ihre Nummer von 1 bis %2 oder ihren Namen an (%3)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>l&apos;option « %1 » attend une valeur</source>
        <translation>die Option „%1“ erwartet einen Wert</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>option inconnue « %1 »</source>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Usage : transformateur-impulsions [options]
Cours interactif sur le transformateur d&apos;impulsions.

Options :
</source>
        <translation>Aufruf: transformateur-impulsions [Optionen]
Interaktiver Kurs über den Impulsübertrager.

Optionen:
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>
Touches :
</source>
        <translation>
Tasten:
</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>
Les options de Qt (-platform, -style, -reverse…) sont acceptées.
Si le cours est déjà ouvert, il revient au premier plan, à la page et à
l&apos;échelle demandées.
</source>
        <translation>
Die Optionen von Qt (-platform, -style, -reverse…) werden akzeptiert.
Ist der Kurs bereits geöffnet, kommt er in den Vordergrund, auf der angegebenen
Seite und in der angegebenen Skalierung.
</translation>
    </message>
</context>
<context>
    <name>app::Platform</name>
    <message>
        <location filename="../src/app/Platform.cpp" line="+64"/>
        <source>« %1 »</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>la plateforme graphique %1 n&apos;existe pas.
Choisissez-en une que Qt connaît, xcb (X11) ou wayland, par l&apos;option -platform ou la variable QT_QPA_PLATFORM.</source>
        <translation>die Grafikplattform %1 gibt es nicht.
Wählen Sie eine, die Qt kennt, xcb (X11) oder wayland, mit der Option -platform oder der Variablen QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>impossible de joindre le compositeur Wayland %1.
Vérifiez que la session Wayland est ouverte et que WAYLAND_DISPLAY et XDG_RUNTIME_DIR la désignent, ou lancez le cours sous X11 : -platform xcb</source>
        <translation>der Wayland-Compositor %1 ist nicht erreichbar.
Prüfen Sie, ob die Wayland-Sitzung geöffnet ist und WAYLAND_DISPLAY und XDG_RUNTIME_DIR auf sie verweisen, oder starten Sie den Kurs unter X11: -platform xcb</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>aucun écran graphique (DISPLAY non défini).
Lancez le cours dans une session graphique, ou sous Xvfb avec : xvfb-run transformateur-impulsions</source>
        <translation>keine grafische Anzeige (DISPLAY nicht gesetzt).
Starten Sie den Kurs in einer grafischen Sitzung oder unter Xvfb mit: xvfb-run transformateur-impulsions</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>impossible d&apos;ouvrir l&apos;écran X %1.
Vérifiez que la session graphique est ouverte, que DISPLAY (ou -display) la désigne et qu&apos;elle vous est ouverte (XAUTHORITY), ou lancez le cours sous Xvfb : xvfb-run transformateur-impulsions</source>
        <translation>die X-Anzeige %1 lässt sich nicht öffnen.
Prüfen Sie, ob die grafische Sitzung geöffnet ist, ob DISPLAY (oder -display) auf sie verweist und ob sie Ihnen Zugriff gewährt (XAUTHORITY), oder starten Sie den Kurs unter Xvfb: xvfb-run transformateur-impulsions</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>impossible d&apos;ouvrir la plateforme graphique %1.
Vérifiez la session graphique, ou choisissez une autre plateforme par l&apos;option -platform : xcb (X11) ou wayland.</source>
        <translation>die Grafikplattform %1 lässt sich nicht öffnen.
Prüfen Sie die grafische Sitzung, oder wählen Sie mit der Option -platform eine andere Plattform: xcb (X11) oder wayland.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>QT_SCALE_FACTOR %1 ignoré : il faut un nombre de 0.5 à 4 ; pour agrandir le cours : --echelle.</source>
        <translation>QT_SCALE_FACTOR %1 ignoriert: Nötig ist eine Zahl von 0.5 bis 4; zum Vergrößern des Kurses: --echelle.</translation>
    </message>
</context>
<context>
    <name>art::Drawing</name>
    <message>
        <location filename="../src/art/PlotOscillograms.cpp" line="+296"/>
        <source>train d&apos;impulsions</source>
        <translation>Impulsfolge</translation>
    </message>
    <message>
        <location filename="../src/art/Plots.cpp" line="+60"/>
        <source>Flux</source>
        <translation>Fluss</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Courant magnétisant</source>
        <translation>Magnetisierungsstrom</translation>
    </message>
    <message>
        <location filename="../src/art/SchematicTrigger.cpp" line="+58"/>
        <source>Alimentation 15V
Générateur
d&apos;impulsions
synchronisé
sur le secteur</source>
        <translation>Versorgung 15V
Impuls-
generator
synchron
zum Netz</translation>
    </message>
</context>
<context>
    <name>art::Picture</name>
    <message>
        <location filename="../src/art/Catalogue.h" line="+24"/>
        <source>Photographie de transformateurs d&apos;impulsions</source>
        <translation>Foto von Impulsübertragern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photographie de trois transformateurs d&apos;impulsions en boîtiers différents : un modèle ouvert au bobinage apparent, un bloc moulé vert et un boîtier plat noir à longues broches ; en dessous, le symbole du transformateur à deux enroulements.</source>
        <translation>Foto von drei Impulsübertragern in verschiedenen Gehäusen: eine offene Bauform mit sichtbarer Wicklung, ein grüner vergossener Block und ein flaches schwarzes Gehäuse mit langen Anschlussstiften; darunter das Symbol des Übertragers mit zwei Wicklungen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Emblème de l&apos;éditeur</source>
        <translation>Emblem des Verlags</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emblème de l&apos;éditeur, dans un hexagone orange.</source>
        <translation>Emblem des Verlags in einem orangefarbenen Sechseck.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Symbole d&apos;un thyristor</source>
        <translation>Symbol eines Thyristors</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbole du thyristor : une diode dont la cathode porte l&apos;électrode de commande, la gâchette.</source>
        <translation>Symbol des Thyristors: eine Diode, an deren Kathode die Steuerelektrode sitzt, das Gate.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Symbole d&apos;un triac</source>
        <translation>Symbol eines Triacs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbole du triac : deux thyristors montés tête-bêche avec une gâchette commune ; il conduit dans les deux sens.</source>
        <translation>Symbol des Triacs: zwei antiparallel geschaltete Thyristoren mit gemeinsamem Gate; er leitet in beide Richtungen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Symbole d&apos;un transistor</source>
        <translation>Symbol eines Transistors</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbole du transistor NPN : la base à gauche, le collecteur en haut, l&apos;émetteur fléché en bas.</source>
        <translation>Symbol des NPN-Transistors: die Basis links, der Kollektor oben, der Emitter mit Pfeil unten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+31"/>
        <source>Transformateur d&apos;impulsions</source>
        <translation>Impulsübertrager</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Transformateur à deux enroulements dont un point marque les bornes homologues : v1 et i1 entrant au primaire, i2 sortant et v2 au secondaire sont orientés vers ces bornes.</source>
        <translation>Übertrager mit zwei Wicklungen, bei dem ein Punkt die Wicklungsanfänge markiert: v1 und der hineinfließende Strom i1 an der Primärwicklung, der herausfließende Strom i2 und v2 an der Sekundärwicklung sind auf diese Anschlüsse hin gerichtet.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Courbe d&apos;aimantation</source>
        <translation>Magnetisierungskurve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le flux croît proportionnellement au courant magnétisant jusqu&apos;à la valeur Im, puis reste constant : au-delà de Im, le circuit magnétique est saturé.</source>
        <translation>Der Fluss steigt proportional zum Magnetisierungsstrom bis zum Wert Im und bleibt dann konstant: Oberhalb von Im ist der Magnetkreis gesättigt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Impulsion de 10 V</source>
        <translation>Impuls von 10 V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impulsion rectangulaire de 10 V pendant 10 µs : son aire vaut 100 V.µs.</source>
        <translation>Rechteckimpuls von 10 V während 10 µs: Seine Fläche beträgt 100 V.µs.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Impulsions de 10 V et de 5 V</source>
        <translation>Impulse von 10 V und 5 V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deux impulsions de même aire, 100 V.µs : 10 V pendant 10 µs, et 5 V pendant 20 µs, deux fois plus longue et deux fois moins haute.</source>
        <translation>Zwei Impulse gleicher Fläche, 100 V.µs: 10 V während 10 µs und 5 V während 20 µs, doppelt so lang und halb so hoch.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Variateurs de vitesse</source>
        <translation>Drehzahlregler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photographie de variateurs de vitesse industriels pour moteurs électriques, jaunes et gris, avec leurs claviers et afficheurs.</source>
        <translation>Foto industrieller Drehzahlregler für Elektromotoren, gelb und grau, mit ihren Tastenfeldern und Anzeigen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+54"/>
        <location line="+34"/>
        <source>Oscillogrammes</source>
        <translation>Oszillogramme</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>Axes des oscillogrammes de v1, v2 et i1 en fonction du temps.</source>
        <translation>Achsen der Oszillogramme von v1, v2 und i1 über der Zeit.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Transformateur à vide : le courant i1 entre au primaire sous la tension v1 ; le secondaire ouvert ne débite pas, i2 est nul, et présente la tension v2.</source>
        <translation>Übertrager im Leerlauf: Der Strom i1 fließt bei der Spannung v1 in die Primärwicklung; die offene Sekundärwicklung liefert keinen Strom (i2 ist null) und führt die Spannung v2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Courant magnétisant</source>
        <translation>Magnetisierungsstrom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Axes du courant magnétisant i1 en fonction du temps.</source>
        <translation>Achsen des Magnetisierungsstroms i1 über der Zeit.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+5"/>
        <location line="+5"/>
        <location line="+5"/>
        <location line="+5"/>
        <location line="+5"/>
        <location line="+6"/>
        <source>Schéma du montage</source>
        <translation>Schaltbild</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>La source E, l&apos;interrupteur K ouvert et la diode D en parallèle sur le primaire du transformateur : aucun courant ne circule.</source>
        <translation>Die Quelle E, der offene Schalter K und die Diode D parallel zur Primärwicklung des Übertragers: Es fließt kein Strom.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>K fermé : le courant i1 part de la source, traverse le primaire et revient par K ; la diode D est bloquée.</source>
        <translation>K geschlossen: Der Strom i1 fließt von der Quelle durch die Primärwicklung und über K zurück; die Diode D sperrt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>K vient de s&apos;ouvrir : le courant du primaire continue de circuler et se referme par la diode D, qui démagnétise le circuit magnétique.</source>
        <translation>K hat gerade geöffnet: Der Primärstrom fließt weiter und schließt sich über die Diode D, die den Magnetkreis entmagnetisiert.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>La source E, l&apos;interrupteur K ouvert, et la diode D en série avec la diode Zener Dz sur le primaire : aucun courant ne circule.</source>
        <translation>Die Quelle E, der offene Schalter K und die Diode D in Reihe mit der Z-Diode Dz an der Primärwicklung: Es fließt kein Strom.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>K fermé : le courant i1 part de la source, traverse le primaire et revient par K ; les diodes D et Dz sont bloquées.</source>
        <translation>K geschlossen: Der Strom i1 fließt von der Quelle durch die Primärwicklung und über K zurück; die Dioden D und Dz sperren.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>K vient de s&apos;ouvrir : le courant du primaire se referme par la diode D et la diode Zener Dz, dont la tension Vd + Vz accélère la démagnétisation.</source>
        <translation>K hat gerade geöffnet: Der Primärstrom schließt sich über die Diode D und die Z-Diode Dz, deren Spannung Vd + Vz die Entmagnetisierung beschleunigt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Transformateur en charge : la source E et l&apos;interrupteur K, dessiné ouvert, alimentent le primaire, sous la tension v1 et parcouru par le courant i1. En parallèle sur le primaire, la diode D, de tension Vd, en série avec la diode Zener Dz, de tension Vz, assure la démagnétisation. Le secondaire, sous la tension v2, débite le courant i2 dans la résistance R, de tension v, à travers la diode Dr.</source>
        <translation>Übertrager unter Last: Die Quelle E und der Schalter K, offen gezeichnet, speisen die Primärwicklung, an der die Spannung v1 liegt und durch die der Strom i1 fließt. Parallel zur Primärwicklung sorgt die Diode D mit der Spannung Vd in Reihe mit der Z-Diode Dz mit der Spannung Vz für die Entmagnetisierung. Die Sekundärwicklung mit der Spannung v2 liefert den Strom i2 über die Diode Dr in den Widerstand R mit der Spannung v.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Oscillogrammes de l&apos;exemple sur deux périodes, de haut en bas v1 et v2, i1, i0, i2 et v ; K est fermé pendant la première moitié de chaque période. v1 et v2, égales puisque m = 1, valent E quand K est fermé, puis −Vz = −2 × E pendant la démagnétisation, qui ne dure que la moitié du temps de fermeture, un quart de période, puis sont nulles jusqu&apos;à la fermeture suivante. i0, le courant magnétisant, forme un triangle : il croît à partir de 0 pendant toute la fermeture, puis redescend à 0 deux fois plus vite pendant la démagnétisation. i2 et v sont constants quand K est fermé, v valant E, et nuls quand il est ouvert. i1 = i0 + i2 : à la fermeture, un échelon égal à i2, puis la croissance de i0 ; à l&apos;ouverture, i1 retombe à i0 et décroît avec lui jusqu&apos;à 0.</source>
        <translation>Oszillogramme des Beispiels über zwei Perioden, von oben nach unten v1 und v2, i1, i0, i2 und v; K ist in der ersten Hälfte jeder Periode geschlossen. v1 und v2, wegen m = 1 gleich, betragen E, solange K geschlossen ist, dann −Vz = −2 × E während der Entmagnetisierung, die nur halb so lange wie die Schließzeit dauert, eine Viertelperiode, und sind dann null bis zum nächsten Schließen. i0, der Magnetisierungsstrom, bildet ein Dreieck: Er steigt während der ganzen Schließzeit von 0 an und fällt dann während der Entmagnetisierung doppelt so schnell auf 0 zurück. i2 und v sind konstant, solange K geschlossen ist, wobei v gleich E ist, und null, wenn K offen ist. i1 = i0 + i2: beim Schließen ein Sprung gleich i2, dann der Anstieg von i0; beim Öffnen fällt i1 auf i0 zurück und sinkt mit ihm bis auf 0.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Schéma du déclencheur</source>
        <translation>Schaltbild der Zündschaltung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Déclencheur du pont mixte. À gauche, le boîtier « Alimentation 15V, générateur d&apos;impulsions synchronisé sur le secteur » délivre vi, qui attaque la base du transistor H à travers la résistance Rb. L&apos;émetteur de H est à la masse ; son collecteur, parcouru par ic, sous la tension vce, est relié au bas du primaire du transformateur Tr, dont le haut est à l&apos;alimentation 15 V. Le primaire est parcouru par i sous la tension v ; en parallèle sur lui, la diode D, côté 15 V, en série avec la diode Zener Dz, côté collecteur, conduit le courant iz. Chacun des deux secondaires, de tensions v1 et v2, attaque la gâchette de son thyristor par une diode et une résistance en série, Dg1 et Rg1 pour K1, Dg2 et Rg2 pour K2, avec les courants de gâchette i1 et i2 et les tensions de gâchette vg1 et vg2 ; son autre borne va à la cathode. Les points des bornes homologues sont en haut du primaire et, sur chaque secondaire, du côté de la gâchette : les gâchettes sont commandées quand H conduit. À droite, le pont des thyristors K1 et K2 et des diodes D1 et D2, alimenté par la tension du secteur vr, fournit vm au moteur M en série avec l&apos;inductance de lissage Lm.</source>
        <translation>Zündschaltung der halbgesteuerten Brücke. Links liefert der Block „Versorgung 15V, Impulsgenerator synchron zum Netz“ die Spannung vi, die über den Widerstand Rb die Basis des Transistors H ansteuert. Der Emitter von H liegt an Masse; sein Kollektor, von ic durchflossen, an der Spannung vce, ist mit dem unteren Ende der Primärwicklung des Übertragers Tr verbunden, deren oberes Ende an der 15-V-Versorgung liegt. Durch die Primärwicklung fließt i bei der Spannung v; parallel dazu führt die Diode D, auf der 15-V-Seite, in Reihe mit der Z-Diode Dz, auf der Kollektorseite, den Strom iz. Jede der beiden Sekundärwicklungen, mit den Spannungen v1 und v2, steuert das Gate ihres Thyristors über eine Diode und einen Widerstand in Reihe an, Dg1 und Rg1 für K1, Dg2 und Rg2 für K2, mit den Gateströmen i1 und i2 und den Gatespannungen vg1 und vg2; ihr anderer Anschluss geht zur Kathode. Die Punkte der Wicklungsanfänge liegen oben an der Primärwicklung und an jeder Sekundärwicklung auf der Gateseite: Die Gates werden angesteuert, wenn H leitet. Rechts liefert die Brücke aus den Thyristoren K1 und K2 und den Dioden D1 und D2, gespeist von der Netzspannung vr, die Spannung vm an den Motor M in Reihe mit der Glättungsdrossel Lm.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Oscillogrammes du déclencheur sur deux périodes, chaque trace sur son axe de temps. À gauche, de haut en bas, les tensions. vi : des créneaux de 10 V, 20 µs d&apos;impulsion puis 20 µs à zéro. v : 15 V pendant l&apos;impulsion ; puis −(Vd + Vz) pendant la démagnétisation, plus courte que les 20 µs de pause puisque Vd + Vz dépasse 15 V ; puis zéro. v1 et v2 : 7,5 V pendant l&apos;impulsion, puis la moitié de la tension négative de v pendant la démagnétisation, m valant 1/2, puis zéro. vg1 et vg2 : environ 3 V, la tension Vgt, pendant l&apos;impulsion, nulles ensuite. vce : nulle pendant l&apos;impulsion, H étant saturé ; pendant la démagnétisation, le palier le plus haut, E + Vz + Vd = 15 + 18 + 1 = 34 V, d&apos;où Vce0 &gt; 34 V ; puis 15 V jusqu&apos;à l&apos;impulsion suivante. À droite, sous vi rappelé, les courants. i1 et i2 : 150 mA pendant l&apos;impulsion, nuls ensuite. i, le courant primaire, que les calculs notent i1 : un échelon de 150 mA qui croît jusqu&apos;à 150 + 18 = 168 mA à la fin de l&apos;impulsion, puis une petite queue qui décroît de 18 mA à 0 pendant la démagnétisation. iz : cette seule queue, le courant magnétisant qui s&apos;écoule par D et Dz. ic : égal à i pendant l&apos;impulsion, nul ensuite.</source>
        <translation>Oszillogramme der Zündschaltung über zwei Perioden, jede Kurve auf ihrer eigenen Zeitachse. Links, von oben nach unten, die Spannungen. vi: Rechteckimpulse von 10 V, 20 µs Impuls, dann 20 µs null. v: 15 V während des Impulses; dann −(Vd + Vz) während der Entmagnetisierung, die kürzer ist als die 20 µs Pause, da Vd + Vz größer als 15 V ist; dann null. v1 und v2: 7,5 V während des Impulses, dann die Hälfte der negativen Spannung v während der Entmagnetisierung, da m = 1/2, dann null. vg1 und vg2: etwa 3 V, die Spannung Vgt, während des Impulses, danach null. vce: null während des Impulses, da H gesättigt ist; während der Entmagnetisierung die höchste Stufe, E + Vz + Vd = 15 + 18 + 1 = 34 V, daher Vce0 &gt; 34 V; dann 15 V bis zum nächsten Impuls. Rechts, unter dem nochmals gezeigten vi, die Ströme. i1 und i2: 150 mA während des Impulses, danach null. i, der Primärstrom, den die Berechnungen i1 nennen: ein Sprung von 150 mA, der bis zum Ende des Impulses auf 150 + 18 = 168 mA ansteigt, dann ein kleiner Ausläufer, der während der Entmagnetisierung von 18 mA auf 0 abfällt. iz: nur dieser Ausläufer, der Magnetisierungsstrom, der über D und Dz abfließt. ic: gleich i während des Impulses, danach null.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Tension du secteur et trains d&apos;impulsions</source>
        <translation>Netzspannung und Impulsfolgen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>En haut, la tension du secteur vr avec, à chaque demi-période, un train d&apos;impulsions envoyé à l&apos;instant d&apos;amorçage, après un retard réglable compté depuis le passage à zéro de vr ; en bas, la tension redressée du moteur vm, remplie pendant la conduction des thyristors, de l&apos;amorçage au passage à zéro suivant.</source>
        <translation>Oben die Netzspannung vr mit einer Impulsfolge in jeder Halbperiode, gesendet im Zündzeitpunkt nach einer einstellbaren Verzögerung ab dem Nulldurchgang von vr; unten die gleichgerichtete Motorspannung vm, ausgefüllt, solange die Thyristoren leiten, von der Zündung bis zum nächsten Nulldurchgang.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Détail du train d&apos;impulsions</source>
        <translation>Impulsfolge im Detail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Détail du train d&apos;impulsions, vu à la loupe : des impulsions rectangulaires dont la durée et l&apos;intervalle valent chacun T/2, soit 20 µs.</source>
        <translation>Impulsfolge im Detail, wie unter der Lupe: Rechteckimpulse, deren Dauer und Abstand jeweils T/2 betragen, also 20 µs.</translation>
    </message>
</context>
<context>
    <name>exercises::Exercise</name>
    <message>
        <location filename="../src/exercises/ExerciseTexts.cpp" line="+88"/>
        <source>Une source E = %1 est appliquée pendant t = %2 (K fermé pendant α = %3 d&apos;une période T = %4) au primaire d&apos;un transformateur d&apos;impulsions d&apos;inductance magnétisante L = %5 ; la résistance du primaire est négligeable.</source>
        <translation>Eine Quelle E = %1 liegt während t = %2 (K geschlossen während α = %3 einer Periode T = %4) an der Primärwicklung eines Impulsübertragers mit der Hauptinduktivität L = %5; der Widerstand der Primärwicklung ist vernachlässigbar.</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+519"/>
        <source>i_m = E × t / L = %1 × %2 / %3 = %4</source>
        <translation>i_m = E × t / L = %1 × %2 / %3 = %4</translation>
    </message>
    <message>
        <location line="-500"/>
        <source>Produit E × t d&apos;une impulsion</source>
        <translation>Produkt E × t eines Impulses</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>La plus longue impulsion</source>
        <translation>Der längste Impuls</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Courant magnétisant en fin d&apos;impulsion</source>
        <translation>Magnetisierungsstrom am Impulsende</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Énergie stockée en fin d&apos;impulsion</source>
        <translation>Gespeicherte Energie am Impulsende</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Démagnétisation par la diode D</source>
        <translation>Entmagnetisierung über die Diode D</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Démagnétisation par D et Dz</source>
        <translation>Entmagnetisierung über D und Dz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>La plus petite tension Zener</source>
        <translation>Die kleinste Z-Spannung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le plus grand rapport cyclique</source>
        <translation>Das größte Tastverhältnis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Démagnétisation incomplète</source>
        <translation>Unvollständige Entmagnetisierung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Courant primaire en charge, K fermé</source>
        <translation>Primärstrom unter Last, K geschlossen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Courant primaire en charge, K ouvert</source>
        <translation>Primärstrom unter Last, K offen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le déclencheur : les gâchettes</source>
        <translation>Die Zündschaltung: die Gates</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le déclencheur : le transformateur</source>
        <translation>Die Zündschaltung: der Übertrager</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le déclencheur : le transistor H</source>
        <translation>Die Zündschaltung: der Transistor H</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Le produit E × t</source>
        <translation>Das Produkt E × t</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le courant magnétisant</source>
        <translation>Der Magnetisierungsstrom</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>La démagnétisation</source>
        <translation>Die Entmagnetisierung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le rapport cyclique</source>
        <translation>Das Tastverhältnis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le fonctionnement en charge</source>
        <translation>Der Betrieb unter Last</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le déclencheur de l&apos;application</source>
        <translation>Die Zündschaltung der Anwendung</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Une source E = %1 est appliquée pendant t = %2 (K fermé pendant α = %3 d&apos;une période T = %4) au primaire d&apos;un transformateur d&apos;impulsions dont le produit E × t est de %5.</source>
        <translation>Eine Quelle E = %1 liegt während t = %2 (K geschlossen während α = %3 einer Periode T = %4) an der Primärwicklung eines Impulsübertragers, dessen Produkt E × t %5 beträgt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Un transformateur d&apos;impulsions dont le produit E × t est de %1 est alimenté sous E = %2.</source>
        <translation>Ein Impulsübertrager, dessen Produkt E × t %1 beträgt, wird mit E = %2 gespeist.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Quand K s&apos;ouvre, la diode D, de seuil Vd = %1, ramène le courant magnétisant à 0.</source>
        <translation>Wenn K öffnet, bringt die Diode D mit der Schwellspannung Vd = %1 den Magnetisierungsstrom auf 0 zurück.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quand K s&apos;ouvre, la diode D (seuil Vd = %1) et la diode Zener Dz (Vz = %2) ramènent le courant magnétisant à 0.</source>
        <translation>Wenn K öffnet, bringen die Diode D (Schwellspannung Vd = %1) und die Z-Diode Dz (Vz = %2) den Magnetisierungsstrom auf 0 zurück.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Un transformateur d&apos;impulsions est commandé sous E = %1 avec un rapport cyclique α = %2 (période T = %3). Quand K s&apos;ouvre, la diode D (seuil Vd = %4) et une diode Zener Dz démagnétisent le noyau.</source>
        <translation>Ein Impulsübertrager wird mit E = %1 und dem Tastverhältnis α = %2 (Periode T = %3) angesteuert. Wenn K öffnet, entmagnetisieren die Diode D (Schwellspannung Vd = %4) und eine Z-Diode Dz den Kern.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Un transformateur d&apos;impulsions est commandé sous E = %1 ; quand K s&apos;ouvre, la diode D (seuil Vd = %2) et la diode Zener Dz (Vz = %3) démagnétisent le noyau.</source>
        <translation>Ein Impulsübertrager wird mit E = %1 angesteuert; wenn K öffnet, entmagnetisieren die Diode D (Schwellspannung Vd = %2) und die Z-Diode Dz (Vz = %3) den Kern.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sous E = %1, K est fermé la moitié de chaque période T = %2 (α = 0,5). Quand K s&apos;ouvre, D (Vd = %3) et Dz (Vz = %4) démagnétisent le noyau, dont le produit E × t est de %5. Le noyau part démagnétisé.</source>
        <translation>Bei E = %1 ist K während der Hälfte jeder Periode T = %2 geschlossen (α = 0,5). Wenn K öffnet, entmagnetisieren D (Vd = %3) und Dz (Vz = %4) den Kern, dessen Produkt E × t %5 beträgt. Der Kern ist zu Beginn entmagnetisiert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Un transformateur d&apos;impulsions de rapport m = n2 / n1 = %1 alimente une charge. K est fermé : le courant magnétisant vaut i_m = %2 et le secondaire débite i2 = %3.</source>
        <translation>Ein Impulsübertrager mit dem Übersetzungsverhältnis m = n2 / n1 = %1 speist eine Last. K ist geschlossen: Der Magnetisierungsstrom beträgt i_m = %2, und die Sekundärwicklung liefert i2 = %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Un transformateur d&apos;impulsions de rapport m = n2 / n1 = %1 alimente une charge à travers une diode. Juste avant l&apos;ouverture de K, le courant magnétisant vaut i_m = %2 et le secondaire débite i2 = %3. Quand K s&apos;ouvre, D et Dz (Vd + Vz = %4) démagnétisent le noyau.</source>
        <translation>Ein Impulsübertrager mit dem Übersetzungsverhältnis m = n2 / n1 = %1 speist über eine Diode eine Last. Kurz vor dem Öffnen von K beträgt der Magnetisierungsstrom i_m = %2, und die Sekundärwicklung liefert i2 = %3. Wenn K öffnet, entmagnetisieren D und Dz (Vd + Vz = %4) den Kern.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Le déclencheur de l&apos;application amorce deux thyristors par un transformateur d&apos;impulsions à deux secondaires, alimenté sous E = %1. Le courant de gâchette continu qui garantit l&apos;amorçage est Igt(max) = %2, sous Vgt(max) = %3 ; les impulsions ont un rapport cyclique de 1/2, et l&apos;on prend une marge de sécurité de %4. Chaque secondaire doit donner v2 = %5 ; la diode Dg en série avec la gâchette fait chuter %6.</source>
        <translation>Die Zündschaltung der Anwendung zündet zwei Thyristoren über einen Impulsübertrager mit zwei Sekundärwicklungen, gespeist mit E = %1. Der Gatestrom, der als Gleichstrom die Zündung sicherstellt, ist Igt(max) = %2 bei Vgt(max) = %3; die Impulse haben ein Tastverhältnis von 1/2, und es wird ein Sicherheitszuschlag von %4 angesetzt. Jede Sekundärwicklung muss v2 = %5 liefern; an der Diode Dg in Reihe mit dem Gate fallen %6 ab.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Le transformateur du déclencheur est alimenté sous E = %1 au rythme d&apos;un signal vi de fréquence %2 et de rapport cyclique 1/2. Son inductance magnétisante est L = %3 ; chacun de ses deux secondaires, de rapport m = %4, débite %5 dans la gâchette d&apos;un thyristor.</source>
        <translation>Der Übertrager der Zündschaltung wird mit E = %1 im Takt eines Signals vi mit der Frequenz %2 und dem Tastverhältnis 1/2 gespeist. Seine Hauptinduktivität ist L = %3; jede seiner beiden Sekundärwicklungen, mit dem Übersetzungsverhältnis m = %4, liefert %5 in das Gate eines Thyristors.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Le transistor H commute le primaire du transformateur, alimenté sous E = %1. Le courant primaire, arrondi par marge de sécurité, est de %2 ; H a un gain d&apos;au moins %3 et Vbe(sat) = %4, et vi a une amplitude de %5. Quand H se bloque, D (Vd = %6) et Dz (Vz = %7) démagnétisent le noyau.</source>
        <translation>Der Transistor H schaltet die Primärwicklung des Übertragers, gespeist mit E = %1. Der Primärstrom, mit Sicherheitszuschlag aufgerundet, beträgt %2; H hat eine Stromverstärkung von mindestens %3 und Vbe(sat) = %4, und vi hat eine Amplitude von %5. Wenn H sperrt, entmagnetisieren D (Vd = %6) und Dz (Vz = %7) den Kern.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Produit E × t de l&apos;impulsion</source>
        <translation>Produkt E × t des Impulses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le transformateur sature-t-il ?</source>
        <translation>Geht der Übertrager in Sättigung?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Durée de la plus longue impulsion qu&apos;il transmet sans saturer</source>
        <translation>Dauer des längsten Impulses, den er ohne Sättigung überträgt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Courant magnétisant à la fin de l&apos;impulsion</source>
        <translation>Magnetisierungsstrom am Ende des Impulses</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Énergie stockée dans le noyau à la fin de l&apos;impulsion</source>
        <translation>Im Kern gespeicherte Energie am Ende des Impulses</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Durée de la démagnétisation</source>
        <translation>Dauer der Entmagnetisierung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Plus petite tension Vz qui démagnétise le noyau à chaque période</source>
        <translation>Kleinste Spannung Vz, die den Kern in jeder Periode entmagnetisiert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Plus grand rapport cyclique α qui démagnétise encore à chaque période</source>
        <translation>Größtes Tastverhältnis α, bei dem der Kern noch in jeder Periode entmagnetisiert wird</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numéro de la période où le noyau sature</source>
        <translation>Nummer der Periode, in der der Kern in Sättigung geht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Courant i1 au primaire</source>
        <translation>Primärstrom i1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Courant i1 au primaire juste après l&apos;ouverture de K</source>
        <translation>Primärstrom i1 kurz nach dem Öffnen von K</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Amplitude du courant de gâchette de chaque thyristor</source>
        <translation>Amplitude des Gatestroms jedes Thyristors</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rapport de transformation m = n2 / n1</source>
        <translation>Übersetzungsverhältnis m = n2 / n1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Résistance Rg en série avec chaque gâchette</source>
        <translation>Widerstand Rg in Reihe mit jedem Gate</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Produit E × t que le transformateur doit supporter</source>
        <translation>Produkt E × t, das der Übertrager aushalten muss</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Courant magnétisant maximal</source>
        <translation>Maximaler Magnetisierungsstrom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Courant primaire i1, K fermé</source>
        <translation>Primärstrom i1, K geschlossen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plus grande résistance de base Rb qui sature H</source>
        <translation>Größter Basiswiderstand Rb, bei dem H gesättigt ist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tension que H doit supporter quand il se bloque</source>
        <translation>Spannung, die H beim Sperren aushalten muss</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>à %1 % près</source>
        <translation>auf %1 % genau</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>oui</source>
        <translation>ja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>non</source>
        <translation>nein</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>« 12 V »</source>
        <translation>„12 V“</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>« 4,5 V »</source>
        <translation>„4,5 V“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>une tension, en V</source>
        <translation>eine Spannung in V</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>« 18 mA » ou « 0,018 A »</source>
        <translation>„18 mA“ oder „0,018 A“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>« 2,5 mA » ou « 0,0025 A »</source>
        <translation>„2,5 mA“ oder „0,0025 A“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>un courant, en A, mA ou µA</source>
        <translation>ein Strom in A, mA oder µA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>« 12,5 µs »</source>
        <translation>„12,5 µs“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>« 3 ms »</source>
        <translation>„3 ms“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>une durée, en s, ms ou µs</source>
        <translation>eine Dauer in s, ms oder µs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>« 5 µJ »</source>
        <translation>„5 µJ“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>« 0,2 mJ »</source>
        <translation>„0,2 mJ“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>une énergie, en J, mJ ou µJ</source>
        <translation>eine Energie in J, mJ oder µJ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>« 330 V.µs »</source>
        <translation>„330 V.µs“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>« 45 V.µs »</source>
        <translation>„45 V.µs“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>un produit E × t, en V.µs</source>
        <translation>ein Produkt E × t in V.µs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>« 22 Ω » ou « 4,7 kΩ »</source>
        <translation>„22 Ω“ oder „4,7 kΩ“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>« 150 Ω » ou « 1,5 kΩ »</source>
        <translation>„150 Ω“ oder „1,5 kΩ“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>une résistance, en Ω ou kΩ (ou « ohms »)</source>
        <translation>ein Widerstand in Ω oder kΩ (oder „Ohm“)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>« 0,33 » ou « 33 % »</source>
        <translation>„0,33“ oder „33 %“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>« 0,8 » ou « 80 % »</source>
        <translation>„0,8“ oder „80 %“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>un nombre sans unité</source>
        <translation>eine Zahl ohne Einheit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>« 3 »</source>
        <translation>„3“</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>« 7 »</source>
        <translation>„7“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>un nombre entier</source>
        <translation>eine ganze Zahl</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Écrivez une réponse, par exemple %1.</source>
        <translation>Schreiben Sie eine Antwort, zum Beispiel %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>La réponse commence par un nombre, par exemple %1.</source>
        <translation>Die Antwort beginnt mit einer Zahl, zum Beispiel %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Écrivez un seul nombre, suivi de son unité, par exemple %1.</source>
        <translation>Schreiben Sie eine einzige Zahl, gefolgt von ihrer Einheit, zum Beispiel %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unité inconnue : la réponse est %1.</source>
        <translation>Unbekannte Einheit: Die Antwort ist %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cette unité ne convient pas : la réponse est %1.</source>
        <translation>Diese Einheit passt nicht: Die Antwort ist %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Précisez l&apos;unité, par exemple %1.</source>
        <translation>Geben Sie die Einheit an, zum Beispiel %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>La réponse est un nombre entier, par exemple %1.</source>
        <translation>Die Antwort ist eine ganze Zahl, zum Beispiel %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ce nombre est trop grand pour être la réponse.</source>
        <translation>Diese Zahl ist zu groß, um die Antwort zu sein.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Juste à une puissance de 10 près : vérifiez les unités (µs et s, mH et H, mA et A).</source>
        <translation>Bis auf eine Zehnerpotenz richtig: Prüfen Sie die Einheiten (µs und s, mH und H, mA und A).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vous avez compté Vd seule : avec la diode Zener, la tension qui démagnétise le noyau est Vd + Vz.</source>
        <translation>Sie haben nur Vd gerechnet: Mit der Z-Diode ist die Spannung, die den Kern entmagnetisiert, Vd + Vz.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&apos;est Vd + Vz : la question demande Vz seule, il faut retirer Vd.</source>
        <translation>Das ist Vd + Vz: Gefragt ist nur Vz, ziehen Sie Vd ab.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vous avez pris la période T pour la durée de l&apos;impulsion : K n&apos;est fermé que pendant α × T.</source>
        <translation>Sie haben die Periode T als Impulsdauer genommen: K ist nur während α × T geschlossen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Vous avez inversé le rapport : m = n2 / n1 = v2 / v1, et non v1 / v2.</source>
        <translation>Sie haben das Verhältnis vertauscht: m = n2 / n1 = v2 / v1, nicht v1 / v2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vous avez divisé i2 par m : ramené au primaire, le courant du secondaire est m × i2, avec m = n2 / n1.</source>
        <translation>Sie haben i2 durch m geteilt: Auf die Primärseite umgerechnet ist der Sekundärstrom m × i2, mit m = n2 / n1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Il manque le facteur 1/2 : W = 1/2 × L × i².</source>
        <translation>Der Faktor 1/2 fehlt: W = 1/2 × L × i².</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C&apos;est la période d&apos;avant : le flux y approche du produit E × t sans l&apos;atteindre.</source>
        <translation>Das ist die Periode davor: Der Fluss nähert sich dort dem Produkt E × t, ohne es zu erreichen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&apos;est le courant quand K est fermé : à l&apos;ouverture, la diode du secondaire se bloque et la charge ne débite plus.</source>
        <translation>Das ist der Strom bei geschlossenem K: Beim Öffnen sperrt die Diode der Sekundärseite, und durch die Last fließt kein Strom mehr.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Les impulsions ne durent que la moitié du temps : pour apporter Igt en moyenne, leur amplitude doit valoir 2 × Igt.</source>
        <translation>Die Impulse dauern nur die Hälfte der Zeit: Um im Mittel Igt zu liefern, muss ihre Amplitude 2 × Igt betragen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Il manque la marge de sécurité.</source>
        <translation>Der Sicherheitszuschlag fehlt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Il manque une chute de tension dans la maille : celle d&apos;une diode.</source>
        <translation>In der Masche fehlt ein Spannungsabfall: der einer Diode.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Il manque le courant magnétisant : le primaire le fournit en plus du courant des secondaires ramené au primaire.</source>
        <translation>Der Magnetisierungsstrom fehlt: Die Primärseite liefert ihn zusätzlich zum Strom der Sekundärwicklungen, auf die Primärseite umgerechnet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vous avez compté un seul secondaire : le transformateur en a deux, un par thyristor.</source>
        <translation>Sie haben nur eine Sekundärwicklung gerechnet: Der Übertrager hat zwei, eine pro Thyristor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vous avez pris le courant du collecteur pour celui de la base : Ib = i1 / β.</source>
        <translation>Sie haben den Kollektorstrom als Basisstrom genommen: Ib = i1 / β.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Il manque Vz : à l&apos;ouverture, le primaire porte −(Vd + Vz), qui s&apos;ajoute à E aux bornes de H.</source>
        <translation>Vz fehlt: Beim Öffnen liegt an der Primärwicklung −(Vd + Vz), die sich an H zu E addiert.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Le produit E × t d&apos;une impulsion est la tension multipliée par la durée de l&apos;impulsion, α × T.</source>
        <translation>Das Produkt E × t eines Impulses ist die Spannung mal die Impulsdauer α × T.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le noyau sature si l&apos;impulsion demande plus que le produit E × t du transformateur.</source>
        <translation>Der Kern geht in Sättigung, wenn der Impuls mehr verlangt als das Produkt E × t des Übertragers.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>L&apos;impulsion la plus longue demande exactement le produit E × t du transformateur : t = (E × t) / E.</source>
        <translation>Der längste Impuls verlangt genau das Produkt E × t des Übertragers: t = (E × t) / E.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sous une tension constante, le courant magnétisant croît en ligne droite : L di/dt = E.</source>
        <translation>Bei konstanter Spannung steigt der Magnetisierungsstrom linear an: L di/dt = E.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calculez d&apos;abord le courant magnétisant, puis l&apos;énergie d&apos;une inductance : W = 1/2 × L × i².</source>
        <translation>Berechnen Sie zuerst den Magnetisierungsstrom, dann die Energie einer Induktivität: W = 1/2 × L × i².</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>K ouvert, le primaire voit −Vd : le courant décroît en ligne droite, L di/dt = −Vd, jusqu&apos;à 0.</source>
        <translation>Bei offenem K liegt an der Primärwicklung −Vd: Der Strom fällt linear, L di/dt = −Vd, bis auf 0.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>K ouvert, le primaire voit −(Vd + Vz) : L di/dt = −(Vd + Vz).</source>
        <translation>Bei offenem K liegt an der Primärwicklung −(Vd + Vz): L di/dt = −(Vd + Vz).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>La démagnétisation doit tenir dans le temps où K est ouvert : E × α T ≤ (Vd + Vz) × (1 − α) T.</source>
        <translation>Die Entmagnetisierung muss in die Zeit passen, in der K offen ist: E × α T ≤ (Vd + Vz) × (1 − α) T.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>À la limite, la démagnétisation dure tout le temps où K est ouvert : E × α T = (Vd + Vz) × (1 − α) T.</source>
        <translation>Im Grenzfall dauert die Entmagnetisierung die ganze Zeit, in der K offen ist: E × α T = (Vd + Vz) × (1 − α) T.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comptez le flux restant à la fin de chaque période : ce qu&apos;apporte l&apos;impulsion, moins ce que retire l&apos;ouverture.</source>
        <translation>Bestimmen Sie den Restfluss am Ende jeder Periode: was der Impuls aufbaut, minus was das Öffnen abbaut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Le primaire fournit le courant magnétisant et le courant du secondaire ramené au primaire.</source>
        <translation>Die Primärseite liefert den Magnetisierungsstrom und den Sekundärstrom, auf die Primärseite umgerechnet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>À l&apos;ouverture, que devient le courant du secondaire ? Et le courant magnétisant ?</source>
        <translation>Was wird beim Öffnen aus dem Sekundärstrom? Und aus dem Magnetisierungsstrom?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Igt(max) est un courant continu ; les impulsions ne durent que la moitié du temps. Puis ajoutez la marge.</source>
        <translation>Igt(max) ist ein Gleichstrom; die Impulse dauern nur die Hälfte der Zeit. Addieren Sie dann den Sicherheitszuschlag.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>m = n2 / n1 = v2 / v1, et v1 = E quand H conduit.</source>
        <translation>m = n2 / n1 = v2 / v1, und v1 = E, wenn H leitet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dans la maille du secondaire : v2 = Rg × Ig + V_Dg + Vgt.</source>
        <translation>In der Masche der Sekundärseite: v2 = Rg × Ig + V_Dg + Vgt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Une impulsion dure la moitié de la période de vi : t = 1 / (2 f).</source>
        <translation>Ein Impuls dauert die Hälfte der Periode von vi: t = 1 / (2 f).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sous E constante, le courant magnétisant croît en ligne droite pendant l&apos;impulsion : i_m = E × t / L.</source>
        <translation>Bei konstantem E steigt der Magnetisierungsstrom während des Impulses linear an: i_m = E × t / L.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Le primaire fournit le courant magnétisant et les courants des deux secondaires, ramenés au primaire par m.</source>
        <translation>Die Primärseite liefert den Magnetisierungsstrom und die Ströme der beiden Sekundärwicklungen, mit m auf die Primärseite umgerechnet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>H doit rester saturé : Ib ≥ i1 / β, et Ib = (vi − Vbe) / Rb.</source>
        <translation>H muss gesättigt bleiben: Ib ≥ i1 / β, und Ib = (vi − Vbe) / Rb.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quand H se bloque, D et Dz démagnétisent le noyau : le primaire porte −(Vd + Vz).</source>
        <translation>Wenn H sperrt, entmagnetisieren D und Dz den Kern: An der Primärwicklung liegt −(Vd + Vz).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Les impulsions durent la moitié du temps : leur amplitude doit valoir 2 × Igt(max) = 2 × %1 = %2.</source>
        <translation>Die Impulse dauern die Hälfte der Zeit: Ihre Amplitude muss 2 × Igt(max) = 2 × %1 = %2 betragen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Avec la marge de %1 : Ig = %2 × (1 + %3) = %4</source>
        <translation>Mit dem Sicherheitszuschlag von %1: Ig = %2 × (1 + %3) = %4</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>m = v2 / v1 = v2 / E = %1 / %2 = %3</source>
        <translation>m = v2 / v1 = v2 / E = %1 / %2 = %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rg = (v2 − Vgt − V_Dg) / Ig = (%1 − %2 − %3) / %4 = %5</source>
        <translation>Rg = (v2 − Vgt − V_Dg) / Ig = (%1 − %2 − %3) / %4 = %5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Une impulsion dure t = 1 / (2 f) = 1 / (2 × %1) = %2.</source>
        <translation>Ein Impuls dauert t = 1 / (2 f) = 1 / (2 × %1) = %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E × t = %1 × %2 = %3</source>
        <translation>E × t = %1 × %2 = %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>i1 = m × 2 × Ig + i_m = %1 × 2 × %2 + %3 = %4</source>
        <translation>i1 = m × 2 × Ig + i_m = %1 × 2 × %2 + %3 = %4</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>H reste saturé si Ib ≥ i1 / β = %1 / %2 = %3.</source>
        <translation>H bleibt gesättigt, wenn Ib ≥ i1 / β = %1 / %2 = %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rb = (vi − Vbe) / Ib = (%1 − %2) / %3 = %4</source>
        <translation>Rb = (vi − Vbe) / Ib = (%1 − %2) / %3 = %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quand H se bloque, le primaire porte −(Vd + Vz) : H supporte E + Vz + Vd = %1 + %2 + %3 = %4</source>
        <translation>Wenn H sperrt, liegt an der Primärwicklung −(Vd + Vz): H muss E + Vz + Vd = %1 + %2 + %3 = %4 aushalten</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>E × t = E × α × T = %1 × %2 = %3</source>
        <translation>E × t = E × α × T = %1 × %2 = %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>L&apos;impulsion demande %1 ; le transformateur en supporte %2.</source>
        <translation>Der Impuls verlangt %1; der Übertrager hält %2 aus.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 &gt; %2 : le noyau sature.</source>
        <translation>%1 &gt; %2: Der Kern geht in Sättigung.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 &lt; %2 : le noyau ne sature pas.</source>
        <translation>%1 &lt; %2: Der Kern geht nicht in Sättigung.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>t max = (E × t) / E = %1 / %2 = %3</source>
        <translation>t max = (E × t) / E = %1 / %2 = %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>W = 1/2 × L × i_m² = 1/2 × %1 × (%2)² = %3</source>
        <translation>W = 1/2 × L × i_m² = 1/2 × %1 × (%2)² = %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>K ouvert, L di/dt = −Vd : t = L × i_m / Vd = E × t / Vd = %1 × %2 / %3 = %4</source>
        <translation>K offen, L di/dt = −Vd: t = L × i_m / Vd = E × t / Vd = %1 × %2 / %3 = %4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>K ouvert, L di/dt = −(Vd + Vz) : t = L × i_m / (Vd + Vz) = E × t / (Vd + Vz) = %1 × %2 / %3 = %4</source>
        <translation>K offen, L di/dt = −(Vd + Vz): t = L × i_m / (Vd + Vz) = E × t / (Vd + Vz) = %1 × %2 / %3 = %4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>La démagnétisation dure E × α T / (Vd + Vz) ; elle doit tenir dans (1 − α) T.</source>
        <translation>Die Entmagnetisierung dauert E × α T / (Vd + Vz); sie muss in (1 − α) T passen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vd + Vz ≥ E × α / (1 − α) = %1 × %2 / %3 = %4</source>
        <translation>Vd + Vz ≥ E × α / (1 − α) = %1 × %2 / %3 = %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vz ≥ %1 − Vd = %1 − %2 = %3</source>
        <translation>Vz ≥ %1 − Vd = %1 − %2 = %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>À la limite, E × α T = (Vd + Vz) × (1 − α) T.</source>
        <translation>Im Grenzfall gilt E × α T = (Vd + Vz) × (1 − α) T.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>α max = (Vd + Vz) / (E + Vd + Vz) = %1 / %2 = %3</source>
        <translation>α max = (Vd + Vz) / (E + Vd + Vz) = %1 / %2 = %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Chaque impulsion apporte E × α T = %1 ; l&apos;ouverture en retire (Vd + Vz) × (1 − α) T = %2.</source>
        <translation>Jeder Impuls baut E × α T = %1 auf; das Öffnen baut (Vd + Vz) × (1 − α) T = %2 ab.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Le flux restant croît de %1 à chaque période : à la fin de l&apos;impulsion de la période p, il vaut (p − 1) × %1 + %2.</source>
        <translation>Der Restfluss wächst in jeder Periode um %1: Am Ende des Impulses der Periode p beträgt er (p − 1) × %1 + %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Il atteint %1 pendant la période %2.</source>
        <translation>Er erreicht %1 in der Periode %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>i1 = i_m + m × i2 = %1 + %2 × %3 = %4</source>
        <translation>i1 = i_m + m × i2 = %1 + %2 × %3 = %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>K ouvert, la diode du secondaire se bloque : i2 = 0.</source>
        <translation>Bei offenem K sperrt die Diode der Sekundärseite: i2 = 0.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le courant magnétisant continue dans le primaire, par D et Dz : i1 = i_m = %1</source>
        <translation>Der Magnetisierungsstrom fließt in der Primärwicklung über D und Dz weiter: i1 = i_m = %1</translation>
    </message>
</context>
<context>
    <name>exercises::Practice</name>
    <message>
        <location filename="../src/exercises/Practice.cpp" line="+62"/>
        <source>S&apos;exercer : transformateur d&apos;impulsions</source>
        <translation>Üben: Impulsübertrager</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Thème :</source>
        <translation>&amp;Thema:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tout le cours</source>
        <translation>Der ganze Kurs</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Nouvelle &amp;série</source>
        <translation>Neue &amp;Serie</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>&amp;Vérifier</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vérifier les réponses (Entrée dans un champ)</source>
        <translation>Antworten prüfen (Enter in einem Feld)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Indice</source>
        <translation>&amp;Hinweis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sol&amp;ution</source>
        <translation>Lös&amp;ung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exercice suiv&amp;ant</source>
        <translation>&amp;Nächste Aufgabe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Voir au &amp;laboratoire</source>
        <translation>Im &amp;Labor ansehen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exercice %1 de la série</source>
        <translation>Aufgabe %1 der Serie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Fermer les exercices</source>
        <translation>Üben &amp;beenden</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Nouvelle série de %1 exercices. %2</source>
        <translation>Neue Serie mit %1 Aufgaben. %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Thème : %1</source>
        <translation>Thema: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exercice %1 sur %2 : %3</source>
        <translation>Aufgabe %1 von %2: %3</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+4"/>
        <source>oui</source>
        <translation>ja</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>non</source>
        <translation>nein</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Une valeur est juste %1 ; un nombre seul est lu dans l&apos;unité demandée, et µ, m, k sont acceptés ; virgule ou point.</source>
        <translation>Ein Wert gilt %1 als richtig; eine Zahl allein wird in der verlangten Einheit gelesen, und µ, m, k werden akzeptiert; Komma oder Punkt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, ou </source>
        <translation>, oder </translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1 réussis sur %2</source>
        <translation>%1 von %2 richtig</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Score : %1</source>
        <translation>Punktestand: %1</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Choisissez oui ou non.</source>
        <translation>Wählen Sie ja oder nein.</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+40"/>
        <source>Réponse %1 : %2</source>
        <translation>Antwort %1: %2</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Juste.</source>
        <translation>Richtig.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Réponse %1 : juste.</source>
        <translation>Antwort %1: richtig.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pas tout à fait. %1</source>
        <translation>Nicht ganz. %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ce n&apos;est pas la bonne réponse.</source>
        <translation>Das ist nicht die richtige Antwort.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Voici la solution :</source>
        <translation>Hier ist die Lösung:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Indice : %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Juste ! Voici le calcul :</source>
        <translation>Richtig! Hier die Rechnung:</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Indice pour la réponse %1 : %2</source>
        <translation>Hinweis zu Antwort %1: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>La solution :</source>
        <translation>Die Lösung:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Réponse %1 :</source>
        <translation>Antwort %1:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Série terminée : %1. Voici une nouvelle série.</source>
        <translation>Serie beendet: %1. Hier ist eine neue Serie.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>S&apos;exercer. %1. %2. %3</source>
        <translation>Üben. %1. %2. %3</translation>
    </message>
</context>
<context>
    <name>exercises::Sheet</name>
    <message>
        <location filename="../src/exercises/Sheet.cpp" line="+79"/>
        <location line="+63"/>
        <source>Impossible d&apos;écrire « %1 » : %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Transformateur d&apos;impulsions : exercices, série %1</source>
        <translation>Impulsübertrager: Aufgaben, Serie %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Impossible d&apos;écrire « %1 »</source>
        <translation>„%1“ kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tout le cours</source>
        <translation>Der ganze Kurs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transformateur d&apos;impulsions : exercices</source>
        <translation>Impulsübertrager: Aufgaben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, série %2. Nom : ……………………………………</source>
        <translation>%1, Serie %2. Name: ……………………………………</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+20"/>
        <source>Exercice %1 : %2</source>
        <translation>Aufgabe %1: %2</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>    oui    non    (entourez)</source>
        <translation>    ja    nein    (einkreisen)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 : ……………………………… %2</source>
        <extracomment>on paper: what is asked, the dots where its answer is written, the tolerance</extracomment>
        <translation>%1: ……………………………… %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Corrigé : %1, série %2</source>
        <translation>Musterlösung: %1, Serie %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 : %2</source>
        <extracomment>the answer key: what is asked, then its answer</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>lab::Laboratory</name>
    <message>
        <location filename="../src/lab/Export.cpp" line="+40"/>
        <source>Démagnétisation par D et Dz</source>
        <translation>Entmagnetisierung über D und Dz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Démagnétisation par D seule</source>
        <translation>Entmagnetisierung nur über D</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>temps (µs);K (1 fermé, 0 ouvert);v1 (V);i1 (A);i_m (A);flux (V.µs);v2 (V);i2 (A)</source>
        <translation>Zeit (µs);K (1 geschlossen, 0 offen);v1 (V);i1 (A);i_m (A);Fluss (V.µs);v2 (V);i2 (A)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Verdict : %1</source>
        <translation>Befund: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pourquoi : %1</source>
        <translation>Begründung: %1</translation>
    </message>
    <message>
        <location filename="../src/lab/Laboratory.cpp" line="+64"/>
        <source>Laboratoire : transformateur d&apos;impulsions</source>
        <translation>Labor: Impulsübertrager</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Le circuit et ses valeurs</source>
        <translation>Die Schaltung und ihre Werte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Point de départ :</source>
        <translation>&amp;Startpunkt:</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>par D &amp;seule</source>
        <translation>über D &amp;allein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>par D et &amp;Dz</source>
        <translation>über D und &amp;Dz</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Démagnétisation :</source>
        <translation>Entmagnetisierung:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Charge au secondaire : R à travers une diode</source>
        <translation>Sekundärseite &amp;belastet: R über eine Diode</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Réinitia&amp;liser</source>
        <translation>Zu&amp;rücksetzen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ouvrir un cas…</source>
        <translation>Fall öffnen…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ouvrir un cas enregistré (Ctrl+O)</source>
        <translation>Gespeicherten Fall öffnen (Strg+O)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enregistrer le cas…</source>
        <translation>Fall speichern…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enregistrer les valeurs dans un fichier (Ctrl+S)</source>
        <translation>Die Werte in einer Datei speichern (Strg+S)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Les oscillogrammes et leur tracé</source>
        <translation>Die Oszillogramme und ihre Darstellung</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Tracer pas à pas</source>
        <translation>Schritt&amp;weise zeichnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+299"/>
        <source>P&amp;ause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <location line="-297"/>
        <source>&amp;Un pas</source>
        <translation>&amp;Einzelschritt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tout trac&amp;er</source>
        <translation>Alles &amp;zeichnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Vitesse :</source>
        <translation>&amp;Tempo:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>× 1, celle du cours</source>
        <translation>× 1, wie im Kurs</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Co&amp;mparer</source>
        <translation>&amp;Vergleichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Garder le tracé précédent, plus pâle, sous le nouveau</source>
        <translation>Die vorige Kurve blasser unter der neuen behalten</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Le verdict, pourquoi, les chiffres</source>
        <translation>Befund, Begründung, Zahlen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Ctrl+I : lire le verdict, pourquoi, et tous les chiffres</source>
        <translation>Strg+I: Befund, Begründung und alle Zahlen vorlesen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Les exports</source>
        <translation>Die Exporte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>C&amp;opier les chiffres</source>
        <translation>Zahlen &amp;kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image P&amp;NG…</source>
        <translation>P&amp;NG-Bild…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image PNG (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image SV&amp;G…</source>
        <translation>SV&amp;G-Bild…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image SVG (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Éc&amp;hantillons CSV…</source>
        <translation>&amp;CSV-Abtastwerte…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tableau CSV (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Fermer le laboratoire</source>
        <translation>&amp;Labor schließen</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Valeurs du cas rétablies.</source>
        <translation>Werte des Falls wiederhergestellt.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Annulé.</source>
        <translation>Rückgängig gemacht.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Rétabli.</source>
        <translation>Wiederhergestellt.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> (modifié)</source>
        <translation> (geändert)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>un cas ouvert d&apos;un fichier</source>
        <translation>ein aus einer Datei geöffneter Fall</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Point de départ : %1</source>
        <translation>Startpunkt: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vitesse du tracé : %1</source>
        <translation>Zeichentempo: %1</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>Rep&amp;rendre</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Saturation à t = %1.</source>
        <translation>Sättigung bei t = %1.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Transformateur d&apos;impulsions : %1</source>
        <translation>Impulsübertrager: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>rien à écrire</source>
        <translation>nichts zu schreiben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enregistré : %1</source>
        <translation>Gespeichert: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossible d&apos;écrire « %1 » : %2.</source>
        <translation>„%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Chiffres copiés.</source>
        <translation>Zahlen kopiert.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>oscillogrammes</source>
        <translation>oszillogramme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enregistrer</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>cas</source>
        <translation>fall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enregistrer le cas</source>
        <translation>Fall speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+11"/>
        <source>Cas du laboratoire (*.txt)</source>
        <translation>Laborfälle (*.txt)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Ouvrir un cas</source>
        <translation>Fall öffnen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>« %1 » n&apos;est pas ouvert : %2. Les valeurs restent.</source>
        <translation>„%1“ wurde nicht geöffnet: %2. Die Werte bleiben.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cas ouvert : %1</source>
        <translation>Fall geöffnet: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Laboratoire, cas : %1. %2. À gauche le circuit et ses valeurs, à droite les oscillogrammes, le verdict et les chiffres ; Ctrl+I les lit.</source>
        <translation>Labor, Fall: %1. %2. Links die Schaltung und ihre Werte, rechts die Oszillogramme, der Befund und die Zahlen; Strg+I liest sie vor.</translation>
    </message>
    <message>
        <location filename="../src/lab/LabTexts.cpp" line="+47"/>
        <source>%1, %2, en %3</source>
        <translation>%1, %2, in %3</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>première</source>
        <translation>ersten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>deuxième</source>
        <translation>zweiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>troisième</source>
        <translation>dritten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quatrième</source>
        <translation>vierten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cinquième</source>
        <translation>fünften</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sixième</source>
        <translation>sechsten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>septième</source>
        <translation>siebten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>huitième</source>
        <translation>achten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>neuvième</source>
        <translation>neunten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dixième</source>
        <translation>zehnten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1e</source>
        <translation>%1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>démagnétisation complète à chaque période</source>
        <translation>vollständige Entmagnetisierung in jeder Periode</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>démagnétisation incomplète : le flux monte de période en période</source>
        <translation>unvollständige Entmagnetisierung: Der Fluss steigt von Periode zu Periode</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>saturation à la période %1, à t = %2</source>
        <translation>Sättigung in Periode %1, bei t = %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>aucune démagnétisation : %1 = 0, le courant magnétisant ne revient jamais à 0</source>
        <translation>keine Entmagnetisierung: %1 = 0, der Magnetisierungsstrom kehrt nie auf 0 zurück</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Chaque impulsion demande %1 V.µs au noyau, qui en supporte %2.</source>
        <translation>Jeder Impuls verlangt vom Kern %1 V.µs, er hält %2 aus.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>K ouvert, %1 = %2 ramène le courant magnétisant à 0 en %3, avant la fin des %4 où K reste ouvert : α = %5 ne dépasse pas αmax = %6.</source>
        <translation>Bei offenem K bringt %1 = %2 den Magnetisierungsstrom in %3 auf 0 zurück, vor dem Ende der %4, in denen K offen bleibt: α = %5 überschreitet αmax = %6 nicht.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>K ouvert, %1 = 0 : rien ne s&apos;oppose au courant magnétisant, qui ne décroît que par r.</source>
        <translation>Bei offenem K ist %1 = 0: Nichts wirkt dem Magnetisierungsstrom entgegen, er sinkt nur über r.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>K ouvert, %1 = %2 ne ramène pas le courant à 0 en %3 : il lui faudrait %4.</source>
        <translation>Bei offenem K bringt %1 = %2 den Strom in %3 nicht auf 0 zurück: Dafür wären %4 nötig.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Flux restant en fin de période : %1 V.µs</source>
        <translation>Restfluss am Periodenende: %1 V.µs</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, soit %1 V.µs de plus à chaque période</source>
        <translation>, also %1 V.µs mehr in jeder Periode</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Le flux atteint les %1 V.µs du transformateur à la période %2, à t = %3 : le noyau sature.</source>
        <translation>Der Fluss erreicht die %1 V.µs des Übertragers in Periode %2, bei t = %3: Der Kern geht in Sättigung.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Une seule impulsion sature le noyau : il faudrait un transformateur d&apos;au moins %1 V.µs, ou une impulsion plus courte.</source>
        <translation>Schon ein einziger Impuls bringt den Kern in Sättigung: Nötig wäre ein Übertrager mit mindestens %1 V.µs oder ein kürzerer Impuls.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Vz ≥ %1</source>
        <translation>Vz ≥ %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D et Dz, Vz ≥ %1</source>
        <translation>D und Dz, Vz ≥ %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>α ≤ %1</source>
        <translation>α ≤ %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Avec %1, le noyau se démagnétiserait à chaque période.</source>
        <translation>Mit %1 würde der Kern in jeder Periode entmagnetisiert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> ou </source>
        <translation> oder </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 %2, %3</source>
        <translation>%1 %2, %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>en hausse</source>
        <translation>steigend</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>en baisse</source>
        <translation>fallend</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>i1 crête</source>
        <translation>i1-Spitze</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>im crête</source>
        <translation>im-Spitze</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>démagnétisation en</source>
        <translation>Entmagnetisierung in</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>démagnétisation jamais achevée</source>
        <translation>Entmagnetisierung nie abgeschlossen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>E × t d&apos;une impulsion : %1 × %2 = %3 V.µs, pour %4 V.µs que le transformateur supporte</source>
        <translation>E × t eines Impulses: %1 × %2 = %3 V.µs, bei %4 V.µs, die der Übertrager aushält</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Démagnétisation : %1, pour %2 de K ouvert</source>
        <translation>Entmagnetisierung: %1, bei %2 mit offenem K</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Démagnétisation : jamais achevée, pour %1 de K ouvert</source>
        <translation>Entmagnetisierung: nie abgeschlossen, bei %1 mit offenem K</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Rapport cyclique maximal : αmax = %1 = %2, pour α = %3</source>
        <translation>Maximales Tastverhältnis: αmax = %1 = %2, bei α = %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rapport cyclique maximal : αmax = %1, trouvé par le modèle avec r (%2 = %3 sans r), pour α = %4</source>
        <translation>Maximales Tastverhältnis: αmax = %1, vom Modell mit r ermittelt (%2 = %3 ohne r), bei α = %4</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Énergie stockée en fin d&apos;impulsion : W = 1/2 × L × I² = %1 µJ</source>
        <translation>Gespeicherte Energie am Impulsende: W = 1/2 × L × I² = %1 µJ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tension aux bornes de K à son ouverture : E + %1 = %2</source>
        <translation>Spannung an K beim Öffnen: E + %1 = %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Courants : im jusqu&apos;à %1, i1 jusqu&apos;à %2</source>
        <translation>Ströme: im bis %1, i1 bis %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, i2 = %1 par secondaire</source>
        <translation>, i2 = %1 je Sekundärwicklung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> ; saturé, i1 jusqu&apos;à %1 (vers E / r = %2), que D prend à l&apos;ouverture de K</source>
        <translation> – gesättigt: i1 bis %1 (gegen E / r = %2), den D beim Öffnen von K übernimmt</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>Oscillogrammes sur %n période(s) de %1 : K fermé pendant %2, v1 = %3.</source>
        <translation>
            <numerusform>Oszillogramme über %n Periode der Dauer %1: K geschlossen während %2, v1 = %3.</numerusform>
            <numerusform>Oszillogramme über %n Perioden der Dauer %1: K geschlossen während %2, v1 = %3.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Le courant magnétisant monte jusqu&apos;à %1 pendant que K est fermé, puis revient à 0 en %2, avant que K ne se referme : le noyau se démagnétise à chaque période.</source>
        <translation>Der Magnetisierungsstrom steigt bei geschlossenem K bis %1 und kehrt dann in %2 auf 0 zurück, bevor K wieder schließt: Der Kern wird in jeder Periode entmagnetisiert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Le courant magnétisant ne revient pas à 0 pendant que K est ouvert : il part de plus haut à chaque période, sans atteindre la saturation sur les périodes tracées.</source>
        <translation>Der Magnetisierungsstrom kehrt bei offenem K nicht auf 0 zurück: Er startet in jeder Periode höher, ohne in den gezeichneten Perioden die Sättigung zu erreichen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Le noyau sature à la %1 période, à t = %2 : i1 monte brusquement jusqu&apos;à %3, le flux reste à %4 V.µs et v2 tombe à 0. À l&apos;ouverture de K, D prend ce courant.</source>
        <translation>Der Kern geht in der %1 Periode in Sättigung, bei t = %2: i1 steigt sprunghaft bis %3, der Fluss bleibt bei %4 V.µs, und v2 fällt auf 0. Beim Öffnen von K übernimmt D diesen Strom.</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Il sature encore dans %n autre(s) période(s).</source>
        <translation>
            <numerusform>In %n weiteren Periode geht er erneut in Sättigung.</numerusform>
            <numerusform>In %n weiteren Perioden geht er erneut in Sättigung.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rien ne s&apos;oppose au courant magnétisant quand K s&apos;ouvre (%1 = 0) : il ne décroît que par r, sans jamais revenir à 0.</source>
        <translation>Nichts wirkt dem Magnetisierungsstrom entgegen, wenn K öffnet (%1 = 0): Er sinkt nur über r, ohne je auf 0 zurückzukehren.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Chaque secondaire débite %1 dans sa charge pendant l&apos;impulsion.</source>
        <translation>Jede Sekundärwicklung liefert während des Impulses %1 in ihre Last.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>ce n&apos;est pas un cas du laboratoire (pas un texte, ou trop long)</source>
        <translation>das ist kein Laborfall (kein Text oder zu lang)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>une ligne qui n&apos;est pas de la forme « nom = valeur »</source>
        <translation>eine Zeile, die nicht die Form „Name = Wert“ hat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>« %1 » n&apos;est pas une valeur du laboratoire</source>
        <translation>„%1“ ist kein Wert des Labors</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>« %1 » est donné deux fois</source>
        <translation>„%1“ ist zweimal angegeben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>la valeur de « %1 » n&apos;est pas un nombre</source>
        <translation>der Wert von „%1“ ist keine Zahl</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>« %1 » s&apos;écrit en %2</source>
        <translation>„%1“ wird in %2 angegeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>« %1 » n&apos;a pas d&apos;unité</source>
        <translation>„%1“ hat keine Einheit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>« %1 » doit rester entre %2 et %3%4</source>
        <translation>„%1“ muss zwischen %2 und %3%4 liegen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>la valeur de « %1 » n&apos;est pas l&apos;un des choix du laboratoire</source>
        <translation>der Wert von „%1“ gehört nicht zu den Auswahlmöglichkeiten des Labors</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ligne %1 : %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <location filename="../src/lab/model/Bounds.cpp" line="+17"/>
        <source>source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tension de la source</source>
        <translation>Spannung der Quelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+26"/>
        <location line="+4"/>
        <location line="+8"/>
        <source>volts</source>
        <translation>Volt</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>période</source>
        <translation>Periode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>période de commutation</source>
        <translation>Schaltperiode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>microsecondes</source>
        <translation>Mikrosekunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rapport cyclique</source>
        <translation>Tastverhältnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>rapport cyclique, K fermé pendant α × T</source>
        <translation>Tastverhältnis, K geschlossen während α × T</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>inductance magnétisante</source>
        <translation>Hauptinduktivität</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>millihenrys</source>
        <translation>Millihenry</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>produit du transformateur</source>
        <translation>Produkt des Übertragers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>volts-microsecondes</source>
        <translation>Voltmikrosekunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>résistance du primaire</source>
        <translation>Widerstand der Primärwicklung</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+15"/>
        <source>ohms</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>rapport n2 / n1</source>
        <translation>Verhältnis n2 / n1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>rapport de transformation n2 / n1</source>
        <translation>Übersetzungsverhältnis n2 / n1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>seuil de D</source>
        <translation>Schwellspannung D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>seuil de la diode D</source>
        <translation>Schwellspannung der Diode D</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>tension de Dz</source>
        <translation>Z-Spannung Dz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tension de la diode Zener Dz</source>
        <translation>Z-Spannung der Z-Diode Dz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>charge par secondaire</source>
        <translation>Last je Sekundärwicklung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>charge de chaque secondaire</source>
        <translation>Last jeder Sekundärwicklung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>seuil de la charge</source>
        <translation>Schwellspannung der Last</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>seuil en série avec R (diode, gâchette)</source>
        <translation>Schwellspannung in Reihe mit R (Diode, Gate)</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>secondaires chargés</source>
        <translation>belastete Sekundärwicklungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>périodes tracées</source>
        <translation>gezeichnete Perioden</translation>
    </message>
    <message>
        <location filename="../src/lab/Oscillogram.cpp" line="+88"/>
        <source>fermé</source>
        <translation>geschlossen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ouvert</source>
        <translation>offen</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Oscillogrammes</source>
        <translation>Oszillogramme</translation>
    </message>
    <message>
        <location line="+68"/>
        <location line="+149"/>
        <source>t = %1 : %2</source>
        <translation>t = %1: %2</translation>
    </message>
    <message>
        <location line="-146"/>
        <source> ; précédent : %1</source>
        <translation> – vorher: %1</translation>
    </message>
    <message>
        <location line="+149"/>
        <source> (précédent : %1)</source>
        <translation> (vorher: %1)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>t (µs)</source>
        <translation>t (µs)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>actuel</source>
        <translation>aktuell</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>précédent (plus pâle)</source>
        <translation>vorher (blasser)</translation>
    </message>
    <message>
        <location line="+184"/>
        <source>Transformateur d&apos;impulsions : oscillogrammes</source>
        <translation>Impulsübertrager: Oszillogramme</translation>
    </message>
</context>
<context>
    <name>lab::Preset</name>
    <message>
        <location filename="../src/lab/model/Presets.cpp" line="+53"/>
        <source>Fonctionnement à vide</source>
        <translation>Leerlauf</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Démagnétisation par la diode D</source>
        <translation>Entmagnetisierung über die Diode D</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Démagnétisation par D et Dz</source>
        <translation>Entmagnetisierung über D und Dz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Démagnétisation incomplète</source>
        <translation>Unvollständige Entmagnetisierung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rapport cyclique 1/2 : Vd + Vz &gt; E</source>
        <translation>Tastverhältnis 1/2: Vd + Vz &gt; E</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fonctionnement en charge (m = 1, Vz = 2 × E)</source>
        <translation>Betrieb unter Last (m = 1, Vz = 2 × E)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Commande des thyristors (IT249)</source>
        <translation>Ansteuerung der Thyristoren (IT249)</translation>
    </message>
</context>
<context>
    <name>lab::ValueControl</name>
    <message>
        <location filename="../src/lab/ValueControl.cpp" line="+88"/>
        <source>%1 : %2</source>
        <extracomment>a value&apos;s label: its symbol, then what it is (&quot;E : tension d&apos;alimentation&quot;)</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1 : « %2 » n&apos;est pas un nombre ; %1 reste à %3.</source>
        <translation>%1: „%2“ ist keine Zahl; %1 bleibt bei %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 : %2 dépasse la plus grande valeur ; %1 ramené à %3.</source>
        <translation>%1: %2 überschreitet den größten Wert; %1 auf %3 begrenzt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 : %2 est sous la plus petite valeur ; %1 ramené à %3.</source>
        <translation>%1: %2 liegt unter dem kleinsten Wert; %1 auf %3 angehoben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 : %2 arrondi à %3.</source>
        <translation>%1: %2 auf %3 gerundet.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/app/Platform.cpp" line="-119"/>
        <location filename="../src/app/main.cpp" line="+35"/>
        <source>transformateur-impulsions : %1</source>
        <translation>transformateur-impulsions: %1</translation>
    </message>
    <message>
        <location filename="../src/app/main.cpp" line="+16"/>
        <source>« %1 » n&apos;est pas un fichier : les réglages ne sont ni lus ni gardés.</source>
        <translation>„%1“ ist keine Datei: Die Einstellungen werden weder gelesen noch gespeichert.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Fiche écrite : %1 (graine %2)
</source>
        <translation>Aufgabenblatt geschrieben: %1 (Startwert %2)
</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>le cours est déjà ouvert : il revient au premier plan.</source>
        <translation>der Kurs ist bereits geöffnet: Er kommt in den Vordergrund.</translation>
    </message>
</context>
<context>
    <name>pages::Aimant</name>
    <message>
        <location filename="../src/pages/Aimant.cpp" line="+11"/>
        <source>Modèle du circuit magnétique</source>
        <translation>Modell des Magnetkreises</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Courbe d&apos;aimantation</source>
        <translation>Magnetisierungskurve</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transformateur d&apos;impulsions</source>
        <translation>Impulsübertrager</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
</context>
<context>
    <name>pages::Applic</name>
    <message>
        <location filename="../src/pages/Applic.cpp" line="+15"/>
        <source>Explications relatives au montage</source>
        <translation>Erläuterungen zur Schaltung</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+18"/>
        <source>Calculs</source>
        <translation>Rechnung</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+11"/>
        <source>Oscillogrammes</source>
        <translation>Oszillogramme</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Détail du train d&apos;impulsions</source>
        <translation>Impulsfolge im Detail</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Voir le train d&apos;impulsions</source>
        <translation>Impulsfolge ansehen</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Vue du train d&apos;impulsions : les explications, la tension du secteur et le détail du train d&apos;impulsions.</source>
        <translation>Ansicht der Impulsfolge: die Erläuterungen, die Netzspannung und die Impulsfolge im Detail.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vue des calculs : le dimensionnement des composants du déclencheur.</source>
        <translation>Ansicht der Rechnung: die Auslegung der Bauteile der Zündschaltung.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vue des oscillogrammes du déclencheur.</source>
        <translation>Ansicht: Oszillogramme der Zündschaltung.</translation>
    </message>
</context>
<context>
    <name>pages::ChargeTi</name>
    <message>
        <location filename="../src/pages/ChargeTi.cpp" line="+10"/>
        <source>Schéma du montage</source>
        <translation>Schaltbild</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Courants en charge</source>
        <translation>Ströme unter Last</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exemple</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>Oscillogrammes</source>
        <translation>Oszillogramme</translation>
    </message>
</context>
<context>
    <name>pages::Convent</name>
    <message>
        <location filename="../src/pages/Convent.cpp" line="+10"/>
        <source>Transformateur d&apos;impulsion</source>
        <translation>Impulsübertrager</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Convention des bornes homologues</source>
        <translation>Kennzeichnung der Wicklungsanfänge</translation>
    </message>
</context>
<context>
    <name>pages::Demag</name>
    <message>
        <location filename="../src/pages/Demag.cpp" line="+26"/>
        <source>Courant magnétisant i1 en fonction du temps : rien n&apos;est encore tracé.</source>
        <translation>Magnetisierungsstrom i1 über der Zeit: noch nichts gezeichnet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tracé en cours : K est fermé, le courant i1 croît linéairement à partir de 0.</source>
        <translation>Wird gezeichnet: K ist geschlossen, der Strom i1 steigt linear von 0 an.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Le courant i1 a crû linéairement de 0 jusqu&apos;à I, atteint à l&apos;instant tI.</source>
        <translation>Der Strom i1 ist linear von 0 bis I gestiegen, erreicht im Zeitpunkt tI.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tracé en cours : K est ouvert, le courant i1 décroît à travers la diode D.</source>
        <translation>Wird gezeichnet: K ist offen, der Strom i1 fällt über die Diode D ab.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>En jaune, avec la diode D seule : K fermé, le courant i1 croît linéairement de 0 jusqu&apos;à I, atteint à l&apos;instant tI ; K ouvert, il décroît suivant i1 = I - Vd × (t - tI) / L, deux fois plus lentement qu&apos;il n&apos;a crû, et revient à 0 au bout d&apos;une durée double de celle de la montée.</source>
        <translation>In Gelb, nur mit der Diode D: Bei geschlossenem K steigt der Strom i1 linear von 0 bis I, erreicht im Zeitpunkt tI; bei offenem K fällt er nach i1 = I - Vd × (t - tI) / L halb so schnell, wie er gestiegen ist, und ist nach der doppelten Anstiegsdauer wieder bei 0.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>En rouge, le courant i1 a de nouveau crû de 0 jusqu&apos;à I ; en jaune, la décroissance lente par la diode D seule.</source>
        <translation>In Rot ist der Strom i1 erneut von 0 bis I gestiegen; in Gelb der langsame Abfall nur über die Diode D.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tracé en cours : K est ouvert, le courant i1 décroît à travers la diode D et la diode Zener Dz.</source>
        <translation>Wird gezeichnet: K ist offen, der Strom i1 fällt über die Diode D und die Z-Diode Dz ab.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Le courant i1 croît linéairement de 0 jusqu&apos;à I, atteint à l&apos;instant tI, puis décroît jusqu&apos;à 0. En jaune, par la diode D seule, suivant i1 = I - Vd × (t - tI) / L : la descente dure deux fois la montée. En rouge, par la diode D et la diode Zener Dz, suivant i1 = I - (Vd + Vz) × (t - tI) / L : la descente est aussi rapide que la montée, et la démagnétisation deux fois plus courte.</source>
        <translation>Der Strom i1 steigt linear von 0 bis I, erreicht im Zeitpunkt tI, und fällt dann bis 0. In Gelb, nur über die Diode D, nach i1 = I - Vd × (t - tI) / L: Der Abfall dauert doppelt so lange wie der Anstieg. In Rot, über die Diode D und die Z-Diode Dz, nach i1 = I - (Vd + Vz) × (t - tI) / L: Der Abfall ist so schnell wie der Anstieg und die Entmagnetisierung halb so lang.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Schéma du montage</source>
        <translation>Schaltbild</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Fermeture de K</source>
        <translation>Schließen von K</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Énergie accumulée</source>
        <translation>Energiespeicherung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Démagnétisation par la diode D</source>
        <translation>Entmagnetisierung über Diode D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Démagnétisation par la diode Zener</source>
        <translation>Entmagnetisierung über Z-Diode</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Fermer K</source>
        <translation>K schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ouvrir K</source>
        <translation>K öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Courant magnétisant</source>
        <translation>Magnetisierungsstrom</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Étiquette du courant I</source>
        <translation>Beschriftung Strom I</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>tI</source>
        <translation>tI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Étiquette de l&apos;instant tI</source>
        <translation>Beschriftung Zeitpunkt tI</translation>
    </message>
</context>
<context>
    <name>pages::Fonction</name>
    <message>
        <location filename="../src/pages/Fonction.cpp" line="+15"/>
        <source>Fonction du transformateur d&apos;impulsions</source>
        <translation>Funktion des Impulsübertragers</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Symbole d&apos;un thyristor</source>
        <translation>Symbol eines Thyristors</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Symbole d&apos;un triac</source>
        <translation>Symbol eines Triacs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Symbole d&apos;un transistor</source>
        <translation>Symbol eines Transistors</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Avantages</source>
        <translation>Vorteile</translation>
    </message>
</context>
<context>
    <name>pages::Incomp</name>
    <message>
        <location filename="../src/pages/Incomp.cpp" line="+44"/>
        <source>Zone des oscillogrammes de K, v1, i1, du flux et de v2 : le bouton Suite en lance le tracé.</source>
        <translation>Bereich der Oszillogramme von K, v1, i1, Fluss und v2: Die Schaltfläche Weiter startet das Zeichnen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tracé en cours des oscillogrammes de K, v1, i1, du flux et de v2, demi-période par demi-période, pendant sept demi-périodes T/2.</source>
        <translation>Die Oszillogramme von K, v1, i1, Fluss und v2 werden gezeichnet, Halbperiode für Halbperiode, über sieben Halbperioden T/2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Oscillogrammes sur sept demi-périodes T/2 : K est fermé pendant T/2, puis ouvert pendant T/2, alternativement, en commençant fermé. v1 vaut E quand K est fermé et -(Vd + Vz) quand il est ouvert ; v2 suit v1 : positive quand K est fermé, négative quand il est ouvert. Vd + Vz étant inférieur à E, i1 et le flux croissent pendant chaque fermeture mais ne redescendent pendant chaque ouverture que de la moitié de leur montée : i1 ne revient pas de I à 0 en T/2, et ils montent de période en période jusqu&apos;à la saturation, atteinte pendant la troisième fermeture. i1 bondit alors au courant de court-circuit du générateur, le flux reste à son maximum et v2 tombe à zéro. La saturation revient, plus tôt, à la quatrième fermeture : les deux premières impulsions de sortie v2, remplies en bleu, durent T/2, les deux dernières sont raccourcies.</source>
        <translation>Oszillogramme über sieben Halbperioden T/2: K ist abwechselnd T/2 geschlossen und T/2 offen, beginnend geschlossen. v1 ist E bei geschlossenem K und -(Vd + Vz) bei offenem; v2 folgt v1: positiv bei geschlossenem K, negativ bei offenem. Da Vd + Vz kleiner als E ist, steigen i1 und der Fluss bei jedem Schließen, fallen bei jedem Öffnen aber nur um die Hälfte ihres Anstiegs: i1 kehrt in T/2 nicht von I auf 0 zurück, und beide steigen von Periode zu Periode bis zur Sättigung, die beim dritten Schließen erreicht wird. i1 springt dann auf den Kurzschlussstrom des Generators, der Fluss bleibt auf seinem Maximum, und v2 fällt auf null. Die Sättigung kehrt beim vierten Schließen früher wieder: Die ersten beiden Ausgangsimpulse v2, blau gefüllt, dauern T/2, die letzten beiden sind verkürzt.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Oscillogrammes</source>
        <translation>Oszillogramme</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>Schéma du montage</source>
        <translation>Schaltbild</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Démagnétisation incomplète</source>
        <translation>Unvollständige Entmagnetisierung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Conclusion</source>
        <translation>Fazit</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Le tracé des oscillogrammes est terminé.</source>
        <translation>Die Oszillogramme sind fertig gezeichnet.</translation>
    </message>
</context>
<context>
    <name>pages::IncompModel</name>
    <message>
        <location filename="../src/pages/models/IncompModel.cpp" line="+78"/>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>v1</source>
        <translation>v1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>i1</source>
        <translation>i1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flux</source>
        <translation>Fluss</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>v2</source>
        <translation>v2</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+74"/>
        <source>fermé</source>
        <translation>zu</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>-(Vd+Vz)</source>
        <translation>-(Vd+Vz)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+55"/>
        <source>ouvert</source>
        <translation>offen</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>courant de court-circuit du générateur</source>
        <translation>Kurzschlussstrom des Generators</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>T/2</source>
        <translation>T/2</translation>
    </message>
</context>
<context>
    <name>pages::PasSat</name>
    <message>
        <location filename="../src/pages/PasSat.cpp" line="+10"/>
        <source>Transformateurs d&apos;impulsions</source>
        <translation>Impulsübertrager</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Règle de choix du transformateur</source>
        <translation>Regel zur Wahl des Übertragers</translation>
    </message>
</context>
<context>
    <name>pages::Produit</name>
    <message>
        <location filename="../src/pages/Produit.cpp" line="+13"/>
        <source>Produit E × t</source>
        <translation>Produkt E × t</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exemple</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Impulsion de 10 V</source>
        <translation>Impuls von 10 V</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Impulsion de 5 V</source>
        <translation>Impuls von 5 V</translation>
    </message>
</context>
<context>
    <name>pages::RappCyc</name>
    <message>
        <location filename="../src/pages/RappCyc.cpp" line="+10"/>
        <source>Transformateurs d&apos;impulsions</source>
        <translation>Impulsübertrager</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Règle du rapport cyclique</source>
        <translation>Regel zum Tastverhältnis</translation>
    </message>
</context>
<context>
    <name>pages::Variat</name>
    <message>
        <location filename="../src/pages/Variat.cpp" line="+10"/>
        <source>Variateurs de vitesse industriels pour moteurs électriques</source>
        <translation>Industrielle Drehzahlregler für Elektromotoren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Domaines d&apos;utilisation</source>
        <translation>Einsatzgebiete</translation>
    </message>
</context>
<context>
    <name>pages::Vide</name>
    <message>
        <location filename="../src/pages/Vide.cpp" line="+27"/>
        <source>Oscillogrammes de v1, v2 et i1 en fonction du temps, en cours de tracé.</source>
        <translation>Oszillogramme von v1, v2 und i1 über der Zeit, werden gezeichnet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>À l&apos;instant 0, la tension v1 passe de 0 à E et la tension v2 de 0 à (n2/n1) × E ; elles restent constantes jusqu&apos;à la fin du tracé. Pendant ce temps, le courant i1 croît linéairement à partir de 0 suivant i1 = (E / L) × t, une droite de pente E / L. Le tracé s&apos;arrête avant la saturation, que seul le texte décrit.</source>
        <translation>Im Zeitpunkt 0 springt die Spannung v1 von 0 auf E und die Spannung v2 von 0 auf (n2/n1) × E; beide bleiben bis zum Ende der Kurve konstant. Währenddessen steigt der Strom i1 linear von 0 an nach i1 = (E / L) × t, einer Geraden mit der Steigung E / L. Die Kurve endet vor der Sättigung, die nur der Text beschreibt.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Oscillogrammes</source>
        <translation>Oszillogramme</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transformateur d&apos;impulsions</source>
        <translation>Impulsübertrager</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Légende</source>
        <translation>Legende</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fonctionnement à vide</source>
        <translation>Leerlauf</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
</context>
<context>
    <name>shell::CoursePage</name>
    <message>
        <location filename="../src/shell/CoursePage.cpp" line="+63"/>
        <source>Quitter le programme</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page précédente</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tout recommencer</source>
        <translation>Von vorn beginnen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Page suivante</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Suite</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Les boutons de navigation sont affichés.</source>
        <translation>Navigationsschaltflächen werden angezeigt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tracé des oscillogrammes en cours…</source>
        <translation>Oszillogramme werden gezeichnet…</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+4"/>
        <source>%1 : %2</source>
        <extracomment>A text box told by a screen reader: its name, then its text.
----------
A picture told by a screen reader: its name, then its description.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>shell::Debut</name>
    <message>
        <location filename="../src/shell/Debut.cpp" line="+14"/>
        <source>Éditions Ferrite<byte value="xd"/>
14, allée des Bobinages<byte value="xd"/>
38000 Ferriville<byte value="xd"/>
Tél. : 01 23 45 67 89<byte value="xd"/>
Fax : 01 23 45 67 90</source>
        <translation>Éditions Ferrite<byte value="xd"/>
14, allée des Bobinages<byte value="xd"/>
38000 Ferriville<byte value="xd"/>
Tel.: 01 23 45 67 89<byte value="xd"/>
Fax: 01 23 45 67 90</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Coordonnées de l&apos;éditeur</source>
        <translation>Kontaktdaten des Verlags</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Titre du cours</source>
        <translation>Kurstitel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transformateur <byte value="xd"/>
d&apos;impulsions<byte value="xd"/>
</source>
        <translation>Der <byte value="xd"/>
Impulsübertrager<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>shell::FinProg</name>
    <message>
        <location filename="../src/shell/FinProg.cpp" line="+15"/>
        <source>Transformateurs d&apos;impulsions</source>
        <translation>Impulsübertrager</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Coordonnées de l&apos;éditeur</source>
        <translation>Kontaktdaten des Verlags</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auteur et collection</source>
        <translation>Autor und Reihe</translation>
    </message>
</context>
<context>
    <name>shell::PageTitle</name>
    <message>
        <location filename="../src/shell/PageTable.h" line="+21"/>
        <source>Transformateur d&apos;impulsions</source>
        <translation>Impulsübertrager</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fonction d&apos;un transformateur d&apos;impulsions</source>
        <translation>Funktion eines Impulsübertragers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convention</source>
        <translation>Konvention</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Courbe d&apos;aimantation</source>
        <translation>Magnetisierungskurve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fonctionnement à vide</source>
        <translation>Leerlauf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produit  E . t</source>
        <translation>Produkt  E . t</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choix d&apos;un transformateur d&apos;impulsions</source>
        <translation>Wahl eines Impulsübertragers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Démagnétisation</source>
        <translation>Entmagnetisierung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Démagnétisation incomplète</source>
        <translation>Unvollständige Entmagnetisierung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rapport cyclique</source>
        <translation>Tastverhältnis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fonctionnement en charge</source>
        <translation>Betrieb unter Last</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application:  Déclencheur de Pont mixte monophasé</source>
        <translation>Anwendung:  Zündschaltung halbgesteuerter B2-Brücken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Domaines d&apos;utilisation des transformateurs d&apos;impulsions</source>
        <translation>Einsatzgebiete von Impulsübertragern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auteur</source>
        <translation>Autor</translation>
    </message>
</context>
<context>
    <name>text::CourseText</name>
    <message>
        <location filename="../src/text/CourseText.cpp" line="+53"/>
        <source>n1: nombre de spires du primaire</source>
        <translation>n1: Windungszahl der Primärwicklung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>n2: nombre de spires du secondaire</source>
        <translation>n2: Windungszahl der Sekundärwicklung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>L: inductance principale</source>
        <translation>L: Hauptinduktivität</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Le secondaire étant déconnecté (i2=0), on applique au primaire un échelon de tension d&apos;amplitude  E : le transformateur se réduit alors à une inductance de valeur  L .</source>
        <translation>Im Leerlauf (i2=0) wird an die Primärwicklung ein Spannungssprung der Höhe  E  gelegt: Der Übertrager wirkt dann nur noch als Induktivität  L .</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>t    =&gt;    le courant  i1  croît linéairement.</source>
        <translation>t    =&gt;    der Strom  i1  steigt linear an.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cette variation du courant  i1  produit une variation du flux, d&apos;où l&apos;apparition d&apos;une tension au secondaire: </source>
        <translation>Diese Änderung des Stroms  i1  ändert den Fluss; so entsteht an der Sekundärwicklung die Spannung: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Le circuit magnétique d&apos;un transformateur d&apos;impulsions peut être modélisé par la caractéristique suivante:</source>
        <translation>Der Magnetkreis eines Impulsübertragers lässt sich durch folgende Kennlinie modellieren:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lorsque le courant magnétisant atteint la valeur Im, le circuit magnétique est saturé: le flux reste constant et la tension secondaire  v2  est donc nulle, puisque le flux ne varie plus.</source>
        <translation>Erreicht der Magnetisierungsstrom den Wert Im, ist der Magnetkreis gesättigt: Der Fluss bleibt konstant, und die Sekundärspannung  v2  ist null, da sich der Fluss nicht mehr ändert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Il faut donc éviter la saturation du circuit magnétique pour que le signal soit transmis intégralement.</source>
        <translation>Die Sättigung des Magnetkreises ist also zu vermeiden, damit das Signal vollständig übertragen wird.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Le cercle plein indique les bornes homologues du transformateur:</source>
        <translation>Der ausgefüllte Punkt zeigt die Wicklungsanfänge des Übertragers:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lorsque la tension  v1  est positive,</source>
        <translation>wenn die Spannung  v1  positiv ist,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>le courant  i1  est rentrant,</source>
        <translation>fließt der Strom  i1  hinein,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>le courant  i2  est sortant,</source>
        <translation>fließt der Strom  i2  heraus,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>la tension  v2  est positive.</source>
        <translation>ist die Spannung  v2  positiv.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>une impulsion d&apos;amplitude  10V  et de durée  10µs</source>
        <translation>einen Impuls mit  10V  Amplitude und  10µs  Dauer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>une impulsion d&apos;amplitude  5V  et de durée  20µs</source>
        <translation>einen Impuls mit  5V  Amplitude und  20µs  Dauer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le courant magnétisant est régi par l&apos;équation: </source>
        <translation>Für den Magnetisierungsstrom gilt die Gleichung: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>La valeur de  L  est donnée par le constructeur du transformateur d&apos;impulsions. Elle dépend de la nature du matériau ferromagnétique et du bobinage. La valeur  Im  de  i  qui sature le circuit magnétique est atteinte d&apos;autant plus vite que le terme  </source>
        <translation>Den Wert von  L  gibt der Hersteller des Übertragers an. Er hängt vom ferromagnetischen Werkstoff und von der Wicklung ab. Der Wert  Im  von  i, bei dem der Magnetkreis in Sättigung geht, wird umso schneller erreicht, je größer  </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>t  est grand: le produit  E</source>
        <translation>t  ist: Das Produkt  E</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>t  caractérise la plus grande surface d&apos;impulsion transmissible au secondaire. </source>
        <translation>t  kennzeichnet die größte auf die Sekundärseite übertragbare Impulsfläche. </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Par exemple, un transformateur dont le produit   </source>
        <translation>Zum Beispiel kann ein Übertrager mit dem Produkt   </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>t = 100 V.µs   peut transmettre:</source>
        <translation>t = 100 V.µs   übertragen:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Si l&apos;échelon de tension a une durée trop importante, le courant  i1  atteint la valeur  Im  et sature le circuit magnétique: i1  augmente alors brusquement, son amplitude n&apos;étant plus limitée que par la résistance de l&apos;enroulement primaire et par la puissance du générateur qui fournit  E ; la tension  v2  devient nulle.</source>
        <translation>Liegt  E  zu lange an, erreicht der Strom  i1  den Wert  Im  und treibt den Magnetkreis in die Sättigung: i1  steigt dann sprunghaft an und wird nur noch durch den Widerstand der Primärwicklung und die Leistung des Generators (der  E  liefert) begrenzt; die Spannung  v2  wird null.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Le transformateur d&apos;impulsions permet la transmission d&apos;un signal, tout en assurant un bon isolement galvanique entre le primaire et le secondaire.</source>
        <translation>Der Impulsübertrager ermöglicht die Übertragung eines Signals und sorgt dabei für eine gute galvanische Trennung zwischen Primär- und Sekundärseite.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Il est principalement utilisé pour la commande des</source>
        <translation>Er dient vor allem zur Ansteuerung von</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1               %2               %3</source>
        <translation>%1             %2             %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thyristors,</source>
        <translation>Thyristoren,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Triacs,</source>
        <translation>Triacs,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transistors.</source>
        <translation>Transistoren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ses avantages sont les suivants:</source>
        <translation>Seine Vorteile sind:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>	- fréquence de fonctionnement élevée,</source>
        <translation>	- hohe Betriebsfrequenz,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>	- courant de sortie important,</source>
        <translation>	- hoher Ausgangsstrom,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>	- bonne tenue en tension,</source>
        <translation>	- hohe Spannungsfestigkeit,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>	- simplicité de mise en oeuvre.</source>
        <translation>	- einfacher Einsatz.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pour ne pas saturer le circuit magnétique,</source>
        <translation>Damit der Magnetkreis nicht in Sättigung geht,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>il faut choisir un transformateur d&apos;impulsions</source>
        <translation>ist ein Impulsübertrager zu wählen,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dont le produit  </source>
        <translation>dessen Produkt  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>soit supérieur à la surface maximale</source>
        <translation>größer ist als die maximale Fläche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>de l&apos;impulsion à transmettre !</source>
        <translation>des zu übertragenden Impulses!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lorsque K se ferme, le courant  i1  croît.</source>
        <translation>Wenn K schließt, steigt der Strom  i1  an.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quand il atteint la valeur  I  , l&apos;énergie accumulée dans le circuit magnétique vaut:</source>
        <translation>Erreicht er den Wert  I  , so beträgt die im Magnetkreis gespeicherte Energie:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>I ² . A cet instant  K  s&apos;ouvre.</source>
        <translation>I ² . In diesem Moment öffnet  K .</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>L&apos;énergie s&apos;évacue à travers la diode  D  et le courant  i1  décroît suivant la loi:</source>
        <translation>Die Energie wird über die Diode  D  abgebaut, und der Strom  i1  fällt nach dem Gesetz:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>C&apos;est la phase de démagnétisation du circuit magnétique.</source>
        <translation>Das ist die Entmagnetisierungsphase des Magnetkreises.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pour accélérer la démagnétisation, on ajoute une diode Zener  Dz  en série avec la diode  D .</source>
        <translation>Zur schnelleren Entmagnetisierung schaltet man eine Z-Diode  Dz  in Reihe mit  D .</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>L&apos;équation du courant devient:</source>
        <translation>Die Stromgleichung lautet dann:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>L&apos;interrupteur  K  est fermé pendant la durée  T/2, ouvert pendant la même durée, puis refermé...</source>
        <translation>Der Schalter  K  ist für die Dauer  T/2  geschlossen, ebenso lange offen, dann wieder geschlossen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Si le terme  Vd + Vz  est inférieur à  E , la démagnétisation est incomplète car  i1  ne peut décroître</source>
        <translation>Ist der Term  Vd + Vz  kleiner als  E , so ist die Entmagnetisierung unvollständig, denn  i1  kann nicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>de  I  à  0  pendant la durée  T/2.</source>
        <translation>in  T/2  von  I  auf  0  abfallen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Les impulsions de sortie sont raccourcies !</source>
        <translation>Die Ausgangsimpulse werden verkürzt!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dans le cas d&apos;un train d&apos;impulsions</source>
        <translation>Bei einer Impulsfolge</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>de rapport cyclique 1/2</source>
        <translation>mit Tastverhältnis 1/2 ist,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>et pour ne pas saturer le circuit magnétique,</source>
        <translation>damit der Magnetkreis nicht in Sättigung geht,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>il faut choisir une diode Zener</source>
        <translation>eine Z-Diode zu wählen,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dont la tension de seuil est telle</source>
        <translation>deren Z-Spannung so groß ist,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>que le terme  Vd+Vz  soit supérieur à  E .</source>
        <translation>dass  Vd+Vz  größer als  E  ist.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>i0  est le courant magnétisant.</source>
        <translation>i0  ist der Magnetisierungsstrom.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>n1  est le nombre de spires du primaire.</source>
        <translation>n1  ist die Windungszahl der Primärwicklung.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>n2  est le nombre de spires du secondaire.</source>
        <translation>n2  ist die Windungszahl der Sekundärwicklung.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>m  est le rapport de transformation: m = n2 / n1 </source>
        <translation>m  ist das Übersetzungsverhältnis: m = n2 / n1 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lorsque  K  est fermé:  </source>
        <translation>Ist  K  geschlossen:  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lorsque  K  est ouvert:  i1 = i0 (démagnétisation)</source>
        <translation>Ist  K  offen:  i1 = i0 (Entmagnetisierung)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dans le cas où  m = 1, les équations deviennent:</source>
        <translation>Im Fall  m = 1  lauten die Gleichungen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>K  fermé:  i1 = i0 + i2 </source>
        <translation>K  zu:  i1 = i0 + i2 </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>K  ouvert:  i1 = i0 </source>
        <translation>K  offen:  i1 = i0 </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exemple:</source>
        <translation>Beispiel:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>On néglige les tensions de seuil des diodes  D  et  Dr .</source>
        <translation>Man vernachlässigt die Schwellspannungen von  D  und  Dr .</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La diode Zener est choisie telle que</source>
        <translation>Die Z-Diode wird so gewählt, dass gilt:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le rapport de transformation est  m = 1 d&apos;où:</source>
        <translation>Mit dem Übersetzungsverhältnis  m = 1  folgt:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>v2 = v1  et  i1 = i0 + i2</source>
        <translation>v2 = v1  und  i1 = i0 + i2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Les transformateurs d&apos;impulsions sont des composants très utilisés dans les variateurs de vitesse pour moteurs électriques. Ils y assurent l&apos;isolement des signaux de commande des semi-conducteurs de puissance.</source>
        <translation>Impulsübertrager sind in Drehzahlreglern für Elektromotoren sehr verbreitete Bauteile. Sie sorgen dort für die galvanische Trennung der Ansteuersignale der Leistungshalbleiter.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>TRANSFORMATEUR  D&apos;IMPULSIONS V%1</source>
        <translation>IMPULSÜBERTRAGER V%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cours réalisé par les Éditions Ferrite, 1996-2026.</source>
        <translation>Kurs erstellt von den Éditions Ferrite, 1996-2026.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Du même auteur, dans la même collection:</source>
        <translation>Vom selben Autor in derselben Reihe:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>- Le hacheur série,</source>
        <translation>- Tiefsetzsteller,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Le redresseur commandé monophasé,</source>
        <translation>- Gesteuerter Einphasengleichrichter,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>- L&apos;onduleur autonome,</source>
        <translation>- Selbstgeführter Wechselrichter,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Le moteur à courant continu,</source>
        <translation>- Gleichstrommotor,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>- Le gradateur monophasé.</source>
        <translation>- Einphasen-Wechselstromsteller.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Explications relatives au montage:</source>
        <translation>Erläuterungen zur Schaltung:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le transformateur  Tr  est alimenté sous  15v  lorsque le transistor  H  est saturé. Le générateur d&apos;impulsions délivre un signal rectangulaire  vi  de rapport cyclique 1/2, d&apos;amplitude  10v  et de fréquence  25 KHz, synchronisé sur le secteur qui alimente le redresseur commandé  K1-K2-D1-D2, un pont mixte asymétrique. Après un retard réglable par rapport au passage à zéro de la tension du secteur, un train d&apos;impulsions est envoyé sur les gâchettes des thyristors  K1  et  K2 ; bien qu&apos;ils reçoivent la commande au même instant, chacun ne conduit que si sa tension anode-cathode est positive. Grâce à ses deux secondaires,  Tr  commande à partir du seul signal  vi  les thyristors  K1  et  K2, dont les cathodes ne sont pas au même potentiel. Lm  est une inductance de lissage du courant du moteur. </source>
        <translation>An  Tr  liegen  15v, wenn der Transistor  H  gesättigt ist. Der Impulsgenerator liefert ein Rechtecksignal  vi  mit Tastverhältnis 1/2, Amplitude  10v  und Frequenz  25 KHz, synchron zum Netz; dieses speist den gesteuerten Gleichrichter  K1-K2-D1-D2, eine unsymmetrisch halbgesteuerte Brücke. Nach einer einstellbaren Verzögerung gegenüber dem Nulldurchgang der Netzspannung wird eine Impulsfolge an die Gates der Thyristoren  K1  und  K2  gegeben; obwohl beide den Befehl gleichzeitig erhalten, leitet jeder nur bei positiver Anoden-Kathoden-Spannung. Dank seiner zwei Sekundärwicklungen steuert  Tr  mit dem einen Signal  vi  die Thyristoren  K1  und  K2  an, deren Kathoden nicht auf gleichem Potenzial liegen. Lm  ist eine Glättungsdrossel für den Motorstrom. </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Les thyristors  K1  et  K2  utilisés ont pour référence BTW66-400.</source>
        <translation>Die verwendeten Thyristoren  K1  und  K2  sind vom Typ BTW66-400.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le courant de gâchette continu nécessaire à leur amorçage est  Igt(max) = 50 mA.</source>
        <translation>Der zum Zünden nötige Gatestrom (Gleichstrom) beträgt  Igt(max) = 50 mA.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>La chute de tension cathode-gâchette est  Vgt(max) = 3V.</source>
        <translation>Der Spannungsabfall Gate-Kathode beträgt  Vgt(max) = 3V.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rappel:  vi  est un signal rectangulaire</source>
        <translation>Zur Erinnerung:  vi  ist ein Rechtecksignal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- d&apos;amplitude  10V,</source>
        <translation>- Amplitude  10V,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- de fréquence  25KHz,</source>
        <translation>- Frequenz  25KHz,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- de rapport cyclique  1/2.</source>
        <translation>- Tastverhältnis  1/2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Igt(max)  est le courant minimal continu qui garantit l&apos;amorçage du thyristor. Les impulsions de commande ayant un rapport cyclique de 1/2, l&apos;amplitude du courant de gâchette doit être au moins de  </source>
        <translation>Igt(max)  ist der minimale Gleichstrom, der das Zünden des Thyristors sicherstellt. Da die Steuerimpulse ein Tastverhältnis von 1/2 haben, beträgt die nötige Amplitude des Gatestroms mindestens  </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Avec une marge de sécurité de  50%, l&apos;amplitude du courant de gâchette est de  150mA  par thyristor.</source>
        <translation>Mit einem Sicherheitszuschlag von  50%  beträgt die Amplitude des Gatestroms  150mA  je Thyristor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Afin de réduire le courant au primaire de  Tr, et donc dans le transistor  H, on choisit un rapport de transformation  m = 1/2.</source>
        <translation>Um den Primärstrom von  Tr  und damit den Strom im Transistor  H  zu verringern, wählt man das Übersetzungsverhältnis  m = 1/2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>La durée d&apos;une impulsion est:  1 / (</source>
        <translation>Die Dauer eines Impulses ist:  1 / (</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  Le transformateur doit donc avoir un produit  </source>
        <translation>  Der Übertrager braucht also ein Produkt  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>t  supérieur à  15</source>
        <translation>t  größer als  15</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le transformateur d&apos;impulsions choisi a pour référence  IT249</source>
        <translation>Der gewählte Impulsübertrager ist vom Typ  IT249</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>et pour caractéristiques techniques: m=1/2,  E×t=330V.µs,  L=17mH ,  Ig(max)=250mA .</source>
        <translation>mit den technischen Daten: m=1/2,  E×t=330V.µs,  L=17mH ,  Ig(max)=250mA .</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>v1 = v2 = 15/2 = 7,5V.</source>
        <translation>v1 = v2 = 15/2 = 7,5V.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>En prenant une chute de tension de  1V  dans les diodes  Dg1  et  Dg2,</source>
        <translation>Mit einem Spannungsabfall von  1V  an den Dioden  Dg1  und  Dg2  folgt:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rg1 = Rg2 = (7,5 - 3 - 1) / 0,15 = 23,3 Ohms (valeur normalisée  22 Ohms / 0,5W).</source>
        <translation>Rg1 = Rg2 = (7,5 - 3 - 1) / 0,15 = 23,3 Ohm (Normwert  22 Ohm / 0,5W).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Le courant magnétisant maximal vaut:  </source>
        <translation>Der maximale Magnetisierungsstrom ist:  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0,00002 / 0,017 = 18 mA.</source>
        <translation>0,00002 / 0,017 = 18 mA.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le courant primaire  i1 = 150 + 18 = 168 mA  est porté à  200 mA  par marge de sécurité.</source>
        <translation>Der Primärstrom  i1 = 150 + 18 = 168 mA  wird mit Sicherheitszuschlag auf  200 mA  aufgerundet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>En utilisant un transistor de gain minimal  100  et de  Vbe(sat)=1V,</source>
        <translation>Mit einem Transistor der Mindestverstärkung  100  und  Vbe(sat)=1V  gilt:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rb = (10 - 1) / 0,002 = 4,5 K (valeur normalisée 3,9K).</source>
        <translation>Rb = (10 - 1) / 0,002 = 4,5 K (Normwert 3,9K).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>D, Dg1  et  Dg2  sont des diodes de commutation rapide  (1N4148).</source>
        <translation>D, Dg1  und  Dg2  sind schnelle Schaltdioden  (1N4148).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dz  (BZX55C)  a une tension de seuil de  18V  (&gt;15V pour démagnétisation complète).</source>
        <translation>Dz  (BZX55C)  hat eine Z-Spannung von  18V  (&gt;15V für vollständige Entmagnetisierung).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le transistor  H  (2N1711)  doit supporter une tension  Vce0 &gt; 15 + 18 + 1 = 34V.</source>
        <translation>Der Transistor  H  (2N1711)  muss eine Spannung  Vce0 &gt; 15 + 18 + 1 = 34V  aushalten.</translation>
    </message>
</context>
<context>
    <name>tk::Bell</name>
    <message>
        <location filename="../src/toolkit/Bell.cpp" line="+194"/>
        <source>Transformateur d&apos;impulsions</source>
        <translation>Impulsübertrager</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bip</source>
        <translation>Signalton</translation>
    </message>
</context>
<context>
    <name>tk::CaptionBar</name>
    <message>
        <location filename="../src/toolkit/CaptionBar.cpp" line="+23"/>
        <source>Barre de titre</source>
        <translation>Titelleiste</translation>
    </message>
</context>
<context>
    <name>tk::PageWindow</name>
    <message>
        <location filename="../src/toolkit/PageWindow.cpp" line="+110"/>
        <source> : tracé en cours…</source>
        <translation> – wird gezeichnet…</translation>
    </message>
</context>
<context>
    <name>tk::SideWindow</name>
    <message>
        <location filename="../src/toolkit/SideWindow.cpp" line="+122"/>
        <source>Plein écran.</source>
        <translation>Vollbild.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fin du plein écran.</source>
        <translation>Vollbild beendet.</translation>
    </message>
</context>
</TS>
