/*
 * Builds the miscellaneous settings page: call-cycle phone numbers and emails, the remote access
 * code, the network block, voice synthesis and buzzer options, the local access code and a camera
 * panel. Each option box maps to one bit of Options_signalisation or Options_centrale through the
 * page's single Liaisons set. The constructor builds every panel while Chargement is held, then
 * calls Liaisons_->Charge() and Reseau->Charge() last, once all bound widgets exist.
 */
#include "user_pages/Util_Divers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/Config_centrale.h"
#include "kit/Bloc_reseau.h"
#include "kit/Champ_secret.h"
#include "kit/Controles_page.h"
#include "kit/Cycles_appel.h"
#include "kit/Liaisons_controles.h"

TForm_Util_Divers* Form_Util_Divers = nullptr;

namespace {

// Options_signalisation.
constexpr int Bit_buzzer_x10 = 1;
// Bit positions within Options_signalisation; Bit_code_tel_utilisateur gates the remote code
// rather than being shown as a box here.
constexpr int Bit_synth_alarme = 2;
constexpr int Bit_synth_defauts = 3;
constexpr int Bit_code_tel_utilisateur = 4;
constexpr int Bit_synth_code = 5;
constexpr int Bit_buzzer_radio = 6;
constexpr int Bit_buzzer_badge = 7;
// Options_centrale.
constexpr int Bit_buzzer_touche = 1;

// Tests bit 4 of the first Options_signalisation byte.
bool Code_tel_accessible() {
  return Config_centrale.Options_signalisation[0] & (1 << Bit_code_tel_utilisateur);
}

QFrame* Panneau(const QString& nom) {
  QFrame* p = Panneau_page(nom);
  p->setFrameShadow(QFrame::Raised);
  return p;
}

QLineEdit* Champ_code(const QString& nom, QWidget* parent) {
  auto* e = Nomme(new QLineEdit(parent), nom);
  // Wide enough for six digits plus 12 pixels for the frame and margins.
  e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
  return e;
}

}  // namespace

TForm_Util_Divers::TForm_Util_Divers(QWidget* parent)
    : TPage({20, "ID_HLP_UTIL_DIVERS"}, Form_Util_Divers, parent) {
  setObjectName("Form_Util_Divers");
  setWindowTitle(QStringLiteral("Paramètrage des caméras et divers"));
  Garde_chargement garde(Chargement);
  // Must exist before Cree_tel and Cree_options, which bind their fields through it.
  Liaisons_ = new Liaisons(Chargement, this);

  auto* page = new QGridLayout(Fond_defilant(this));
  Tel = Cree_tel();
  General = Panneau("General");
  {
    auto* g = new QVBoxLayout(General);
    g->addWidget(Legende(QStringLiteral(" Paramètrage réseau"), General));
    Reseau = new Bloc_reseau(Chargement, Bloc_reseau::Utilisateur, General);
    g->addWidget(Reseau);
  }
  auto* gauche = new QVBoxLayout;
  gauche->addWidget(Tel);
  gauche->addWidget(General);
  gauche->addStretch();
  auto* droite = new QVBoxLayout;
  droite->addWidget(Cree_options());
  droite->addWidget(Cree_camera());
  droite->addStretch();
  page->addLayout(gauche, 0, 0);
  page->addLayout(droite, 0, 1);
  page->setColumnStretch(2, 1);
  page->setRowStretch(1, 1);

  Survol& survol = Survol_page();
  // Each panel is its own hover scope; the two frames inside Tel are described within Tel.
  for (QFrame* p : {Tel, CodeAcces, Synth, Buzzer, General, Camera}) survol.Decrit(p, QString(), p);
  survol.Decrit(Numeros, QString(), Tel);
  survol.Decrit(Code_Acces_Tel, QString(), Tel);
  survol.Decrit(this, QString());

  // Loaded last, after every bound widget exists.
  Liaisons_->Charge();
  Reseau->Charge();
}

