#include "platform/Telephonie.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QSerialPort>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "platform/Minuterie.h"

namespace {

const QByteArray Pas_de_porteuse = QByteArrayLiteral("NO CARRIER");

bool Commence(const QByteArray& ligne, const char* mot) { return ligne.startsWith(mot); }

// Guard times scale like the timers; a modem's answer takes the time it
// takes, so its delay never does.
int Echelonne(int ms) { return int(std::max<long>(0, std::lround(ms * Minuterie::Echelle()))); }

}  // namespace

Telephonie::Telephonie(QObject* parent) : QObject(parent) {
  delai_appel_ = new Minuterie(this, 0);
  connect(delai_appel_, &Minuterie::timeout, this, &Telephonie::Fin_delai_appel);
}

Telephonie::~Telephonie() {
  // No wait here: the object may go with the application.
  if (port_) port_->close();
}

bool Telephonie::Initialise() {
  peripheriques_ = Liste_modems();
  return !peripheriques_.isEmpty();
}

void Telephonie::Arrete() {
  Ferme_ligne();
  peripheriques_.clear();
}

bool Telephonie::Ligne_ouverte() const { return mode_ != Mode::Fermee; }
bool Telephonie::Connecte() const { return mode_ == Mode::Donnees; }

QByteArray Telephonie::Chaine_numerotation(const QString& numero) {
  QByteArray r;
  for (QChar c : numero) {
    if (c >= u'0' && c <= u'9')
      r.append(char(c.unicode()));
    else if (c == u'-')
      r.append('W');
    else if (c == u'+')
      r.append(',');
  }
  // Waits and pauses alone dial nobody.
  if (std::none_of(r.begin(), r.end(), [](char c) { return c >= '0' && c <= '9'; })) r.clear();
  return r;
}

// --- Line ---

bool Telephonie::Ouvre_ligne(int id) {
  if (occupe_) return false;
  Ferme_ligne();
  const auto it = std::find_if(peripheriques_.begin(), peripheriques_.end(),
                               [id](const Ligne_modem& l) { return l.id == id; });
  if (it == peripheriques_.end() || it->chemin.isEmpty()) return false;
  port_ = new QSerialPort(this);
  port_->setPortName(it->chemin);
  if (!port_->open(QIODevice::ReadWrite)) {
    delete port_;
    port_ = nullptr;
    return false;
  }
  port_->setBaudRate(it->vitesse_max > 0 ? it->vitesse_max : Vitesse_modem_defaut);
  port_->setDataBits(QSerialPort::Data8);
  port_->setParity(QSerialPort::NoParity);
  port_->setStopBits(QSerialPort::OneStop);
  port_->setFlowControl(QSerialPort::NoFlowControl);
  // A pseudo-terminal has no modem lines.
  port_->setDataTerminalReady(true);
  port_->clearError();
  port_->clear(QSerialPort::AllDirections);
  connect(port_, &QSerialPort::readyRead, this, &Telephonie::Lit_port);
  connect(port_, &QSerialPort::errorOccurred, this,
          [this](QSerialPort::SerialPortError e) { Erreur_port(int(e)); });
  ++ouverture_;
  mode_ = Mode::Commande;
  ligne_.clear();
  resultats_.clear();
  donnees_.clear();
  if (!Ordre("AT")) {
    Ferme_ligne();
    return false;
  }
  // Results in words, no echo; busy and dial-tone results when the modem
  // has them (a refusal changes nothing).
  Ordre("ATE0V1Q0X4");
  return true;
}

void Telephonie::Ferme_ligne() {
  if (mode_ == Mode::Fermee || occupe_) return;
  Raccroche();
  ++ouverture_;
  ++appel_;
  mode_ = Mode::Fermee;
  delai_appel_->setEnabled(false);
  if (port_) {
    disconnect(port_, nullptr, this, nullptr);
    port_->close();
    // Freed later: this may run from one of its signals.
    port_->deleteLater();
    port_ = nullptr;
  }
  ligne_.clear();
  resultats_.clear();
  donnees_.clear();
  queue_.clear();
}

// --- Call ---

