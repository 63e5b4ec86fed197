// The twin windows "Öğretmene SMS Gönderme" and "İşletmeye SMS Gönderme": one ticked list of
// coordinator teachers or of the workplaces that have students, one message to the ticked.
#pragma once

#include "messaging/sms/SmsAliciPenceresi.h"

namespace nuvri {

namespace grid {
class SpreadGrid;
}

// The window with its one list vaSpread1: column 1 the tick, 2 the name, 3 the mobile number,
// 4 a note (field and branch, or the training officer).
class SmsTekListePenceresi : public SmsAliciPenceresi {
    Q_OBJECT
public:
    grid::SpreadGrid* vaSpread1() const { return m_liste; }
    void tumunuIsaretle(bool isaretli);

protected:
    SmsTekListePenceresi(QWidget* parent, const QString& ad, const QString& baslik, const QString& adBasligi,
                         const QString& notBasligi);
    void satirEkle(const QString& ad, const QString& telefon, const QString& not_);
    void showEvent(QShowEvent* olay) override;

    QList<SmsAlicisi> alicilar(const QString& baslik, const QString& mesaj) override;
    virtual SmsAlicisi alici(const QString& ad, const QString& telefon, const QString& metin) const = 0;

private:
    grid::SpreadGrid* m_liste = nullptr;
};

class Frm_OgretmeneSms : public SmsTekListePenceresi {
    Q_OBJECT
public:
    explicit Frm_OgretmeneSms(QWidget* parent = nullptr);
    void OgretmenYukle();

protected:
    SmsAlicisi alici(const QString& ad, const QString& telefon, const QString& metin) const override;
};

class Frm_IsletmeyeSms : public SmsTekListePenceresi {
    Q_OBJECT
public:
    explicit Frm_IsletmeyeSms(QWidget* parent = nullptr);
    void IsletmeYukle();

protected:
    SmsAlicisi alici(const QString& ad, const QString& telefon, const QString& metin) const override;
};

} // namespace nuvri