QFrame* TForm_Util_Divers::Cree_tel() {
  QFrame* p = Panneau("Tel");
  auto* v = new QVBoxLayout(p);
  v->addWidget(Legende(QStringLiteral(" Téléphone et email"), p));

  Cycles = new Editeur_cycles(Chargement, Editeur_cycles::Utilisateur, p);
  auto* choix = new QHBoxLayout;
  choix->addWidget(Legende(QStringLiteral("Cycle d'appel :"), p));
  choix->addWidget(Cycles->Combo_Cycle_Tel);
  choix->addStretch();
  v->addLayout(choix);
  Numeros = Cadre("Numeros", QStringLiteral(" Numéros d'appel téléphonique RTC et email "), p);
  // The number fields stay greyed until the cycle editor signals that a cycle is loaded.
  Numeros->setEnabled(false);
  connect(Cycles, &Editeur_cycles::Cycle_charge, this, [this] { Numeros->setEnabled(true); });
  auto* n = new QGridLayout(Numeros);
  for (int k = 1; k <= 4; ++k) {
    n->addWidget(Legende(QStringLiteral("Numéro de téléphone N° %1 :").arg(k)), k - 1, 0);
    n->addWidget(Cycles->Num_tel[k - 1], k - 1, 1);
  }
  for (int r = 1; r <= 2; ++r) {
    // Rows 0 to 3 hold the phone numbers; email r goes on row 3 + r, so rows 4 and 5.
    n->addWidget(Legende(QStringLiteral("email destinataire %1 :").arg(r)), 3 + r, 0);
    n->addWidget(Cycles->email_dest[r - 1], 3 + r, 1);
  }
  v->addWidget(Numeros);

  Code_Acces_Tel = Cadre("Code_Acces_Tel",
                         QStringLiteral(" Codes d'accès à la centrale Zorvan3 à distance "), p);
  auto* g = new QGridLayout(Code_Acces_Tel);
  g->addWidget(Legende(QStringLiteral("Code d'accès à distance par téléphone,")), 0, 0);
  g->addWidget(Legende(QStringLiteral("par le logiciel Brivane et par le serveur web :")), 1, 0);
  Code_tel_1 = Champ_code("Code_tel_1", Code_Acces_Tel);
  Code_tel_en_clair = Case("Code_tel_en_clair", QStringLiteral("En clair"), Code_Acces_Tel);
  g->addWidget(Code_tel_1, 1, 1);
  g->addWidget(Code_tel_en_clair, 1, 2);
  // Offered only when the installer allows it: otherwise the field stays
  // empty and "En clair" shows nothing.
  Lie_code_secret(*Liaisons_, Code_tel_1, Code_tel_en_clair, [] {
    return Code_tel_accessible() ? static_cast<uint8_t*>(Config_centrale.Code_acces_tel) : nullptr;
  });
  // The field is enabled only while the installer bit is set.
  Liaisons_->Actif_si(Code_tel_1, Code_tel_accessible);
  v->addWidget(Code_Acces_Tel);
  return p;
}

QFrame* TForm_Util_Divers::Cree_options() {
  Liaisons& l = *Liaisons_;
  auto* cadre = new QFrame;
  auto* v = new QVBoxLayout(cadre);
  v->setContentsMargins(0, 0, 0, 0);
  // Makes a box with its text on the left, binds it to one bit of a and right-aligns it in its
  // column.
  auto case_bit = [&l](QWidget* parent, QVBoxLayout* dans, QCheckBox*& c, const char* nom,
                       const char* texte, Adresse a, int bit) {
    c = Case(QString::fromLatin1(nom), QString::fromUtf8(texte), parent);
    Texte_a_gauche(c);
    l.Bit(c, std::move(a), bit);
    dans->addWidget(c, 0, Qt::AlignRight);
  };
  // Every box below uses this field except Buzzer_touche, which uses bit 1 of Options_centrale.
  const Adresse signalisation = A_champ(&Image_centrale::Options_signalisation);

  Synth = Panneau("Synth");
  auto* s = new QVBoxLayout(Synth);
  s->addWidget(Legende(QStringLiteral(" Synthèse vocale "), Synth));
  case_bit(Synth, s, Synth_al, "Synth_al", "Alarme présente :", signalisation, Bit_synth_alarme);
  case_bit(Synth, s, Synth_bc, "Synth_bc", "Détecteurs en défaut :", signalisation,
           Bit_synth_defauts);
  case_bit(Synth, s, Synth_ent, "Synth_ent",
           "Invitation à taper les codes d'accès :", signalisation, Bit_synth_code);

  CodeAcces = Panneau("CodeAcces");
  auto* c = new QVBoxLayout(CodeAcces);
  c->addWidget(Legende(QStringLiteral(" Code d'accès à la centrale"), CodeAcces));
  auto* ligne = new QHBoxLayout;
  Code_logiciel = Champ_code("Code_logiciel", CodeAcces);
  Code_centrale_en_clair = Case("Code_centrale_en_clair", QStringLiteral("En clair"), CodeAcces);
  // The local access code, with its own "En clair" box.
  Lie_code_secret(l, Code_logiciel, Code_centrale_en_clair,
                  A_champ(&Image_centrale::Code_acces_local));
  ligne->addWidget(Legende(QStringLiteral("Code d'accès :"), CodeAcces));
  ligne->addWidget(Code_logiciel);
  ligne->addWidget(Code_centrale_en_clair);
  ligne->addStretch();
  c->addLayout(ligne);

  Buzzer = Panneau("Buzzer");
  auto* b = new QVBoxLayout(Buzzer);
  b->addWidget(Legende(QStringLiteral(" Buzzer (bip sonore)"), Buzzer));
  case_bit(Buzzer, b, Buzzer_Radio, "Buzzer_Radio", "Réception télécommande radio :", signalisation,
           Bit_buzzer_radio);
  case_bit(Buzzer, b, Buzzer_Badge, "Buzzer_Badge", "Passage Badge :", signalisation,
           Bit_buzzer_badge);
  case_bit(Buzzer, b, Buzzer_X10, "Buzzer_X10", "Réception commande X10 radio :", signalisation,
           Bit_buzzer_x10);
  case_bit(Buzzer, b, Buzzer_touche, "Buzzer_touche",
           "Frappe de touche de la centrale :", A_champ(&Image_centrale::Options_centrale),
           Bit_buzzer_touche);

  // Synthesis and buzzer side by side, the code panel below them.
  auto* h = new QHBoxLayout;
  h->addWidget(Synth);
  h->addWidget(Buzzer);
  v->addLayout(h);
  v->addWidget(CodeAcces);
  return cadre;
}
