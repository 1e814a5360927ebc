/*
 * Builds the telephone and IP page: call cycles, access codes, SMS server, incoming-call settings,
 * network block and acknowledgement scenario, each panel made by its own Cree_ method. Most
 * controls bind to bytes of Config_centrale.Param_telephone through the page's Liaisons. The cycle
 * panel instead binds to the chosen cycle's record through the cycle editor's own Liaisons, and
 * stays disabled until a cycle is loaded. The two ring counts share one vertical bar, and
 * Double_appel and Autorisation_change keep the double-call boxes and the "always allowed" choice
 * in step by writing bits directly. The constructor loads the bindings under a load guard, then
 * replays the double-call handlers so their bits match the boxes.
 */
#include "install_power/Inst_Tel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Noms_points.h"
#include "core/Regles_telephonie.h"
#include "kit/Barre_liee.h"
#include "kit/Bloc_reseau.h"
#include "kit/Champ_secret.h"
#include "kit/Champs_adresse.h"
#include "kit/Controles_page.h"
#include "kit/Cycles_appel.h"
#include "kit/Liaisons_controles.h"
#include "kit/Numero_telephone.h"
#include "kit/Panneaux_valeur.h"
#include "kit/Saisie_masquee.h"

TForm_Inst_Tel* Form_Inst_Tel = nullptr;

// A count of 0 means the call is never answered, shown as "Jamais"; any other count is shown as
// its number.
QString Texte_sonneries(int n) { return n == 0 ? QStringLiteral("Jamais") : QString::number(n); }

namespace {

// Bit of Options_signalisation bound to the box that makes the access code reachable from the user
// menu.
constexpr int Bit_code_utilisateur = 4;  // of Options_signalisation
// These maxima also serve as masks of the ring count in its byte: 4 bits for the allowed case and
// 5 bits for the not-allowed case.
constexpr uint8_t Sonneries_aut_max = 15;
constexpr uint8_t Sonneries_non_aut_max = 31;

// Tel gives a direct pointer for code that reads and writes bits itself; A_tel gives an Adresse
// for the bindings.
uint8_t* Tel(int octet) { return Config_centrale.Param_telephone + octet; }
Adresse A_tel(int octet) { return A_champ(&Image_centrale::Param_telephone, octet); }

// A ring panel on the shared bar: the bar's top is the highest count.
Valeur_panneau Valeur_sonneries(int octet, int max) {
  // The position is inverted so the bar's top is the largest count. With max 15 and a byte of
  // 0x23, the count is 3 and the position 12. Moving to position 10 writes count 5, giving 0x25,
  // with the bits above the mask kept.
  return {0, max, [octet, max] { return max - (*Tel(octet) & max); },
          [octet, max](int position) {
            *Tel(octet) = uint8_t((*Tel(octet) & ~max) | ((max - position) & max));
          },
          [max](int position) { return Texte_sonneries(max - position); }};
}

// A field of one or two digits storing one byte at every edit.
void Lie_chiffres(Liaisons& l, QLineEdit* e, Adresse a, int chiffres,
                  uint8_t (*lit_texte)(const QString&), QString (*texte)(uint8_t)) {
  // The input mask admits exactly chiffres digits.
  Masque_saisie(e, QString(chiffres, u'0'),
                chiffres == 1 ? QStringLiteral("Un chiffre") : QStringLiteral("Deux chiffres"));
  // The binding holds the byte as an int64_t. The parse step stores the byte from lit_texte and
  // reports success, and texte gives the display.
  Lie_champ(
      l, e, a,
      {[](const uint8_t* p) { return int64_t(*p); }, [](uint8_t* p, int64_t v) { *p = uint8_t(v); },
       [lit_texte](const QString& t, int64_t* v) {
         *v = lit_texte(t);
         return true;
       },
       [texte](int64_t v) { return texte(uint8_t(v)); }});
}

QString Texte_decimal(uint8_t v) { return QString::number(v); }

// Lays the controls in a margin-less horizontal row with a trailing stretch, so they stay packed
// to the left.
QWidget* Ligne(std::initializer_list<QWidget*> controles) {
  auto* w = new QWidget;
  auto* l = new QHBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  for (QWidget* c : controles) l->addWidget(c);
  l->addStretch();
  return w;
}

}  // namespace

