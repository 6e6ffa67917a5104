#pragma once
// The screen boundary: Windows-1252 text of the logic <-> Qt's UTF-16.

#include <QString>
#include <string>
#include <string_view>

namespace voliane {

QString VersQt(std::string_view cp1252);
// Characters that Windows-1252 cannot hold make *ok false and are dropped.
std::string DepuisQt(const QString& texte, bool* ok = nullptr);
// True when every character of the text can be stored.
bool TexteStockable(const QString& texte);

} // namespace voliane
