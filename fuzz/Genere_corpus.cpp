// Writes the seed inputs of the fuzz targets into <dossier>/<target>/: valid
// answers of a central unit cut as the link may cut them, configuration
// files and settings files as the program writes them.
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "core/Codecs.h"
#include "core/Config_centrale.h"
#include "core/Dessins.h"
#include "core/Droits.h"
#include "core/Ecrans_perso.h"
#include "core/Fichier_config.h"
#include "core/Journal_evt.h"
#include "core/Octets.h"
#include "core/Param_logiciel.h"
#include "core/Relations_ecrans.h"
#include "core/Texte_champ.h"
#include "link/Commandes.h"
#include "link/Session_comm.h"
#include "link/Trame.h"
#include "support/Images_jpeg.h"

namespace {

using Octets = std::vector<uint8_t>;

Octets Trame(uint8_t code, uint8_t sous_code, const Octets& donnees) {
  Octets t{code, uint8_t(donnees.size() + 4), sous_code};
  t.insert(t.end(), donnees.begin(), donnees.end());
  t.push_back(Somme_trame(t.data(), int(t.size())));
  return t;
}

Octets Motif(int n, uint8_t graine) {
  Octets d(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) d[size_t(i)] = uint8_t(graine + 7 * i);
  return d;
}

// Replay script of Rejeu_liaison.h.
class Script {
 public:
  Script(uint8_t choix, int num_trame, uint8_t erreurs = 0)
      : o_{choix, uint8_t(num_trame), uint8_t(num_trame >> 8), erreurs} {}
  // Bytes arriving in pieces of at most `morceau` (1 to 32).
  Script& recoit(const Octets& b, int morceau = 32) {
    for (size_t i = 0; i < b.size(); i += size_t(morceau)) {
      const size_t k = std::min(b.size() - i, size_t(morceau));
      o_.push_back(uint8_t((k - 1) << 3));
      o_.insert(o_.end(), b.begin() + long(i), b.begin() + long(i + k));
    }
    return *this;
  }
  Script& renvoi() { return op(5); }
  Script& lecture() { return op(6); }
  Script& timeout() { return op(7 | 8); }
  Script& fin() { return op(7); }
  const Octets& octets() const { return o_; }

 private:
  Script& op(uint8_t o) {
    o_.push_back(o);
    return *this;
  }
  Octets o_;
};

constexpr uint8_t Transmission = 0, Acquisition = 1, Engagement = 2, Connexion = 4, Seconde = 8,
                  Exploitation = 16;

bool Ecrit(const QString& chemin, const char* d, qsizetype n) {
  QFile f(chemin);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(d, n) != n) {
    std::fprintf(stderr, "genere_corpus: impossible d'écrire %s\n", qPrintable(chemin));
    return false;
  }
  return true;
}

bool Ecrit(const QString& dossier, int n, const Octets& o) {
  return Ecrit(dossier + QStringLiteral("/graine_%1").arg(n, 2, 10, QLatin1Char('0')),
               reinterpret_cast<const char*>(o.data()), qsizetype(o.size()));
}

