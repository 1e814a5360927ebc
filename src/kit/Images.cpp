#include "kit/Images.h"

#include <QAbstractButton>
#include <QFile>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include "kit/Controles_page.h"
#include "platform/Images_brutes.h"

// At namespace scope, as the resource initialiser must be: the call also
// links the pictures in, since nothing else refers to them in the library.
static void Initialise_images() { Q_INIT_RESOURCE(images); }

namespace {
QString Chemin_image(const QString& nom) {
  static const bool initialise = (Initialise_images(), true);
  (void)initialise;
  return QStringLiteral(":/images/%1.png").arg(nom);
}

// The picture with its magenta pixels (the key colour of symbols) made
// transparent.
QPixmap Sans_magenta(const QPixmap& p) {
  QImage i = p.toImage().convertToFormat(QImage::Format_ARGB32);
  bool cle = false;
  for (int y = 0; y < i.height(); ++y) {
    auto* ligne = reinterpret_cast<QRgb*>(i.scanLine(y));
    for (int x = 0; x < i.width(); ++x)
      if ((ligne[x] & 0xFFFFFFu) == 0xFF00FFu) {
        ligne[x] = 0;
        cle = true;
      }
  }
  return cle ? QPixmap::fromImage(i) : p;
}

// The caches keep the pictures that exist only: names read from a file
// may be any, and a name with no picture must not grow them.
const QPixmap& Image_affichee(const QString& nom) {
  static QHash<QString, QPixmap> cache;
  static const QPixmap vide;
  auto it = cache.find(nom);
  if (it == cache.end()) {
    const QPixmap& p = Image_ressource(nom);
    if (p.isNull()) return vide;
    it = cache.insert(nom, Sans_magenta(p));
  }
  return *it;
}

// The same as a button's icon, made once: an icon keeps the sizes it was
// drawn at, so that a button switching between two pictures redraws
// neither.
const QIcon& Icone_affichee(const QString& nom) {
  static QHash<QString, QIcon> cache;
  static const QIcon vide;
  auto it = cache.find(nom);
  if (it == cache.end()) {
    const QPixmap& p = Image_affichee(nom);
    if (p.isNull()) return vide;
    it = cache.insert(nom, QIcon(p));
  }
  return *it;
}

constexpr uint32_t Aucune = 0xFFFFFFFFu;

// What was last shown on each control, so that a refresh that changes
// nothing costs one lookup, and one that changes it no property event.
struct Etat_affiche {
  QString image;
  uint32_t couleur = Aucune;
  uint32_t couleur_texte = Aucune;
};

QHash<const QWidget*, Etat_affiche>& Etats() {
  // Never freed: controls may outlive the program's statics.
  static auto* etats = new QHash<const QWidget*, Etat_affiche>;
  return *etats;
}

const Etat_affiche* Etat_lu(const QWidget* controle) {
  const auto& etats = Etats();
  const auto it = etats.constFind(controle);
  return it == etats.cend() ? nullptr : &*it;
}

Etat_affiche& Etat_de(QWidget* controle) {
  auto& etats = Etats();
  auto it = etats.find(controle);
  if (it == etats.end()) {
    it = etats.insert(controle, {});
    QObject::connect(controle, &QObject::destroyed, [controle] { Etats().remove(controle); });
  }
  return *it;
}

}  // namespace

// Those of the windows shown at start are kept as pixels.
QImage Image_ressource_lue(const QString& nom) { return Image_png(nom, Chemin_image(nom)); }

const QPixmap& Image_ressource(const QString& nom) {
  static QHash<QString, QPixmap> cache;
  static const QPixmap vide;
  auto it = cache.find(nom);
  if (it == cache.end()) {
    const QImage i = Image_ressource_lue(nom);
    if (i.isNull()) return vide;
    it = cache.insert(nom, QPixmap::fromImage(i));
  }
  return *it;
}

bool Image_existe(const QString& nom) { return QFile::exists(Chemin_image(nom)); }

void Charge_image(QWidget* controle, const char* nom) {
  if (!controle) return;
  Etat_affiche& e = Etat_de(controle);
  if (e.image == QLatin1String(nom)) return;
  e.image = QString::fromLatin1(nom);
  if (auto* l = qobject_cast<QLabel*>(controle))
    l->setPixmap(Image_affichee(e.image));
  else if (auto* b = qobject_cast<QAbstractButton*>(controle))
    b->setIcon(Icone_affichee(e.image));
}

QString Image_de(const QWidget* controle) {
  const Etat_affiche* e = Etat_lu(controle);
  return e ? e->image : QString();
}

bool Nom_image_valide(const QString& nom) {
  if (nom.size() > 40 || !nom.startsWith(QLatin1String("IMG_"))) return false;
  for (QChar c : nom)
    if (!(c >= QLatin1Char('A') && c <= QLatin1Char('Z')) &&
        !(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char('_'))
      return false;
  return true;
}

void Charge_image_nommee(QWidget* controle, const QString& nom) {
  Charge_image(controle, Nom_image_valide(nom) ? nom.toLatin1().constData() : "");
}

const QPixmap& Image_nommee(const QString& nom) {
  static const QPixmap vide;
  return Nom_image_valide(nom) ? Image_affichee(nom) : vide;
}

void Ecrit_couleur(QWidget* controle, uint32_t couleur) {
  Etat_affiche& e = Etat_de(controle);
  if (e.couleur == couleur) return;
  e.couleur = couleur;
  QPalette p = controle->palette();
  const QColor c = Couleur_windows(couleur);
  p.setColor(QPalette::Window, c);
  p.setColor(QPalette::Base, c);
  p.setColor(QPalette::Button, c);
  controle->setPalette(p);
  controle->setAutoFillBackground(true);
}

uint32_t Couleur_de(const QWidget* controle) {
  const Etat_affiche* e = Etat_lu(controle);
  return e ? e->couleur : Aucune;
}

void Ecrit_couleur_texte(QWidget* controle, uint32_t couleur) {
  Etat_affiche& e = Etat_de(controle);
  if (e.couleur_texte == couleur) return;
  e.couleur_texte = couleur;
  QPalette p = controle->palette();
  const QColor c = Couleur_windows(couleur);
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::Text, c);
  p.setColor(QPalette::ButtonText, c);
  controle->setPalette(p);
}

uint32_t Couleur_texte_de(const QWidget* controle) {
  const Etat_affiche* e = Etat_lu(controle);
  return e ? e->couleur_texte : Aucune;
}
