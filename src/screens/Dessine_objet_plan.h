// The pictures the plan lays over its white background: white made
// transparent, and objects that look alike drawn once.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <memory>
#include <vector>

#include "core/Dessins.h"

// Pixels x to fin - 1 of row y.
struct Passage {
  int y, x, fin;
};
using Passages = std::vector<Passage>;

// `source` with its pure white pixels (0xFFFFFF) transparent and every other
// pixel opaque, premultiplied (ready to be laid over the plan); the runs of
// its opaque pixels added to `opaques` when given.
QImage Transparente(QImage source, Passages* opaques = nullptr);
// A picture made by Transparente in light greys, its transparent pixels and
// opaque runs as they were: the look of a state no longer followed.
QImage Grisee(QImage transparente);
// The runs of opaque pixels of a picture made by Transparente (its other
// pixels are wholly transparent): laying the picture is copying them.
Passages Opaques(const QImage& transparente);

// A picture of the plan with its opaque runs.
struct Image_plan {
  QImage image;
  std::shared_ptr<const Passages> opaques;
};

// What the picture of `objet` at `zoom` depends on: objects with the same key
// have the same picture.
QByteArray Cle_image(const TObjet& objet, double zoom);

// Pictures of the plan's objects, transparent. An object that looks like one
// already drawn in this rebuild or the one before (same type, state, angle,
// value, point where it shows, size, text, zoom) gets the same picture
// without drawing it again; what the rebuild before used and this one did
// not is dropped.
class Images_plan {
 public:
  // Starts a rebuild.
  void Nouvelle_passe();
  // The picture of `objet` (rectangles and ellipses order their corners, as
  // Dessine_objet does).
  Image_plan Image(TObjet& objet, double zoom);
  int Nb_dessinees() const { return dessinees_; }

 private:
  QHash<QByteArray, Image_plan> courantes_, precedentes_;
  int dessinees_ = 0;
};