bool Liaison(const QString& dossier) {
  std::vector<Octets> s;
  // Login answers during a transmission and an acquisition, then acks.
  s.push_back(
      Script(Transmission | Connexion, 0).recoit({0x00}).recoit({0x00}).recoit({0x00}).octets());
  for (uint8_t b : {0x04, 0x05, 0x06, 0x0A})
    s.push_back(Script(Transmission | Connexion, 0).recoit({b}).renvoi().recoit({0x00}).octets());
  s.push_back(Script(Acquisition | Connexion, 0)
                  .recoit({0x00})
                  .recoit(Trame(0x81, 0, Motif(32, 1)), 7)
                  .octets());
  s.push_back(Script(Acquisition | Connexion, 0).recoit({0x04}).renvoi().recoit({0x05}).octets());
  // The last acknowledgement of a transmission, and a refused one.
  s.push_back(Script(Transmission | Seconde, 192).recoit({0x00}).fin().octets());
  s.push_back(
      Script(Transmission, 256, 4).recoit({0x01}).recoit({0x01}).renvoi().recoit({0x00}).octets());
  // Acquisition frames, whole, cut, wrong number, wrong sum, then the last.
  s.push_back(Script(Acquisition, 1)
                  .recoit(Trame(0x81, 0, Motif(32, 3)), 18)
                  .recoit(Trame(0x81, 1, Motif(32, 4)))
                  .octets());
  s.push_back(Script(Acquisition, 256)
                  .recoit(Trame(0x81, 255, Motif(32, 5)), 1)
                  .recoit(Trame(0xA1, 0, Motif(32, 6)), 5)
                  .octets());
  {
    Octets mauvaise = Trame(0x81, 9, Motif(32, 7));
    mauvaise.back() ^= 1;
    s.push_back(Script(Acquisition, 10)
                    .recoit(mauvaise)
                    .renvoi()
                    .recoit(Trame(0x81, 8, Motif(32, 7)))
                    .lecture()
                    .octets());
  }
  s.push_back(Script(Acquisition | Seconde | Exploitation, 192)
                  .recoit(Trame(0xA1, 191, Motif(32, 8)), 16)
                  .recoit(Trame(0xC1, 1, Motif(32, 9)), 12)
                  .octets());
  s.push_back(Script(Acquisition | Seconde, 192)
                  .recoit(Trame(0xA1, 191, Motif(32, 10)))
                  .timeout()
                  .octets());
  // A whole transmission: the login accepted, the 448 frames acknowledged,
  // the end; and a whole acquisition: the login accepted, the 448 frames
  // answered, the end.
  {
    Script x(Transmission | Connexion, 0);
    for (int n = 0; n <= Session_comm::Nb_trames; ++n) x.recoit({0x00});
    s.push_back(x.fin().octets());
  }
  {
    Script x(Acquisition | Connexion, 0);
    x.recoit({0x00});
    for (int n = 0; n < Session_comm::Nb_trames; ++n)
      x.recoit(Trame(n < 256 ? 0x81 : 0xA1, uint8_t(n % 256), Motif(32, uint8_t(n))));
    s.push_back(x.fin().octets());
  }
  // Engagement answers: each kind of live answer, a repeat and a stop.
  const std::pair<uint8_t, int> blocs[] = {{1, 32},   {2, 32},    {3, 32},    {4, 27},   {5, 29},
                                           {0x40, 5}, {0x80, 10}, {0xC3, 32}, {0x61, 1}, {0x66, 3}};
  for (const auto& [sous, n] : blocs)
    s.push_back(Script(Engagement, 0).recoit(Trame(0xC1, sous, Motif(n, sous)), 13).octets());
  s.push_back(Script(Engagement, 0).recoit({0x04}).renvoi().recoit({0x0A}).octets());
  s.push_back(Script(Engagement, 0).recoit(Trame(0xC1, 4, Motif(32, 1))).octets());
  for (size_t i = 0; i < s.size(); ++i)
    if (!Ecrit(dossier, int(i), s[i])) return false;
  return true;
}

// Replay script of Rejeu_exploitation.h.
class Script_exploitation {
 public:
  Script_exploitation(uint8_t choix, uint8_t onglet) : o_{choix, onglet} {}
  Script_exploitation& recoit(const Octets& b, int morceau = 32) {
    for (size_t i = 0; i < b.size(); i += size_t(morceau)) {
      const size_t k = std::min(b.size() - i, size_t(morceau));
      o_.push_back(uint8_t((k - 1) << 3));
      o_.insert(o_.end(), b.begin() + long(i), b.begin() + long(i + k));
    }
    return *this;
  }
  // A request goes, and this answer comes.
  Script_exploitation& echange(const Octets& reponse, int morceau = 32) {
    o_.push_back(4);
    return recoit(reponse, morceau);
  }
  Script_exploitation& op(uint8_t o, std::initializer_list<uint8_t> suite = {}) {
    o_.push_back(o);
    o_.insert(o_.end(), suite);
    return *this;
  }
  const Octets& octets() const { return o_; }

 private:
  Octets o_;
};

