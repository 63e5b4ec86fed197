// "Öğrenciye SMS Gönderme": one message to the students of a coordinator teacher, narrowed by
// the workplaces ticked; each student's message carries the remaining-credit note when the
// credit runs low.
#pragma once

#include "messaging/sms/SmsAliciPenceresi.h"

namespace nuvri {

namespace grid {
class SpreadGrid;
}

class Frm_OgrenciSms : public SmsAliciPenceresi {
    Q_OBJECT
public:
    explicit Frm_OgrenciSms(QWidget* parent = nullptr);

    grid::SpreadGrid* SPR_OGRETMEN() const { return m_ogretmenler; }
    grid::SpreadGrid* SPR_ISLETME() const { return m_isletmeler; }
    grid::SpreadGrid* SPR_OGRENCI() const { return m_ogrenciler; }

    // The coordinator of row `satir` of the coordinator list: its workplaces and students.
    void koordinatorSec(int satir);
    // picSelect / picDeselect, picSelect1 / picDeselect1.
    void isletmeleriIsaretle(bool isaretli);
    void ogrencileriIsaretle(bool isaretli);

protected:
    QList<SmsAlicisi> alicilar(const QString& baslik, const QString& mesaj) override;

private:
    void KoordinatorleriListele();
    void IsletmeleriListele();
    void OgrencileriListele();
    QString koordinator() const;

    grid::SpreadGrid* m_ogretmenler = nullptr;
    grid::SpreadGrid* m_isletmeler = nullptr;
    grid::SpreadGrid* m_ogrenciler = nullptr;
    bool m_dolduruluyor = false;
};

} // namespace nuvri