bool Telephonie::Appelle(const QString& numero) {
  if (mode_ != Mode::Commande || occupe_) return false;
  const QByteArray chaine = Chaine_numerotation(numero);
  if (chaine.isEmpty()) return false;
  Lit_port();
  resultats_.clear();
  ligne_.clear();
  ++appel_;
  if (!Ecrit("ATD" + chaine + "\r")) return false;
  mode_ = Mode::Numerotation;
  delai_appel_->setInterval(Delai_appel_ms);
  delai_appel_->setEnabled(true);
  Signale_reponse();
  Signale(Etat_appel::Numerotation);
  Signale(Etat_appel::Progression);
  return true;
}

void Telephonie::Fin_delai_appel() {
  delai_appel_->setEnabled(false);
  if (mode_ != Mode::Numerotation) return;
  // Any character ends the dial.
  Ecrit("\r");
  mode_ = Mode::Commande;
  Signale(Etat_appel::Repos);
}

void Telephonie::Raccroche() {
  if (occupe_ || !port_) return;
  occupe_ = true;
  ++appel_;
  delai_appel_->setEnabled(false);
  switch (mode_) {
    case Mode::Numerotation:
      // Any character ends the dial; the modem then answers.
      resultats_.clear();
      mode_ = Mode::Commande;
      if (Ecrit("\r")) Attend(Delai_reponse_ms, [this] { return !resultats_.isEmpty(); });
      Ordre("ATH");
      break;
    case Mode::Donnees: {
      // Silence, "+++", silence: the modem is back in command mode. A
      // second try when it did not say so.
      mode_ = Mode::Commande;
      ligne_.clear();
      donnees_.clear();
      const int garde = Echelonne(Garde_echappement_ms);
      for (int essai = 0; essai < 2; ++essai) {
        Attend(garde, {});
        resultats_.clear();
        if (!Ecrit("+++")) break;
        if (Attend(garde + Delai_reponse_ms,
                   [this] { return resultats_.contains(QByteArrayLiteral("OK")); }))
          break;
      }
      Ordre("ATH");
      break;
    }
    default:
      break;
  }
  donnees_.clear();
  queue_.clear();
  occupe_ = false;
}

// --- Data port ---

bool Telephonie::Ecrit_donnees(const uint8_t* octets, int n) {
  if (mode_ != Mode::Donnees) return false;
  return Ecrit(QByteArray(reinterpret_cast<const char*>(octets), n));
}

int Telephonie::Lit_donnees(uint8_t* dest, int max) {
  Lit_port();
  const int n = int(std::min<qsizetype>(max, donnees_.size()));
  if (n <= 0) return 0;
  std::copy_n(donnees_.constData(), n, reinterpret_cast<char*>(dest));
  donnees_.remove(0, n);
  return n;
}

qint64 Telephonie::Donnees_en_attente() {
  Lit_port();
  return donnees_.size();
}

void Telephonie::Vide_donnees() {
  Lit_port();
  donnees_.clear();
}

// --- Input ---

void Telephonie::Lit_port() {
  if (!port_ || !port_->isOpen()) return;
  if (port_->bytesAvailable() <= 0) return;
  Traite(port_->readAll());
}

void Telephonie::Traite(const QByteArray& recu) {
  qsizetype i = 0;
  while (i < recu.size()) {
    if (mode_ == Mode::Donnees) {
      Traite_donnees(recu.mid(i));
      return;
    }
    const char c = recu[i++];
    if (c != '\r' && c != '\n') {
      if (ligne_.size() < 256) ligne_.append(c);
      continue;
    }
    const QByteArray ligne = ligne_.trimmed();
    ligne_.clear();
    if (ligne.isEmpty()) continue;
    Traite_resultat(ligne);
    if (mode_ == Mode::Donnees && c == '\r') {
      // The line feed that ends "CONNECT" is not data.
      if (i < recu.size()) {
        if (recu[i] == '\n') ++i;
      } else {
        saute_lf_ = true;
      }
    }
  }
}

