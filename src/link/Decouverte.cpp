/*
 * Sends one UDP query to the configured target and collects the source address of every datagram
 * that comes back. Lance binds the socket and sends the query. Lit drains the waiting datagrams
 * and restarts the delay with a shorter period. Fin stops the search and signals the end.
 * Detection_centrales runs the same object synchronously, waiting on the event loop until En_cours
 * turns false.
 */
#include "link/Decouverte.h"

#include <QByteArray>

#include "platform/Attente_evenements.h"
#include "platform/Minuterie.h"
#include "platform/Module_es.h"

namespace {

constexpr int Attente_premiere_ms = 10000;
constexpr int Attente_suivante_ms = 1000;
const char Requete_detection[4] = {0x00, 0x00, 0x00, char(0xF6)};

quint16 Port_env(const char* nom, quint16 defaut) {
  bool ok = false;
  const uint v = qEnvironmentVariable(nom).toUInt(&ok);
  // A value that is empty, does not parse, or is above 65535 falls back to the default: "70000"
  // gives defaut.
  return ok && v <= 65535 ? quint16(v) : defaut;
}

}  // namespace

Reglages_decouverte Reglages_decouverte_courants() {
  Reglages_decouverte r;
  const QString adresse = qEnvironmentVariable("BRIVANE_DECOUVERTE_ADRESSE");
  quint32 v4 = 0;
  if (!adresse.isEmpty()) {
    const es::Module* m = es::Module_es();
    // The broadcast default is replaced only when the I/O module parses the text as IPv4; any
    // other kind of address leaves cible unchanged.
    if (m && m->Analyse_adresse(adresse, &v4) == es::Genre_adresse::Ipv4) r.cible = v4;
  }
  r.port_cible = Port_env("BRIVANE_DECOUVERTE_PORT", 30718);
  r.port_local = Port_env("BRIVANE_DECOUVERTE_PORT_LOCAL", 28672);
  return r;
}

Decouverte_centrales::Decouverte_centrales(QObject* parent)
    : QObject(parent), socket_(es::Cree_socket_udp(this)), delai_(new Minuterie(this, 0)) {
  if (socket_) connect(socket_->Flux(), &QIODevice::readyRead, this, &Decouverte_centrales::Lit);
  connect(delai_, &Minuterie::timeout, this, &Decouverte_centrales::Fin);
}

Decouverte_centrales::~Decouverte_centrales() = default;

bool Decouverte_centrales::Lance() {
  // Any earlier search is stopped and its finds are dropped first, so every launch, even a failing
  // one, starts with an empty list.
  Arrete();
  trouvees_.clear();
  const Reglages_decouverte r = Reglages_decouverte_courants();
  if (!socket_) return false;
  // Towards a loopback target, listen on loopback only.
  const quint32 locale = (r.cible >> 24) == 127 ? 0x7F000001 : 0;
  // When the bind fails, for example because the local port is taken, Lance returns with en_cours_
  // already false and emits nothing.
  if (!socket_->Lie(locale, r.port_local)) return false;
  if (socket_->Envoie(Requete_detection, sizeof Requete_detection, r.cible, r.port_cible) !=
      qint64(sizeof Requete_detection)) {
    // A short or failed send closes the socket again, so the launch leaves nothing bound.
    socket_->Flux()->close();
    return false;
  }
  en_cours_ = true;
  // The first answer may take up to 10 s; after each answer, Lit cuts the delay to 1 s.
  delai_->setInterval(Attente_premiere_ms);
  delai_->setEnabled(true);
  return true;
}

void Decouverte_centrales::Arrete() {
  delai_->setEnabled(false);
  if (socket_) socket_->Flux()->close();
  en_cours_ = false;
}

void Decouverte_centrales::Lit() {
  // Nothing is read once the search is stopped; the loop ends at the first read error.
  if (!en_cours_) return;
  bool reponse = false;
  while (socket_->Datagramme_en_attente()) {
    char octets[255];
    quint32 source = 0;
    if (socket_->Lit_datagramme(octets, sizeof octets, &source) < 0) break;
    reponse = true;
    // Past the 16th address, or with a zero source, a datagram still counts as an answer and
    // restarts the delay, but it is not kept; a source that answers twice is listed twice.
    if (trouvees_.size() >= Max_centrales_detectees || source == 0) continue;
    trouvees_.append(source);
    emit Trouvee(source);
  }
  if (!reponse) return;
  // Each answer gives the next one its own delay.
  delai_->setEnabled(false);
  delai_->setInterval(Attente_suivante_ms);
  delai_->setEnabled(true);
}

void Decouverte_centrales::Fin() {
  Arrete();
  emit Finie();
}

QList<quint32> Detection_centrales() {
  Decouverte_centrales d;
  if (!d.Lance()) return {};
  // Waits at most 10000 + 16 × 1000 + 1000 = 27000 ms, enough for a late first answer followed by
  // 16 answers 1 s apart; user input is excluded meanwhile.
  Attente_evenements(
      Attente_premiere_ms + Max_centrales_detectees * Attente_suivante_ms + 1000,
      [&d] { return !d.En_cours(); }, Saisie::Exclue);
  // Returns what was found, even when the wait ended on its limit before Fin ran.
  return d.Trouvees();
}
