// Automation and technical inputs page: the action index and the current
// value of the pulse counter of inputs 1 to 8.
#include <QEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>

#include "core/Config_centrale.h"
#include "core/Fiche_aut_tech.h"
#include "core/Octets.h"
#include "install_alarm/Inst_Aut_Tech.h"
#include "kit/Controles_page.h"
#include "platform/Dialogues.h"

namespace {

// True only when a record is selected, the input index is below aut_tech::Compteurs and the type
// bits of the Fonctionnement byte equal 3 (pulse counter); both counter handlers do nothing
// otherwise.
bool Compteur(const uint8_t* fiche, int index) {
  return fiche && index >= 0 && index < aut_tech::Compteurs &&
         (fiche[aut_tech::Fonctionnement] & aut_tech::Bits_type) == 3;
}

}  // namespace

// Stores the parsed index as three big-endian bytes at Index_action, then shows the stored number
// under the loading guard so that setText does not call this handler again.
void TForm_Inst_Aut_Tech::Index_cpChange(const QString& texte) {
  if (Chargement || !Compteur(Fiche, Entree_choisie)) return;
  const uint32_t v = Lit_index_action(texte);
  octets::ecrit_be24(Fiche + aut_tech::Index_action, v);
  const QString affiche = QString::number(v);
  if (Index_cp->text() != affiche) {
    Garde_chargement g(Chargement);
    Index_cp->setText(affiche);
  }
}

// An accepted number goes to the central's counter table, three bytes per input: input index 2
// writes bytes 6 to 8 and sets bit 0x04 of Index_modifies[0].
void TForm_Inst_Aut_Tech::Index_reelDblClick() {
  if (Chargement || !Compteur(Fiche, Entree_choisie)) return;
  const QPalette couleur = Index_reel->palette();
  Colore_fond(Index_reel, Couleur_windows(Couleur_lime));
  QInputDialog boite(this);
  boite.setWindowTitle(QStringLiteral("Brivane"));
  boite.setLabelText(QStringLiteral("Nouvelle valeur de l'index"));
  boite.setTextValue(Index_reel->text());
  if (dialogues::Execute(boite) == QDialog::Accepted) {
    // Only a whole number of the counter's range is stored.
    if (const auto v = Lit_index_reel(boite.textValue())) {
      octets::ecrit_be24(Config_centrale.Index_compteurs + 3 * Entree_choisie, *v);
      Config_centrale.Index_modifies[0] |= uint8_t(1u << Entree_choisie);
      Index_reel->setText(QString::number(*v));
    }
  }
  // The tint is removed on every path, accepted or not.
  Index_reel->setPalette(couleur);
}

bool TForm_Inst_Aut_Tech::eventFilter(QObject* o, QEvent* e) {
  // A double click on the caption acts like one on the field, and the event still reaches TPage.
  if (o == Label_index_reel && e->type() == QEvent::MouseButtonDblClick) Index_reelDblClick();
  return TPage::eventFilter(o, e);
}
