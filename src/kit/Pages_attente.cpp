/*
 * Builds placeholder pages that show only a centred text under a given name and title. Each
 * pointer in the attente namespace serves as the form variable of one such page: TPage sets it
 * back to null when that page closes or is destroyed.
 */
#include "kit/Pages_attente.h"

#include <QLabel>
#include <QVBoxLayout>

// variable goes to the TPage template constructor, which stores a reference to it so the page can
// null it when it closes. It must therefore outlive the page, as these namespace-scope pointers
// do.
TPage_attente::TPage_attente(const Fiche_page& fiche, TPage_attente*& variable, const QString& nom,
                             const QString& titre, const QString& texte, QWidget* parent)
    : TPage(fiche, variable, parent) {
  setObjectName(nom);
  setWindowTitle(titre);
  auto* l = new QVBoxLayout(this);
  auto* etiquette = new QLabel(texte, this);
  // The label is the page's only child, named "Texte_page" and given the whole layout.
  etiquette->setObjectName("Texte_page");
  etiquette->setAlignment(Qt::AlignCenter);
  l->addWidget(etiquette);
}

namespace attente {
// Each pointer starts as null, so a null pointer means that page is not open.
TPage_attente* Form_Inst_Noms = nullptr;
TPage_attente* Form_Inst_Entrees = nullptr;
TPage_attente* Form_Inst_Sorties = nullptr;
TPage_attente* Form_Inst_Boucle = nullptr;
TPage_attente* Form_Inst_Aux = nullptr;
TPage_attente* Form_Inst_X10 = nullptr;
TPage_attente* Form_Inst_Sondes = nullptr;
TPage_attente* Form_Inst_Energie = nullptr;
TPage_attente* Form_Inst_Cell = nullptr;
TPage_attente* Form_Inst_Sect_Bat = nullptr;
TPage_attente* Form_Inst_Tel = nullptr;
TPage_attente* Form_Inst_Telec = nullptr;
TPage_attente* Form_Inst_Cont_Det = nullptr;
TPage_attente* Form_Util_Prog_Ch = nullptr;
TPage_attente* Form_Util_Ch_Cl = nullptr;
TPage_attente* Form_Util_Prog_Aux = nullptr;
TPage_attente* Form_Util_Prog_Surv = nullptr;
TPage_attente* Form_Util_Ctrl_Acces = nullptr;
TPage_attente* Form_Util_Calend = nullptr;
TPage_attente* Form_Util_Scenarios = nullptr;
TPage_attente* Form_Util_Divers = nullptr;
TPage_attente* Form_Exploit_Perso = nullptr;
}  // namespace attente
