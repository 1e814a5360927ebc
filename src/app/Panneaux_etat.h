// Status bar panels 1 and 2 side by side: panel 1 as wide as its text (at
// least its usual width), panel 2 the rest. A text that cannot show whole
// ends in "…" and the panel's hover text gives it whole.
#pragma once

#include <QString>
#include <QWidget>

#include "kit/Libelle_en_cache.h"

// Widths of panels 1 and 2 sharing `largeur` (without the space between
// them), from the width each text asks and panel 1's usual width `min1`:
// panel 1 grows with its text while panel 2's text still shows whole, panel
// 2 takes what is left.
struct Largeurs_panneaux {
  int p1 = 0, p2 = 0;
  bool operator==(const Largeurs_panneaux&) const = default;
};
Largeurs_panneaux Partage_panneaux(int largeur, int voulu1, int voulu2, int min1);

// A status panel: its text cut with "…" where it does not fit, and then
// whole in its hover text.
class Panneau_etat : public Libelle_en_cache {
 public:
  using Libelle_en_cache::Libelle_en_cache;
  // The width its whole text asks.
  int Largeur_voulue() const { return sizeHint().width(); }
  // Sets the text; the hover text follows.
  void Ecrit(const QString& texte);
  bool Coupe() const { return Largeur_voulue() > width(); }

 protected:
  QString Texte_dessine(int largeur) const override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Bulle();
};

// Holds panels 1 and 2 and places them; its own size follows the status bar.
// A new text moves nothing unless the share changes, so the live poll's
// texts repaint panel 2 alone.
class Zone_panneaux : public QWidget {
 public:
  Zone_panneaux(Panneau_etat* p1, Panneau_etat* p2, int min1, QWidget* parent);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  void Ecrit(int panneau, const QString& texte);

 protected:
  void resizeEvent(QResizeEvent*) override { Place(); }

 private:
  void Place();
  Panneau_etat* p_[2];
  int min1_;
  QSize indication_;
};
