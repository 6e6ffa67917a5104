#pragma once
// Message boxes for the logic's messages, with Qt's buttons in French.

class QWidget;

namespace voliane {

// Installs the message-box sink for Signale and DemandeOuiNon; parent may be null.
void InstalleBoitesMessages(QWidget* parent = nullptr);
// Loads Qt's own French translation so standard buttons read "Oui", "Non", "Annuler".
void ChargeTraductionFrancaise();

} // namespace voliane
