/*
 * Builds the SNMP and Syslog settings page and keeps its controls in step with the configuration
 * image. The constructor lays out two panels and ties each control to a field of `Image_centrale`
 * through one `Liaisons` object. It then loads every value and calls `Applique_validation`, which
 * enables or disables controls from the SNMP and Syslog bits held in `Config_centrale`.
 * `Valid_SNMPClick` clears the `Bit_quarvel` option when the user ticks SNMP, and then re-runs
 * `Applique_validation`. The two "?" buttons open help windows.
 */
#include "install_power/Inst_Telec.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "install_power/info_SNMP.h"
#include "install_power/info_Syslog.h"
#include "kit/Barre_liee.h"
#include "kit/Champ_secret.h"
#include "kit/Champs_adresse.h"
#include "kit/Controles_page.h"
#include "kit/Liaisons_controles.h"

TForm_Inst_Telec* Form_Inst_Telec = nullptr;

// Zero gets its own text; any other value is split into hours and two-digit minutes, so 75 gives
// "1h15" and 255, the top of the bar, gives "4h15".
QString Texte_inhibition(int minutes) {
  if (minutes == 0) return QStringLiteral("Jamais inhibé");
  return QStringLiteral("%1h%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

namespace {

// Each community takes this many bytes of `Communautes_SNMP`: the read community starts at byte 0
// and the read/write community at byte 10.
constexpr int Taille_communaute = 10;
constexpr int Bit_snmp = 7;     // of Validation_SNMP
constexpr int Bit_syslog = 7;   // of Param_syslog
constexpr int Bit_quarvel = 4;  // of Options_centrale

// Shared by the `Valid_SNMP` tooltip and the end of the `syslog_enable` tooltip, so the rule about
// incompatible protocols reads the same in both places.
const QString Fin_incompatible =
    QStringLiteral("Les protocoles SNMP et SYSLOG sont incompatibles avec le protocole 'QUARVEL'");

// Sunken, centred text panel that shows a manager's inhibition time next to its scroll bar.
QLabel* Panneau_texte(const QString& nom, QWidget* parent) {
  auto* p = Nomme(new QLabel(parent), nom);
  p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  p->setAlignment(Qt::AlignCenter);
  p->setMinimumWidth(90);
  return p;
}

}  // namespace

TForm_Inst_Telec::TForm_Inst_Telec(QWidget* parent)
    : TPage({23, "ID_HLP_INST_TELEC"}, Form_Inst_Telec, parent) {
  setObjectName("Form_Inst_Telec");
  setWindowTitle("Paramètrage SNMP/Syslog et Quarvel");
  Colore_fond(this, QColor(236, 233, 216));
  // Every control below is bound through this object. Nothing is read from the configuration until
  // `l.Charge()` runs at the end of the constructor.
  Liaisons_ = new Liaisons(Chargement, this);
  Liaisons& l = *Liaisons_;
  auto* page = new QVBoxLayout(Fond_defilant(this));

  // --- SNMP panel ---
  SNMP = Panneau_page("SNMP", this);
  Colore_fond(SNMP, QColor(187, 234, 189));
  auto* snmp = new QVBoxLayout(SNMP);
  snmp->addWidget(Legende("Paramètres du protocole SNMP", SNMP));
  auto* managers = Cadre("Managers", "Paramètrage des Managers SNMP ", SNMP);
  auto* g = new QGridLayout(managers);
  g->addWidget(Legende("Adresse IP (facultative)"), 0, 1);
  g->addWidget(Legende("Timer d'inhibition des Managers"), 0, 2, 1, 2);
  g->addWidget(Legende("Authentification"), 0, 4);
  g->addWidget(Legende("Utilisation"), 0, 5);
  const QString survol_timer = QStringLiteral(
      "Un Manager qui ne communique pas pendant ce temps est invalidé : il ne reçoit plus de "
      "\"TRAP SNMP\" lors des changements des variables domotiques. La centrale accepte 8 "
      "Managers distants en même temps");
  // `n` is the 1-based manager number used in names and legends, and `i = n - 1` indexes the
  // arrays and the configuration fields.
  for (int n = 1; n <= 8; ++n) {
    const int i = n - 1;
    g->addWidget(Legende(QStringLiteral("Manager SNMP N° %1 :").arg(n)), n, 0);
    // Manager `i` takes four bytes from offset `4 * i` of `Managers_SNMP`, so manager 3 uses bytes
    // 8 to 11. The name keeps a literal `%1` for `Cree_ligne_ip` to fill in, for example "ip3_%1".
    Ligne_ip r = Cree_ligne_ip(l, QStringLiteral("ip%1_").arg(n) + QStringLiteral("%1"),
                               A_champ(&Image_centrale::Managers_SNMP, 4 * i));
    ip[i] = r.octets;
    g->addLayout(r.disposition, n, 1);
    timer[i] = Panneau_texte(QStringLiteral("timer%1").arg(n), managers);
    timer[i]->setToolTip(survol_timer);
    g->addWidget(timer[i], n, 2);
    auto* b =
        Nomme(new QScrollBar(Qt::Horizontal, managers), QStringLiteral("Reglage_timer%1").arg(n));
    b->setSingleStep(1);
    b->setPageStep(10);
    b->setMinimumWidth(160);
    b->setToolTip(survol_timer);
    Reglage_timer[i] = b;
    // One inhibition byte per manager. The bar's range of 0 to 255 maps straight onto that byte,
    // and `Texte_inhibition` formats the panel.
    const Adresse a = A_champ(&Image_centrale::Inhibition_managers, i);
    Lie_barre(
        l, b, timer[i],
        {0, 255, [a] { return int(*a()); }, [a](int v) { *a() = uint8_t(v); }, Texte_inhibition});
    g->addWidget(b, n, 3);
    authentification[i] = Case(QStringLiteral("authentification%1").arg(n), QString(), managers);
    // The "Tag" property carries the 1-based manager number.
    authentification[i]->setProperty("Tag", n);
    // Manager `i` is bit `i` of `Managers_authentification`. Permission, just below, uses bit `i`
    // of `Managers_autorises` in the same way.
    l.Bit(authentification[i], A_champ(&Image_centrale::Managers_authentification), i);
    g->addWidget(authentification[i], n, 4, Qt::AlignCenter);
    Utilisation[i] = Case(QStringLiteral("Utilisation%1").arg(n), QString(), managers);
    Utilisation[i]->setProperty("Tag", n);
    l.Bit(Utilisation[i], A_champ(&Image_centrale::Managers_autorises), i);
    g->addWidget(Utilisation[i], n, 5, Qt::AlignCenter);
  }
  snmp->addWidget(managers);

  auto* bas = new QHBoxLayout;
  auto* securite = Cadre("Securite", "Sécurité", SNMP);
  auto* s = new QGridLayout(securite);
  const QString survol_communaute = QStringLiteral(
      "Mot de passe sur 9 caractères au maximum, à renseigner dans le logiciel SNMP (par exemple "
      "MG-SOFT, GETIF)");
  // Builds one row of the security grid: a legend, a line edit and an "En clair" box. It writes
  // the new widgets into the member pointers passed by reference, so the calls below fill in
  // `read_community`, `Lect_en_clair` and so on.
  auto ligne_secrete = [&](int rang, const QString& legende, QLineEdit*& e, const QString& nom,
                           QCheckBox*& clair, const QString& nom_clair) {
    s->addWidget(Legende(legende), rang, 0);
    e = Nomme(new QLineEdit(securite), nom);
    s->addWidget(e, rang, 1);
    clair = Case(nom_clair, "En clair", securite);
    s->addWidget(clair, rang, 2);
  };
  ligne_secrete(0, "Communauté Lecture :", read_community, "read_community", Lect_en_clair,
                "Lect_en_clair");
  ligne_secrete(1, "Communauté Lecture/Ecriture :", read_write_community, "read_write_community",
                Ecrit_en_clair, "Ecrit_en_clair");
  ligne_secrete(2, "Code d'accès SNMP d'authentification :", SNMPCodeAccess, "SNMPCodeAccess",
                CodeAccess_en_clair, "CodeAccess_en_clair");
  read_community->setToolTip(survol_communaute);
  read_write_community->setToolTip(survol_communaute);
  // Each community is bound together with its "En clair" box. The read/write one starts
  // `Taille_communaute` bytes further into the same field.
  Lie_texte_secret(l, read_community, Lect_en_clair, A_champ(&Image_centrale::Communautes_SNMP),
                   Taille_communaute);
  Lie_texte_secret(l, read_write_community, Ecrit_en_clair,
                   A_champ(&Image_centrale::Communautes_SNMP, Taille_communaute),
                   Taille_communaute);
  Lie_code_secret(l, SNMPCodeAccess, CodeAccess_en_clair, A_champ(&Image_centrale::Code_SNMP));
  s->addWidget(Legende("Port UDP pour l'émission  du code d'accès SNMP :"), 3, 0);
  SNMPPortAuthentification = Nomme(new QLineEdit(securite), "SNMPPortAuthentification");
  SNMPPortAuthentification->setMaxLength(9);
  Lie_port(l, SNMPPortAuthentification, A_champ(&Image_centrale::Port_code_SNMP));
  s->addWidget(SNMPPortAuthentification, 3, 1);
  bas->addWidget(securite);

  auto* validations = new QVBoxLayout;
  Valid_SNMP = Case("Valid_SNMP", "Validation SNMP et Syslog", SNMP);
  Valid_SNMP->setToolTip(Fin_incompatible);
  // Bound to bit 7 of `Validation_SNMP`. A change also runs `Valid_SNMPClick`, which handles the
  // exclusion of the `valid_quarvel` protocol and the enabling of controls.
  l.Bit(Valid_SNMP, A_champ(&Image_centrale::Validation_SNMP), Bit_snmp,
        [this] { Valid_SNMPClick(); });
  valid_quarvel =
      Case("valid_quarvel", "Validité du protocole QUARVEL - Outils Analyse EIB :", SNMP);
  valid_quarvel->setToolTip(QStringLiteral(
      "Valide le protocole entre le logiciel de supervision QUARVEL et la centrale ; à cocher "
      "aussi pour utiliser l'outil d'analyse des datagrammes EIB. Déconseillé lorsque la centrale "
      "est accessible par internet (protocole non sécurisé). Le protocole 'QUARVEL' est "
      "incompatible avec les protocoles SNMP et SYSLOG."));
  l.Bit(valid_quarvel, A_champ(&Image_centrale::Options_centrale), Bit_quarvel);
  Info_SNMP = Nomme(new QPushButton("?", SNMP), "Info_SNMP");
  Info_SNMP->setToolTip(
      QStringLiteral("Renseignements sur les possibilités SNMP de la centrale Zorvan3"));
  connect(Info_SNMP, &QPushButton::clicked, this, &TForm_Inst_Telec::Info_SNMPClick);
  validations->addWidget(Valid_SNMP);
  validations->addWidget(valid_quarvel);
  validations->addWidget(Info_SNMP, 0, Qt::AlignLeft);
  validations->addStretch();
  bas->addLayout(validations);
  snmp->addLayout(bas);
  page->addWidget(SNMP);

  // --- Syslog panel ---
  Panel1 = Panneau_page("Panel1", this);
  Colore_fond(Panel1, QColor(187, 234, 189));
  auto* p1 = new QVBoxLayout(Panel1);
  p1->addWidget(Legende("Paramètres du protocole Syslog", Panel1));
  auto* syslog = Cadre("Syslog", "Syslog", Panel1);
  auto* sg = new QGridLayout(syslog);
  syslog_enable = Case("syslog_enable",
                       "Validation Syslog (envoi des alarmes et événements par Syslog)", syslog);
  syslog_enable->setToolTip(QStringLiteral("Les événements et alarmes sont envoyés en temps réel "
                                           "aux deux adresses IP (sous le port IP "
                                           "514). ") +
                            Fin_incompatible);
  // Bound to bit 7 of `Param_syslog`. A change re-runs `Applique_validation`, so the facility list
  // and the server addresses follow the switch.
  l.Bit(syslog_enable, A_champ(&Image_centrale::Param_syslog), Bit_syslog,
        [this] { Applique_validation(); });
  sg->addWidget(syslog_enable, 0, 0, 1, 2);
  QStringList facilites;
  for (int k = 0; k < 8; ++k) facilites << QStringLiteral("local%1").arg(k);
  Combo_Facilite = Liste_deroulante("Combo_Facilite", facilites, syslog);
  // The facility list edits the same `Param_syslog` field that holds the switch bit. Its eight
  // entries run from "local0" to "local7".
  l.Champ(Combo_Facilite, A_champ(&Image_centrale::Param_syslog), 0, 7);
  auto* facilite = new QHBoxLayout;
  facilite->addWidget(Legende("Facilité :"));
  facilite->addWidget(Combo_Facilite);
  facilite->addStretch();
  sg->addLayout(facilite, 0, 2);
  Ligne_ip s1 = Cree_ligne_ip(l, "syslog_ip%1", A_champ(&Image_centrale::IP_syslog_1));
  Ligne_ip s2 = Cree_ligne_ip(l, "syslog2_ip%1", A_champ(&Image_centrale::IP_syslog_2));
  syslog_ip = s1.octets;
  syslog2_ip = s2.octets;
  sg->addWidget(Legende("Adresse IP du serveur Syslog  N°1 :"), 1, 0);
  sg->addLayout(s1.disposition, 1, 1);
  sg->addWidget(Legende("Adresse IP du serveur Syslog  N°2 :"), 2, 0);
  sg->addLayout(s2.disposition, 2, 1);
  Info_Syslog = Nomme(new QPushButton("?", syslog), "Info_Syslog");
  Info_Syslog->setToolTip(
      QStringLiteral("Renseignements sur les possibilités SYSLOG de la centrale Zorvan3"));
  connect(Info_Syslog, &QPushButton::clicked, this, &TForm_Inst_Telec::Info_SyslogClick);
  sg->addWidget(Info_Syslog, 2, 2, Qt::AlignRight);
  p1->addWidget(syslog);
  page->addWidget(Panel1);
  page->addStretch();

  Survol& survol = Survol_page();
  survol.Decrit(SNMP, QString(), SNMP);
  survol.Decrit(Panel1, QString(), Panel1);
  survol.Decrit(this, QString());

  // Loading runs under the `Chargement` guard. `Valid_SNMPClick` clears the protocol bit only when
  // `Chargement` is false, so loading a set SNMP bit never rewrites `Options_centrale`.
  Garde_chargement garde(Chargement);
  l.Charge();
  // Run after loading so that the enabled state matches the loaded bits rather than the state the
  // widgets were built with.
  Applique_validation();
}

// Reads the bits from `Config_centrale`, not from the check boxes. Syslog counts as on only if
// SNMP is also on. For example, `Validation_SNMP[0] = 0x80` with `Param_syslog[0] = 0x00` enables
// the SNMP controls but leaves the facility and both Syslog addresses disabled. `valid_quarvel` is
// greyed whenever SNMP is on.
void TForm_Inst_Telec::Applique_validation() {
  const bool snmp = Config_centrale.Validation_SNMP[0] & (1u << Bit_snmp);
  const bool sys = snmp && (Config_centrale.Param_syslog[0] & (1u << Bit_syslog));
  valid_quarvel->setEnabled(!snmp);
  // Eight shared controls plus eight per manager (four address octets, the timer panel and bar,
  // and two boxes), 72 in all. `syslog_enable` is among them, so the Syslog switch itself is
  // greyed while SNMP is off.
  std::vector<QWidget*> controles_snmp = {
      read_community, read_write_community, SNMPCodeAccess,           Lect_en_clair,
      Ecrit_en_clair, CodeAccess_en_clair,  SNMPPortAuthentification, syslog_enable};
  for (int i = 0; i < 8; ++i) {
    for (QLineEdit* e : ip[i]) controles_snmp.push_back(e);
    controles_snmp.insert(controles_snmp.end(),
                          {timer[i], Reglage_timer[i], authentification[i], Utilisation[i]});
  }
  for (QWidget* w : controles_snmp) w->setEnabled(snmp);
  Combo_Facilite->setEnabled(sys);
  for (QLineEdit* e : syslog_ip) e->setEnabled(sys);
  for (QLineEdit* e : syslog2_ip) e->setEnabled(sys);
}

void TForm_Inst_Telec::Valid_SNMPClick() {
  // Only a user tick, outside loading, clears `Bit_quarvel` in `Options_centrale` and unticks
  // `valid_quarvel`. Unticking SNMP leaves that bit alone.
  if (!Chargement && Valid_SNMP->isChecked()) {
    Efface_bit8(Bit_quarvel, Config_centrale.Options_centrale);
    valid_quarvel->setChecked(false);
  }
  Applique_validation();
}

void TForm_Inst_Telec::Info_SNMPClick() {
  // Keeps the window returned by `Ouvre_aide`, replacing the pointer from any earlier click.
  Aide_SNMP = Ouvre_aide<TForm_info_SNMP>(this, "Informations sur les fonctionnalités SNMP");
}

void TForm_Inst_Telec::Info_SyslogClick() {
  Aide_Syslog = Ouvre_aide<TForm_info_Syslog>(this, "Informations sur les fonctionnalités SYSLOG");
}