bool Scrutation(const QString& dossier) {
  std::vector<Octets> s;
  const auto bloc = [](uint8_t sous, int n) { return Trame(0xC1, sous, Motif(n, sous)); };
  // Each view and a few tabs, every block in turn.
  for (uint8_t choix : {0, 2, 4, 1}) {
    Script_exploitation x(choix, uint8_t(choix * 3));
    for (auto [sous, n] : std::initializer_list<std::pair<uint8_t, int>>{
             {1, 32}, {2, 32}, {3, 32}, {4, 27}, {5, 29}, {0x40, 5}, {0x80, 10}})
      x.echange(bloc(sous, n), choix == 1 ? 9 : 32);
    s.push_back(x.octets());
  }
  // A configuration the tabs decode (loop 5 on an input with tamper, a UV
  // input, a bus gauge, a shutter), on the General and Surveillance tabs.
  for (uint8_t onglet : {0, 2}) {
    Script_exploitation x(0x10, onglet);
    x.op(6, {2, 0, 2, 5, 0, 0, 32, 0x33, 3, 0, 13, 17, 6, 0, 0, 90, 7, 0, 0, 3, 9, 0, 9, 5});
    for (auto [sous, n] : std::initializer_list<std::pair<uint8_t, int>>{
             {1, 32}, {2, 32}, {3, 32}, {4, 27}, {5, 29}})
      x.echange(bloc(sous, n));
    s.push_back(x.octets());
  }
  // A memory read of blocks 1 to 3, then an acknowledgement.
  {
    Script_exploitation x(0, 7);
    x.op(7, {0, 2});
    for (uint8_t n = 1; n <= 3; ++n) x.echange(Trame(0xC1, uint8_t(0xC0 + n), Motif(32, n)));
    x.op(15).echange(bloc(0xF5, 32)).echange(bloc(0xF5, 32)).echange(bloc(1, 32));
    s.push_back(x.octets());
  }
  // A whole memory read, blocks 1 to 52, then the state again.
  {
    Script_exploitation x(0, 7);
    x.op(7, {0, Nb_blocs_memoire - 1});
    for (int n = 1; n <= Nb_blocs_memoire; ++n)
      x.echange(Trame(0xC1, uint8_t(0xC0 + n), Motif(32, uint8_t(3 * n))));
    x.echange(bloc(1, 32));
    s.push_back(x.octets());
  }
  // A long session over the modem, shown on the photo screens: rounds of the
  // five blocks, the clock and events, some cut in small pieces, with one
  // event of the link or one order in each round; then the manual stop and
  // the end.
  {
    Script_exploitation x(0x05, 3);
    const std::pair<uint8_t, int> etat[] = {{1, 32}, {2, 32},   {3, 32},   {4, 27},
                                            {5, 29}, {0x40, 5}, {0x80, 10}};
    for (uint8_t tour = 0; tour < 12; ++tour) {
      for (auto [sous, n] : etat)
        x.echange(Trame(0xC1, sous, Motif(n, uint8_t(sous + 11 * tour))), tour % 3 ? 32 : 7);
      switch (tour) {
        case 1:  // outputs, commands and clock, one a tick
          x.op(31, {4, 2}).op(39).op(47);
          for (int i = 0; i < 3; ++i) x.echange(bloc(1, 32));
          break;
        case 2:  // a repeat asked by the central, then the answer resent
          x.echange({0x04}).op(14).recoit(bloc(2, 32));
          break;
        case 3: {  // a wrong sum refused, then the answer repeated
          Octets mauvaise = bloc(3, 32);
          mauvaise.back() ^= 0x40;
          x.echange(mauvaise).recoit(bloc(3, 32));
          break;
        }
        case 4:  // a technical input enrolled
          x.op(23, {2, 5}).echange(Trame(0xC1, 0x73, Motif(3, 3)));
          break;
        case 5:  // the first three event blocks of the memory
          x.op(7, {Premier_bloc_evenements - 1, 2});
          for (int n = Premier_bloc_evenements; n < Premier_bloc_evenements + 3; ++n)
            x.echange(Trame(0xC1, uint8_t(0xC0 + n), Motif(32, uint8_t(n))));
          break;
        case 6:  // an acknowledgement: sent twice, each answered by the state
          x.op(15).echange(bloc(1, 32)).echange(bloc(2, 32));
          break;
        case 7:  // an unknown sub-code refused, the poll goes on
          x.echange(bloc(0x33, 32));
          break;
        default:
          break;
      }
    }
    x.op(55).op(4).op(63);
    s.push_back(x.octets());
  }
  // Enrolments of each kind, answered.
  for (uint8_t genre = 1; genre <= 6; ++genre)
    s.push_back(Script_exploitation(2, 0)
                    .op(23, {uint8_t(genre - 1), 3})
                    .echange(Trame(0xC1, uint8_t(0x60 + genre), Motif(genre, genre)))
                    .echange(bloc(1, 32))
                    .octets());
  // Orders, clock and commands acknowledged by a state block.
  s.push_back(Script_exploitation(0, 0)
                  .op(31, {4, 2})
                  .echange(bloc(1, 32))
                  .op(39)
                  .echange(bloc(2, 32))
                  .op(47)
                  .echange(bloc(0x40, 5))
                  .octets());
  // Repeat byte, refused answers, stop bytes, time-out and manual stop.
  s.push_back(Script_exploitation(0, 0).echange({0x04}).op(14).echange(bloc(1, 32)).octets());
  for (uint8_t b : {0x0A, 0x0B, 0x0C, 0x55})
    s.push_back(Script_exploitation(2, 1).echange({b}).op(63).echange(bloc(1, 32)).octets());
  {
    Octets mauvaise = bloc(5, 29);
    mauvaise.back() ^= 1;
    s.push_back(
        Script_exploitation(0, 2).echange(mauvaise).op(14).echange(bloc(5, 29)).op(6).octets());
  }
  s.push_back(Script_exploitation(0, 0).echange(bloc(1, 32)).op(55).op(4).op(63).octets());
  for (size_t i = 0; i < s.size(); ++i)
    if (!Ecrit(dossier, int(i), s[i])) return false;
  return true;
}

