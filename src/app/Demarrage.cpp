#include "app/Demarrage.h"

#include <QApplication>
#include <QPointer>
#include <vector>

#include "app/Accueil.h"
#include "app/Main.h"
#include "eib/Info_EmE.h"
#include "eib/Info_IV.h"
#include "eib/Info_RE.h"
#include "install_power/info_SNMP.h"
#include "install_power/info_Syslog.h"
#include "kit/Molette.h"
#include "platform/Dialogues.h"
#include "platform/Fenetres.h"

bool Refuse_demarrage() {
  if (!Fenetre_existe(QStringLiteral("Oxlo Control Version"))) return false;
  dialogues::Message(nullptr, QStringLiteral("Oxlo Control"),
                     QStringLiteral("Déjà en cours d'exécution"), dialogues::Icone::Aucune,
                     dialogues::Ok);
  return true;
}

namespace {
// The help windows created here, freed here; a page's own help windows
// belong to the page.
std::vector<QPointer<QWidget>> Aides_depart;

template <class T>
void Cree_aide(T*& variable) {
  variable = new T;
  Aides_depart.emplace_back(variable);
}
}  // namespace

TMainForm* Cree_fenetres_depart() {
  QApplication::setApplicationName(QStringLiteral("Brivane"));
  Installe_regle_molette();
  auto* principale = new TMainForm;
  principale->Ajoute_fenetre(new TForm_Accueil);
  Cree_aide(Form_info_SNMP);
  Cree_aide(Form_info_Syslog);
  Cree_aide(Form_Info_IV);
  Cree_aide(Form_Info_EmE);
  Cree_aide(Form_Info_RE);
  return principale;
}

void Detruit_fenetres_depart() {
  for (const QPointer<QWidget>& a : Aides_depart) delete a.data();
  Aides_depart.clear();
  Form_info_SNMP = nullptr;
  Form_info_Syslog = nullptr;
  Form_Info_IV = nullptr;
  Form_Info_EmE = nullptr;
  Form_Info_RE = nullptr;
  delete MainForm;
}