TForm_Inst_Tel::TForm_Inst_Tel(QWidget* parent)
    : TPage({11, "ID_HLP_INST_TEL"}, Form_Inst_Tel, parent) {
  setObjectName("Form_Inst_Tel");
  setWindowTitle("Paramètrage fonctions téléphoniques et IP");
  Colore_fond(this, QColor(236, 233, 216));
  Liaisons_ = new Liaisons(Chargement, this);
  auto* fond = Fond_defilant(this);
  auto* page = new QGridLayout(fond);
  // The cycles panel spans two columns on top and the general panel fills the right column over
  // three rows. Codes and acknowledgement share the middle row and SMS takes the bottom; the
  // stretch on row 3 pushes everything up.
  page->addWidget(Cree_cycles(), 0, 0, 1, 2);
  page->addWidget(Cree_general(), 0, 2, 3, 1);
  page->addWidget(Cree_codes(), 1, 0);
  page->addWidget(Cree_acquittement(), 1, 1);
  page->addWidget(Cree_sms(), 2, 0, 1, 2);
  page->setRowStretch(3, 1);
  Decrit_survols();

  // Opening: no cycle chosen, then the stored values.
  {
    Garde_chargement garde(Chargement);
    Liaisons_->Charge();
    // The allowed double-call box follows its bit. The not-allowed box is set from its bit only
    // when answering is not always allowed; otherwise it stays clear.
    D_appel_aut->setChecked(*Tel(param_tel::Appel_aut) & (1u << param_tel::Bit_double_appel));
    if (!(*Tel(param_tel::Appel_aut) & (1u << param_tel::Bit_toujours)))
      D_appel_non_aut->setChecked(*Tel(param_tel::Appel_non_aut) &
                                  (1u << param_tel::Bit_double_appel));
  }
  // The double-call handlers run once with their boxes: "Toujours autorisé"
  // leaves the not-allowed box clear, which clears its bit.
  D_appel_non_autClick();
  D_appel_autClick();
  // Under this second guard, Autorisation_change only sets the enabled states and colours, because
  // the D_appel_non_autClick it calls returns at once while Chargement is set.
  Garde_chargement garde(Chargement);
  Autorisation_change();
  Reseau->Charge();
}

