// The standard icons of the style that the windows shown at start ask for
// (the menu bar's extension button, a sub-window's menu and maximise
// buttons), made from the same pictures as the style makes them, but kept as
// pixels in the program (platform/Images_brutes.h) or else read as PNG: the
// style reads its pictures through a reader that asks every image plugin of
// the system whether it knows the file, which loads them all.
#pragma once

#include <QIcon>
#include <QStyle>

// The icon `base` would give for `sp`, or a null icon when it is not one of
// these (or its pictures are missing): the caller then asks `base`.
QIcon Icone_standard(QStyle::StandardPixmap sp, const QStyle* base, const QStyleOption* option,
                     const QWidget* widget);

// Puts the pictures the style loads by name to draw the windows shown at
// start (a group box's frame) into the pixmap cache, under the key the
// toolkit looks them up with, made as above: the style then finds them there.
// Should the key differ, the style reads them as before.
void Precharge_images_style();
// The key under which QPixmap::load keeps a picture it read from `chemin`.
QString Cle_pixmap(const QString& chemin);