// A drawing area as the editor writes it: screens "Salon" and "Etage" with
// one object of every stored type (one, then five of each).
Octets Zone_exemple() {
  Modele_dessins m;
  m.Vide();
  for (int e = 0; e < 2; ++e) {
    const int n = Ajoute_ecran_plan(m);
    m.En_tetes[n].Ecrit_texte(e ? "Etage" : "Salon");
    for (int t = 1; t <= 31; ++t) {
      if (Taille_compacte(t) == 0) continue;
      TObjet o;
      o.Positionne(4 * t, 8 * t, 1, t, 6 * t, 100 - t, 120 - t);
      o.Logique = uint8_t(t);
      if (t == 4) o.Ecrit_texte("Cuisine");
      m.Table_objets[size_t(n)][size_t(t)].assign(size_t(1 + e * 4), o);
    }
  }
  Octets z(Taille_zone_dessins);
  Sauve_dessins(m, z.data());
  return z;
}

// A file where every region of the image and of the customer record holds
// something: settings bytes of a pattern, every name table named, the ten
// program users with codes of their own, a drawing area, every customer
// field filled.
Octets Fichier_complet() {
  Reinitialise_config_centrale();
  uint8_t* o = Octets_config();
  for (int i = 0; i < Taille_config; ++i) o[i] = uint8_t(i * 37 + 11);
  struct Table {
    uint8_t* debut;
    int nombre;
    const char* nom;
  } tables[] = {
      {Config_centrale.Noms_utilisateurs_49_96, 48, "Badge %1"},
      {Config_centrale.Noms_boucles, 32, "Boucle %1"},
      {Config_centrale.Noms_aut_tech, 32, "Tech %1"},
      {Config_centrale.Noms_universelles, 48, "Sortie %1"},
      {Config_centrale.Noms_zones, 8, "Zone %1"},
      {Config_centrale.Noms_groupes, 8, "Groupe %1"},
      {Config_centrale.Noms_cumulus, 4, "Ballon %1"},
      {Config_centrale.Noms_utilisateurs_1_48, 48, "Résident %1"},
      {Config_centrale.Noms_scenarios, 48, "Scène %1"},
      {Config_centrale.Profils_utilisateurs + Noms_profils, Nb_utilisateurs, "Installeur %1"},
  };
  for (const Table& t : tables)
    for (int k = 0; k < t.nombre; ++k)
      Ecrit_texte(t.debut + 13 * k, 13, QString::fromUtf8(t.nom).arg(k + 1));
  for (int k = 0; k < Nb_utilisateurs; ++k)
    Texte_vers_code(QStringLiteral("%1").arg(12345 + 1111 * k), Code_utilisateur(k));
  Ecrit_texte(Config_centrale.Nom_systeme, sizeof Config_centrale.Nom_systeme,
              QStringLiteral("Résidence des Pins"));
  std::memset(Config_centrale.Version_centrale, 0, sizeof Config_centrale.Version_centrale);
  std::memcpy(Config_centrale.Version_centrale, "V3.21", 5);
  const Octets zone = Zone_exemple();
  std::memcpy(Config_centrale.Zone_dessins, zone.data(), zone.size());
  auto* f = reinterpret_cast<uint8_t*>(&Fiche_client);
  for (size_t i = 0; i < sizeof Fiche_client; ++i) f[i] = uint8_t('a' + i % 26);
  for (auto [champ, taille] : std::initializer_list<std::pair<uint8_t*, size_t>>{
           {Fiche_client.Nom, sizeof Fiche_client.Nom},
           {Fiche_client.Telephone, sizeof Fiche_client.Telephone},
           {Fiche_client.Commentaire, sizeof Fiche_client.Commentaire}})
    champ[taille - 1] = 0;
  const QByteArray b = Octets_fichier_config();
  return Octets(b.begin(), b.end());
}

