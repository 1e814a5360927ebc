#include "kit/Vue_camera.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QThreadPool>
#include <QWidget>
#include <utility>
#include <vector>

#include "core/Config_centrale.h"
#include "core/Repertoire.h"
#include "kit/Pages.h"
#include "link/Etat_liaison.h"
#include "platform/Client_camera.h"
#include "platform/Dialogues.h"
#include "platform/Instantane.h"
#include "platform/Jpeg.h"
#include "platform/Module_es.h"

namespace {

// The boxes of the cameras' failures, one at a time.
struct Boite_cameras {
  std::vector<std::pair<QPointer<QWidget>, QString>> attente;
  bool prevue = false;   // a showing is queued
  bool ouverte = false;  // a box is shown

  void Prevoit() {
    if (prevue || ouverte) return;
    prevue = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [this] { Montre(); }, Qt::QueuedConnection);
  }
  void Montre() {
    prevue = false;
    QWidget* fenetre = nullptr;
    QStringList textes;
    for (auto& [f, t] : std::exchange(attente, {})) {
      if (!f) continue;
      if (!fenetre) fenetre = f;
      if (!textes.contains(t)) textes.append(t);
    }
    if (textes.isEmpty()) return;
    ouverte = true;
    dialogues::Message(fenetre, QString::fromLatin1(Titre_message), textes.join(u'\n'),
                       dialogues::Icone::Aucune);
    ouverte = false;
    if (!attente.empty()) Prevoit();
  }
};

Boite_cameras& Boite() {
  static Boite_cameras b;
  return b;
}

// A body came, which is no picture.
Reponse_camera Corps_seul() {
  Reponse_camera r;
  r.genre = Reponse_camera::Corps;
  return r;
}

Requete_camera Requete(const Hote_port& a, int camera, const QString& chemin) {
  return {a.Hote(), a.port, chemin, Utilisateur_camera(camera), Mot_de_passe_camera(camera)};
}

}  // namespace

struct Vue_camera::Decodage {
  QLabel* image;
  int element;
  QString illisible;   // the line of a still that cannot be read
  quint64 numero = 0;  // of the last decoding asked
};

Vue_camera::Vue_camera(QLabel* image, int element, QObject* parent)
    : QObject(parent),
      image_(image),
      element_(element),
      client_(new Client_camera(this)),
      decodage_(std::make_shared<Decodage>(
          Decodage{image, element, Message_echec_camera(Corps_seul(), element)})) {
  // The line said in the picture's place, across the middle.
  image->setAlignment(Qt::AlignCenter);
  connect(client_, &Client_camera::Termine, this, &Vue_camera::Recoit);
}

std::optional<Hote_port> Vue_camera::Adresse(int i) {
  return Choisit_hote_camera(Camera(i), Config_centrale.Param_IP, Etat_liaison.Adresse_centrale,
                             Etat_liaison.Type_liaison == Type_liaison_t::Tcp);
}

bool Vue_camera::Demande(const Hote_port& a, int camera) {
  if (Camera_active[element_] != 1 || client_->Occupe()) return false;
  adresse_ = a;
  return client_->Demande(Requete(a, camera, Chemin_image));
}

void Vue_camera::Annule() {
  client_->Annule();
  ++decodage_->numero;
}

bool Vue_camera::Occupe() const { return client_->Occupe(); }

void Vue_camera::Recoit(const Reponse_camera& r) {
  if (Camera_active[element_] != 1) return;
  if (r.genre == Reponse_camera::Corps) {
    // Written and decoded away from the window's thread; shown from memory,
    // so a snapshot that could not be written costs nothing.
    const quint64 numero = ++decodage_->numero;
    std::weak_ptr<Decodage> suivi = decodage_;
    QThreadPool::globalInstance()->start(
        [suivi, numero, corps = r.corps, cible = image_->contentsRect().size(),
         chemin = Chemin_depart(Instantane_camera(adresse_.ip, adresse_.port))] {
          Ecrit_instantane(chemin, corps);
          // Each thread of the pool decodes into its own picture, kept from
          // still to still: no fresh memory to fault in for every still.
          thread_local QImage decodee;
          QImage image;
          if (jpeg::Decode_dans(decodee, corps, cible)) {
            // Stretched here to the picture's size, so the window only shows it.
            if (!cible.isEmpty() && decodee.size() != cible)
              image = decodee.scaled(cible, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            else
              image = std::exchange(decodee, QImage());
          }
          QMetaObject::invokeMethod(
              QCoreApplication::instance(),
              [suivi, numero, image = std::move(image)]() mutable {
                const auto d = suivi.lock();
                if (!d || d->numero != numero || Camera_active[d->element] != 1) return;
                if (image.isNull())
                  d->image->setText(d->illisible);
                else
                  d->image->setPixmap(QPixmap::fromImage(std::move(image)));
              },
              Qt::QueuedConnection);
        });
    return;
  }
  ++decodage_->numero;
  if (!r.Echec()) {
    // Passing: said where the picture was; the next request tries again.
    image_->setText(Message_echec_camera(r, element_));
    return;
  }
  image_->clear();
  Camera_active[element_] = 0;
  message_ = Message_echec_camera(r, element_);
  emit Echec();
}

QString Message_echec_camera(const Reponse_camera& r, int numero) {
  const QString camera =
      numero > 0 ? QStringLiteral("La caméra %1").arg(numero) : QStringLiteral("La caméra");
  switch (r.genre) {
    case Reponse_camera::Identifiants_refuses:
      return Message_authentification_camera(numero);
    case Reponse_camera::Statut_http:
      if (r.statut >= 300 && r.statut < 400)
        return camera + QStringLiteral(" renvoie vers une autre adresse : redirection refusée");
      return camera + QStringLiteral(" a envoyé une réponse invalide (HTTP %1)").arg(r.statut);
    case Reponse_camera::Module_absent:
      // The same for every camera: said once in a box.
      return QStringLiteral("Les caméras ne peuvent être interrogées : ") + es::Erreur_module();
    case Reponse_camera::Delai_depasse:
    case Reponse_camera::Injoignable:
    case Reponse_camera::Coupure:
      return camera + QStringLiteral(" ne répond pas");
    case Reponse_camera::Illisible:
      // Bytes that are no HTTP answer: something else answers there.
      return camera + QStringLiteral(" envoie une réponse illisible");
    case Reponse_camera::Trop_gros:
    case Reponse_camera::Corps:
      break;
  }
  return camera + QStringLiteral(" envoie une image illisible");
}

void Envoie_commande_camera(const Hote_port& a, int camera, const QString& chemin,
                            QObject* parent) {
  Client_camera::Envoie_sans_suite(Requete(a, camera, chemin), parent);
}

void Signale_echec_camera(QWidget* fenetre, const QString& texte) {
  Boite_cameras& b = Boite();
  b.attente.emplace_back(fenetre, texte);
  b.Prevoit();
}
