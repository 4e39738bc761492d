<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="fr_FR">
<context>
    <name>app::Classroom</name>
    <message>
        <location filename="../src/app/Classroom.cpp" line="+72"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Son coupé</source>
        <translation>Sin sonido</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Bips inaudibles ici</source>
        <translation>Bips inaudibles</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>agrandit le cours, par pas de 25 % jusqu&apos;à 300 %, sans dépasser l&apos;écran</source>
        <translation>amplía el curso en pasos del 25 % hasta el 300 %, sin rebasar la pantalla</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>réduit le cours, par pas de 25 % jusqu&apos;à 100 %</source>
        <translation>reduce el curso en pasos del 25 % hasta el 100 %</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>revient à 100 % et oublie l&apos;échelle gardée</source>
        <translation>vuelve al 100 % y olvida la escala guardada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>plein écran, à la plus grande échelle ; de nouveau pour revenir</source>
        <translation>pantalla completa, a la mayor escala; otra vez para volver</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>suspend l&apos;animation de la page, puis la reprend</source>
        <translation>suspende la animación de la página y luego la reanuda</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>liste des pages, pour aller à l&apos;une d&apos;elles, au laboratoire ou aux exercices</source>
        <translation>lista de las páginas, para ir a una de ellas, al laboratorio o a los ejercicios</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>le laboratoire : on règle le circuit, le transformateur répond ; Échap rend la page laissée</source>
        <translation>el laboratorio: se ajusta el circuito y el transformador responde; Esc devuelve la página que se dejó</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>s&apos;exercer : des exercices dont le cours vérifie les réponses et explique les erreurs ; Échap rend la page laissée</source>
        <translation>practicar: ejercicios cuyas respuestas verifica el curso, que explica los errores; Esc devuelve la página que se dejó</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>coupe ou rétablit le son ; sans le son, chaque page porte la marque « Son coupé »</source>
        <translation>quita o restablece el sonido; sin sonido, cada página lleva la marca «Sin sonido»</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>contraste élevé : les textes et les tracés plus foncés, bien lisibles au projecteur ; de nouveau pour les couleurs du cours</source>
        <translation>alto contraste: textos y trazos más oscuros, bien legibles con proyector; otra vez para volver a los colores del curso</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>l&apos;aide des touches et des options</source>
        <translation>la ayuda de las teclas y de las opciones</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Échelle : %1 %.</source>
        <translation>Escala: %1 %.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Échelle : %1 %, la plus grande pour cet écran.</source>
        <translation>Escala: %1 %, la mayor para esta pantalla.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Plein écran.</source>
        <translation>Pantalla completa.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fin du plein écran.</source>
        <translation>Modo ventana.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>L&apos;animation reprend.</source>
        <translation>La animación se reanuda.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pause : l&apos;animation est suspendue.</source>
        <translation>Pausa: la animación está suspendida.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Pas de son ici : les bips du cours ne peuvent pas être entendus.</source>
        <translation>Aquí no hay sonido: los bips del curso no pueden oírse.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Son rétabli.</source>
        <translation>Sonido restablecido.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Son coupé.</source>
        <translation>Sin sonido.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Contraste élevé.</source>
        <translation>Alto contraste.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Couleurs du cours.</source>
        <translation>Colores del curso.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Aller à la page</source>
        <translation>Ir a la página</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Pages du cours :</source>
        <translation>&amp;Páginas del curso:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pages du cours</source>
        <translation>Páginas del curso</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Laboratoire</source>
        <translation>Laboratorio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&apos;exercer</source>
        <translation>Practicar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Page actuelle : %1</source>
        <translation>Página actual: %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Aller à cette page</source>
        <translation>Ir a esta página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Langue du cours : %1 (--langue fr, en, es ou de pour une autre)</source>
        <translation>Idioma del curso: %1 (--langue fr, en, es o de para otro)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source> ou </source>
        <translation> o </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&lt;h3&gt;Touches&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Teclas&lt;/h3&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entrée, Échap, Tab</source>
        <translation>Intro, Esc, Tab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>le bouton qui a le focus ou le bouton par défaut, le bouton d&apos;annulation, le bouton suivant</source>
        <translation>el botón que tiene el foco o el botón predeterminado, el botón de cancelar, el botón siguiente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;h3&gt;Options de la ligne de commande&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Opciones de la línea de comandos&lt;/h3&gt;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&lt;p&gt;L&apos;échelle, le son et le contraste choisis par les touches sont gardés pour la prochaine ouverture ; Ctrl+0 oublie l&apos;échelle.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La escala, el sonido y el contraste elegidos con las teclas se guardan para la próxima vez; Ctrl+0 olvida la escala.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;h3&gt;Maintenant&lt;/h3&gt;&lt;p&gt;Échelle : %1 % ; son : %2 ; contraste élevé : %3 ; langue : %4.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Ahora&lt;/h3&gt;&lt;p&gt;Escala: %1 %; sonido: %2; alto contraste: %3; idioma: %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>en marche</source>
        <translation>activado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>coupé</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>oui</source>
        <translation>sí</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>non</source>
        <translation>no</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Aide : touches et options</source>
        <translation>Ayuda: teclas y opciones</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Fermer</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>app::CommandLine</name>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="+76"/>
        <source>cas « %1 » refusé : %2</source>
        <translation>caso «%1» rechazado: %2</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>ouvre le cours à l&apos;échelle N, de 1 à 3 (1,5 pour 150 %)</source>
        <translation>abre el curso a la escala N, de 1 a 3 (1,5 para 150 %)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+18"/>
        <source>NOM</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>ouvre le cours à une page : son numéro, de 1 à %1, ou son nom (%2)</source>
        <translation>abre el curso en una página: su número, de 1 a %1, o su nombre (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>[FICHIER]</source>
        <translation>[ARCHIVO]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ouvre aussi le laboratoire, où l&apos;on règle le circuit et voit le transformateur répondre ; avec un FICHIER, sur le cas qu&apos;il contient</source>
        <translation>abre también el laboratorio, donde se ajusta el circuito y se ve responder al transformador; con un ARCHIVO, en el caso que este contiene</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ouvre aussi la fenêtre « S&apos;exercer », où le cours pose des exercices et vérifie les réponses</source>
        <translation>abre también la ventana «Practicar», donde el curso plantea ejercicios y verifica las respuestas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>FICHIER.pdf</source>
        <translation>ARCHIVO.pdf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>écrit une fiche d&apos;exercices à imprimer, avec son corrigé en dernière page, sans ouvrir de fenêtre</source>
        <translation>escribe una hoja de ejercicios para imprimir, con su solucionario en la última página, sin abrir ninguna ventana</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>tire les valeurs des exercices de la graine N (un entier) : la même graine, la même fiche ou la même série</source>
        <translation>toma los valores de los ejercicios de la semilla N (un entero): la misma semilla da la misma hoja o la misma serie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>les exercices de la fiche ou de la série sur une idée du cours : %1 ; sans thème, tout le cours</source>
        <translation>los ejercicios de la hoja o de la serie sobre una idea del curso: %1; sin tema, todo el curso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>le nombre d&apos;exercices de la fiche, de 1 à 30 (6 sans cette option)</source>
        <translation>el número de ejercicios de la hoja, de 1 a 30 (6 sin esta opción)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>le cours en français, anglais, espagnol ou allemand ; sans cette option, dans la langue du bureau</source>
        <translation>el curso en francés, inglés, español o alemán; sin esta opción, en el idioma del escritorio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ouvre le cours sans les bips</source>
        <translation>abre el curso sin los bips</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ouvre le cours en contraste élevé</source>
        <translation>abre el curso en alto contraste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>affiche l&apos;aide des options et s&apos;arrête</source>
        <translation>muestra la ayuda de las opciones y termina</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>affiche la version et s&apos;arrête</source>
        <translation>muestra la versión y termina</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>argument inattendu « %1 »</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+72"/>
        <source>l&apos;option « --%1 » attend une valeur</source>
        <translation>la opción «--%1» requiere un valor</translation>
    </message>
    <message>
        <location line="-65"/>
        <source>langue inconnue « %1 » : donnez fr, en, es ou de</source>
        <translation>idioma desconocido «%1»: indique fr, en, es o de</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>l&apos;option « --fiche » attend un nom de fichier</source>
        <translation>la opción «--fiche» espera un nombre de archivo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>graine « %1 » impossible : donnez un entier de 0 à 4294967295</source>
        <translation>semilla «%1» imposible: indique un entero de 0 a 4294967295</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>thème inconnu « %1 » : donnez %2</source>
        <translation>tema desconocido «%1»: indique %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>nombre d&apos;exercices « %1 » impossible : de 1 à 30</source>
        <translation>número de ejercicios «%1» imposible: de 1 a 30</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+5"/>
        <source>l&apos;option « --labo » attend un nom de fichier</source>
        <translation>la opción «--labo» espera un nombre de archivo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>l&apos;option « --%1 » ne prend pas de valeur</source>
        <translation>la opción «--%1» no admite ningún valor</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>échelle « %1 » impossible : donnez un nombre de 1 à 3, comme 1,5</source>
        <translation>escala «%1» imposible: indique un número de 1 a 3, como 1,5</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>page inconnue « %1 » : donnez son numéro, de 1 à %2, ou son nom (%3)</source>
        <translation>página desconocida «%1»: indique su número, de 1 a %2, o su nombre (%3)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>l&apos;option « %1 » attend une valeur</source>
        <translation>la opción «%1» requiere un valor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>option inconnue « %1 »</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Usage : transformateur-impulsions [options]
Cours interactif sur le transformateur d&apos;impulsions.

Options :
</source>
        <translation>Uso: transformateur-impulsions [opciones]
Curso interactivo sobre el transformador de impulsos.

Opciones:
</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>
Touches :
</source>
        <translation>
Teclas:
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
Se aceptan las opciones de Qt (-platform, -style, -reverse…).
Si el curso ya está abierto, vuelve al primer plano, en la página y la
escala pedidas.
</translation>
    </message>
</context>
<context>
    <name>app::Platform</name>
    <message>
        <location filename="../src/app/Platform.cpp" line="+64"/>
        <source>« %1 »</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>la plateforme graphique %1 n&apos;existe pas.
Choisissez-en une que Qt connaît, xcb (X11) ou wayland, par l&apos;option -platform ou la variable QT_QPA_PLATFORM.</source>
        <translation>la plataforma gráfica %1 no existe.
Elija una que Qt conozca, xcb (X11) o wayland, con la opción -platform o la variable QT_QPA_PLATFORM.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>impossible de joindre le compositeur Wayland %1.
Vérifiez que la session Wayland est ouverte et que WAYLAND_DISPLAY et XDG_RUNTIME_DIR la désignent, ou lancez le cours sous X11 : -platform xcb</source>
        <translation>no se puede conectar con el compositor Wayland %1.
Compruebe que la sesión Wayland está abierta y que WAYLAND_DISPLAY y XDG_RUNTIME_DIR la designan, o lance el curso en X11: -platform xcb</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>aucun écran graphique (DISPLAY non défini).
Lancez le cours dans une session graphique, ou sous Xvfb avec : xvfb-run transformateur-impulsions</source>
        <translation>no hay pantalla gráfica (DISPLAY no definida).
Lance el curso en una sesión gráfica, o en Xvfb con: xvfb-run transformateur-impulsions</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>impossible d&apos;ouvrir l&apos;écran X %1.
Vérifiez que la session graphique est ouverte, que DISPLAY (ou -display) la désigne et qu&apos;elle vous est ouverte (XAUTHORITY), ou lancez le cours sous Xvfb : xvfb-run transformateur-impulsions</source>
        <translation>no se puede abrir la pantalla X %1.
Compruebe que la sesión gráfica está abierta, que DISPLAY (o -display) la designa y que usted tiene acceso a ella (XAUTHORITY), o lance el curso en Xvfb: xvfb-run transformateur-impulsions</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>impossible d&apos;ouvrir la plateforme graphique %1.
Vérifiez la session graphique, ou choisissez une autre plateforme par l&apos;option -platform : xcb (X11) ou wayland.</source>
        <translation>no se puede abrir la plataforma gráfica %1.
Compruebe la sesión gráfica, o elija otra plataforma con la opción -platform: xcb (X11) o wayland.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>QT_SCALE_FACTOR %1 ignoré : il faut un nombre de 0.5 à 4 ; pour agrandir le cours : --echelle.</source>
        <translation>QT_SCALE_FACTOR %1 ignorado: se necesita un número de 0.5 a 4; para ampliar el curso: --echelle.</translation>
    </message>
</context>
<context>
    <name>art::Drawing</name>
    <message>
        <location filename="../src/art/PlotOscillograms.cpp" line="+296"/>
        <source>train d&apos;impulsions</source>
        <translation>tren de impulsos</translation>
    </message>
    <message>
        <location filename="../src/art/Plots.cpp" line="+60"/>
        <source>Flux</source>
        <translation>Flujo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Courant magnétisant</source>
        <translation>Corriente magnetizante</translation>
    </message>
    <message>
        <location filename="../src/art/SchematicTrigger.cpp" line="+58"/>
        <source>Alimentation 15V
Générateur
d&apos;impulsions
synchronisé
sur le secteur</source>
        <translation>Alimentación 15V
Generador
de impulsos
sincronizado
con la red</translation>
    </message>
</context>
<context>
    <name>art::Picture</name>
    <message>
        <location filename="../src/art/Catalogue.h" line="+24"/>
        <source>Photographie de transformateurs d&apos;impulsions</source>
        <translation>Fotografía de transformadores de impulsos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photographie de trois transformateurs d&apos;impulsions en boîtiers différents : un modèle ouvert au bobinage apparent, un bloc moulé vert et un boîtier plat noir à longues broches ; en dessous, le symbole du transformateur à deux enroulements.</source>
        <translation>Fotografía de tres transformadores de impulsos con encapsulados distintos: un modelo abierto con el bobinado a la vista, un bloque moldeado verde y una caja plana negra de patillas largas; debajo, el símbolo del transformador de dos devanados.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Emblème de l&apos;éditeur</source>
        <translation>Emblema del editor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Emblème de l&apos;éditeur, dans un hexagone orange.</source>
        <translation>Emblema del editor, en un hexágono naranja.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Symbole d&apos;un thyristor</source>
        <translation>Símbolo de un tiristor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbole du thyristor : une diode dont la cathode porte l&apos;électrode de commande, la gâchette.</source>
        <translation>Símbolo del tiristor: un diodo cuyo cátodo lleva el electrodo de control, la puerta.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Symbole d&apos;un triac</source>
        <translation>Símbolo de un triac</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbole du triac : deux thyristors montés tête-bêche avec une gâchette commune ; il conduit dans les deux sens.</source>
        <translation>Símbolo del triac: dos tiristores montados en antiparalelo con una puerta común; conduce en ambos sentidos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Symbole d&apos;un transistor</source>
        <translation>Símbolo de un transistor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbole du transistor NPN : la base à gauche, le collecteur en haut, l&apos;émetteur fléché en bas.</source>
        <translation>Símbolo del transistor NPN: la base a la izquierda, el colector arriba, el emisor con flecha abajo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+31"/>
        <source>Transformateur d&apos;impulsions</source>
        <translation>Transformador de impulsos</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Transformateur à deux enroulements dont un point marque les bornes homologues : v1 et i1 entrant au primaire, i2 sortant et v2 au secondaire sont orientés vers ces bornes.</source>
        <translation>Transformador de dos devanados en el que un punto marca los bornes homólogos: v1 e i1, entrante en el primario, i2, saliente, y v2 en el secundario están orientados hacia esos bornes.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Courbe d&apos;aimantation</source>
        <translation>Curva de magnetización</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le flux croît proportionnellement au courant magnétisant jusqu&apos;à la valeur Im, puis reste constant : au-delà de Im, le circuit magnétique est saturé.</source>
        <translation>El flujo crece proporcionalmente a la corriente magnetizante hasta el valor Im y luego permanece constante: más allá de Im, el circuito magnético está saturado.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Impulsion de 10 V</source>
        <translation>Impulso de 10 V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impulsion rectangulaire de 10 V pendant 10 µs : son aire vaut 100 V.µs.</source>
        <translation>Impulso rectangular de 10 V durante 10 µs: su área vale 100 V.µs.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Impulsions de 10 V et de 5 V</source>
        <translation>Impulsos de 10 V y de 5 V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deux impulsions de même aire, 100 V.µs : 10 V pendant 10 µs, et 5 V pendant 20 µs, deux fois plus longue et deux fois moins haute.</source>
        <translation>Dos impulsos de igual área, 100 V.µs: 10 V durante 10 µs, y 5 V durante 20 µs, el doble de largo y la mitad de alto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Variateurs de vitesse</source>
        <translation>Variadores de velocidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Photographie de variateurs de vitesse industriels pour moteurs électriques, jaunes et gris, avec leurs claviers et afficheurs.</source>
        <translation>Fotografía de variadores de velocidad industriales para motores eléctricos, amarillos y grises, con sus teclados y pantallas.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+54"/>
        <location line="+34"/>
        <source>Oscillogrammes</source>
        <translation>Oscilogramas</translation>
    </message>
    <message>
        <location line="-87"/>
        <source>Axes des oscillogrammes de v1, v2 et i1 en fonction du temps.</source>
        <translation>Ejes de los oscilogramas de v1, v2 e i1 en función del tiempo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Transformateur à vide : le courant i1 entre au primaire sous la tension v1 ; le secondaire ouvert ne débite pas, i2 est nul, et présente la tension v2.</source>
        <translation>Transformador en vacío: la corriente i1 entra en el primario con la tensión v1; el secundario abierto no entrega corriente, i2 es nula, y presenta la tensión v2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Courant magnétisant</source>
        <translation>Corriente magnetizante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Axes du courant magnétisant i1 en fonction du temps.</source>
        <translation>Ejes de la corriente magnetizante i1 en función del tiempo.</translation>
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
        <translation>Esquema de montaje</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>La source E, l&apos;interrupteur K ouvert et la diode D en parallèle sur le primaire du transformateur : aucun courant ne circule.</source>
        <translation>La fuente E, el interruptor K abierto y el diodo D en paralelo con el primario del transformador: no circula ninguna corriente.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>K fermé : le courant i1 part de la source, traverse le primaire et revient par K ; la diode D est bloquée.</source>
        <translation>K cerrado: la corriente i1 sale de la fuente, atraviesa el primario y vuelve por K; el diodo D está bloqueado.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>K vient de s&apos;ouvrir : le courant du primaire continue de circuler et se referme par la diode D, qui démagnétise le circuit magnétique.</source>
        <translation>K acaba de abrirse: la corriente del primario sigue circulando y se cierra por el diodo D, que desmagnetiza el circuito magnético.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>La source E, l&apos;interrupteur K ouvert, et la diode D en série avec la diode Zener Dz sur le primaire : aucun courant ne circule.</source>
        <translation>La fuente E, el interruptor K abierto, y el diodo D en serie con el diodo Zener Dz conectados al primario: no circula ninguna corriente.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>K fermé : le courant i1 part de la source, traverse le primaire et revient par K ; les diodes D et Dz sont bloquées.</source>
        <translation>K cerrado: la corriente i1 sale de la fuente, atraviesa el primario y vuelve por K; los diodos D y Dz están bloqueados.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>K vient de s&apos;ouvrir : le courant du primaire se referme par la diode D et la diode Zener Dz, dont la tension Vd + Vz accélère la démagnétisation.</source>
        <translation>K acaba de abrirse: la corriente del primario se cierra por el diodo D y el diodo Zener Dz, cuya tensión Vd + Vz acelera la desmagnetización.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Transformateur en charge : la source E et l&apos;interrupteur K, dessiné ouvert, alimentent le primaire, sous la tension v1 et parcouru par le courant i1. En parallèle sur le primaire, la diode D, de tension Vd, en série avec la diode Zener Dz, de tension Vz, assure la démagnétisation. Le secondaire, sous la tension v2, débite le courant i2 dans la résistance R, de tension v, à travers la diode Dr.</source>
        <translation>Transformador en carga: la fuente E y el interruptor K, dibujado abierto, alimentan el primario, sometido a la tensión v1 y recorrido por la corriente i1. En paralelo con el primario, el diodo D, de tensión Vd, en serie con el diodo Zener Dz, de tensión Vz, asegura la desmagnetización. El secundario, con la tensión v2, entrega la corriente i2 a la resistencia R, de tensión v, a través del diodo Dr.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Oscillogrammes de l&apos;exemple sur deux périodes, de haut en bas v1 et v2, i1, i0, i2 et v ; K est fermé pendant la première moitié de chaque période. v1 et v2, égales puisque m = 1, valent E quand K est fermé, puis −Vz = −2 × E pendant la démagnétisation, qui ne dure que la moitié du temps de fermeture, un quart de période, puis sont nulles jusqu&apos;à la fermeture suivante. i0, le courant magnétisant, forme un triangle : il croît à partir de 0 pendant toute la fermeture, puis redescend à 0 deux fois plus vite pendant la démagnétisation. i2 et v sont constants quand K est fermé, v valant E, et nuls quand il est ouvert. i1 = i0 + i2 : à la fermeture, un échelon égal à i2, puis la croissance de i0 ; à l&apos;ouverture, i1 retombe à i0 et décroît avec lui jusqu&apos;à 0.</source>
        <translation>Oscilogramas del ejemplo en dos períodos, de arriba abajo v1 y v2, i1, i0, i2 y v; K está cerrado durante la primera mitad de cada período. v1 y v2, iguales puesto que m = 1, valen E cuando K está cerrado, luego −Vz = −2 × E durante la desmagnetización, que solo dura la mitad del tiempo de cierre, un cuarto de período, y después son nulas hasta el cierre siguiente. i0, la corriente magnetizante, forma un triángulo: crece desde 0 durante todo el cierre y luego vuelve a bajar a 0 dos veces más rápido durante la desmagnetización. i2 y v son constantes cuando K está cerrado, con v igual a E, y nulas cuando está abierto. i1 = i0 + i2: al cierre, un escalón igual a i2 y luego el crecimiento de i0; a la apertura, i1 cae a i0 y decrece con ella hasta 0.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Schéma du déclencheur</source>
        <translation>Esquema del disparador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Déclencheur du pont mixte. À gauche, le boîtier « Alimentation 15V, générateur d&apos;impulsions synchronisé sur le secteur » délivre vi, qui attaque la base du transistor H à travers la résistance Rb. L&apos;émetteur de H est à la masse ; son collecteur, parcouru par ic, sous la tension vce, est relié au bas du primaire du transformateur Tr, dont le haut est à l&apos;alimentation 15 V. Le primaire est parcouru par i sous la tension v ; en parallèle sur lui, la diode D, côté 15 V, en série avec la diode Zener Dz, côté collecteur, conduit le courant iz. Chacun des deux secondaires, de tensions v1 et v2, attaque la gâchette de son thyristor par une diode et une résistance en série, Dg1 et Rg1 pour K1, Dg2 et Rg2 pour K2, avec les courants de gâchette i1 et i2 et les tensions de gâchette vg1 et vg2 ; son autre borne va à la cathode. Les points des bornes homologues sont en haut du primaire et, sur chaque secondaire, du côté de la gâchette : les gâchettes sont commandées quand H conduit. À droite, le pont des thyristors K1 et K2 et des diodes D1 et D2, alimenté par la tension du secteur vr, fournit vm au moteur M en série avec l&apos;inductance de lissage Lm.</source>
        <translation>Disparador del puente mixto. A la izquierda, la caja «Alimentación 15V, generador de impulsos sincronizado con la red» entrega vi, que ataca la base del transistor H a través de la resistencia Rb. El emisor de H está a masa; su colector, recorrido por ic, con la tensión vce, está unido al extremo inferior del primario del transformador Tr, cuyo extremo superior va a la alimentación de 15 V. El primario está recorrido por i con la tensión v; en paralelo con él, el diodo D, del lado de 15 V, en serie con el diodo Zener Dz, del lado del colector, conduce la corriente iz. Cada uno de los dos secundarios, de tensiones v1 y v2, ataca la puerta de su tiristor a través de un diodo y una resistencia en serie, Dg1 y Rg1 para K1, Dg2 y Rg2 para K2, con las corrientes de puerta i1 e i2 y las tensiones de puerta vg1 y vg2; su otro borne va al cátodo. Los puntos de los bornes homólogos están arriba en el primario y, en cada secundario, del lado de la puerta: las puertas reciben la orden cuando H conduce. A la derecha, el puente de los tiristores K1 y K2 y de los diodos D1 y D2, alimentado por la tensión de red vr, suministra vm al motor M en serie con la inductancia de alisado Lm.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Oscillogrammes du déclencheur sur deux périodes, chaque trace sur son axe de temps. À gauche, de haut en bas, les tensions. vi : des créneaux de 10 V, 20 µs d&apos;impulsion puis 20 µs à zéro. v : 15 V pendant l&apos;impulsion ; puis −(Vd + Vz) pendant la démagnétisation, plus courte que les 20 µs de pause puisque Vd + Vz dépasse 15 V ; puis zéro. v1 et v2 : 7,5 V pendant l&apos;impulsion, puis la moitié de la tension négative de v pendant la démagnétisation, m valant 1/2, puis zéro. vg1 et vg2 : environ 3 V, la tension Vgt, pendant l&apos;impulsion, nulles ensuite. vce : nulle pendant l&apos;impulsion, H étant saturé ; pendant la démagnétisation, le palier le plus haut, E + Vz + Vd = 15 + 18 + 1 = 34 V, d&apos;où Vce0 &gt; 34 V ; puis 15 V jusqu&apos;à l&apos;impulsion suivante. À droite, sous vi rappelé, les courants. i1 et i2 : 150 mA pendant l&apos;impulsion, nuls ensuite. i, le courant primaire, que les calculs notent i1 : un échelon de 150 mA qui croît jusqu&apos;à 150 + 18 = 168 mA à la fin de l&apos;impulsion, puis une petite queue qui décroît de 18 mA à 0 pendant la démagnétisation. iz : cette seule queue, le courant magnétisant qui s&apos;écoule par D et Dz. ic : égal à i pendant l&apos;impulsion, nul ensuite.</source>
        <translation>Oscilogramas del disparador en dos períodos, cada traza sobre su eje de tiempo. A la izquierda, de arriba abajo, las tensiones. vi: una señal rectangular de 10 V, 20 µs de impulso y luego 20 µs a cero. v: 15 V durante el impulso; luego −(Vd + Vz) durante la desmagnetización, más corta que los 20 µs de pausa puesto que Vd + Vz supera 15 V; luego cero. v1 y v2: 7,5 V durante el impulso, luego la mitad de la tensión negativa de v durante la desmagnetización, ya que m vale 1/2, y luego cero. vg1 y vg2: unos 3 V, la tensión Vgt, durante el impulso, nulas después. vce: nula durante el impulso, al estar H saturado; durante la desmagnetización, el nivel más alto, E + Vz + Vd = 15 + 18 + 1 = 34 V, de ahí Vce0 &gt; 34 V; luego 15 V hasta el impulso siguiente. A la derecha, bajo vi repetida, las corrientes. i1 e i2: 150 mA durante el impulso, nulas después. i, la corriente primaria, que los cálculos llaman i1: un escalón de 150 mA que crece hasta 150 + 18 = 168 mA al final del impulso, y luego una pequeña cola que decrece de 18 mA a 0 durante la desmagnetización. iz: solo esa cola, la corriente magnetizante que circula por D y Dz. ic: igual a i durante el impulso, nula después.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Tension du secteur et trains d&apos;impulsions</source>
        <translation>Tensión de red y trenes de impulsos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>En haut, la tension du secteur vr avec, à chaque demi-période, un train d&apos;impulsions envoyé à l&apos;instant d&apos;amorçage, après un retard réglable compté depuis le passage à zéro de vr ; en bas, la tension redressée du moteur vm, remplie pendant la conduction des thyristors, de l&apos;amorçage au passage à zéro suivant.</source>
        <translation>Arriba, la tensión de red vr con, en cada semiperíodo, un tren de impulsos enviado en el instante de disparo, tras un retardo ajustable contado desde el paso por cero de vr; abajo, la tensión rectificada del motor vm, rellena durante la conducción de los tiristores, desde el disparo hasta el siguiente paso por cero.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Détail du train d&apos;impulsions</source>
        <translation>Detalle del tren de impulsos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Détail du train d&apos;impulsions, vu à la loupe : des impulsions rectangulaires dont la durée et l&apos;intervalle valent chacun T/2, soit 20 µs.</source>
        <translation>Detalle del tren de impulsos, visto con lupa: impulsos rectangulares cuya duración e intervalo valen cada uno T/2, es decir, 20 µs.</translation>
    </message>
</context>
<context>
    <name>exercises::Exercise</name>
    <message>
        <location filename="../src/exercises/ExerciseTexts.cpp" line="+88"/>
        <source>Une source E = %1 est appliquée pendant t = %2 (K fermé pendant α = %3 d&apos;une période T = %4) au primaire d&apos;un transformateur d&apos;impulsions d&apos;inductance magnétisante L = %5 ; la résistance du primaire est négligeable.</source>
        <translation>Una fuente E = %1 se aplica durante t = %2 (K cerrado durante α = %3 de un período T = %4) al primario de un transformador de impulsos de inductancia magnetizante L = %5; la resistencia del primario es despreciable.</translation>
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
        <translation>Producto E × t de un impulso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>La plus longue impulsion</source>
        <translation>El impulso más largo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Courant magnétisant en fin d&apos;impulsion</source>
        <translation>Corriente magnetizante al final del impulso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Énergie stockée en fin d&apos;impulsion</source>
        <translation>Energía almacenada al final del impulso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Démagnétisation par la diode D</source>
        <translation>Desmagnetización por el diodo D</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Démagnétisation par D et Dz</source>
        <translation>Desmagnetización por D y Dz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>La plus petite tension Zener</source>
        <translation>La menor tensión Zener</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le plus grand rapport cyclique</source>
        <translation>El mayor ciclo de trabajo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Démagnétisation incomplète</source>
        <translation>Desmagnetización incompleta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Courant primaire en charge, K fermé</source>
        <translation>Corriente primaria en carga, K cerrado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Courant primaire en charge, K ouvert</source>
        <translation>Corriente primaria en carga, K abierto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le déclencheur : les gâchettes</source>
        <translation>El disparador: las puertas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le déclencheur : le transformateur</source>
        <translation>El disparador: el transformador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le déclencheur : le transistor H</source>
        <translation>El disparador: el transistor H</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Le produit E × t</source>
        <translation>El producto E × t</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le courant magnétisant</source>
        <translation>La corriente magnetizante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>La démagnétisation</source>
        <translation>La desmagnetización</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le rapport cyclique</source>
        <translation>El ciclo de trabajo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le fonctionnement en charge</source>
        <translation>El funcionamiento en carga</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le déclencheur de l&apos;application</source>
        <translation>El disparador de la aplicación</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Une source E = %1 est appliquée pendant t = %2 (K fermé pendant α = %3 d&apos;une période T = %4) au primaire d&apos;un transformateur d&apos;impulsions dont le produit E × t est de %5.</source>
        <translation>Una fuente E = %1 se aplica durante t = %2 (K cerrado durante α = %3 de un período T = %4) al primario de un transformador de impulsos cuyo producto E × t es de %5.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Un transformateur d&apos;impulsions dont le produit E × t est de %1 est alimenté sous E = %2.</source>
        <translation>Un transformador de impulsos cuyo producto E × t es de %1 se alimenta con E = %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Quand K s&apos;ouvre, la diode D, de seuil Vd = %1, ramène le courant magnétisant à 0.</source>
        <translation>Cuando K se abre, el diodo D, de umbral Vd = %1, devuelve la corriente magnetizante a 0.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Quand K s&apos;ouvre, la diode D (seuil Vd = %1) et la diode Zener Dz (Vz = %2) ramènent le courant magnétisant à 0.</source>
        <translation>Cuando K se abre, el diodo D (umbral Vd = %1) y el diodo Zener Dz (Vz = %2) devuelven la corriente magnetizante a 0.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Un transformateur d&apos;impulsions est commandé sous E = %1 avec un rapport cyclique α = %2 (période T = %3). Quand K s&apos;ouvre, la diode D (seuil Vd = %4) et une diode Zener Dz démagnétisent le noyau.</source>
        <translation>Un transformador de impulsos se alimenta con E = %1 y se conmuta con un ciclo de trabajo α = %2 (período T = %3). Cuando K se abre, el diodo D (umbral Vd = %4) y un diodo Zener Dz desmagnetizan el núcleo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Un transformateur d&apos;impulsions est commandé sous E = %1 ; quand K s&apos;ouvre, la diode D (seuil Vd = %2) et la diode Zener Dz (Vz = %3) démagnétisent le noyau.</source>
        <translation>Un transformador de impulsos se alimenta con E = %1; cuando K se abre, el diodo D (umbral Vd = %2) y el diodo Zener Dz (Vz = %3) desmagnetizan el núcleo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sous E = %1, K est fermé la moitié de chaque période T = %2 (α = 0,5). Quand K s&apos;ouvre, D (Vd = %3) et Dz (Vz = %4) démagnétisent le noyau, dont le produit E × t est de %5. Le noyau part démagnétisé.</source>
        <translation>Con E = %1, K está cerrado la mitad de cada período T = %2 (α = 0,5). Cuando K se abre, D (Vd = %3) y Dz (Vz = %4) desmagnetizan el núcleo, cuyo producto E × t es de %5. El núcleo parte desmagnetizado.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Un transformateur d&apos;impulsions de rapport m = n2 / n1 = %1 alimente une charge. K est fermé : le courant magnétisant vaut i_m = %2 et le secondaire débite i2 = %3.</source>
        <translation>Un transformador de impulsos de relación m = n2 / n1 = %1 alimenta una carga. K está cerrado: la corriente magnetizante vale i_m = %2 y el secundario entrega i2 = %3.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Un transformateur d&apos;impulsions de rapport m = n2 / n1 = %1 alimente une charge à travers une diode. Juste avant l&apos;ouverture de K, le courant magnétisant vaut i_m = %2 et le secondaire débite i2 = %3. Quand K s&apos;ouvre, D et Dz (Vd + Vz = %4) démagnétisent le noyau.</source>
        <translation>Un transformador de impulsos de relación m = n2 / n1 = %1 alimenta una carga a través de un diodo. Justo antes de abrirse K, la corriente magnetizante vale i_m = %2 y el secundario entrega i2 = %3. Cuando K se abre, D y Dz (Vd + Vz = %4) desmagnetizan el núcleo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Le déclencheur de l&apos;application amorce deux thyristors par un transformateur d&apos;impulsions à deux secondaires, alimenté sous E = %1. Le courant de gâchette continu qui garantit l&apos;amorçage est Igt(max) = %2, sous Vgt(max) = %3 ; les impulsions ont un rapport cyclique de 1/2, et l&apos;on prend une marge de sécurité de %4. Chaque secondaire doit donner v2 = %5 ; la diode Dg en série avec la gâchette fait chuter %6.</source>
        <translation>El disparador de la aplicación dispara dos tiristores mediante un transformador de impulsos de dos secundarios, alimentado con E = %1. La corriente de puerta continua que garantiza el disparo es Igt(max) = %2, con Vgt(max) = %3; los impulsos tienen un ciclo de trabajo de 1/2, y se toma un margen de seguridad del %4. Cada secundario debe dar v2 = %5; el diodo Dg en serie con la puerta produce una caída de %6.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Le transformateur du déclencheur est alimenté sous E = %1 au rythme d&apos;un signal vi de fréquence %2 et de rapport cyclique 1/2. Son inductance magnétisante est L = %3 ; chacun de ses deux secondaires, de rapport m = %4, débite %5 dans la gâchette d&apos;un thyristor.</source>
        <translation>El transformador del disparador se alimenta con E = %1 al ritmo de una señal vi de frecuencia %2 y ciclo de trabajo 1/2. Su inductancia magnetizante es L = %3; cada uno de sus dos secundarios, de relación m = %4, entrega %5 a la puerta de un tiristor.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Le transistor H commute le primaire du transformateur, alimenté sous E = %1. Le courant primaire, arrondi par marge de sécurité, est de %2 ; H a un gain d&apos;au moins %3 et Vbe(sat) = %4, et vi a une amplitude de %5. Quand H se bloque, D (Vd = %6) et Dz (Vz = %7) démagnétisent le noyau.</source>
        <translation>El transistor H conmuta el primario del transformador, alimentado con E = %1. La corriente primaria, redondeada por margen de seguridad, es de %2; H tiene una ganancia de al menos %3 y Vbe(sat) = %4, y vi tiene una amplitud de %5. Cuando H se bloquea, D (Vd = %6) y Dz (Vz = %7) desmagnetizan el núcleo.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Produit E × t de l&apos;impulsion</source>
        <translation>Producto E × t del impulso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le transformateur sature-t-il ?</source>
        <translation>¿Se satura el transformador?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Durée de la plus longue impulsion qu&apos;il transmet sans saturer</source>
        <translation>Duración del impulso más largo que transmite sin saturarse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Courant magnétisant à la fin de l&apos;impulsion</source>
        <translation>Corriente magnetizante al final del impulso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Énergie stockée dans le noyau à la fin de l&apos;impulsion</source>
        <translation>Energía almacenada en el núcleo al final del impulso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Durée de la démagnétisation</source>
        <translation>Duración de la desmagnetización</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Plus petite tension Vz qui démagnétise le noyau à chaque période</source>
        <translation>Menor tensión Vz que desmagnetiza el núcleo en cada período</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Plus grand rapport cyclique α qui démagnétise encore à chaque période</source>
        <translation>Mayor ciclo de trabajo α que aún desmagnetiza en cada período</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Numéro de la période où le noyau sature</source>
        <translation>Número del período en que se satura el núcleo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Courant i1 au primaire</source>
        <translation>Corriente i1 en el primario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Courant i1 au primaire juste après l&apos;ouverture de K</source>
        <translation>Corriente i1 en el primario justo después de abrirse K</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Amplitude du courant de gâchette de chaque thyristor</source>
        <translation>Amplitud de la corriente de puerta de cada tiristor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rapport de transformation m = n2 / n1</source>
        <translation>Relación de transformación m = n2 / n1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Résistance Rg en série avec chaque gâchette</source>
        <translation>Resistencia Rg en serie con cada puerta</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Produit E × t que le transformateur doit supporter</source>
        <translation>Producto E × t que debe soportar el transformador</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Courant magnétisant maximal</source>
        <translation>Corriente magnetizante máxima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Courant primaire i1, K fermé</source>
        <translation>Corriente primaria i1, K cerrado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Plus grande résistance de base Rb qui sature H</source>
        <translation>Mayor resistencia de base Rb que satura H</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tension que H doit supporter quand il se bloque</source>
        <translation>Tensión que H debe soportar cuando se bloquea</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>à %1 % près</source>
        <translation>con una tolerancia del %1 %</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>oui</source>
        <translation>sí</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>non</source>
        <translation>no</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>« 12 V »</source>
        <translation>«12 V»</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>« 4,5 V »</source>
        <translation>«4,5 V»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>une tension, en V</source>
        <translation>una tensión, en V</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>« 18 mA » ou « 0,018 A »</source>
        <translation>«18 mA» o «0,018 A»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>« 2,5 mA » ou « 0,0025 A »</source>
        <translation>«2,5 mA» o «0,0025 A»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>un courant, en A, mA ou µA</source>
        <translation>una corriente, en A, mA o µA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>« 12,5 µs »</source>
        <translation>«12,5 µs»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>« 3 ms »</source>
        <translation>«3 ms»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>une durée, en s, ms ou µs</source>
        <translation>una duración, en s, ms o µs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>« 5 µJ »</source>
        <translation>«5 µJ»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>« 0,2 mJ »</source>
        <translation>«0,2 mJ»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>une énergie, en J, mJ ou µJ</source>
        <translation>una energía, en J, mJ o µJ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>« 330 V.µs »</source>
        <translation>«330 V.µs»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>« 45 V.µs »</source>
        <translation>«45 V.µs»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>un produit E × t, en V.µs</source>
        <translation>un producto E × t, en V.µs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>« 22 Ω » ou « 4,7 kΩ »</source>
        <translation>«22 Ω» o «4,7 kΩ»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>« 150 Ω » ou « 1,5 kΩ »</source>
        <translation>«150 Ω» o «1,5 kΩ»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>une résistance, en Ω ou kΩ (ou « ohms »)</source>
        <translation>una resistencia, en Ω o kΩ (o «ohms»)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>« 0,33 » ou « 33 % »</source>
        <translation>«0,33» o «33 %»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>« 0,8 » ou « 80 % »</source>
        <translation>«0,8» o «80 %»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>un nombre sans unité</source>
        <translation>un número sin unidad</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>« 3 »</source>
        <translation>«3»</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>« 7 »</source>
        <translation>«7»</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>un nombre entier</source>
        <translation>un número entero</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Écrivez une réponse, par exemple %1.</source>
        <translation>Escriba una respuesta, por ejemplo %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>La réponse commence par un nombre, par exemple %1.</source>
        <translation>La respuesta empieza por un número, por ejemplo %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Écrivez un seul nombre, suivi de son unité, par exemple %1.</source>
        <translation>Escriba un solo número, seguido de su unidad, por ejemplo %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unité inconnue : la réponse est %1.</source>
        <translation>Unidad desconocida: la respuesta es %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cette unité ne convient pas : la réponse est %1.</source>
        <translation>Esta unidad no sirve: la respuesta es %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Précisez l&apos;unité, par exemple %1.</source>
        <translation>Indique la unidad, por ejemplo %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>La réponse est un nombre entier, par exemple %1.</source>
        <translation>La respuesta es un número entero, por ejemplo %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ce nombre est trop grand pour être la réponse.</source>
        <translation>Este número es demasiado grande para ser la respuesta.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Juste à une puissance de 10 près : vérifiez les unités (µs et s, mH et H, mA et A).</source>
        <translation>Correcto salvo por una potencia de 10: compruebe las unidades (µs y s, mH y H, mA y A).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vous avez compté Vd seule : avec la diode Zener, la tension qui démagnétise le noyau est Vd + Vz.</source>
        <translation>Ha contado solo Vd: con el diodo Zener, la tensión que desmagnetiza el núcleo es Vd + Vz.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&apos;est Vd + Vz : la question demande Vz seule, il faut retirer Vd.</source>
        <translation>Eso es Vd + Vz: la pregunta pide solo Vz, hay que restar Vd.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vous avez pris la période T pour la durée de l&apos;impulsion : K n&apos;est fermé que pendant α × T.</source>
        <translation>Ha tomado el período T por la duración del impulso: K solo está cerrado durante α × T.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Vous avez inversé le rapport : m = n2 / n1 = v2 / v1, et non v1 / v2.</source>
        <translation>Ha invertido la relación: m = n2 / n1 = v2 / v1, y no v1 / v2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vous avez divisé i2 par m : ramené au primaire, le courant du secondaire est m × i2, avec m = n2 / n1.</source>
        <translation>Ha dividido i2 entre m: referida al primario, la corriente del secundario es m × i2, con m = n2 / n1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Il manque le facteur 1/2 : W = 1/2 × L × i².</source>
        <translation>Falta el factor 1/2: W = 1/2 × L × i².</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>C&apos;est la période d&apos;avant : le flux y approche du produit E × t sans l&apos;atteindre.</source>
        <translation>Es el período anterior: en él el flujo se acerca al producto E × t sin alcanzarlo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>C&apos;est le courant quand K est fermé : à l&apos;ouverture, la diode du secondaire se bloque et la charge ne débite plus.</source>
        <translation>Es la corriente con K cerrado: al abrirse K, el diodo del secundario se bloquea y la carga deja de recibir corriente.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Les impulsions ne durent que la moitié du temps : pour apporter Igt en moyenne, leur amplitude doit valoir 2 × Igt.</source>
        <translation>Los impulsos solo duran la mitad del tiempo: para aportar Igt en promedio, su amplitud debe valer 2 × Igt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Il manque la marge de sécurité.</source>
        <translation>Falta el margen de seguridad.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Il manque une chute de tension dans la maille : celle d&apos;une diode.</source>
        <translation>Falta una caída de tensión en la malla: la de un diodo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Il manque le courant magnétisant : le primaire le fournit en plus du courant des secondaires ramené au primaire.</source>
        <translation>Falta la corriente magnetizante: el primario la suministra además de la corriente de los secundarios referida al primario.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vous avez compté un seul secondaire : le transformateur en a deux, un par thyristor.</source>
        <translation>Ha contado un solo secundario: el transformador tiene dos, uno por tiristor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vous avez pris le courant du collecteur pour celui de la base : Ib = i1 / β.</source>
        <translation>Ha tomado la corriente de colector por la de base: Ib = i1 / β.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Il manque Vz : à l&apos;ouverture, le primaire porte −(Vd + Vz), qui s&apos;ajoute à E aux bornes de H.</source>
        <translation>Falta Vz: al abrirse K, el primario soporta −(Vd + Vz), que se suma a E en bornes de H.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Le produit E × t d&apos;une impulsion est la tension multipliée par la durée de l&apos;impulsion, α × T.</source>
        <translation>El producto E × t de un impulso es la tensión multiplicada por la duración del impulso, α × T.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le noyau sature si l&apos;impulsion demande plus que le produit E × t du transformateur.</source>
        <translation>El núcleo se satura si el impulso exige más que el producto E × t del transformador.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>L&apos;impulsion la plus longue demande exactement le produit E × t du transformateur : t = (E × t) / E.</source>
        <translation>El impulso más largo exige exactamente el producto E × t del transformador: t = (E × t) / E.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sous une tension constante, le courant magnétisant croît en ligne droite : L di/dt = E.</source>
        <translation>Con una tensión constante, la corriente magnetizante crece en línea recta: L di/dt = E.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calculez d&apos;abord le courant magnétisant, puis l&apos;énergie d&apos;une inductance : W = 1/2 × L × i².</source>
        <translation>Calcule primero la corriente magnetizante y luego la energía de una inductancia: W = 1/2 × L × i².</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>K ouvert, le primaire voit −Vd : le courant décroît en ligne droite, L di/dt = −Vd, jusqu&apos;à 0.</source>
        <translation>Con K abierto, el primario ve −Vd: la corriente decrece en línea recta, L di/dt = −Vd, hasta 0.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>K ouvert, le primaire voit −(Vd + Vz) : L di/dt = −(Vd + Vz).</source>
        <translation>Con K abierto, el primario ve −(Vd + Vz): L di/dt = −(Vd + Vz).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>La démagnétisation doit tenir dans le temps où K est ouvert : E × α T ≤ (Vd + Vz) × (1 − α) T.</source>
        <translation>La desmagnetización debe caber en el tiempo en que K está abierto: E × α T ≤ (Vd + Vz) × (1 − α) T.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>À la limite, la démagnétisation dure tout le temps où K est ouvert : E × α T = (Vd + Vz) × (1 − α) T.</source>
        <translation>En el límite, la desmagnetización dura todo el tiempo en que K está abierto: E × α T = (Vd + Vz) × (1 − α) T.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comptez le flux restant à la fin de chaque période : ce qu&apos;apporte l&apos;impulsion, moins ce que retire l&apos;ouverture.</source>
        <translation>Calcule el flujo que queda al final de cada período: lo que aporta el impulso menos lo que retira la apertura.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Le primaire fournit le courant magnétisant et le courant du secondaire ramené au primaire.</source>
        <translation>El primario suministra la corriente magnetizante y la corriente del secundario referida al primario.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>À l&apos;ouverture, que devient le courant du secondaire ? Et le courant magnétisant ?</source>
        <translation>Al abrirse K, ¿qué ocurre con la corriente del secundario? ¿Y con la corriente magnetizante?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Igt(max) est un courant continu ; les impulsions ne durent que la moitié du temps. Puis ajoutez la marge.</source>
        <translation>Igt(max) es una corriente continua; los impulsos solo duran la mitad del tiempo. Después, añada el margen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>m = n2 / n1 = v2 / v1, et v1 = E quand H conduit.</source>
        <translation>m = n2 / n1 = v2 / v1, y v1 = E cuando H conduce.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dans la maille du secondaire : v2 = Rg × Ig + V_Dg + Vgt.</source>
        <translation>En la malla del secundario: v2 = Rg × Ig + V_Dg + Vgt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Une impulsion dure la moitié de la période de vi : t = 1 / (2 f).</source>
        <translation>Un impulso dura la mitad del período de vi: t = 1 / (2 f).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sous E constante, le courant magnétisant croît en ligne droite pendant l&apos;impulsion : i_m = E × t / L.</source>
        <translation>Con E constante, la corriente magnetizante crece en línea recta durante el impulso: i_m = E × t / L.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Le primaire fournit le courant magnétisant et les courants des deux secondaires, ramenés au primaire par m.</source>
        <translation>El primario suministra la corriente magnetizante y las corrientes de los dos secundarios, referidas al primario mediante m.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>H doit rester saturé : Ib ≥ i1 / β, et Ib = (vi − Vbe) / Rb.</source>
        <translation>H debe permanecer saturado: Ib ≥ i1 / β, con Ib = (vi − Vbe) / Rb.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quand H se bloque, D et Dz démagnétisent le noyau : le primaire porte −(Vd + Vz).</source>
        <translation>Cuando H se bloquea, D y Dz desmagnetizan el núcleo: el primario soporta −(Vd + Vz).</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Les impulsions durent la moitié du temps : leur amplitude doit valoir 2 × Igt(max) = 2 × %1 = %2.</source>
        <translation>Los impulsos duran la mitad del tiempo: su amplitud debe valer 2 × Igt(max) = 2 × %1 = %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Avec la marge de %1 : Ig = %2 × (1 + %3) = %4</source>
        <translation>Con el margen del %1: Ig = %2 × (1 + %3) = %4</translation>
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
        <translation>Un impulso dura t = 1 / (2 f) = 1 / (2 × %1) = %2.</translation>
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
        <translation>H permanece saturado si Ib ≥ i1 / β = %1 / %2 = %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rb = (vi − Vbe) / Ib = (%1 − %2) / %3 = %4</source>
        <translation>Rb = (vi − Vbe) / Ib = (%1 − %2) / %3 = %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quand H se bloque, le primaire porte −(Vd + Vz) : H supporte E + Vz + Vd = %1 + %2 + %3 = %4</source>
        <translation>Cuando H se bloquea, el primario soporta −(Vd + Vz): H soporta E + Vz + Vd = %1 + %2 + %3 = %4</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>E × t = E × α × T = %1 × %2 = %3</source>
        <translation>E × t = E × α × T = %1 × %2 = %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>L&apos;impulsion demande %1 ; le transformateur en supporte %2.</source>
        <translation>El impulso exige %1; el transformador soporta %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 &gt; %2 : le noyau sature.</source>
        <translation>%1 &gt; %2: el núcleo se satura.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 &lt; %2 : le noyau ne sature pas.</source>
        <translation>%1 &lt; %2: el núcleo no se satura.</translation>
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
        <translation>Con K abierto, L di/dt = −Vd: t = L × i_m / Vd = E × t / Vd = %1 × %2 / %3 = %4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>K ouvert, L di/dt = −(Vd + Vz) : t = L × i_m / (Vd + Vz) = E × t / (Vd + Vz) = %1 × %2 / %3 = %4</source>
        <translation>Con K abierto, L di/dt = −(Vd + Vz): t = L × i_m / (Vd + Vz) = E × t / (Vd + Vz) = %1 × %2 / %3 = %4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>La démagnétisation dure E × α T / (Vd + Vz) ; elle doit tenir dans (1 − α) T.</source>
        <translation>La desmagnetización dura E × α T / (Vd + Vz); debe caber en (1 − α) T.</translation>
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
        <translation>En el límite, E × α T = (Vd + Vz) × (1 − α) T.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>α max = (Vd + Vz) / (E + Vd + Vz) = %1 / %2 = %3</source>
        <translation>α max = (Vd + Vz) / (E + Vd + Vz) = %1 / %2 = %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Chaque impulsion apporte E × α T = %1 ; l&apos;ouverture en retire (Vd + Vz) × (1 − α) T = %2.</source>
        <translation>Cada impulso aporta E × α T = %1; la apertura retira (Vd + Vz) × (1 − α) T = %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Le flux restant croît de %1 à chaque période : à la fin de l&apos;impulsion de la période p, il vaut (p − 1) × %1 + %2.</source>
        <translation>El flujo restante crece %1 en cada período: al final del impulso del período p, vale (p − 1) × %1 + %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Il atteint %1 pendant la période %2.</source>
        <translation>Alcanza %1 durante el período %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>i1 = i_m + m × i2 = %1 + %2 × %3 = %4</source>
        <translation>i1 = i_m + m × i2 = %1 + %2 × %3 = %4</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>K ouvert, la diode du secondaire se bloque : i2 = 0.</source>
        <translation>Con K abierto, el diodo del secundario se bloquea: i2 = 0.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le courant magnétisant continue dans le primaire, par D et Dz : i1 = i_m = %1</source>
        <translation>La corriente magnetizante continúa en el primario, por D y Dz: i1 = i_m = %1</translation>
    </message>
</context>
<context>
    <name>exercises::Practice</name>
    <message>
        <location filename="../src/exercises/Practice.cpp" line="+62"/>
        <source>S&apos;exercer : transformateur d&apos;impulsions</source>
        <translation>Practicar: transformador de impulsos</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Thème :</source>
        <translation>&amp;Tema:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tout le cours</source>
        <translation>Todo el curso</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Nouvelle &amp;série</source>
        <translation>&amp;Nueva serie</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>&amp;Vérifier</source>
        <translation>&amp;Verificar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vérifier les réponses (Entrée dans un champ)</source>
        <translation>Verificar las respuestas (Intro en un campo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Indice</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sol&amp;ution</source>
        <translation>Sol&amp;ución</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exercice suiv&amp;ant</source>
        <translation>Ejercicio &amp;siguiente</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Voir au &amp;laboratoire</source>
        <translation>Ver en el &amp;laboratorio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exercice %1 de la série</source>
        <translation>Ejercicio %1 de la serie</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Fermer les exercices</source>
        <translation>&amp;Cerrar los ejercicios</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Nouvelle série de %1 exercices. %2</source>
        <translation>Nueva serie de %1 ejercicios. %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Thème : %1</source>
        <translation>Tema: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exercice %1 sur %2 : %3</source>
        <translation>Ejercicio %1 de %2: %3</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+4"/>
        <source>oui</source>
        <translation>sí</translation>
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
        <translation>Un valor es correcto %1; un número solo se lee en la unidad pedida, y se aceptan µ, m, k; coma o punto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, ou </source>
        <translation>, o </translation>
    </message>
    <message>
        <location line="+51"/>
        <source>%1 réussis sur %2</source>
        <translation>%1 correctos de %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Score : %1</source>
        <translation>Puntuación: %1</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Choisissez oui ou non.</source>
        <translation>Elija sí o no.</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+40"/>
        <source>Réponse %1 : %2</source>
        <translation>Respuesta %1: %2</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>Juste.</source>
        <translation>Correcto.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Réponse %1 : juste.</source>
        <translation>Respuesta %1: correcta.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pas tout à fait. %1</source>
        <translation>No del todo. %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ce n&apos;est pas la bonne réponse.</source>
        <translation>No es la respuesta correcta.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Voici la solution :</source>
        <translation>Esta es la solución:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Indice : %1</source>
        <translation>Pista: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Juste ! Voici le calcul :</source>
        <translation>¡Correcto! Este es el cálculo:</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Indice pour la réponse %1 : %2</source>
        <translation>Pista para la respuesta %1: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>La solution :</source>
        <translation>La solución:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Réponse %1 :</source>
        <translation>Respuesta %1:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Série terminée : %1. Voici une nouvelle série.</source>
        <translation>Serie terminada: %1. Aquí tiene una nueva serie.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>S&apos;exercer. %1. %2. %3</source>
        <translation>Practicar. %1. %2. %3</translation>
    </message>
</context>
<context>
    <name>exercises::Sheet</name>
    <message>
        <location filename="../src/exercises/Sheet.cpp" line="+79"/>
        <location line="+63"/>
        <source>Impossible d&apos;écrire « %1 » : %2</source>
        <translation>No se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Transformateur d&apos;impulsions : exercices, série %1</source>
        <translation>Transformador de impulsos: ejercicios, serie %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Impossible d&apos;écrire « %1 »</source>
        <translation>No se puede escribir «%1»</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tout le cours</source>
        <translation>Todo el curso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Transformateur d&apos;impulsions : exercices</source>
        <translation>Transformador de impulsos: ejercicios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, série %2. Nom : ……………………………………</source>
        <translation>%1, serie %2. Nombre: ……………………………………</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+20"/>
        <source>Exercice %1 : %2</source>
        <translation>Ejercicio %1: %2</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>    oui    non    (entourez)</source>
        <translation>    sí    no    (rodee la respuesta)</translation>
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
        <translation>Solucionario: %1, serie %2</translation>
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
        <translation>Desmagnetización por D y Dz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Démagnétisation par D seule</source>
        <translation>Desmagnetización solo por D</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>temps (µs);K (1 fermé, 0 ouvert);v1 (V);i1 (A);i_m (A);flux (V.µs);v2 (V);i2 (A)</source>
        <translation>tiempo (µs);K (1 cerrado, 0 abierto);v1 (V);i1 (A);i_m (A);flujo (V.µs);v2 (V);i2 (A)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Verdict : %1</source>
        <translation>Veredicto: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pourquoi : %1</source>
        <translation>Por qué: %1</translation>
    </message>
    <message>
        <location filename="../src/lab/Laboratory.cpp" line="+64"/>
        <source>Laboratoire : transformateur d&apos;impulsions</source>
        <translation>Laboratorio: transformador de impulsos</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Le circuit et ses valeurs</source>
        <translation>El circuito y sus valores</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Point de départ :</source>
        <translation>&amp;Punto de partida:</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>par D &amp;seule</source>
        <translation>por D &amp;sola</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>par D et &amp;Dz</source>
        <translation>por D y &amp;Dz</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Démagnétisation :</source>
        <translation>Desmagnetización:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Charge au secondaire : R à travers une diode</source>
        <translation>&amp;Carga en el secundario: R a través de un diodo</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Réinitia&amp;liser</source>
        <translation>Re&amp;iniciar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ouvrir un cas…</source>
        <translation>Abrir un caso…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ouvrir un cas enregistré (Ctrl+O)</source>
        <translation>Abrir un caso guardado (Ctrl+O)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enregistrer le cas…</source>
        <translation>Guardar el caso…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enregistrer les valeurs dans un fichier (Ctrl+S)</source>
        <translation>Guardar los valores en un archivo (Ctrl+S)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Les oscillogrammes et leur tracé</source>
        <translation>Los oscilogramas y su trazado</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Tracer pas à pas</source>
        <translation>&amp;Trazar paso a paso</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+299"/>
        <source>P&amp;ause</source>
        <translation>P&amp;ausa</translation>
    </message>
    <message>
        <location line="-297"/>
        <source>&amp;Un pas</source>
        <translation>&amp;Un paso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tout trac&amp;er</source>
        <translation>Trazar t&amp;odo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Vitesse :</source>
        <translation>&amp;Velocidad:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>× 1, celle du cours</source>
        <translation>× 1, la del curso</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Co&amp;mparer</source>
        <translation>Co&amp;mparar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Garder le tracé précédent, plus pâle, sous le nouveau</source>
        <translation>Conservar el trazado anterior, más pálido, bajo el nuevo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Le verdict, pourquoi, les chiffres</source>
        <translation>El veredicto, el porqué, las cifras</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Ctrl+I : lire le verdict, pourquoi, et tous les chiffres</source>
        <translation>Ctrl+I: leer el veredicto, el porqué y todas las cifras</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Les exports</source>
        <translation>Las exportaciones</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>C&amp;opier les chiffres</source>
        <translation>Copiar las ci&amp;fras</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image P&amp;NG…</source>
        <translation>Imagen P&amp;NG…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image PNG (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Image SV&amp;G…</source>
        <translation>Imagen SV&amp;G…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Image SVG (*.svg)</source>
        <translation>Imagen SVG (*.svg)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Éc&amp;hantillons CSV…</source>
        <translation>Mu&amp;estras CSV…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tableau CSV (*.csv)</source>
        <translation>Tabla CSV (*.csv)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Fermer le laboratoire</source>
        <translation>Cerrar el &amp;laboratorio</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Valeurs du cas rétablies.</source>
        <translation>Valores del caso restablecidos.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Annulé.</source>
        <translation>Deshecho.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Rétabli.</source>
        <translation>Rehecho.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source> (modifié)</source>
        <translation> (modificado)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>un cas ouvert d&apos;un fichier</source>
        <translation>un caso abierto desde un archivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Point de départ : %1</source>
        <translation>Punto de partida: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vitesse du tracé : %1</source>
        <translation>Velocidad del trazado: %1</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>Rep&amp;rendre</source>
        <translation>&amp;Reanudar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Saturation à t = %1.</source>
        <translation>Saturación en t = %1.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Transformateur d&apos;impulsions : %1</source>
        <translation>Transformador de impulsos: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>rien à écrire</source>
        <translation>nada que escribir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enregistré : %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Impossible d&apos;écrire « %1 » : %2.</source>
        <translation>No se puede escribir «%1»: %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Chiffres copiés.</source>
        <translation>Cifras copiadas.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>oscillogrammes</source>
        <translation>oscilogramas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enregistrer</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>cas</source>
        <translation>caso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enregistrer le cas</source>
        <translation>Guardar el caso</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+11"/>
        <source>Cas du laboratoire (*.txt)</source>
        <translation>Casos del laboratorio (*.txt)</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Ouvrir un cas</source>
        <translation>Abrir un caso</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>« %1 » n&apos;est pas ouvert : %2. Les valeurs restent.</source>
        <translation>«%1» no se ha abierto: %2. Los valores no cambian.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cas ouvert : %1</source>
        <translation>Caso abierto: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Laboratoire, cas : %1. %2. À gauche le circuit et ses valeurs, à droite les oscillogrammes, le verdict et les chiffres ; Ctrl+I les lit.</source>
        <translation>Laboratorio, caso: %1. %2. A la izquierda, el circuito y sus valores; a la derecha, los oscilogramas, el veredicto y las cifras; Ctrl+I los lee.</translation>
    </message>
    <message>
        <location filename="../src/lab/LabTexts.cpp" line="+47"/>
        <source>%1, %2, en %3</source>
        <translation>%1, %2, en %3</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>première</source>
        <translation>primer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>deuxième</source>
        <translation>segundo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>troisième</source>
        <translation>tercer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>quatrième</source>
        <translation>cuarto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cinquième</source>
        <translation>quinto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sixième</source>
        <translation>sexto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>septième</source>
        <translation>séptimo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>huitième</source>
        <translation>octavo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>neuvième</source>
        <translation>noveno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dixième</source>
        <translation>décimo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1e</source>
        <translation>%1.º</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>démagnétisation complète à chaque période</source>
        <translation>desmagnetización completa en cada período</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>démagnétisation incomplète : le flux monte de période en période</source>
        <translation>desmagnetización incompleta: el flujo sube de un período a otro</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>saturation à la période %1, à t = %2</source>
        <translation>saturación en el período %1, en t = %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>aucune démagnétisation : %1 = 0, le courant magnétisant ne revient jamais à 0</source>
        <translation>ninguna desmagnetización: %1 = 0, la corriente magnetizante nunca vuelve a 0</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Chaque impulsion demande %1 V.µs au noyau, qui en supporte %2.</source>
        <translation>Cada impulso exige al núcleo %1 V.µs, y este soporta %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>K ouvert, %1 = %2 ramène le courant magnétisant à 0 en %3, avant la fin des %4 où K reste ouvert : α = %5 ne dépasse pas αmax = %6.</source>
        <translation>Con K abierto, %1 = %2 devuelve la corriente magnetizante a 0 en %3, antes del final de los %4 en que K sigue abierto: α = %5 no supera αmax = %6.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>K ouvert, %1 = 0 : rien ne s&apos;oppose au courant magnétisant, qui ne décroît que par r.</source>
        <translation>Con K abierto, %1 = 0: nada se opone a la corriente magnetizante, que solo decrece por r.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>K ouvert, %1 = %2 ne ramène pas le courant à 0 en %3 : il lui faudrait %4.</source>
        <translation>Con K abierto, %1 = %2 no devuelve la corriente a 0 en %3: necesitaría %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Flux restant en fin de période : %1 V.µs</source>
        <translation>Flujo restante al final del período: %1 V.µs</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>, soit %1 V.µs de plus à chaque période</source>
        <translation>, es decir, %1 V.µs más en cada período</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Le flux atteint les %1 V.µs du transformateur à la période %2, à t = %3 : le noyau sature.</source>
        <translation>El flujo alcanza los %1 V.µs del transformador en el período %2, en t = %3: el núcleo se satura.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Une seule impulsion sature le noyau : il faudrait un transformateur d&apos;au moins %1 V.µs, ou une impulsion plus courte.</source>
        <translation>Un solo impulso satura el núcleo: haría falta un transformador de al menos %1 V.µs, o un impulso más corto.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Vz ≥ %1</source>
        <translation>Vz ≥ %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D et Dz, Vz ≥ %1</source>
        <translation>D y Dz, Vz ≥ %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>α ≤ %1</source>
        <translation>α ≤ %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Avec %1, le noyau se démagnétiserait à chaque période.</source>
        <translation>Con %1, el núcleo se desmagnetizaría en cada período.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> ou </source>
        <translation> o </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 %2, %3</source>
        <translation>%1 %2, %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>en hausse</source>
        <translation>en aumento</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>en baisse</source>
        <translation>en descenso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>i1 crête</source>
        <translation>pico de i1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>im crête</source>
        <translation>pico de im</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>démagnétisation en</source>
        <translation>desmagnetización en</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>démagnétisation jamais achevée</source>
        <translation>desmagnetización nunca completada</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>E × t d&apos;une impulsion : %1 × %2 = %3 V.µs, pour %4 V.µs que le transformateur supporte</source>
        <translation>E × t de un impulso: %1 × %2 = %3 V.µs, frente a los %4 V.µs que soporta el transformador</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Démagnétisation : %1, pour %2 de K ouvert</source>
        <translation>Desmagnetización: %1, frente a %2 con K abierto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Démagnétisation : jamais achevée, pour %1 de K ouvert</source>
        <translation>Desmagnetización: nunca completada, frente a %1 con K abierto</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Rapport cyclique maximal : αmax = %1 = %2, pour α = %3</source>
        <translation>Ciclo de trabajo máximo: αmax = %1 = %2, con α = %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rapport cyclique maximal : αmax = %1, trouvé par le modèle avec r (%2 = %3 sans r), pour α = %4</source>
        <translation>Ciclo de trabajo máximo: αmax = %1, hallado por el modelo con r (%2 = %3 sin r), con α = %4</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Énergie stockée en fin d&apos;impulsion : W = 1/2 × L × I² = %1 µJ</source>
        <translation>Energía almacenada al final del impulso: W = 1/2 × L × I² = %1 µJ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tension aux bornes de K à son ouverture : E + %1 = %2</source>
        <translation>Tensión en bornes de K al abrirse: E + %1 = %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Courants : im jusqu&apos;à %1, i1 jusqu&apos;à %2</source>
        <translation>Corrientes: im hasta %1, i1 hasta %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, i2 = %1 par secondaire</source>
        <translation>, i2 = %1 por secundario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> ; saturé, i1 jusqu&apos;à %1 (vers E / r = %2), que D prend à l&apos;ouverture de K</source>
        <translation> y, con saturación, i1 hasta %1 (hacia E / r = %2), que D toma al abrirse K</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>Oscillogrammes sur %n période(s) de %1 : K fermé pendant %2, v1 = %3.</source>
        <translation>
            <numerusform>Oscilogramas en %n período de %1: K cerrado durante %2, v1 = %3.</numerusform>
            <numerusform>Oscilogramas en %n períodos de %1: K cerrado durante %2, v1 = %3.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Le courant magnétisant monte jusqu&apos;à %1 pendant que K est fermé, puis revient à 0 en %2, avant que K ne se referme : le noyau se démagnétise à chaque période.</source>
        <translation>La corriente magnetizante sube hasta %1 mientras K está cerrado y luego vuelve a 0 en %2, antes de que K se cierre de nuevo: el núcleo se desmagnetiza en cada período.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Le courant magnétisant ne revient pas à 0 pendant que K est ouvert : il part de plus haut à chaque période, sans atteindre la saturation sur les périodes tracées.</source>
        <translation>La corriente magnetizante no vuelve a 0 mientras K está abierto: parte de más arriba en cada período, sin llegar a la saturación en los períodos trazados.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Le noyau sature à la %1 période, à t = %2 : i1 monte brusquement jusqu&apos;à %3, le flux reste à %4 V.µs et v2 tombe à 0. À l&apos;ouverture de K, D prend ce courant.</source>
        <translation>El núcleo se satura en el %1 período, en t = %2: i1 sube bruscamente hasta %3, el flujo se queda en %4 V.µs y v2 cae a 0. Al abrirse K, D toma esa corriente.</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Il sature encore dans %n autre(s) période(s).</source>
        <translation>
            <numerusform>Se satura de nuevo en %n período más.</numerusform>
            <numerusform>Se satura de nuevo en %n períodos más.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Rien ne s&apos;oppose au courant magnétisant quand K s&apos;ouvre (%1 = 0) : il ne décroît que par r, sans jamais revenir à 0.</source>
        <translation>Nada se opone a la corriente magnetizante cuando K se abre (%1 = 0): solo decrece por r, sin volver nunca a 0.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Chaque secondaire débite %1 dans sa charge pendant l&apos;impulsion.</source>
        <translation>Cada secundario entrega %1 a su carga durante el impulso.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>ce n&apos;est pas un cas du laboratoire (pas un texte, ou trop long)</source>
        <translation>no es un caso del laboratorio (no es un texto, o es demasiado largo)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>une ligne qui n&apos;est pas de la forme « nom = valeur »</source>
        <translation>una línea que no tiene la forma «nombre = valor»</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>« %1 » n&apos;est pas une valeur du laboratoire</source>
        <translation>«%1» no es un valor del laboratorio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>« %1 » est donné deux fois</source>
        <translation>«%1» aparece dos veces</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>la valeur de « %1 » n&apos;est pas un nombre</source>
        <translation>el valor de «%1» no es un número</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>« %1 » s&apos;écrit en %2</source>
        <translation>«%1» se escribe en %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>« %1 » n&apos;a pas d&apos;unité</source>
        <translation>«%1» no tiene unidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>« %1 » doit rester entre %2 et %3%4</source>
        <translation>«%1» debe estar entre %2 y %3%4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>la valeur de « %1 » n&apos;est pas l&apos;un des choix du laboratoire</source>
        <translation>el valor de «%1» no es una de las opciones del laboratorio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ligne %1 : %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <location filename="../src/lab/model/Bounds.cpp" line="+17"/>
        <source>source</source>
        <translation>fuente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tension de la source</source>
        <translation>tensión de la fuente</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+26"/>
        <location line="+4"/>
        <location line="+8"/>
        <source>volts</source>
        <translation>voltios</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>période</source>
        <translation>período</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>période de commutation</source>
        <translation>período de conmutación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>microsecondes</source>
        <translation>microsegundos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>rapport cyclique</source>
        <translation>ciclo de trabajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>rapport cyclique, K fermé pendant α × T</source>
        <translation>ciclo de trabajo, K cerrado durante α × T</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>inductance magnétisante</source>
        <translation>inductancia magnetizante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>millihenrys</source>
        <translation>milihenrios</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>produit du transformateur</source>
        <translation>producto del transformador</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>volts-microsecondes</source>
        <translation>voltios-microsegundo</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>résistance du primaire</source>
        <translation>resistencia del primario</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+15"/>
        <source>ohms</source>
        <translation>ohmios</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>rapport n2 / n1</source>
        <translation>relación n2 / n1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>rapport de transformation n2 / n1</source>
        <translation>relación de transformación n2 / n1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>seuil de D</source>
        <translation>umbral de D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>seuil de la diode D</source>
        <translation>umbral del diodo D</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>tension de Dz</source>
        <translation>tensión de Dz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tension de la diode Zener Dz</source>
        <translation>tensión del diodo Zener Dz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>charge par secondaire</source>
        <translation>carga por secundario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>charge de chaque secondaire</source>
        <translation>carga de cada secundario</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>seuil de la charge</source>
        <translation>umbral de la carga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>seuil en série avec R (diode, gâchette)</source>
        <translation>umbral en serie con R (diodo, puerta)</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+1"/>
        <source>secondaires chargés</source>
        <translation>secundarios cargados</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>périodes tracées</source>
        <translation>períodos trazados</translation>
    </message>
    <message>
        <location filename="../src/lab/Oscillogram.cpp" line="+88"/>
        <source>fermé</source>
        <translation>cerrado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ouvert</source>
        <translation>abierto</translation>
    </message>
    <message>
        <location line="+130"/>
        <source>Oscillogrammes</source>
        <translation>Oscilogramas</translation>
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
        <translation> (anterior: %1)</translation>
    </message>
    <message>
        <location line="+149"/>
        <source> (précédent : %1)</source>
        <translation> (anterior: %1)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>t (µs)</source>
        <translation>t (µs)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>actuel</source>
        <translation>actual</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>précédent (plus pâle)</source>
        <translation>anterior (más pálido)</translation>
    </message>
    <message>
        <location line="+184"/>
        <source>Transformateur d&apos;impulsions : oscillogrammes</source>
        <translation>Transformador de impulsos: oscilogramas</translation>
    </message>
</context>
<context>
    <name>lab::Preset</name>
    <message>
        <location filename="../src/lab/model/Presets.cpp" line="+53"/>
        <source>Fonctionnement à vide</source>
        <translation>Funcionamiento en vacío</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Démagnétisation par la diode D</source>
        <translation>Desmagnetización por el diodo D</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Démagnétisation par D et Dz</source>
        <translation>Desmagnetización por D y Dz</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Démagnétisation incomplète</source>
        <translation>Desmagnetización incompleta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rapport cyclique 1/2 : Vd + Vz &gt; E</source>
        <translation>Ciclo de trabajo 1/2: Vd + Vz &gt; E</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fonctionnement en charge (m = 1, Vz = 2 × E)</source>
        <translation>Funcionamiento en carga (m = 1, Vz = 2 × E)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Commande des thyristors (IT249)</source>
        <translation>Control de los tiristores (IT249)</translation>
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
        <translation>%1: «%2» no es un número; %1 se queda en %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 : %2 dépasse la plus grande valeur ; %1 ramené à %3.</source>
        <translation>%1: %2 supera el valor máximo; %1 se ajusta a %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 : %2 est sous la plus petite valeur ; %1 ramené à %3.</source>
        <translation>%1: %2 está por debajo del valor mínimo; %1 se ajusta a %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 : %2 arrondi à %3.</source>
        <translation>%1: %2 redondeado a %3.</translation>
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
        <translation>«%1» no es un archivo: los ajustes no se leen ni se guardan.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Fiche écrite : %1 (graine %2)
</source>
        <translation>Hoja escrita: %1 (semilla %2)
</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>le cours est déjà ouvert : il revient au premier plan.</source>
        <translation>el curso ya está abierto: vuelve al primer plano.</translation>
    </message>
</context>
<context>
    <name>pages::Aimant</name>
    <message>
        <location filename="../src/pages/Aimant.cpp" line="+11"/>
        <source>Modèle du circuit magnétique</source>
        <translation>Modelo del circuito magnético</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Courbe d&apos;aimantation</source>
        <translation>Curva de magnetización</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transformateur d&apos;impulsions</source>
        <translation>Transformador de impulsos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
</context>
<context>
    <name>pages::Applic</name>
    <message>
        <location filename="../src/pages/Applic.cpp" line="+15"/>
        <source>Explications relatives au montage</source>
        <translation>Explicaciones sobre el montaje</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+18"/>
        <source>Calculs</source>
        <translation>Cálculo</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+11"/>
        <source>Oscillogrammes</source>
        <translation>Oscilogramas</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Détail du train d&apos;impulsions</source>
        <translation>Detalle del tren de impulsos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Voir le train d&apos;impulsions</source>
        <translation>Ver el tren de impulsos</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Vue du train d&apos;impulsions : les explications, la tension du secteur et le détail du train d&apos;impulsions.</source>
        <translation>Vista del tren de impulsos: las explicaciones, la tensión de red y el detalle del tren de impulsos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vue des calculs : le dimensionnement des composants du déclencheur.</source>
        <translation>Vista de cálculo: dimensionado de los componentes del disparador.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vue des oscillogrammes du déclencheur.</source>
        <translation>Vista de oscilogramas del disparador.</translation>
    </message>
</context>
<context>
    <name>pages::ChargeTi</name>
    <message>
        <location filename="../src/pages/ChargeTi.cpp" line="+10"/>
        <source>Schéma du montage</source>
        <translation>Esquema de montaje</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Courants en charge</source>
        <translation>Corrientes en carga</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exemple</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+3"/>
        <source>Oscillogrammes</source>
        <translation>Oscilogramas</translation>
    </message>
</context>
<context>
    <name>pages::Convent</name>
    <message>
        <location filename="../src/pages/Convent.cpp" line="+10"/>
        <source>Transformateur d&apos;impulsion</source>
        <translation>Transformador de impulsos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Convention des bornes homologues</source>
        <translation>Convención de bornes homólogos</translation>
    </message>
</context>
<context>
    <name>pages::Demag</name>
    <message>
        <location filename="../src/pages/Demag.cpp" line="+26"/>
        <source>Courant magnétisant i1 en fonction du temps : rien n&apos;est encore tracé.</source>
        <translation>Corriente magnetizante i1 en función del tiempo: aún sin trazar.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tracé en cours : K est fermé, le courant i1 croît linéairement à partir de 0.</source>
        <translation>Trazado en curso: K cerrado, la corriente i1 crece linealmente desde 0.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Le courant i1 a crû linéairement de 0 jusqu&apos;à I, atteint à l&apos;instant tI.</source>
        <translation>La corriente i1 creció linealmente de 0 a I, alcanzado en el instante tI.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tracé en cours : K est ouvert, le courant i1 décroît à travers la diode D.</source>
        <translation>Trazado en curso: K abierto, la corriente i1 decrece a través del diodo D.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>En jaune, avec la diode D seule : K fermé, le courant i1 croît linéairement de 0 jusqu&apos;à I, atteint à l&apos;instant tI ; K ouvert, il décroît suivant i1 = I - Vd × (t - tI) / L, deux fois plus lentement qu&apos;il n&apos;a crû, et revient à 0 au bout d&apos;une durée double de celle de la montée.</source>
        <translation>En amarillo, solo con el diodo D: con K cerrado, la corriente i1 crece linealmente de 0 a I, alcanzado en el instante tI; con K abierto, decrece según i1 = I - Vd × (t - tI) / L, dos veces más despacio que al crecer, y vuelve a 0 tras un tiempo doble del de la subida.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>En rouge, le courant i1 a de nouveau crû de 0 jusqu&apos;à I ; en jaune, la décroissance lente par la diode D seule.</source>
        <translation>En rojo, la corriente i1 ha vuelto a crecer de 0 a I; en amarillo, el lento descenso por el diodo D solo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tracé en cours : K est ouvert, le courant i1 décroît à travers la diode D et la diode Zener Dz.</source>
        <translation>Trazado en curso: K abierto, la corriente i1 decrece a través del diodo D y del diodo Zener Dz.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Le courant i1 croît linéairement de 0 jusqu&apos;à I, atteint à l&apos;instant tI, puis décroît jusqu&apos;à 0. En jaune, par la diode D seule, suivant i1 = I - Vd × (t - tI) / L : la descente dure deux fois la montée. En rouge, par la diode D et la diode Zener Dz, suivant i1 = I - (Vd + Vz) × (t - tI) / L : la descente est aussi rapide que la montée, et la démagnétisation deux fois plus courte.</source>
        <translation>La corriente i1 crece linealmente de 0 a I, alcanzado en el instante tI, y luego decrece hasta 0. En amarillo, solo por el diodo D, según i1 = I - Vd × (t - tI) / L: la bajada dura el doble que la subida. En rojo, por el diodo D y el diodo Zener Dz, según i1 = I - (Vd + Vz) × (t - tI) / L: la bajada es tan rápida como la subida, y la desmagnetización dos veces más corta.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Schéma du montage</source>
        <translation>Esquema de montaje</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Fermeture de K</source>
        <translation>Cierre de K</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Énergie accumulée</source>
        <translation>Energía acumulada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Démagnétisation par la diode D</source>
        <translation>Desmagnetización por el diodo D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Démagnétisation par la diode Zener</source>
        <translation>Desmagnetización por el diodo Zener</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Fermer K</source>
        <translation>Cerrar K</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ouvrir K</source>
        <translation>Abrir K</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Courant magnétisant</source>
        <translation>Corriente magnetizante</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Étiquette du courant I</source>
        <translation>Rótulo de la corriente I</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>tI</source>
        <translation>tI</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Étiquette de l&apos;instant tI</source>
        <translation>Rótulo del instante tI</translation>
    </message>
</context>
<context>
    <name>pages::Fonction</name>
    <message>
        <location filename="../src/pages/Fonction.cpp" line="+15"/>
        <source>Fonction du transformateur d&apos;impulsions</source>
        <translation>Función del transformador de impulsos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Symbole d&apos;un thyristor</source>
        <translation>Símbolo de un tiristor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Symbole d&apos;un triac</source>
        <translation>Símbolo de un triac</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Symbole d&apos;un transistor</source>
        <translation>Símbolo de un transistor</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Avantages</source>
        <translation>Ventajas</translation>
    </message>
</context>
<context>
    <name>pages::Incomp</name>
    <message>
        <location filename="../src/pages/Incomp.cpp" line="+44"/>
        <source>Zone des oscillogrammes de K, v1, i1, du flux et de v2 : le bouton Suite en lance le tracé.</source>
        <translation>Zona de oscilogramas de K, v1, i1, del flujo y de v2: el botón «Siga» inicia su trazado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tracé en cours des oscillogrammes de K, v1, i1, du flux et de v2, demi-période par demi-période, pendant sept demi-périodes T/2.</source>
        <translation>Trazado en curso de los oscilogramas de K, v1, i1, del flujo y de v2, semiperíodo a semiperíodo, durante siete semiperíodos T/2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Oscillogrammes sur sept demi-périodes T/2 : K est fermé pendant T/2, puis ouvert pendant T/2, alternativement, en commençant fermé. v1 vaut E quand K est fermé et -(Vd + Vz) quand il est ouvert ; v2 suit v1 : positive quand K est fermé, négative quand il est ouvert. Vd + Vz étant inférieur à E, i1 et le flux croissent pendant chaque fermeture mais ne redescendent pendant chaque ouverture que de la moitié de leur montée : i1 ne revient pas de I à 0 en T/2, et ils montent de période en période jusqu&apos;à la saturation, atteinte pendant la troisième fermeture. i1 bondit alors au courant de court-circuit du générateur, le flux reste à son maximum et v2 tombe à zéro. La saturation revient, plus tôt, à la quatrième fermeture : les deux premières impulsions de sortie v2, remplies en bleu, durent T/2, les deux dernières sont raccourcies.</source>
        <translation>Oscilogramas en siete semiperíodos T/2: K está cerrado durante T/2 y luego abierto durante T/2, alternativamente, empezando cerrado. v1 vale E con K cerrado y -(Vd + Vz) con K abierto; v2 sigue a v1: positiva con K cerrado, negativa con K abierto. Como Vd + Vz es menor que E, i1 y el flujo crecen en cada cierre pero en cada apertura solo bajan la mitad de lo que subieron: i1 no vuelve de I a 0 en T/2, y ambos suben de un período a otro hasta la saturación, alcanzada durante el tercer cierre. i1 salta entonces a la corriente de cortocircuito del generador, el flujo se queda en su máximo y v2 cae a cero. La saturación vuelve, antes, en el cuarto cierre: los dos primeros impulsos de salida v2, rellenos en azul, duran T/2; los dos últimos se acortan.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Oscillogrammes</source>
        <translation>Oscilogramas</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+3"/>
        <location line="+3"/>
        <source>Schéma du montage</source>
        <translation>Esquema de montaje</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Démagnétisation incomplète</source>
        <translation>Desmagnetización incompleta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Conclusion</source>
        <translation>Conclusión</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Le tracé des oscillogrammes est terminé.</source>
        <translation>El trazado de los oscilogramas terminó.</translation>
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
        <translation>Flujo</translation>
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
        <translation>cerr.</translation>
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
        <translation>abier.</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>courant de court-circuit du générateur</source>
        <translation>corriente de cortocircuito del generador</translation>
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
        <translation>Transformadores de impulsos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Règle de choix du transformateur</source>
        <translation>Regla para elegir el transformador</translation>
    </message>
</context>
<context>
    <name>pages::Produit</name>
    <message>
        <location filename="../src/pages/Produit.cpp" line="+13"/>
        <source>Produit E × t</source>
        <translation>Producto E × t</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Exemple</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Impulsion de 10 V</source>
        <translation>Impulso de 10 V</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Impulsion de 5 V</source>
        <translation>Impulso de 5 V</translation>
    </message>
</context>
<context>
    <name>pages::RappCyc</name>
    <message>
        <location filename="../src/pages/RappCyc.cpp" line="+10"/>
        <source>Transformateurs d&apos;impulsions</source>
        <translation>Transformadores de impulsos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Règle du rapport cyclique</source>
        <translation>Regla del ciclo de trabajo</translation>
    </message>
</context>
<context>
    <name>pages::Variat</name>
    <message>
        <location filename="../src/pages/Variat.cpp" line="+10"/>
        <source>Variateurs de vitesse industriels pour moteurs électriques</source>
        <translation>Variadores de velocidad industriales para motores eléctricos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Domaines d&apos;utilisation</source>
        <translation>Campos de aplicación</translation>
    </message>
</context>
<context>
    <name>pages::Vide</name>
    <message>
        <location filename="../src/pages/Vide.cpp" line="+27"/>
        <source>Oscillogrammes de v1, v2 et i1 en fonction du temps, en cours de tracé.</source>
        <translation>Oscilogramas de v1, v2 e i1 en función del tiempo, en curso de trazado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>À l&apos;instant 0, la tension v1 passe de 0 à E et la tension v2 de 0 à (n2/n1) × E ; elles restent constantes jusqu&apos;à la fin du tracé. Pendant ce temps, le courant i1 croît linéairement à partir de 0 suivant i1 = (E / L) × t, une droite de pente E / L. Le tracé s&apos;arrête avant la saturation, que seul le texte décrit.</source>
        <translation>En el instante 0, la tensión v1 pasa de 0 a E y la tensión v2 de 0 a (n2/n1) × E; quedan constantes hasta el final del trazado. Entretanto, la corriente i1 crece linealmente desde 0 según i1 = (E / L) × t, una recta de pendiente E / L. El trazado se detiene antes de la saturación, que solo describe el texto.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Oscillogrammes</source>
        <translation>Oscilogramas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Transformateur d&apos;impulsions</source>
        <translation>Transformador de impulsos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Légende</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Fonctionnement à vide</source>
        <translation>Funcionamiento en vacío</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
</context>
<context>
    <name>shell::CoursePage</name>
    <message>
        <location filename="../src/shell/CoursePage.cpp" line="+63"/>
        <source>Quitter le programme</source>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Page précédente</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tout recommencer</source>
        <translation>Volver a empezar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Page suivante</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Suite</source>
        <translation>Siga</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Les boutons de navigation sont affichés.</source>
        <translation>Se muestran los botones de navegación.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Tracé des oscillogrammes en cours…</source>
        <translation>Trazando los oscilogramas…</translation>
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
        <translation>Contacto del editor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Titre du cours</source>
        <translation>Título del curso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Transformateur <byte value="xd"/>
d&apos;impulsions<byte value="xd"/>
</source>
        <translation>Transformador <byte value="xd"/>
de impulsos<byte value="xd"/>
</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>shell::FinProg</name>
    <message>
        <location filename="../src/shell/FinProg.cpp" line="+15"/>
        <source>Transformateurs d&apos;impulsions</source>
        <translation>Transformadores de impulsos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Coordonnées de l&apos;éditeur</source>
        <translation>Contacto del editor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Auteur et collection</source>
        <translation>Autor y colección</translation>
    </message>
</context>
<context>
    <name>shell::PageTitle</name>
    <message>
        <location filename="../src/shell/PageTable.h" line="+21"/>
        <source>Transformateur d&apos;impulsions</source>
        <translation>Transformador de impulsos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fonction d&apos;un transformateur d&apos;impulsions</source>
        <translation>Función de un transformador de impulsos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Convention</source>
        <translation>Convención</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Courbe d&apos;aimantation</source>
        <translation>Curva de magnetización</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fonctionnement à vide</source>
        <translation>Funcionamiento en vacío</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Produit  E . t</source>
        <translation>Producto  E . t</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choix d&apos;un transformateur d&apos;impulsions</source>
        <translation>Elegir un transformador de impulsos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Démagnétisation</source>
        <translation>Desmagnetización</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Démagnétisation incomplète</source>
        <translation>Desmagnetización incompleta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rapport cyclique</source>
        <translation>Ciclo de trabajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fonctionnement en charge</source>
        <translation>Funcionamiento en carga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Application:  Déclencheur de Pont mixte monophasé</source>
        <translation>Aplicación:  Disparador de puente mixto monofásico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Domaines d&apos;utilisation des transformateurs d&apos;impulsions</source>
        <translation>Campos de aplicación de los transformadores de impulsos</translation>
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
        <translation>n1: número de espiras del primario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>n2: nombre de spires du secondaire</source>
        <translation>n2: número de espiras del secundario</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>L: inductance principale</source>
        <translation>L: inductancia principal</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Le secondaire étant déconnecté (i2=0), on applique au primaire un échelon de tension d&apos;amplitude  E : le transformateur se réduit alors à une inductance de valeur  L .</source>
        <translation>Con el secundario desconectado (i2=0), se aplica al primario un escalón de tensión de amplitud  E: el transformador se reduce entonces a una inductancia de valor  L .</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>t    =&gt;    le courant  i1  croît linéairement.</source>
        <translation>t    =&gt;    la corriente  i1  crece linealmente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cette variation du courant  i1  produit une variation du flux, d&apos;où l&apos;apparition d&apos;une tension au secondaire: </source>
        <translation>Esta variación de la corriente  i1  hace variar el flujo, por lo que aparece una tensión en el secundario: </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Le circuit magnétique d&apos;un transformateur d&apos;impulsions peut être modélisé par la caractéristique suivante:</source>
        <translation>El circuito magnético de un transformador de impulsos puede modelarse con la característica siguiente:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lorsque le courant magnétisant atteint la valeur Im, le circuit magnétique est saturé: le flux reste constant et la tension secondaire  v2  est donc nulle, puisque le flux ne varie plus.</source>
        <translation>Cuando la corriente magnetizante alcanza el valor Im, el circuito magnético está saturado: el flujo permanece constante y, por tanto, la tensión secundaria  v2  es nula, ya que el flujo deja de variar.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Il faut donc éviter la saturation du circuit magnétique pour que le signal soit transmis intégralement.</source>
        <translation>Hay que evitar, por lo tanto, la saturación del circuito magnético para que la señal se transmita íntegra.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Le cercle plein indique les bornes homologues du transformateur:</source>
        <translation>El punto indica los bornes homólogos del transformador:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>lorsque la tension  v1  est positive,</source>
        <translation>cuando la tensión  v1  es positiva,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>le courant  i1  est rentrant,</source>
        <translation>la corriente  i1  es entrante,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>le courant  i2  est sortant,</source>
        <translation>la corriente  i2  es saliente,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>la tension  v2  est positive.</source>
        <translation>la tensión  v2  es positiva.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>une impulsion d&apos;amplitude  10V  et de durée  10µs</source>
        <translation>un impulso de amplitud  10V  y de duración  10µs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>une impulsion d&apos;amplitude  5V  et de durée  20µs</source>
        <translation>un impulso de amplitud  5V  y de duración  20µs</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le courant magnétisant est régi par l&apos;équation: </source>
        <translation>La corriente magnetizante sigue la ecuación: </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>La valeur de  L  est donnée par le constructeur du transformateur d&apos;impulsions. Elle dépend de la nature du matériau ferromagnétique et du bobinage. La valeur  Im  de  i  qui sature le circuit magnétique est atteinte d&apos;autant plus vite que le terme  </source>
        <translation>El valor de  L  lo da el fabricante del transformador de impulsos. Depende de la naturaleza del material ferromagnético y del bobinado. El valor  Im  de  i  que satura el circuito magnético se alcanza tanto antes cuanto mayor es el término  </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>t  est grand: le produit  E</source>
        <translation>t: el producto  E</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>t  caractérise la plus grande surface d&apos;impulsion transmissible au secondaire. </source>
        <translation>t  caracteriza la mayor área de impulso transmisible al secundario. </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Par exemple, un transformateur dont le produit   </source>
        <translation>Por ejemplo, un transformador cuyo producto   </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>t = 100 V.µs   peut transmettre:</source>
        <translation>t = 100 V.µs   puede transmitir:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Si l&apos;échelon de tension a une durée trop importante, le courant  i1  atteint la valeur  Im  et sature le circuit magnétique: i1  augmente alors brusquement, son amplitude n&apos;étant plus limitée que par la résistance de l&apos;enroulement primaire et par la puissance du générateur qui fournit  E ; la tension  v2  devient nulle.</source>
        <translation>Si el escalón de tensión dura demasiado, la corriente  i1  alcanza el valor  Im  y satura el circuito magnético: i1  aumenta entonces bruscamente, con una amplitud limitada solo por la resistencia del devanado primario y por la potencia del generador que suministra  E; la tensión  v2  se anula.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Le transformateur d&apos;impulsions permet la transmission d&apos;un signal, tout en assurant un bon isolement galvanique entre le primaire et le secondaire.</source>
        <translation>El transformador de impulsos permite transmitir una señal asegurando un buen aislamiento galvánico entre el primario y el secundario.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Il est principalement utilisé pour la commande des</source>
        <translation>Se utiliza principalmente para controlar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1               %2               %3</source>
        <translation>%1                 %2              %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thyristors,</source>
        <translation>tiristores,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Triacs,</source>
        <translation>triacs,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Transistors.</source>
        <translation>transistores.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ses avantages sont les suivants:</source>
        <translation>Sus ventajas son las siguientes:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>	- fréquence de fonctionnement élevée,</source>
        <translation>	- alta frecuencia de funcionamiento,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>	- courant de sortie important,</source>
        <translation>	- corriente de salida elevada,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>	- bonne tenue en tension,</source>
        <translation>	- alta tensión admisible,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>	- simplicité de mise en oeuvre.</source>
        <translation>	- sencillez de implementación.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Pour ne pas saturer le circuit magnétique,</source>
        <translation>Para no saturar el circuito magnético,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>il faut choisir un transformateur d&apos;impulsions</source>
        <translation>¡hay que elegir un transformador de impulsos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dont le produit  </source>
        <translation>cuyo producto  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>soit supérieur à la surface maximale</source>
        <translation>sea mayor que el área máxima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>de l&apos;impulsion à transmettre !</source>
        <translation>del impulso que se transmite!</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Lorsque K se ferme, le courant  i1  croît.</source>
        <translation>Al cerrarse K, la corriente  i1  crece.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Quand il atteint la valeur  I  , l&apos;énergie accumulée dans le circuit magnétique vaut:</source>
        <translation>Cuando alcanza el valor  I  , la energía acumulada en el circuito magnético vale:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>I ² . A cet instant  K  s&apos;ouvre.</source>
        <translation>I ² . Entonces  K  se abre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>L&apos;énergie s&apos;évacue à travers la diode  D  et le courant  i1  décroît suivant la loi:</source>
        <translation>La energía se evacua a través del diodo  D  y la corriente  i1  decrece según la ley:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>C&apos;est la phase de démagnétisation du circuit magnétique.</source>
        <translation>Es la fase de desmagnetización del circuito magnético.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pour accélérer la démagnétisation, on ajoute une diode Zener  Dz  en série avec la diode  D .</source>
        <translation>Para acelerar la desmagnetización, se añade un diodo Zener  Dz  en serie con el diodo  D .</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>L&apos;équation du courant devient:</source>
        <translation>La corriente sigue ahora la ley:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>L&apos;interrupteur  K  est fermé pendant la durée  T/2, ouvert pendant la même durée, puis refermé...</source>
        <translation>El interruptor  K  está cerrado durante  T/2, abierto durante otro  T/2  y vuelve a cerrarse...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Si le terme  Vd + Vz  est inférieur à  E , la démagnétisation est incomplète car  i1  ne peut décroître</source>
        <translation>Si  Vd&#xa0;+&#xa0;Vz  es menor que  E , la desmagnetización es incompleta:  i1  no puede bajar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>de  I  à  0  pendant la durée  T/2.</source>
        <translation>de  I  a  0  en  T/2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Les impulsions de sortie sont raccourcies !</source>
        <translation>¡Los impulsos de salida se acortan!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dans le cas d&apos;un train d&apos;impulsions</source>
        <translation>En el caso de un tren de impulsos</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>de rapport cyclique 1/2</source>
        <translation>de ciclo de trabajo 1/2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>et pour ne pas saturer le circuit magnétique,</source>
        <translation>y para no saturar el circuito magnético,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>il faut choisir une diode Zener</source>
        <translation>hay que elegir un diodo Zener</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dont la tension de seuil est telle</source>
        <translation>cuya tensión Zener  Vz  haga</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>que le terme  Vd+Vz  soit supérieur à  E .</source>
        <translation>que  Vd+Vz  sea mayor que  E .</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>i0  est le courant magnétisant.</source>
        <translation>i0  es la corriente magnetizante.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>n1  est le nombre de spires du primaire.</source>
        <translation>n1  es el número de espiras del primario.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>n2  est le nombre de spires du secondaire.</source>
        <translation>n2  es el número de espiras del secundario.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>m  est le rapport de transformation: m = n2 / n1 </source>
        <translation>m  es la relación de transformación: m = n2 / n1 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lorsque  K  est fermé:  </source>
        <translation>Con  K  cerrado:  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lorsque  K  est ouvert:  i1 = i0 (démagnétisation)</source>
        <translation>Con  K  abierto:  i1 = i0 (desmagnetización)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dans le cas où  m = 1, les équations deviennent:</source>
        <translation>Si  m = 1, las ecuaciones se convierten en:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>K  fermé:  i1 = i0 + i2 </source>
        <translation>K  cerrado:  i1 = i0 + i2 </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>K  ouvert:  i1 = i0 </source>
        <translation>K  abierto:  i1 = i0 </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Exemple:</source>
        <translation>Ejemplo:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>On néglige les tensions de seuil des diodes  D  et  Dr .</source>
        <translation>Se desprecian las tensiones umbral de los diodos  D  y  Dr .</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>La diode Zener est choisie telle que</source>
        <translation>El diodo Zener se elige de modo que</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le rapport de transformation est  m = 1 d&apos;où:</source>
        <translation>La relación de transformación es  m = 1, luego:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>v2 = v1  et  i1 = i0 + i2</source>
        <translation>v2 = v1  y  i1 = i0 + i2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Les transformateurs d&apos;impulsions sont des composants très utilisés dans les variateurs de vitesse pour moteurs électriques. Ils y assurent l&apos;isolement des signaux de commande des semi-conducteurs de puissance.</source>
        <translation>Los transformadores de impulsos son componentes muy utilizados en los variadores de velocidad para motores eléctricos. Aseguran el aislamiento galvánico de las señales de control de los semiconductores de potencia.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>TRANSFORMATEUR  D&apos;IMPULSIONS V%1</source>
        <translation>TRANSFORMADOR  DE IMPULSOS V%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cours réalisé par les Éditions Ferrite, 1996-2026.</source>
        <translation>Curso realizado por Éditions Ferrite, 1996-2026.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Du même auteur, dans la même collection:</source>
        <translation>Del mismo autor, en la misma colección:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>- Le hacheur série,</source>
        <translation>- Troceador serie,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Le redresseur commandé monophasé,</source>
        <translation>- Rectificador controlado monofásico,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>- L&apos;onduleur autonome,</source>
        <translation>- Inversor autónomo,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- Le moteur à courant continu,</source>
        <translation>- Motor de corriente continua,</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>- Le gradateur monophasé.</source>
        <translation>- Gradador monofásico.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Explications relatives au montage:</source>
        <translation>Explicaciones sobre el montaje:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le transformateur  Tr  est alimenté sous  15v  lorsque le transistor  H  est saturé. Le générateur d&apos;impulsions délivre un signal rectangulaire  vi  de rapport cyclique 1/2, d&apos;amplitude  10v  et de fréquence  25 KHz, synchronisé sur le secteur qui alimente le redresseur commandé  K1-K2-D1-D2, un pont mixte asymétrique. Après un retard réglable par rapport au passage à zéro de la tension du secteur, un train d&apos;impulsions est envoyé sur les gâchettes des thyristors  K1  et  K2 ; bien qu&apos;ils reçoivent la commande au même instant, chacun ne conduit que si sa tension anode-cathode est positive. Grâce à ses deux secondaires,  Tr  commande à partir du seul signal  vi  les thyristors  K1  et  K2, dont les cathodes ne sont pas au même potentiel. Lm  est une inductance de lissage du courant du moteur. </source>
        <translation>El transformador  Tr  se alimenta a  15v  cuando el transistor  H  está saturado. El generador de impulsos entrega una señal rectangular  vi  de ciclo de trabajo 1/2, amplitud  10v  y frecuencia  25 KHz, sincronizada con la red que alimenta el rectificador controlado  K1-K2-D1-D2, un puente mixto asimétrico. Tras un retardo ajustable respecto al paso por cero de la tensión de red, se envía un tren de impulsos a las puertas de los tiristores  K1  y  K2; aunque reciben la orden en el mismo instante, cada uno solo conduce si su tensión ánodo-cátodo es positiva. Gracias a sus dos secundarios,  Tr  controla los tiristores  K1  y  K2  con una única señal  vi, aunque sus cátodos no están al mismo potencial. Lm  es una inductancia de alisado de la corriente del motor. </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Les thyristors  K1  et  K2  utilisés ont pour référence BTW66-400.</source>
        <translation>Los tiristores  K1  y  K2  usados tienen la referencia BTW66-400.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le courant de gâchette continu nécessaire à leur amorçage est  Igt(max) = 50 mA.</source>
        <translation>La corriente de puerta continua necesaria para su disparo es  Igt(max) = 50 mA.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>La chute de tension cathode-gâchette est  Vgt(max) = 3V.</source>
        <translation>La caída de tensión puerta-cátodo es  Vgt(max) = 3V.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Rappel:  vi  est un signal rectangulaire</source>
        <translation>Recuerde:  vi  es una señal rectangular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- d&apos;amplitude  10V,</source>
        <translation>- de amplitud  10V,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- de fréquence  25KHz,</source>
        <translation>- de frecuencia  25KHz,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>- de rapport cyclique  1/2.</source>
        <translation>- de ciclo de trabajo  1/2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Igt(max)  est le courant minimal continu qui garantit l&apos;amorçage du thyristor. Les impulsions de commande ayant un rapport cyclique de 1/2, l&apos;amplitude du courant de gâchette doit être au moins de  </source>
        <translation>Igt(max)  es la corriente continua mínima que garantiza el disparo del tiristor. Como los impulsos de control tienen un ciclo de trabajo de 1/2, la amplitud de la corriente de puerta debe ser al menos de  </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Avec une marge de sécurité de  50%, l&apos;amplitude du courant de gâchette est de  150mA  par thyristor.</source>
        <translation>Con un margen de seguridad del  50%, la amplitud de la corriente de puerta es  150mA  por tiristor.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Afin de réduire le courant au primaire de  Tr, et donc dans le transistor  H, on choisit un rapport de transformation  m = 1/2.</source>
        <translation>Para reducir la corriente en el primario de  Tr, y así en el transistor  H, se elige una relación de transformación  m = 1/2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>La durée d&apos;une impulsion est:  1 / (</source>
        <translation>La duración de un impulso es:  1 / (</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  Le transformateur doit donc avoir un produit  </source>
        <translation>  Así, el transformador debe tener un producto  </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>t  supérieur à  15</source>
        <translation>t  mayor que  15</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le transformateur d&apos;impulsions choisi a pour référence  IT249</source>
        <translation>El transformador de impulsos elegido tiene la referencia  IT249</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>et pour caractéristiques techniques: m=1/2,  E×t=330V.µs,  L=17mH ,  Ig(max)=250mA .</source>
        <translation>y como características técnicas: m=1/2,  E×t=330V.µs,  L=17mH ,  Ig(max)=250mA .</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>v1 = v2 = 15/2 = 7,5V.</source>
        <translation>v1 = v2 = 15/2 = 7,5V.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>En prenant une chute de tension de  1V  dans les diodes  Dg1  et  Dg2,</source>
        <translation>Tomando una caída de tensión de  1V  en los diodos  Dg1  y  Dg2,</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rg1 = Rg2 = (7,5 - 3 - 1) / 0,15 = 23,3 Ohms (valeur normalisée  22 Ohms / 0,5W).</source>
        <translation>Rg1 = Rg2 = (7,5 - 3 - 1) / 0,15 = 23,3 Ohms (valor normalizado  22 Ohms / 0,5W).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Le courant magnétisant maximal vaut:  </source>
        <translation>La corriente magnetizante máxima es:  </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0,00002 / 0,017 = 18 mA.</source>
        <translation>0,00002 / 0,017 = 18 mA.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Le courant primaire  i1 = 150 + 18 = 168 mA  est porté à  200 mA  par marge de sécurité.</source>
        <translation>La corriente primaria  i1 = 150 + 18 = 168 mA  pasa a  200 mA  por margen de seguridad.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>En utilisant un transistor de gain minimal  100  et de  Vbe(sat)=1V,</source>
        <translation>Con un transistor de ganancia mínima  100  y de  Vbe(sat)=1V,</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rb = (10 - 1) / 0,002 = 4,5 K (valeur normalisée 3,9K).</source>
        <translation>Rb = (10 - 1) / 0,002 = 4,5 K (valor normalizado 3,9K).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>D, Dg1  et  Dg2  sont des diodes de commutation rapide  (1N4148).</source>
        <translation>D, Dg1  y  Dg2  son diodos de conmutación rápida  (1N4148).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dz  (BZX55C)  a une tension de seuil de  18V  (&gt;15V pour démagnétisation complète).</source>
        <translation>Dz  (BZX55C)  tiene un umbral de  18V  (&gt;15V para desmagnetización completa).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Le transistor  H  (2N1711)  doit supporter une tension  Vce0 &gt; 15 + 18 + 1 = 34V.</source>
        <translation>El transistor  H  (2N1711)  debe soportar una tensión  Vce0 &gt; 15 + 18 + 1 = 34V.</translation>
    </message>
</context>
<context>
    <name>tk::Bell</name>
    <message>
        <location filename="../src/toolkit/Bell.cpp" line="+194"/>
        <source>Transformateur d&apos;impulsions</source>
        <translation>Transformador de impulsos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bip</source>
        <translation>Bip</translation>
    </message>
</context>
<context>
    <name>tk::CaptionBar</name>
    <message>
        <location filename="../src/toolkit/CaptionBar.cpp" line="+23"/>
        <source>Barre de titre</source>
        <translation>Barra de título</translation>
    </message>
</context>
<context>
    <name>tk::PageWindow</name>
    <message>
        <location filename="../src/toolkit/PageWindow.cpp" line="+110"/>
        <source> : tracé en cours…</source>
        <translation> (trazado en curso)</translation>
    </message>
</context>
<context>
    <name>tk::SideWindow</name>
    <message>
        <location filename="../src/toolkit/SideWindow.cpp" line="+122"/>
        <source>Plein écran.</source>
        <translation>Pantalla completa.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fin du plein écran.</source>
        <translation>Modo ventana.</translation>
    </message>
</context>
</TS>