QFrame* TForm_Inst_Tel::Cree_cycles() {
  Cycles = Panneau_page("Cycles");
  auto* v = new QVBoxLayout(Cycles);
  v->addWidget(Legende(" Paramètrage des cycles d'appel ", Cycles));
  // The cycle editor owns the combo, the number and email fields and a Liaisons of its own; the
  // controls below bind to that Liaisons, not the page's.
  Cycles_tel = new Editeur_cycles(Chargement, Editeur_cycles::Installateur, Cycles);
  Combo_Cycle_Tel = Cycles_tel->Combo_Cycle_Tel;
  Liaisons& c = Cycles_tel->Liaisons_cycle();
  Editeur_cycles* ed = Cycles_tel;
  // A reference to the editor's Fiche pointer, not a copy, so it names whichever record the editor
  // holds when it is read.
  uint8_t* const& fiche = Cycles_tel->Fiche;  // the chosen cycle's record
  v->addWidget(Ligne({Legende(" Cycle :  "), Combo_Cycle_Tel}));

  Retrans = Cadre("Retrans", " Validité de la retransmission d'alarme ", Cycles);
  auto* r = new QGridLayout(Retrans);
  Retrans_toujours = Radio("Retrans_toujours", "Toujours validé", Retrans);
  Retrans_groupes = Radio("Retrans_groupes", "Validé sur groupes surveillés :", Retrans);
  r->addWidget(Retrans_toujours, 0, 0);
  r->addWidget(Retrans_groupes, 1, 0);
  // The second radio stands for the bit set, here the groups choice, which matches the Actif_si
  // test below.
  c.Choix_bit(Retrans_toujours, Retrans_groupes, A_fiche(fiche, cycle::Drapeaux),
              cycle::Bit_groupes);
  auto* groupes = new QHBoxLayout;
  for (int g = 1; g <= 8; ++g) {
    Groupe[g - 1] = Case(QStringLiteral("Groupe%1").arg(g), QString::number(g), Retrans);
    groupes->addWidget(Groupe[g - 1]);
    // The group boxes are enabled only while a record is loaded and its groups bit is set.
    c.Actif_si(Groupe[g - 1], [ed] {
      return ed->Fiche && (ed->Fiche[cycle::Drapeaux] & (1u << cycle::Bit_groupes));
    });
  }
  // The eight boxes map onto the 8 bits of the record's Groupes byte.
  c.Masque({Groupe.begin(), Groupe.end()}, A_fiche(fiche, cycle::Groupes), 8);
  r->addLayout(groupes, 1, 1);
  v->addWidget(Retrans);

  Numeros = Cadre("Numeros", "Téléphone RTC / GSM et email", Cycles);
  auto* n = new QGridLayout(Numeros);
  const char* tetes[] = {"Numéro d'appel RTC / GSM", "Modifiable", "Mode", "Acquit", "Phonie"};
  for (int i = 0; i < 5; ++i) n->addWidget(Legende(QString::fromUtf8(tetes[i]), Numeros), 0, i + 1);
  for (int k = 1; k <= 4; ++k) {
    const int i = k - 1;
    n->addWidget(Legende(QStringLiteral("N° %1 :").arg(k), Numeros), k, 0);
    n->addWidget(Cycles_tel->Num_tel[i], k, 1);
    Aut_modif[i] = Case(QStringLiteral("Aut_modif_%1").arg(k), QString(), Numeros);
    n->addWidget(Aut_modif[i], k, 2, Qt::AlignCenter);
    Mode_num[i] = Liste_deroulante(QStringLiteral("Mode_num_%1").arg(k),
                                   {"Non utilisé", "Vocal", "SMS/TEXTO seul"}, Numeros);
    Mode_num[i]->setProperty("Tag", i);
    // The combo's index is stored in the Largeur_mode-bit field starting at bit Bas_mode of that
    // number's mode byte. The same byte also holds the acknowledge and listen-in bits.
    c.Champ(Mode_num[i], A_fiche(fiche, cycle::Mode(k)), cycle::Bas_mode, cycle::Largeur_mode);
    n->addWidget(Mode_num[i], k, 3);
    Acquit_num[i] = Case(QStringLiteral("Acquit_num_%1").arg(k), QString(), Numeros);
    Phonie[i] = Case(QStringLiteral("Phonie_%1").arg(k), QString(), Numeros);
    c.Bit(Acquit_num[i], A_fiche(fiche, cycle::Mode(k)), cycle::Bit_acquit);
    c.Bit(Phonie[i], A_fiche(fiche, cycle::Mode(k)), cycle::Bit_phonie);
    // "SMS/TEXTO seul" has neither acknowledgement nor listen-in; the bits stay.
    auto pas_sms = [ed, k] {
      // The mode is read as two bits; with no record loaded, the result is false, so both boxes
      // are disabled.
      return ed->Fiche && ((ed->Fiche[cycle::Mode(k)] >> cycle::Bas_mode) & 3) != cycle::Mode_sms;
    };
    for (QCheckBox* b : {Acquit_num[i], Phonie[i]}) {
      b->setProperty("Tag", i);
      c.Actif_si(b, pas_sms);
    }
    n->addWidget(Acquit_num[i], k, 4, Qt::AlignCenter);
    n->addWidget(Phonie[i], k, 5, Qt::AlignCenter);
  }
  // Rows 5 and 6 are the two email addresses; they carry only the may-change box, Aut_modif 4 and
  // 5.
  for (int r2 = 1; r2 <= 2; ++r2) {
    const int rang = 4 + r2;
    n->addWidget(Legende(QStringLiteral("Email destinataire %1 :").arg(r2), Numeros), rang, 0);
    n->addWidget(Cycles_tel->email_dest[r2 - 1], rang, 1);
    Aut_modif[3 + r2] = Case(QStringLiteral("Aut_modif_%1").arg(4 + r2), QString(), Numeros);
    n->addWidget(Aut_modif[3 + r2], rang, 2, Qt::AlignCenter);
  }
  // Aut_modif i binds to bit i of the record's Drapeaux byte: bits 0-3 for the numbers and 4-5 for
  // the emails. The Tag counts from 1.
  for (int i = 0; i < 6; ++i) {
    Aut_modif[i]->setProperty("Tag", i + 1);
    c.Bit(Aut_modif[i], A_fiche(fiche, cycle::Drapeaux), i);
  }
  v->addWidget(Numeros);
  // Both frames stay disabled until the editor emits Cycle_charge; nothing here disables them
  // again.
  Retrans->setEnabled(false);
  Numeros->setEnabled(false);
  connect(Cycles_tel, &Editeur_cycles::Cycle_charge, this, [this] {
    Retrans->setEnabled(true);
    Numeros->setEnabled(true);
  });
  return Cycles;
}

