/*
 * Handles a page's request to enrol a radio device or badge. It checks the link state, the kind's
 * index range and the posting, in that order. When the program is not in live supervision, the
 * request is refused: the page gets a warning and a red caption. A Retablissement object is made a
 * child of that caption and subscribed to the exploitation views. When live supervision starts, it
 * puts back the caption's earlier text, palette and visibility, then deletes itself.
 * Inscription_enregistrement sets a page's bit and registration, and clears the registration only
 * while that page still holds it.
 */
#include "kit/Enregistrement.h"

#include <QLabel>

#include "kit/Controles_page.h"
#include "link/Commandes.h"
#include "link/Etat_liaison.h"
#include "link/Vues_exploitation.h"
#include "platform/Dialogues.h"

namespace {

// Highest 0-based index of each kind (loops, remotes, pendants, inputs, users).
int Index_max(uint8_t genre) {
  // An unknown kind gives -1, so every index is refused for it. For example, Radio_pendentif
  // accepts 0 to 79, and 80 is refused.
  switch (genre) {
    case Radio_boucle:
      return 31;
    case Radio_telecommande_talven:
      return 0;
    case Radio_telecommande:
      return 11;
    case Radio_pendentif:
      return 79;
    case Radio_technique:
      return 31;
    case Radio_badge:
      return 95;
  }
  return -1;
}

// What a caption showed before a refusal, shown again when live
// supervision starts.
class Retablissement : public QObject, public Vue_exploitation {
 public:
  // Saves the caption's text, palette and visibility at creation. Having the label as parent frees
  // this object with the label.
  explicit Retablissement(QLabel* texte)
      : QObject(texte),
        texte_(texte),
        avant_(texte->text()),
        palette_(texte->palette()),
        cache_(texte->isHidden()) {
    setObjectName(QStringLiteral("Retablissement"));
    Abonne_vue_exploitation(this);
  }
  // Any way this object is destroyed (by Retablit_au_direct, by the label, or by deleteLater)
  // unsubscribes it.
  ~Retablissement() override { Desabonne_vue_exploitation(this); }
  void Recoit_bloc(int) override {}
  // Runs once, on the switch to live supervision. The caption is restored only if it still shows
  // the refusal; otherwise it is left alone. deleteLater is used because this call comes from
  // inside the notification.
  void Direct_change(bool en_direct) override {
    if (!en_direct) return;
    if (texte_->text() == refus) {
      texte_->setText(avant_);
      texte_->setPalette(palette_);
      texte_->setHidden(cache_);
    }
    Desabonne_vue_exploitation(this);
    deleteLater();
  }

  // Set by Retablit_au_direct after construction. It holds the latest refusal text and is compared
  // with the caption.
  QString refus;

 private:
  QLabel* texte_;
  QString avant_;
  QPalette palette_;
  bool cache_;
};

}  // namespace

// Example: the caption shows "A" and a refusal R1 is written, so a new object saves "A". A second
// refusal while R1 is still shown reuses that object, so "A" is kept. If the caption shows "B"
// instead, the old object is dropped and a new one saves "B".
void Retablit_au_direct(QLabel* texte, const QString& refus) {
  if (!texte) return;
  Retablissement* r = nullptr;
  for (QObject* o : texte->children())
    if ((r = dynamic_cast<Retablissement*>(o))) break;
  // Over a refusal still shown, what the caption showed before it is kept;
  // once the caption showed something else (another record chosen), that is.
  if (r && texte->text() != r->refus) {
    // A plain delete is enough here: the destructor unsubscribes it.
    delete r;
    r = nullptr;
  }
  if (!r) r = new Retablissement(texte);
  r->refus = refus;
}

// The link state is checked before the index, so a refusal is shown even for an index out of
// range. Enregistrement_radio is set only once the post has succeeded.
bool Demande_enregistrement(QWidget* parent, uint8_t genre, int index,
                            const std::function<void()>& avant_refus) {
  if (Etat_liaison.Action_liaison != Action_liaison_t::Exploitation) {
    if (avant_refus) avant_refus();
    dialogues::Avertissement(parent, QString::fromUtf8(Titre_message),
                             QString::fromUtf8(Texte_enr_impossible));
    return false;
  }
  if (index < 0 || index > Index_max(genre)) return false;
  // The request byte is shared with the orders and memory reads.
  if (!Poste_enregistrement(genre, index)) return false;
  Enregistrement_radio = 1;
  return true;
}

void Affiche_resultat_enregistrement(QLabel* texte, bool enregistre, const QString& oui,
                                     const QString& non) {
  Colore_texte(texte, Couleur_windows(enregistre ? Vert_succes : Rouge_echec));
  texte->setText(enregistre ? oui : non);
  texte->show();
}

// Of the false results, only a refusal for lack of live supervision writes the caption.
// Retablit_au_direct runs first so it saves the caption as it was before the refusal.
bool Demande_enregistrement_page(QWidget* parent, uint8_t genre, int index, QLabel* texte) {
  if (Demande_enregistrement(parent, genre, index)) return true;
  if (Etat_liaison.Action_liaison != Action_liaison_t::Exploitation) {
    Retablit_au_direct(texte, QString::fromUtf8(Texte_enr_impossible_court));
    Affiche_resultat_enregistrement(texte, false, QString(),
                                    QString::fromUtf8(Texte_enr_impossible_court));
  }
  return false;
}

void Affiche_etat_detecteur(QLabel* texte, bool enregistre) {
  Affiche_resultat_enregistrement(texte, enregistre, QStringLiteral("(Détecteur radio enregistré)"),
                                  QStringLiteral("(Attention : Détecteur radio non enregistré)"));
}

void Affiche_reponse_enregistrement(QLabel* texte, int montre, bool enregistre,
                                    const QString& reponse) {
  // When montre is negative, no element is shown, and nothing is written even if Arg_requete is
  // negative.
  if (montre >= 0 && montre == Etat_liaison.Arg_requete)
    Affiche_resultat_enregistrement(texte, enregistre, reponse, reponse);
}

// Replaces any page already registered under this bit.
Inscription_enregistrement::Inscription_enregistrement(uint8_t bit, Page_enregistrement* page)
    : bit_(bit), page_(page) {
  Etat_liaison.Pages_enregistrement |= bit_;
  Enregistre_page_enregistrement(bit_, page_);
}

Inscription_enregistrement::~Inscription_enregistrement() {
  // A page replaced by its successor leaves both the bit and the registration to that successor.
  if (Page_enregistrement_de(bit_) == page_) Desinscrit();
}

void Inscription_enregistrement::Desinscrit() {
  // The bit is cleared in any case. The registration is cleared only while it is still this
  // page's.
  Etat_liaison.Pages_enregistrement &= uint8_t(~bit_);
  if (Page_enregistrement_de(bit_) == page_) Enregistre_page_enregistrement(bit_, nullptr);
}
