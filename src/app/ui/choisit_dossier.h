#pragma once
// The desktop's folder chooser.

#include <QString>

class QWidget;

namespace voliane {

// The chosen folder, opened on initial (folders only); "" when the user cancels.
QString ChoisitDossier(const QString& titre, const QString& initial, QWidget* parent = nullptr);

} // namespace voliane