QFrame* TForm_Inst_Tel::Cree_codes() {
  Liaisons& l = *Liaisons_;
  Codes = Panneau_page("Codes");
  auto* v = new QVBoxLayout(Codes);
  v->addWidget(Legende("  Codes d'accès  ", Codes));
  v->addWidget(Legende("Code d'accès général à distance par téléphone,", Codes));
  v->addWidget(Legende("par le logiciel Brivane et par le serveur web :", Codes));
  Code_tel = Nomme(new QLineEdit(Codes), "Code_tel");
  CheckBox1 = Case("CheckBox1", "En clair", Codes);
  // The "En clair" box is handed to the same binding as the code field and the access-code
  // address.
  Lie_code_secret(l, Code_tel, CheckBox1, A_champ(&Image_centrale::Code_acces_tel));
  v->addWidget(Ligne({Code_tel, CheckBox1}));
  code_tel_util = Case("code_tel_util", "Accessible du menu utilisateur :", Codes);
  Texte_a_gauche(code_tel_util);
  l.Bit(code_tel_util, A_champ(&Image_centrale::Options_signalisation), Bit_code_utilisateur);
  v->addWidget(code_tel_util);
  return Codes;
}

QFrame* TForm_Inst_Tel::Cree_sms() {
  Liaisons& l = *Liaisons_;
  SMS = Panneau_page("SMS");
  auto* g = new QGridLayout(SMS);
  g->addWidget(
      Legende(" Paramètrage serveur télétel d'Orange pour envoi de SMS par modem RTC", SMS), 0, 0,
      1, 4);
  Service_SMS = Nomme(new QLineEdit(SMS), "Service_SMS");
  // The service name is bound with Taille_service_SMS as its size limit.
  Lie_texte_immediat(l, Service_SMS, A_tel(param_tel::Service_SMS), param_tel::Taille_service_SMS);
  Appel_serveur_SMS = Nomme(new QLineEdit(SMS), "Appel_serveur_SMS");
  Lie_numero_tel(l, Appel_serveur_SMS, A_tel(param_tel::Serveur_SMS));
  Code_envoi = Nomme(new QLineEdit(SMS), "Code_envoi");
  Code_envoi->setMaximumWidth(40);
  // One digit, read by Chiffre_saisi and shown in decimal.
  Lie_chiffres(l, Code_envoi, A_tel(param_tel::Choix_envoi), 1, Chiffre_saisi, Texte_decimal);
  g->addWidget(Legende("Nom du service :", SMS), 1, 0);
  g->addWidget(Service_SMS, 1, 1);
  g->addWidget(Legende("N° d'appel :", SMS), 2, 0);
  g->addWidget(Appel_serveur_SMS, 2, 1);
  g->addWidget(Legende("Choix pour l'envoi :", SMS), 3, 0);
  g->addWidget(Code_envoi, 3, 1, Qt::AlignLeft);
  g->addWidget(Legende("Autres possibilités d'envoi de SMS sur alarmes :", SMS), 1, 2);
  g->addWidget(Legende("-  via l'utilisation du modem GSM GenPro 20e SQE", SMS), 2, 2);
  g->addWidget(Legende("-  via un service web d'envoi de SMS par email", SMS), 3, 2);
  return SMS;
}

