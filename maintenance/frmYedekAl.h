// The backup window: packs the data files into one of the nine slot archives.
#pragma once

#include "maintenance/YedekPencereOrtak.h"

namespace nuvri {

class frmYedekAl : public YedekPenceresi {
    Q_OBJECT
public:
    explicit frmYedekAl(QWidget* parent = nullptr);
    // Backs up slot n (1..9) into the chosen place.
    void kaydet(int slot);

protected:
    void slotSecildi(int slot) override { kaydet(slot); }
    void kilitAcildi() override;
};

}  // namespace nuvri
