// A camera still shown in a picture: the client that fetches it, the picture
// it fills and the element of Camera_active that allows its requests. Used by
// every view that shows a camera.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "core/Cameras.h"

class QLabel;
class QWidget;
class Client_camera;
struct Reponse_camera;

class Vue_camera : public QObject {
  Q_OBJECT
 public:
  // `element`: index 0 to 6 of Camera_active.
  Vue_camera(QLabel* image, int element, QObject* parent);

  // Where camera i (0 to 5) is asked now, from the link in use; nothing for
  // a camera without address.
  static std::optional<Hote_port> Adresse(int i);

  // Asks the still of camera i at `a` with its credentials, when the element
  // is 1 and no request of this view is in flight; true when sent. The
  // answer comes later: its body is written to the snapshot file and
  // decoded on a worker thread, then shown. A passing failure (no answer,
  // a broken one, a body that is no sound JPEG) puts in the picture's place
  // one line that says why, until a still comes back; the element stays 1.
  // An answer, or a picture, that comes once the element is 0 is dropped.
  bool Demande(const Hote_port& a, int camera);
  // Drops the request in flight and the picture being decoded.
  void Annule();
  bool Occupe() const;
  Client_camera* Client() const { return client_; }

 signals:
  // An HTTP failure (refused credentials, a status other than 200) or no
  // devices module: the element is 0 and the picture cleared; the owner
  // tells the user Message_echec().
  void Echec();

 public:
  // What the last failure was, in the user's words (Message_echec_camera,
  // numbered with the element: 0 the camera of the view).
  QString Message_echec() const { return message_; }

 private:
  void Recoit(const Reponse_camera& r);

  struct Decodage;
  QLabel* image_;
  int element_;
  Client_camera* client_;
  Hote_port adresse_;
  QString message_;
  // Shared with the decodings in progress; they apply their picture only
  // while it lives and they are the last one asked.
  std::shared_ptr<Decodage> decodage_;
};

// What the user is told of a failed still of camera `numero` (0: the camera
// of the view). For the failures that stop the camera (Echec()), a box:
// refused credentials ask for them, a redirect is refused (never followed),
// another status is named, a missing devices module is named with its
// reason. For the others, one short line: the camera does not answer, or
// sends no readable still (a Corps here is a body that is no JPEG).
QString Message_echec_camera(const Reponse_camera& r, int numero = 0);

// Shows `message` in a box once the network code that reported the failure
// is left. One box at a time, whatever the window: the messages that come
// before it is shown, or while it is, go together in the next box, each
// once; those of a window gone meanwhile are dropped.
void Signale_echec_camera(QWidget* fenetre, const QString& message);

// One command to camera i at `a` with its credentials, answer not read
// (pan, tilt and zoom).
void Envoie_commande_camera(const Hote_port& a, int camera, const QString& chemin, QObject* parent);