bool Fichier_config(const QString& dossier) {
  int n = 0;
  Reinitialise_config_centrale();
  const QByteArray usine = Octets_fichier_config();
  if (!Ecrit(dossier, n++, Octets(usine.begin(), usine.end()))) return false;
  // A named system with a known version, customer texts, a user with a code.
  Ecrit_texte(Config_centrale.Nom_systeme, sizeof Config_centrale.Nom_systeme,
              QStringLiteral("Maison été"));
  std::memcpy(Config_centrale.Version_centrale, "V2.14", 5);
  Ecrit_texte(Fiche_client.Nom, sizeof Fiche_client.Nom, QStringLiteral("Dupré"));
  Ecrit_texte(Fiche_client.Commentaire, sizeof Fiche_client.Commentaire,
              QStringLiteral("Accès par le garage"));
  QByteArray f = Octets_fichier_config();
  f[12053] = char(0x12);
  f[12054] = char(0x34);
  f[12055] = char(0x5F);
  Octets o(f.begin(), f.end());
  if (!Ecrit(dossier, n++, o)) return false;
  // Bytes past the record, and a file one byte short.
  Octets plus = o;
  plus.insert(plus.end(), {1, 2, 3, 4, 5, 6, 7, 8});
  if (!Ecrit(dossier, n++, plus)) return false;
  o.pop_back();
  if (!Ecrit(dossier, n++, o)) return false;
  // Texts with no zero in their field.
  Octets plein(size_t(Taille_fichier_config), 'A');
  if (!Ecrit(dossier, n++, plein)) return false;
  return Ecrit(dossier, n++, Fichier_complet());
}

bool Param_logiciel_fichiers(const QString& dossier) {
  int n = 0;
  Param_logiciel_t p{};
  p.Port_com = 3;
  octets::ecrit_le32(p.Num_modem, 0xFFFFFFFFu);
  p.Type_connexion = Type_connexion_t::Tcp_ip;
  p.Delai_bulle = 1;
  p.Duree_bulle = 20;
  std::memcpy(p.Tel_distant, "\x06\x12\x34\x56\x78\xff\xff\xff", 8);
  octets::ecrit_le16(p.Port_tcp, 10001);
  std::memcpy(p.Nom_hote, "centrale.maison", 16);
  auto ecrit = [&](const Param_logiciel_t& r, size_t taille) {
    return Ecrit(dossier, n++,
                 Octets(reinterpret_cast<const uint8_t*>(&r),
                        reinterpret_cast<const uint8_t*>(&r) + taille));
  };
  if (!ecrit(p, sizeof p) || !ecrit(p, 40)) return false;
  Param_logiciel_t hors{};
  std::memset(&hors, 0xFF, sizeof hors);
  if (!ecrit(hors, sizeof hors)) return false;
  return Ecrit(dossier, n++, Octets{});
}