QFrame* TForm_Inst_Tel::Cree_general() {
  Liaisons& l = *Liaisons_;
  General = Panneau_page("General");
  auto* v = new QVBoxLayout(General);
  v->addWidget(Legende(" Paramètrage général ", General));

  auto* entrant =
      Cadre("Appel_entrant", " Paramètrage appel RTC / GSM entrant (décrochage) ", General);
  auto* e = new QGridLayout(entrant);
  Reglage_sonnerie_Scroll = Nomme(new QScrollBar(Qt::Vertical, entrant), "Reglage_sonnerie_Scroll");
  Reglage_sonnerie_Scroll->setSingleStep(1);
  // A page step of 1 makes a page click change the count by one ring, like an arrow.
  Reglage_sonnerie_Scroll->setPageStep(1);
  e->addWidget(Reglage_sonnerie_Scroll, 0, 1, 3, 1);
  // This Panneaux_valeur shares the vertical bar between the two ring panels; selecting a panel
  // decides which count the bar moves.
  Sonneries_ = new Panneaux_valeur(Reglage_sonnerie_Scroll, Chargement, this);
  // Builds one incoming-call frame with its double-call box and ring panel. The panel is
  // registered on the shared bar through Valeur_sonneries, with that case's byte and maximum.
  auto cadre_appel = [&](const char* nom, const char* titre, QCheckBox*& d, const char* nom_d,
                         QLabel*& p, const char* nom_p, int octet, int max) {
    auto* c = Cadre(nom, QString::fromUtf8(titre), entrant);
    auto* g = new QGridLayout(c);
    d = Case(nom_d, "Double appel :", c);
    Texte_a_gauche(d);
    p = Nomme(new QLabel(c), nom_p);
    p->setMinimumWidth(60);
    Colore_fond(p, Qt::white);
    Sonneries_->Ajoute(p, Valeur_sonneries(octet, max));
    g->addWidget(d, 0, 0, 1, 2);
    g->addWidget(Legende("Nbr sonneries :", c), 1, 0);
    g->addWidget(p, 1, 1);
    return c;
  };
  // Tag 0: not allowed to answer (1505), Tag 1: allowed (1504).
  auto* non_aut = cadre_appel("Non_autorise", " Si la centrale n'est pas autorisée à décrocher ",
                              D_appel_non_aut, "D_appel_non_aut", Sonneries_non_aut,
                              "Sonneries_non_aut", param_tel::Appel_non_aut, Sonneries_non_aut_max);
  auto* aut = cadre_appel("Autorise", " Si la centrale est autorisée à décrocher ", D_appel_aut,
                          "D_appel_aut", Sonneries_aut, "Sonneries_aut", param_tel::Appel_aut,
                          Sonneries_aut_max);
  // Choosing a panel repaints the other one white, unless it is disabled:
  // that one keeps the button-face colour.
  Sonneries_->apres_selection = [this](int) {
    for (QLabel* p : {Sonneries_aut, Sonneries_non_aut})
      if (!p->isEnabled()) Colore_fond(p, palette().color(QPalette::Button));
  };
  e->addWidget(aut, 0, 0);
  e->addWidget(non_aut, 1, 0);
  connect(D_appel_aut, &QCheckBox::clicked, this, &TForm_Inst_Tel::D_appel_autClick);
  connect(D_appel_non_aut, &QCheckBox::clicked, this, &TForm_Inst_Tel::D_appel_non_autClick);

  auto* decro =
      Cadre("Decrochage", " Autorisation du décrochage téléphonique RTC de la centrale ", entrant);
  auto* d = new QGridLayout(decro);
  valide_toujours = Radio("valide_toujours", "Toujours autorisé", decro);
  valide_gr = Radio("valide_gr", "Autorisé sur groupes surveillés :", decro);
  // Here valide_toujours is the second radio, so it stands for Bit_toujours set. Each change calls
  // Autorisation_change to enable or grey the dependent controls.
  l.Choix_bit(valide_gr, valide_toujours, A_tel(param_tel::Appel_aut), param_tel::Bit_toujours,
              [this] { Autorisation_change(); });
  d->addWidget(valide_toujours, 0, 0, 1, 8);
  d->addWidget(valide_gr, 1, 0, 1, 8);
  for (int g = 1; g <= 8; ++g) {
    Aut_decro_gr[g - 1] = Case(QStringLiteral("Aut_decro_gr_%1").arg(g), QString::number(g), decro);
    d->addWidget(Aut_decro_gr[g - 1], 2, g - 1);
  }
  // One box per group, bound to the 8 bits of Groupes_decrochage.
  l.Masque({Aut_decro_gr.begin(), Aut_decro_gr.end()}, A_tel(param_tel::Groupes_decrochage), 8);
  e->addWidget(decro, 3, 0, 1, 2);
  v->addWidget(entrant);

  auto* numerotation = Cadre("Numerotation", " Type de numérotation ", General);
  Num_DTMF = Radio("Num_DTMF", "DTMF", numerotation);
  Num_dec = Radio("Num_dec", "Impulsions", numerotation);
  (new QHBoxLayout(numerotation))->addWidget(Ligne({Num_DTMF, Num_dec}));
  // The Appel_aut byte carries the dialing and speaker bits next to the allowed ring count, the
  // double-call bit and Bit_toujours; DTMF and "Hors service" are the clear-bit choices.
  l.Choix_bit(Num_DTMF, Num_dec, A_tel(param_tel::Appel_aut), param_tel::Bit_impulsions);
  auto* hp = Cadre("Haut_parleur", " Haut-parleur du Modem RTC ", General);
  HP_HS = Radio("HP_HS", "Hors service", hp);
  HP_OK = Radio("HP_OK", "En service", hp);
  (new QHBoxLayout(hp))->addWidget(Ligne({HP_HS, HP_OK}));
  l.Choix_bit(HP_HS, HP_OK, A_tel(param_tel::Appel_aut), param_tel::Bit_haut_parleur);
  auto* systeme = Cadre("Systeme", " Numéro de système ", General);
  Num_syst = Nomme(new QLineEdit(systeme), "Num_syst");
  Num_syst->setMaximumWidth(50);
  // Two digits, parsed by Numero_systeme_bcd and shown back through Texte_hexa.
  Lie_chiffres(l, Num_syst, A_tel(param_tel::Numero_systeme), 2, Numero_systeme_bcd, Texte_hexa);
  (new QHBoxLayout(systeme))->addWidget(Ligne({Legende("N° Système :"), Num_syst}));
  v->addWidget(Ligne({numerotation, hp, systeme}));

  Reseau = new Bloc_reseau(Chargement, Bloc_reseau::Installateur, General);
  v->addWidget(Reseau);

  Type_modem = Liste_deroulante("Type_modem",
                                {"GenPac 92c / Selfmemory / IAM90", "Olitec type AG0375 (noir)",
                                 "US Robotic USR65630D", "GenPro 20e (modem GSM)"},
                                General);
  // The modem type is a field of the Appel_non_aut byte, which also holds the not-allowed ring
  // count and double-call bit.
  l.Champ(Type_modem, A_tel(param_tel::Appel_non_aut), param_tel::Bas_modem,
          param_tel::Largeur_modem);
  v->addWidget(Ligne({Legende("Type de Modem RTC ou GSM"), Type_modem}));
  return General;
}

