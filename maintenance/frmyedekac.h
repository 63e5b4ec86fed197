// The restore window: unpacks one of the slot archives over the data files.
#pragma once

#include "maintenance/YedekPencereOrtak.h"

namespace nuvri {

class frmyedekac : public YedekPenceresi {
    Q_OBJECT
public:
    explicit frmyedekac(QWidget* parent = nullptr);
    // Restores the archive of slot n (1..9) of the chosen place.
    void yedekac(int slot);
    // Restores the archive of the selected row.
    void seciliYedegiAc();

protected:
    void slotSecildi(int slot) override { yedekac(slot); }
    void kilitAcildi() override;

private:
    void ac(const QString& arsiv);
};

}  // namespace nuvri