// What the alarm tab reads, behind the byte that picks the reader: record
// files (one cut short, one of 32 records, alarms of types 0 to 77), the same records
// as they come, and snapshots (one of the right size, one cut short).
bool Journal_evt(const QString& dossier) {
  int n = 0;
  const Octets fiches{0, 0x25, 0x03, 0x4E, 0xC7, 61, 5, 3, 14, 7, 36, 0x25, 0x23, 14, 0x87, 66, 5};
  Octets types;
  for (int t = 0; t < 32; ++t)
    types.insert(types.end(), {uint8_t(t * 5 / 2), 12, 0x45, 0xD7, 0x3B});
  Octets image = Motif(Taille_sauvegarde_evt, 3);
  image[0] = 12;
  for (uint8_t choix : {0, 1})
    for (const Octets* f : {&fiches, static_cast<const Octets*>(&types)}) {
      Octets e{choix};
      e.insert(e.end(), f->begin(), f->end());
      if (!Ecrit(dossier, n++, e)) return false;
    }
  for (size_t taille : {image.size(), size_t(100)}) {
    Octets e{2};
    e.insert(e.end(), image.begin(), image.begin() + long(taille));
    if (!Ecrit(dossier, n++, e)) return false;
  }
  return true;
}

// Stills as cameras send them, each behind the byte that picks the size of
// the picture control.
bool Stills(const QString& dossier) {
  const std::pair<int, Options_jpeg> stills[] = {
      {64, {}}, {48, {.gris = true}}, {40, {.progressif = true}}, {24, {.qualite = 30}}};
  int n = 0;
  for (const auto& [cote, o] : stills)
    for (uint8_t choix : {0, 161}) {
      const QByteArray j = Image_jpeg(cote, cote * 3 / 4, o);
      Octets e{choix};
      e.insert(e.end(), j.begin(), j.end());
      if (!Ecrit(dossier, n++, e)) return false;
    }
  return true;
}

// Photo-screen files as the program writes them: two locked screens with an
// icon of every kind of the library, the second with a name that leaves the
// start directory; the file cut short; every byte 0xFF.
bool Fichiers_ecrans(const QString& dossier) {
  Reinitialise_ecrans_perso();
  for (int i = 0; i < 2; ++i) {
    Fiche_ecran& e = Ecrans_perso[i];
    for (Fiche_image& s : e.Images) Raz_image(s);
    Ecrit_entier(e.Numero, i + 1);
    Ecrit_nom_ecran(e, i ? QStringLiteral("Etage") : QStringLiteral("Salon"));
    Ecrit_fichier_fond(e, i ? QStringLiteral("..\\x.jpg") : QStringLiteral("Images\\Image_1.jpg"));
    e.Verrouille = 1;
    int slot = 0;
    for (const Icone_bibliotheque& b : Bibliotheque_icones()) {
      Fiche_image& s = e.Images[slot];
      s.Utilisee = 1;
      Ecrit_entier(s.Nb_etats, b.nb_etats);
      for (int k = 0; k < b.nb_etats; ++k) Ecrit_nom_etat(s, k, QString::fromLatin1(b.images[k]));
      const int code = Lignes_relation(b.genre).front().code + slot % 3;
      const Liaison_icone l = Lie_relation(b.genre, code);
      Ecrit_entier(s.Relation_entree, b.genre == Genre_icone::Persienne ? code : l.entree);
      Ecrit_entier(s.Relation_sortie, b.genre == Genre_icone::Persienne ? code + 1 : l.sortie);
      Ecrit_entier(s.Gauche, 20 + 50 * slot);
      Ecrit_entier(s.Haut, 60 + 10 * slot);
      ++slot;
    }
  }
  const QByteArray f = Octets_ecrans_perso();
  Reinitialise_ecrans_perso();
  const Octets o(f.begin(), f.end());
  return Ecrit(dossier, 0, o) && Ecrit(dossier, 1, Octets(o.begin(), o.begin() + 5000)) &&
         Ecrit(dossier, 2, Octets(o.size(), 0xFF));
}