QFrame* TForm_Inst_Tel::Cree_acquittement() {
  Acquitt = Panneau_page("Acquitt");
  auto* v = new QVBoxLayout(Acquitt);
  v->addWidget(Legende(" Acquittement ", Acquitt));
  Scenario = Nomme(new QLabel(Acquitt), "Scenario");
  Scenario->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Scenario->setAlignment(Qt::AlignCenter);
  Scenario->setMinimumWidth(50);
  Reglage_Scenario = Nomme(new QScrollBar(Qt::Horizontal, Acquitt), "Reglage_Scenario");
  Reglage_Scenario->setMinimumWidth(150);
  const Adresse a = A_champ(&Image_centrale::Scenario_acquittement);
  // Besides the binding, each change writes the chosen scenario's text, built by
  // Texte_info_scenario, as the main information.
  Lie_barre(*Liaisons_, Reglage_Scenario, Scenario, Valeur_scenario(a, false), [a] {
    Ecrit_info_principale(Texte_info_scenario("Scénario lors de l'acquittement", *a()));
  });
  v->addWidget(Ligne({Legende("Scénario lors de l'acquittement :"), Scenario}));
  v->addWidget(Reglage_Scenario);
  return Acquitt;
}

void TForm_Inst_Tel::Decrit_survols() {
  Survol& s = Survol_page();
  for (QFrame* p : {Cycles, Codes, SMS, General, Acquitt}) s.Decrit(p, QString(), p);
  // The group hover texts are functions, so each group's name is looked up in Noms_groupes
  // whenever the text is built, not fixed here.
  auto nom_groupe = [](int g) {
    return QStringLiteral(" [") + Libelle(Config_centrale.Noms_groupes, g) + u']';
  };
  for (int g = 1; g <= 8; ++g) {
    s.Decrit(
        Aut_decro_gr[g - 1],
        [g, nom_groupe] {
          return QStringLiteral("Validation du retransmetteur en surveillance groupe %1").arg(g) +
                 nom_groupe(g);
        },
        General);
    s.Decrit(
        Groupe[g - 1],
        [g, nom_groupe] {
          return QStringLiteral(" Validation retransmission en surveillance groupe %1").arg(g) +
                 nom_groupe(g);
        },
        Cycles);
  }
  s.Decrit(this, QString());
}

