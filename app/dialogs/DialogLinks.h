// The maker's web pages that the dialogs open or link to, and the one way they open them.
#pragma once

#include <QString>

class QWidget;

namespace DialogLinks {
// The maker's web site as the settings give it, without a trailing "/".
QString website();
// The full address of `path` ("/product-detail/Ostrelle") on the maker's web site.
QString page(const char *path);
// Opens `address` in the system's browser; a refusal is shown over the window of `from`.
void open(const QString &address, QWidget *from = nullptr);
// The rich-text link fragment the dialogs put into their sentences, in the link colour.
QString linkFragment(const QString &address, const QString &word);
} // namespace DialogLinks
