#include "kit/Vue_camera.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QThreadPool>
#include <utility>

#include "core/Config_centrale.h"
#include "core/Repertoire.h"
#include "kit/Pages.h"
#include "link/Etat_liaison.h"
#include "platform/Client_camera.h"
#include "platform/Dialogues.h"
#include "platform/Instantane.h"
#include "platform/Jpeg.h"

namespace {

Requete_camera Requete(const Hote_port& a, int camera, const QString& chemin) {
  return {a.Hote(), a.port, chemin, Utilisateur_camera(camera), Mot_de_passe_camera(camera)};
}

}  // namespace

struct Vue_camera::Decodage {
  QLabel* image;
  int element;
  quint64 numero = 0;  // of the last decoding asked
};

Vue_camera::Vue_camera(QLabel* image, int element, QObject* parent)
    : QObject(parent),
      image_(image),
      element_(element),
      client_(new Client_camera(this)),
      decodage_(std::make_shared<Decodage>(Decodage{image, element})) {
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
                  d->image->clear();
                else
                  d->image->setPixmap(QPixmap::fromImage(std::move(image)));
              },
              Qt::QueuedConnection);
        });
    return;
  }
  ++decodage_->numero;
  image_->clear();
  if (r.Echec()) {
    Camera_active[element_] = 0;
    message_ = Message_echec_camera(r, element_);
    emit Echec();
  }
}

QString Message_echec_camera(const Reponse_camera& r, int numero) {
  const QString camera =
      numero > 0 ? QStringLiteral("La caméra %1").arg(numero) : QStringLiteral("La caméra");
  switch (r.genre) {
    case Reponse_camera::Identifiants_refuses:
      return Message_authentification_camera(numero);
    case Reponse_camera::Delai_depasse:
    case Reponse_camera::Injoignable:
    case Reponse_camera::Coupure:
      return camera + QStringLiteral(" ne répond pas");
    case Reponse_camera::Statut_http:
      if (r.statut >= 300 && r.statut < 400)
        return camera + QStringLiteral(" renvoie vers une autre adresse : redirection refusée");
      return camera + QStringLiteral(" a envoyé une réponse invalide (HTTP %1)").arg(r.statut);
    case Reponse_camera::Trop_gros:
    case Reponse_camera::Corps:
      break;
  }
  return camera + QStringLiteral(" a envoyé une réponse invalide");
}

void Envoie_commande_camera(const Hote_port& a, int camera, const QString& chemin,
                            QObject* parent) {
  Client_camera::Envoie_sans_suite(Requete(a, camera, chemin), parent);
}

void Signale_echec_camera(QWidget* fenetre, const QString& texte) {
  QMetaObject::invokeMethod(
      fenetre,
      [fenetre, texte] {
        dialogues::Message(fenetre, QString::fromLatin1(Titre_message), texte,
                           dialogues::Icone::Aucune);
      },
      Qt::QueuedConnection);
}
