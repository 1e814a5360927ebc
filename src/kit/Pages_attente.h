// Windows of the pages whose own unit is not built yet. Each follows the page
// contract with the page's real id and help topic, and keeps its own form
// variable, so that the tab table swaps it for the real page in one line.
#pragma once

#include "kit/Page.h"

class TPage_attente : public TPage {
  Q_OBJECT
 public:
  // `nom` is the form variable's name (object name of the window), `titre`
  // the window caption.
  TPage_attente(const Fiche_page& fiche, TPage_attente*& variable, const QString& nom,
                const QString& titre, const QString& texte, QWidget* parent = nullptr);
};

namespace attente {
// Installation menu.
extern TPage_attente* Form_Inst_Noms;
extern TPage_attente* Form_Inst_Entrees;
extern TPage_attente* Form_Inst_Sorties;
extern TPage_attente* Form_Inst_Boucle;
extern TPage_attente* Form_Inst_Aux;
extern TPage_attente* Form_Inst_X10;
extern TPage_attente* Form_Inst_Sondes;
extern TPage_attente* Form_Inst_Energie;
extern TPage_attente* Form_Inst_Cell;
extern TPage_attente* Form_Inst_Sect_Bat;
extern TPage_attente* Form_Inst_Tel;
extern TPage_attente* Form_Inst_Telec;
extern TPage_attente* Form_Inst_Cont_Det;
// User menu.
extern TPage_attente* Form_Util_Prog_Ch;
extern TPage_attente* Form_Util_Ch_Cl;
extern TPage_attente* Form_Util_Prog_Aux;
extern TPage_attente* Form_Util_Prog_Surv;
extern TPage_attente* Form_Util_Ctrl_Acces;
extern TPage_attente* Form_Util_Calend;
extern TPage_attente* Form_Util_Scenarios;
extern TPage_attente* Form_Util_Divers;
extern TPage_attente* Form_Exploit_Perso;  // photo-screen gallery
}  // namespace attente