void Telephonie::Traite_donnees(QByteArray recu) {
  if (recu.isEmpty()) return;
  if (saute_lf_) {
    saute_lf_ = false;
    if (recu[0] == '\n') recu.remove(0, 1);
    if (recu.isEmpty()) return;
  }
  const QByteArray vu = queue_ + recu;
  const qsizetype k = vu.indexOf(Pas_de_porteuse);
  if (k >= 0) {
    // The far end hung up: what came before the result is still data.
    QByteArray avant = recu.left(std::max<qsizetype>(0, k - queue_.size()));
    if (avant.endsWith("\r\n")) avant.chop(2);
    donnees_ += avant;
    queue_.clear();
    ligne_.clear();
    mode_ = Mode::Commande;
    Signale(Etat_appel::Deconnecte);
    if (!avant.isEmpty()) emit Donnees_recues();
    return;
  }
  queue_ = vu.right(Pas_de_porteuse.size() + 2);
  donnees_ += recu;
  emit Donnees_recues();
}

void Telephonie::Traite_resultat(const QByteArray& ligne) {
  if (Commence(ligne, "AT") || Commence(ligne, "at")) return;  // echo
  resultats_.append(ligne);
  if (mode_ != Mode::Numerotation) return;
  Etat_appel etat;
  if (Commence(ligne, "CONNECT")) {
    mode_ = Mode::Donnees;
    donnees_.clear();
    queue_.clear();
    etat = Etat_appel::Connecte;
  } else if (ligne == "BUSY") {
    etat = Etat_appel::Occupe;
  } else if (ligne == Pas_de_porteuse || ligne == "NO ANSWER" || ligne == "NO DIALTONE" ||
             ligne == "NO DIAL TONE") {
    etat = Etat_appel::Deconnecte;
  } else if (ligne == "ERROR") {
    etat = Etat_appel::Repos;
  } else {
    return;  // RING, OK and the like
  }
  delai_appel_->setEnabled(false);
  if (etat != Etat_appel::Connecte) mode_ = Mode::Commande;
  Signale(etat);
}

void Telephonie::Erreur_port(int erreur) {
  if (erreur != QSerialPort::ResourceError || mode_ == Mode::Fermee) return;
  // The device went away (unplugged, other end closed).
  if (mode_ == Mode::Numerotation || mode_ == Mode::Donnees) Signale(Etat_appel::Deconnecte);
  Signale_ligne(Etat_ligne::Retiree);
  delai_appel_->setEnabled(false);
  mode_ = Mode::Commande;
  if (port_) port_->close();
}

// --- Output and waits ---

bool Telephonie::Ecrit(const QByteArray& octets) {
  if (!port_ || !port_->isOpen()) return false;
  if (port_->write(octets) != octets.size()) return false;
  port_->flush();
  if (port_->bytesToWrite() > 0) port_->waitForBytesWritten(Delai_reponse_ms);
  return true;
}

bool Telephonie::Ordre(const QByteArray& commande) {
  Lit_port();
  resultats_.clear();
  if (!Ecrit(commande + "\r")) return false;
  bool ok = false;
  Attend(Delai_reponse_ms, [this, &ok] {
    for (const QByteArray& r : std::as_const(resultats_)) {
      if (r == "OK") {
        ok = true;
        return true;
      }
      if (r == "ERROR") return true;
    }
    return false;
  });
  resultats_.clear();
  return ok;
}

bool Telephonie::Attend(int ms, const std::function<bool()>& fini) {
  QDeadlineTimer limite(std::max(0, ms), Qt::PreciseTimer);
  // Input is also looked for at each turn: a wait inside one of the port's
  // signals gets no new signal.
  QTimer reveil;
  reveil.setTimerType(Qt::PreciseTimer);
  reveil.start(5);
  for (;;) {
    Lit_port();
    if (fini && fini()) return true;
    if (limite.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                    QEventLoop::WaitForMoreEvents);
  }
}

// --- Events, delivered from the event loop ---

void Telephonie::Signale(Etat_appel e) {
  const int g = appel_;
  QTimer::singleShot(0, this, [this, g, e] {
    if (g == appel_) emit Etat_appel_change(e);
  });
}

void Telephonie::Signale_ligne(Etat_ligne e) {
  const int g = ouverture_;
  QTimer::singleShot(0, this, [this, g, e] {
    if (g == ouverture_) emit Etat_ligne_change(e);
  });
}

void Telephonie::Signale_reponse() {
  const int g = appel_;
  QTimer::singleShot(0, this, [this, g] {
    if (g == appel_) emit Reponse();
  });
}
