// Small builders for page controls (each control carries its name as
// objectName), the clickable captions used as links, Windows colours and the
// jumps of the page links to another tab of the main window.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>

#include "kit/Fenetre_principale.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QRadioButton;
class QWidget;

template <class T>
T* Nomme(T* w, const QString& nom) {
  w->setObjectName(nom);
  return w;
}

QCheckBox* Case(const QString& nom, const QString& texte, QWidget* parent = nullptr);
QRadioButton* Radio(const QString& nom, const QString& texte, QWidget* parent = nullptr);
// Rows a long list drops: a screenful at most, the rest scrolls.
constexpr int Lignes_liste_longue = 20;
// A combo box safe from the wheel (kit/Molette.h). Once it holds more than
// Lignes_liste_longue items, whatever fills it, it drops that many rows,
// unless Lignes_deroulees gave it its own count.
QComboBox* Liste_deroulante(const QString& nom, const QStringList& items,
                            QWidget* parent = nullptr);
// The list drops `lignes` rows, whatever the style (some open it over the
// current row and ignore the count).
void Lignes_deroulees(QComboBox* c, int lignes);
QGroupBox* Cadre(const QString& nom, const QString& titre, QWidget* parent = nullptr);
// A bordered panel of a page (hover bevels).
QFrame* Panneau_page(const QString& nom, QWidget* parent = nullptr);
// A panel of a page whose vertical layout starts with its caption.
QFrame* Panneau_titre(const QString& nom, const QString& titre);
QLabel* Legende(const QString& texte, QWidget* parent = nullptr, const QString& nom = {});
// A frame holding `controles` one under the other.
QGroupBox* Cadre_vertical(const QString& nom, const QString& titre,
                          std::initializer_list<QWidget*> controles);
// The body of a page that scrolls when the window is smaller than it: fills
// `page` and returns the widget to lay the controls on (object name "Fond").
QWidget* Fond_defilant(QWidget* page);

// `texte` laid out in `place` with `police`: its paragraphs wrapped at
// words (anywhere in a word wider than the place), as many lines as fit,
// the last one shown ending in "…" when the text goes on.
QString Texte_dans(const QString& texte, const QFont& police, QSize place);

// Check boxes with text on the left, as the pages show them ("Buzzer :" [x]).
void Texte_a_gauche(QCheckBox* c);

// A caption that reacts to a click (the pages' blue underlined links).
class Lien : public QLabel {
  Q_OBJECT
 public:
  Lien(const QString& nom, const QString& texte, QWidget* parent = nullptr);
 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
};

// Windows colour value 0x00BBGGRR.
inline QColor Couleur_windows(uint32_t bgr) {
  return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
constexpr uint32_t Vert_succes = 0x00B000;
constexpr uint32_t Rouge_echec = 0x0000FF;
constexpr uint32_t Couleur_lime = 0x00FF00;

// Background of an edit, list or combo box (palette Base) and of a panel
// (palette Window, filled).
void Colore_fond(QWidget* w, const QColor& c);
// Text colour of a caption.
void Colore_texte(QWidget* w, const QColor& c);