// Background pictures: a JPEG photo, a BMP picture, a BMP cut short.
bool Images_fonds(const QString& dossier) {
  const QByteArray j = Image_jpeg(96, 72);
  QImage i(24, 16, QImage::Format_RGB32);
  i.fill(0x336699);
  QByteArray bmp;
  QBuffer b(&bmp);
  b.open(QIODevice::WriteOnly);
  if (!i.save(&b, "BMP")) return false;
  return Ecrit(dossier, 0, Octets(j.begin(), j.end())) &&
         Ecrit(dossier, 1, Octets(bmp.begin(), bmp.end())) &&
         Ecrit(dossier, 2, Octets(bmp.begin(), bmp.begin() + 60));
}

// Drawing areas as the writer makes them: two screens with one object of
// every stored type, and one screen with a long group.
bool Zones_dessins(const QString& dossier) {
  if (!Ecrit(dossier, 0, Zone_exemple())) return false;
  Modele_dessins m;
  m.Vide();
  const int n = Ajoute_ecran_plan(m);
  TObjet o;
  o.Positionne(1, 2, 1, 13, 180, 0, 0);
  m.Table_objets[size_t(n)][13].assign(300, o);
  Octets z(Taille_zone_dessins);
  return Sauve_dessins(m, z.data()) && Ecrit(dossier, 1, z);
}

// Camera answers as cameras send them, each behind the byte that picks the
// bounds and the caller's moves and the byte that picks the cuts: a still
// by length, in chunks with a trailer, up to the end of the connection,
// after an interim answer; Digest and Basic challenges; no body.
bool Reponses_http(const QString& dossier) {
  const QByteArray reponses[] = {
      "HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nContent-Length: 5\r\n\r\nhello",
      "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3;x=y\r\nabc\r\n2\r\nde\r\n0\r\n"
      "T: 1\r\n\r\n",
      "HTTP/1.0 200 OK\r\n\r\nuntil the end",
      "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nConnection: close\r\n"
      "Content-Length: 2\r\n\r\nok",
      "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Digest realm=\"cam\", nonce=\"abc\", "
      "qop=\"auth,auth-int\", algorithm=MD5-sess, opaque=\"x\"\r\nWWW-Authenticate: Basic "
      "realm=\"cam\"\r\nContent-Length: 4\r\n\r\nnonoHTTP/1.1 200 OK\r\n",
      "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"cam\"\r\n"
      "Transfer-Encoding: chunked\r\n\r\n4\r\nnono\r\n0\r\n\r\n",
      "HTTP/1.1 204 No Content\r\nConnection: keep-alive\r\n\r\n",
  };
  int n = 0;
  for (const QByteArray& r : reponses)
    for (const auto& [choix, coupe] : {std::pair<uint8_t, uint8_t>{0, 0}, {4 | 8, 7}, {1, 3}}) {
      Octets e{choix, coupe};
      e.insert(e.end(), r.begin(), r.end());
      if (!Ecrit(dossier, n++, e)) return false;
    }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: genere_corpus <dossier>\n");
    return 2;
  }
  const QString racine = QString::fromLocal8Bit(argv[1]);
  struct Cible {
    const char* nom;
    bool (*genere)(const QString&);
  } cibles[] = {{"fuzz_liaison", Liaison},
                {"fuzz_fichier_config", Fichier_config},
                {"fuzz_param_logiciel", Param_logiciel_fichiers},
                {"fuzz_exploitation", Scrutation},
                {"fuzz_exploitation_vues", Scrutation},
                {"fuzz_dessins", Zones_dessins},
                {"fuzz_journal_evt", Journal_evt},
                {"fuzz_jpeg", Stills},
                {"fuzz_ecrans_perso", Fichiers_ecrans},
                {"fuzz_fenetre_ecran_perso", Fichiers_ecrans},
                {"fuzz_images", Images_fonds},
                {"fuzz_reponse_http", Reponses_http}};
  for (const Cible& c : cibles) {
    const QString dossier = racine + QLatin1Char('/') + QLatin1String(c.nom);
    if (!QDir().mkpath(dossier) || !c.genere(dossier)) return 1;
  }
  return 0;
}
