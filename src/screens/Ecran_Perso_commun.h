// What the three parts of the photo-screen window share.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <optional>

class QLabel;
class QWidget;

constexpr int Largeur_fenetre_ecran = 1036;
constexpr int Hauteur_fenetre_ecran = 730;
// The background is shown at most this large, at (9, 42).
constexpr int Largeur_fond = 760;
constexpr int Hauteur_fond = 570;
constexpr int Cote_icone = 50;
// Where the value captions and gauges of a removed icon go.
constexpr QPoint Repos_temperature{8, 406};
constexpr QPoint Repos_cellule{48, 470};
constexpr QPoint Repos_entree{9, 554};
// Tags of the value captions: 0-31 inputs, 32-40 temperatures, 41 wind.
constexpr int Tag_premiere_temperature = 32;
constexpr int Tag_vitesse_vent = 41;
constexpr const char* Filtre_images = "Images (*.jpg *.jpeg *.bmp);;Tous les fichiers (*)";
// Where the icon being placed waits, and where free slots stand.
constexpr QPoint Repos_image_courante{788, 560};

// The supervision window, found by its name; nullptr when it does not exist.
QWidget* Fenetre_supervision();

// A background that cannot be shown, when its screen opens: its file and why.
QString Texte_fond_illisible(const QString& fichier, const QString& raison);
// A picture chosen or dropped that cannot be used: its file and why.
QString Texte_image_refusee(const QString& fichier, const QString& raison);

// A background chosen (or dropped, `deposee`) for screen `index`, read and
// copied byte for byte to that screen's copy: the copy's name and the
// picture. A picture that cannot be read or used, or a copy that cannot be
// written, is told in a box ending "Opération Interrompue !"; nothing is
// written then.
struct Fond_copie {
  QString nom;
  QImage image;
};
std::optional<Fond_copie> Copie_fond_ecran(QWidget* parent, const QString& chemin, int index,
                                           bool deposee);

// A red bold caption that wraps, hidden until needed.
QLabel* Avis_rouge(const QString& nom, const QString& texte, QWidget* parent);
