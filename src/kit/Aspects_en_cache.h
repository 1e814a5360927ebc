// The last few looks of a widget, each drawn once into a picture of its
// size and then copied: for widgets the live poll repaints at every request
// with one of a few looks. The picture starts with the widget's own
// background, so the widget covers its area and nothing behind is painted.
#pragma once

#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

template <class Cle>
class Aspects_en_cache {
 public:
  // The picture of `cle`, drawn by `dessine(painter)` over the background
  // when it is not among the kept ones.
  template <class Dessin>
  const QPixmap& Aspect(const QWidget* w, const Cle& cle, Dessin dessine) {
    auto it = std::find_if(aspects_.begin(), aspects_.end(),
                           [&](const auto& a) { return a.first == cle; });
    if (it != aspects_.end()) return it->second;
    if (aspects_.size() >= Nb_aspects) aspects_.erase(aspects_.begin());
    const qreal echelle = w->devicePixelRatioF();
    QPixmap image(w->size() * echelle);
    image.setDevicePixelRatio(echelle);
    QPainter p(&image);
    p.fillRect(w->rect(), w->palette().brush(w->backgroundRole()));
    p.setFont(w->font());
    dessine(p);
    p.end();
    aspects_.emplace_back(cle, std::move(image));
    return aspects_.back().second;
  }
  // Font, palette, style, state or size changed: every look drawn again.
  void Vide() { aspects_.clear(); }

 private:
  static constexpr size_t Nb_aspects = 8;
  std::vector<std::pair<Cle, QPixmap>> aspects_;
};
