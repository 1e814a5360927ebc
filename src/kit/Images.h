// Pictures by name and the state colours of controls. Pictures are our own
// drawings kept in the program's resources (":/images/<name>.png"), those of
// the windows shown at start also as pixels; an unknown name gives an empty
// picture. The name of the picture and the Windows colour
// are kept beside each control so that the state can be read back.
#pragma once

#include <QPixmap>
#include <QString>
#include <cstdint>

class QWidget;

// The picture of `nom`, loaded once, as drawn (symbols keep their magenta
// key colour 0xFF00FF for the code that copies them onto other pictures).
const QPixmap& Image_ressource(const QString& nom);
// The same picture as read, in the format read: one of the windows shown at
// start is used in place, neither decoded nor copied.
QImage Image_ressource_lue(const QString& nom);
// True when the program's resources hold a picture of that name.
bool Image_existe(const QString& nom);

// Shows picture `nom` on a label or a button, its magenta key transparent;
// nothing when it is already shown there.
void Charge_image(QWidget* controle, const char* nom);
QString Image_de(const QWidget* controle);

// A picture name read from a file is only ever looked up among the
// program's pictures: "IMG_" then capitals, digits and "_", at most 40
// characters. Any other name shows an empty picture.
bool Nom_image_valide(const QString& nom);
void Charge_image_nommee(QWidget* controle, const QString& nom);
const QPixmap& Image_nommee(const QString& nom);

// Background (Windows colour 0x00BBGGRR) and text colour of a control.
void Ecrit_couleur(QWidget* controle, uint32_t couleur_windows);
uint32_t Couleur_de(const QWidget* controle);  // 0xFFFFFFFF when never set
void Ecrit_couleur_texte(QWidget* controle, uint32_t couleur_windows);
uint32_t Couleur_texte_de(const QWidget* controle);  // 0xFFFFFFFF when never set
