/*
 * Builds a fixed help window about setting up network cameras. The base help window gets its
 * object name, title and a set of sizes. The constructor then adds four captioned pictures and a
 * block of text lines. Nothing here reacts to input: all content is set once, in the constructor.
 */
#include "user_pages/info_Camera.h"

TForm_info_Camera::TForm_info_Camera(QWidget* parent)
    : Fenetre_aide(QStringLiteral("Form_info_Camera"),
                   QStringLiteral("Informations sur l'intégration de caméras IP"),
                   {{856, 417}, {8, 8, 512, 360}, {390, 380}}, parent) {
  // Each model string gives both the suffix of the image resource and the caption, so a picture
  // and its caption stay paired by index.
  const char* const modeles[] = {"207", "209", "210", "214"};
  // Two columns by two rows: i % 2 picks the column and i / 2 the row. For i = 3 the box is at x
  // 536 + 160 = 696, y 8 + 180 = 188. Boxes of 150 x 130 leave 10 px between columns and 50 px
  // between rows. The pictures get the object names Image1 to Image4.
  for (int i = 0; i < 4; ++i)
    Ajoute_image(QStringLiteral("Image%1").arg(i + 1),
                 QStringLiteral("IMG_CAMERA_") + QString::fromLatin1(modeles[i]),
                 QRect(536 + 160 * (i % 2), 8 + 180 * (i / 2), 150, 130),
                 QStringLiteral("Axis ") + QString::fromLatin1(modeles[i]));
  // Each entry is one line. An empty QString() gives a blank line between paragraphs. A sentence
  // split over two entries continues on the next line. The last entry is a single space.
  Ecrit_lignes({
      QStringLiteral("Les centrales Zorvan3 sont compatibles avec la majorité des caméras de "
                     "surveillance IP de la marque Axis."),
      QString(),
      QStringLiteral("Vous avez la possibilité d'intégrer jusqu'à 6 caméras différentes qui "
                     "seront visibles dans le logiciel Brivane (dans les "),
      QStringLiteral("onglets \"Caméras\" de l'onglet \"exploitation\" et dans l'onglet "
                     "\"dessins\") et sur le serveur Web intégré de la centrale (dans "),
      QStringLiteral("les onglets \"Caméras\" et \"dessins\")."),
      QString(),
      QStringLiteral("La configuration des caméras se fait de la manière suivante :"),
      QString(),
      QStringLiteral("- Choix de la marque"),
      QString(),
      QStringLiteral("- Choix du modèle : dans le cas des caméras Axis, seul une différence est "
                     "réalisée dans le cas des caméras motorisées"),
      QStringLiteral("(afin de pouvoir les controler au sein de Brivane et du serveur Web)."),
      QString(),
      QStringLiteral("- Adresse IP interne : il s'agit de l'adresse IP locale configurée dans la "
                     "caméra (celle utilisée pour communiquer avec la"),
      QStringLiteral("caméra) depuis l'intérieur de votre réseau LAN)"),
      QString(),
      QStringLiteral("- Port interne : il s'agit du port configuré dans la caméra (par défaut : "
                     "80)"),
      QString(),
      QStringLiteral("- Port externe : il s'agit du numéro de port configuré dans votre routeur "
                     "Internet pour accéder à votre caméra depuis"),
      QStringLiteral("Internet. En cas de non-accès depuis l'extérieur, laisser ce port à 0)"),
      QString(),
      QStringLiteral("- Utilisateur et Mot de Passe : il s'agit du couple login/password "
                     "configuré dans votre caméra permettant un controle"),
      QStringLiteral("d'accès. Ces paramètres ne sont pas encore gérés."),
      QString(),
      QStringLiteral("- Forçage de l'affichage : en cas de passage à l'état ON (Auto ou Forcé) de "
                     "la sortie universelle spécifiée, la caméra"),
      QStringLiteral("concernée sera mise au premier plan en cas d'affichage de l'onglet "
                     "\"Caméras\" de Brivane ou du serveur web."),
      QString(),
      QStringLiteral(" "),
  });
}
