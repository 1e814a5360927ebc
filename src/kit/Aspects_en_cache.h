// The last few looks of a widget, each drawn once into a picture of its
// size and then copied: for widgets the live poll repaints at every request
// with one of a few looks. The picture starts with the widget's own
// background, so the widget covers its area and nothing behind is painted.
#pragma once

#include <QEvent>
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

// A control of class Base painted from its recent looks: the derived class
// gives the key of its current look and the drawing of it. A resize, and a
// change of font, style or any state the key does not hold, draws again.
template <class Base, class Cle>
class Controle_en_cache : public Base {
 public:
  using Base::Base;

 protected:
  virtual Cle Cle_courante() const = 0;
  virtual void Dessine(QPainter& p) = 0;
  // True for a change the key holds, which keeps the looks.
  virtual bool Dans_la_cle(QEvent::Type) const { return false; }

  void paintEvent(QPaintEvent*) override {
    const QPixmap& image =
        aspects_.Aspect(this, Cle_courante(), [this](QPainter& p) { Dessine(p); });
    QPainter(this).drawPixmap(0, 0, image);
  }
  void changeEvent(QEvent* e) override {
    if (!Dans_la_cle(e->type())) aspects_.Vide();
    Base::changeEvent(e);
  }
  void resizeEvent(QResizeEvent* e) override {
    aspects_.Vide();
    Base::resizeEvent(e);
  }

 private:
  Aspects_en_cache<Cle> aspects_;
};
