// The browser choice window "Tarayıcı Seçimi": whether the one-by-one notifications go
// through the helper kit ("Modern", after the kit is made ready) or the embedded browser
// ("IE"). The notification window's one-by-one command runs its Modern action without
// showing it; the choice is left in gTarayiciSecimi.
#pragma once

#include "jobnotice/kit/KitOrtami.h"

#include <QDialog>
#include <QString>

#include <optional>

class QPushButton;

namespace nuvri {

// "Modern", "IE" or empty: the last choice of the browser choice window.
QString& gTarayiciSecimi();

class FrmTarayiciSecim : public QDialog {
    Q_OBJECT
public:
    explicit FrmTarayiciSecim(QWidget* parent = nullptr);

    // The kit's places (the user's own unless set).
    void setKitOrtami(const sigortakiti::KitOrtami& ortam) { m_ortam = ortam; }

    // "Chrome Aç": ends the kit's processes, installs the kit when it is missing (starting its
    // setup, which the user finishes before choosing again), runs the update check, and then
    // chooses "Modern" and closes.
    void cmdModern_Click();
    // "İnternet Explorer": chooses "IE" and closes.
    void cmdEski_Click();

private:
    QPushButton* m_modern = nullptr;
    QPushButton* m_eski = nullptr;
    std::optional<sigortakiti::KitOrtami> m_ortam;
};

}  // namespace nuvri
