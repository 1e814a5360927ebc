// Page menus of the main window: the two tab tables, the menu buttons, the
// tab changes, the code entry and the profiles dialog.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <functional>

#include "app/Accueil.h"
#include "app/Main.h"
#include "app/Param_Filtrage.h"
#include "app/Saisie_Code.h"
#include "core/Droits.h"
#include "eib/Inst_EIB.h"
#include "install_alarm/Inst_Aut_Tech.h"
#include "install_alarm/Inst_Boucle.h"
#include "install_alarm/Inst_Cell.h"
#include "install_alarm/Inst_Cont_Det.h"
#include "install_alarm/Inst_Entrees.h"
#include "install_alarm/Inst_Groupes.h"
#include "install_alarm/Inst_Noms.h"
#include "install_alarm/Inst_Sondes.h"
#include "install_alarm/Inst_Sorties.h"
#include "install_power/Inst_Aux.h"
#include "install_power/Inst_Energie.h"
#include "install_power/Inst_Sect_Bat.h"
#include "install_power/Inst_Tel.h"
#include "install_power/Inst_Telec.h"
#include "install_power/Inst_X10.h"
#include "kit/Pages.h"
#include "platform/Dialogues.h"
#include "screens/Ecran_Perso.h"
#include "screens/Exploit_Perso.h"
#include "screens/Util_Dessins.h"
#include "supervision/Exploitation.h"
#include "user_pages/Util_Calend.h"
#include "user_pages/Util_Ch_Cl.h"
#include "user_pages/Util_Ctrl_Acces.h"
#include "user_pages/Util_Divers.h"
#include "user_pages/Util_Prog_Aux.h"
#include "user_pages/Util_Prog_Ch.h"
#include "user_pages/Util_Prog_Surv.h"
#include "user_pages/Util_Scenarios.h"