// Checked: the ring panel is disabled, painted button-face and the double-call bit is set. Clear:
// the panel text is refreshed from the count (byte & masque), the panel is enabled and white, and
// the bit is cleared. Only that one bit changes; with byte 0x05 and masque 15 the panel reads "5".
void TForm_Inst_Tel::Double_appel(QCheckBox* c, QLabel* p, uint8_t* octet, uint8_t masque) {
  const uint8_t bit = uint8_t(1u << param_tel::Bit_double_appel);
  if (c->isChecked()) {
    p->setEnabled(false);
    Colore_fond(p, palette().color(QPalette::Button));
    *octet |= bit;
  } else {
    p->setText(Texte_sonneries(*octet & masque));
    p->setEnabled(true);
    Colore_fond(p, Qt::white);
    *octet &= uint8_t(~bit);
  }
}

void TForm_Inst_Tel::D_appel_autClick() {
  // Returns while loading, so the constructor's replay after its first guard is what first writes
  // this bit from the box.
  if (Chargement) return;
  Double_appel(D_appel_aut, Sonneries_aut, Tel(param_tel::Appel_aut), Sonneries_aut_max);
}

void TForm_Inst_Tel::D_appel_non_autClick() {
  if (Chargement) return;
  Double_appel(D_appel_non_aut, Sonneries_non_aut, Tel(param_tel::Appel_non_aut),
               Sonneries_non_aut_max);
}

// When answering is always allowed, the group boxes and the not-allowed double-call box are
// disabled and its ring panel is greyed. Otherwise they are enabled, and the not-allowed handler
// runs again to restore the panel from its box.
void TForm_Inst_Tel::Autorisation_change() {
  const bool toujours = *Tel(param_tel::Appel_aut) & (1u << param_tel::Bit_toujours);
  for (QCheckBox* c : Aut_decro_gr) c->setEnabled(!toujours);
  D_appel_non_aut->setEnabled(!toujours);
  if (toujours) {
    Sonneries_non_aut->setEnabled(false);
    Colore_fond(Sonneries_non_aut, palette().color(QPalette::Button));
  } else {
    D_appel_non_autClick();
  }
}
