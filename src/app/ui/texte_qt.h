#pragma once
// The screen boundary: Windows-1252 text of the logic <-> Qt's UTF-16.

#include <QString>
#include <QValidator>
#include <string>
#include <string_view>

namespace voliane {

QString VersQt(std::string_view cp1252);
// Characters that Windows-1252 cannot hold make *ok false and are dropped.
std::string DepuisQt(const QString& texte, bool* ok = nullptr);
// True when every character of the text can be stored.
bool TexteStockable(const QString& texte);

// A text box's validator that refuses at typing what Windows-1252 cannot hold and the
// characters given (those that would break a stored record, such as "[]|").
class ValideurStockable : public QValidator {
  public:
    ValideurStockable(QString interdits, QObject* parent)
        : QValidator(parent), interdits_(std::move(interdits)) {}
    State validate(QString& texte, int& position) const override;

  private:
    QString interdits_;
};

} // namespace voliane