namespace {

// How a tab reaches its window: the instance in its form variable, or a new
// one stored there.
struct Fabrique {
  std::function<QWidget*()> existant;
  std::function<QWidget*()> cree;
};

// A built page: its class runs the page contract itself.
template <class T>
Fabrique Page(T*& variable) {
  return {[&variable]() -> QWidget* { return variable; },
          [&variable]() -> QWidget* {
            variable = new T;
            return variable;
          }};
}

struct Onglet {
  QString statut;
  Fabrique fenetre;
  // Extra actions of the tab, also when its window comes in front another
  // way; `existait` tells whether the window was there.
  std::function<void(QWidget* w, bool existait)> suite = {};
  // Windows the tab names besides its own.
  std::function<bool(QWidget* w)> nomme_aussi = {};
  bool Nomme(QWidget* w) const {
    return w && (fenetre.existant() == w || (nomme_aussi && nomme_aussi(w)));
  }
};

Onglet O(const char* statut, Fabrique f, std::function<void(QWidget*, bool)> suite = {},
         std::function<bool(QWidget*)> nomme_aussi = {}) {
  return {QString::fromUtf8(statut), std::move(f), std::move(suite), std::move(nomme_aussi)};
}

const std::vector<Onglet>& Onglets_installation() {
  static const std::vector<Onglet> t = {
      O("Nomination général", Page<TForm_Inst_Noms>(Form_Inst_Noms)),
      O("Affectation des entrées physiques", Page<TForm_Inst_Entrees>(Form_Inst_Entrees)),
      O("Affectation des sorties physiques", Page<TForm_Inst_Sorties>(Form_Inst_Sorties)),
      O("Paramètrage des boucles de surveillance", Page<TForm_Inst_Boucle>(Form_Inst_Boucle)),
      O("Paramètrage des groupes de surveillance", Page<TForm_Inst_Groupes>(Form_Inst_Groupes)),
      O("Paramètrage des entrées d'automatisme/alarme technique",
        Page<TForm_Inst_Aut_Tech>(Form_Inst_Aut_Tech)),
      O("Paramètrage des sorties universelles", Page<TForm_Inst_Aux>(Form_Inst_Aux)),
      O("Paramètrage X10", Page<TForm_Inst_X10>(Form_Inst_X10)),
      O("Paramètrage des entrées sonde de température", Page<TForm_Inst_Sondes>(Form_Inst_Sondes)),
      O("Paramètrage du délestage, tarifs EDF, mode hors-gel et divers",
        Page<TForm_Inst_Energie>(Form_Inst_Energie)),
      O("Paramètrage de la cellule crépusculaire", Page<TForm_Inst_Cell>(Form_Inst_Cell)),
      O("Paramètrage manque secteur, défaut batterie, SYSLOG et SNMP",
        Page<TForm_Inst_Sect_Bat>(Form_Inst_Sect_Bat)),
      O("Paramètrage des fonctions téléphoniques et IP", Page<TForm_Inst_Tel>(Form_Inst_Tel)),
      O("Paramètrage des protocoles Syslog et SNMP", Page<TForm_Inst_Telec>(Form_Inst_Telec)),
      O("Paramètrage des télécommandes, des surveillances détresse et contrainte",
        Page<TForm_Inst_Cont_Det>(Form_Inst_Cont_Det)),
      O("Paramètrage des entrées-sorties EIB/KNX", Page<TForm_Inst_EIB>(Form_Inst_EIB)),
  };
  return t;
}

void Toutes_cameras(int v) {
  for (int& c : Camera_active) c = v;
}

const std::vector<Onglet>& Onglets_utilisation() {
  static const std::vector<Onglet> t = {
      O("Visualisation et modification des programmes chauffage/climatisation",
        Page<TForm_Util_Prog_Ch>(Form_Util_Prog_Ch)),
      O("Visualisation et modification des consignes chauffage/climatisation",
        Page<TForm_Util_Ch_Cl>(Form_Util_Ch_Cl)),
      O("Visualisation et modification des programmes des sorties universelles",
        Page<TForm_Util_Prog_Aux>(Form_Util_Prog_Aux)),
      O("Programmation des mises En/Hors surveillance automatique",
        Page<TForm_Util_Prog_Surv>(Form_Util_Prog_Surv)),
      O("Visualisation et modification des fonctions de contrôle d'accès",
        Page<TForm_Util_Ctrl_Acces>(Form_Util_Ctrl_Acces)),
      O("Programmation des actions dans le calendrier", Page<TForm_Util_Calend>(Form_Util_Calend)),
      O("Programmation des scénarios d'action", Page<TForm_Util_Scenarios>(Form_Util_Scenarios)),
      O("Paramètres divers ", Page<TForm_Util_Divers>(Form_Util_Divers),
        [](QWidget*, bool) {
          // The other views' cameras stop; the page's own still, running,
          // goes on.
          const bool apercu = Form_Util_Divers && Form_Util_Divers->Apercu_en_marche();
          for (int i = apercu ? 1 : 0; i < 7; ++i) Camera_active[i] = 0;
        }),
      O("Visualisation et exploitation générale de toute l'installation domotique",
        Page<TForm_Exploitation>(Form_Exploitation),
        [](QWidget*, bool) {
          Toutes_cameras(1);
          Mode_affichage = Mode_affichage_t::Exploitation;
          // The tab it shows does what choosing it does: refreshed, its
          // cameras asked.
          if (Form_Exploitation) Form_Exploitation->PageExploitationChange();
        }),
      O(
          "Visualisation et exploitation du système via les écrans personnalisables",
          Page<TForm_Exploit_Perso>(Form_Exploit_Perso),
          [](QWidget* w, bool existait) {
            // An existing gallery is redrawn.
            if (existait && Form_Exploit_Perso && w == Form_Exploit_Perso)
              Form_Exploit_Perso->affichage();
            Mode_affichage = Mode_affichage_t::Ecrans_perso;
          },
          // The photo screens the gallery opens.
          [](QWidget* w) { return qobject_cast<TForm_Ecran_Perso*>(w) != nullptr; }),
      O("Visualisation et exploitation du système via les écrans dessinables",
        Page<TForm_Util_Dessins>(Form_Util_Dessins),
        [](QWidget*, bool) {
          Camera_active[0] = 1;
          Mode_affichage = Mode_affichage_t::Dessins;
          if (Form_Util_Dessins) Form_Util_Dessins->Relance_vue_camera();
        }),
  };
  return t;
}

// Shows `w` maximised in front, in its own sub-window.
void Montre_maximise(TMainForm& f, QWidget* w) {
  auto* cadre = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  if (!cadre) {
    f.Ajoute_fenetre(w);
    cadre = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  }
  if (!cadre) return;
  cadre->showMaximized();
  f.Zone_mdi()->setActiveSubWindow(cadre);
  // Already active but behind the welcome window: in front all the same.
  cadre->raise();
}

void Ouvre_onglet(TMainForm& f, const Onglet& o) {
  QWidget* w = o.fenetre.existant();
  const bool existait = w != nullptr;
  if (!w) w = o.fenetre.cree();
  f.Ecrit_statut(1, o.statut);
  Montre_maximise(f, w);
  if (o.suite) o.suite(w, existait);
}

int Premier_onglet_autorise(bool installation) {
  const int n = installation ? 16 : 11;
  for (int i = 0; i < n; ++i)
    if (installation ? Onglet_installation_autorise(i) : Onglet_utilisation_autorise(i)) return i;
  return -1;
}

// Choosing a page menu; `installation` picks which one.
void Choisit_menu(TMainForm& f, bool installation) {
  const uint8_t bit = installation ? 1 : 2;
  int& memorise = installation ? f.Onglet_installation : f.Onglet_utilisation;
  int& memorise_autre = installation ? f.Onglet_utilisation : f.Onglet_installation;
  QTabBar* menu = installation ? f.PageControl2 : f.PageControl1;
  QTabBar* autre = installation ? f.PageControl1 : f.PageControl2;
  QRadioButton* bouton = installation ? f.RadioButton_Inst : f.RadioButton_Util;
  QRadioButton* bouton_autre = installation ? f.RadioButton_Util : f.RadioButton_Inst;
  auto autorise = [installation](int n) {
    return installation ? Onglet_installation_autorise(n) : Onglet_utilisation_autorise(n);
  };

  // Chosen from the keyboard: the tabs take the focus, so that the arrows
  // choose a page.
  const bool au_clavier = bouton->hasFocus();
  if (!(Menus_initialises & bit)) {
    Menus_initialises |= bit;
    const int premier = Premier_onglet_autorise(installation);
    if (premier >= 0) memorise = premier;
  }
  f.Ajuste_barre_outils(true);
  if (autre->currentIndex() >= 0) memorise_autre = autre->currentIndex();
  bouton_autre->setChecked(false);
  bouton->setChecked(true);
  if (autorise(memorise)) {
    menu->setCurrentIndex(memorise);
  } else {
    const int premier = Premier_onglet_autorise(installation);
    if (premier >= 0) menu->setCurrentIndex(premier);
  }
  menu->show();
  autre->hide();
  Ferme_page_active();
  // Rights that allow no tab of this menu open nothing.
  if (autorise(menu->currentIndex())) {
    if (installation)
      f.PageControl2Change();
    else
      f.PageControl1Change();
  }
  if (au_clavier) menu->setFocus(Qt::TabFocusReason);
}

}  // namespace

