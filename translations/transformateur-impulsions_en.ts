<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr_FR">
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
        <translation>Sound off</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Bips inaudibles ici</source>
        <translation>Beeps inaudible</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>agrandit le cours, par pas de 25 % jusqu&apos;à 300 %, sans dépasser l&apos;écran</source>
        <translation>enlarges the course in steps of 25% up to 300%, without exceeding the screen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>réduit le cours, par pas de 25 % jusqu&apos;à 100 %</source>
        <translation>reduces the course in steps of 25% down to 100%</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>revient à 100 % et oublie l&apos;échelle gardée</source>
        <translation>returns to 100% and forgets the saved scale</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>plein écran, à la plus grande échelle ; de nouveau pour revenir</source>
        <translation>full screen, at the largest scale; again to return</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>suspend l&apos;animation de la page, puis la reprend</source>
        <translation>pauses the page&apos;s animation, then resumes it</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>liste des pages, pour aller à l&apos;une d&apos;elles, au laboratoire ou aux exercices</source>
        <translation>list of the pages, to go to one of them, to the laboratory or to the exercises</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>le laboratoire : on règle le circuit, le transformateur répond ; Échap rend la page laissée</source>
        <translation>the laboratory: you set the circuit, the transformer responds; Esc returns to the page you left</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>s&apos;exercer : des exercices dont le cours vérifie les réponses et explique les erreurs ; Échap rend la page laissée</source>
        <translation>practice: exercises whose answers the course checks and whose mistakes it explains; Esc returns to the page you left</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>coupe ou rétablit le son ; sans le son, chaque page porte la marque « Son coupé »</source>
        <translation>turns the sound off or back on; without sound, each page bears the mark “Sound off”</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>contraste élevé : les textes et les tracés plus foncés, bien lisibles au projecteur ; de nouveau pour les couleurs du cours</source>
        <translation>high contrast: darker texts and traces, easy to read on a projector; again for the course&apos;s colours</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>l&apos;aide des touches et des options</source>
        <translation>help on the keys and options</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Échelle : %1 %.</source>
        <translation>Scale: %1%.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Échelle : %1 %, la plus grande pour cet écran.</source>
        <translation>Scale: %1%, the largest for this screen.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Plein écran.</source>
        <translation>Full screen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fin du plein écran.</source>
        <translation>Full screen off.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>L&apos;animation reprend.</source>
        <translation>The animation resumes.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pause : l&apos;animation est suspendue.</source>
        <translation>Pause: the animation is suspended.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Pas de son ici : les bips du cours ne peuvent pas être entendus.</source>
        <translation>No sound here: the course&apos;s beeps cannot be heard.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Son rétabli.</source>
        <translation>Sound restored.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Son coupé.</source>
        <translation>Sound off.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Contraste élevé.</source>
        <translation>High contrast.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Couleurs du cours.</source>
        <translation>Course colours.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Aller à la page</source>
        <translation>Go to page</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Pages du cours :</source>
        <translation>Course &amp;pages:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pages du cours</source>
        <translation>Course pages</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Laboratoire</source>
        <translation>Laboratory</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&apos;exercer</source>
        <translation>Practice</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Page actuelle : %1</source>
        <translation>Current page: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Aller à cette page</source>
        <translation>Go to this page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Langue du cours : %1 (--langue fr, en, es ou de pour une autre)</source>
        <translation>Course language: %1 (--langue fr, en, es or de for another)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source> ou </source>
        <translation> or </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;h3&gt;Touches&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Keys&lt;/h3&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entrée, Échap, Tab</source>
        <translation>Enter, Esc, Tab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>le bouton qui a le focus ou le bouton par défaut, le bouton d&apos;annulation, le bouton suivant</source>
        <translation>the button that has the focus or the default button, the cancel button, the next button</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;h3&gt;Options de la ligne de commande&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Command-line options&lt;/h3&gt;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&lt;p&gt;L&apos;échelle, le son et le contraste choisis par les touches sont gardés pour la prochaine ouverture ; Ctrl+0 oublie l&apos;échelle.&lt;/p&gt;</source>
        <translation>&lt;p&gt;The scale, sound and contrast chosen with the keys are kept for the next start; Ctrl+0 forgets the scale.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;h3&gt;Maintenant&lt;/h3&gt;&lt;p&gt;Échelle : %1 % ; son : %2 ; contraste élevé : %3 ; langue : %4.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Now&lt;/h3&gt;&lt;p&gt;Scale: %1%; sound: %2; high contrast: %3; language: %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>en marche</source>
        <translation>on</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>coupé</source>
        <translation>off</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>oui</source>
        <translation>yes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>non</source>
        <translation>no</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Aide : touches et options</source>
        <translation>Help: keys and options</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="+76"/>
        <source>cas « %1 » refusé : %2</source>
        <translation>case “%1” refused: %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>ouvre le cours à l&apos;échelle N, de 1 à 3 (1,5 pour 150 %)</source>
        <translation>opens the course at scale N, from 1 to 3 (1.5 for 150%)</translation>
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
        <translation>opens the course at a page: its number, from 1 to %1, or its name (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>[FICHIER]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ouvre aussi le laboratoire, où l&apos;on règle le circuit et voit le transformateur répondre ; avec un FICHIER, sur le cas qu&apos;il contient</source>
        <translation>also opens the laboratory, where you set the circuit and see the transformer respond; with a FILE, on the case it holds</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ouvre aussi la fenêtre « S&apos;exercer », où le cours pose des exercices et vérifie les réponses</source>
        <translation>also opens the “Practice” window, where the course sets exercises and checks the answers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FICHIER.pdf</source>
        <translation>FILE.pdf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>écrit une fiche d&apos;exercices à imprimer, avec son corrigé en dernière page, sans ouvrir de fenêtre</source>
        <translation>writes an exercise sheet to print, with its answer key on the last page, without opening a window</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>tire les valeurs des exercices de la graine N (un entier) : la même graine, la même fiche ou la même série</source>
        <translation>draws the exercises&apos; values from the seed N (an integer): the same seed gives the same sheet or the same series</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>les exercices de la fiche ou de la série sur une idée du cours : %1 ; sans thème, tout le cours</source>
        <translation>the exercises of the sheet or series on one topic of the course: %1; without a topic, the whole course</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>le nombre d&apos;exercices de la fiche, de 1 à 30 (6 sans cette option)</source>
        <translation>the number of exercises on the sheet, from 1 to 30 (6 without this option)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>le cours en français, anglais, espagnol ou allemand ; sans cette option, dans la langue du bureau</source>
        <translation>the course in French, English, Spanish or German; without this option, in the desktop&apos;s language</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ouvre le cours sans les bips</source>
        <translation>opens the course without the beeps</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ouvre le cours en contraste élevé</source>
        <translation>opens the course in high contrast</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>affiche l&apos;aide des options et s&apos;arrête</source>
        <translation>shows the help on the options and stops</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>affiche la version et s&apos;arrête</source>
        <translation>shows the version and stops</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>argument inattendu « %1 »</source>
        <translation>unexpected argument “%1”</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+72"/>
        <source>l&apos;option « --%1 » attend une valeur</source>
        <translation>the option “--%1” needs a value</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>langue inconnue « %1 » : donnez fr, en, es ou de</source>
        <translation>unknown language “%1”: give fr, en, es or de</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>l&apos;option « --fiche » attend un nom de fichier</source>
        <translation>the option “--fiche” expects a file name</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>graine « %1 » impossible : donnez un entier de 0 à 4294967295</source>
        <translation>invalid seed “%1”: give an integer from 0 to 4294967295</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>thème inconnu « %1 » : donnez %2</source>
        <translation>unknown topic “%1”: give %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>nombre d&apos;exercices « %1 » impossible : de 1 à 30</source>
        <translation>invalid number of exercises “%1”: from 1 to 30</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+5"/>
        <source>l&apos;option « --labo » attend un nom de fichier</source>
        <translation>the option “--labo” expects a file name</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>l&apos;option « --%1 » ne prend pas de valeur</source>
        <translation>the option “--%1” takes no value</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>échelle « %1 » impossible : donnez un nombre de 1 à 3, comme 1,5</source>
        <translation>invalid scale “%1”: give a number from 1 to 3, such as 1.5</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>page inconnue « %1 » : donnez son numéro, de 1 à %2, ou son nom (%3)</source>
        <translation>unknown page “%1”: give its number, from 1 to %2, or its name (%3)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>l&apos;option « %1 » attend une valeur</source>
        <translation>the option “%1” needs a value</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>option inconnue « %1 »</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Usage : transformateur-impulsions [options]
Cours interactif sur le transformateur d&apos;impulsions.

Options :
</source>
        <translation>Usage: transformateur-impulsions [options]
Interactive course on the pulse transformer.

Options:
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>
Touches :
</source>
        <translation>
Keys:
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
Qt&apos;s options (-platform, -style, -reverse…) are accepted.
If the course is already open, it comes back to the front, at the page and
scale asked for.
</translation>
    </message>
</context>
<context>
    <name>app::Platform</name>
    <message>
        <location filename="../src/app/Platform.cpp" line="+64"/>
        <source>« %1 »</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>la plateforme graphique %1 n&apos;existe pas.
Choisissez-en une que Qt connaît, xcb (X11) ou wayland, par l&apos;option -platform ou la variable QT_QPA_PLATFORM.</source>
        <translation>the graphics platform %1 does not exist.
Choose one that Qt knows, xcb (X11) or wayland, with the option -platform or the variable QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>impossible de joindre le compositeur Wayland %1.
Vérifiez que la session Wayland est ouverte et que WAYLAND_DISPLAY et XDG_RUNTIME_DIR la désignent, ou lancez le cours sous X11 : -platform xcb</source>
        <translation>cannot reach the Wayland compositor %1.
Check that the Wayland session is open and that WAYLAND_DISPLAY and XDG_RUNTIME_DIR point to it, or start the course under X11: -platform xcb</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>aucun écran graphique (DISPLAY non défini).
Lancez le cours dans une session graphique, ou sous Xvfb avec : xvfb-run transformateur-impulsions</source>
        <translation>no graphical display (DISPLAY not set).
Start the course in a graphical session, or under Xvfb with: xvfb-run transformateur-impulsions</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>impossible d&apos;ouvrir l&apos;écran X %1.
Vérifiez que la session graphique est ouverte, que DISPLAY (ou -display) la désigne et qu&apos;elle vous est ouverte (XAUTHORITY), ou lancez le cours sous Xvfb : xvfb-run transformateur-impulsions</source>
        <translation>cannot open the X display %1.
Check that the graphical session is open, that DISPLAY (or -display) points to it and that it is open to you (XAUTHORITY), or start the course under Xvfb: xvfb-run transformateur-impulsions</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>impossible d&apos;ouvrir la plateforme graphique %1.
Vérifiez la session graphique, ou choisissez une autre plateforme par l&apos;option -platform : xcb (X11) ou wayland.</source>
        <translation>cannot open the graphics platform %1.
Check the graphical session, or choose another platform with the option -platform: xcb (X11) or wayland.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>QT_SCALE_FACTOR %1 ignoré : il faut un nombre de 0.5 à 4 ; pour agrandir le cours : --echelle.</source>
        <translation>QT_SCALE_FACTOR %1 ignored: a number from 0.5 to 4 is needed; to enlarge the course: --echelle.</translation>
    </message>
</context>
<context>
    <name>art::Drawing</name>
    <message>
        <location filename="../src/art/PlotOscillograms.cpp" line="+296"/>
        <source>train d&apos;impulsions</source>
        <translation>pulse train</translation>
    </message>
    <message>
        <location filename="../src/art/Plots.cpp" line="+60"/>
        <source>Flux</source>
        <translation>Flux</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Courant magnétisant</source>
        <translation>Magnetising current</translation>
    </message>
    <message>
        <location filename="../src/art/SchematicTrigger.cpp" line="+58"/>
        <source>Alimentation 15V
Générateur
d&apos;impulsions
synchronisé
sur le secteur</source>
        <translation>15V supply
Pulse
generator
synchronised
with the mains</translation>
    </message>
</context>
<context>
    <name>art::Picture</name>
    <message>
        <location filename="../src/art/Catalogue.h" line="+24"/>
        <source>Photographie de transformateurs d&apos;impulsions</source>
        <translation>Photograph of pulse transformers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photographie de trois transformateurs d&apos;impulsions en boîtiers différents : un modèle ouvert au bobinage apparent, un bloc moulé vert et un boîtier plat noir à longues broches ; en dessous, le symbole du transformateur à deux enroulements.</source>
        <translation>Photograph of three pulse transformers in different packages: an open model with its winding visible, a green moulded block and a flat black case with long pins; below, the symbol of the two-winding transformer.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Emblème de l&apos;éditeur</source>
        <translation>Publisher&apos;s emblem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emblème de l&apos;éditeur, dans un hexagone orange.</source>
        <translation>Publisher&apos;s emblem, in an orange hexagon.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Symbole d&apos;un thyristor</source>
        <translation>Thyristor symbol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbole du thyristor : une diode dont la cathode porte l&apos;électrode de commande, la gâchette.</source>
        <translation>Symbol of the thyristor: a diode whose cathode carries the control electrode, the gate.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Symbole d&apos;un triac</source>
        <translation>Triac symbol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbole du triac : deux thyristors montés tête-bêche avec une gâchette commune ; il conduit dans les deux sens.</source>
        <translation>Symbol of the triac: two thyristors connected in antiparallel with a common gate; it conducts in both directions.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Symbole d&apos;un transistor</source>
        <translation>Transistor symbol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbole du transistor NPN : la base à gauche, le collecteur en haut, l&apos;émetteur fléché en bas.</source>
        <translation>Symbol of the NPN transistor: the base on the left, the collector at the top, the emitter with its arrow at the bottom.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+31"/>
        <source>Transformateur d&apos;impulsions</source>
        <translation>Pulse transformer</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Transformateur à deux enroulements dont un point marque les bornes homologues : v1 et i1 entrant au primaire, i2 sortant et v2 au secondaire sont orientés vers ces bornes.</source>
        <translation>Two-winding transformer in which a dot marks the dotted terminals: v1 and i1 entering the primary, and i2 leaving and v2 at the secondary, are oriented towards these terminals.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Courbe d&apos;aimantation</source>
        <translation>Magnetisation curve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le flux croît proportionnellement au courant magnétisant jusqu&apos;à la valeur Im, puis reste constant : au-delà de Im, le circuit magnétique est saturé.</source>
        <translation>The flux rises in proportion to the magnetising current up to the value Im, then stays constant: beyond Im, the magnetic circuit is saturated.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Impulsion de 10 V</source>
        <translation>10 V pulse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impulsion rectangulaire de 10 V pendant 10 µs : son aire vaut 100 V.µs.</source>
        <translation>Rectangular pulse of 10 V for 10 µs: its area is 100 V.µs.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Impulsions de 10 V et de 5 V</source>
        <translation>10 V and 5 V pulses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deux impulsions de même aire, 100 V.µs : 10 V pendant 10 µs, et 5 V pendant 20 µs, deux fois plus longue et deux fois moins haute.</source>
        <translation>Two pulses of the same area, 100 V.µs: 10 V for 10 µs, and 5 V for 20 µs, twice as long and half as high.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Variateurs de vitesse</source>
        <translation>Variable-speed drives</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photographie de variateurs de vitesse industriels pour moteurs électriques, jaunes et gris, avec leurs claviers et afficheurs.</source>
        <translation>Photograph of industrial variable-speed drives for electric motors, yellow and grey, with their keypads and displays.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+54"/>
        <location line="+34"/>
        <source>Oscillogrammes</source>
        <translation>Oscillograms</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>Axes des oscillogrammes de v1, v2 et i1 en fonction du temps.</source>
        <translation>Axes of the oscillograms of v1, v2 and i1 versus time.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Transformateur à vide : le courant i1 entre au primaire sous la tension v1 ; le secondaire ouvert ne débite pas, i2 est nul, et présente la tension v2.</source>
        <translation>Transformer at no load: the current i1 enters the primary at the voltage v1; the open secondary delivers no current, i2 is zero, and shows the voltage v2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Courant magnétisant</source>
        <translation>Magnetising current</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Axes du courant magnétisant i1 en fonction du temps.</source>
        <translation>Axes of the magnetising current i1 versus time.</translation>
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
        <translation>Circuit diagram</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>La source E, l&apos;interrupteur K ouvert et la diode D en parallèle sur le primaire du transformateur : aucun courant ne circule.</source>
        <translation>The source E, the switch K open and the diode D across the transformer&apos;s primary: no current flows.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>K fermé : le courant i1 part de la source, traverse le primaire et revient par K ; la diode D est bloquée.</source>
        <translation>K closed: the current i1 leaves the source, flows through the primary and returns through K; the diode D is off.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>K vient de s&apos;ouvrir : le courant du primaire continue de circuler et se referme par la diode D, qui démagnétise le circuit magnétique.</source>
        <translation>K has just opened: the primary current keeps flowing and closes its loop through the diode D, which demagnetises the magnetic circuit.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>La source E, l&apos;interrupteur K ouvert, et la diode D en série avec la diode Zener Dz sur le primaire : aucun courant ne circule.</source>
        <translation>The source E, the switch K open, and the diode D in series with the Zener diode Dz across the primary: no current flows.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>K fermé : le courant i1 part de la source, traverse le primaire et revient par K ; les diodes D et Dz sont bloquées.</source>
        <translation>K closed: the current i1 leaves the source, flows through the primary and returns through K; the diodes D and Dz are off.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>K vient de s&apos;ouvrir : le courant du primaire se referme par la diode D et la diode Zener Dz, dont la tension Vd + Vz accélère la démagnétisation.</source>
        <translation>K has just opened: the primary current closes its loop through the diode D and the Zener diode Dz, whose voltage Vd + Vz speeds up the demagnetisation.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Transformateur en charge : la source E et l&apos;interrupteur K, dessiné ouvert, alimentent le primaire, sous la tension v1 et parcouru par le courant i1. En parallèle sur le primaire, la diode D, de tension Vd, en série avec la diode Zener Dz, de tension Vz, assure la démagnétisation. Le secondaire, sous la tension v2, débite le courant i2 dans la résistance R, de tension v, à travers la diode Dr.</source>
        <translation>Transformer on load: the source E and the switch K, drawn open, supply the primary, at the voltage v1 and carrying the current i1. Across the primary, the diode D, with voltage Vd, in series with the Zener diode Dz, with voltage Vz, provides the demagnetisation. The secondary, at the voltage v2, delivers the current i2 into the resistor R, with voltage v, through the diode Dr.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Oscillogrammes de l&apos;exemple sur deux périodes, de haut en bas v1 et v2, i1, i0, i2 et v ; K est fermé pendant la première moitié de chaque période. v1 et v2, égales puisque m = 1, valent E quand K est fermé, puis −Vz = −2 × E pendant la démagnétisation, qui ne dure que la moitié du temps de fermeture, un quart de période, puis sont nulles jusqu&apos;à la fermeture suivante. i0, le courant magnétisant, forme un triangle : il croît à partir de 0 pendant toute la fermeture, puis redescend à 0 deux fois plus vite pendant la démagnétisation. i2 et v sont constants quand K est fermé, v valant E, et nuls quand il est ouvert. i1 = i0 + i2 : à la fermeture, un échelon égal à i2, puis la croissance de i0 ; à l&apos;ouverture, i1 retombe à i0 et décroît avec lui jusqu&apos;à 0.</source>
        <translation>Oscillograms of the example over two periods, from top to bottom v1 and v2, i1, i0, i2 and v; K is closed during the first half of each period. v1 and v2, equal since m = 1, are E when K is closed, then −Vz = −2 × E during the demagnetisation, which lasts only half the closing time, a quarter of a period, then are zero until the next closing. i0, the magnetising current, forms a triangle: it rises from 0 throughout the closing, then falls back to 0 twice as fast during the demagnetisation. i2 and v are constant when K is closed, v being E, and zero when it is open. i1 = i0 + i2: at closing, a step equal to i2, then the rise of i0; at opening, i1 drops to i0 and falls with it to 0.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Schéma du déclencheur</source>
        <translation>Trigger circuit diagram</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Déclencheur du pont mixte. À gauche, le boîtier « Alimentation 15V, générateur d&apos;impulsions synchronisé sur le secteur » délivre vi, qui attaque la base du transistor H à travers la résistance Rb. L&apos;émetteur de H est à la masse ; son collecteur, parcouru par ic, sous la tension vce, est relié au bas du primaire du transformateur Tr, dont le haut est à l&apos;alimentation 15 V. Le primaire est parcouru par i sous la tension v ; en parallèle sur lui, la diode D, côté 15 V, en série avec la diode Zener Dz, côté collecteur, conduit le courant iz. Chacun des deux secondaires, de tensions v1 et v2, attaque la gâchette de son thyristor par une diode et une résistance en série, Dg1 et Rg1 pour K1, Dg2 et Rg2 pour K2, avec les courants de gâchette i1 et i2 et les tensions de gâchette vg1 et vg2 ; son autre borne va à la cathode. Les points des bornes homologues sont en haut du primaire et, sur chaque secondaire, du côté de la gâchette : les gâchettes sont commandées quand H conduit. À droite, le pont des thyristors K1 et K2 et des diodes D1 et D2, alimenté par la tension du secteur vr, fournit vm au moteur M en série avec l&apos;inductance de lissage Lm.</source>
        <translation>Trigger circuit of the half-controlled bridge. On the left, the box “15V supply, pulse generator synchronised with the mains” delivers vi, which drives the base of the transistor H through the resistor Rb. The emitter of H is grounded; its collector, carrying ic, at the voltage vce, is connected to the bottom of the primary of the transformer Tr, whose top is at the 15 V supply. The primary carries i at the voltage v; across it, the diode D, on the 15 V side, in series with the Zener diode Dz, on the collector side, conducts the current iz. Each of the two secondaries, with voltages v1 and v2, drives the gate of its thyristor through a diode and a resistor in series, Dg1 and Rg1 for K1, Dg2 and Rg2 for K2, with the gate currents i1 and i2 and the gate voltages vg1 and vg2; its other terminal goes to the cathode. The dots of the dotted terminals are at the top of the primary and, on each secondary, on the gate side: the gates are driven when H conducts. On the right, the bridge of the thyristors K1 and K2 and the diodes D1 and D2, supplied by the mains voltage vr, provides vm to the motor M in series with the smoothing inductor Lm.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Oscillogrammes du déclencheur sur deux périodes, chaque trace sur son axe de temps. À gauche, de haut en bas, les tensions. vi : des créneaux de 10 V, 20 µs d&apos;impulsion puis 20 µs à zéro. v : 15 V pendant l&apos;impulsion ; puis −(Vd + Vz) pendant la démagnétisation, plus courte que les 20 µs de pause puisque Vd + Vz dépasse 15 V ; puis zéro. v1 et v2 : 7,5 V pendant l&apos;impulsion, puis la moitié de la tension négative de v pendant la démagnétisation, m valant 1/2, puis zéro. vg1 et vg2 : environ 3 V, la tension Vgt, pendant l&apos;impulsion, nulles ensuite. vce : nulle pendant l&apos;impulsion, H étant saturé ; pendant la démagnétisation, le palier le plus haut, E + Vz + Vd = 15 + 18 + 1 = 34 V, d&apos;où Vce0 &gt; 34 V ; puis 15 V jusqu&apos;à l&apos;impulsion suivante. À droite, sous vi rappelé, les courants. i1 et i2 : 150 mA pendant l&apos;impulsion, nuls ensuite. i, le courant primaire, que les calculs notent i1 : un échelon de 150 mA qui croît jusqu&apos;à 150 + 18 = 168 mA à la fin de l&apos;impulsion, puis une petite queue qui décroît de 18 mA à 0 pendant la démagnétisation. iz : cette seule queue, le courant magnétisant qui s&apos;écoule par D et Dz. ic : égal à i pendant l&apos;impulsion, nul ensuite.</source>
        <translation>Oscillograms of the trigger circuit over two periods, each trace on its own time axis. On the left, from top to bottom, the voltages. vi: a 10 V square wave, 20 µs of pulse then 20 µs at zero. v: 15 V during the pulse; then −(Vd + Vz) during the demagnetisation, shorter than the 20 µs pause since Vd + Vz exceeds 15 V; then zero. v1 and v2: 7.5 V during the pulse, then half the negative voltage of v during the demagnetisation, m being 1/2, then zero. vg1 and vg2: about 3 V, the voltage Vgt, during the pulse, zero afterwards. vce: zero during the pulse, H being saturated; during the demagnetisation, the highest level, E + Vz + Vd = 15 + 18 + 1 = 34 V, hence Vce0 &gt; 34 V; then 15 V until the next pulse. On the right, below vi repeated, the currents. i1 and i2: 150 mA during the pulse, zero afterwards. i, the primary current, which the calculations call i1: a step of 150 mA that rises to 150 + 18 = 168 mA at the end of the pulse, then a small tail that falls from 18 mA to 0 during the demagnetisation. iz: this tail alone, the magnetising current flowing through D and Dz. ic: equal to i during the pulse, zero afterwards.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Tension du secteur et trains d&apos;impulsions</source>
        <translation>Mains voltage and pulse trains</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>En haut, la tension du secteur vr avec, à chaque demi-période, un train d&apos;impulsions envoyé à l&apos;instant d&apos;amorçage, après un retard réglable compté depuis le passage à zéro de vr ; en bas, la tension redressée du moteur vm, remplie pendant la conduction des thyristors, de l&apos;amorçage au passage à zéro suivant.</source>
        <translation>At the top, the mains voltage vr with, in each half-period, a pulse train sent at the firing instant, after an adjustable delay counted from the zero crossing of vr; at the bottom, the rectified motor voltage vm, filled in while the thyristors conduct, from firing to the next zero crossing.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Détail du train d&apos;impulsions</source>
        <translation>Detail of the pulse train</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Détail du train d&apos;impulsions, vu à la loupe : des impulsions rectangulaires dont la durée et l&apos;intervalle valent chacun T/2, soit 20 µs.</source>
        <translation>Detail of the pulse train, magnified: rectangular pulses whose duration and interval are each T/2, that is 20 µs.</translation>
    </message>
</context>
<context>
    <name>exercises::Exercise</name>
    <message>
        <location filename="../src/exercises/ExerciseTexts.cpp" line="+88"/>
        <source>Une source E = %1 est appliquée pendant t = %2 (K fermé pendant α = %3 d&apos;une période T = %4) au primaire d&apos;un transformateur d&apos;impulsions d&apos;inductance magnétisante L = %5 ; la résistance du primaire est négligeable.</source>
        <translation>A source E = %1 is applied for t = %2 (K closed for α = %3 of a period T = %4) to the primary of a pulse transformer with magnetising inductance L = %5; the resistance of the primary is negligible.</translation>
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
        <translation>E × t product of a pulse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>La plus longue impulsion</source>
        <translation>The longest pulse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Courant magnétisant en fin d&apos;impulsion</source>
        <translation>Magnetising current at the end of the pulse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Énergie stockée en fin d&apos;impulsion</source>
        <translation>Energy stored at the end of the pulse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Démagnétisation par la diode D</source>
        <translation>Demagnetisation via the diode D</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Démagnétisation par D et Dz</source>
        <translation>Demagnetisation via D and Dz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>La plus petite tension Zener</source>
        <translation>The smallest Zener voltage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le plus grand rapport cyclique</source>
        <translation>The largest duty cycle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Démagnétisation incomplète</source>
        <translation>Incomplete demagnetisation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Courant primaire en charge, K fermé</source>
        <translation>Primary current on load, K closed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Courant primaire en charge, K ouvert</source>
        <translation>Primary current on load, K open</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le déclencheur : les gâchettes</source>
        <translation>The trigger circuit: the gates</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le déclencheur : le transformateur</source>
        <translation>The trigger circuit: the transformer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le déclencheur : le transistor H</source>
        <translation>The trigger circuit: the transistor H</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Le produit E × t</source>
        <translation>The E × t product</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le courant magnétisant</source>
        <translation>The magnetising current</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>La démagnétisation</source>
        <translation>Demagnetisation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le rapport cyclique</source>
        <translation>The duty cycle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le fonctionnement en charge</source>
        <translation>Operation on load</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le déclencheur de l&apos;application</source>
        <translation>The application&apos;s trigger circuit</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Une source E = %1 est appliquée pendant t = %2 (K fermé pendant α = %3 d&apos;une période T = %4) au primaire d&apos;un transformateur d&apos;impulsions dont le produit E × t est de %5.</source>
        <translation>A source E = %1 is applied for t = %2 (K closed for α = %3 of a period T = %4) to the primary of a pulse transformer whose E × t product is %5.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Un transformateur d&apos;impulsions dont le produit E × t est de %1 est alimenté sous E = %2.</source>
        <translation>A pulse transformer whose E × t product is %1 is supplied with E = %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Quand K s&apos;ouvre, la diode D, de seuil Vd = %1, ramène le courant magnétisant à 0.</source>
        <translation>When K opens, the diode D, with threshold voltage Vd = %1, brings the magnetising current back to 0.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quand K s&apos;ouvre, la diode D (seuil Vd = %1) et la diode Zener Dz (Vz = %2) ramènent le courant magnétisant à 0.</source>
        <translation>When K opens, the diode D (threshold Vd = %1) and the Zener diode Dz (Vz = %2) bring the magnetising current back to 0.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Un transformateur d&apos;impulsions est commandé sous E = %1 avec un rapport cyclique α = %2 (période T = %3). Quand K s&apos;ouvre, la diode D (seuil Vd = %4) et une diode Zener Dz démagnétisent le noyau.</source>
        <translation>A pulse transformer is driven from E = %1 with a duty cycle α = %2 (period T = %3). When K opens, the diode D (threshold Vd = %4) and a Zener diode Dz demagnetise the core.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Un transformateur d&apos;impulsions est commandé sous E = %1 ; quand K s&apos;ouvre, la diode D (seuil Vd = %2) et la diode Zener Dz (Vz = %3) démagnétisent le noyau.</source>
        <translation>A pulse transformer is driven from E = %1; when K opens, the diode D (threshold Vd = %2) and the Zener diode Dz (Vz = %3) demagnetise the core.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sous E = %1, K est fermé la moitié de chaque période T = %2 (α = 0,5). Quand K s&apos;ouvre, D (Vd = %3) et Dz (Vz = %4) démagnétisent le noyau, dont le produit E × t est de %5. Le noyau part démagnétisé.</source>
        <translation>With E = %1, K is closed for half of each period T = %2 (α = 0.5). When K opens, D (Vd = %3) and Dz (Vz = %4) demagnetise the core, whose E × t product is %5. The core starts demagnetised.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Un transformateur d&apos;impulsions de rapport m = n2 / n1 = %1 alimente une charge. K est fermé : le courant magnétisant vaut i_m = %2 et le secondaire débite i2 = %3.</source>
        <translation>A pulse transformer with turns ratio m = n2 / n1 = %1 supplies a load. K is closed: the magnetising current is i_m = %2 and the secondary delivers i2 = %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Un transformateur d&apos;impulsions de rapport m = n2 / n1 = %1 alimente une charge à travers une diode. Juste avant l&apos;ouverture de K, le courant magnétisant vaut i_m = %2 et le secondaire débite i2 = %3. Quand K s&apos;ouvre, D et Dz (Vd + Vz = %4) démagnétisent le noyau.</source>
        <translation>A pulse transformer with turns ratio m = n2 / n1 = %1 supplies a load through a diode. Just before K opens, the magnetising current is i_m = %2 and the secondary delivers i2 = %3. When K opens, D and Dz (Vd + Vz = %4) demagnetise the core.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Le déclencheur de l&apos;application amorce deux thyristors par un transformateur d&apos;impulsions à deux secondaires, alimenté sous E = %1. Le courant de gâchette continu qui garantit l&apos;amorçage est Igt(max) = %2, sous Vgt(max) = %3 ; les impulsions ont un rapport cyclique de 1/2, et l&apos;on prend une marge de sécurité de %4. Chaque secondaire doit donner v2 = %5 ; la diode Dg en série avec la gâchette fait chuter %6.</source>
        <translation>The application&apos;s trigger circuit fires two thyristors through a pulse transformer with two secondaries, supplied with E = %1. The DC gate current that guarantees firing is Igt(max) = %2, at Vgt(max) = %3; the pulses have a duty cycle of 1/2, and a safety margin of %4 is taken. Each secondary must give v2 = %5; the diode Dg in series with the gate drops %6.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Le transformateur du déclencheur est alimenté sous E = %1 au rythme d&apos;un signal vi de fréquence %2 et de rapport cyclique 1/2. Son inductance magnétisante est L = %3 ; chacun de ses deux secondaires, de rapport m = %4, débite %5 dans la gâchette d&apos;un thyristor.</source>
        <translation>The trigger circuit&apos;s transformer is supplied with E = %1 at the rate of a signal vi of frequency %2 and duty cycle 1/2. Its magnetising inductance is L = %3; each of its two secondaries, with turns ratio m = %4, delivers %5 into the gate of a thyristor.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Le transistor H commute le primaire du transformateur, alimenté sous E = %1. Le courant primaire, arrondi par marge de sécurité, est de %2 ; H a un gain d&apos;au moins %3 et Vbe(sat) = %4, et vi a une amplitude de %5. Quand H se bloque, D (Vd = %6) et Dz (Vz = %7) démagnétisent le noyau.</source>
        <translation>The transistor H switches the primary of the transformer, supplied with E = %1. The primary current, rounded up as a safety margin, is %2; H has a gain of at least %3 and Vbe(sat) = %4, and vi has an amplitude of %5. When H turns off, D (Vd = %6) and Dz (Vz = %7) demagnetise the core.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Produit E × t de l&apos;impulsion</source>
        <translation>E × t product of the pulse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le transformateur sature-t-il ?</source>
        <translation>Does the transformer saturate?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Durée de la plus longue impulsion qu&apos;il transmet sans saturer</source>
        <translation>Duration of the longest pulse it transmits without saturating</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Courant magnétisant à la fin de l&apos;impulsion</source>
        <translation>Magnetising current at the end of the pulse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Énergie stockée dans le noyau à la fin de l&apos;impulsion</source>
        <translation>Energy stored in the core at the end of the pulse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Durée de la démagnétisation</source>
        <translation>Duration of the demagnetisation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Plus petite tension Vz qui démagnétise le noyau à chaque période</source>
        <translation>Smallest voltage Vz that demagnetises the core in every period</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Plus grand rapport cyclique α qui démagnétise encore à chaque période</source>
        <translation>Largest duty cycle α that still demagnetises in every period</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numéro de la période où le noyau sature</source>
        <translation>Number of the period in which the core saturates</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Courant i1 au primaire</source>
        <translation>Current i1 in the primary</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Courant i1 au primaire juste après l&apos;ouverture de K</source>
        <translation>Current i1 in the primary just after K opens</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Amplitude du courant de gâchette de chaque thyristor</source>
        <translation>Amplitude of the gate current of each thyristor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rapport de transformation m = n2 / n1</source>
        <translation>Turns ratio m = n2 / n1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Résistance Rg en série avec chaque gâchette</source>
        <translation>Resistance Rg in series with each gate</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Produit E × t que le transformateur doit supporter</source>
        <translation>E × t product the transformer must withstand</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Courant magnétisant maximal</source>
        <translation>Maximum magnetising current</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Courant primaire i1, K fermé</source>
        <translation>Primary current i1, K closed</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plus grande résistance de base Rb qui sature H</source>
        <translation>Largest base resistance Rb that saturates H</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tension que H doit supporter quand il se bloque</source>
        <translation>Voltage H must withstand when it turns off</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>à %1 % près</source>
        <translation>within %1%</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>oui</source>
        <translation>yes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>non</source>
        <translation>no</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>« 12 V »</source>
        <translation>“12 V”</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>« 4,5 V »</source>
        <translation>“4.5 V”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>une tension, en V</source>
        <translation>a voltage, in V</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>« 18 mA » ou « 0,018 A »</source>
        <translation>“18 mA” or “0.018 A”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>« 2,5 mA » ou « 0,0025 A »</source>
        <translation>“2.5 mA” or “0.0025 A”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>un courant, en A, mA ou µA</source>
        <translation>a current, in A, mA or µA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>« 12,5 µs »</source>
        <translation>“12.5 µs”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>« 3 ms »</source>
        <translation>“3 ms”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>une durée, en s, ms ou µs</source>
        <translation>a duration, in s, ms or µs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>« 5 µJ »</source>
        <translation>“5 µJ”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>« 0,2 mJ »</source>
        <translation>“0.2 mJ”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>une énergie, en J, mJ ou µJ</source>
        <translation>an energy, in J, mJ or µJ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>« 330 V.µs »</source>
        <translation>“330 V.µs”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>« 45 V.µs »</source>
        <translation>“45 V.µs”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>un produit E × t, en V.µs</source>
        <translation>an E × t product, in V.µs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>« 22 Ω » ou « 4,7 kΩ »</source>
        <translation>“22 Ω” or “4.7 kΩ”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>« 150 Ω » ou « 1,5 kΩ »</source>
        <translation>“150 Ω” or “1.5 kΩ”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>une résistance, en Ω ou kΩ (ou « ohms »)</source>
        <translation>a resistance, in Ω or kΩ (or “ohms”)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>« 0,33 » ou « 33 % »</source>
        <translation>“0.33” or “33%”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>« 0,8 » ou « 80 % »</source>
        <translation>“0.8” or “80%”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>un nombre sans unité</source>
        <translation>a number without a unit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>« 3 »</source>
        <translation>“3”</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>« 7 »</source>
        <translation>“7”</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>un nombre entier</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Écrivez une réponse, par exemple %1.</source>
        <translation>Write an answer, for example %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>La réponse commence par un nombre, par exemple %1.</source>
        <translation>The answer starts with a number, for example %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Écrivez un seul nombre, suivi de son unité, par exemple %1.</source>
        <translation>Write a single number, followed by its unit, for example %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unité inconnue : la réponse est %1.</source>
        <translation>Unknown unit: the answer is %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cette unité ne convient pas : la réponse est %1.</source>
        <translation>This unit does not fit: the answer is %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Précisez l&apos;unité, par exemple %1.</source>
        <translation>Give the unit, for example %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>La réponse est un nombre entier, par exemple %1.</source>
        <translation>The answer is a whole number, for example %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ce nombre est trop grand pour être la réponse.</source>
        <translation>This number is too large to be the answer.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Juste à une puissance de 10 près : vérifiez les unités (µs et s, mH et H, mA et A).</source>
        <translation>Right except for a power of 10: check the units (µs and s, mH and H, mA and A).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vous avez compté Vd seule : avec la diode Zener, la tension qui démagnétise le noyau est Vd + Vz.</source>
        <translation>You counted Vd alone: with the Zener diode, the voltage that demagnetises the core is Vd + Vz.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&apos;est Vd + Vz : la question demande Vz seule, il faut retirer Vd.</source>
        <translation>That is Vd + Vz: the question asks for Vz alone, so subtract Vd.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vous avez pris la période T pour la durée de l&apos;impulsion : K n&apos;est fermé que pendant α × T.</source>
        <translation>You took the period T for the duration of the pulse: K is closed only for α × T.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Vous avez inversé le rapport : m = n2 / n1 = v2 / v1, et non v1 / v2.</source>
        <translation>You inverted the ratio: m = n2 / n1 = v2 / v1, not v1 / v2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vous avez divisé i2 par m : ramené au primaire, le courant du secondaire est m × i2, avec m = n2 / n1.</source>
        <translation>You divided i2 by m: referred to the primary, the secondary current is m × i2, with m = n2 / n1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Il manque le facteur 1/2 : W = 1/2 × L × i².</source>
        <translation>The factor 1/2 is missing: W = 1/2 × L × i².</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C&apos;est la période d&apos;avant : le flux y approche du produit E × t sans l&apos;atteindre.</source>
        <translation>That is the period before: in it, the flux approaches the E × t product without reaching it.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&apos;est le courant quand K est fermé : à l&apos;ouverture, la diode du secondaire se bloque et la charge ne débite plus.</source>
        <translation>That is the current when K is closed: when K opens, the secondary&apos;s diode turns off and the load no longer draws current.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Les impulsions ne durent que la moitié du temps : pour apporter Igt en moyenne, leur amplitude doit valoir 2 × Igt.</source>
        <translation>The pulses last only half the time: to supply Igt on average, their amplitude must be 2 × Igt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Il manque la marge de sécurité.</source>
        <translation>The safety margin is missing.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Il manque une chute de tension dans la maille : celle d&apos;une diode.</source>
        <translation>A voltage drop in the loop is missing: that of a diode.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Il manque le courant magnétisant : le primaire le fournit en plus du courant des secondaires ramené au primaire.</source>
        <translation>The magnetising current is missing: the primary supplies it in addition to the secondaries&apos; current referred to the primary.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vous avez compté un seul secondaire : le transformateur en a deux, un par thyristor.</source>
        <translation>You counted a single secondary: the transformer has two, one per thyristor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vous avez pris le courant du collecteur pour celui de la base : Ib = i1 / β.</source>
        <translation>You took the collector current for the base current: Ib = i1 / β.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Il manque Vz : à l&apos;ouverture, le primaire porte −(Vd + Vz), qui s&apos;ajoute à E aux bornes de H.</source>
        <translation>Vz is missing: at turn-off, the primary carries −(Vd + Vz), which adds to E across H.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Le produit E × t d&apos;une impulsion est la tension multipliée par la durée de l&apos;impulsion, α × T.</source>
        <translation>The E × t product of a pulse is the voltage multiplied by the duration of the pulse, α × T.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le noyau sature si l&apos;impulsion demande plus que le produit E × t du transformateur.</source>
        <translation>The core saturates if the pulse demands more than the transformer&apos;s E × t product.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>L&apos;impulsion la plus longue demande exactement le produit E × t du transformateur : t = (E × t) / E.</source>
        <translation>The longest pulse demands exactly the transformer&apos;s E × t product: t = (E × t) / E.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sous une tension constante, le courant magnétisant croît en ligne droite : L di/dt = E.</source>
        <translation>Under a constant voltage, the magnetising current rises in a straight line: L di/dt = E.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calculez d&apos;abord le courant magnétisant, puis l&apos;énergie d&apos;une inductance : W = 1/2 × L × i².</source>
        <translation>First calculate the magnetising current, then the energy of an inductance: W = 1/2 × L × i².</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>K ouvert, le primaire voit −Vd : le courant décroît en ligne droite, L di/dt = −Vd, jusqu&apos;à 0.</source>
        <translation>With K open, the primary sees −Vd: the current falls in a straight line, L di/dt = −Vd, down to 0.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>K ouvert, le primaire voit −(Vd + Vz) : L di/dt = −(Vd + Vz).</source>
        <translation>With K open, the primary sees −(Vd + Vz): L di/dt = −(Vd + Vz).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>La démagnétisation doit tenir dans le temps où K est ouvert : E × α T ≤ (Vd + Vz) × (1 − α) T.</source>
        <translation>The demagnetisation must fit within the time K is open: E × α T ≤ (Vd + Vz) × (1 − α) T.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>À la limite, la démagnétisation dure tout le temps où K est ouvert : E × α T = (Vd + Vz) × (1 − α) T.</source>
        <translation>At the limit, the demagnetisation lasts the whole time K is open: E × α T = (Vd + Vz) × (1 − α) T.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comptez le flux restant à la fin de chaque période : ce qu&apos;apporte l&apos;impulsion, moins ce que retire l&apos;ouverture.</source>
        <translation>Count the flux remaining at the end of each period: what the pulse brings, minus what the opening removes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Le primaire fournit le courant magnétisant et le courant du secondaire ramené au primaire.</source>
        <translation>The primary supplies the magnetising current and the secondary current referred to the primary.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>À l&apos;ouverture, que devient le courant du secondaire ? Et le courant magnétisant ?</source>
        <translation>When K opens, what becomes of the secondary current? And of the magnetising current?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Igt(max) est un courant continu ; les impulsions ne durent que la moitié du temps. Puis ajoutez la marge.</source>
        <translation>Igt(max) is a DC current; the pulses last only half the time. Then add the margin.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>m = n2 / n1 = v2 / v1, et v1 = E quand H conduit.</source>
        <translation>m = n2 / n1 = v2 / v1, and v1 = E when H conducts.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dans la maille du secondaire : v2 = Rg × Ig + V_Dg + Vgt.</source>
        <translation>In the secondary loop: v2 = Rg × Ig + V_Dg + Vgt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Une impulsion dure la moitié de la période de vi : t = 1 / (2 f).</source>
        <translation>A pulse lasts half the period of vi: t = 1 / (2 f).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sous E constante, le courant magnétisant croît en ligne droite pendant l&apos;impulsion : i_m = E × t / L.</source>
        <translation>With E constant, the magnetising current rises in a straight line during the pulse: i_m = E × t / L.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Le primaire fournit le courant magnétisant et les courants des deux secondaires, ramenés au primaire par m.</source>
        <translation>The primary supplies the magnetising current and the currents of the two secondaries, referred to the primary by m.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>H doit rester saturé : Ib ≥ i1 / β, et Ib = (vi − Vbe) / Rb.</source>
        <translation>H must stay saturated: Ib ≥ i1 / β, and Ib = (vi − Vbe) / Rb.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quand H se bloque, D et Dz démagnétisent le noyau : le primaire porte −(Vd + Vz).</source>
        <translation>When H turns off, D and Dz demagnetise the core: the primary carries −(Vd + Vz).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Les impulsions durent la moitié du temps : leur amplitude doit valoir 2 × Igt(max) = 2 × %1 = %2.</source>
        <translation>The pulses last half the time: their amplitude must be 2 × Igt(max) = 2 × %1 = %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Avec la marge de %1 : Ig = %2 × (1 + %3) = %4</source>
        <translation>With the margin of %1: Ig = %2 × (1 + %3) = %4</translation>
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
        <translation>A pulse lasts t = 1 / (2 f) = 1 / (2 × %1) = %2.</translation>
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
        <translation>H stays saturated if Ib ≥ i1 / β = %1 / %2 = %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rb = (vi − Vbe) / Ib = (%1 − %2) / %3 = %4</source>
        <translation>Rb = (vi − Vbe) / Ib = (%1 − %2) / %3 = %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quand H se bloque, le primaire porte −(Vd + Vz) : H supporte E + Vz + Vd = %1 + %2 + %3 = %4</source>
        <translation>When H turns off, the primary carries −(Vd + Vz): H withstands E + Vz + Vd = %1 + %2 + %3 = %4</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>E × t = E × α × T = %1 × %2 = %3</source>
        <translation>E × t = E × α × T = %1 × %2 = %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>L&apos;impulsion demande %1 ; le transformateur en supporte %2.</source>
        <translation>The pulse demands %1; the transformer withstands %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 &gt; %2 : le noyau sature.</source>
        <translation>%1 &gt; %2: the core saturates.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 &lt; %2 : le noyau ne sature pas.</source>
        <translation>%1 &lt; %2: the core does not saturate.</translation>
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
        <translation>K open, L di/dt = −Vd: t = L × i_m / Vd = E × t / Vd = %1 × %2 / %3 = %4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>K ouvert, L di/dt = −(Vd + Vz) : t = L × i_m / (Vd + Vz) = E × t / (Vd + Vz) = %1 × %2 / %3 = %4</source>
        <translation>K open, L di/dt = −(Vd + Vz): t = L × i_m / (Vd + Vz) = E × t / (Vd + Vz) = %1 × %2 / %3 = %4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>La démagnétisation dure E × α T / (Vd + Vz) ; elle doit tenir dans (1 − α) T.</source>
        <translation>The demagnetisation lasts E × α T / (Vd + Vz); it must fit within (1 − α) T.</translation>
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
        <translation>At the limit, E × α T = (Vd + Vz) × (1 − α) T.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>α max = (Vd + Vz) / (E + Vd + Vz) = %1 / %2 = %3</source>
        <translation>α max = (Vd + Vz) / (E + Vd + Vz) = %1 / %2 = %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Chaque impulsion apporte E × α T = %1 ; l&apos;ouverture en retire (Vd + Vz) × (1 − α) T = %2.</source>
        <translation>Each pulse brings E × α T = %1; the opening removes (Vd + Vz) × (1 − α) T = %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Le flux restant croît de %1 à chaque période : à la fin de l&apos;impulsion de la période p, il vaut (p − 1) × %1 + %2.</source>
        <translation>The remaining flux grows by %1 each period: at the end of the pulse of period p, it is (p − 1) × %1 + %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Il atteint %1 pendant la période %2.</source>
        <translation>It reaches %1 during period %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>i1 = i_m + m × i2 = %1 + %2 × %3 = %4</source>
        <translation>i1 = i_m + m × i2 = %1 + %2 × %3 = %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>K ouvert, la diode du secondaire se bloque : i2 = 0.</source>
        <translation>K open, the secondary&apos;s diode turns off: i2 = 0.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le courant magnétisant continue dans le primaire, par D et Dz : i1 = i_m = %1</source>
        <translation>The magnetising current continues in the primary, through D and Dz: i1 = i_m = %1</translation>
    </message>
</context>
<context>
    <name>exercises::Practice</name>
    <message>
        <location filename="../src/exercises/Practice.cpp" line="+62"/>
        <source>S&apos;exercer : transformateur d&apos;impulsions</source>
        <translation>Practice: pulse transformer</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Thème :</source>
        <translation>&amp;Topic:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tout le cours</source>
        <translation>Whole course</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Nouvelle &amp;série</source>
        <translation>New &amp;series</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>&amp;Vérifier</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vérifier les réponses (Entrée dans un champ)</source>
        <translation>Check the answers (Enter in a field)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Indice</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sol&amp;ution</source>
        <translation>Sol&amp;ution</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exercice suiv&amp;ant</source>
        <translation>&amp;Next exercise</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Voir au &amp;laboratoire</source>
        <translation>See in the &amp;laboratory</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exercice %1 de la série</source>
        <translation>Exercise %1 of the series</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Fermer les exercices</source>
        <translation>Cl&amp;ose the exercises</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Nouvelle série de %1 exercices. %2</source>
        <translation>New series of %1 exercises. %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Thème : %1</source>
        <translation>Topic: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exercice %1 sur %2 : %3</source>
        <translation>Exercise %1 of %2: %3</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+4"/>
        <source>oui</source>
        <translation>yes</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source>non</source>
        <translation>no</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Une valeur est juste %1 ; un nombre seul est lu dans l&apos;unité demandée, et µ, m, k sont acceptés ; virgule ou point.</source>
        <translation>A value counts as right %1; a number alone is read in the unit asked for, and µ, m, k are accepted; decimal comma or point.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, ou </source>
        <translation>, or </translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1 réussis sur %2</source>
        <translation>%1 right out of %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Score : %1</source>
        <translation>Score: %1</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Choisissez oui ou non.</source>
        <translation>Choose yes or no.</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+40"/>
        <source>Réponse %1 : %2</source>
        <translation>Answer %1: %2</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Juste.</source>
        <translation>Right.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Réponse %1 : juste.</source>
        <translation>Answer %1: right.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pas tout à fait. %1</source>
        <translation>Not quite. %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ce n&apos;est pas la bonne réponse.</source>
        <translation>That is not the right answer.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Voici la solution :</source>
        <translation>Here is the solution:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Indice : %1</source>
        <translation>Hint: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Juste ! Voici le calcul :</source>
        <translation>Right! Here is the calculation:</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Indice pour la réponse %1 : %2</source>
        <translation>Hint for answer %1: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>La solution :</source>
        <translation>The solution:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Réponse %1 :</source>
        <translation>Answer %1:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Série terminée : %1. Voici une nouvelle série.</source>
        <translation>Series finished: %1. Here is a new series.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>S&apos;exercer. %1. %2. %3</source>
        <translation>Practice. %1. %2. %3</translation>
    </message>
</context>
<context>
    <name>exercises::Sheet</name>
    <message>
        <location filename="../src/exercises/Sheet.cpp" line="+79"/>
        <location line="+63"/>
        <source>Impossible d&apos;écrire « %1 » : %2</source>
        <translation>Cannot write “%1”: %2</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Transformateur d&apos;impulsions : exercices, série %1</source>
        <translation>Pulse transformer: exercises, series %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Impossible d&apos;écrire « %1 »</source>
        <translation>Cannot write “%1”</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tout le cours</source>
        <translation>Whole course</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transformateur d&apos;impulsions : exercices</source>
        <translation>Pulse transformer: exercises</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, série %2. Nom : ……………………………………</source>
        <translation>%1, series %2. Name: ……………………………………</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+20"/>
        <source>Exercice %1 : %2</source>
        <translation>Exercise %1: %2</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>    oui    non    (entourez)</source>
        <translation>    yes    no    (circle one)</translation>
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
        <translation>Answer key: %1, series %2</translation>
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
        <translation>Demagnetisation via D and Dz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Démagnétisation par D seule</source>
        <translation>Demagnetisation via D alone</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>temps (µs);K (1 fermé, 0 ouvert);v1 (V);i1 (A);i_m (A);flux (V.µs);v2 (V);i2 (A)</source>
        <translation>time (µs);K (1 closed, 0 open);v1 (V);i1 (A);i_m (A);flux (V.µs);v2 (V);i2 (A)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Verdict : %1</source>
        <translation>Verdict: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pourquoi : %1</source>
        <translation>Why: %1</translation>
    </message>
    <message>
        <location filename="../src/lab/Laboratory.cpp" line="+64"/>
        <source>Laboratoire : transformateur d&apos;impulsions</source>
        <translation>Laboratory: pulse transformer</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Le circuit et ses valeurs</source>
        <translation>The circuit and its values</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Point de départ :</source>
        <translation>&amp;Starting point:</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>par D &amp;seule</source>
        <translation>via D &amp;alone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>par D et &amp;Dz</source>
        <translation>via D and D&amp;z</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Démagnétisation :</source>
        <translation>Demagnetisation:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Charge au secondaire : R à travers une diode</source>
        <translation>&amp;Load on the secondary: R through a diode</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Réinitia&amp;liser</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ouvrir un cas…</source>
        <translation>Open a case…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ouvrir un cas enregistré (Ctrl+O)</source>
        <translation>Open a saved case (Ctrl+O)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enregistrer le cas…</source>
        <translation>Save the case…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enregistrer les valeurs dans un fichier (Ctrl+S)</source>
        <translation>Save the values to a file (Ctrl+S)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Les oscillogrammes et leur tracé</source>
        <translation>The oscillograms and their tracing</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Tracer pas à pas</source>
        <translation>&amp;Trace step by step</translation>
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
        <translation>&amp;One step</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tout trac&amp;er</source>
        <translation>Trac&amp;e all</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Vitesse :</source>
        <translation>Spee&amp;d:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>× 1, celle du cours</source>
        <translation>× 1, the course&apos;s own</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Co&amp;mparer</source>
        <translation>Co&amp;mpare</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Garder le tracé précédent, plus pâle, sous le nouveau</source>
        <translation>Keep the previous trace, paler, under the new one</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Le verdict, pourquoi, les chiffres</source>
        <translation>The verdict, why, the figures</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Ctrl+I : lire le verdict, pourquoi, et tous les chiffres</source>
        <translation>Ctrl+I: read the verdict, why, and all the figures</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Les exports</source>
        <translation>Exports</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>C&amp;opier les chiffres</source>
        <translation>Copy the &amp;figures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image P&amp;NG…</source>
        <translation>P&amp;NG image…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image SV&amp;G…</source>
        <translation>SV&amp;G image…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image SVG (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Éc&amp;hantillons CSV…</source>
        <translation>CS&amp;V samples…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tableau CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Fermer le laboratoire</source>
        <translation>&amp;Close the laboratory</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Valeurs du cas rétablies.</source>
        <translation>Case values restored.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Annulé.</source>
        <translation>Undone.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Rétabli.</source>
        <translation>Redone.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> (modifié)</source>
        <translation> (modified)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>un cas ouvert d&apos;un fichier</source>
        <translation>a case opened from a file</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Point de départ : %1</source>
        <translation>Starting point: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vitesse du tracé : %1</source>
        <translation>Trace speed: %1</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>Rep&amp;rendre</source>
        <translation>Res&amp;ume</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Saturation à t = %1.</source>
        <translation>Saturation at t = %1.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Transformateur d&apos;impulsions : %1</source>
        <translation>Pulse transformer: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>rien à écrire</source>
        <translation>nothing to write</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enregistré : %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossible d&apos;écrire « %1 » : %2.</source>
        <translation>Cannot write “%1”: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Chiffres copiés.</source>
        <translation>Figures copied.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>oscillogrammes</source>
        <translation>oscillograms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>cas</source>
        <translation>case</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enregistrer le cas</source>
        <translation>Save the case</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+11"/>
        <source>Cas du laboratoire (*.txt)</source>
        <translation>Laboratory cases (*.txt)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Ouvrir un cas</source>
        <translation>Open a case</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>« %1 » n&apos;est pas ouvert : %2. Les valeurs restent.</source>
        <translation>“%1” is not opened: %2. The values are kept.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cas ouvert : %1</source>
        <translation>Case opened: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Laboratoire, cas : %1. %2. À gauche le circuit et ses valeurs, à droite les oscillogrammes, le verdict et les chiffres ; Ctrl+I les lit.</source>
        <translation>Laboratory, case: %1. %2. On the left the circuit and its values, on the right the oscillograms, the verdict and the figures; Ctrl+I reads them.</translation>
    </message>
    <message>
        <location filename="../src/lab/LabTexts.cpp" line="+47"/>
        <source>%1, %2, en %3</source>
        <translation>%1, %2, in %3</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>première</source>
        <translation>1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>deuxième</source>
        <translation>2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>troisième</source>
        <translation>3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quatrième</source>
        <translation>4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cinquième</source>
        <translation>5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sixième</source>
        <translation>6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>septième</source>
        <translation>7</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>huitième</source>
        <translation>8</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>neuvième</source>
        <translation>9</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dixième</source>
        <translation>10</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1e</source>
        <translation>%1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>démagnétisation complète à chaque période</source>
        <translation>complete demagnetisation in every period</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>démagnétisation incomplète : le flux monte de période en période</source>
        <translation>incomplete demagnetisation: the flux climbs from period to period</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>saturation à la période %1, à t = %2</source>
        <translation>saturation in period %1, at t = %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>aucune démagnétisation : %1 = 0, le courant magnétisant ne revient jamais à 0</source>
        <translation>no demagnetisation: %1 = 0, the magnetising current never returns to 0</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Chaque impulsion demande %1 V.µs au noyau, qui en supporte %2.</source>
        <translation>Each pulse demands %1 V.µs of the core, which withstands %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>K ouvert, %1 = %2 ramène le courant magnétisant à 0 en %3, avant la fin des %4 où K reste ouvert : α = %5 ne dépasse pas αmax = %6.</source>
        <translation>With K open, %1 = %2 brings the magnetising current back to 0 in %3, before the end of the %4 during which K stays open: α = %5 does not exceed αmax = %6.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>K ouvert, %1 = 0 : rien ne s&apos;oppose au courant magnétisant, qui ne décroît que par r.</source>
        <translation>With K open, %1 = 0: nothing opposes the magnetising current, which decreases only through r.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>K ouvert, %1 = %2 ne ramène pas le courant à 0 en %3 : il lui faudrait %4.</source>
        <translation>With K open, %1 = %2 does not bring the current back to 0 in %3: it would need %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Flux restant en fin de période : %1 V.µs</source>
        <translation>Flux remaining at the end of each period: %1 V.µs</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, soit %1 V.µs de plus à chaque période</source>
        <translation>, i.e. %1 V.µs more each period</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Le flux atteint les %1 V.µs du transformateur à la période %2, à t = %3 : le noyau sature.</source>
        <translation>The flux reaches the transformer&apos;s %1 V.µs in period %2, at t = %3: the core saturates.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Une seule impulsion sature le noyau : il faudrait un transformateur d&apos;au moins %1 V.µs, ou une impulsion plus courte.</source>
        <translation>A single pulse saturates the core: it would take a transformer of at least %1 V.µs, or a shorter pulse.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Vz ≥ %1</source>
        <translation>Vz ≥ %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D et Dz, Vz ≥ %1</source>
        <translation>D and Dz, Vz ≥ %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>α ≤ %1</source>
        <translation>α ≤ %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Avec %1, le noyau se démagnétiserait à chaque période.</source>
        <translation>With %1, the core would be demagnetised in every period.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> ou </source>
        <translation> or </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 %2, %3</source>
        <translation>%1 %2, %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>en hausse</source>
        <translation>up</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>en baisse</source>
        <translation>down</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>i1 crête</source>
        <translation>i1 peak</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>im crête</source>
        <translation>im peak</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>démagnétisation en</source>
        <translation>demagnetisation in</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>démagnétisation jamais achevée</source>
        <translation>demagnetisation never completed</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>E × t d&apos;une impulsion : %1 × %2 = %3 V.µs, pour %4 V.µs que le transformateur supporte</source>
        <translation>E × t of a pulse: %1 × %2 = %3 V.µs, for %4 V.µs that the transformer withstands</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Démagnétisation : %1, pour %2 de K ouvert</source>
        <translation>Demagnetisation: %1, for %2 of K open</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Démagnétisation : jamais achevée, pour %1 de K ouvert</source>
        <translation>Demagnetisation: never completed, for %1 of K open</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Rapport cyclique maximal : αmax = %1 = %2, pour α = %3</source>
        <translation>Maximum duty cycle: αmax = %1 = %2, for α = %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rapport cyclique maximal : αmax = %1, trouvé par le modèle avec r (%2 = %3 sans r), pour α = %4</source>
        <translation>Maximum duty cycle: αmax = %1, found by the model with r (%2 = %3 without r), for α = %4</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Énergie stockée en fin d&apos;impulsion : W = 1/2 × L × I² = %1 µJ</source>
        <translation>Energy stored at the end of the pulse: W = 1/2 × L × I² = %1 µJ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tension aux bornes de K à son ouverture : E + %1 = %2</source>
        <translation>Voltage across K when it opens: E + %1 = %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Courants : im jusqu&apos;à %1, i1 jusqu&apos;à %2</source>
        <translation>Currents: im up to %1, i1 up to %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, i2 = %1 par secondaire</source>
        <translation>, i2 = %1 per secondary</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> ; saturé, i1 jusqu&apos;à %1 (vers E / r = %2), que D prend à l&apos;ouverture de K</source>
        <translation> and, when saturated, i1 up to %1 (towards E / r = %2), which D takes over when K opens</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>Oscillogrammes sur %n période(s) de %1 : K fermé pendant %2, v1 = %3.</source>
        <translation>
            <numerusform>Oscillograms over %n period of %1: K closed for %2, v1 = %3.</numerusform>
            <numerusform>Oscillograms over %n periods of %1: K closed for %2, v1 = %3.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Le courant magnétisant monte jusqu&apos;à %1 pendant que K est fermé, puis revient à 0 en %2, avant que K ne se referme : le noyau se démagnétise à chaque période.</source>
        <translation>The magnetising current rises to %1 while K is closed, then returns to 0 in %2, before K closes again: the core is demagnetised in every period.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Le courant magnétisant ne revient pas à 0 pendant que K est ouvert : il part de plus haut à chaque période, sans atteindre la saturation sur les périodes tracées.</source>
        <translation>The magnetising current does not return to 0 while K is open: it starts higher in each period, without reaching saturation over the periods traced.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Le noyau sature à la %1 période, à t = %2 : i1 monte brusquement jusqu&apos;à %3, le flux reste à %4 V.µs et v2 tombe à 0. À l&apos;ouverture de K, D prend ce courant.</source>
        <translation>The core saturates in period %1, at t = %2: i1 rises abruptly to %3, the flux stays at %4 V.µs and v2 drops to 0. When K opens, D takes over this current.</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Il sature encore dans %n autre(s) période(s).</source>
        <translation>
            <numerusform>It saturates again in %n more period.</numerusform>
            <numerusform>It saturates again in %n more periods.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rien ne s&apos;oppose au courant magnétisant quand K s&apos;ouvre (%1 = 0) : il ne décroît que par r, sans jamais revenir à 0.</source>
        <translation>Nothing opposes the magnetising current when K opens (%1 = 0): it decreases only through r, never returning to 0.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Chaque secondaire débite %1 dans sa charge pendant l&apos;impulsion.</source>
        <translation>Each secondary delivers %1 into its load during the pulse.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>ce n&apos;est pas un cas du laboratoire (pas un texte, ou trop long)</source>
        <translation>this is not a laboratory case (not a text, or too long)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>une ligne qui n&apos;est pas de la forme « nom = valeur »</source>
        <translation>a line that is not of the form “name = value”</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>« %1 » n&apos;est pas une valeur du laboratoire</source>
        <translation>“%1” is not a laboratory value</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>« %1 » est donné deux fois</source>
        <translation>“%1” is given twice</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>la valeur de « %1 » n&apos;est pas un nombre</source>
        <translation>the value of “%1” is not a number</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>« %1 » s&apos;écrit en %2</source>
        <translation>“%1” is written in %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>« %1 » n&apos;a pas d&apos;unité</source>
        <translation>“%1” has no unit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>« %1 » doit rester entre %2 et %3%4</source>
        <translation>“%1” must stay between %2 and %3%4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>la valeur de « %1 » n&apos;est pas l&apos;un des choix du laboratoire</source>
        <translation>the value of “%1” is not one of the laboratory&apos;s choices</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ligne %1 : %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <location filename="../src/lab/model/Bounds.cpp" line="+17"/>
        <source>source</source>
        <translation>source</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tension de la source</source>
        <translation>source voltage</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+26"/>
        <location line="+4"/>
        <location line="+8"/>
        <source>volts</source>
        <translation>volts</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>période</source>
        <translation>period</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>période de commutation</source>
        <translation>switching period</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>microsecondes</source>
        <translation>microseconds</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rapport cyclique</source>
        <translation>duty cycle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>rapport cyclique, K fermé pendant α × T</source>
        <translation>duty cycle, K closed for α × T</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>inductance magnétisante</source>
        <translation>magnetising inductance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>millihenrys</source>
        <translation>millihenries</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>produit du transformateur</source>
        <translation>transformer&apos;s E × t product</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>volts-microsecondes</source>
        <translation>volt-microseconds</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>résistance du primaire</source>
        <translation>primary resistance</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+15"/>
        <source>ohms</source>
        <translation>ohms</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>rapport n2 / n1</source>
        <translation>ratio n2 / n1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>rapport de transformation n2 / n1</source>
        <translation>turns ratio n2 / n1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>seuil de D</source>
        <translation>threshold of D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>seuil de la diode D</source>
        <translation>threshold voltage of the diode D</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>tension de Dz</source>
        <translation>voltage of Dz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tension de la diode Zener Dz</source>
        <translation>voltage of the Zener diode Dz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>charge par secondaire</source>
        <translation>load per secondary</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>charge de chaque secondaire</source>
        <translation>load of each secondary</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>seuil de la charge</source>
        <translation>threshold of the load</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>seuil en série avec R (diode, gâchette)</source>
        <translation>threshold in series with R (diode, gate)</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>secondaires chargés</source>
        <translation>loaded secondaries</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>périodes tracées</source>
        <translation>periods traced</translation>
    </message>
    <message>
        <location filename="../src/lab/Oscillogram.cpp" line="+88"/>
        <source>fermé</source>
        <translation>closed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ouvert</source>
        <translation>open</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Oscillogrammes</source>
        <translation>Oscillograms</translation>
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
        <translation> (previous: %1)</translation>
    </message>
    <message>
        <location line="+149"/>
        <source> (précédent : %1)</source>
        <translation> (previous: %1)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>t (µs)</source>
        <translation>t (µs)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>actuel</source>
        <translation>latest</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>précédent (plus pâle)</source>
        <translation>previous (paler)</translation>
    </message>
    <message>
        <location line="+184"/>
        <source>Transformateur d&apos;impulsions : oscillogrammes</source>
        <translation>Pulse transformer: oscillograms</translation>
    </message>
</context>
<context>
    <name>lab::Preset</name>
    <message>
        <location filename="../src/lab/model/Presets.cpp" line="+53"/>
        <source>Fonctionnement à vide</source>
        <translation>No-load operation</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Démagnétisation par la diode D</source>
        <translation>Demagnetisation via the diode D</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Démagnétisation par D et Dz</source>
        <translation>Demagnetisation via D and Dz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Démagnétisation incomplète</source>
        <translation>Incomplete demagnetisation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rapport cyclique 1/2 : Vd + Vz &gt; E</source>
        <translation>Duty cycle 1/2: Vd + Vz &gt; E</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fonctionnement en charge (m = 1, Vz = 2 × E)</source>
        <translation>Operation on load (m = 1, Vz = 2 × E)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Commande des thyristors (IT249)</source>
        <translation>Driving the thyristors (IT249)</translation>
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
        <translation>%1: “%2” is not a number; %1 stays at %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 : %2 dépasse la plus grande valeur ; %1 ramené à %3.</source>
        <translation>%1: %2 exceeds the largest value; %1 brought back to %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 : %2 est sous la plus petite valeur ; %1 ramené à %3.</source>
        <translation>%1: %2 is below the smallest value; %1 brought back to %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 : %2 arrondi à %3.</source>
        <translation>%1: %2 rounded to %3.</translation>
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
        <translation>“%1” is not a file: the settings are neither read nor kept.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Fiche écrite : %1 (graine %2)
</source>
        <translation>Sheet written: %1 (seed %2)
</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>le cours est déjà ouvert : il revient au premier plan.</source>
        <translation>the course is already open: it comes back to the front.</translation>
    </message>
</context>
<context>
    <name>pages::Aimant</name>
    <message>
        <location filename="../src/pages/Aimant.cpp" line="+11"/>
        <source>Modèle du circuit magnétique</source>
        <translation>Magnetic circuit model</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Courbe d&apos;aimantation</source>
        <translation>Magnetisation curve</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transformateur d&apos;impulsions</source>
        <translation>Pulse transformer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
</context>
<context>
    <name>pages::Applic</name>
    <message>
        <location filename="../src/pages/Applic.cpp" line="+15"/>
        <source>Explications relatives au montage</source>
        <translation>Explanation of the circuit</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+18"/>
        <source>Calculs</source>
        <translation>Calculations</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+11"/>
        <source>Oscillogrammes</source>
        <translation>Oscillograms</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Détail du train d&apos;impulsions</source>
        <translation>Detail of the pulse train</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Voir le train d&apos;impulsions</source>
        <translation>View the pulse train</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Vue du train d&apos;impulsions : les explications, la tension du secteur et le détail du train d&apos;impulsions.</source>
        <translation>Pulse train view: the explanation, the mains voltage and the detail of the pulse train.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vue des calculs : le dimensionnement des composants du déclencheur.</source>
        <translation>Calculations view: the sizing of the trigger circuit&apos;s components.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vue des oscillogrammes du déclencheur.</source>
        <translation>Oscillograms view of the trigger circuit.</translation>
    </message>
</context>
<context>
    <name>pages::ChargeTi</name>
    <message>
        <location filename="../src/pages/ChargeTi.cpp" line="+10"/>
        <source>Schéma du montage</source>
        <translation>Circuit diagram</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Courants en charge</source>
        <translation>Currents on load</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exemple</source>
        <translation>Example</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>Oscillogrammes</source>
        <translation>Oscillograms</translation>
    </message>
</context>
<context>
    <name>pages::Convent</name>
    <message>
        <location filename="../src/pages/Convent.cpp" line="+10"/>
        <source>Transformateur d&apos;impulsion</source>
        <translation>Pulse transformer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Convention des bornes homologues</source>
        <translation>Dot convention</translation>
    </message>
</context>
<context>
    <name>pages::Demag</name>
    <message>
        <location filename="../src/pages/Demag.cpp" line="+26"/>
        <source>Courant magnétisant i1 en fonction du temps : rien n&apos;est encore tracé.</source>
        <translation>Magnetising current i1 versus time: nothing is traced yet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tracé en cours : K est fermé, le courant i1 croît linéairement à partir de 0.</source>
        <translation>Tracing: K is closed, the current i1 rises linearly from 0.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Le courant i1 a crû linéairement de 0 jusqu&apos;à I, atteint à l&apos;instant tI.</source>
        <translation>The current i1 has risen linearly from 0 to I, reached at the instant tI.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tracé en cours : K est ouvert, le courant i1 décroît à travers la diode D.</source>
        <translation>Tracing: K is open, the current i1 falls through the diode D.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>En jaune, avec la diode D seule : K fermé, le courant i1 croît linéairement de 0 jusqu&apos;à I, atteint à l&apos;instant tI ; K ouvert, il décroît suivant i1 = I - Vd × (t - tI) / L, deux fois plus lentement qu&apos;il n&apos;a crû, et revient à 0 au bout d&apos;une durée double de celle de la montée.</source>
        <translation>In yellow, with the diode D alone: K closed, the current i1 rises linearly from 0 to I, reached at the instant tI; K open, it falls according to i1 = I - Vd × (t - tI) / L, twice as slowly as it rose, and returns to 0 after twice the rise time.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>En rouge, le courant i1 a de nouveau crû de 0 jusqu&apos;à I ; en jaune, la décroissance lente par la diode D seule.</source>
        <translation>In red, the current i1 has again risen from 0 to I; in yellow, the slow fall through the diode D alone.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tracé en cours : K est ouvert, le courant i1 décroît à travers la diode D et la diode Zener Dz.</source>
        <translation>Tracing: K is open, the current i1 falls through the diode D and the Zener diode Dz.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Le courant i1 croît linéairement de 0 jusqu&apos;à I, atteint à l&apos;instant tI, puis décroît jusqu&apos;à 0. En jaune, par la diode D seule, suivant i1 = I - Vd × (t - tI) / L : la descente dure deux fois la montée. En rouge, par la diode D et la diode Zener Dz, suivant i1 = I - (Vd + Vz) × (t - tI) / L : la descente est aussi rapide que la montée, et la démagnétisation deux fois plus courte.</source>
        <translation>The current i1 rises linearly from 0 to I, reached at the instant tI, then falls to 0. In yellow, through the diode D alone, according to i1 = I - Vd × (t - tI) / L: the fall lasts twice the rise. In red, through the diode D and the Zener diode Dz, according to i1 = I - (Vd + Vz) × (t - tI) / L: the fall is as fast as the rise, and the demagnetisation half as long.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Schéma du montage</source>
        <translation>Circuit diagram</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Fermeture de K</source>
        <translation>Closing K</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Énergie accumulée</source>
        <translation>Stored energy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Démagnétisation par la diode D</source>
        <translation>Demagnetisation via the diode D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Démagnétisation par la diode Zener</source>
        <translation>Demagnetisation via the Zener diode</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Fermer K</source>
        <translation>Close K</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ouvrir K</source>
        <translation>Open K</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Courant magnétisant</source>
        <translation>Magnetising current</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Étiquette du courant I</source>
        <translation>Label of the current I</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>tI</source>
        <translation>tI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Étiquette de l&apos;instant tI</source>
        <translation>Label of the instant tI</translation>
    </message>
</context>
<context>
    <name>pages::Fonction</name>
    <message>
        <location filename="../src/pages/Fonction.cpp" line="+15"/>
        <source>Fonction du transformateur d&apos;impulsions</source>
        <translation>Function of the pulse transformer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Symbole d&apos;un thyristor</source>
        <translation>Thyristor symbol</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Symbole d&apos;un triac</source>
        <translation>Triac symbol</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Symbole d&apos;un transistor</source>
        <translation>Transistor symbol</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Avantages</source>
        <translation>Benefits</translation>
    </message>
</context>
<context>
    <name>pages::Incomp</name>
    <message>
        <location filename="../src/pages/Incomp.cpp" line="+44"/>
        <source>Zone des oscillogrammes de K, v1, i1, du flux et de v2 : le bouton Suite en lance le tracé.</source>
        <translation>Oscillogram area for K, v1, i1, the flux and v2: the Next button starts the trace.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tracé en cours des oscillogrammes de K, v1, i1, du flux et de v2, demi-période par demi-période, pendant sept demi-périodes T/2.</source>
        <translation>Tracing the oscillograms of K, v1, i1, the flux and v2, half-period by half-period, over seven half-periods T/2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Oscillogrammes sur sept demi-périodes T/2 : K est fermé pendant T/2, puis ouvert pendant T/2, alternativement, en commençant fermé. v1 vaut E quand K est fermé et -(Vd + Vz) quand il est ouvert ; v2 suit v1 : positive quand K est fermé, négative quand il est ouvert. Vd + Vz étant inférieur à E, i1 et le flux croissent pendant chaque fermeture mais ne redescendent pendant chaque ouverture que de la moitié de leur montée : i1 ne revient pas de I à 0 en T/2, et ils montent de période en période jusqu&apos;à la saturation, atteinte pendant la troisième fermeture. i1 bondit alors au courant de court-circuit du générateur, le flux reste à son maximum et v2 tombe à zéro. La saturation revient, plus tôt, à la quatrième fermeture : les deux premières impulsions de sortie v2, remplies en bleu, durent T/2, les deux dernières sont raccourcies.</source>
        <translation>Oscillograms over seven half-periods T/2: K is closed for T/2, then open for T/2, alternately, starting closed. v1 is E when K is closed and -(Vd + Vz) when it is open; v2 follows v1: positive when K is closed, negative when it is open. Since Vd + Vz is less than E, i1 and the flux rise during each closing but fall during each opening by only half their rise: i1 does not return from I to 0 in T/2, and they climb from period to period up to saturation, reached during the third closing. i1 then jumps to the source&apos;s short-circuit current, the flux stays at its maximum and v2 drops to zero. Saturation returns, earlier, at the fourth closing: the first two output pulses v2, filled in blue, last T/2, the last two are shortened.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Oscillogrammes</source>
        <translation>Oscillograms</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>Schéma du montage</source>
        <translation>Circuit diagram</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Démagnétisation incomplète</source>
        <translation>Incomplete demagnetisation</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Conclusion</source>
        <translation>Conclusion</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Le tracé des oscillogrammes est terminé.</source>
        <translation>The oscillograms are fully traced.</translation>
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
        <translation>Flux</translation>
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
        <translation>closed</translation>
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
        <translation>open</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>courant de court-circuit du générateur</source>
        <translation>source short-circuit current</translation>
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
        <translation>Pulse transformers</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Règle de choix du transformateur</source>
        <translation>Transformer selection rule</translation>
    </message>
</context>
<context>
    <name>pages::Produit</name>
    <message>
        <location filename="../src/pages/Produit.cpp" line="+13"/>
        <source>Produit E × t</source>
        <translation>E × t product</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exemple</source>
        <translation>Example</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Impulsion de 10 V</source>
        <translation>10 V pulse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Impulsion de 5 V</source>
        <translation>5 V pulse</translation>
    </message>
</context>
<context>
    <name>pages::RappCyc</name>
    <message>
        <location filename="../src/pages/RappCyc.cpp" line="+10"/>
        <source>Transformateurs d&apos;impulsions</source>
        <translation>Pulse transformers</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Règle du rapport cyclique</source>
        <translation>Duty cycle rule</translation>
    </message>
</context>
<context>
    <name>pages::Variat</name>
    <message>
        <location filename="../src/pages/Variat.cpp" line="+10"/>
        <source>Variateurs de vitesse industriels pour moteurs électriques</source>
        <translation>Industrial variable-speed drives for electric motors</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Domaines d&apos;utilisation</source>
        <translation>Fields of use</translation>
    </message>
</context>
<context>
    <name>pages::Vide</name>
    <message>
        <location filename="../src/pages/Vide.cpp" line="+27"/>
        <source>Oscillogrammes de v1, v2 et i1 en fonction du temps, en cours de tracé.</source>
        <translation>Oscillograms of v1, v2 and i1 versus time, being traced.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>À l&apos;instant 0, la tension v1 passe de 0 à E et la tension v2 de 0 à (n2/n1) × E ; elles restent constantes jusqu&apos;à la fin du tracé. Pendant ce temps, le courant i1 croît linéairement à partir de 0 suivant i1 = (E / L) × t, une droite de pente E / L. Le tracé s&apos;arrête avant la saturation, que seul le texte décrit.</source>
        <translation>At instant 0, the voltage v1 goes from 0 to E and the voltage v2 from 0 to (n2/n1) × E; they stay constant until the end of the trace. Meanwhile, the current i1 rises linearly from 0 according to i1 = (E / L) × t, a straight line of slope E / L. The trace stops before saturation, which only the text describes.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Oscillogrammes</source>
        <translation>Oscillograms</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transformateur d&apos;impulsions</source>
        <translation>Pulse transformer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Légende</source>
        <translation>Legend</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fonctionnement à vide</source>
        <translation>No-load operation</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
</context>
<context>
    <name>shell::CoursePage</name>
    <message>
        <location filename="../src/shell/CoursePage.cpp" line="+63"/>
        <source>Quitter le programme</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page précédente</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tout recommencer</source>
        <translation>Start again</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Page suivante</source>
        <translation>Next page</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Suite</source>
        <translation>Next</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Les boutons de navigation sont affichés.</source>
        <translation>The navigation buttons are shown.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tracé des oscillogrammes en cours…</source>
        <translation>Tracing the oscillograms…</translation>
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
        <translation>Publisher&apos;s details</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Titre du cours</source>
        <translation>Course title</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transformateur <byte value="xd"/>
d&apos;impulsions<byte value="xd"/>
</source>
        <translation>Pulse <byte value="xd"/>
transformer<byte value="xd"/>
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
        <translation>Pulse transformers</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Coordonnées de l&apos;éditeur</source>
        <translation>Publisher&apos;s details</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auteur et collection</source>
        <translation>Author and series</translation>
    </message>
</context>
<context>
    <name>shell::PageTitle</name>
    <message>
        <location filename="../src/shell/PageTable.h" line="+21"/>
        <source>Transformateur d&apos;impulsions</source>
        <translation>Pulse transformer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fonction d&apos;un transformateur d&apos;impulsions</source>
        <translation>Function of a pulse transformer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convention</source>
        <translation>Convention</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Courbe d&apos;aimantation</source>
        <translation>Magnetisation curve</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fonctionnement à vide</source>
        <translation>No-load operation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produit  E . t</source>
        <translation>E . t  product</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choix d&apos;un transformateur d&apos;impulsions</source>
        <translation>Choosing a pulse transformer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Démagnétisation</source>
        <translation>Demagnetisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Démagnétisation incomplète</source>
        <translation>Incomplete demagnetisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rapport cyclique</source>
        <translation>Duty cycle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fonctionnement en charge</source>
        <translation>Operation on load</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application:  Déclencheur de Pont mixte monophasé</source>
        <translation>Application:  single-phase half-controlled bridge trigger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Domaines d&apos;utilisation des transformateurs d&apos;impulsions</source>
        <translation>Fields of use of pulse transformers</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auteur</source>
        <translation>Author</translation>
    </message>
</context>
<context>
    <name>text::CourseText</name>
    <message>
        <location filename="../src/text/CourseText.cpp" line="+53"/>
        <source>n1: nombre de spires du primaire</source>
        <translation>n1: number of primary turns</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>n2: nombre de spires du secondaire</source>
        <translation>n2: number of secondary turns</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>L: inductance principale</source>
        <translation>L: magnetising inductance</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Le secondaire étant déconnecté (i2=0), on applique au primaire un échelon de tension d&apos;amplitude  E : le transformateur se réduit alors à une inductance de valeur  L .</source>
        <translation>With the secondary disconnected (i2=0), a voltage step of amplitude  E  is applied to the primary: the transformer then reduces to an inductance of value  L .</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>t    =&gt;    le courant  i1  croît linéairement.</source>
        <translation>t    =&gt;    the current  i1  rises linearly.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cette variation du courant  i1  produit une variation du flux, d&apos;où l&apos;apparition d&apos;une tension au secondaire: </source>
        <translation>This change in the current  i1  produces a change in the flux, hence a voltage appears across the secondary: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Le circuit magnétique d&apos;un transformateur d&apos;impulsions peut être modélisé par la caractéristique suivante:</source>
        <translation>The magnetic circuit of a pulse transformer can be modelled by the following characteristic:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lorsque le courant magnétisant atteint la valeur Im, le circuit magnétique est saturé: le flux reste constant et la tension secondaire  v2  est donc nulle, puisque le flux ne varie plus.</source>
        <translation>When the magnetising current reaches the value Im, the magnetic circuit is saturated: the flux stays constant and the secondary voltage  v2  is therefore zero, since the flux no longer changes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Il faut donc éviter la saturation du circuit magnétique pour que le signal soit transmis intégralement.</source>
        <translation>Saturation of the magnetic circuit must therefore be avoided for the signal to be transmitted in full.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Le cercle plein indique les bornes homologues du transformateur:</source>
        <translation>The filled circle marks the dotted terminals of the transformer:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lorsque la tension  v1  est positive,</source>
        <translation>when the voltage  v1  is positive,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>le courant  i1  est rentrant,</source>
        <translation>the current  i1  flows in,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>le courant  i2  est sortant,</source>
        <translation>the current  i2  flows out,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>la tension  v2  est positive.</source>
        <translation>the voltage  v2  is positive.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>une impulsion d&apos;amplitude  10V  et de durée  10µs</source>
        <translation>a pulse of amplitude  10V  and duration  10µs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>une impulsion d&apos;amplitude  5V  et de durée  20µs</source>
        <translation>a pulse of amplitude  5V  and duration  20µs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le courant magnétisant est régi par l&apos;équation: </source>
        <translation>The magnetising current obeys the equation: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>La valeur de  L  est donnée par le constructeur du transformateur d&apos;impulsions. Elle dépend de la nature du matériau ferromagnétique et du bobinage. La valeur  Im  de  i  qui sature le circuit magnétique est atteinte d&apos;autant plus vite que le terme  </source>
        <translation>The value of  L  is given by the manufacturer of the pulse transformer. It depends on the ferromagnetic material and on the winding. The value  Im  of  i  that saturates the magnetic circuit is reached sooner the larger  </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>t  est grand: le produit  E</source>
        <translation>t  is: the  E</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>t  caractérise la plus grande surface d&apos;impulsion transmissible au secondaire. </source>
        <translation>t  product characterises the largest pulse area that can be transmitted to the secondary. </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Par exemple, un transformateur dont le produit   </source>
        <translation>For example, a transformer whose   </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>t = 100 V.µs   peut transmettre:</source>
        <translation>t product is 100&#xa0;V.µs   can transmit:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Si l&apos;échelon de tension a une durée trop importante, le courant  i1  atteint la valeur  Im  et sature le circuit magnétique: i1  augmente alors brusquement, son amplitude n&apos;étant plus limitée que par la résistance de l&apos;enroulement primaire et par la puissance du générateur qui fournit  E ; la tension  v2  devient nulle.</source>
        <translation>If the voltage step lasts too long, the current  i1  reaches the value  Im  and saturates the magnetic circuit: i1  then rises abruptly, its amplitude being limited only by the resistance of the primary winding and by the power of the source supplying  E; the voltage  v2  becomes zero.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Le transformateur d&apos;impulsions permet la transmission d&apos;un signal, tout en assurant un bon isolement galvanique entre le primaire et le secondaire.</source>
        <translation>The pulse transformer transmits a signal while providing good galvanic isolation between the primary and the secondary.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Il est principalement utilisé pour la commande des</source>
        <translation>It is mainly used to drive</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1               %2               %3</source>
        <translation>%1                 %2               %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thyristors,</source>
        <translation>thyristors,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Triacs,</source>
        <translation>triacs,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transistors.</source>
        <translation>transistors.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ses avantages sont les suivants:</source>
        <translation>Its benefits are as follows:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>	- fréquence de fonctionnement élevée,</source>
        <translation>	- high operating frequency,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>	- courant de sortie important,</source>
        <translation>	- high output current,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>	- bonne tenue en tension,</source>
        <translation>	- high isolation voltage,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>	- simplicité de mise en oeuvre.</source>
        <translation>	- ease of implementation.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pour ne pas saturer le circuit magnétique,</source>
        <translation>To avoid saturating the magnetic circuit,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>il faut choisir un transformateur d&apos;impulsions</source>
        <translation>choose a pulse transformer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dont le produit  </source>
        <translation>whose  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>soit supérieur à la surface maximale</source>
        <translation>product is greater than the maximum area</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>de l&apos;impulsion à transmettre !</source>
        <translation>of the pulse to be transmitted!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lorsque K se ferme, le courant  i1  croît.</source>
        <translation>When K closes, the current  i1  rises.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quand il atteint la valeur  I  , l&apos;énergie accumulée dans le circuit magnétique vaut:</source>
        <translation>When it reaches the value  I  , the energy stored in the magnetic circuit is:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>I ² . A cet instant  K  s&apos;ouvre.</source>
        <translation>I ² . At this instant  K  opens.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>L&apos;énergie s&apos;évacue à travers la diode  D  et le courant  i1  décroît suivant la loi:</source>
        <translation>The energy is released via the diode  D  and the current  i1  falls according to the law:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>C&apos;est la phase de démagnétisation du circuit magnétique.</source>
        <translation>This is the demagnetisation phase of the magnetic circuit.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pour accélérer la démagnétisation, on ajoute une diode Zener  Dz  en série avec la diode  D .</source>
        <translation>To speed up the demagnetisation, a Zener diode  Dz  is added in series with the diode  D .</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>L&apos;équation du courant devient:</source>
        <translation>The current equation becomes:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>L&apos;interrupteur  K  est fermé pendant la durée  T/2, ouvert pendant la même durée, puis refermé...</source>
        <translation>The switch  K  is closed for a duration  T/2, open for the same duration, then closed again...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Si le terme  Vd + Vz  est inférieur à  E , la démagnétisation est incomplète car  i1  ne peut décroître</source>
        <translation>If the term  Vd + Vz  is less than  E , the demagnetisation is incomplete because  i1  cannot fall</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>de  I  à  0  pendant la durée  T/2.</source>
        <translation>from  I  to  0  in the time  T/2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Les impulsions de sortie sont raccourcies !</source>
        <translation>The output pulses are shortened!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dans le cas d&apos;un train d&apos;impulsions</source>
        <translation>For a pulse train</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>de rapport cyclique 1/2</source>
        <translation>with a duty cycle of 1/2,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>et pour ne pas saturer le circuit magnétique,</source>
        <translation>to avoid saturating the magnetic circuit,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>il faut choisir une diode Zener</source>
        <translation>choose a Zener diode</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dont la tension de seuil est telle</source>
        <translation>whose Zener voltage makes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>que le terme  Vd+Vz  soit supérieur à  E .</source>
        <translation>Vd+Vz  greater than  E .</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>i0  est le courant magnétisant.</source>
        <translation>i0  is the magnetising current.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>n1  est le nombre de spires du primaire.</source>
        <translation>n1  is the number of primary turns.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>n2  est le nombre de spires du secondaire.</source>
        <translation>n2  is the number of secondary turns.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>m  est le rapport de transformation: m = n2 / n1 </source>
        <translation>m  is the turns ratio: m = n2 / n1 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lorsque  K  est fermé:  </source>
        <translation>When  K  is closed:  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lorsque  K  est ouvert:  i1 = i0 (démagnétisation)</source>
        <translation>When  K  is open:  i1 = i0 (demagnetisation)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dans le cas où  m = 1, les équations deviennent:</source>
        <translation>In the case where  m = 1, the equations become:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>K  fermé:  i1 = i0 + i2 </source>
        <translation>K  closed:  i1 = i0 + i2 </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>K  ouvert:  i1 = i0 </source>
        <translation>K  open:  i1 = i0 </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exemple:</source>
        <translation>Example:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>On néglige les tensions de seuil des diodes  D  et  Dr .</source>
        <translation>The diode threshold voltages of  D  and  Dr  are neglected.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La diode Zener est choisie telle que</source>
        <translation>The Zener diode is chosen such that</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le rapport de transformation est  m = 1 d&apos;où:</source>
        <translation>The turns ratio is  m = 1, hence:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>v2 = v1  et  i1 = i0 + i2</source>
        <translation>v2 = v1  and  i1 = i0 + i2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Les transformateurs d&apos;impulsions sont des composants très utilisés dans les variateurs de vitesse pour moteurs électriques. Ils y assurent l&apos;isolement des signaux de commande des semi-conducteurs de puissance.</source>
        <translation>Pulse transformers are components widely used in variable-speed drives for electric motors. There they isolate the gate-drive signals of the power semiconductors.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>TRANSFORMATEUR  D&apos;IMPULSIONS V%1</source>
        <translation>PULSE  TRANSFORMER V%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cours réalisé par les Éditions Ferrite, 1996-2026.</source>
        <translation>Course produced by Éditions Ferrite, 1996-2026.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Du même auteur, dans la même collection:</source>
        <translation>By the same author, in the same series:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>- Le hacheur série,</source>
        <translation>- The buck chopper,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Le redresseur commandé monophasé,</source>
        <translation>- The single-phase controlled rectifier,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>- L&apos;onduleur autonome,</source>
        <translation>- The self-commutated inverter,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Le moteur à courant continu,</source>
        <translation>- The DC motor,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>- Le gradateur monophasé.</source>
        <translation>- The single-phase AC voltage controller.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Explications relatives au montage:</source>
        <translation>Explanation of the circuit:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le transformateur  Tr  est alimenté sous  15v  lorsque le transistor  H  est saturé. Le générateur d&apos;impulsions délivre un signal rectangulaire  vi  de rapport cyclique 1/2, d&apos;amplitude  10v  et de fréquence  25 KHz, synchronisé sur le secteur qui alimente le redresseur commandé  K1-K2-D1-D2, un pont mixte asymétrique. Après un retard réglable par rapport au passage à zéro de la tension du secteur, un train d&apos;impulsions est envoyé sur les gâchettes des thyristors  K1  et  K2 ; bien qu&apos;ils reçoivent la commande au même instant, chacun ne conduit que si sa tension anode-cathode est positive. Grâce à ses deux secondaires,  Tr  commande à partir du seul signal  vi  les thyristors  K1  et  K2, dont les cathodes ne sont pas au même potentiel. Lm  est une inductance de lissage du courant du moteur. </source>
        <translation>The transformer  Tr  is supplied with  15v  when the transistor  H  is saturated. The pulse generator delivers a rectangular signal  vi  with a duty cycle of 1/2, an amplitude of  10v  and a frequency of  25 KHz, synchronised with the mains that supplies the controlled rectifier  K1-K2-D1-D2, an asymmetrical half‑controlled bridge. After an adjustable delay from the zero crossing of the mains voltage, a pulse train is sent to the gates of the thyristors  K1  and  K2; although both receive the gate pulses at the same instant, each conducts only if its anode-cathode voltage is positive. From the single signal  vi,  Tr  drives, through its two secondaries, both thyristors  K1  and  K2, whose cathodes are at different potentials. Lm  is a smoothing inductor for the motor current. </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Les thyristors  K1  et  K2  utilisés ont pour référence BTW66-400.</source>
        <translation>The thyristors  K1  and  K2  used are type BTW66-400.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le courant de gâchette continu nécessaire à leur amorçage est  Igt(max) = 50 mA.</source>
        <translation>The DC gate current needed to fire them is  Igt(max) = 50 mA.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>La chute de tension cathode-gâchette est  Vgt(max) = 3V.</source>
        <translation>The gate-cathode voltage drop is  Vgt(max) = 3V.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rappel:  vi  est un signal rectangulaire</source>
        <translation>Reminder:  vi  is a rectangular signal with</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- d&apos;amplitude  10V,</source>
        <translation>- an amplitude of  10V,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- de fréquence  25KHz,</source>
        <translation>- a frequency of  25KHz,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- de rapport cyclique  1/2.</source>
        <translation>- a duty cycle of  1/2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Igt(max)  est le courant minimal continu qui garantit l&apos;amorçage du thyristor. Les impulsions de commande ayant un rapport cyclique de 1/2, l&apos;amplitude du courant de gâchette doit être au moins de  </source>
        <translation>Igt(max)  is the minimum DC gate current that guarantees the firing of the thyristor. As the drive pulses have a duty cycle of only 1/2, the amplitude of the gate current must be no less than  </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Avec une marge de sécurité de  50%, l&apos;amplitude du courant de gâchette est de  150mA  par thyristor.</source>
        <translation>With a safety margin of  50%, the amplitude of the gate current is  150mA  per thyristor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Afin de réduire le courant au primaire de  Tr, et donc dans le transistor  H, on choisit un rapport de transformation  m = 1/2.</source>
        <translation>To reduce the current in the primary of  Tr, and hence in the transistor  H, a turns ratio  m&#xa0;=&#xa0;1/2  is chosen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>La durée d&apos;une impulsion est:  1 / (</source>
        <translation>The duration of a pulse is:  1 / (</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  Le transformateur doit donc avoir un produit  </source>
        <translation>  Hence the transformer needs an  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>t  supérieur à  15</source>
        <translation>t  product greater than  15</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le transformateur d&apos;impulsions choisi a pour référence  IT249</source>
        <translation>The pulse transformer chosen is type  IT249</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>et pour caractéristiques techniques: m=1/2,  E×t=330V.µs,  L=17mH ,  Ig(max)=250mA .</source>
        <translation>and has the ratings: m=1/2,  E×t=330V.µs,  L=17mH ,  Ig(max)=250mA .</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>v1 = v2 = 15/2 = 7,5V.</source>
        <translation>v1 = v2 = 15/2 = 7.5V.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>En prenant une chute de tension de  1V  dans les diodes  Dg1  et  Dg2,</source>
        <translation>Taking a voltage drop of  1V  in the diodes  Dg1  and  Dg2,</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rg1 = Rg2 = (7,5 - 3 - 1) / 0,15 = 23,3 Ohms (valeur normalisée  22 Ohms / 0,5W).</source>
        <translation>Rg1 = Rg2 = (7.5 - 3 - 1) / 0.15 = 23.3 Ohms (standard value  22 Ohms / 0.5W).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Le courant magnétisant maximal vaut:  </source>
        <translation>The maximum magnetising current is:  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0,00002 / 0,017 = 18 mA.</source>
        <translation>0.00002 / 0.017 = 18 mA.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le courant primaire  i1 = 150 + 18 = 168 mA  est porté à  200 mA  par marge de sécurité.</source>
        <translation>The primary current  i1 = 150 + 18 = 168 mA  is raised to  200 mA  as a safety margin.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>En utilisant un transistor de gain minimal  100  et de  Vbe(sat)=1V,</source>
        <translation>Using a transistor with a minimum gain of  100  and  Vbe(sat)=1V,</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rb = (10 - 1) / 0,002 = 4,5 K (valeur normalisée 3,9K).</source>
        <translation>Rb = (10 - 1) / 0.002 = 4.5 K (standard value 3.9K).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>D, Dg1  et  Dg2  sont des diodes de commutation rapide  (1N4148).</source>
        <translation>D, Dg1  and  Dg2  are fast switching diodes  (1N4148).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dz  (BZX55C)  a une tension de seuil de  18V  (&gt;15V pour démagnétisation complète).</source>
        <translation>Dz  (BZX55C)  has a Zener voltage of  18V  (&gt;15V for complete demagnetisation).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le transistor  H  (2N1711)  doit supporter une tension  Vce0 &gt; 15 + 18 + 1 = 34V.</source>
        <translation>The transistor  H  (2N1711)  must withstand a voltage  Vce0 &gt; 15 + 18 + 1 = 34V.</translation>
    </message>
</context>
<context>
    <name>tk::Bell</name>
    <message>
        <location filename="../src/toolkit/Bell.cpp" line="+194"/>
        <source>Transformateur d&apos;impulsions</source>
        <translation>Pulse transformer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bip</source>
        <translation>Beep</translation>
    </message>
</context>
<context>
    <name>tk::CaptionBar</name>
    <message>
        <location filename="../src/toolkit/CaptionBar.cpp" line="+23"/>
        <source>Barre de titre</source>
        <translation>Title bar</translation>
    </message>
</context>
<context>
    <name>tk::PageWindow</name>
    <message>
        <location filename="../src/toolkit/PageWindow.cpp" line="+110"/>
        <source> : tracé en cours…</source>
        <translation> — being traced…</translation>
    </message>
</context>
<context>
    <name>tk::SideWindow</name>
    <message>
        <location filename="../src/toolkit/SideWindow.cpp" line="+122"/>
        <source>Plein écran.</source>
        <translation>Full screen.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fin du plein écran.</source>
        <translation>Full screen off.</translation>
    </message>
</context>
</TS>
