// Draws one catalogue entry with QPainter in the application's flat dark style.
#pragma once

#include "ImageCatalog.h"

class QPainter;

// Reentrant: no state between calls.
class ImageRenderer
{
public:
    // Paints entry on a transparent surface of entry.size. False for an unknown kind or detail.
    static bool paint(QPainter &painter, const ImageEntry &entry);
};