void TMainForm::RadioButton_InstClick() { Choisit_menu(*this, true); }
void TMainForm::RadioButton_UtilClick() { Choisit_menu(*this, false); }

void TMainForm::PageControl2Change() {
  const int i = PageControl2->currentIndex();
  const auto& t = Onglets_installation();
  if (i < 0 || i >= int(t.size())) return;
  Ouvre_onglet(*this, t[i]);
  Onglet_installation = i;
  Onglet_suivi(true, i);
}

void TMainForm::PageControl1Change() {
  const int i = PageControl1->currentIndex();
  const auto& t = Onglets_utilisation();
  if (i < 0 || i >= int(t.size())) return;
  Ouvre_onglet(*this, t[i]);
  Onglet_utilisation = i;
  Onglet_suivi(false, i);
}

void TMainForm::Onglet_suivi(bool installation, int i) {
  Onglet_suivi_ = Code_onglet(installation, i);
  Surligne_onglet(installation, (installation ? PageControl2 : PageControl1)->isHidden() ? -1 : i);
}

void TMainForm::Reouvre_page() {
  Ferme_page_active();
  if (RadioButton_Inst->isChecked()) PageControl2Change();
  if (RadioButton_Util->isChecked()) PageControl1Change();
}

void TMainForm::Changer_utilClick() {
  Ferme_page_active();
  PageControl2->hide();
  PageControl1->hide();
  RadioButton_Inst->setChecked(false);
  RadioButton_Util->setChecked(false);
  if (!Form_Exploitation) {
    Form_Exploitation = new TForm_Exploitation;
    Ajoute_fenetre(Form_Exploitation);
  }
  if (Form_Accueil) Form_Accueil->Maximise();
  TForm_Saisie_Code code(this);
  dialogues::Execute(code);
}

