#include "app/Demarrage.h"

#include <QApplication>

#include "app/Accueil.h"
#include "app/Main.h"
#include "eib/Info_EmE.h"
#include "eib/Info_IV.h"
#include "eib/Info_RE.h"
#include "install_power/info_SNMP.h"
#include "install_power/info_Syslog.h"
#include "kit/Molette.h"
#include "kit/Saisie_date_heure.h"
#include "platform/Bulles.h"
#include "platform/Dialogues.h"
#include "platform/Fenetres.h"
#include "platform/Polices.h"

bool Refuse_demarrage() {
  if (!Fenetre_existe(QStringLiteral("Oxlo Control Version"))) return false;
  Attends_chargement_polices();
  dialogues::Message(nullptr, QStringLiteral("Oxlo Control"),
                     QStringLiteral("Déjà en cours d'exécution"), dialogues::Icone::Aucune,
                     dialogues::Ok);
  return true;
}

TMainForm* Cree_fenetres_depart() {
  QApplication::setApplicationName(QStringLiteral("Brivane"));
  Installe_regle_molette();
  Installe_saisie_dates();
  Installe_style_programme();
  auto* principale = new TMainForm;
  principale->Ajoute_fenetre(new TForm_Accueil);
  // The five help windows are not made here: no window shown at start needs
  // them, and each page opens its own when asked.
  return principale;
}

void Detruit_fenetres_depart() {
  // Help windows made in the start-up globals since then go with the program.
  delete Form_info_SNMP;
  delete Form_info_Syslog;
  delete Form_Info_IV;
  delete Form_Info_EmE;
  delete Form_Info_RE;
  Form_info_SNMP = nullptr;
  Form_info_Syslog = nullptr;
  Form_Info_IV = nullptr;
  Form_Info_EmE = nullptr;
  Form_Info_RE = nullptr;
  delete MainForm;
}