void TMainForm::FiltrageClick() {
  TForm_Param_Filtrage profils(this);
  dialogues::Execute(profils);
}

void TMainForm::Montre_vue_direct() {
  QWidget* vue = nullptr;
  if (Mode_affichage == Mode_affichage_t::Ecrans_perso && Form_Exploit_Perso) {
    vue = Form_Exploit_Perso->Fenetre_ecran(Ecran_perso_courant);
    if (!vue) vue = Form_Exploit_Perso;
  } else if (Mode_affichage == Mode_affichage_t::Dessins) {
    vue = Form_Util_Dessins;
  }
  // Else the supervision window.
  if (!vue) vue = Form_Exploitation;
  if (!vue) return;
  Montre_maximise(*this, vue);
  // Live now: the view does what its tab does, even when it was in front.
  Nomme_fenetre_devant(vue, true);
}

void TMainForm::Suit_fenetre_devant() { Nomme_fenetre_devant(Fenetre_devant(), false); }

void TMainForm::Nomme_fenetre_devant(QWidget* w, bool suite_forcee) {
  for (bool installation : {true, false}) {
    const auto& t = installation ? Onglets_installation() : Onglets_utilisation();
    for (int i = 0; i < int(t.size()); ++i) {
      if (!t[i].Nomme(w)) continue;
      QTabBar* menu = nullptr;
      QTabBar* autre = nullptr;
      if (Menu_installation_) {
        menu = installation ? PageControl2 : PageControl1;
        autre = installation ? PageControl1 : PageControl2;
      }
      // A tab the rights hide names nothing.
      const bool cache = menu && !menu->isTabVisible(i);
      // Brought in front otherwise than by its tab (Ctrl+Tab, a close box,
      // the live view at a connection): what the tab does follows, once
      // per change of tab (its status text, the live data's view).
      const bool suite = suite_forcee || (!cache && Code_onglet(installation, i) != Onglet_suivi_);
      Onglet_suivi_ = cache ? -1 : Code_onglet(installation, i);
      if (suite) {
        Ecrit_statut(1, t[i].statut);
        if (t[i].suite) t[i].suite(w, true);
      }
      if (!menu) return;
      // With no menu chosen (after a file was opened, a code typed) none is
      // shown.
      if (cache || (menu->isHidden() && autre->isHidden())) {
        Surligne_onglet(installation, -1);
        return;
      }
      // A menu must be shown for its tab to show as chosen.
      if (menu->isHidden()) {
        (installation ? Onglet_utilisation : Onglet_installation) = autre->currentIndex();
        (installation ? RadioButton_Util : RadioButton_Inst)->setChecked(false);
        (installation ? RadioButton_Inst : RadioButton_Util)->setChecked(true);
        autre->hide();
        menu->show();
      }
      {
        const QSignalBlocker b(menu);
        menu->setCurrentIndex(i);
      }
      (installation ? Onglet_installation : Onglet_utilisation) = i;
      Surligne_onglet(installation, i);
      return;
    }
  }
  // The welcome window, or none: no tab names it, and the status text of a
  // window no longer in front goes (a file's or the link's message stays).
  Onglet_suivi_ = -1;
  Surligne_onglet(true, -1);
  const QString statut = Texte_statut(1);
  for (const auto* t : {&Onglets_installation(), &Onglets_utilisation()})
    for (const Onglet& o : *t)
      if (!statut.isEmpty() && o.statut == statut) {
        Ecrit_statut(1, QString());
        return;
      }
}
